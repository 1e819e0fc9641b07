#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/picture.h"

namespace despatchly::gfx {

// Units of the coordinate system; the numbers are the ones the print code
// stores and compares.
enum class ScaleMode {
    User = 0,   // set by setUserScale()
    Twips = 1,  // 1440 per inch
    Points = 2, // 72 per inch
    Pixels = 3, // device pixels of the surface
    Inches = 5,
};

// A colour as 0x00BBGGRR: red in the low byte.
using Color = std::uint32_t;

constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

// A font as the print code names it ("Courier New", "Draft 10Cpi",
// "Code 128" ...); fonts.h maps the names to installed faces.
struct Font {
    std::string name = "Courier New";
    double sizePoints = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    // A dot-matrix printer font's line feed in 216ths of an inch, its
    // characters as high as that leaves room for; 0 for the printer's six
    // lines an inch. Other fonts have none.
    int lineFeed = 0;

    friend bool operator==(const Font&, const Font&) = default;
};

// Whether print() ends the line.
enum class LineEnd { No, Yes };

// How drawBox() fills the box.
enum class BoxFill {
    Outline,     // inside painted with the fill style and fill colour
    ForeColor,   // solid in the fore colour
};

// A rectangle in the current unit; right and bottom are exclusive.
struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// How drawText() places text in its rectangle. The horizontal and vertical
// parts combine with any of the other bits.
namespace text_format {
constexpr int Left = 0;
constexpr int Center = 1;
constexpr int Right = 2;
constexpr int Top = 0;
constexpr int VCenter = 4;       // with SingleLine only
constexpr int Bottom = 8;        // with SingleLine only
constexpr int WordBreak = 0x10;  // lines broken between words to fit the width
constexpr int SingleLine = 0x20; // line breaks are not honoured
constexpr int CalcRect = 0x400;  // measures only: sets right and bottom
constexpr int NoPrefix = 0x800;  // "&" is drawn as itself, else it is dropped ("&&" gives "&")
constexpr int WordEllipsis = 0x40000; // a line too wide is cut after a whole word and ends in "..."
} // namespace text_format

// A drawing surface: the abilities a printer page and a picture box share.
// Positions and sizes are in the current scale unit, measured from the
// top-left of the drawable area (x right, y down). Text is UTF-8.
class Surface {
public:
    virtual ~Surface() = default;

    // Coordinate system.
    virtual ScaleMode scaleMode() const = 0;
    virtual void setScaleMode(ScaleMode mode) = 0;
    // Maps (left, top)-(right, bottom) over the whole drawable area and
    // switches to ScaleMode::User.
    virtual void setUserScale(double left, double top, double right, double bottom) = 0;
    // The drawable area in the current unit.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    virtual double scaleLeft() const = 0;
    virtual double scaleTop() const = 0;
    // Device pixels per inch, for ScaleMode::Pixels and drawWidth.
    virtual double pixelsPerInch() const = 0;
    double twipsPerPixelX() const { return 1440.0 / pixelsPerInch(); }
    double twipsPerPixelY() const { return 1440.0 / pixelsPerInch(); }

    // Current position.
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    // Text attributes.
    virtual Font font() const = 0;
    virtual void setFont(const Font& font) = 0;
    virtual bool fontTransparent() const = 0;
    virtual void setFontTransparent(bool transparent) = 0;
    // Background painted behind text; none means transparent.
    virtual std::optional<Color> textBackground() const = 0;
    virtual void setTextBackground(std::optional<Color> color) = 0;

    // Pen and fill.
    virtual Color foreColor() const = 0;
    virtual void setForeColor(Color color) = 0;
    virtual int drawWidth() const = 0; // device pixels, at least 1
    virtual void setDrawWidth(int pixels) = 0;
    virtual FillStyle fillStyle() const = 0;
    virtual void setFillStyle(FillStyle style) = 0;
    virtual Color fillColor() const = 0;
    virtual void setFillColor(Color color) = 0;

    // Text in the current font, measured in the current unit. The height is
    // one line of the font times the number of lines in the text.
    virtual double textWidth(std::string_view text) const = 0;
    virtual double textHeight(std::string_view text) const = 0;

    // Prints text with its top-left at the current position. With a line end
    // x returns to 0 and y moves down one line of the current font; without,
    // x moves past the text and y stays.
    virtual void print(std::string_view text, LineEnd end = LineEnd::Yes) = 0;
    // Text turned counter-clockwise by tenths of a degree, at the current
    // position; the position does not move.
    virtual void printRotated(std::string_view text, int tenthsOfDegree) = 0;

    // Shapes in the fore colour and draw width. Each leaves the current
    // position at its end point (a box's second corner, a circle's centre).
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, BoxFill fill = BoxFill::Outline) = 0;
    // aspect = height / width; an outline in `color` (the fore colour when
    // none), inside in the fill style and fill colour.
    virtual void drawCircle(double cx, double cy, double radius, std::optional<Color> color = std::nullopt,
                            double aspect = 1.0) = 0;

    // Paints the whole picture stretched into the box, over what is there.
    virtual void paintPicture(const Picture& picture, double x, double y, double width, double height) = 0;

    // Limits what is drawn from now on to the rectangle; none lifts the limit.
    virtual void setClipRect(const std::optional<Rect>& rect) = 0;
    // Fills the rectangle from `from` to `to`: top to bottom when vertical,
    // else left to right; the first and last pixel rows (or columns) take
    // the two colours.
    virtual void fillGradient(const Rect& rect, Color from, Color to, bool vertical) = 0;
    // Text in the current font and fore colour inside the rectangle, placed
    // and cut by the text_format bits and clipped to the rectangle. With
    // CalcRect nothing is drawn and the rectangle's right and bottom become
    // the edges of the text.
    virtual void drawText(std::string_view text, Rect& rect, int format) = 0;
    // A dotted frame just inside the rectangle that inverts what is under it,
    // so drawing it twice takes it away.
    virtual void drawFocusRect(const Rect& rect) = 0;
};

} // namespace despatchly::gfx
