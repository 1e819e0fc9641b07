#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/gfx/drawing.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/surface.h"

namespace despatchly::gfx {

// The state every surface keeps (units, position, font, pens) and the rules
// that turn calls into drawing operations in twips. A backend says how big
// its drawable area is and what becomes of the operations.
class BasicSurface : public Surface {
public:
    ScaleMode scaleMode() const override { return mode_; }
    void setScaleMode(ScaleMode mode) override;
    // Throws std::invalid_argument when the corners give no width or height.
    void setUserScale(double left, double top, double right, double bottom) override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    double scaleLeft() const override;
    double scaleTop() const override;

    double currentX() const override { return x_ / twipsPerUnitX() + scaleLeftOf(); }
    double currentY() const override { return y_ / twipsPerUnitY() + scaleTopOf(); }
    void setCurrentX(double x) override { x_ = toTwipsX(x); }
    void setCurrentY(double y) override { y_ = toTwipsY(y); }

    Font font() const override { return *font_; }
    void setFont(const Font& font) override {
        if (*font_ == font) return;
        font_ = font;
        measured_.reset();
    }
    // Whether the current font draws texts as barcodes.
    bool fontDrawsBarcodes() const { return measured().barcodes; }
    bool fontTransparent() const override { return fontTransparent_; }
    void setFontTransparent(bool transparent) override { fontTransparent_ = transparent; }
    std::optional<Color> textBackground() const override { return textBackground_; }
    void setTextBackground(std::optional<Color> color) override { textBackground_ = color; }

    Color foreColor() const override { return foreColor_; }
    void setForeColor(Color color) override { foreColor_ = color; }
    int drawWidth() const override { return drawWidth_; }
    void setDrawWidth(int pixels) override { drawWidth_ = pixels < 1 ? 1 : pixels; }
    FillStyle fillStyle() const override { return fillStyle_; }
    void setFillStyle(FillStyle style) override { fillStyle_ = style; }
    Color fillColor() const override { return fillColor_; }
    void setFillColor(Color color) override { fillColor_ = color; }

    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;
    void print(std::string_view text, LineEnd end = LineEnd::Yes) override;
    // print(""): the job starts and the position moves to the start of the
    // next line.
    void endLine();
    // Blanks (spaces only) after a text on the same line: where they would
    // draw nothing (no background, underline, strike-out or bars) they only
    // move the position on, as far as printing them would.
    void printBlanksOnLine(std::string_view blanks);
    void printRotated(std::string_view text, int tenthsOfDegree) override;

    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2, BoxFill fill = BoxFill::Outline) override;
    void drawCircle(double cx, double cy, double radius, std::optional<Color> color = std::nullopt,
                    double aspect = 1.0) override;
    void paintPicture(const Picture& picture, double x, double y, double width, double height) override;
    void setClipRect(const std::optional<Rect>& rect) override;
    void fillGradient(const Rect& rect, Color from, Color to, bool vertical) override;
    void drawText(std::string_view text, Rect& rect, int format) override;
    void drawFocusRect(const Rect& rect) override;

protected:
    // The sheet the drawable area lies on.
    virtual Sheet sheet() const = 0;
    virtual void addOp(DrawOp&& op) = 0;
    // A text is added as any other operation unless a backend keeps texts
    // its own way.
    virtual void addText(TextOp&& op) { addOp(std::move(op)); }
    // Called before anything is drawn, empty text included.
    virtual void beforeOutput() {}
    // Called before a line of text `lineHeight` twips high is drawn at the
    // current position; a printer may move to a new sheet here.
    virtual void beforeLine(double /*lineHeight*/) {}

    // The position in twips from the drawable area's corner.
    double xTwips() const { return x_; }
    double yTwips() const { return y_; }
    void moveToTwips(double x, double y) { x_ = x, y_ = y; }
    // The height of a line of text in the current font, in twips.
    double lineHeightTwips() const { return measured().lineHeight; }
    // The text operation of a line (no line feed) at the current position,
    // which moves past it.
    TextOp lineOp(std::string_view line, double lineHeight);
    // lineOp() of `count` blanks.
    TextOp blanksOp(std::size_t count, double lineHeight);

private:
    // Most surfaces draw in twips: their units take no sheet to work out.
    double twipsPerUnitX() const { return mode_ == ScaleMode::Twips ? 1 : twipsPerOtherUnitX(); }
    double twipsPerUnitY() const { return mode_ == ScaleMode::Twips ? 1 : twipsPerOtherUnitY(); }
    double twipsPerOtherUnitX() const;
    double twipsPerOtherUnitY() const;
    double scaleLeftOf() const { return mode_ == ScaleMode::User ? userLeft_ : 0; }
    double scaleTopOf() const { return mode_ == ScaleMode::User ? userTop_ : 0; }
    double toTwipsX(double x) const { return (x - scaleLeftOf()) * twipsPerUnitX(); }
    double toTwipsY(double y) const { return (y - scaleTopOf()) * twipsPerUnitY(); }
    double penTwips() const;
    Rect toTwips(const Rect& rect) const;
    // The current font's metrics and what every line asks of them.
    struct Measured {
        explicit Measured(const Font& font)
            : metrics(font), lineHeight(metrics.lineHeight()), barcodes(metrics.barcode() != BarcodeFont::None) {}
        FontMetrics metrics;
        double lineHeight;
        bool barcodes;
        mutable std::vector<double> blankWidths;  // by count, -1 until measured
    };
    const Measured& measured() const {
        if (!measured_) measured_.emplace(*font_);
        return *measured_;
    }
    const FontMetrics& metrics() const { return measured().metrics; }
    // One line of text at the current position, which moves past it.
    void printLine(std::string_view line, double lineHeight);
    TextOp textAt(OpText&& text, double width, double lineHeight);
    // The width of `count` blanks in the current font. A text-mode print
    // pads with blanks, in runs of a few lengths: each is measured once.
    double blanksWidth(std::size_t count) const {
        const std::vector<double>& widths = measured().blankWidths;
        return count < widths.size() && widths[count] >= 0 ? widths[count] : measureBlanks(count);
    }
    double measureBlanks(std::size_t count) const;

    ScaleMode mode_ = ScaleMode::Twips;
    double userLeft_ = 0, userTop_ = 0, userWidth_ = 0, userHeight_ = 0;
    double x_ = 0, y_ = 0;
    FontRef font_;
    mutable std::optional<Measured> measured_;  // of font_, found when first needed
    OpText blanks_;  // the longest run of blanks printed, which shorter runs share
    bool fontTransparent_ = true;
    std::optional<Color> textBackground_;
    Color foreColor_ = kBlack;
    int drawWidth_ = 1;
    FillStyle fillStyle_ = FillStyle::Transparent;
    Color fillColor_ = kBlack;
    std::optional<Rect> clipTwips_;
};

} // namespace despatchly::gfx
