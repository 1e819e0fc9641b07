#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "grid/cell_format_table.h"
#include "grid/grid_colors.h"
#include "grid/grid_events.h"
#include "grid/grid_face.h"
#include "grid/grid_records.h"
#include "grid/image_list.h"
#include "grid/number_text.h"
#include "grid/persisted_properties.h"
#include "grid/property_bag.h"
#include "grid/window_subclass.h"
#include "platform/db/recordset.h"
#include "platform/gfx/image_surface.h"
#include "platform/ui/owner_drawn.h"

namespace despatchly::ui {
class PictureBox;
class TextBox;
class Timer;
}

namespace despatchly::grid {

// What CellValue reads: nothing, a check mark or a number.
using CellVariant = std::variant<std::monostate, bool, double>;

// An image given by its number or by its key in the image list.
using ImageRef = std::variant<int, std::string>;

// The program's own grid: columns, rows and cells with shared cell formats
// and running column totals. Row arguments are display rows and column
// arguments column indexes; in the cell and row members a negative index
// means the focus row or column. Every change ends in a repaint, a refresh
// or, while painting is off, a pending mark.
class CellGrid : public ui::OwnerDrawnControl {
public:
    CellGrid(ui::Form& form, std::string name, int index = -1);
    ~CellGrid() override;

    // Shows the grid through another window than the control's own (a host
    // that embeds it, a test that watches it).
    void Face(GridFace& face) { face_ = &face; }
    // Copies the last painted face.
    void paint(gfx::Surface& surface) override;

    // Room for the columns and for the caption, headers and rows, in twips.
    int VisibleWidth();
    int VisibleHeight();

    // The mouse pointer: the hand over cells that ask for it.
    bool IsHandPointer() const { return pointer() == ui::ControlPointer::Hand; }
    void SetHandPointer(bool on);

    CellGridEvents events;

    // Life cycle with the host screen's stored properties. A newly placed
    // grid takes the creation values; a loaded one reads every stored key
    // straight into its state (no setter runs) and starts with no rows; in
    // user mode it then watches its window's messages and attaches its
    // scroll bars. Writing stores what differs from the defaults.
    static inline const gfx::Font kAmbientFont{"Arial", 8};
    void InitProperties(const gfx::Font& ambientFont = kAmbientFont);
    void ReadProperties(const PropertyBag& bag, bool userMode, const gfx::Font& ambientFont = kAmbientFont);
    void WriteProperties(PropertyBag& bag) const;
    // Whether typed characters reach the grid (the stored "Enabled").
    bool KeyInput() const { return KeyInput_; }

    // The keys: the focus and selection move, rows are inserted and
    // deleted, check boxes ticked, and letters and digits search ahead in
    // SearchColumn; the host's KeyDown, KeyPress and KeyUp come last.
    void keyDownDefault(int keyCode, int shift) override;
    void keyPressDefault(int keyAscii) override;
    void keyUpDefault(int keyCode, int shift) override;
    // The mouse on the grid, in pixels: selection, check boxes, column and
    // row sizing by their edges, header hover, swap and drag of columns.
    void mouseDownDefault(int button, int shift, double x, double y) override;
    void mouseMoveDefault(int button, int shift, double x, double y) override;
    void mouseUpDefault(int button, int shift, double x, double y) override;
    void clickDefault() override;
    void dblClickDefault() override;
    // A file dropped on a cell of an editable grid is an edit: BeforeEdit,
    // then AfterEdit with the path, and the cell takes what AfterEdit left.
    void fileDropDefault(const std::vector<std::string>& files, int button, int shift, double x, double y) override;
    // The grid allows editing and has rows.
    bool IsEditable() const { return AllowEdit_ && LastRow >= 0; }

    // In-place editing. The editor is the grid's own borderless text box
    // (its keys reach the grid first), or a host control bound to the
    // column. What opens an edit, by bits: 2 Enter and Esc raise no
    // KeyPress, 4 F2, 8 a click, 16 a double click (caret mode), 32 typing.
    ui::TextBox& txtEdit;
    int EditTrigger() const { return EditTrigger_; }
    void EditTrigger(int value) { EditTrigger_ = value, Notify("EditTrigger"); }
    // Where Enter moves the focus after typing: 0 stays, 1 right, 2 down.
    int EditMove() const { return EditMove_; }
    void EditMove(int value) { EditMove_ = value, Notify("EditMove"); }
    ColorValue BackColorEdit() const { return BackColorEdit_; }
    void BackColorEdit(ColorValue value) { BackColorEdit_ = value, Notify("BackColorEdit"); }
    ColorValue ForeColorEdit() const { return ForeColorEdit_; }
    void ForeColorEdit(ColorValue value) { ForeColorEdit_ = value, Notify("ForeColorEdit"); }
    bool EditPending() const { return EditPending_; }
    // Commits the open edit through AfterEdit; false when the host refused
    // it (the edit stays open). bAllowMove applies EditMove.
    bool UpdateCell(bool bAllowMove);
    // Opens an edit on a cell in caret mode, even with AllowEdit off.
    void ForceCellEdit(int lNewRow = -1, int lNewCol = -1, bool bBlankCell = false);
    // Fits a row's height to its word-wrapped texts (with AllowWordWrap).
    void FitRowHeight(int row);
    int EditRow = -1;
    int EditColPos = -1;
    // The key that last acted on editing; 113 (F2) is caret mode.
    int EditKey = 0;

    // Sorting by one column and within its runs of equal texts by a second;
    // only the display order changes. Sort states: 0 none, 1 descending,
    // 2 ascending; -1 cycles 0, 2, 1.
    void Sort(int vCol1 = -1, int vCol1SortType = -1, int vCol2 = -1, int vCol2SortType = -1);

