#pragma once

#include <optional>
#include <string_view>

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

    double currentX() const override;
    double currentY() const override;
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;

    Font font() const override { return *font_; }
    void setFont(const Font& font) override {
        if (*font_ == font) return;
        font_ = font;
        metrics_.reset();
    }
    // Whether the current font draws texts as barcodes.
    bool fontDrawsBarcodes() const { return metrics().barcode() != BarcodeFont::None; }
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
    // print(text, LineEnd::No) for a text known to hold no line feed.
    void printOnLine(std::string_view text);
    // Blanks after a text on the same line: where they would draw nothing
    // (no background, underline, strike-out or bars) they only move the
    // position on, as far as printing them would.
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
    double lineHeightTwips() const { return metrics().lineHeight(); }

private:
    double twipsPerUnitX() const;
    double twipsPerUnitY() const;
    double toTwipsX(double x) const;
    double toTwipsY(double y) const;
    double penTwips() const;
    Rect toTwips(const Rect& rect) const;
    const FontMetrics& metrics() const {
        if (!metrics_) metrics_.emplace(*font_);
        return *metrics_;
    }
    // One line of text at the current position, which moves past it.
    void printLine(std::string_view line, double lineHeight);

    ScaleMode mode_ = ScaleMode::Twips;
    double userLeft_ = 0, userTop_ = 0, userWidth_ = 0, userHeight_ = 0;
    double x_ = 0, y_ = 0;
    FontRef font_;
    mutable std::optional<FontMetrics> metrics_;  // of font_, found when first needed
    bool fontTransparent_ = true;
    std::optional<Color> textBackground_;
    Color foreColor_ = kBlack;
    int drawWidth_ = 1;
    FillStyle fillStyle_ = FillStyle::Transparent;
    Color fillColor_ = kBlack;
    std::optional<Rect> clipTwips_;
};

} // namespace despatchly::gfx
