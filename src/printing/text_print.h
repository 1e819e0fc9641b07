#pragma once

// The text-mode print model: fixed-width text lines straight to a printer.
//
// A print statement writes its items one after another from the current
// print position and always begins with the style's left margin; it either
// ends the line or leaves it open, so a line built by several statements
// carries the margin again at each of them. An item may move to a character
// column (from 1, in character widths of the current font); a position
// already past that column moves to the column on the next line. Vertical
// gaps are added to the position in twips. The job opens with the first text
// printed. A blank line that would start a sheet is held back, with the
// blank lines and gaps after it, until something is printed after them: a
// job's trailing blank lines, or those before a new page, never start a
// sheet of their own.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/gfx/printer.h"

namespace despatchly::printing {

// The printer style of the text-mode prints: laser or dot-matrix.
struct TextPrintStyle {
    bool laser = true;
    std::string fontTitle = "Courier New";
    std::string fontNormal = "Courier New";
    std::string fontCondensed = "Courier New";
    int pageWidth = 90;           // the line width titles are centred on, in characters
    std::string leftMargin = "  ";
    double laserFontSize = 10;    // the laser style's font size in points
};

// The smallest face a print draws a character in, in points (its capitals
// about 4.2 points high): a page fitted to its sheet is made no smaller.
inline constexpr double kSmallestFacePoints = 6;

// The style the station's configuration chose (gReportPrinterType and the
// values derived from it).
TextPrintStyle StationTextPrintStyle();

// How a field item stands in its width: padded with blanks on the right
// (Left) or on the left (Right); a longer text keeps its first `width`
// characters (Cut) or all of them (Whole).
enum class FieldAlign { Left, Right };
enum class FieldOverflow { Cut, Whole };

// One item of a print statement: a text, a text in a field, a move to a
// column, or a number. An item lives only while its statement prints: it
// views the caller's text (a number keeps its own).
class TextItem {
public:
    TextItem(std::string_view text) : text_(text) {}
    TextItem(const char* text) : text_(text) {}
    TextItem(const std::string& text) : text_(text) {}

    // Moves to character column `column` (from 1).
    static TextItem AtColumn(int column);
    // A number as the printer prints one: a blank in place of a plus sign,
    // the digits and a trailing blank (" 7 ", "-7 ").
    static TextItem Number(long long number);
    // The text in a field of `width` characters, padded where the statement
    // writes it: LeftField, RightField, and NumberField for a number already
    // written out, without a string of their own.
    static TextItem Field(std::string_view text, int width, FieldAlign align = FieldAlign::Left,
                          FieldOverflow overflow = FieldOverflow::Cut);
    // A number in a field, as NumberField prints it.
    static TextItem Field(long long number, int width, FieldAlign align = FieldAlign::Right);

    int column() const { return column_; }
    std::string_view text() const { return ownLength_ > 0 ? std::string_view(own_.data(), ownLength_) : text_; }
    // 0 for a text that is not in a field.
    int width() const { return width_; }
    FieldAlign align() const { return align_; }
    FieldOverflow overflow() const { return overflow_; }

private:
    TextItem() = default;
    std::string_view text_;
    std::array<char, 24> own_{};  // a number's text: a sign, up to 19 digits and a blank
    std::uint8_t ownLength_ = 0;
    FieldAlign align_ = FieldAlign::Left;
    FieldOverflow overflow_ = FieldOverflow::Cut;
    int column_ = 0;  // 0: a text
    int width_ = 0;
};

// How a text stands in a field of `width` characters, as a field item
// prints it: the part of it kept, and the blanks before and after that part.
struct FittedField {
    std::string_view text;
    std::size_t before = 0, after = 0;
};
FittedField FitField(std::string_view text, int width, FieldAlign align = FieldAlign::Left,
                     FieldOverflow overflow = FieldOverflow::Cut);
// The text in a field of `width` characters written at the end of `out`, as
// a field item prints it.
void AppendField(std::string& out, std::string_view text, int width, FieldAlign align = FieldAlign::Left,
                 FieldOverflow overflow = FieldOverflow::Cut);
// `count` blanks.
std::string Blanks(int count);
// The text padded with blanks on the right to `width` characters; a longer
// one keeps its first `width` characters.
std::string LeftField(std::string_view text, int width);
// The text padded with blanks on the left to `width` characters; a longer
// one keeps its first `width` characters. For texts only: a number goes in a
// NumberField.
std::string RightField(std::string_view text, int width);
// A number with a blank in place of a plus sign: " 7", "-7".
std::string SignedText(long long number);
// The column a centred title of `length` characters starts at:
// (pageWidth - length) / 2 to the nearest whole number, halves to even.
int CentredColumn(int pageWidth, int length);
// A number (a serial, counter, page number, count, amount or weight)
// aligned in `width` characters, right-aligned unless said; a wider one keeps
// all its digits and widens the field. Every printout prints its numbers
// through it.
enum class NumberAlign { Right, Left };
std::string NumberField(long long number, int width, NumberAlign align = NumberAlign::Right);
// The same for a number already written out ("1234", "12.500", " 7").
std::string NumberField(std::string_view number, int width, NumberAlign align = NumberAlign::Right);
// A rule of `length` hyphens.
std::string Rule(int length);

// How a title is centred in a width W: by a move to column
// Round((W - length) / 2), or by that many blanks after the margin.
enum class Centring { TabToColumn, BlanksAfterMargin };

// What a full page of a print holds: its lines of text in the current font,
// the heights that do not follow the font (vertical gaps, a barcode line) in
// twips, and its widest line in characters after the margin.
struct PageExtent {
    int lines = 0;
    double fixedTwips = 0;
    int columns = 0;
};

// Print statements on one printer in one style.
class TextPrint {
public:
    TextPrint(gfx::Printer& printer, TextPrintStyle style);