    // Tooltips: a cell whose text is cut off shows it whole in a pop-up
    // after the pointer rested 1 500 ms.
    ui::PictureBox& picToolTip;
    bool AutoToolTips() const { return AutoToolTips_; }
    void AutoToolTips(bool value) { AutoToolTips_ = value, Notify("AutoToolTips"); }
    void ScheduleCellToolTip(int row, int col);
    void ShowCellToolTip(int row, int col);
    bool ToolTipWaiting = false;
    bool ToolTipCancel = false;
    std::int32_t ToolTipWaitStart = 0;
    // The grid's font as its stored properties gave it.
    bool BaseFontBold = false;
    bool BaseFontItalic = false;
    std::string BaseFontName = "Arial";
    // The container's notice that a persisted property changed, by its key.
    std::function<void(std::string_view key)> PropertyChanged;

    // Building and emptying.
    int AddColumn(std::string_view Caption, double Width = 500, int Alignment = 4, int DataType = 0,
                  std::string_view Format = {}, std::string_view InputFilter = {}, int ImageAlignment = 4,
                  bool WordWrap = false, int Index = 0, bool bVisible = true, bool bLocked = false);
    int AddRow(std::string_view vstrItem, int vRow = -1, bool vbRowChecked = false, bool vbMarkAsNew = false,
               bool vbRowLocked = false, bool vbRowVisible = true, std::int32_t vRowData = 0);
    int AddItem(std::string_view vstrItem, int vRow = -1, bool vbRowChecked = false, bool vbMarkAsNew = false,
                bool vbRowLocked = false, bool vbRowVisible = true, std::int32_t vRowData = 0) {
        return AddRow(vstrItem, vRow, vbRowChecked, vbMarkAsNew, vbRowLocked, vbRowVisible, vRowData);
    }
    void RemoveRow(int vRow = -1);
    void RemoveItem(int vRow = -1) { RemoveRow(vRow); }
    void DeleteSelected();
    void Clear();
    void ClearAll();

    int Rows() const { return LastRow + 1; }
    int ItemCount() const { return Rows(); }
    int Cols() const { return static_cast<int>(ColumnRecords.size()); }
    int CheckedCount() const;
    int CacheIncrement() const { return CacheIncrement_; }
    void CacheIncrement(int value);
    static double rVal(std::string_view vString) { return grid::rVal(vString); }
    bool CellsChanged() const { return CellsChanged_; }

    // Cells.
    std::string CellText(int vRow = -1, int vCol = -1);
    void CellText(int vRow, int vCol, std::string_view text);
    CellVariant CellValue(int vRow = -1, int vCol = -1);
    void CellValue(int vRow, int vCol, std::string_view value);
    bool CellChecked(int vRow = -1, int vCol = -1);
    void CellChecked(int vRow, int vCol, bool value);
    std::string CellTag(int vRow = -1, int vCol = -1);
    void CellTag(int vRow, int vCol, std::string_view tag);
    int CellAlignment(int vRow, int vCol) const;
    void CellAlignment(int vRow, int vCol, int value);
    ColorValue CellBackColor(int vRow, int vCol) const;
    void CellBackColor(int vRow, int vCol, ColorValue value);
    ColorValue CellForeColor(int vRow, int vCol) const;
    void CellForeColor(int vRow, int vCol, ColorValue value);
    std::string CellFontName(int vRow, int vCol) const;
    void CellFontName(int vRow, int vCol, std::string_view value);
    bool CellHandPointer(int vRow, int vCol) const;
    void CellHandPointer(int vRow, int vCol, bool value);
    int CellImage(int vRow, int vCol) const;
    void CellImage(int vRow, int vCol, const ImageRef& value);
    bool CellFontBold(int vRow, int vCol) const { return CellFlag(vRow, vCol, cell_flag::Bold); }
    void CellFontBold(int vRow, int vCol, bool value) { CellFlag(vRow, vCol, cell_flag::Bold, value); }
    bool CellFontItalic(int vRow, int vCol) const { return CellFlag(vRow, vCol, cell_flag::Italic); }
    void CellFontItalic(int vRow, int vCol, bool value) { CellFlag(vRow, vCol, cell_flag::Italic, value); }
    bool CellFontUnderline(int vRow, int vCol) const { return CellFlag(vRow, vCol, cell_flag::Underline); }
    void CellFontUnderline(int vRow, int vCol, bool value) { CellFlag(vRow, vCol, cell_flag::Underline, value); }
    bool CellWordWrap(int vRow, int vCol) const { return CellFlag(vRow, vCol, cell_flag::WordWrap); }
    void CellWordWrap(int vRow, int vCol, bool value) { CellFlag(vRow, vCol, cell_flag::WordWrap, value); }
    bool CellChanged(int vRow, int vCol) const { return CellFlag(vRow, vCol, cell_flag::Changed); }
    int CellProgressValue(int vRow, int vCol) const;
    void CellProgressValue(int vRow, int vCol, int value);
    void CellPicture(const gfx::Picture* vNewValue, int vRow = -1, int vCol = -1);
    const gfx::Picture* CellPictureGet(int vRow = -1, int vCol = -1);

    // Rows.
    bool RowChecked(int vRow = -1) { return RowFlag(vRow, row_flag::Checked); }
    void RowChecked(int vRow, bool value) { RowFlag(vRow, row_flag::Checked, value); }
    bool RowSelected(int vRow = -1) { return RowFlag(vRow, row_flag::Selected); }
    void RowSelected(int vRow, bool value) { RowFlag(vRow, row_flag::Selected, value); }
    bool RowLocked(int vRow = -1);
    void RowLocked(int vRow, bool value) { RowFlag(vRow, row_flag::Locked, value); }
    std::int32_t RowData(int vRow = -1);
    void RowData(int vRow, std::int32_t value);
    std::string RowTag(int vRow = -1);
    void RowTag(int vRow, std::string_view value);
    bool RowGroupHeader(int vRow = -1);
    void RowGroupHeader(int vRow, bool value);
    double RowHeight(int vRow = -1);
    void RowHeight(int vRow, double value);
    bool RowVisible(int vRow = -1);
    void RowVisible(int vRow, bool value);
    // Empty, the image's key (chosen by key) or its number.
    std::variant<std::monostate, std::string, int> RowImage(int vRow = -1);
    void RowImage(int vRow, const ImageRef& value);
    void RowBackColor(int vRow, ColorValue value);
    void RowForeColor(int vRow, ColorValue value);
    void RowFontBold(int vRow, bool value);
    bool RowAdded(int vRow) const { return (RowAt(vRow).flags & row_flag::New) != 0; }
    bool RowChanged(int vRow) const { return (RowAt(vRow).flags & row_flag::Changed) != 0; }

