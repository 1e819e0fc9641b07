#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gfx/picture.h"
#include "platform/gfx/surface.h"

namespace despatchly::gfx {

// A font as drawn texts keep it: every text of one font refers to the one
// copy of that font, which lasts as long as the program.
class FontRef {
public:
    FontRef();
    FontRef(const Font& font);  // NOLINT(google-explicit-constructor): a font is kept as its reference

    const Font& operator*() const { return *font_; }
    const Font* operator->() const { return font_; }
    operator const Font&() const { return *font_; }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const FontRef& a, const FontRef& b) { return a.font_ == b.font_; }

private:
    const Font* font_;
};

namespace detail {
struct TextBlock;
}

// A drawn text's UTF-8 bytes, read as a string_view. The texts a thread
// makes one after another share blocks of memory instead of taking a heap
// block each (a job holds one a line); a block is given back once no text
// in it is left.
class OpText : public std::string_view {
public:
    OpText() = default;
    OpText(std::string_view text);  // NOLINT(google-explicit-constructor): a text is kept as it is given
    OpText(const char* text) : OpText(std::string_view(text)) {}         // NOLINT(google-explicit-constructor)
    OpText(const std::string& text) : OpText(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
    OpText(const OpText& other);
    // The first `length` bytes of a text, sharing its memory.
    OpText(const OpText& whole, std::size_t length);
    OpText(OpText&& other) noexcept
        : std::string_view(std::exchange(static_cast<std::string_view&>(other), {})),
          block_(std::exchange(other.block_, nullptr)) {}
    OpText& operator=(const OpText& other);
    OpText& operator=(OpText&& other) noexcept;
    ~OpText() {
        if (block_ != nullptr) release();
    }

private:
    void release();

    detail::TextBlock* block_ = nullptr;  // none for an empty text
};

// What a surface was asked to draw, in twips from the top-left of its
// drawable area. Every backend paints these, so all of them place things
// alike.
struct TextOp {
    double x = 0, y = 0;
    double width = 0, height = 0; // as measured when printed
    OpText text;
    FontRef font;
    Color color = kBlack;
    std::optional<Color> background;
    int rotationTenths = 0;
};

struct LineOp {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color = kBlack;
    double penTwips = 0;
};

struct BoxOp {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color = kBlack;
    double penTwips = 0;
    BoxFill fill = BoxFill::Outline;
    FillStyle fillStyle = FillStyle::Transparent;
    Color fillColor = kBlack;
};

struct EllipseOp {
    double cx = 0, cy = 0, rx = 0, ry = 0;
    Color color = kBlack;
    double penTwips = 0;
    FillStyle fillStyle = FillStyle::Transparent;
    Color fillColor = kBlack;
};

struct PictureOp {
    double x = 0, y = 0, width = 0, height = 0;
    Picture picture;
};

// Drawing from here on is limited to the rectangle; none lifts the limit.
struct ClipOp {
    std::optional<Rect> rect;
};

struct GradientOp {
    Rect rect;
    Color from = kBlack, to = kBlack;
    bool vertical = true;
};

// A dotted frame that inverts what is under it.
struct FocusRectOp {
    Rect rect;
};

using DrawOp = std::variant<TextOp, LineOp, BoxOp, EllipseOp, PictureOp, ClipOp, GradientOp, FocusRectOp>;

// The sheet a page is drawn on, in twips: its size as fed (orientation
// applied) and the offset of the drawable area from the sheet's corner.
struct Sheet {
    double width = 0, height = 0;
    double margin = 0;

    double drawableWidth() const { return width - 2 * margin; }
    double drawableHeight() const { return height - 2 * margin; }
};

struct DrawnPage {
    Sheet sheet;
    std::vector<DrawOp> ops;
    // On a page begun because text ran past the bottom of the one before:
    // where on that page, in twips, the text would have stood.
    std::optional<double> continuedFrom;
};

} // namespace despatchly::gfx