    const TextPrintStyle& style() const { return style_; }
    gfx::Printer& printer() { return printer_; }

    // The margin, then the items; the line ends unless `end` says No.
    void print(std::initializer_list<TextItem> items = {}, gfx::LineEnd end = gfx::LineEnd::Yes);
    // The margin, then the title in upper case, centred on the page width in
    // the current font; the line ends.
    void printCentred(std::string_view title);
    // The margin, then the text as given, centred in `width` characters the
    // way `how` says (a text wider than `width` starts at once); the line
    // ends.
    void printCentred(std::string_view text, int width, Centring how);

    // The vertical print position in twips from the top of the page; blank
    // lines held back have not moved it yet.
    double y() const;
    void setY(double twips);
    void gap(double twips);

    void useTitleFont() { setFontName(style_.fontTitle); }
    void useNormalFont() { setFontName(style_.fontNormal); }
    void useCondensedFont() { setFontName(style_.fontCondensed); }
    // A font by its name, whatever the style.
    void useFont(const std::string& name) { setFontName(name); }
    void setBold(bool bold);
    // With the laser style, the laser font size; the dot-matrix fonts keep
    // their size.
    void useLaserSize();
    // With the laser style, the laser font size, or the largest smaller one
    // in half points at which a page of each of `extents` stands on the
    // current paper's printable area, kSmallestFacePoints at the least; the
    // dot-matrix fonts keep their size.
    void useLaserSizeToFit(std::initializer_list<PageExtent> extents);
    void useLaserSizeToFit(const PageExtent& extent) { useLaserSizeToFit({extent}); }

    // How many characters of the current font a line holds after the margin
    // on the current paper.
    int columnsAcross() const;

    void newPage();
    void endDoc();

    // While muted, statements, gaps and new pages reach no printer (a page
    // left out of a page range); fonts still change.
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

private:
    // An item's bytes as written after the piece, and what they hold.
    struct Staged {
        std::size_t size = 0;
        bool feeds = false, inked = false;
    };
    Staged stage(const TextItem& item);
    // Whether the item went to the printer apart from the piece.
    bool printsApart(const TextItem& item);
    Staged stageMargin();

    // The statement as it reaches the printer.
    void printStatement(std::initializer_list<TextItem> items, gfx::LineEnd end);
    // Whether a blank statement is held back: it ends a line that would start
    // a sheet, or follows one held.
    bool holdsBlank(std::initializer_list<TextItem> items, gfx::LineEnd end) const;
    // The held blank lines and gaps, printed before what follows them.
    void releaseHeld();

    void setFontName(const std::string& name);
    void moveToColumn(int column);
    void printPiece();

    gfx::Printer& printer_;
    TextPrintStyle style_;
    Staged margin_;  // as every statement stages it
    bool muted_ = false;
    // The statement's texts up to a move to a column, printed as one piece:
    // the first `length_` bytes of `piece_`, which keeps its size from one
    // statement to the next. `inked_` is where its last text that is not all
    // blanks ends, and `pieceFeeds_` whether it holds a line feed.
    std::string piece_;
    std::size_t length_ = 0;
    std::size_t inked_ = 0;
    bool pieceFeeds_ = false;
    int heldLines_ = 0;
    double heldGap_ = 0;
};

} // namespace despatchly::printing
