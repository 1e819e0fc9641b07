#include "grid/persisted_properties.h"

#include <charconv>
#include <cstdlib>

#include "grid/cell_grid.h"

namespace despatchly::grid {

namespace {

std::string Text(bool value) { return value ? "-1" : "0"; }
std::string Text(int value) { return std::to_string(value); }
std::string Text(ColorValue value) { return std::to_string(value); }
bool Flag(std::string_view text) { return !text.empty() && text != "0"; }
long long Whole(std::string_view text) {
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
int Number(std::string_view text) { return static_cast<int>(Whole(text)); }
ColorValue Colour(std::string_view text) { return static_cast<ColorValue>(Whole(text)); }

} // namespace

const std::vector<PersistedProperty>& PersistedProperties() {
    static const std::vector<PersistedProperty> properties = {
        {"AutoToolTips", "-1", "-1", false, [](const CellGrid& g) { return Text(g.AutoToolTips()); },
         [](CellGrid& g, std::string_view v) { g.AutoToolTips_ = Flag(v); }},
        {"BackColorEdit", "2147483672", "2147483672", false, [](const CellGrid& g) { return Text(g.BackColorEdit()); },
         [](CellGrid& g, std::string_view v) { g.BackColorEdit_ = Colour(v); }},
        {"ForeColorEdit", "2147483671", "2147483671", false, [](const CellGrid& g) { return Text(g.ForeColorEdit()); },
         [](CellGrid& g, std::string_view v) { g.ForeColorEdit_ = Colour(v); }},
        {"EditTrigger", "52", "52", false, [](const CellGrid& g) { return Text(g.EditTrigger()); },
         [](CellGrid& g, std::string_view v) { g.EditTrigger_ = Number(v); }},
        {"EditMove", "0", "0", false, [](const CellGrid& g) { return Text(g.EditMove()); },
         [](CellGrid& g, std::string_view v) { g.EditMove_ = Number(v); }},
        {"ColumnDrag", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowColumnDrag()); },
         [](CellGrid& g, std::string_view v) { g.AllowColumnDrag_ = Flag(v); }},
        {"HotHeaderTracking", "-1", "-1", false, [](const CellGrid& g) { return Text(g.AllowColumnHover()); },
         [](CellGrid& g, std::string_view v) { g.AllowColumnHover_ = Flag(v); }},
        {"AllowColumnResizing", "-1", "0", false, [](const CellGrid& g) { return Text(g.AllowColumnResizing()); },
         [](CellGrid& g, std::string_view v) { g.AllowColumnResizing_ = Flag(v); }},
        {"ColumnSort", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowColumnSort()); },
         [](CellGrid& g, std::string_view v) { g.AllowColumnSort_ = Flag(v); }},
        {"ColumnSwap", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowColumnSwap()); },
         [](CellGrid& g, std::string_view v) { g.AllowColumnSwap_ = Flag(v); }},
        {"AllowDelete", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowDelete()); },
         [](CellGrid& g, std::string_view v) { g.AllowDelete_ = Flag(v); }},
        {"Editable", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowEdit()); },
         [](CellGrid& g, std::string_view v) { g.AllowEdit_ = Flag(v); }},
        {"AllowInsert", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowInsert()); },
         [](CellGrid& g, std::string_view v) { g.AllowInsert_ = Flag(v); }},
        {"AllowRowResizing", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowRowResizing()); },
         [](CellGrid& g, std::string_view v) { g.AllowRowResizing_ = Flag(v); }},
        {"AllowWordWrap", "0", "0", false, [](const CellGrid& g) { return Text(g.AllowWordWrap()); },
         [](CellGrid& g, std::string_view v) { g.AllowWordWrap_ = Flag(v); }},
        {"AlphaBlendSelection", "0", "0", false, [](const CellGrid& g) { return Text(g.AlphaBlendSelection()); },
         [](CellGrid& g, std::string_view v) { g.AlphaBlendSelection_ = Flag(v); }},
        {"Appearance", "1", "1", false, [](const CellGrid& g) { return Text(g.Appearance()); },
         [](CellGrid& g, std::string_view v) { g.Appearance_ = Number(v); }},
        {"ApplySelectionToImages", "0", "0", false, [](const CellGrid& g) { return Text(g.ApplySelectionToImages()); },
         [](CellGrid& g, std::string_view v) { g.ApplySelectionToImages_ = Flag(v); }},
        {"BackColor", "2147483653", "2147483653", false, [](const CellGrid& g) { return Text(g.BackColor()); },
         [](CellGrid& g, std::string_view v) { g.BackColor_ = Colour(v); }},
        {"BackColorBkg", "2147483660", "2147483660", false, [](const CellGrid& g) { return Text(g.BackColorBkg()); },
         [](CellGrid& g, std::string_view v) { g.BackColorBkg_ = Colour(v); }},
        {"BackColorEvenRows", "15592416", "15592416", false, [](const CellGrid& g) { return Text(g.BackColorEvenRows()); },
         [](CellGrid& g, std::string_view v) { g.BackColorEvenRows_ = Colour(v); }},
        {"BackColorEvenRowsEnabled", "-1", "-1", false, [](const CellGrid& g) { return Text(g.BackColorEvenRowsEnabled()); },
         [](CellGrid& g, std::string_view v) { g.BackColorEvenRowsEnabled_ = Flag(v); }},
        {"BackColorSel", "2147483661", "2147483661", false, [](const CellGrid& g) { return Text(g.BackColorSel()); },
         [](CellGrid& g, std::string_view v) { g.BackColorSel_ = Colour(v); }},
        {"BorderStyle", "1", "1", false, [](const CellGrid& g) { return Text(g.BorderStyle()); },
         [](CellGrid& g, std::string_view v) { g.BorderStyle_ = Number(v); }},
        {"Caption", "", "", false, [](const CellGrid& grid) { return grid.Caption(); },
         [](CellGrid& g, std::string_view v) { g.Caption_ = std::string(v); }},
        {"CaptionAlignment", "5", "5", false, [](const CellGrid& g) { return Text(g.CaptionAlignment()); },
         [](CellGrid& g, std::string_view v) { g.CaptionAlignment_ = Number(v); }},
        {"ColumnHeaderLines", "1", "1", false, [](const CellGrid& g) { return Text(g.ColumnHeaderLines()); },
         [](CellGrid& g, std::string_view v) { g.ColumnHeaderLines_ = Number(v); }},
        {"ShowColumnHeaders", "-1", "-1", false, [](const CellGrid& g) { return Text(g.ColumnHeaders()); },
         [](CellGrid& g, std::string_view v) { g.ColumnHeaders_ = Flag(v); }},
        {"ColumnHeaderSmall", "0", "0", true, [](const CellGrid& g) { return Text(g.ColumnHeaderSmall()); },
         [](CellGrid& g, std::string_view v) { g.ColumnHeaderSmall_ = Flag(v); }},
        {"DisplayEllipsis", "-1", "-1", false, [](const CellGrid& g) { return Text(g.DisplayEllipsis()); },
         [](CellGrid& g, std::string_view v) { g.DisplayEllipsis_ = Flag(v); }},
        {"Enabled", "-1", "-1", false, [](const CellGrid& g) { return Text(g.Enabled()); },
         [](CellGrid& g, std::string_view v) { g.setEnabled(Flag(v)), g.KeyInput_ = Flag(v); }},
        {"FocusRectColor", "65535", "65535", false, [](const CellGrid& g) { return Text(g.FocusRectColor()); },
         [](CellGrid& g, std::string_view v) { g.FocusRectColor_ = Colour(v); }},
        {"HideSelection", "0", "0", false, [](const CellGrid& g) { return Text(g.FocusRectHide()); },
         [](CellGrid& g, std::string_view v) { g.FocusRectHide_ = Flag(v); }},
        {"FocusRectMode", "0", "0", false, [](const CellGrid& g) { return Text(g.FocusRectMode()); },
         [](CellGrid& g, std::string_view v) { g.FocusRectMode_ = Number(v); }},
        {"FocusRectStyle", "1", "1", false, [](const CellGrid& g) { return Text(g.FocusRectStyle()); },
         [](CellGrid& g, std::string_view v) { g.FocusRectStyle_ = Number(v); }},
        {"FullRowSelect", "-1", "-1", false, [](const CellGrid& g) { return Text(g.FocusRowHighlight()); },
         [](CellGrid& g, std::string_view v) { g.FocusRowHighlight_ = Flag(v); }},
        {"FocusRowHighlightKeepTextForecolor", "0", "0", true, [](const CellGrid& g) { return Text(g.FocusRowHighlightKeepTextForecolor()); },
         [](CellGrid& g, std::string_view v) { g.KeepTextForecolor_ = Flag(v); }},
        {"FocusRowHighlightStyle", "0", "0", false, [](const CellGrid& g) { return Text(g.FocusRowHighlightStyle()); },
         [](CellGrid& g, std::string_view v) { g.FocusRowHighlightStyle_ = Number(v); }},
        {"Font", "", "", false, nullptr},
        {"FontHeader", "", "", false, nullptr},
        {"ForeColor", "2147483656", "2147483656", false, [](const CellGrid& g) { return Text(g.ForeColor()); },
         [](CellGrid& g, std::string_view v) { g.ForeColor_ = Colour(v); }},
        {"ForeColorHdr", "2147483656", "2147483656", false, [](const CellGrid& g) { return Text(g.ForeColorHdr()); },
         [](CellGrid& g, std::string_view v) { g.ForeColorHdr_ = Colour(v); }},
        {"ForeColorSel", "2147483662", "2147483662", false, [](const CellGrid& g) { return Text(g.ForeColorSel()); },
         [](CellGrid& g, std::string_view v) { g.ForeColorSel_ = Colour(v); }},
        {"GridColor", "12632256", "12632256", false, [](const CellGrid& g) { return Text(g.GridColor()); },
         [](CellGrid& g, std::string_view v) { g.GridColor_ = Colour(v); }},
        {"GridLines", "1", "1", false, [](const CellGrid& g) { return Text(g.GridLines()); },
         [](CellGrid& g, std::string_view v) { g.GridLines_ = std::abs(Number(v)); }},
        {"GridLineWidth", "1", "1", false, [](const CellGrid& g) { return Text(g.GridLineWidth()); },
         [](CellGrid& g, std::string_view v) { g.GridLineWidth_ = Number(v); }},
        {"MaxLineCount", "0", "0", false, [](const CellGrid& g) { return Text(g.MaxLineCount()); },
         [](CellGrid& g, std::string_view v) { g.MaxLineCount_ = Number(v); }},
        {"MinRowHeight", "0", "0", false, [](const CellGrid& g) { return Text(g.MinRowHeight()); },
         [](CellGrid& g, std::string_view v) { g.MinRowHeight_ = Number(v); }},
        {"MinVerticalOffset", "2", "2", false, [](const CellGrid& g) { return Text(g.MinVerticalOffset()); },
         [](CellGrid& g, std::string_view v) { g.MinVerticalOffset_ = Number(v); }},
        {"ScaleUnits", "1", "1", false, [](const CellGrid& g) { return Text(g.ScaleUnits()); },
         [](CellGrid& g, std::string_view v) { g.ScaleUnits_ = Number(v); }},
        {"ScrollBars", "2", "2", false, [](const CellGrid& g) { return Text(g.ScrollBars()); },
         [](CellGrid& g, std::string_view v) { g.ScrollBars_ = Number(v); }},
        {"ScrollBarStyle", "0", "0", false, [](const CellGrid& g) { return Text(g.ScrollBarStyle()); },
         [](CellGrid& g, std::string_view v) { g.ScrollBarStyle_ = Number(v); }},
        {"ScrollTrack", "-1", "-1", false, [](const CellGrid& g) { return Text(g.ScrollTrack()); },
         [](CellGrid& g, std::string_view v) { g.ScrollTrack_ = Flag(v); }},
        {"ShowRowNumbers", "0", "0", true, [](const CellGrid& g) { return Text(g.ShowRowNumbers()); },
         [](CellGrid& g, std::string_view v) { g.ShowRowNumbers_ = Flag(v); }},
        {"ShowRowNumbersVary", "0", "-1", true, [](const CellGrid& g) { return Text(g.ShowRowNumbersVary()); },
         [](CellGrid& g, std::string_view v) { g.ShowRowNumbersVary_ = Flag(v); }},
        {"ThemeColor", "6", "6", false, [](const CellGrid& g) { return Text(g.ThemeColor()); },
         [](CellGrid& g, std::string_view v) { g.ThemeColor_ = Number(v); }},
        {"CustomColorFrom", "4210816", "4210816", false, [](const CellGrid& g) { return Text(g.ThemeCustomColorFrom()); },
         [](CellGrid& g, std::string_view v) { g.ThemeCustomColorFrom_ = Colour(v); }},
        {"CustomColorTo", "12640511", "12640511", false, [](const CellGrid& g) { return Text(g.ThemeCustomColorTo()); },
         [](CellGrid& g, std::string_view v) { g.ThemeCustomColorTo_ = Colour(v); }},
        {"ThemeStyle", "2", "2", false, [](const CellGrid& g) { return Text(g.ThemeStyle()); },
         [](CellGrid& g, std::string_view v) { g.ThemeStyle_ = Number(v); }},
        {"CacheIncrement", "10", "10", false, [](const CellGrid& g) { return Text(g.CacheIncrement()); },
         [](CellGrid& g, std::string_view v) { g.CacheIncrement_ = Number(v); }},
        {"ProgressBarColor", "8421631", "8421631", false, [](const CellGrid& g) { return Text(g.CellProgressBarColor()); },
         [](CellGrid& g, std::string_view v) { g.CellProgressBarColor_ = Colour(v); }},
        {"CenterRowImage", "-1", "-1", false, [](const CellGrid& g) { return Text(g.CenterRowImage()); },
         [](CellGrid& g, std::string_view v) { g.CenterRowImage_ = Flag(v); }},
        {"FreezeAtCol", "-1", "-1", false, [](const CellGrid& g) { return Text(g.FreezeAtCol()); },
         [](CellGrid& g, std::string_view v) { g.FreezeAtCol_ = Number(v); }},
        {"MultiSelect", "0", "0", false, [](const CellGrid& g) { return Text(g.MultiSelect()); },
         [](CellGrid& g, std::string_view v) { g.MultiSelect_ = std::abs(Number(v)); }},
        {"Checkboxes", "0", "0", false, [](const CellGrid& g) { return Text(g.RowCheckBoxes()); },
         [](CellGrid& g, std::string_view v) { g.RowCheckBoxes_ = Flag(v); }},
        {"SearchColumn", "0", "0", false, [](const CellGrid& g) { return Text(g.SearchColumn()); },
         [](CellGrid& g, std::string_view v) { g.SearchColumn_ = Number(v); }},
        {"TotalsLineShow", "0", "0", true, [](const CellGrid& g) { return Text(g.TotalsLineShow()); },
         [](CellGrid& g, std::string_view v) { g.TotalsLineShow_ = Flag(v); }},
    };
    return properties;
}

} // namespace despatchly::grid
