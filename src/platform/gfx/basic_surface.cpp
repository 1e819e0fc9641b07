/*
 * Turns drawing calls in the caller's units into operations in twips and hands them to the backend
 * through addOp() or addText(). The current position and the clip are stored in twips, so a change
 * of scale mode does not move them. Output calls first run beforeOutput(), and a printed line that
 * is not empty also runs beforeLine(), which may change the position, before its operation is
 * built. Text sizes come from the metrics of the current font, cached until setFont() changes it.
 */
#include "platform/gfx/basic_surface.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/gfx/ascii.h"
#include "platform/gfx/text_layout.h"
#include "platform/sys/utf8.h"

namespace despatchly::gfx {

namespace {

// Calls `each` with every line of the text (a CR before a line feed is
// dropped) and whether it is the first.
template <class Each>
void forEachLine(std::string_view text, Each each) {
    // Runs at least once, so an empty text is one empty line, and a line feed at the end opens
    // another: "a\n" gives "a" and "".
    for (bool first = true;; first = false) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        each(line, first);
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// The text as an item keeps it: well-formed UTF-8.
std::string ItemText(std::string_view text) {
    // ASCII is well-formed UTF-8 already and needs no pass through the normaliser.
    if (allAscii(text)) return std::string(text);
    return sys::normalizeUtf8(text);
}

} // namespace

// A user scale is stretched over the drawable area: 12000 twips across a user width of 100 make
// 120 twips a unit. The factor is negative when the scale runs from right to left.
double BasicSurface::twipsPerOtherUnitX() const {
    switch (mode_) {
    case ScaleMode::User: return sheet().drawableWidth() / userWidth_;
    case ScaleMode::Twips: return 1;
    case ScaleMode::Points: return 20;
    case ScaleMode::Pixels: return twipsPerPixelX();
    case ScaleMode::Inches: return 1440;
    }
    return 1;
}

// Only user units and pixels can differ between the axes; the other modes share the horizontal
// factor.
double BasicSurface::twipsPerOtherUnitY() const {
    if (mode_ == ScaleMode::User) return sheet().drawableHeight() / userHeight_;
    if (mode_ == ScaleMode::Pixels) return twipsPerPixelY();
    return twipsPerOtherUnitX();
}

double BasicSurface::penTwips() const { return drawWidth_ * twipsPerPixelX(); }
Rect BasicSurface::toTwips(const Rect& rect) const {
    return {toTwipsX(rect.left), toTwipsY(rect.top), toTwipsX(rect.right), toTwipsY(rect.bottom)};
}

void BasicSurface::setScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::User && userWidth_ == 0) {
        // A user scale never set starts as the system the surface is in.
        userWidth_ = scaleWidth();
        userHeight_ = scaleHeight();
    }
    // Set last: scaleWidth() and scaleHeight() above must still divide by the units of the old
    // mode. Coming from inches on an area 8 inches wide, the user width starts as 8. A user scale
    // set earlier is kept as it was.
    mode_ = mode;
}

void BasicSurface::setUserScale(double left, double top, double right, double bottom) {
    // An empty side would become a divisor of zero in the unit factors. The check comes before any
    // field changes, so a refused scale leaves the old one in force. Corners in reverse order are
    // accepted: from top 100 to bottom 0, y grows upwards.
    if (right == left || bottom == top) throw std::invalid_argument("Invalid property value: empty user scale");
    userLeft_ = left, userTop_ = top, userWidth_ = right - left, userHeight_ = bottom - top;
    mode_ = ScaleMode::User;
}

double BasicSurface::scaleWidth() const { return sheet().drawableWidth() / twipsPerUnitX(); }
double BasicSurface::scaleHeight() const { return sheet().drawableHeight() / twipsPerUnitY(); }
double BasicSurface::scaleLeft() const { return scaleLeftOf(); }
double BasicSurface::scaleTop() const { return scaleTopOf(); }

double BasicSurface::textWidth(std::string_view text) const {
    double widest = 0;
    forEachLine(text, [&](std::string_view line, bool) { widest = std::max(widest, metrics().width(line)); });
    return widest / twipsPerUnitX();
}

