#include "printing/text_print.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "common/shared_state.h"
#include "platform/gfx/ascii.h"
#include "platform/sys/letters.h"
#include "platform/ui/text.h"
#include "printing/field_line.h"

namespace despatchly::printing {

namespace {

// Positions closer than this are the same column.
constexpr double kSameTwips = 0.5;

// What a text holds: a line feed, and anything but blanks.
struct Look {
    bool feeds = false, inked = false;
};

// Copies the text to `to` and tells what it holds. Most texts start with
// something other than a blank, and hold no line feed.
Look CopyAndLook(std::string_view text, char* to) {
    if (text.empty()) return {};
    gfx::copyBytes(to, text.data(), text.size());
    return {std::memchr(text.data(), '\n', text.size()) != nullptr,
            text.find_first_not_of(' ') != std::string_view::npos};
}

} // namespace

TextPrintStyle StationTextPrintStyle() {
    TextPrintStyle style;
    style.laser = common::gReportPrinterType == "LASER";
    style.fontTitle = common::gFontTitle;
    style.fontNormal = common::gFontNormal;
    style.fontCondensed = common::gFontCondensed;
    style.pageWidth = common::gPageWidth;
    style.leftMargin = common::gLeftMargin;
    style.laserFontSize = common::gLaserFontSize;
    return style;
}

TextItem TextItem::AtColumn(int column) {
    TextItem item;
    item.column_ = column < 1 ? 1 : column;
    return item;
}

TextItem TextItem::Number(long long number) {
    TextItem item;
    char* at = item.own_.data();
    if (number >= 0) *at++ = ' ';
    at = std::to_chars(at, item.own_.data() + item.own_.size() - 1, number).ptr;
    *at++ = ' ';
    item.ownLength_ = static_cast<std::uint8_t>(at - item.own_.data());
    return item;
}

TextItem TextItem::Field(std::string_view text, int width, FieldAlign align, FieldOverflow overflow) {
    TextItem item(text);
    item.width_ = std::max(width, 0);
    item.align_ = align;
    item.overflow_ = overflow;
    return item;
}

TextItem TextItem::Field(long long number, int width, FieldAlign align) {
    TextItem item;
    const char* end = std::to_chars(item.own_.data(), item.own_.data() + item.own_.size(), number).ptr;
    item.ownLength_ = static_cast<std::uint8_t>(end - item.own_.data());
    item.width_ = std::max(width, 0);
    item.align_ = align;
    item.overflow_ = FieldOverflow::Whole;
    return item;
}

std::string Blanks(int count) { return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' '); }

namespace {

// The byte length of the first `count` characters of the text, cut before
// a letter they would end inside (a base with its marks, a conjunct), and
// how many characters that is (fewer when the text is shorter). A text of
// ASCII is counted by its bytes, and must be so up to the byte after them:
// a cut takes the stray continuation bytes after its last character along.
struct Head {
    std::size_t bytes = 0, chars = 0;
};

Head HeadOf(std::string_view text, std::size_t count) {
    if (gfx::allAscii(text.substr(0, count < text.size() ? count + 1 : count))) {
        const std::size_t bytes = std::min(count, text.size());
        return {bytes, bytes};
    }
    const std::size_t bytes = sys::LetterStartAtOrBefore(text, ui::byteOffset(text, count));
    return {bytes, ui::charCount(text.substr(0, bytes))};
}

std::size_t CharCount(std::string_view text) {
    return gfx::allAscii(text) ? text.size() : ui::charCount(text);
}

std::string Field(std::string_view text, int width, FieldAlign align, FieldOverflow overflow) {
    std::string field;
    AppendField(field, text, width, align, overflow);
    return field;
}

} // namespace

FittedField FitField(std::string_view text, int width, FieldAlign align, FieldOverflow overflow) {
    const auto room = static_cast<std::size_t>(std::max(width, 0));
    const Head head = overflow == FieldOverflow::Cut ? HeadOf(text, room) : Head{text.size(), CharCount(text)};
    const std::size_t blanks = room > head.chars ? room - head.chars : 0;
    return {text.substr(0, head.bytes), align == FieldAlign::Right ? blanks : 0, align == FieldAlign::Left ? blanks : 0};
}

void AppendField(std::string& out, std::string_view text, int width, FieldAlign align, FieldOverflow overflow) {
    const FittedField fitted = FitField(text, width, align, overflow);
    const std::size_t at = out.size();
    out.append(fitted.before + fitted.text.size() + fitted.after, ' ');
    fitted.text.copy(out.data() + at + fitted.before, fitted.text.size());
}

std::string LeftField(std::string_view text, int width) {
    return Field(text, width, FieldAlign::Left, FieldOverflow::Cut);
}

std::string RightField(std::string_view text, int width) {
    return Field(text, width, FieldAlign::Right, FieldOverflow::Cut);
}

std::string SignedText(long long number) { return (number < 0 ? "" : " ") + std::to_string(number); }

