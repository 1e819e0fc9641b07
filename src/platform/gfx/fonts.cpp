#include "platform/gfx/fonts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QChar>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include "platform/gfx/ascii.h"
#include "platform/gfx/font_engine.h"
#include "platform/gfx/font_faces.h"
#include "platform/gfx/qt_app.h"
#include "platform/sys/utf8.h"

namespace despatchly::gfx {

namespace {

constexpr const char* kMono = "Liberation Mono";

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

struct Alias {
    std::string_view name;
    std::string_view family;
};

constexpr std::array<Alias, 8> kAliases = {{
    {"Courier New", kMono},
    {"Courier", kMono},
    {"Consolas", kMono},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Symbol", "DejaVu Sans"},
}};

struct DraftFont {
    std::string_view name;
    int charactersPerInch;
};

// "Draft 15Cpi" is the printer's condensed pitch, which a line too wide
// for its paper at 12 characters an inch is printed at.
constexpr std::array<DraftFont, 5> kDraftFonts = {{
    {"Draft 5cpi", 5},
    {"Draft 10Cpi", 10},
    {"Draft 12Cpi", 12},
    {"Draft 15Cpi", 15},
    {"Sans Serif 5cpi", 5},
}};

QFont baseFont(const std::string& family, double sizePoints) {
    ensureGuiApplication();
    QFont font(QString::fromStdString(family));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(sizePoints * 20.0 * kFontUnitsPerTwip))));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// The advance of one character and the line height of the monospace face,
// as shares of its size.
struct MonoPerEm {
    double advance = 0, height = 0;
};

const MonoPerEm& monoPerEm() {
    static const MonoPerEm perEm = [] {
        // Far larger sizes run past Qt's fixed-point heights.
        const QFont font = baseFont(kMono, 10);
        const QFontMetricsF metrics(font);
        return MonoPerEm{metrics.horizontalAdvance(QLatin1Char('0')) / font.pixelSize(),
                         metrics.height() / font.pixelSize()};
    }();
    return perEm;
}

FontFace FaceOf(std::string family, double sizePoints, BarcodeFont barcode = BarcodeFont::None) {
    FontFace face;
    face.family = std::move(family);
    face.sizePoints = sizePoints;
    face.barcode = barcode;
    return face;
}

// A draft font as the printer prints it: characters as high as the line
// feed (six lines an inch unless given) leaves room for, widened or narrowed
// to the pitch across.
FontFace draftFace(int charactersPerInch, int lineFeed) {
    const double pitchPoints = lineFeed > 0 ? 72.0 * lineFeed / kLineFeedsPerInch : 72.0 / kDraftLinesPerInch;
    const MonoPerEm& perEm = monoPerEm();
    const double upright = pitchPoints / perEm.height;
    const double across = 72.0 / charactersPerInch;
    const int stretch = static_cast<int>(std::lround(100 * across / (perEm.advance * upright)));
    FontFace face = FaceOf(kMono, 100 * across / (perEm.advance * stretch));
    face.stretchPercent = stretch;
    face.linePitchTwips = pitchPoints * 20;
    return face;
}

// Shaping a text in Qt is slow next to everything else a print does, so
// printable ASCII is measured one character at a time, once per font, and
// its widths added up. That gives the very figure shaping the whole text
// gives as long as the face shapes each of those characters alike whatever
// stands beside it (no ligatures, no pair kerning): checked once per face,
// from the tables it has or else on a text holding every pair of them.
// Other texts, and every text of a face that fails the check, are shaped
// whole.
constexpr char kFirstPlain = ' ', kLastPlain = '~';
constexpr int kPlainCount = kLastPlain - kFirstPlain + 1;
// The size the face check is shaped at: the text of every pair at this size
// stays well inside Qt's fixed-point widths, and Qt keeps the advances of
// glyphs this small instead of loading them again for each character.
constexpr int kCheckPixelSize = 256;

