// Cell tooltips: after the pointer rested on a cell whose text is cut off,
// the whole text in a pop-up laid over the cell.
#include <algorithm>
#include <cmath>
#include <string>

#include "grid/cell_grid.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/form.h"

namespace despatchly::grid {

namespace {

// How long the pointer has to rest before EndToolTipWait looks for a cell to show.
constexpr int kToolTipDelayMs = 1500;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

void CellGrid::InitToolTip() {
    picToolTip.setPopup(true);
    picToolTip.setVisible(false);
    picToolTip.setEnabled(false);
    picToolTip.setTabStop(false);
    picToolTip.setBackColor(static_cast<gfx::Color>(TranslateColor(0x80000018)));
    picToolTip.setForeColor(gfx::rgb(0, 0, 0));
}

// Starts one wait at a time: while it runs, calls for other cells return at once. Row and col only
// decide whether a wait starts; the cell to show is looked up when the delay ends.
void CellGrid::ScheduleCellToolTip(int row, int col) {
    if (!AutoToolTips_ || ToolTipWaiting) return;
    if (row < 0 || col < 0 || row > LastRow || col >= Cols() || EditPending_) return;
    // col is a display position; ColumnOrder turns it into the column number that ColumnRecords
    // and CellAt take.
    const int c = ColumnOrder[Slot(col)];
    if (ColumnRecords[Slot(c)].dataType == data_type::CheckBox || CellAt(row, c).text.empty()) return;
    ToolTipWaiting = true;
    const auto now = form().app().clock().elapsed();
    ToolTipWaitStart = static_cast<std::int32_t>(now.count());
    if (ToolTipCancel) { // left from before: the delay ends at its first look
        EndToolTipWait();
        return;
    }
    // Created at the first wait and kept; later waits only set its interval again.
    if (!ToolTipTimer_) {
        ToolTipTimer_ = &form().add<ui::Timer>(name() + "ToolTip", index());
        ToolTipTimer_->onTimer = [this] { EndToolTipWait(); };
    }
    ToolTipTimer_->setInterval(kToolTipDelayMs);
}

// The flag has to be set before the wait ends, or EndToolTipWait would show the pop-up. With no
// wait running the flag stays set, and the next wait that ScheduleCellToolTip starts ends at once
// without a pop-up.
void CellGrid::CancelToolTip() {
    ToolTipCancel = true;
    if (ToolTipWaiting) EndToolTipWait();
}

// Reached from the timer, from CancelToolTip and from a schedule that finds the cancel flag set.
// The flag is cleared last, so one cancel stops one pop-up.
void CellGrid::EndToolTipWait() {
    if (ToolTipTimer_) ToolTipTimer_->setInterval(0);
    ToolTipWaiting = false;
    if (!ToolTipCancel) ShowCellToolTip(MouseRow_, MouseColPos); // the cell under the pointer now
    ToolTipCancel = false;
}

// CalcRect makes drawText fit the rectangle to the text instead of drawing it. The font is
// whatever Surface holds, so the caller sets it first. With WordBreak the height grows; with
// SingleLine the right edge may pass width.
gfx::Rect CellGrid::MeasureText(std::string_view text, int flags, int width) {
    gfx::Rect rect{0, 0, static_cast<double>(width), 0};
    Surface.drawText(text, rect, flags | gfx::text_format::CalcRect | gfx::text_format::NoPrefix);
    return rect;
}

void CellGrid::ShowCellToolTip(int row, int col) {
    using namespace gfx::text_format;
    // Row -1 leaves a pop-up that is already open alone; other cells that can't be shown hide it
    // first.
    if (row == -1) return;
    picToolTip.setVisible(false);
    gfx::Font base = Font_;
    base.name = BaseFontName, base.bold = BaseFontBold, base.italic = BaseFontItalic, base.underline = false;
    picToolTip.setFont(base);
    // Surface belongs to the whole grid, so the cell's font set below must not stay on it. The
    // destructor puts the base font back on each return that follows.
    struct RestoreFont {
        CellGrid& grid;
        gfx::Font font;
        ~RestoreFont() { grid.Surface.setFont(font); }
    } restore{*this, base};
    if (EditPending_ || row < 0 || col < 0 || row > LastRow || col >= Cols()) return;
    const int c = ColumnOrder[Slot(col)];
    const ColumnRecord& column = ColumnRecords[Slot(c)];
    const CellRecord& cell = CellAt(row, c);
    if (cell.text.empty() || column.dataType == data_type::CheckBox) return;

    gfx::Font font = Font_;
    font.name = cell.formatIndex >= 0 ? CellFormatTable.at(cell.formatIndex).fontName : Font_.name;
    font.bold = (cell.flags & cell_flag::Bold) != 0;
    font.italic = (cell.flags & cell_flag::Italic) != 0;
    font.underline = false;
    Surface.setFont(font);
    picToolTip.setFont(font);
    const std::string text = column.format.empty() ? cell.text : ui::formatValue(cell.text, column.format);

    int pad = Round(Surface.textWidth("ABCDWXYZ") / 14);
    const int vPad = MinVerticalOffset_ * 2 + 2;
    const int rowH = RowAt(row).height;
    // Whole pixels up, so that the text laid out at its own width keeps to one line.
    int W = static_cast<int>(std::ceil(Surface.textWidth(text)));
    // Example: a first column 100 wide with a decoration of 16 leaves 84, and W is raised to at
    // least that. A pad of 5 and an image of 16 then leave 63, so text 60 wide counts as cut off,
    // since 60 + 5 > 63.
    int avail = column.pixelWidth;
    if (DecorationWidth >= 4 && c == 0) avail = column.pixelWidth - DecorationWidth;
    if (W < avail) W = avail;
    const bool image = cell.formatIndex >= 0 && CellFormatTable.at(cell.formatIndex).image != 0;
    avail -= pad + (image ? ImageWidth : 0);
    bool cutOff = false;
    // Wrapped text can be cut off in height as well as width. With vPad 4, text 30 high needs 34
    // and doesn't fit a row of 20.
    if ((cell.flags & cell_flag::WordWrap) && AllowWordWrap_) {
        if (rowH > HeaderTextHeight + vPad && ExpandRowImage_ > 0) avail -= pad + ImageWidth;
        avail -= 2;
        const gfx::Rect m = MeasureText(text, WordBreak, column.pixelWidth);
        cutOff = m.bottom + vPad > rowH || Round(m.right) + pad > avail;
    } else {
        cutOff = Round(MeasureText(text, SingleLine, column.pixelWidth).right) + pad > avail;
    }
    if (!cutOff) return; // the text fits: no tooltip

    // Doubled only after the cut-off test, which counts a single pad; from here it is the spare
    // width of the pop-up.
    pad *= 2;
    gfx::Rect r = MeasureText(text, WordBreak, W);
    gfx::Rect cellBounds;
    CellHorizontalBounds(col, cellBounds);
    const int x = static_cast<int>(cellBounds.left), y = RowTop(row, -1);
    ui::FrontEnd& frontEnd = form().app().frontEnd();
    const ui::ScreenPoint g = frontEnd.screenPosition(*this);
    // Pixels from the cell's left edge to the right edge of the screen. With 120 left, a pad of 10
    // and text 200 wide, W becomes 110 and the text is measured again, wrapped to more lines.
    const int space = Round(frontEnd.screenWidth() / static_cast<double>(ui::kTwipsPerPixel) - (g.x + x));
    bool narrowed = false;
    if (space < W) {
        W = space - pad;
        r = MeasureText(text, WordBreak, W);
        narrowed = true;
    }
    // Left and top only shift the text inside the picture; right and bottom serve as its size.
    // Measured text 100 wide with a pad of 10 gives a picture 113 wide, with the text running from
    // 4 (first column) or 2 to 107.
    r.left = col == 0 ? 1 : -1;
    r.top = -1;
    r.right = Round(r.right) + pad + 3;
    // At least the row's height, so the pop-up covers the cell it lies over.
    r.bottom = std::max(Round(r.bottom), rowH) + vPad;
    constexpr int tpp = ui::kTwipsPerPixel;
    picToolTip.move((g.x + x) * tpp, (g.y + y) * tpp, static_cast<int>(r.right) * tpp, static_cast<int>(r.bottom) * tpp);
    // Drawn as the grid draws its cells, then shown as the window's picture.
    gfx::ImageSurface surface(std::max(1, static_cast<int>(r.right)), std::max(1, static_cast<int>(r.bottom)));
    surface.setScaleMode(gfx::ScaleMode::Pixels);
    surface.setBackColor(picToolTip.backColor());
    surface.clear();
    surface.setFont(font);
    surface.setForeColor(picToolTip.foreColor());
    gfx::Rect t{r.left + 3, r.top, r.right - 6, r.bottom};
    // Text with a carriage return, or narrowed to the screen, needs several lines and loses the
    // cell's alignment; other text stays on one line, aligned as in the cell.
    const int flags = text.find('\r') != std::string::npos || narrowed ? WordBreak
                                                                       : (cell.alignment | WordBreak | SingleLine);
    surface.drawText(text, t, flags | NoPrefix | TextFlags);
    surface.setForeColor(gfx::rgb(0, 0, 0)); // the flat single border
    surface.drawBox(0, 0, r.right - 1, r.bottom - 1, gfx::BoxFill::Outline);
    picToolTip.setPicture(surface.picture());
    picToolTip.setVisible(true);
    picToolTip.bringToFront();
}

} // namespace despatchly::grid
