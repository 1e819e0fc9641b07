#pragma once

// What the non-delivery count reports share: the top of their page header,
// the counted groups read from a grouped query, the count grid (the groups,
// an empty row, the totals and an empty row), and the screens of a date
// range with a result grid.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/ui/flex_grid.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

// The header's lines down to the title: two empty lines, "Page No  : " and
// the page number after 65 blanks, an empty line, the company and its city
// in capitals centred in `centredIn` in the bold title font with an empty
// line between, then in the normal font the main branch's phone in 15
// characters after 55 blanks and `phoneLabel`, and an empty line.
void PrintCountHeaderTop(printing::TextPrint& out, int pageNo, int centredIn, std::string_view phoneLabel = "");

// A date as the count reports print and show it: "dd-MMM-yyyy".
std::string LongDate(const ui::DatePicker& picker);

// One counted group: its texts and its counts.
struct CountGroup {
    std::vector<std::string> texts;
    std::vector<std::int64_t> counts;
};

// Every row of `rows`: its first `textFields` fields as texts (a missing one
// empty), the others as counts (a missing one 0).
std::vector<CountGroup> ReadCountGroups(db::Recordset rows, std::size_t textFields);

// The sums of each count over the groups.
std::vector<std::int64_t> CountTotals(const std::vector<CountGroup>& groups);

// Fills a laid-out grid from row `first`: one row per group with its serial
// in column 0 (from 1; none when `serials` is false), then its texts and its
// counts; then an
// empty row, the totals row (`label` in column `labelColumn`, each sum under
// its count) and an empty row, which is the last. Gives the totals row.
int FillCountGrid(ui::FlexGrid& grid, int first, const std::vector<CountGroup>& groups, int labelColumn,
                  const std::string& label, bool serials = true);

// A one-page count printout: the header, one line per group with 60 twips
// more below it, then the rule, the total line and the rule again.
struct CountPage {
    std::function<void()> header;
    std::function<std::string(int serial, const CountGroup& group)> line;
    std::string rule;
    std::function<std::string(std::int64_t total)> totalLine;
};
bool PrintCountPage(printing::TextPrint& out, const std::vector<CountGroup>& groups, const CountPage& page);

// A count report screen: its groups read for Show and for Print, an empty
// result told, and its printout with the answer of its convention.
class NDCountScreen : public ReportScreen {
protected:
    using ReportScreen::ReportScreen;

    // The groups `read` gives; none: `noRows` told (information icon,
    // `title`) and the focus to `back`. False after a database failure or
    // without groups.
    bool found(const std::function<std::vector<CountGroup>()>& read, std::vector<CountGroup>& groups,
               const std::string& noRows, const std::string& title, ui::Control& back);
    // The screen's printout; the focus goes to `back` after it, and after a
    // failure too.
    bool printCounts(ui::Control& back, const std::function<bool(printing::TextPrint&)>& body);
};

// A count report of a date range: the From date with its working-month
// hold, a result grid whose Esc hides it and whose Enter opens Print, the
// "Esc - Cancel" label while the grid has the focus, and Show, Print and
// Exit. Esc in a date picker closes the screen.
class NDRangeScreen : public NDCountScreen {
public:
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::FlexGrid& msgGrid;
    ui::Label& lblEscape;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

protected:
    NDRangeScreen(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                  std::string formName, std::string caption);

    // Enter in the From date: `next` once the date is in the working month.
    void onFromDateEnter(std::function<void()> next);
    // The window `width` wide: the From date under `fromCaption`, then the
    // `fields` (a label and its control each), two to a row; the buttons
    // below them, the grid and the "Esc - Cancel" label under those; the
    // tab order in that order.
    void placeControls(int width, std::string fromCaption,
                       std::initializer_list<std::pair<ui::Label*, ui::Control*>> fields);
    // The grid laid out with `columns`, their alignments, its font and
    // whole-row selection.
    void layOut(std::span<const GridColumn> columns, std::span<const ui::CellAlign> aligns);
};

} // namespace despatchly::reports