// A line's text sixteen characters at a time, the last sixteen ending with
// it. Shifted so that the first plain character becomes the least signed
// byte, the plain characters are the bytes below the one the last became.
bool plainAsciiBySixteen(std::string_view text) {
    using Bytes = unsigned char __attribute__((vector_size(16)));
    using SignedBytes = signed char __attribute__((vector_size(16)));
    constexpr unsigned char kShift = 0x80 - kFirstPlain;
    constexpr signed char kPastLast = static_cast<signed char>(kLastPlain + kShift + 1);
    const auto plainAt = [&](std::size_t at) {
        Bytes bytes;
        std::memcpy(&bytes, text.data() + at, sizeof bytes);
        return reinterpret_cast<SignedBytes>(bytes + kShift) < kPastLast;
    };
    const std::size_t size = text.size();
    SignedBytes plain = plainAt(size - sizeof(Bytes));
    std::size_t done = 0;
    for (; done + 2 * sizeof(Bytes) < size; done += 2 * sizeof(Bytes))
        plain &= plainAt(done) & plainAt(done + sizeof(Bytes));
    if (done + sizeof(Bytes) < size) plain &= plainAt(done);
    std::uint64_t halves[2];
    std::memcpy(halves, &plain, sizeof halves);
    return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

// Eight characters at a time: a byte below the first plain character borrows
// into its top bit, one past the last carries into it.
bool plainAscii(std::string_view text) {
    if (text.size() >= 16) return plainAsciiBySixteen(text);
    constexpr std::uint64_t kEach = 0x0101010101010101, kTops = 0x8080808080808080;
    std::uint64_t faults = 0;
    forEachWord(text, kFirstPlain, [&](std::uint64_t word) {
        const std::uint64_t below = (word - kEach * kFirstPlain) & ~word;
        const std::uint64_t past = (word + kEach * (0x7F - kLastPlain)) | word;
        faults |= (below | past) & kTops;
    });
    return faults == 0;
}

// Past this many 64ths of a pixel Qt's own sum of a line's advances runs
// over; a line that wide is measured as Qt gives it.
constexpr qint64 kMostSum = std::numeric_limits<int>::max();

// Qt widths are whole 64ths of a pixel.
qint64 advance64(const QFontMetricsF& metrics, const QString& text) {
    return std::llround(metrics.horizontalAdvance(text) * 64);
}

// A plain character alone: its glyph's advance, as shaping it alone gives,
// found without shaping.
qint64 advance64(const QFontMetricsF& metrics, char c) {
    return std::llround(metrics.horizontalAdvance(QLatin1Char(c)) * 64);
}

// The face Qt matched for a font, which the check holds for.
using MatchedFace = std::tuple<QString, QString, bool, bool>;

MatchedFace matchedFace(const QFont& font) {
    const QFontInfo info(font);
    return {info.family(), info.styleName(), info.bold(), info.italic()};
}

// Every ordered pair of plain characters side by side once (a de Bruijn
// sequence): each character, then it before each later one in turn, and the
// first again to close the last pair.
const QString& everyPair() {
    static const QString pairs = [] {
        const auto plain = [](int index) { return QLatin1Char(static_cast<char>(kFirstPlain + index)); };
        QString text;
        text.reserve(kPlainCount * kPlainCount + 1);
        for (int a = 0; a < kPlainCount; ++a) {
            text += plain(a);
            for (int b = a + 1; b < kPlainCount; ++b) {
                text += plain(a);
                text += plain(b);
            }
        }
        text += plain(0);
        return text;
    }();
    return pairs;
}

// The tables through which a shaper joins characters or moves one for
// another beside it.
constexpr std::array<const char*, 7> kShapingTables = {"GSUB", "GPOS", "kern", "kerx", "morx", "mort", "Silf"};

// Whether the font's own face is a TrueType or OpenType face that draws
// every plain character itself and has none of the shaping tables: its
// characters then shape alike whatever stands beside them, with no text to
// shape to show it.
bool joinsNothing(const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid() || face.fontTable("head").isEmpty()) return false;
    for (int i = 0; i < kPlainCount; ++i)
        if (!face.supportsCharacter(QLatin1Char(static_cast<char>(kFirstPlain + i)))) return false;
    return std::ranges::none_of(kShapingTables, [&](const char* table) { return !face.fontTable(table).isEmpty(); });
}

