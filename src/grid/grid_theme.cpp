/*
 * Fills in the grid's colours from a chosen or detected colour set and draws the caption, column
 * headers and buttons. DrawCaption and DrawHeaderCell use ThemeStyle_ to pick a drawing method;
 * the state they pass is 1 for normal, 2 for hot and 3 for pressed. The theme's from and to
 * colours are read at drawing time, so new ones show only after a repaint. Both methods select
 * FontHeader_ and put Font_ back when done.
 */
#include "grid/cell_grid.h"

#include <cmath>

#include "grid/wrap_text.h"
#include "platform/ui/system_colors.h"

namespace despatchly::grid {

namespace {

constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

// from and to are plain colours; the ColorValue fields may hold a system colour instead, as
// backColorBkg does in the first three sets.
struct ColorSet {
    std::int32_t from, to;
    ColorValue backColorBkg, backColorSel, foreColorSel, focusRectColor;
};

constexpr ColorValue kAppWorkspace = SystemColorValue(ui::system_color::AppWorkspace);

// The index is the theme number 0 to 4, and DetectSystemThemeColor picks 0, 1 or 2 by position, so
// the order must stay.
constexpr ColorSet kColorSets[] = {
    {Rgb(203, 225, 252), Rgb(125, 165, 224), kAppWorkspace, Rgb(49, 106, 197), Rgb(255, 255, 255), Rgb(254, 255, 150)},
    {Rgb(244, 244, 251), Rgb(130, 130, 146), kAppWorkspace, Rgb(178, 180, 191), Rgb(0, 0, 0), Rgb(57, 61, 67)},
    {Rgb(247, 249, 225), Rgb(139, 161, 105), kAppWorkspace, Rgb(147, 160, 112), Rgb(255, 255, 255), Rgb(254, 255, 150)},
    {Rgb(248, 248, 242), Rgb(150, 159, 124), Rgb(106, 125, 106), Rgb(119, 138, 119), Rgb(247, 249, 225), Rgb(254, 255, 150)},
    {Rgb(255, 239, 165), Rgb(160, 134, 73), Rgb(102, 76, 15), Rgb(142, 116, 55), Rgb(249, 238, 225), Rgb(254, 255, 150)},
};

std::int32_t System(int index) { return TranslateColor(SystemColorValue(index)); }

// Push-button looks.
enum ButtonLook { Raised = 0, Flat = 1, Hot = 2, Pushed = 3 };

} // namespace

void CellGrid::ApplyThemeColor() {
    // 6 follows the desktop and 0 to 4 name a built-in set; other numbers leave the current
    // colours alone, because SetDefaultThemeColor returns without touching them.
    if (ThemeColor_ == 6)
        DetectSystemThemeColor();
    else
        SetDefaultThemeColor(ThemeColor_);
}

void CellGrid::SetDefaultThemeColor(int themeColor) {
    if (themeColor < 0 || themeColor > 4) return;
    const ColorSet& set = kColorSets[themeColor];
    ThemeCustomColorFrom_ = set.from;
    ThemeCustomColorTo_ = set.to;
    BackColorBkg_ = set.backColorBkg;
    BackColorSel_ = set.backColorSel;
    ForeColorSel_ = set.foreColorSel;
    FocusRectColor_ = set.focusRectColor;
    BackColor_ = SystemColorValue(ui::system_color::Window);
    ForeColor_ = SystemColorValue(ui::system_color::WindowText);
    // Derived from the to colour, so it must come after that assignment.
    GridColor_ = static_cast<ColorValue>(ShiftTranslatedColor(static_cast<ColorValue>(ThemeCustomColorTo_), 25));
    // Replaces the selected text colour just copied from the set, so it has to come last.
    if (FocusRowHighlightStyle_ != 0) ForeColorSel_ = SystemColorValue(ui::system_color::WindowText);
}

void CellGrid::DetectSystemThemeColor() {
    const std::string name = Theme_->schemeName();
    ThemeColorName_ = name.empty() ? "Classic" : name;
    // 5 is outside the table: on a desktop without themes SetDefaultThemeColor returns and the
    // colours stay as they were. Themed, a scheme name other than the two tested falls back to set
    // 0.
    int set = 5;
    if (Theme_->themed()) set = ThemeColorName_ == "Metallic" ? 1 : ThemeColorName_ == "HomeStead" ? 2 : 0;
    SetDefaultThemeColor(set);
}

// Paints two nested one-pixel frames over a button-face fill. Right and bottom are exclusive: a
// box from 0 to 20 has its outer dark edge at 19 and its inner one at 18. Raised and Hot come out
// the same, since only Flat and Pushed are tested.
void CellGrid::DrawPushButton(const gfx::Rect& r, int look) {
    using namespace ui::system_color;
    const int L = static_cast<int>(r.left), T = static_cast<int>(r.top);
    const int R = static_cast<int>(r.right), B = static_cast<int>(r.bottom);
    DrawRect(r, System(ButtonFace), true);
    if (look == Flat) {
        DrawRect(r, System(ButtonShadow), false);
        return;
    }
    const bool sunken = look == Pushed;
    const std::int32_t outerLight = System(sunken ? DarkShadow3D : ButtonHighlight);
    const std::int32_t outerDark = System(sunken ? ButtonHighlight : DarkShadow3D);
    const std::int32_t innerLight = System(sunken ? ButtonShadow : Light3D);
    const std::int32_t innerDark = System(sunken ? Light3D : ButtonShadow);
    DrawLine(L, B - 1, R, B - 1, outerDark);
    DrawLine(R - 1, T, R - 1, B, outerDark);
    DrawLine(L, T, R - 1, T, outerLight);
    DrawLine(L, T, L, B - 1, outerLight);
    DrawLine(L + 1, B - 2, R - 1, B - 2, innerDark);
    DrawLine(R - 2, T + 1, R - 2, B - 1, innerDark);
    DrawLine(L + 1, T + 1, R - 2, T + 1, innerLight);
    DrawLine(L + 1, T + 1, L + 1, B - 2, innerLight);
}

bool CellGrid::DrawThemePart(std::string_view, int, int, const gfx::Rect&, bool) {
    // Drawn only through the desktop's visual style, which this desktop lacks.
    return VisualStylesAvailable && Theme_->themed();
}

// Changes the caller's rectangle: it grows by one pixel to the right and below, and the gradient
// drawing takes the right one back for states 2 and 3.
void CellGrid::DrawThemedButton(gfx::Rect& rect, int state) {
    rect.right += 1;
    rect.bottom += 1;
    if (!DrawThemePart("Button", 1, state, rect, true)) DrawGradientButton(rect, state);
}

void CellGrid::DrawGradientButton(gfx::Rect& rect, int state) {
    const int L = static_cast<int>(rect.left), T = static_cast<int>(rect.top);
    const int B = static_cast<int>(rect.bottom);
    const std::int32_t F = ThemeCustomColorFrom_, C = ThemeCustomColorTo_;
    if (state == 1) {
        const int R = static_cast<int>(rect.right);
        FillRectGradient(rect, F, C, true);
        DrawLine(L, T, R, T, F);
        DrawLine(L, B - 1, R, B - 1, F);
        DrawLine(R - 2, T + 2, R - 2, B - 4, C);
        DrawLine(L, T + 3, L, B - 3, Rgb(255, 255, 255));
    } else if (state == 2 || state == 3) {
        rect.right -= 1;
        const int R = static_cast<int>(rect.right);
        if (state == 2)
            FillRectGradient(rect, Rgb(255, 255, 220), Rgb(247, 192, 91), true);
        else
            FillRectGradient(rect, Rgb(232, 127, 8), Rgb(247, 218, 124), true);
        DrawLine(L, T, R, T, Rgb(59, 97, 156));
        DrawLine(L, B - 1, R, B - 1, Rgb(59, 97, 156));
        DrawLine(L, T + 3, L, B - 3, Rgb(255, 255, 255));
    }
}

// Imitates shading with a flat fill, lines along the bottom and a thin line at either side.
// customColours chooses between fixed colours and ones mixed from the theme. captionLook counts
// only in state 1, where it leaves out the side lines so the caption reads as one strip. A state
// outside 1 to 3 draws nothing.
void CellGrid::DrawShadedHeader(gfx::Rect rect, int state, bool captionLook, bool customColours) {
    const int L = static_cast<int>(rect.left), T = static_cast<int>(rect.top);
    const int R = static_cast<int>(rect.right), B = static_cast<int>(rect.bottom);
    const std::int32_t F = ThemeCustomColorFrom_, C = ThemeCustomColorTo_;
    const auto across = [&](int a, int b, int y, std::int32_t colour) { DrawLine(a, y, b, y, colour); };
    const auto down = [&](int x, int c, int d, std::int32_t colour) { DrawLine(x, c, x, d, colour); };
    const std::int32_t white = Rgb(255, 255, 255);
    if (!customColours) {
        if (state == 1 && captionLook) {
            DrawRect(rect, System(ui::system_color::ButtonFace), true);
            across(L, R, B - 2, Rgb(172, 168, 153));
            across(L, R, B - 1, white);
        } else if (state == 1) {
            DrawRect(rect, System(ui::system_color::ButtonFace), true);
            // Three lines darken towards the bottom edge, the lightest at B - 3, which gives the
            // flat fill a rounded lower edge.
            across(L, R, B - 1, Rgb(197, 194, 178));
            across(L, R, B - 2, Rgb(210, 207, 190));
            across(L, R, B - 3, Rgb(220, 216, 200));
            // Dark at the right and white at the left: beside the next cell the pair reads as a
            // groove. It stops short of both ends; from 0 to 20 the lines run from 2 to 16.
            down(R - 2, T + 2, B - 4, Rgb(172, 168, 153));
            down(L, T + 2, B - 4, white);
        } else if (state == 2) {
            DrawRect(rect, Rgb(250, 248, 243), true);
            across(L + 2, R - 2, B - 1, Rgb(249, 177, 25));
            across(L + 1, R - 1, B - 2, Rgb(252, 194, 71));
            across(L, R, B - 3, Rgb(248, 169, 0));
            down(R - 2, T + 2, B - 4, Rgb(172, 168, 153));
            down(L, T + 2, B - 4, white);
        } else if (state == 3) {
            DrawRect(rect, System(ui::system_color::Light3D), true);
            across(L + 2, R - 2, B - 1, Rgb(250, 210, 125));
            across(L + 1, R - 1, B - 2, Rgb(252, 228, 177));
            across(L, R, B - 3, Rgb(247, 200, 99));
            down(R - 2, T + 2, B - 4, Rgb(128, 124, 113));
            down(L, T + 2, B - 4, Rgb(204, 204, 204));
        }
        return;
    }
    // These take the part of the grey and white side lines in the fixed palette, tinted by the
    // theme.
    const std::int32_t shade = BlendColor(C, Rgb(172, 168, 153), 128);
    const std::int32_t light = BlendColor(F, Rgb(224, 224, 224), 128);
    if (state == 1 && captionLook) {
        DrawRect(rect, BlendColor(F, C, 128), true);
        across(L, R, B - 2, shade);
        across(L, R, B - 1, light);
    } else if (state == 1) {
        DrawRect(rect, BlendColor(F, C, 128), true);
        across(L, R, B - 1, F);
        across(L, R, B - 2, F);
        across(L, R, B - 3, F);
        down(R - 2, T + 2, B - 4, shade);
        down(L, T + 2, B - 4, light);
    } else if (state == 2) {
        DrawRect(rect, BlendColor(F, Rgb(250, 248, 243), 128), true);
        across(L + 2, R - 2, B - 1, C);
        across(L + 1, R - 1, B - 2, C);
        across(L, R, B - 3, C);
        down(R - 2, T + 2, B - 4, shade);
        down(L, T + 2, B - 4, light);
    } else if (state == 3) {
        DrawRect(rect, C, true);
        across(L + 2, R - 2, B - 1, Rgb(249, 177, 25));
        across(L + 1, R - 1, B - 2, Rgb(252, 194, 71));
        across(L, R, B - 3, Rgb(248, 169, 0));
    }
}

// Builds the gloss from stacked gradient bands between a base colour A and a slightly shifted Bc.
// With fixedPalette both come from the button face or fixed blues, otherwise from the theme.
void CellGrid::DrawGlossyHeader(gfx::Rect rect, int state, bool captionLook, bool fixedPalette) {
    if (state < 1 || state > 3) return;
    const std::int32_t F = ThemeCustomColorFrom_, C = ThemeCustomColorTo_;
    std::int32_t A = 0, Bc = 0;
    if (!fixedPalette) {
        A = state == 1 ? C : F;
        Bc = ShiftColor(A, -5);
    } else if (state == 1) {
        A = ShiftColor(System(ui::system_color::ButtonFace), -20);
        Bc = ShiftColor(System(ui::system_color::ButtonFace), -25);
    } else {
        A = Rgb(204, 239, 251);
        Bc = Rgb(124, 201, 230);
    }
    // Holds the full width for the frame; rect itself loses a pixel at the right in states 2 and
    // 3.
    const gfx::Rect passed = rect;
    const double L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const int h = Round(B * (state == 1 ? 0.12 : 0.28));
    // Captures rect by reference, so bands drawn after the right edge moves in are narrower too.
    const auto band = [&](double top, double bottom, std::int32_t a, std::int32_t b) {
        FillRectGradient({rect.left, top, rect.right, bottom}, a, b, true);
    };
    if (state == 1 && captionLook) {
        band(T, B, ShiftColor(A, 40), A);
        DrawLine(static_cast<int>(L) + 2, static_cast<int>(B) - 1, static_cast<int>(R) - 2, static_cast<int>(B) - 1, A);
    } else if (state == 1) {
        // From 0 to 20 with h 2 the bands cover 0 to 2, 2 to 18 and 18 to 20, each starting in the
        // colour the one before ended in.
        band(T, T + h, ShiftColor(A, 30), A);
        band(T + h, B - h, A, ShiftColor(Bc, 30));
        band(B - h, B, ShiftColor(Bc, 30), Bc);
        if (fixedPalette)
            DrawLine(static_cast<int>(L) + 2, static_cast<int>(B) - 1, static_cast<int>(R) - 2, static_cast<int>(B) - 1,
                     Rgb(191, 191, 191));
        DrawLine(static_cast<int>(R) - 2, static_cast<int>(T) + 2, static_cast<int>(R) - 2, static_cast<int>(B) - 4, Bc);
        DrawLine(static_cast<int>(L), static_cast<int>(T) + 3, static_cast<int>(L), static_cast<int>(B) - 3,
                 Rgb(255, 255, 255));
    } else {
        rect.right = R - 1;
        if (state == 2) {
            // The two bands overlap and the second wins: from 0 to 20 with h 6 the first is drawn
            // to 14, but only 0 to 6 stays visible. Swapping the calls would change the look.
            band(T, B - h, ShiftColor(A, 15), ShiftColor(A, 5));
            band(T + h, B, A, ShiftColor(Bc, 30));
        } else {
            band(T, B - h, A, ShiftColor(A, -10));
            band(T + h, B - 5, A, ShiftColor(Bc, 10));
            band(B - 5, B, ShiftColor(Bc, 10), Bc);
        }
        DrawRect(passed, C, false);
    }
}

void CellGrid::DrawCaption() {
    if (Caption_.empty()) return;
    Surface.setFont(FontHeader_);
    TextColor = TranslateColor(ForeColorHdr_);
    // Starts at -1 so the left border falls outside the view. VisibleWidth is divided by the twips
    // per pixel to give pixels, and the row number column is added on top.
    gfx::Rect rect{-1, 0, static_cast<double>(Round(VisibleWidth() / Surface.twipsPerPixelX() + 1 + RowNumberWidth)),
                   static_cast<double>(CaptionHeight)};
    gfx::Rect button = rect;
    switch (ThemeStyle_) {
    case 0: DrawPushButton(rect, Raised); break;
    case 1: DrawPushButton(rect, Flat); break;
    case 2:
        if (!DrawThemePart("Header", 1, 1, rect, true)) DrawShadedHeader(rect, 1, false, false);
        break;
    case 3: DrawGradientButton(button, 1); break;
    case 4: DrawShadedHeader(rect, 1, true, false); break;
    case 5: DrawShadedHeader(rect, 1, true, true); break;
    case 6: DrawGlossyHeader(rect, 1, true, false); break;
    case 7: DrawGlossyHeader(rect, 1, true, true); break;
    default: break;
    }
    gfx::Rect text{rect.left + 15, static_cast<double>(CaptionHeight / 8), rect.right - 15, rect.bottom};
    DrawGridText(Caption_, text, CaptionAlignment_);
    Surface.setFont(Font_);
}

// Draws one header by display position. A negative col with rowNumberHeader set draws the corner
// above the row numbers, which has no caption and ignores the state passed in.
void CellGrid::DrawHeaderCell(int col, int state, bool singleLine, bool rowNumberHeader) {
    if (!ColumnHeaders_ || (col < 0 && !rowNumberHeader)) return;
    Surface.setFont(FontHeader_);
    // The column being moved looks pressed, unless the next line overrules it: a grid that allows
    // no sorting, swapping or dragging shows its headers in the normal state.
    if (col >= 0 && col == MovingColPos) state = 3;
    if (!AllowColumnSort_ && !AllowColumnSwap_ && !AllowColumnDrag_) state = 1;
    TextColor = TranslateColor(ForeColorHdr_);
    const ColumnRecord* c = nullptr;
    gfx::Rect rect;
    if (col < 0) {
        rect = {-1, static_cast<double>(CaptionHeight), static_cast<double>(RowNumberWidth),
                static_cast<double>(HeaderHeight)};
        state = 1;
    } else {
        c = &ColumnRecords.at(Slot(ColumnOrder.at(Slot(col))));
        // Starts a pixel early to share a border with the column before: left 100 and width 60
        // without row numbers give 99 to 160, and a next column at 160 begins at 159.
        rect = {static_cast<double>(RowNumberWidth + c->left - 1), static_cast<double>(CaptionHeight),
                static_cast<double>(RowNumberWidth + c->left + c->pixelWidth), static_cast<double>(HeaderHeight)};
    }
    // A copy, because DrawGradientButton moves the right edge in for states 2 and 3.
    gfx::Rect button = rect;
    switch (ThemeStyle_) {
    case 0: DrawPushButton(rect, state == 1 ? Raised : state == 2 ? Hot : Pushed); break;
    case 1: DrawPushButton(rect, state == 1 ? Flat : state == 2 ? Hot : Pushed); break;
    case 2:
        if (!DrawThemePart("Header", 1, state, rect, true)) DrawShadedHeader(rect, state, false, false);
        break;
    case 3: DrawGradientButton(button, state); break;
    case 4: DrawShadedHeader(rect, state, false, false); break;
    case 5: DrawShadedHeader(rect, state, false, true); break;
    case 6: DrawGlossyHeader(rect, state, false, false); break;
    case 7: DrawGlossyHeader(rect, state, false, true); break;
    default: break;
    }
    if (!c) {
        Surface.setFont(Font_);
        return;
    }
    // Without an arrow the text stops 6 pixels before the column's end, with one 13: left 100 and
    // width 60 end it at 154 or 147, and the arrow starts at 148.
    int right = c->left + c->pixelWidth - 6;
    if (c->pixelWidth > 8 && col == PrimarySortCol) {
        DrawSortArrow(RowNumberWidth + c->left + c->pixelWidth - 12, CaptionHeight + 6, 9, 5, c->sortState);
        right = c->left + c->pixelWidth - 13;
    } else if (c->pixelWidth > 8 && col == SecondarySortCol) {
        DrawSortArrow(RowNumberWidth + c->left + c->pixelWidth - 12, CaptionHeight + 6, 6, 3, c->sortState);
        right = c->left + c->pixelWidth - 13;
    }
    gfx::Rect text{static_cast<double>(RowNumberWidth + c->left + 5), static_cast<double>(CaptionHeight),
                   static_cast<double>(RowNumberWidth + right), static_cast<double>(HeaderHeight)};
    if (state == 2) text.top -= 1;
    if (state == 3) text.top += 1;
    if (ColumnHeaderLines_ >= 2 && !singleLine) {
        const std::string lines = WrapText(c->caption, text.right - text.left, ColumnHeaderLines_,
                                           [this](std::string_view t) { return Surface.textWidth(t); });
        // Centres the wrapped lines: a header area of 40 with text 26 high moves the top down by
        // 7.
        text.top += Round(((HeaderHeight - CaptionHeight) - Surface.textHeight(lines)) / 2);
        DrawGridText(lines, text, c->alignment | gfx::text_format::WordBreak | gfx::text_format::WordEllipsis);
    } else {
        DrawGridText(c->caption, text, c->alignment | gfx::text_format::SingleLine);
    }
    Surface.setFont(Font_);
}

// Draws a triangle line by line, each two pixels shorter and one further in: width 9 and height 5
// give 9, 7, 5, 3 and 1. Direction 2 lays the widest line at the bottom, so it points up; other
// values but 0 point down.
void CellGrid::DrawSortArrow(int x, int y, int width, int height, int direction) {
    if (direction == 0) return;
    const std::int32_t colour = System(ui::system_color::DarkShadow3D);
    for (int i = 1; i <= height; ++i) {
        const int row = direction == 2 ? y + height - 1 - (i - 1) : y + (i - 1);
        DrawLine(x + (i - 1), row, x + (i - 1) + width - 2 * (i - 1), row, colour);
    }
}

} // namespace despatchly::grid