// Counts lines as print() would step through them, so an empty text is one line high and "a\nb\n"
// is three.
double BasicSurface::textHeight(std::string_view text) const {
    int lines = 0;
    forEachLine(text, [&](std::string_view, bool) { ++lines; });
    return lines * lineHeightTwips() / twipsPerUnitY();
}

// The operation takes the position before x_ moves on, so the next text on the line starts where
// this one ends.
inline TextOp BasicSurface::textAt(OpText&& text, double width, double lineHeight) {
    TextOp op{x_, y_, width, lineHeight, std::move(text), font_, foreColor_,
              fontTransparent_ ? std::nullopt : textBackground_};
    x_ += width;
    return op;
}

TextOp BasicSurface::lineOp(std::string_view line, double lineHeight) {
    // A line of printable ASCII is kept as it stands.
    if (const std::optional<double> plain = metrics().plainWidth(line)) return textAt(OpText(line), *plain, lineHeight);
    // Measured after normalising, so that the width belongs to the text that is drawn and not to
    // the bytes passed in.
    OpText text(ItemText(line));
    const double width = metrics().width(text);
    return textAt(std::move(text), width, lineHeight);
}

TextOp BasicSurface::blanksOp(std::size_t count, double lineHeight) {
    // Grows at least twofold, so slowly rising lengths do not build a new run each time: after 10
    // blanks, a call for 11 makes 20, which then serve every count up to 20.
    if (blanks_.size() < count) blanks_ = OpText(std::string(std::max(count, 2 * blanks_.size()), ' '));
    return textAt(OpText(blanks_, count), blanksWidth(count), lineHeight);
}

// Reached from blanksWidth() when the count has no width yet; -1 marks the lengths skipped by the
// resize. The widths live in the cached measurements and go with them when the font changes.
double BasicSurface::measureBlanks(std::size_t count) const {
    std::vector<double>& widths = measured().blankWidths;
    if (widths.size() <= count) widths.resize(count + 1, -1);
    const std::string blanks(count, ' ');
    const std::optional<double> plain = metrics().plainWidth(blanks);
    widths[count] = plain ? *plain : metrics().width(blanks);
    return widths[count];
}

inline void BasicSurface::printLine(std::string_view line, double lineHeight) {
    if (line.empty()) return;
    // Has to come before lineOp(), which reads the position: a backend may have moved to a new
    // sheet. Empty lines return above and never cause such a move.
    beforeLine(lineHeight);
    addText(lineOp(line, lineHeight));
}

void BasicSurface::print(std::string_view text, LineEnd end) {
    beforeOutput();
    const double lineHeight = lineHeightTwips();
    forEachLine(text, [&](std::string_view line, bool first) {
        if (!first) x_ = 0, y_ += lineHeight;
        printLine(line, lineHeight);
    });
    if (end == LineEnd::Yes) x_ = 0, y_ += lineHeight;
}

void BasicSurface::endLine() {
    beforeOutput();
    x_ = 0, y_ += lineHeightTwips();
}

void BasicSurface::printBlanksOnLine(std::string_view blanks) {
    if (!fontTransparent_ || font_->underline || font_->strikethrough || fontDrawsBarcodes()) {
        print(blanks, LineEnd::No);
        return;
    }
    // The output still counts as begun, though no operation is added.
    beforeOutput();
    x_ += blanksWidth(blanks.size());
}

// The whole text becomes one operation: it is not split at line feeds, beforeLine() is not called
// and the current position stays. An angle of 900 is 90 degrees.
void BasicSurface::printRotated(std::string_view text, int tenthsOfDegree) {
    beforeOutput();
    TextOp op;
    op.x = x_, op.y = y_;
    op.text = ItemText(text);
    op.width = metrics().width(op.text);
    op.height = lineHeightTwips();
    op.font = font_;
    op.color = foreColor_;
    if (!fontTransparent_) op.background = textBackground_;
    op.rotationTenths = tenthsOfDegree;
    addText(std::move(op));
}