    // Columns.
    std::string ColHeading(int vCol) const { return ColumnRecords.at(Slot(vCol)).caption; }
    void ColHeading(int vCol, std::string_view value);
    int ColAlignment(int vCol) const { return ColumnRecords.at(Slot(vCol)).alignment; }
    void ColAlignment(int vCol, int value);
    int ColImageAlignment(int vCol) const { return ColumnRecords.at(Slot(vCol)).imageAlignment; }
    void ColImageAlignment(int vCol, int value);
    std::string ColFormat(int vCol) const { return ColumnRecords.at(Slot(vCol)).format; }
    void ColFormat(int vCol, std::string_view value);
    std::string ColInputFilter(int vCol) const { return ColumnRecords.at(Slot(vCol)).inputFilter; }
    void ColInputFilter(int vCol, std::string_view value) { ColumnRecords.at(Slot(vCol)).inputFilter = value; }
    bool ColLocked(int vCol) const;
    void ColLocked(int vCol, bool value);
    bool ColVisible(int vCol) const { return ColumnRecords.at(Slot(vCol)).visible; }
    void ColVisible(int vCol, bool value);
    std::string ColTag(int vCol) const { return ColumnRecords.at(Slot(vCol)).tag; }
    void ColTag(int vCol, std::string_view value) { ColumnRecords.at(Slot(vCol)).tag = value; }
    int ColType(int vCol) const { return ColumnRecords.at(Slot(vCol)).dataType; }
    void ColType(int vCol, int value) { ColumnRecords.at(Slot(vCol)).dataType = value; }
    bool ColWordWrap(int vCol) const { return (ColumnRecords.at(Slot(vCol)).flags & cell_flag::WordWrap) != 0; }
    void ColWordWrap(int vCol, bool value);
    void BindControl(int vCol, BoundControl* Ctrl, int MoveControl);
    int Col() const;
    void Col(int vCol);

    // Grid-wide properties of the cells.
    ColorValue CellProgressBarColor() const { return CellProgressBarColor_; }
    void CellProgressBarColor(ColorValue value);
    bool RowCheckBoxes() const { return RowCheckBoxes_; }
    void RowCheckBoxes(bool value);
    bool CenterRowImage() const { return CenterRowImage_; }
    void CenterRowImage(bool value);
    const grid::ImageList* ImageList() const { return ImageList_; }
    void ImageList(const grid::ImageList* value);
    int ExpandRowImage() const { return ExpandRowImage_; }
    void ExpandRowImage(const ImageRef& value);

    // The looks new cells take, and the switches the stores follow.
    ColorValue BackColor() const { return BackColor_; }
    void BackColor(ColorValue value);
    ColorValue ForeColor() const { return ForeColor_; }
    void ForeColor(ColorValue value);
    const std::string& FontName() const { return Font_.name; }
    bool AllowWordWrap() const { return AllowWordWrap_; }
    void AllowWordWrap(bool v) { AllowWordWrap_ = v, Changed("AllowWordWrap", After::Repaint); }
    int MultiSelect() const { return MultiSelect_; }
    void MultiSelect(int value);

    // Fonts and the caption and header band.
    const gfx::Font& Font() const { return Font_; }
    void Font(const gfx::Font& value);
    const gfx::Font& FontHeader() const { return FontHeader_; }
    void FontHeader(const gfx::Font& value);
    const std::string& Caption() const { return Caption_; }
    void Caption(std::string_view value);
    bool ColumnHeaders() const { return ColumnHeaders_; }
    void ColumnHeaders(bool value);
    bool ColumnHeaderSmall() const { return ColumnHeaderSmall_; }
    void ColumnHeaderSmall(bool value) { ColumnHeaderSmall_ = value; }
    int ColumnHeaderLines() const { return ColumnHeaderLines_; }
    void ColumnHeaderLines(int value);
    int MinRowHeight() const { return MinRowHeight_; }
    void MinRowHeight(int value);
    int MinVerticalOffset() const { return MinVerticalOffset_; }
    void MinVerticalOffset(int value);
    bool DisplayEllipsis() const { return DisplayEllipsis_; }
    void DisplayEllipsis(bool value);
    bool ShowRowNumbers() const { return ShowRowNumbers_; }
    void ShowRowNumbers(bool value);
    bool TotalsLineShow() const { return TotalsLineShow_; }
    void TotalsLineShow(bool value) { TotalsLineShow_ = value, Changed("TotalsLineShow", After::Repaint); }
    int BorderStyle() const { return BorderStyle_; }
    void BorderStyle(int value);

