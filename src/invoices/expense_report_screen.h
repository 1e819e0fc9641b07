#pragma once

// The frame of the delivery expense screens: the period and region filters
// above the list of stations, laid out alike and answering Enter and Esc
// alike; the region and station lists filled from the server; Show's
// check that a station is ticked; the statements on their paper form.

#include "reports/frame/report_screen.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace despatchly::invoices {

class ExpenseReportScreen : public reports::ReportScreen {
public:
    // What became of one statement.
    enum class Statement { Printed, NotPrinted, DatabaseFailed };

protected:
    using ReportScreen::ReportScreen;

    // The screen's heading in large bold letters at the top.
    static void placeTitle(ui::Label& title, const char* caption, int left, int width);
    // A filter control with its caption above it, both in the bold font.
    static void placeCaptioned(ui::Label& label, const char* caption, ui::Control& control, int left, int width);
    // "From Date" and "To Date" at the left, their pickers showing "dd-MMM-yyyy".
    static void placePeriod(ui::Label& fromLabel, ui::DatePicker& from, ui::Label& toLabel, ui::DatePicker& to);
    // "Select All" and the station list under it, `width` wide.
    static void placeStationList(ui::CheckBox& selectAll, ui::ListBox& list, int width);
    // The station list with a check box per station, on a pale yellow ground.
    static void placeTickedStationList(ui::CheckBox& selectAll, ui::ListBox& list);
    // The buttons in a row from `left`, each `width` wide, `step` apart.
    static void placeButtons(std::initializer_list<std::pair<ui::CommandButton*, const char*>> buttons, int left,
                             int top, int width, int step);
    // Lays the grid out with the columns and no fixed column and shows it;
    // of its first `aligned` columns those named in `left` are aligned left,
    // the others right.
    static void layoutResultGrid(ui::FlexGrid& grid, std::span<const reports::GridColumn> columns, int aligned,
                                 std::initializer_list<int> left);

    // Enter in From goes to To; Enter in To runs `next` unless From is after
    // To, which is told with the focus kept on To. Esc in either goes to Exit.
    void wirePeriodKeys(ui::DatePicker& from, ui::DatePicker& to, ui::CommandButton& exit,
                        std::function<void()> next);
    // Enter in the control runs `step`; Esc goes to Exit.
    static void onEnter(ui::Control& control, ui::CommandButton& exit, std::function<void()> step);
    // Enter in the control enables Show and gives it the focus; Esc goes to Exit.
    static void onEnterOpen(ui::Control& control, ui::CommandButton& exit, ui::CommandButton& show);

    // The region list filled from the first field of the rows `sql` finds,
    // with the focus; false, told, when there is none.
    bool listRegions(ui::ComboBox& region, const std::string& sql, const db::Params& params);
    // Appends `filter` with the chosen region as its value; no region chosen
    // adds nothing.
    static void filterByRegion(const ui::ComboBox& region, const char* filter, std::string& sql, db::Params& params);
    // The station list filled from the rows' code and name, with the focus;
    // false, with `none` told, when there is no row.
    bool listStations(ui::ListBox& list, db::Recordset rows, const std::string& none);
    // The ticked stations' codes for a Show; none ticked is told, the list
    // taking the focus, and the Show is refused (showRefused).
    std::vector<std::string> tickedStations(ui::ListBox& list);
    // False, with "There is No Records" told and the focus on Exit, when a
    // result's `rows` are none.
    bool anyRecords(long long rows, ui::CommandButton& exit);

    // A picker's date as the workbook names and headings write it.
    static std::string shortDate(const ui::DatePicker& picker);
    // The workbook heading of the chosen region; empty when none is chosen.
    static std::string regionHeading(const ui::ComboBox& region);

    // A statement on its paper form with the statements' printer messages.
    Statement printStatement(const std::function<bool(printing::TextPrint&)>& body);
    // The statement of each code in turn by `print`. A database failure,
    // told once, ends the round: the codes after it would fail alike. A
    // printer failure, told, goes on with the next code.
    static void printEach(const std::vector<std::string>& codes,
                          const std::function<Statement(const std::string&)>& print);
};

} // namespace despatchly::invoices
