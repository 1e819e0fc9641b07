#include "printing/text_print.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/shared_state.h"
#include "platform/gfx/barcode.h"
#include "platform/ui/text.h"

namespace despatchly::printing {

namespace {

// Positions closer than this are the same column.
constexpr double kSameTwips = 0.5;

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
    const std::string text = SignedText(number) + " ";
    item.ownLength_ = text.copy(item.own_.data(), item.own_.size());
    return item;
}

std::string Blanks(int count) { return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' '); }

std::string LeftField(std::string_view text, int width) {
    const auto w = static_cast<std::size_t>(width);
    const std::string_view kept = text.substr(0, ui::byteOffset(text, w));
    const std::size_t padding = w - ui::charCount(kept);
    std::string field;
    field.reserve(kept.size() + padding);
    field.append(kept).append(padding, ' ');
    return field;
}

std::string RightField(std::string_view text, int width) {
    const auto w = static_cast<std::size_t>(width);
    const std::size_t length = ui::charCount(text);
    if (length >= w) return std::string(text.substr(0, ui::byteOffset(text, w)));
    std::string field;
    field.reserve(w - length + text.size());
    field.append(w - length, ' ').append(text);
    return field;
}

std::string SignedText(long long number) { return (number < 0 ? "" : " ") + std::to_string(number); }

int CentredColumn(int pageWidth, int length) {
    return static_cast<int>(std::nearbyint((pageWidth - length) / 2.0));  // the default rounding: halves to even
}

std::string NumberField(long long number, int width, NumberAlign align) {
    return NumberField(std::to_string(number), width, align);
}

std::string NumberField(std::string_view number, int width, NumberAlign align) {
    const int padding = std::max(0, width - static_cast<int>(ui::charCount(number)));
    std::string field;
    field.reserve(number.size() + static_cast<std::size_t>(padding));
    if (align == NumberAlign::Right) field.append(static_cast<std::size_t>(padding), ' ');
    field.append(number);
    if (align == NumberAlign::Left) field.append(static_cast<std::size_t>(padding), ' ');
    return field;
}

std::string Rule(int length) { return std::string(length > 0 ? static_cast<std::size_t>(length) : 0, '-'); }

TextPrint::TextPrint(gfx::Printer& printer, TextPrintStyle style) : printer_(printer), style_(std::move(style)) {
    printer_.setScaleMode(gfx::ScaleMode::Twips);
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
    const bool eachAlone = gfx::barcodeFontFor(printer_.font().name) != gfx::BarcodeFont::None;
    piece_.assign(style_.leftMargin);
    inked_ = piece_.find_first_not_of(' ') == std::string::npos ? 0 : piece_.size();
    for (const TextItem& item : items) {
        if (item.column() > 0) {
            printPiece();
            moveToColumn(item.column());
            continue;
        }
        const std::string_view text = item.text();
        if (eachAlone || text.find('\n') != std::string_view::npos) printPiece();
        piece_ += text;
        if (text.find_first_not_of(' ') != std::string_view::npos) inked_ = piece_.size();
    }
    printPiece();
    if (end == gfx::LineEnd::Yes) printer_.print("", gfx::LineEnd::Yes);
}

void TextPrint::printPiece() {
    const std::string_view piece(piece_);
    // Printing nothing still starts the job.
    if (inked_ > 0 || piece.empty()) printer_.print(piece.substr(0, inked_), gfx::LineEnd::No);
    if (inked_ < piece.size()) printer_.print(piece.substr(inked_), gfx::LineEnd::No);
    piece_.clear();
    inked_ = 0;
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
    if (!muted_) printer_.newPage();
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
    if (!muted_) printer_.setCurrentY(twips);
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
    constexpr double kStep = 0.5, kSmallest = 4;
    const auto fits = [&](const PageExtent& extent) {
        const std::string widest =
            style_.leftMargin + std::string(static_cast<std::size_t>(std::max(extent.columns, 0)), '0');
        return extent.lines * printer_.textHeight(" ") + extent.fixedTwips <= printer_.scaleHeight() &&
               printer_.textWidth(widest) <= printer_.scaleWidth();
    };
    gfx::Font font = printer_.font();
    for (font.sizePoints = style_.laserFontSize; font.sizePoints > kSmallest; font.sizePoints -= kStep) {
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