    // Colours and the drawing style of the caption bar and the headers.
    ColorValue BackColorBkg() const { return BackColorBkg_; }
    void BackColorBkg(ColorValue value);
    ColorValue BackColorSel() const { return BackColorSel_; }
    void BackColorSel(ColorValue value);
    ColorValue ForeColorSel() const { return ForeColorSel_; }
    void ForeColorSel(ColorValue value);
    ColorValue ForeColorHdr() const { return ForeColorHdr_; }
    void ForeColorHdr(ColorValue value);
    ColorValue FocusRectColor() const { return FocusRectColor_; }
    void FocusRectColor(ColorValue value);
    ColorValue GridColor() const { return GridColor_; }
    void GridColor(ColorValue value);
    int FocusRowHighlightStyle() const { return FocusRowHighlightStyle_; }
    void FocusRowHighlightStyle(int value);
    int CaptionAlignment() const { return CaptionAlignment_; }
    void CaptionAlignment(int value);
    int ThemeColor() const { return ThemeColor_; }
    void ThemeColor(int value);
    int ThemeStyle() const { return ThemeStyle_; }
    void ThemeStyle(int value);
    std::int32_t ThemeCustomColorFrom() const { return ThemeCustomColorFrom_; }
    void ThemeCustomColorFrom(ColorValue value);
    std::int32_t ThemeCustomColorTo() const { return ThemeCustomColorTo_; }
    void ThemeCustomColorTo(ColorValue value);
    const std::string& ThemeColorName() const { return ThemeColorName_; }
    bool AllowColumnSort() const { return AllowColumnSort_; }
    void AllowColumnSort(bool value);
    bool AllowColumnSwap() const { return AllowColumnSwap_; }
    void AllowColumnSwap(bool value);
    bool AllowColumnDrag() const { return AllowColumnDrag_; }
    void AllowColumnDrag(bool value);
    // Where the desktop's visual style is read from; the grid's own looks
    // are used while it reports none.
    void Theme(const ThemeInfo& theme) { Theme_ = &theme; }
    // Whether the desktop offers visual styles: never on Linux; tests set it.
    bool VisualStylesAvailable = false;

    void ApplyThemeColor();
    void SetDefaultThemeColor(int themeColor);
    void DetectSystemThemeColor();
    void DrawCaption();
    // col is a display position; -1 with rowNumberHeader the row-number header.
    void DrawHeaderCell(int col, int state, bool singleLine, bool rowNumberHeader);
    void DrawSortArrow(int x, int y, int width, int height, int direction);
    void DrawShadedHeader(gfx::Rect rect, int state, bool captionLook, bool customColours);
    void DrawGlossyHeader(gfx::Rect rect, int state, bool captionLook, bool fixedPalette);
    void DrawGradientButton(gfx::Rect& rect, int state);
    bool DrawThemePart(std::string_view className, int partId, int stateId, const gfx::Rect& rect, bool closeAfter);
    void DrawThemedButton(gfx::Rect& rect, int state);
    // The classic push button: raised, flat, hot or pushed.
    void DrawPushButton(const gfx::Rect& rect, int look);
    // Lays out the displayed columns, draws the header row and returns the
    // right edge of the last displayed column.
    int LayoutColumns(bool dragMode);
    int PrimarySortCol = -1;   // display positions, -1 none
    int SecondarySortCol = -1;
    int MovingColPos = -1;     // the header being swapped or dragged
    int HotColPos = -1;

    // Drawing primitives on the grid's surface, in pixels and RGB; text goes
    // out in TextColor.
    std::int32_t TextColor = 0;
    void DrawLine(int x1, int y1, int x2, int y2, std::int32_t colour, int width = 1);
    void DrawRect(const gfx::Rect& rect, std::int32_t colour, bool bFill);
    void DrawGridText(std::string_view text, gfx::Rect& rect, int flags);
    void FillRectGradient(const gfx::Rect& rect, std::int32_t colour1, std::int32_t colour2, bool bVertical);

    // What the user may do with the mouse and keys.
    bool AllowColumnHover() const { return AllowColumnHover_; }
    void AllowColumnHover(bool value);
    bool AllowColumnResizing() const { return AllowColumnResizing_; }
    void AllowColumnResizing(bool v) { AllowColumnResizing_ = v, Changed("AllowColumnResizing", After::Nothing); }
    bool AllowRowResizing() const { return AllowRowResizing_; }
    void AllowRowResizing(bool v) { AllowRowResizing_ = v, Changed("AllowRowResizing", After::Nothing); }
    bool AllowDelete() const { return AllowDelete_; }
    void AllowDelete(bool v) { AllowDelete_ = v, Changed("AllowDelete", After::Nothing); }
    bool AllowInsert() const { return AllowInsert_; }
    void AllowInsert(bool v) { AllowInsert_ = v, Changed("AllowInsert", After::Nothing); }
    bool AllowEdit() const { return AllowEdit_; }
    void AllowEdit(bool value);
    bool FocusRectHide() const { return FocusRectHide_; }
    void FocusRectHide(bool v) { FocusRectHide_ = v, Changed("HideSelection", After::Refresh); }
    int MaxLineCount() const { return MaxLineCount_; }
    void MaxLineCount(int v) { MaxLineCount_ = v, Changed("MaxLineCount", After::Refresh); }
    // Units of ColWidth, MinRowHeight and AddColumn's Width: 1 twips, 3 pixels.
    int ScaleUnits() const { return ScaleUnits_; }
    void ScaleUnits(int v) { ScaleUnits_ = v, Changed("ScaleUnits", After::Nothing); }
    // The scroll bars' settings, kept for the scrolling layer.
    int ScrollBars() const { return ScrollBars_; }
    void ScrollBars(int v) { ScrollBars_ = v, Changed("ScrollBars", After::Nothing); }
    int ScrollBarStyle() const { return ScrollBarStyle_; }
    void ScrollBarStyle(int v) { ScrollBarStyle_ = v, Changed("ScrollBarStyle", After::Nothing); }
    bool ScrollTrack() const { return ScrollTrack_; }
    void ScrollTrack(bool v) { ScrollTrack_ = v, Changed("ScrollTrack", After::Nothing); }
    int Appearance() const { return Appearance_; }
    void Appearance(int v) { Appearance_ = v, Changed("Appearance", After::Nothing); }
    bool Enabled() const { return enabled(); }
    void Enabled(bool v) { setEnabled(v), Changed("Enabled", After::Nothing); }

