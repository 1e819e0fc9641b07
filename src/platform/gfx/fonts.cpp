#include "platform/gfx/fonts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include <QFontMetricsF>
#include <QString>

#include "platform/gfx/font_engine.h"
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

constexpr std::array<DraftFont, 4> kDraftFonts = {{
    {"Draft 5cpi", 5},
    {"Draft 10Cpi", 10},
    {"Draft 12Cpi", 12},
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

// The advance of one character of the monospace face, as a share of its size.
double monoAdvancePerEm() {
    static const double advance = [] {
        const QFont font = baseFont(kMono, 100);
        return QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) / font.pixelSize();
    }();
    return advance;
}

using FontKey = std::tuple<std::string, double, bool, bool, bool, bool>;

const QFontMetricsF& metricsFor(const Font& font) {
    static std::map<FontKey, QFontMetricsF> cache;
    const FontKey key{font.name, font.sizePoints, font.bold, font.italic, font.underline, font.strikethrough};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, QFontMetricsF(qtFont(font))).first;
    return it->second;
}

} // namespace

FontFace resolveFont(const Font& font) {
    if (const BarcodeFont barcode = barcodeFontFor(font.name); barcode != BarcodeFont::None)
        return {font.name, font.sizePoints, barcode};
    for (const DraftFont& draft : kDraftFonts)
        if (sameName(font.name, draft.name))
            return {kMono, 72.0 / (draft.charactersPerInch * monoAdvancePerEm()), BarcodeFont::None};
    for (const Alias& alias : kAliases)
        if (sameName(font.name, alias.name)) return {std::string(alias.family), font.sizePoints, BarcodeFont::None};
    return {font.name, font.sizePoints, BarcodeFont::None};
}

QFont qtFont(const Font& font) {
    const FontFace face = resolveFont(font);
    QFont result = baseFont(face.barcode == BarcodeFont::None ? face.family : kMono, face.sizePoints);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikethrough);
    return result;
}

double textWidthTwips(const Font& font, std::string_view line) {
    const FontFace face = resolveFont(font);
    if (face.barcode != BarcodeFont::None)
        return static_cast<double>(barcodeModules(face.barcode, line).size()) * barcodeModuleTwips(face.sizePoints);
    return metricsFor(font).horizontalAdvance(QString::fromStdString(sys::normalizeUtf8(line))) / kFontUnitsPerTwip;
}

double lineHeightTwips(const Font& font) { return metricsFor(font).height() / kFontUnitsPerTwip; }

double ascentTwips(const Font& font) { return metricsFor(font).ascent() / kFontUnitsPerTwip; }

} // namespace despatchly::gfx