bool shapesCharactersAlone(const QFont& font) {
    if (joinsNothing(font)) return true;
    QFont probe = font;
    probe.setPixelSize(kCheckPixelSize);
    if (matchedFace(probe) != matchedFace(font)) return false;
    const QFontMetricsF metrics(probe);
    std::array<qint64, kPlainCount> alone{};
    for (int i = 0; i < kPlainCount; ++i) alone[i] = advance64(metrics, static_cast<char>(kFirstPlain + i));
    const QString& pairs = everyPair();
    qint64 sum = 0;
    for (const QChar c : pairs) sum += alone[static_cast<std::size_t>(c.unicode() - kFirstPlain)];
    return advance64(metrics, pairs) == sum;
}

bool faceShapesCharactersAlone(const QFont& font) {
    static std::map<MatchedFace, bool> checked;
    const MatchedFace face = matchedFace(font);
    auto it = checked.find(face);
    if (it == checked.end()) it = checked.emplace(face, shapesCharactersAlone(font)).first;
    return it->second;
}

} // namespace

// How one font measures.
class FontMeasure {
public:
    explicit FontMeasure(const Font& font)
        : face_(resolveFont(font)), faces_(qtFont(font)), qt_(faces_.own().font), metrics_(faces_.own().metrics),
          height_(metrics_.height() / kFontUnitsPerTwip), ascent_(metrics_.ascent() / kFontUnitsPerTwip) {
        // A printer font keeps its pitch; its characters stand in the line
        // as the face's stand in theirs.
        if (face_.linePitchTwips) {
            ascent_ *= *face_.linePitchTwips / height_;
            height_ = *face_.linePitchTwips;
        }
        alone_.fill(-1);
    }

    // The line as it is drawn: each piece by the face that has its letters.
    std::vector<DrawnRun> drawn(std::string_view line) {
        std::vector<DrawnRun> pieces;
        double x = 0;
        for (FaceRun& run : faces_.runs(sys::decodeUtf8OrLatin1(line))) {
            const double width = run.face->metrics.horizontalAdvance(run.text) / kFontUnitsPerTwip;
            pieces.push_back({run.face->font, std::move(run.text), x});
            x += width;
        }
        return pieces;
    }

    double width(std::string_view line) { return width(line, plainAscii(line)); }
    std::optional<double> plainWidth(std::string_view line) {
        if (!plainAscii(line)) return std::nullopt;
        return width(line, true);
    }
    double height() const { return height_; }
    double ascent() const { return ascent_; }
    BarcodeFont barcode() const { return face_.barcode; }

private:
    double width(std::string_view line, bool plain) {
        if (plain) {
            if (plain_ == Plain::Unknown) findPlain();
            if (plain_ == Plain::ByPitch && line.size() <= mostByPitch_)
                return static_cast<double>(line.size()) * pitchTwips_;
            if (plain_ == Plain::ByCharacter) {
                qint64 sum = 0;
                for (const char c : line) sum += alone(c);
                if (sum <= kMostSum) return static_cast<double>(sum) / 64 / kFontUnitsPerTwip;
            }
        }
        if (face_.barcode != BarcodeFont::None)
            return static_cast<double>(barcodeModules(face_.barcode, line).size()) *
                   barcodeModuleTwips(face_.sizePoints);
        double sum = 0;
        for (const FaceRun& run : faces_.runs(sys::decodeUtf8OrLatin1(line)))
            sum += run.face->metrics.horizontalAdvance(run.text);
        return sum / kFontUnitsPerTwip;
    }