    // Rows, selection, focus and grid lines as painted.
    ColorValue BackColorEvenRows() const { return BackColorEvenRows_; }
    void BackColorEvenRows(ColorValue v) { BackColorEvenRows_ = v, Changed("BackColorEvenRows", After::Nothing); }
    bool BackColorEvenRowsEnabled() const { return BackColorEvenRowsEnabled_; }
    void BackColorEvenRowsEnabled(bool v) { BackColorEvenRowsEnabled_ = v, Changed("BackColorEvenRowsEnabled", After::Nothing); }
    bool AlphaBlendSelection() const { return AlphaBlendSelection_; }
    void AlphaBlendSelection(bool v) { AlphaBlendSelection_ = v, Changed("AlphaBlendSelection", After::Refresh); }
    bool ApplySelectionToImages() const { return ApplySelectionToImages_; }
    void ApplySelectionToImages(bool v) { ApplySelectionToImages_ = v, Changed("ApplySelectionToImages", After::Repaint); }
    int FocusRectMode() const { return FocusRectMode_; }
    void FocusRectMode(int v) { FocusRectMode_ = v, Changed("FocusRectMode", After::Refresh); }
    int FocusRectStyle() const { return FocusRectStyle_; }
    void FocusRectStyle(int v) { FocusRectStyle_ = v, Changed("FocusRectStyle", After::Refresh); }
    bool FocusRowHighlight() const { return FocusRowHighlight_; }
    void FocusRowHighlight(bool v) { FocusRowHighlight_ = v, Changed("FullRowSelect", After::Refresh); }
    bool FocusRowHighlightKeepTextForecolor() const { return KeepTextForecolor_; }
    void FocusRowHighlightKeepTextForecolor(bool v) {
        KeepTextForecolor_ = v, Changed("FocusRowHighlightKeepTextForecolor", After::ThemeAndRefresh);
    }
    int GridLines() const { return GridLines_; }
    void GridLines(int v) { GridLines_ = v, Changed("GridLines", After::Refresh); }
    int GridLineWidth() const { return GridLineWidth_; }
    void GridLineWidth(int v) { GridLineWidth_ = v, Changed("GridLineWidth", After::Repaint); }
    bool ShowRowNumbersVary() const { return ShowRowNumbersVary_; }
    void ShowRowNumbersVary(bool v) { ShowRowNumbersVary_ = v, Changed("ShowRowNumbersVary", After::Repaint); }

    // The totals line under the last row.
    double TotalsCol(int vCol) const;
    std::string TotalsLineCaption(int Index) const { return TotalsLineSettings.at(Slot(Index)).caption; }
    void TotalsLineCaption(int Index, std::string_view value);
    bool TotalsLineColAvg(int Index) const { return TotalsLineSettings.at(Slot(Index)).showAverage; }
    void TotalsLineColAvg(int Index, bool value);

    // One cell of a row being painted (display row i, display position p).
    void DrawCell(int i, int p, int x, int y, int w, int h, bool selected);
    void DrawTotalsLine(int y, int rightEdge);
    // kind 0 the cell's picture area, 1 a check box, 2 an image-list image.
    gfx::Rect AlignedImageRect(int vRow, int vPos, int yTop, int kind) const;
    // The display row and column position whose button the mouse holds down.
    int PressedRow = -1;

    // Column widths in twips, layouts kept in the settings store, and which
    // column or row a position falls on.
    double ColWidth(int vCol) const { return ColumnRecords.at(Slot(vCol)).width; }
    void ColWidth(int vCol, double value);
    void ColWidthAutoSize(int vCol = -1);
    void ColForceFit();
    void ColOrderSave(std::string_view UniqueGridName) const;
    void ColOrderLoad(std::string_view UniqueGridName);
    void ColOrderRestore();
    void ColWidthsSave(std::string_view UniqueGridName) const;
    void ColWidthsLoad(std::string_view UniqueGridName);
    int FreezeAtCol() const { return FreezeAtCol_; }
    void FreezeAtCol(int value);
    // The store's application name (the application's title), and its
    // folder (the user's settings folder when none).
    std::string ApplicationTitle;
    std::optional<std::filesystem::path> SettingsFolder;

    void CalculateMetrics();
    int ColumnHeaderHeight();
    void MeasureColumnWidth(int vCol);
    int HitTestColumn(int x) const;
    int HitTestRow(int y) const;
    int PageUpTopRow(int fromRow) const;
    int VisibleRowCount() const;
    int RowTop(int vRow, int vFirst = -1) const;
    // Left and right edge of the cells at display position vPos; a
    // scrolled-out position gets left RowNumberWidth - 1 and keeps right.
    void CellHorizontalBounds(int vPos, gfx::Rect& rect) const;
    // Pixels for a width in twips (15 a pixel on a 96-dot surface).
    int ScaleToPixels(double width) const;

    // Layout figures, in pixels.
    int HeaderTextHeight = 0;
    int CaptionHeight = 0;
    int HeaderHeight = 0;
    int CheckBoxSize = 0;
    int RowImageOffset = 0;
    int DecorationWidth = 0;
    bool ImageListPresent = false;
    int ImageHeight = 0;
    int ImageWidth = 0;
    int TextFlags = 0;
    int RowNumberWidth = 0;
    int PendingColPos = -1;

    // The grid's own drawing surface, in pixels.
    gfx::ImageSurface Surface;

    // Painting: nothing is drawn while Redraw is off; what was asked for
    // meanwhile is done when it is turned on.
    bool Redraw() const { return Redraw_; }
    void Redraw(bool value);
    void Refresh();
    void PaintGrid(bool bPaint);