int CentredColumn(int pageWidth, int length) {
    return static_cast<int>(std::nearbyint((pageWidth - length) / 2.0));  // the default rounding: halves to even
}

std::string NumberField(long long number, int width, NumberAlign align) {
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    return NumberField(std::string_view(digits.data(), static_cast<std::size_t>(written.ptr - digits.data())), width,
                       align);
}

std::string NumberField(std::string_view number, int width, NumberAlign align) {
    return Field(number, width, align == NumberAlign::Right ? FieldAlign::Right : FieldAlign::Left,
                 FieldOverflow::Whole);
}

std::string Rule(int length) { return std::string(length > 0 ? static_cast<std::size_t>(length) : 0, '-'); }

TextPrint::TextPrint(gfx::Printer& printer, TextPrintStyle style) : printer_(printer), style_(std::move(style)) {
    printer_.setScaleMode(gfx::ScaleMode::Twips);
    margin_ = stage(TextItem(style_.leftMargin));
}

// The margin and the texts up to a move to a column reach the printer as
// one piece, drawn as the texts one after another would be. Blanks after
// the last other text make a piece of their own, so that a padding may run
// past the right edge as it always could; a text holding a line feed starts
// a piece, so that no line of one piece joins blanks past the edge to text.
// A barcode font draws each text as a barcode between quiet zones: there
// every text is a piece.
void TextPrint::print(std::initializer_list<TextItem> items, gfx::LineEnd end) {
    if (muted_) return;
    if (holdsBlank(items, end)) {
        ++heldLines_;
        return;
    }
    releaseHeld();
    printStatement(items, end);
}

inline bool TextPrint::holdsBlank(std::initializer_list<TextItem> items, gfx::LineEnd end) const {
    // Only a line that would start a sheet, or one after a line held, is
    // looked at.
    if (end != gfx::LineEnd::Yes || (heldLines_ == 0 && !printer_.lineWouldStartSheet())) return false;
    return std::ranges::all_of(items, [](const TextItem& item) {
        return item.column() == 0 && item.text().find_first_not_of(' ') == std::string_view::npos;
    });
}

inline void TextPrint::releaseHeld() {
    if (heldLines_ == 0) return;
    const int lines = std::exchange(heldLines_, 0);
    const double gap = std::exchange(heldGap_, 0);
    for (int i = 0; i < lines; ++i) printStatement({}, gfx::LineEnd::Yes);
    printer_.setCurrentY(printer_.currentY() + gap);
}

inline void TextPrint::printStatement(std::initializer_list<TextItem> items, gfx::LineEnd end) {
    const bool eachAlone = printer_.fontDrawsBarcodes();
    // An item is staged after the piece, then made part of it.
    const auto append = [&](const Staged& staged) {
        length_ += staged.size;
        pieceFeeds_ |= staged.feeds;
        if (staged.inked) inked_ = length_;
    };
    length_ = 0;
    inked_ = 0;
    pieceFeeds_ = false;
    append(stageMargin());
    for (const TextItem& item : items) {
        if (item.column() > 0) {
            printPiece();
            moveToColumn(item.column());
            continue;
        }
        if (!eachAlone && printsApart(item)) continue;
        const Staged staged = stage(item);
        if (eachAlone || staged.feeds) {
            const std::size_t at = length_;
            printPiece();
            std::memmove(piece_.data(), piece_.data() + at, staged.size);
        }
        append(staged);
    }
    printPiece();
    if (end == gfx::LineEnd::Yes) printer_.endLine();
}

// A text beyond ASCII whose faces do not measure its columns of a
// fixed-pitch font is drawn apart, from its column and within its
// characters' columns (PrintFields), so that what follows it keeps its own
// columns.
bool TextPrint::printsApart(const TextItem& item) {
    if (gfx::allAscii(item.text()) || item.text().find('\n') != std::string_view::npos) return false;
    FittedField fitted{item.text()};
    if (item.width() > 0) fitted = FitField(fitted.text, item.width(), item.align(), item.overflow());
    std::string padded(fitted.before, ' ');
    padded.append(fitted.text).append(fitted.after, ' ');
    const std::size_t columns = ui::charCount(padded);
    const double pitch = printer_.textWidth("0");
    if (std::abs(printer_.textWidth("i") - pitch) > kSameTwips ||
        std::abs(printer_.textWidth(padded) - static_cast<double>(columns) * pitch) <= kSameTwips)
        return false;
    printPiece();
    const LineField field{padded, columns, item.align(), item.overflow()};
    PrintFields(printer_, {&field, 1}, gfx::LineEnd::No);
    return true;
}