    // How a plain line measures, found with the first one: by the one
    // advance every plain character has, as a fixed-pitch face's have, by
    // each character's own, or shaped whole (a face that fails the check, a
    // barcode font).
    void findPlain() {
        plain_ = Plain::Shaped;
        if (face_.barcode != BarcodeFont::None || !faceShapesCharactersAlone(qt_)) return;
        const qint64 first = alone(kFirstPlain);
        bool same = true;
        for (char c = kFirstPlain + 1; same && c <= kLastPlain; ++c) same = alone(c) == first;
        if (!same) {
            plain_ = Plain::ByCharacter;
            return;
        }
        plain_ = Plain::ByPitch;
        pitchTwips_ = static_cast<double>(first) / 64 / kFontUnitsPerTwip;
        mostByPitch_ = first > 0 ? static_cast<std::size_t>(kMostSum / first) : std::numeric_limits<std::size_t>::max();
    }
    qint64 alone(char c) {
        qint64& advance = alone_[static_cast<std::size_t>(c - kFirstPlain)];
        if (advance < 0) advance = advance64(metrics_, c);
        return advance;
    }

    FontFace face_;
    FaceSet faces_;
    const QFont& qt_;
    const QFontMetricsF& metrics_;
    double height_, ascent_;
    enum class Plain { Unknown, ByPitch, ByCharacter, Shaped } plain_ = Plain::Unknown;
    double pitchTwips_ = 0;       // ByPitch: the width of each character
    std::size_t mostByPitch_ = 0;  // ByPitch: the longest line Qt's own sum holds
    std::array<qint64, kPlainCount> alone_; // in 64ths of a pixel, -1 until measured
};

namespace {

struct FontLess {
    bool operator()(const Font& a, const Font& b) const {
        return std::tie(a.name, a.sizePoints, a.bold, a.italic, a.underline, a.strikethrough, a.lineFeed) <
               std::tie(b.name, b.sizePoints, b.bold, b.italic, b.underline, b.strikethrough, b.lineFeed);
    }
};

FontMeasure& measureFor(const Font& font) {
    static std::map<Font, FontMeasure, FontLess> cache;
    // A print measures piece after piece in one font: that one is at hand.
    static std::pair<const Font, FontMeasure>* last = nullptr;
    if (last && last->first == font) return last->second;
    auto it = cache.find(font);
    if (it == cache.end()) it = cache.try_emplace(font, font).first;
    last = &*it;
    return it->second;
}

} // namespace

std::optional<int> draftCharactersPerInch(std::string_view name) {
    for (const DraftFont& draft : kDraftFonts)
        if (sameName(name, draft.name)) return draft.charactersPerInch;
    return std::nullopt;
}

std::optional<std::string> draftFontOfPitch(int charactersPerInch) {
    for (const DraftFont& draft : kDraftFonts)
        if (draft.charactersPerInch == charactersPerInch) return std::string(draft.name);
    return std::nullopt;
}

FontFace resolveFont(const Font& font) {
    if (const BarcodeFont barcode = barcodeFontFor(font.name); barcode != BarcodeFont::None)
        return FaceOf(font.name, font.sizePoints, barcode);
    if (const std::optional<int> perInch = draftCharactersPerInch(font.name)) return draftFace(*perInch, font.lineFeed);
    for (const Alias& alias : kAliases)
        if (sameName(font.name, alias.name)) return FaceOf(std::string(alias.family), font.sizePoints);
    return FaceOf(font.name, font.sizePoints);
}

QFont qtFont(const Font& font) {
    const FontFace face = resolveFont(font);
    QFont result = baseFont(face.barcode == BarcodeFont::None ? face.family : kMono, face.sizePoints);
    if (face.stretchPercent != 100) result.setStretch(face.stretchPercent);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikethrough);
    return result;
}

double textWidthTwips(const Font& font, std::string_view line) { return measureFor(font).width(line); }

std::vector<DrawnRun> drawnRuns(const Font& font, std::string_view line) { return measureFor(font).drawn(line); }

double lineHeightTwips(const Font& font) { return measureFor(font).height(); }

double ascentTwips(const Font& font) { return measureFor(font).ascent(); }

FontMetrics::FontMetrics(const Font& font) : measure_(&measureFor(font)) {}

double FontMetrics::width(std::string_view line) const { return measure_->width(line); }
std::optional<double> FontMetrics::plainWidth(std::string_view line) const { return measure_->plainWidth(line); }
double FontMetrics::lineHeight() const { return measure_->height(); }
BarcodeFont FontMetrics::barcode() const { return measure_->barcode(); }

} // namespace despatchly::gfx
