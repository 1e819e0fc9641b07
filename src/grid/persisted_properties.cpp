#include "grid/persisted_properties.h"

#include "grid/cell_grid.h"

namespace despatchly::grid {

namespace {

std::string Text(bool value) { return value ? "-1" : "0"; }
std::string Text(int value) { return std::to_string(value); }
std::string Text(ColorValue value) { return std::to_string(value); }

} // namespace

const std::vector<PersistedProperty>& PersistedProperties() {
    // Keys the later parts of the grid own (editing, tooltips, search) are
    // added with them.
    static const std::vector<PersistedProperty> properties = {
        {"ColumnDrag", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowColumnDrag()); }},
        {"HotHeaderTracking", "-1", "-1", false, [](const CellGrid& g) { return Text(g.AllowColumnHover()); }},
        {"AllowColumnResizing", "-1", "0", false, [](const CellGrid& g) { return Text(g.AllowColumnResizing()); }},
        {"ColumnSort", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowColumnSort()); }},
        {"ColumnSwap", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowColumnSwap()); }},
        {"AllowDelete", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowDelete()); }},
        {"Editable", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowEdit()); }},
        {"AllowInsert", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowInsert()); }},
        {"AllowRowResizing", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowRowResizing()); }},
        {"AllowWordWrap", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowWordWrap()); }},
        {"AlphaBlendSelection", "0", "0", false, [](const CellGrid& g) { return Text(g.AlphaBlendSelection()); }},
        {"Appearance", "1", "1", false, [](const CellGrid& g) { return Text(g.Appearance()); }},
        {"ApplySelectionToImages", "0", "0", false, [](const CellGrid& g) { return Text(g.ApplySelectionToImages()); }},
        {"BackColor", "2147483653", "2147483653", false, [](const CellGrid& g) { return Text(g.BackColor()); }},
        {"BackColorBkg", "2147483660", "2147483660", false, [](const CellGrid& g) { return Text(g.BackColorBkg()); }},
        {"BackColorEvenRows", "15592416", "15592416", false, [](const CellGrid& g) { return Text(g.BackColorEvenRows()); }},
        {"BackColorEvenRowsEnabled", "-1", "-1", false, [](const CellGrid& g) { return Text(g.BackColorEvenRowsEnabled()); }},
        {"BackColorSel", "2147483661", "2147483661", false, [](const CellGrid& g) { return Text(g.BackColorSel()); }},
        {"BorderStyle", "1", "1", false, [](const CellGrid& g) { return Text(g.BorderStyle()); }},
        {"Caption", "", "", false, [](const CellGrid& grid) { return grid.Caption(); }},
        {"CaptionAlignment", "5", "5", false, [](const CellGrid& g) { return Text(g.CaptionAlignment()); }},
        {"ColumnHeaderLines", "1", "1", false, [](const CellGrid& g) { return Text(g.ColumnHeaderLines()); }},
        {"ShowColumnHeaders", "-1", "-1", false, [](const CellGrid& g) { return Text(g.ColumnHeaders()); }},
        {"ColumnHeaderSmall", "0", "0", true, [](const CellGrid& g) { return Text(g.ColumnHeaderSmall()); }},
        {"DisplayEllipsis", "-1", "-1", false, [](const CellGrid& g) { return Text(g.DisplayEllipsis()); }},
        {"Enabled", "-1", "-1", false, [](const CellGrid& g) { return Text(g.Enabled()); }},
        {"FocusRectColor", "65535", "65535", false, [](const CellGrid& g) { return Text(g.FocusRectColor()); }},
        {"HideSelection", "0", "0", false, [](const CellGrid& g) { return Text(g.FocusRectHide()); }},
        {"FocusRectMode", "0", "0", false, [](const CellGrid& g) { return Text(g.FocusRectMode()); }},
        {"FocusRectStyle", "1", "1", false, [](const CellGrid& g) { return Text(g.FocusRectStyle()); }},
        {"FullRowSelect", "-1", "-1", false, [](const CellGrid& g) { return Text(g.FocusRowHighlight()); }},
        {"FocusRowHighlightKeepTextForecolor", "0", "0", true, [](const CellGrid& g) { return Text(g.FocusRowHighlightKeepTextForecolor()); }},
        {"FocusRowHighlightStyle", "0", "0", false, [](const CellGrid& g) { return Text(g.FocusRowHighlightStyle()); }},
        {"Font", "", "", false, nullptr},
        {"FontHeader", "", "", false, nullptr},
        {"ForeColor", "2147483656", "2147483656", false, [](const CellGrid& g) { return Text(g.ForeColor()); }},
        {"ForeColorHdr", "2147483656", "2147483656", false, [](const CellGrid& g) { return Text(g.ForeColorHdr()); }},
        {"ForeColorSel", "2147483662", "2147483662", false, [](const CellGrid& g) { return Text(g.ForeColorSel()); }},
        {"GridColor", "12632256", "12632256", false, [](const CellGrid& g) { return Text(g.GridColor()); }},
        {"GridLines", "1", "1", false, [](const CellGrid& g) { return Text(g.GridLines()); }},
        {"GridLineWidth", "1", "1", false, [](const CellGrid& g) { return Text(g.GridLineWidth()); }},
        {"MaxLineCount", "0", "0", false, [](const CellGrid& g) { return Text(g.MaxLineCount()); }},
        {"MinRowHeight", "0", "0", false, [](const CellGrid& g) { return Text(g.MinRowHeight()); }},
        {"MinVerticalOffset", "2", "2", false, [](const CellGrid& g) { return Text(g.MinVerticalOffset()); }},
        {"ScaleUnits", "1", "1", false, [](const CellGrid& g) { return Text(g.ScaleUnits()); }},
        {"ScrollBars", "2", "2", false, [](const CellGrid& g) { return Text(g.ScrollBars()); }},
        {"ScrollBarStyle", "0", "0", false, [](const CellGrid& g) { return Text(g.ScrollBarStyle()); }},
        {"ScrollTrack", "-1", "-1", false, [](const CellGrid& g) { return Text(g.ScrollTrack()); }},
        {"ShowRowNumbers", "0", "0", true, [](const CellGrid& g) { return Text(g.ShowRowNumbers()); }},
        {"ShowRowNumbersVary", "0", "-1", true, [](const CellGrid& g) { return Text(g.ShowRowNumbersVary()); }},
        {"ThemeColor", "6", "6", false, [](const CellGrid& g) { return Text(g.ThemeColor()); }},
        {"CustomColorFrom", "4210816", "4210816", false, [](const CellGrid& g) { return Text(g.ThemeCustomColorFrom()); }},
        {"CustomColorTo", "12640511", "12640511", false, [](const CellGrid& g) { return Text(g.ThemeCustomColorTo()); }},
        {"ThemeStyle", "2", "2", false, [](const CellGrid& g) { return Text(g.ThemeStyle()); }},
        {"CacheIncrement", "10", "10", false, [](const CellGrid& g) { return Text(g.CacheIncrement()); }},
        {"ProgressBarColor", "8421631", "8421631", false, [](const CellGrid& g) { return Text(g.CellProgressBarColor()); }},
        {"CenterRowImage", "-1", "-1", false, [](const CellGrid& g) { return Text(g.CenterRowImage()); }},
        {"FreezeAtCol", "-1", "-1", false, [](const CellGrid& g) { return Text(g.FreezeAtCol()); }},
        {"MultiSelect", "0", "0", false, [](const CellGrid& g) { return Text(g.MultiSelect()); }},
        {"Checkboxes", "0", "0", false, [](const CellGrid& g) { return Text(g.RowCheckBoxes()); }},
        {"TotalsLineShow", "0", "0", true, [](const CellGrid& g) { return Text(g.TotalsLineShow()); }},
    };
    return properties;
}

} // namespace despatchly::grid