    // Focus.
    int Row() const { return Row_; }
    void Row(int vRow) { RowColSet(vRow, -1); }
    void RowColSet(int lNewRow = -1, int lNewCol = -1);
    bool SetCurrentCell(int row, int colPos, bool makeVisible, bool setCurrent);
    int RowFirstVisible() const { return RowFirstVisible_; }
    int RowLastVisible() const { return RowLastVisible_; }
    // The next visible row below (above) Row, step rows on, passing over
    // locked rows unless flags has 0x200.
    int NextVisibleRow(int step, int flags);
    int PrevVisibleRow(int step, int flags);
    // The next visible, unlocked display position right (left) of the focus
    // column, wrapping; also kept in PendingColPos.
    int NextVisibleColumn(bool fromStart);
    int PrevVisibleColumn(bool fromEnd);

    // Selection of rows.
    bool SelectRowRange(bool select, int fromRow, int toRow);
    void SelectedClearAll();
    int SelectedCount() const;
    void RowUnSelect();
    // The column index and display row under the mouse, -1 when none.
    int MouseCol() const;
    int MouseRow() const { return MouseRow_; }
    int MouseColPos = -1;

    // The scroll bars of the control's window (bar 0 horizontal, 1
    // vertical). The values are the first displayed column position and row.
    void AttachScrollBars(int hwnd);
    void InitScrollBars();
    void ReleaseScrollBars();
    int GetScrollMin(int bar) const;
    int GetScrollMax(int bar) const;
    void SetScrollMin(int bar, int m);
    void SetScrollMax(int bar, int m);
    int GetScrollValue(int bar) { return face_->GetScrollValue(bar); }
    void SetScrollValue(int bar, int v) { face_->SetScrollValue(bar, v); }
    bool IsScrollBarShown(int bar) const { return ScrollBarShown_[bar & 1]; }
    void ShowGridScrollBar(int bar, bool show);
    void SetFlatScrollStyle(int style);
    int GetFlatScrollStyle() const { return FlatScrollStyle_; }
    bool UsingFlatScrollBars() const { return !UseStandardBars; }
    int SBLargeChange(int eBar) const;
    void SBLargeChange(int eBar, int iLargeChange);
    // Ranges and shown bars from the rows and columns.
    void UpdateScrollBars();
    // Scrolls a row every 25 ms while the mouse is held above (1) or below
    // (2) the rows, until AutoScrollDirection changes.
    void AutoScrollLoop(int direction);
    int AutoScrollDirection = 0;
    // Flat scroll bars do not exist here: the window's own bars serve.
    bool UseStandardBars = true;

    // Rows by a cell's text: search modes 0 equal, 1 at or after, 2
    // contains, 4 type-ahead, 5 begins with, 6 ends with; others match nothing.
    int FindItem(std::string_view SearchText, int SearchColumn = -1, int SearchMode = 0, bool MatchCase = false,
                 int StartingRow = 0);
    void FilterOn(std::string_view FilterText, int SearchColumn, int SearchMode = 0, bool MatchCase = false,
                  int StartingRow = 0);
    void FilterOff(int StartingRow = 0);
    int SearchColumn() const { return SearchColumn_; }
    void SearchColumn(int value) { SearchColumn_ = value, Notify("SearchColumn"); }

    // Loading from a record set, formatting ranges of cells, and the CSV
    // export into the export folder.
    void FillGridFromQuery(db::Recordset& rActiveRecordset, bool bAddColumns = false, bool bFitColWidth = false);
    void FormatCells(int RowFrom = 0, int RowTo = -1, int ColFrom = 0, int ColTo = -1, int Mode = 8,
                     std::string_view vNewValue = {}, int vNewAlign = 4);
    void FormatCellsAlignment(int RowFrom = 0, int RowTo = -1, int ColFrom = 0, int ColTo = -1, int vAlignment = 4);
    void ExportGrid(std::string_view strGridName, bool vbVisibleColsOnly = true, bool vbVisibleRowsOnly = false,
                    bool vbBooleanAsText = true);

    // Subclassing of windows: callbacks before and after a window's own
    // handling of the messages watched. Without an owner the callback is
    // the grid's SubclassWindowProc; ordinal 1 is the owner's only callback.
    bool sc_Subclass(int hWnd, std::intptr_t lParamUser = 0, int nOrdinal = 1, SubclassCallback oCallback = {},
                     bool bIdeSafety = false);
    void sc_UnSubclass(int hWnd) { Subclasser_.sc_UnSubclass(hWnd); }
    void sc_UnSubclassAll() { Subclasser_.sc_UnSubclassAll(); }
    void sc_WatchMsg(int hWnd, int uMsg, int when = msg_timing::After) { Subclasser_.sc_WatchMsg(hWnd, uMsg, when); }
    void sc_UnwatchMsg(int hWnd, int uMsg, int when = msg_timing::After) { Subclasser_.sc_UnwatchMsg(hWnd, uMsg, when); }
    std::intptr_t sc_CallPrevProc(int hWnd, int uMsg, std::intptr_t wParam, std::intptr_t lParam) {
        return Subclasser_.sc_CallPrevProc(hWnd, uMsg, wParam, lParam);
    }
    std::intptr_t sc_UserParam(int hWnd) { return Subclasser_.sc_UserParam(hWnd); }
    void sc_UserParam(int hWnd, std::intptr_t value) { Subclasser_.sc_UserParam(hWnd, value); }
    WindowSubclasser& Subclasser() { return Subclasser_; }
    // The error entry on standard error and the warning box.
    void zReportError(std::string_view routine, std::string_view message);
    // The grid's own callback: focus repaints, scrolling by bars and wheel,
    // the pointer entering and leaving, the theme changing.
    void SubclassWindowProc(bool bBefore, bool& bHandled, std::intptr_t& lReturn, int hWnd, int uMsg,
                            std::intptr_t wParam, std::intptr_t lParam, std::intptr_t& lParamUser);