void BasicSurface::drawLine(double x1, double y1, double x2, double y2) {
    beforeOutput();
    addOp(LineOp{toTwipsX(x1), toTwipsY(y1), toTwipsX(x2), toTwipsY(y2), foreColor_, penTwips()});
    // The end point becomes the current position, so a following print starts there.
    x_ = toTwipsX(x2), y_ = toTwipsY(y2);
}

void BasicSurface::drawBox(double x1, double y1, double x2, double y2, BoxFill fill) {
    beforeOutput();
    addOp(BoxOp{toTwipsX(x1), toTwipsY(y1), toTwipsX(x2), toTwipsY(y2), foreColor_, penTwips(), fill, fillStyle_,
                fillColor_});
    x_ = toTwipsX(x2), y_ = toTwipsY(y2);
}

void BasicSurface::drawCircle(double cx, double cy, double radius, std::optional<Color> color, double aspect) {
    beforeOutput();
    // The radius runs along the longer axis: across for a flat ellipse, up
    // and down for a tall one.
    const double r = radius * twipsPerUnitX();
    // The radius is in horizontal units on both axes. With r = 100, an aspect of 2 gives rx 50 and
    // ry 100, an aspect of 0.5 gives rx 100 and ry 50.
    const double rx = aspect > 1 ? r / aspect : r;
    const double ry = aspect > 1 ? r : r * aspect;
    addOp(EllipseOp{toTwipsX(cx), toTwipsY(cy), rx, ry, color.value_or(foreColor_), penTwips(), fillStyle_,
                    fillColor_});
    x_ = toTwipsX(cx), y_ = toTwipsY(cy);
}

void BasicSurface::paintPicture(const Picture& picture, double x, double y, double width, double height) {
    beforeOutput();
    // Width and height are lengths, so they are only multiplied, while x and y also lose the
    // origin of the user scale.
    addOp(PictureOp{toTwipsX(x), toTwipsY(y), width * twipsPerUnitX(), height * twipsPerUnitY(), picture});
}

// The clip is remembered as well as sent on, because drawText() narrows it for its own output and
// has to put it back.
void BasicSurface::setClipRect(const std::optional<Rect>& rect) {
    clipTwips_ = rect ? std::optional<Rect>(toTwips(*rect)) : std::nullopt;
    addOp(ClipOp{clipTwips_});
}

void BasicSurface::fillGradient(const Rect& rect, Color from, Color to, bool vertical) {
    beforeOutput();
    addOp(GradientOp{toTwips(rect), from, to, vertical});
}

void BasicSurface::drawText(std::string_view text, Rect& rect, int format) {
    const Rect box = toTwips(rect);
    const TextLayout layout = layOutText(font_, text, box, format);
    // Measuring only: right and bottom are moved to fit the text, left and top stay, and returning
    // here keeps beforeOutput() from starting any output.
    if (format & text_format::CalcRect) {
        rect.right = rect.left + layout.width / twipsPerUnitX();
        rect.bottom = rect.top + layout.height / twipsPerUnitY();
        return;
    }
    beforeOutput();
    // Clipped to the rectangle within any clip already set.
    Rect clip = box;
    if (clipTwips_) {
        clip.left = std::max(clip.left, clipTwips_->left);
        clip.top = std::max(clip.top, clipTwips_->top);
        clip.right = std::min(clip.right, clipTwips_->right);
        clip.bottom = std::min(clip.bottom, clipTwips_->bottom);
    }
    addOp(ClipOp{clip});
    const double lineHeight = lineHeightTwips();
    for (const LaidOutLine& line : layout.lines) {
        // Positions come from the layout, so leaving out an empty line does not shift the others.
        if (line.text.empty()) continue;
        TextOp op;
        op.x = line.x, op.y = line.y;
        op.text = line.text;
        op.width = line.width;
        op.height = lineHeight;
        op.font = font_;
        op.color = foreColor_;
        addText(std::move(op));
    }
    // Puts back the caller's clip, or none if none was set; otherwise later drawing would stay cut
    // to this rectangle.
    addOp(ClipOp{clipTwips_});
}

void BasicSurface::drawFocusRect(const Rect& rect) {
    beforeOutput();
    addOp(FocusRectOp{toTwips(rect)});
}

} // namespace despatchly::gfx