// A field's padding is blanks, so only its text is looked at. The piece
// keeps room for a run of blanks past its end, so that a short padding is
// written as one move of a fixed size.
inline TextPrint::Staged TextPrint::stage(const TextItem& item) {
    static constexpr std::string_view kBlankRun = "                ";
    FittedField fitted{item.text()};
    if (item.width() > 0) fitted = FitField(fitted.text, item.width(), item.align(), item.overflow());
    const auto [text, before, after] = fitted;
    const std::size_t size = before + text.size() + after;
    if (piece_.size() < length_ + size + kBlankRun.size())
        piece_.resize(std::max(2 * piece_.size(), length_ + size + kBlankRun.size()));
    char* at = piece_.data() + length_;
    const auto blanks = [&](char* to, std::size_t count) {
        if (count <= kBlankRun.size()) std::memcpy(to, kBlankRun.data(), kBlankRun.size());
        else std::memset(to, ' ', count);
    };
    if (before > 0) blanks(at, before);
    const Look look = CopyAndLook(text, at + before);
    if (after > 0) blanks(at + before + text.size(), after);
    return {size, look.feeds, look.inked};
}

// The margin is the same at every statement: only its bytes are written.
inline TextPrint::Staged TextPrint::stageMargin() {
    gfx::copyBytes(piece_.data(), style_.leftMargin.data(), margin_.size);
    return margin_;
}

inline void TextPrint::printPiece() {
    const std::string_view piece(piece_.data(), length_);
    const auto out = [&](std::string_view text) {
        if (pieceFeeds_) printer_.print(text, gfx::LineEnd::No);
        else printer_.printOnLine(text);
    };
    // Printing nothing still starts the job.
    if (inked_ > 0 || piece.empty()) out(piece.substr(0, inked_));
    // Blanks after the text keep to its line; alone, or after a line feed,
    // they stand for a line of their own.
    if (inked_ < piece.size()) {
        const std::string_view blanks = piece.substr(inked_);
        if (inked_ == 0) printer_.printBlanks(blanks.size());
        else if (!pieceFeeds_) printer_.printBlanksOnLine(blanks);
        else out(blanks);
    }
    length_ = 0;
    inked_ = 0;
    pieceFeeds_ = false;
}

void TextPrint::printCentred(std::string_view title) {
    printCentred(ui::asciiUpper(title), style_.pageWidth, Centring::TabToColumn);
}

void TextPrint::printCentred(std::string_view text, int width, Centring how) {
    const int at = CentredColumn(width, static_cast<int>(ui::charCount(text)));
    // A column the margin already reaches would send the text to the next
    // line: it then starts after the margin.
    if (how == Centring::TabToColumn && at > static_cast<int>(ui::charCount(style_.leftMargin)))
        print({TextItem::AtColumn(at), text});
    else if (how == Centring::TabToColumn)
        print({text});
    else
        print({Blanks(at), text});
}

void TextPrint::newPage() {
    if (muted_) return;
    heldLines_ = 0;
    heldGap_ = 0;
    printer_.newPage();
}

void TextPrint::endDoc() {
    heldLines_ = 0;
    heldGap_ = 0;
    printer_.endDoc();
}

void TextPrint::moveToColumn(int column) {
    const double target = (column - 1) * printer_.textWidth(" ");
    if (printer_.currentX() > target + kSameTwips) printer_.setCurrentY(printer_.currentY() + printer_.textHeight(" "));
    printer_.setCurrentX(target);
}

int TextPrint::columnsAcross() const {
    const double across = (printer_.scaleWidth() - printer_.textWidth(style_.leftMargin)) / printer_.textWidth("0");
    return std::max(0, static_cast<int>(std::floor(across + 1e-9)));
}

double TextPrint::y() const { return printer_.currentY(); }

void TextPrint::setY(double twips) {
    if (muted_) return;
    releaseHeld();
    printer_.setCurrentY(twips);
}

void TextPrint::gap(double twips) {
    if (muted_) return;
    if (heldLines_ > 0) heldGap_ += twips;
    else printer_.setCurrentY(printer_.currentY() + twips);
}

void TextPrint::setBold(bool bold) {
    gfx::Font font = printer_.font();
    font.bold = bold;
    printer_.setFont(font);
}

void TextPrint::useLaserSize() {
    if (!style_.laser) return;
    gfx::Font font = printer_.font();
    font.sizePoints = style_.laserFontSize;
    printer_.setFont(font);
}

void TextPrint::useLaserSizeToFit(std::initializer_list<PageExtent> extents) {
    if (!style_.laser) return;
    constexpr double kStep = 0.5;
    const auto fits = [&](const PageExtent& extent) {
        const std::string widest =
            style_.leftMargin + std::string(static_cast<std::size_t>(std::max(extent.columns, 0)), '0');
        return extent.lines * printer_.textHeight(" ") + extent.fixedTwips <= printer_.scaleHeight() &&
               printer_.textWidth(widest) <= printer_.scaleWidth();
    };
    gfx::Font font = printer_.font();
    for (font.sizePoints = style_.laserFontSize; font.sizePoints > kSmallestFacePoints; font.sizePoints -= kStep) {
        printer_.setFont(font);
        if (std::ranges::all_of(extents, fits)) return;
    }
    printer_.setFont(font);
}

void TextPrint::setFontName(const std::string& name) {
    gfx::Font font = printer_.font();
    font.name = name;
    printer_.setFont(font);
}

} // namespace despatchly::printing