    // The stores, for the layers that lay out and paint them.
    std::vector<ColumnRecord> ColumnRecords;
    std::vector<RowRecord> RowRecords;
    CellFormats CellFormatTable;
    std::vector<int> RowOrder;
    std::vector<int> ColumnOrder;
    std::vector<double> ColumnTotals;
    std::vector<TotalsLineSetting> TotalsLineSettings;

    int LastRow = -1;
    int FocusColPos = -1;
    bool RowRefused = false;
    bool ColRefused = false;
    int DefaultRowHeight = 0;
    bool PaintingOn = false;
    bool RefreshPending = false;
    bool ScrollBarsPending = false;
    bool PaintInProgress = false;

    // The row store's capacity (spare slots included).
    std::size_t RowCapacity() const { return RowRecords.size(); }

    bool FixRef(int& vRow, int& vCol) const;
    void ApplyCellFormat(int s, int j, FormatKind kind, const std::variant<ColorValue, std::string, bool, int>& value);
    void MarkCellChanged(int vRow, int vCol, bool changed);
    void SetPaintingOn(bool resume);
    void RefreshOrDefer();
    int ColumnPosition(int column) const;
    // A repaint request: paints when painting is on, else marks it due.
    void Repaint() { PaintGrid(PaintingOn); }

    // Written by the painting pass.
    void SetVisibleRows(int first, int last) { RowFirstVisible_ = first, RowLastVisible_ = last; }

private:
    enum class After { Nothing, Repaint, Refresh, ThemeAndRefresh };
    void Changed(std::string_view key, After after);
    // Steps of one painting pass after PaintGrid decided to paint.
    void PaintPass();
    void DrawCheckBox(gfx::Rect box, bool checked);
    void DrawImage(int number, int x, int y);
    static std::size_t Slot(int i) { return static_cast<std::size_t>(i); }
    void Notify(std::string_view key) {
        if (PropertyChanged) PropertyChanged(key);
    }
    const RowRecord& RowAt(int displayRow) const;
    RowRecord& RowAt(int displayRow);
    const CellRecord& CellAt(int displayRow, int col) const;
    CellRecord& CellAt(int displayRow, int col);
    bool CellFlag(int vRow, int vCol, int mask) const;
    void CellFlag(int vRow, int vCol, int mask, bool on);
    bool RowFlag(int vRow, int mask);
    void RowFlag(int vRow, int mask, bool on);
    // The cell a resolved member names; null when the reference does not resolve.
    CellRecord* ResolvedCell(int& vRow, int& vCol);
    RowRecord* ResolvedRow(int& vRow);
    void GrowRows();
    void ShrinkRows();
    std::optional<int> ImageNumber(const ImageRef& value) const;
    void FormatNewCells(int column);
    // Clears the Selected bit of every row; whether any was set.
    bool DeselectAll();

    // The editor and the tooltip window, as the control is created.
    void InitEditor();
    void InitToolTip();
    // Editing.
    void BeginCellEdit(int row, int colPos);
    void MoveEditor();
    // The column's input filter, then EditKeyPress.
    void EditorKeyPress(int& keyAscii);
    bool ToggleEdit(bool allowMove);
    // Esc: the editor goes, the cell keeps its text.
    void CancelEdit();
    // Hides the editor, the keyboard focus back on the grid.
    void HideEditor();
    static bool IsValidCell(int row, int col) { return row >= 0 && col >= 0; }
    int EditTrigger_ = 52;
    int EditMove_ = 0;
    ColorValue BackColorEdit_ = 0x80000018;
    ColorValue ForeColorEdit_ = 0x80000017;
    bool EditPending_ = false;
    ui::Control* BoundControlParent = nullptr;
    bool BoundControlMoved_ = false;
    // Sorting.
    void SortRows(int first, int last, int col, int sortType);
    void SortCheckBoxRows(int first, int last, int col, int sortType);
    void SortDateRows(int first, int last, int col, int sortType);
    void SortNumberRows(int first, int last, int col, int sortType);
    void SortCustomRows(int first, int last, int col, int sortType);
    void SortTextRows(int first, int last, int col, int sortType);
    // The quicksort the sorters share; before(x, p) tells whether the row
    // at slot x belongs before the pivot row.
    template <class Before>
    void QuickSortRows(int first, int last, Before before);
    void SortSecondary();
    static void SwapLongs(int& a, int& b) { std::swap(a, b); }
    // Tooltips.
    bool AutoToolTips_ = true;
    ui::Timer* ToolTipTimer_ = nullptr;
    // Ends a running delay without a tooltip, or the next one at once.
    void CancelToolTip();
    void EndToolTipWait();
    // Text measured in the grid's drawing font at a width, as DrawText
    // measures it.
    gfx::Rect MeasureText(std::string_view text, int flags, int width);

