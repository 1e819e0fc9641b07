/*
 * Paints the grid from top to bottom: background, caption and column headers, rows with their
 * cells, then the totals line, the vertical lines and the focus frame over them. PaintPass keeps
 * the running x and y, DrawCell fills one clipped cell at that place, and DrawTotalsLine takes the
 * y left after the last row. They share RowNumberWidth, TextColor and the surface's font, so the
 * number width must be settled before columns are placed, and text colour and font are set anew
 * for the cells. The row range of the pass stays in RowFirstVisible_ and RowLastVisible_.
 */
#include "grid/cell_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "grid/wrap_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/system_colors.h"

namespace despatchly::grid {

namespace {

using namespace gfx::text_format;

int Round(double value) { return static_cast<int>(std::nearbyint(value)); }
gfx::Rect Box(int l, int t, int r, int b) { return {double(l), double(t), double(r), double(b)}; }
std::int32_t System(int index) { return TranslateColor(SystemColorValue(index)); }

} // namespace

void CellGrid::PaintPass() {
    int firstPos = face_->GetScrollValue(0);
    const std::int32_t gridRGB = TranslateColor(GridColor_);
    // A scroll position before the last frozen column is moved past the frozen ones: with
    // FreezeAtCol_ 2 and the bar at 0, painting starts at 3, and the bar is set to match.
    if (firstPos < FreezeAtCol_) {
        firstPos = FreezeAtCol_ + 1;
        face_->SetScrollValue(0, firstPos);
    }
    int y = HeaderHeight;
    const int visible = VisibleRowCount();
    std::int32_t numberBack = 0;
    if (ThemeStyle_ == 3 || ThemeStyle_ == 5)
        numberBack = BlendColor(ThemeCustomColorFrom_, ThemeCustomColorTo_, 128);
    else if (ThemeStyle_ == 6)
        numberBack = ShiftColor(ThemeCustomColorTo_, 50);
    else
        numberBack = System(ui::system_color::ButtonFace);
    const std::int32_t numberLine = ShiftColor(numberBack, -40);

    const std::int32_t background = TranslateColor(BackColorBkg_);
    Surface.setBackColor(static_cast<gfx::Color>(background));
    Surface.clear();
    // DrawCell sets a font for the text it draws, so the surface's own is kept here and put back
    // at the end.
    const gfx::Font remembered = Surface.font();

    // An empty grid still shows its caption and headers, and asks for data with -1 as the last
    // row.
    if (LastRow == -1) {
        DrawCaption();
        LayoutColumns(false);
        Raise(events.RequestRowData, -1);
        return;
    }
    RowFirstVisible_ = std::min(face_->GetScrollValue(1), LastRow);
    // The focus row is kept in view after Down by the key handling, which
    // records the last key; with no key recorded the rows stay where they are.
    int lastRow = std::min(RowFirstVisible_ + visible, LastRow);

    if (ShowRowNumbers_) {
        // A varying width fits the highest number expected in view, a fixed one the highest of
        // all: with 1200 rows and lastRow 98 that is room for 99 against room for 1200. It must be
        // known before LayoutColumns, as the columns start to the right of it.
        const int rows = ShowRowNumbersVary_ ? lastRow + 1 : LastRow + 1;
        RowNumberWidth = std::max(19, Round(Surface.textWidth(std::to_string(rows)) + 5));
    } else {
        RowNumberWidth = 0;
    }
    DrawCaption();
    const int rightEdge = LayoutColumns(false);

    int first = RowFirstVisible_;
    while (first <= LastRow && !RowAt(first).visible) ++first;
    // The flag is flipped before its first use, so index 3, shown as row 4, gets the even colour
    // and index 4 does not. From there it alternates over painted rows, so hidden rows do not
    // leave two neighbours in one colour.
    bool odd = first % 2 == 1;
    int i = RowFirstVisible_;
    bool ranOut = true;
    for (; i <= LastRow; ++i) {
        const RowRecord& row = RowAt(i);
        if (!row.visible && !row.groupHeader) continue;
        odd = !odd;
        const int h = row.height;
        if (ShowRowNumbers_) {
            DrawRect(Box(0, y, RowNumberWidth, y + h), numberBack, true);
            TextColor = TranslateColor(ForeColorHdr_);
            gfx::Rect number = Box(0, y, RowNumberWidth - 3, y + h);
            DrawGridText(std::to_string(i + 1), number, Center | VCenter | SingleLine);
        }
        const bool selected = (row.flags & row_flag::Selected) && (MultiSelect_ >= 1 || FocusRowHighlight_);
        const std::int32_t rowColour = BackColorEvenRowsEnabled_ && !odd ? TranslateColor(BackColorEvenRows_)
                                                                          : TranslateColor(BackColor_);
        if (!selected) {
            DrawRect(Box(RowNumberWidth, y + 1, rightEdge, y + h + 1), rowColour, true);
        } else {
            // With the first column in view, the strip for the row check box and row image keeps
            // the row colour and the highlight starts after it.
            int x0 = RowNumberWidth - 1;
            if (firstPos == 0) {
                const int d = std::min(DecorationWidth, ColumnRecords[0].pixelWidth);
                DrawRect(Box(RowNumberWidth, y + 1, RowNumberWidth + d, y + h + 1), rowColour, true);
                x0 = RowNumberWidth + d - 1;
            }
            std::int32_t highlight = TranslateColor(BackColorSel_);
            if (AlphaBlendSelection_) {
                // The blend starts from the selection colour unless the first cell has a colour of
                // its own, which then shows through in the highlight.
                const ColorValue c0 = CellFormatTable.at(row.cells.at(0).formatIndex).backColor;
                highlight = c0 == BackColor_
                                ? BlendColor(TranslateColor(BackColorSel_), TranslateColor(BackColor_), 150)
                                : BlendColor(TranslateColor(c0), TranslateColor(BackColor_), 150);
            }
            const gfx::Rect band = Box(x0, y + 1, rightEdge, y + h + 1);
            if (FocusRowHighlightStyle_ == 1 || FocusRowHighlightStyle_ == 2)
                FillRectGradient(band, highlight, TranslateColor(BackColor_), FocusRowHighlightStyle_ == 1);
            else
                DrawRect(band, highlight, true);
            TextColor = TranslateColor(ForeColorSel_);
        }
        int x = RowNumberWidth;
        for (int p = 0; p < Cols(); ++p) {
            TextColor = TranslateColor(ForeColorSel_);
            const ColumnRecord& column = ColumnRecords[Slot(ColumnOrder[Slot(p)])];
            // The loops for the vertical lines and the totals use the same skip; the three must
            // agree, or lines and sums would stand under the wrong column.
            if ((FreezeAtCol_ < p && p < firstPos) || !column.visible) continue;
            const int w = column.pixelWidth;
            Surface.setClipRect(Box(x, y, x + w, y + h));
            DrawCell(i, p, x, y, w, h, selected);
            x += w;
            if (x > Surface.scaleWidth()) break;
        }
        Surface.setClipRect(std::nullopt);
        // GridLines_ 1 draws lines both ways, 2 the vertical ones and 3 the horizontal ones.
        if (GridLines_ == 1 || GridLines_ == 3) DrawLine(RowNumberWidth, y, rightEdge, y, gridRGB, GridLineWidth_);
        if (ShowRowNumbers_) DrawLine(0, y, RowNumberWidth, y, numberLine, GridLineWidth_);
        y += h;
        if (y > Surface.scaleHeight()) {
            ranOut = false;
            break;
        }
    }
    // Leaving the loop early means row i crossed the lower edge, so it is the last one seen, if
    // only in part.
    RowLastVisible_ = ranOut ? LastRow : i;
    const bool reachedEnd = ranOut || i == LastRow;

    bool totalsDrawn = false;
    // The totals line follows the last row directly, so it appears when the rows end before the
    // lower edge.
    if (!TotalsLineShow_) {
        DrawLine(0, y, rightEdge, y, gridRGB, GridLineWidth_);
    } else if (ranOut) {
        DrawTotalsLine(y, rightEdge);
        totalsDrawn = true;
    }

    if (GridLines_ == 1 || GridLines_ == 2) {
        const int bottom = totalsDrawn ? y + DefaultRowHeight : y;
        int x = RowNumberWidth;
        bool afterFrozen = FreezeAtCol_ >= 0;
        for (int p = 0; p < Cols(); ++p) {
            const ColumnRecord& column = ColumnRecords[Slot(ColumnOrder[Slot(p)])];
            if ((FreezeAtCol_ < p && p < firstPos) || !column.visible) continue;
            const bool doubled = afterFrozen && p > FreezeAtCol_;
            if (doubled) afterFrozen = false;
            DrawLine(x, HeaderHeight, x, bottom, gridRGB, doubled ? 2 * GridLineWidth_ : GridLineWidth_);
            x += column.pixelWidth;
        }
        DrawLine(x, HeaderHeight, x, bottom, gridRGB, GridLineWidth_);
    }

    if (Row_ != -1 && FocusRectMode_ != 0) {
        const int top = RowTop(Row_, RowFirstVisible_);
        if (top != -1) {
            const int h = RowAt(Row_).height;
            gfx::Rect rect = Box(1, top + 1, rightEdge, top + h);
            if (FocusRectMode_ == 2 && FocusColPos == -1) {
                rect.right = 0; // no focus column: no cell to frame
            } else if (FocusRectMode_ == 2) {
                rect.right = RowNumberWidth;
                CellHorizontalBounds(FocusColPos, rect);
                rect = {rect.left, double(top + 1), rect.right, double(top + h)};
            }
            // A right side within the row numbers, such as the 0 set above, means there is nothing
            // to frame.
            if (rect.right > RowNumberWidth) {
                const std::int32_t c = FocusRowHighlight_ ? TranslateColor(FocusRectColor_)
                                                          : ShiftTranslatedColor(BackColorSel_, -50);
                if (FocusRectStyle_ == 0) {
                    Surface.drawFocusRect(rect);
                } else if (FocusRectStyle_ == 1) {
                    // A three-pixel pen centred on the outline.
                    const int l = int(rect.left), t = int(rect.top), r = int(rect.right), b = int(rect.bottom);
                    DrawRect(Box(l - 1, t - 1, r + 2, t + 2), c, true);
                    DrawRect(Box(l - 1, b - 1, r + 2, b + 2), c, true);
                    DrawRect(Box(l - 1, t - 1, l + 2, b + 2), c, true);
                    DrawRect(Box(r - 1, t - 1, r + 2, b + 2), c, true);
                } else if (FocusRectStyle_ == 2) {
                    DrawRect(rect, c, false);
                }
            }
        }
    }
    Surface.setFont(remembered);
    // Raised last, when the rows are painted and the font is restored, so a handler that adds rows
    // does not change them under the loop.
    if (reachedEnd) Raise(events.RequestRowData, RowLastVisible_);
}

void CellGrid::DrawCheckBox(gfx::Rect box, bool checked) {
    if (DrawThemePart("Button", 3, checked ? 5 : 0, box, true)) return;
    // Trims a box taller than 14 pixels evenly from both sides: at height 20 d is -3, so top moves
    // down 3 and bottom up 3. Lower boxes stay as they are.
    const int d = static_cast<int>(box.top - box.bottom + 14) / 2;
    if (d < 0) box.top -= d, box.bottom += d;
    // A flat check box: a square of the box's height at its left, framed in
    // the shadow colour, white inside, with a tick when checked.
    const int side = static_cast<int>(box.bottom - box.top);
    if (side < 4) return;
    const gfx::Rect square{box.left, box.top, box.left + side, box.bottom};
    DrawRect(square, System(ui::system_color::Window), true);
    DrawRect(square, System(ui::system_color::ButtonShadow), false);
    if (!checked) return;
    const int l = static_cast<int>(square.left) + 3, t = static_cast<int>(square.top);
    const std::int32_t ink = System(ui::system_color::WindowText);
    // The tick is two strokes built from columns one pixel wide and three high. At side 14 unit is
    // 2: three columns step down to the right, then five step up, stopping short of the frame.
    const int unit = std::max(1, (side - 6) / 3);
    for (int k = 0; k <= unit; ++k) DrawRect(Box(l + k, t + side / 2 - 1 + k, l + k + 1, t + side / 2 + 2 + k), ink, true);
    for (int k = 0; k <= side - 8 - unit && l + unit + 1 + k < square.right - 2; ++k)
        DrawRect(Box(l + unit + 1 + k, t + side / 2 + unit - 2 - k, l + unit + 2 + k, t + side / 2 + unit + 1 - k), ink, true);
}

void CellGrid::DrawImage(int number, int x, int y) {
    if (!ImageList_) return;
    if (const gfx::Picture* picture = ImageList_->picture(std::abs(number)))
        Surface.paintPicture(*picture, x, y, ImageWidth, ImageHeight);
}

// Places a box in a cell: the whole cell for kind 0, a check box for 1, an image otherwise. The
// alignment code adds a horizontal part, 0 left, 1 centre, 2 right, to a vertical one, 0 top, 4
// middle, 8 bottom, so 6 is right and middle. With a left of 100, width 60 and a 16 pixel image,
// centre is 122 and right is 143. column.left leaves out the row numbers, which is why
// RowNumberWidth is added at the end.
gfx::Rect CellGrid::AlignedImageRect(int vRow, int vPos, int yTop, int kind) const {
    const ColumnRecord& column = ColumnRecords.at(Slot(ColumnOrder.at(Slot(vPos))));
    const int L = column.left, W = column.pixelWidth, H = RowAt(vRow).height;
    const int w = kind == 0 ? W : kind == 1 ? CheckBoxSize : ImageWidth;
    const int h = kind == 0 ? H : kind == 1 ? CheckBoxSize : ImageHeight;
    const int code = kind == 2 ? column.imageAlignment : column.alignment;
    int x = 0, y = 0;
    const int left = L + 1, centre = Round(W / 2.0 + L - w / 2.0), right = L + W - w - 1;
    const int top = yTop + 2, middle = Round(yTop + H / 2.0 - h / 2.0), bottom = yTop + H - h - 2;
    switch (code) {
    case 0: x = left, y = top; break;
    case 1: x = centre, y = top; break;
    case 2: x = right, y = top; break;
    case 4: x = left, y = middle; break;
    case 5: x = centre, y = middle; break;
    case 6: x = right, y = middle; break;
    case 8: x = left, y = bottom; break;
    case 9: x = centre, y = bottom; break;
    case 10: x = right, y = bottom; break;
    default: break;
    }
    return Box(x + RowNumberWidth, y, x + RowNumberWidth + w, y + h);
}

void CellGrid::DrawCell(int i, int p, int x, int y, int w, int h, bool selected) {
    const RowRecord& row = RowAt(i);
    const int col = ColumnOrder.at(Slot(p));
    const ColumnRecord& column = ColumnRecords.at(Slot(col));
    // A row may hold fewer cells than there are columns; the missing ones are left blank.
    if (Slot(col) >= row.cells.size()) return;
    const CellRecord& cell = row.cells[Slot(col)];
    const CellFormat& format = CellFormatTable.at(cell.formatIndex);

    if (selected) {
        if (KeepTextForecolor_) TextColor = TranslateColor(format.foreColor);
    } else {
        // The row colour is already down, so a cell in the grid's own colour needs no fill. A
        // selected cell skips the fill so that the highlight stays visible.
        if (format.backColor != BackColor_) DrawRect(Box(x, y, x + w, y + h), TranslateColor(format.backColor), true);
        TextColor = TranslateColor(format.foreColor);
    }

    gfx::Rect T = Box(x + 3, y, x + w - 3, y + h);
    // Row check box and row image belong to the first display position, whichever column stands
    // there, and push its text right by DecorationWidth.
    if (p == 0) {
        if (RowCheckBoxes_ && !row.groupHeader)
            DrawCheckBox(Box(RowNumberWidth + 3, y, RowNumberWidth + CheckBoxSize, y + h),
                         (row.flags & row_flag::Checked) != 0);
        if (ImageListPresent && row.image != 0) {
            const int yOff = CenterRowImage_ ? (h - ImageHeight) / 2 : MinVerticalOffset_;
            DrawImage(row.image, RowNumberWidth + RowImageOffset, y + yOff);
        }
        T = Box(RowNumberWidth + DecorationWidth + 3, y, x + w - 3, y + h);
    }

    if (column.dataType == data_type::CheckBox) {
        if (!row.groupHeader) DrawCheckBox(AlignedImageRect(i, p, y, 1), (cell.flags & cell_flag::Checked) != 0);
        return;
    }
    const bool progress = column.dataType == data_type::ProgressBar && !row.groupHeader;
    if (!row.groupHeader && column.dataType == data_type::Button) {
        gfx::Rect B = Box(x, y, x + w, y + h);
        const bool pressed = PressedRow == i && p == FocusColPos;
        DrawThemedButton(B, pressed ? 3 : 1);
        TextColor = System(ui::system_color::ButtonText);
        T = B;
    } else if (progress) {
        // In a progress column the flags field holds the percentage, not style bits, which is why
        // bold, italic, underline and wrapping are switched off for it. With w 102 and v 50 the
        // bar runs from x + 2 to x + 50.
        const int v = cell.flags;
        if (v >= 1)
            DrawRect(Box(x + 2, y + 2, x + Round((w - 2) / 100.0 * v), y + h - 2), TranslateColor(CellProgressBarColor_),
                     true);
        T = Box(x + 3, y, x + w - 3, y + h);
    }

    gfx::Font font = Font_;
    font.name = format.fontName;
    font.bold = !progress && (cell.flags & cell_flag::Bold);
    font.italic = !progress && (cell.flags & cell_flag::Italic);
    font.underline = !progress && (cell.flags & cell_flag::Underline);
    Surface.setFont(font);

    double avail = w - 15;
    const std::string s = column.format.empty() ? cell.text : ui::formatValue(cell.text, column.format);
    int flags = cell.alignment | SingleLine;
    int img = format.image;
    bool broken = s.find('\r') != std::string::npos;
    if (img != 0 || (p == 0 && row.image != 0)) avail -= ImageWidth;
    const bool wraps = AllowWordWrap_ && (cell.flags & cell_flag::WordWrap) && !progress;
    // WrapText marks its breaks with a carriage return, so finding one means the text does not fit
    // on one line.
    if (wraps && MinRowHeight_ > 0 && !broken)
        broken = WrapText(s, avail, -1, [this](std::string_view t) { return Surface.textWidth(t); }).find('\r') !=
                 std::string::npos;
    gfx::Rect measure{0, 0, avail, double(h)};
    DrawGridText(s, measure, CalcRect | SingleLine);
    const double m = measure.right;
    // Wrapping needs a known break, or a text too wide in a row taller than the default. The
    // margin of 6 counts a near fit as too wide: with 100 available, a text of 96 wraps.
    if (wraps && ((avail < m + 6 && h > DefaultRowHeight) || broken)) {
        flags = WordBreak;
        gfx::Rect wrapped{0, 0, avail, double(h)};
        DrawGridText(s, wrapped, CalcRect | WordBreak);
        // The expand image takes the place of the format's image, and is shown when the wrapped
        // text is taller than one line.
        img = wrapped.bottom > HeaderTextHeight ? ExpandRowImage_ : 0;
        T.top += MinVerticalOffset_;
    }

    if (cell.picture && !cell.picture->isNull()) {
        gfx::Rect P = AlignedImageRect(i, p, y, 0);
        const double ratio = double(cell.picture->height()) / cell.picture->width();
        double pw = P.right - P.left, ph = P.bottom - P.top;
        // Fits the picture into the cell without distortion. A 200 by 100 picture has ratio 0.5: a
        // space of 80 by 60 gives 80 by 40, and one of 100 by 30 gives 60 by 30.
        if (ph / pw > ratio)
            ph = ratio * pw;
        else
            pw = ph / ratio;
        const int n = cell.picture->width();
        const int align = column.imageAlignment;
        if ((align == 2 || align == 6 || align == 10) && n < w) P.left += w - n - 5;
        if (align == 5 && n < w) P.left += Round(std::abs(w - pw)) / 2 - 2;
        Surface.paintPicture(*cell.picture, P.left, P.top, pw, ph);
    } else if (img != 0) {
        const gfx::Rect I = AlignedImageRect(i, p, y, 2);
        // The image's left comes from AlignedImageRect but its offset within the row from yOff.
        // The text gives up ImageWidth on one side, except for code 5, where its rectangle stays
        // whole.
        int yOff = MinVerticalOffset_;
        switch (column.imageAlignment) {
        case 0:
        case 1: T.left += ImageWidth; break;
        case 2: T.right -= ImageWidth; break;
        case 4: yOff = (h - ImageHeight) / 2, T.left += ImageWidth; break;
        case 5: yOff = (h - ImageHeight - MinVerticalOffset_) / 2; break;
        case 6: yOff = (h - ImageHeight) / 2, T.right -= ImageWidth; break;
        case 8:
        case 9: yOff = h - ImageHeight - MinVerticalOffset_, T.left += ImageWidth; break;
        case 10: yOff = h - ImageHeight - MinVerticalOffset_, T.right -= ImageWidth; break;
        default: break;
        }
        if (I.left >= 0) DrawImage(img, static_cast<int>(I.left), y + yOff);
    }
    DrawGridText(s, T, flags);
}

double CellGrid::TotalsCol(int vCol) const {
    // An unknown column yields 0 instead of an error, also while ColumnTotals is shorter than the
    // column list.
    return vCol >= 0 && Slot(vCol) < ColumnTotals.size() && vCol < Cols() ? ColumnTotals[Slot(vCol)] : 0;
}

void CellGrid::TotalsLineCaption(int Index, std::string_view value) {
    if (Index < 0 || Index >= Cols()) return;
    TotalsLineSettings[Slot(Index)].caption = value;
    Repaint();
}

void CellGrid::TotalsLineColAvg(int Index, bool value) {
    if (Index < 0 || Index >= Cols()) return;
    TotalsLineSettings[Slot(Index)].showAverage = value;
    Repaint();
}

void CellGrid::DrawTotalsLine(int y, int rightEdge) {
    TextColor = TranslateColor(ForeColorHdr_);
    gfx::Rect band = Box(0, y + 1, rightEdge, y + DefaultRowHeight + 1);
    switch (ThemeStyle_) {
    case 0: DrawPushButton(band, 0); break;
    case 1: DrawPushButton(band, 1); break;
    case 2:
        // When the system theme part cannot be drawn, the grid's own shaded header stands in.
        if (!DrawThemePart("Header", 1, 1, band, true)) DrawShadedHeader(band, 1, false, false);
        break;
    case 3: DrawGradientButton(band, 1); break;
    case 4: DrawShadedHeader(band, 1, false, false); break;
    case 5: DrawShadedHeader(band, 1, true, true); break;
    case 6: DrawGlossyHeader(band, 1, true, false); break;
    case 7: DrawGlossyHeader(band, 1, true, true); break;
    default: break;
    }
    DrawLine(0, y, rightEdge, y, TranslateColor(ForeColorHdr_), GridLineWidth_);
    const int firstPos = face_->GetScrollValue(0);
    int x = RowNumberWidth;
    for (int p = 0; p < Cols(); ++p) {
        const int col = ColumnOrder[Slot(p)];
        const ColumnRecord& column = ColumnRecords[Slot(col)];
        if ((FreezeAtCol_ < p && p < firstPos) || !column.visible) continue;
        const int w = column.pixelWidth;
        gfx::Rect T = Box(x + 3, y + 3, x + w - 3, y + DefaultRowHeight);
        const TotalsLineSetting& setting = TotalsLineSettings[Slot(col)];
        if (column.dataType == data_type::Number) {
            // With showAverage this sum is divided in floating point before it is formatted, so 10
            // over 4 rows gives 2.5. PaintPass returns early for an empty grid, so there is a row
            // to divide by.
            double v = ColumnTotals[Slot(col)];
            // The average is over the rows.
            if (setting.showAverage) v /= Rows();
            std::string s = column.format.empty() ? NumberToText(v) : ui::formatValue(NumberToText(v), column.format);
            if (!setting.caption.empty()) s = setting.caption + " " + s;
            DrawGridText(s, T, column.alignment);
        } else if (!setting.caption.empty()) {
            DrawGridText(setting.caption, T, column.alignment);
        }
        x += w;
    }
}

} // namespace despatchly::grid