    class WindowFace;
    std::unique_ptr<WindowFace> ownFace_;
    GridFace* face_;
    int geometryListener_ = 0;
    int Row_ = -1;
    int CacheIncrement_ = 10;
    bool CellsChanged_ = false;
    bool Redraw_ = false;
    ColorValue CellProgressBarColor_ = 0x8080FF;
    bool RowCheckBoxes_ = false;
    bool CenterRowImage_ = true;
    const grid::ImageList* ImageList_ = nullptr;
    int ExpandRowImage_ = 0;
    ColorValue BackColor_ = 0x80000005;
    ColorValue ForeColor_ = 0x80000008;
    bool AllowWordWrap_ = false;
    int MultiSelect_ = 0;
    bool AllowColumnHover_ = true;
    bool AllowColumnResizing_ = true;
    bool AllowRowResizing_ = false;
    bool AllowDelete_ = false;
    bool AllowInsert_ = false;
    bool AllowEdit_ = false;
    bool FocusRectHide_ = false;
    int MaxLineCount_ = 0;
    int ScaleUnits_ = 1;
    int ScrollBars_ = 2;
    int ScrollBarStyle_ = 0;
    bool ScrollTrack_ = true;
    int Appearance_ = 1;
    ColorValue BackColorEvenRows_ = 0xEDEBE0;
    bool BackColorEvenRowsEnabled_ = true;
    bool AlphaBlendSelection_ = false;
    bool ApplySelectionToImages_ = false;
    int FocusRectMode_ = 0;
    int FocusRectStyle_ = 1;
    bool FocusRowHighlight_ = true;
    bool KeepTextForecolor_ = false;
    int GridLines_ = 1;
    int GridLineWidth_ = 1;
    bool ShowRowNumbersVary_ = false;
    ColorValue BackColorBkg_ = 0x8000000C;
    ColorValue BackColorSel_ = 0x8000000D;
    ColorValue ForeColorSel_ = 0x8000000E;
    ColorValue ForeColorHdr_ = 0x80000008;
    ColorValue FocusRectColor_ = 0xFFFF;
    ColorValue GridColor_ = 0xC0C0C0;
    int FocusRowHighlightStyle_ = 0;
    int CaptionAlignment_ = 5;
    int ThemeColor_ = 6;
    int ThemeStyle_ = 2;
    std::int32_t ThemeCustomColorFrom_ = 0x404080;
    std::int32_t ThemeCustomColorTo_ = 0xC0E0FF;
    std::string ThemeColorName_ = "Classic";
    bool AllowColumnSort_ = false;
    bool AllowColumnSwap_ = false;
    bool AllowColumnDrag_ = false;
    NoVisualStyles NoTheme_;
    const ThemeInfo* Theme_ = &NoTheme_;
    gfx::Font Font_{"Arial", 8};
    gfx::Font FontHeader_{"Arial", 8};
    std::string Caption_;
    bool ColumnHeaders_ = true;
    bool ColumnHeaderSmall_ = false;
    int ColumnHeaderLines_ = 1;
    int MinRowHeight_ = 0;
    int MinVerticalOffset_ = 2;
    bool DisplayEllipsis_ = true;
    bool ShowRowNumbers_ = false;
    bool TotalsLineShow_ = false;
    int BorderStyle_ = 1;
    int FreezeAtCol_ = -1;
    int RowFirstVisible_ = 0;
    int RowLastVisible_ = -1;
    friend const std::vector<PersistedProperty>& PersistedProperties();
    bool KeyInput_ = true;
    bool KeyDownHandled(int keyCode, int shift);
    // The character stage; keyAscii 0 when the grid consumed it.
    void CharacterStage(int& keyAscii);
    int LastShift_ = 0;
    bool TypeAheadSuppressed_ = false;
    std::string TypeAheadText_;
    std::chrono::milliseconds TypeAheadTime_{-1000000};
    int PressX_ = 0;
    int PressShift_ = 0;
    bool PressInRows_ = false;
    bool DragSelect_ = false;
    int PressedHeader_ = -1;
    int ResizeCol_ = -1, ResizeAnchorX_ = 0; // display position whose right edge is armed
    int ResizeRow_ = -1, ResizeAnchorY_ = 0;
    bool EdgeScan_ = false;
    int HoveredHeader_ = -1;
    bool HeadersInteractive() const;
    // Whether (x, y) falls in the check box (kind 1) or image (kind 2) of a cell.
    bool InsideCellPart(int row, int pos, int x, int y, int kind) const;
    void ToggleCheckCell(int row, int col);
    // The selection rules of a left press; whether the selection changed.
    bool ClickSelect(int row, int shift);
    void HoverHeaders(int button, int y);
    void DragWithLeftButton(int shift, int x, int y);
    void ScanEdges(int x, int y);
    // A left click on the header at display position pos sorts by it.
    void HeaderSort(int pos, int shift);
    // The pointer is over a row that is not locked.
    bool MouseRowEditable() const;
    struct KeyStroke;
    // The key map; true when the grid handled the key.
    bool KeyMap(int keyCode, int shift, KeyStroke& stroke);
    void InsertKey(KeyStroke& stroke);
    void DeleteKey(int col, KeyStroke& stroke);
    bool SpaceKey(int col, KeyStroke& stroke);
    bool HomeEndKey(bool home, bool withShift, bool withCtrl, KeyStroke& stroke);
    int MouseRow_ = -1;
    int SearchColumn_ = 0;
    int ScrollWindow_ = 0; // the window whose bars are used, 0 none
    int FlatScrollStyle_ = 0;
    bool ScrollBarShown_[2] = {false, false};
    bool MouseInside_ = false;
    bool BarsResizing_ = false;
    ui::Timer* AutoScrollTimer_ = nullptr;
    int AutoScrollTimerDirection_ = 0;
    WindowSubclasser Subclasser_{[this](std::string_view routine, std::string_view message) {
        zReportError(routine, message);
    }};
    // One step of AutoScrollLoop; false when the end was reached.
    bool AutoScrollStep(int direction);
    // A scroll request (or wheel lines) on a bar; whether the value moved.
    void ScrollRequest(int bar, int request, int lines);
    // The window's bar values, clamped as the bars keep them.
    int BarValue(int bar) const;
    void SetBarValue(int bar, int v);
    // Opens a written file in the desktop's program for it.
    void FileShellOpen(const std::string& path);
    // Scrolls sideways until the column at colPos shows whole.
    void ScrollColumnIntoView(int colPos);
    // Visible and, unless flags has 0x200, not locked.
    bool RowQualifies(int row, int flags) const;
    // The column at display position p is visible and not locked.
    bool PositionQualifies(int p) const;
    // The start-up in the program: the window's scroll bars and the
    // messages the grid watches.
    void AttachWindow();
    // The drawing surface follows the client area.
    void FitSurface();
};

} // namespace despatchly::grid
