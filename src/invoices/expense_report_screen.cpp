/*
 * Holds the steps that expense report screens share: placing controls, moving the focus with Enter
 * and Escape, filling the region and station lists, and running the prints. Where there is nothing
 * to list or nothing is ticked, the method shows the message itself and returns false or an empty
 * list, on which the caller stops. printStatement keeps a database failure apart from other
 * unprinted statements, and printEach uses that to decide whether to go on.
 */
#include "invoices/expense_report_screen.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "invoices/expense_report_lists.h"
#include "invoices/expense_statements.h"
#include "platform/db/error.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

#include <algorithm>

namespace despatchly::invoices {

using common::Trim;
using reports::KeyStep;

namespace {

// Character codes for the key-press handlers in onEnter; the date pickers listen for key-down and
// use the ui::key names.
constexpr int kEnter = 13;
constexpr int kEscape = 27;

const ui::Font kBold{"Verdana", 8.25, true};

} // namespace

void ExpenseReportScreen::placeTitle(ui::Label& title, const char* caption, int left, int width) {
    title.setCaption(caption);
    title.move(left, 120, width, 360);
    title.setFont({"Verdana", 12, true});
}

// The label ends at 600 + 240 = 840 and the control starts at 860, which leaves 20 between them.
void ExpenseReportScreen::placeCaptioned(ui::Label& label, const char* caption, ui::Control& control, int left,
                                         int width) {
    label.setCaption(caption);
    label.move(left, 600, width, 240);
    control.move(left, 860, width, 330);
    label.setFont(kBold);
    control.setFont(kBold);
}

void ExpenseReportScreen::placePeriod(ui::Label& fromLabel, ui::DatePicker& from, ui::Label& toLabel,
                                      ui::DatePicker& to) {
    placeCaptioned(fromLabel, "From Date", from, 120, 1740);
    placeCaptioned(toLabel, "To Date", to, 1920, 1740);
    for (ui::DatePicker* picker : {&from, &to}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
}

void ExpenseReportScreen::placeStationList(ui::CheckBox& selectAll, ui::ListBox& list, int width) {
    selectAll.setCaption("Select All");
    selectAll.move(120, 1380, 2400, 300);
    selectAll.setFont(kBold);
    list.move(120, 1740, width, 6600);
    list.setFont({"Courier New", 9.75, false});
}

void ExpenseReportScreen::placeTickedStationList(ui::CheckBox& selectAll, ui::ListBox& list) {
    list.setStyle(ui::ListStyle::CheckBox);
    placeStationList(selectAll, list, 5400);
    list.setBackColor(gfx::rgb(255, 255, 192));
}

// `step` is the distance between left edges, not the gap: from 120 with a step of 1500 the buttons
// stand at 120, 1620 and 3120, so it must exceed `width` to keep them apart.
void ExpenseReportScreen::placeButtons(std::initializer_list<std::pair<ui::CommandButton*, const char*>> buttons,
                                       int left, int top, int width, int step) {
    for (auto [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, top, width, 450);
        button->setFont(kBold);
        left += step;
    }
}

// Sets the alignment of the first `aligned` columns only, and later ones keep what LayoutGrid gave
// them. With `aligned` 4 and `left` {0, 1}, columns 0 and 1 go left and 2 and 3 go right.
void ExpenseReportScreen::layoutResultGrid(ui::FlexGrid& grid, std::span<const reports::GridColumn> columns,
                                           int aligned, std::initializer_list<int> left) {
    reports::LayoutGrid(grid, columns);
    grid.setFixedCols(0);
    for (int c = 0; c < aligned; ++c)
        grid.setColAlignment(c, std::ranges::find(left, c) != left.end() ? ui::CellAlign::LeftCenter
                                                                         : ui::CellAlign::RightCenter);
    grid.setVisible(true);
}

// The handlers keep references to the pickers and the button, so these must live as long as the
// handlers can run. The period is checked on Return in the second picker; equal dates pass, and
// `next` does not run while the order is wrong.
void ExpenseReportScreen::wirePeriodKeys(ui::DatePicker& from, ui::DatePicker& to, ui::CommandButton& exit,
                                         std::function<void()> next) {
    const KeyStep toExit{ui::key::Escape, [&exit] { exit.setFocus(); }};
    reports::OnKeyDown(from, {{ui::key::Return, [&to] { to.setFocus(); }}, toExit});
    reports::OnKeyDown(to, {{ui::key::Return,
                             [this, &from, &to, next = std::move(next)] {
                                 if (from.value() > to.value()) {
                                     app().msgBox("Please Check From/To Date", ui::MsgIcon::Information);
                                     to.setFocus();
                                     return;
                                 }
                                 next();
                             }},
                            toExit});
}

void ExpenseReportScreen::onEnter(ui::Control& control, ui::CommandButton& exit, std::function<void()> step) {
    reports::OnKeyPress(control, {{kEnter, std::move(step)}, {kEscape, [&exit] { exit.setFocus(); }}});
}

void ExpenseReportScreen::onEnterOpen(ui::Control& control, ui::CommandButton& exit, ui::CommandButton& show) {
    onEnter(control, exit, [&show] {
        // The button may still be disabled here, so it is enabled before it gets the focus.
        show.setEnabled(true);
        show.setFocus();
    });
}

// The old choices are cleared before the query, so they are gone even when false is returned.
bool ExpenseReportScreen::listRegions(ui::ComboBox& region, const std::string& sql, const db::Params& params) {
    region.clear();
    if (!fillChoices(region, common::gMainConnection->query(sql, params))) {
        app().msgBox("There is No Region", ui::MsgIcon::Information);
        return false;
    }
    region.setFocus();
    return true;
}

// A blank region means no filter and leaves both arguments alone. Otherwise the text and the
// parameter grow together: `filter` must hold exactly one placeholder, and it must come after
// those already in `sql`, since parameters are matched by position.
void ExpenseReportScreen::filterByRegion(const ui::ComboBox& region, const char* filter, std::string& sql,
                                         db::Params& params) {
    const std::string chosen = Trim(region.text());
    if (chosen.empty()) return;
    sql += filter;
    params.emplace_back(chosen);
}

// Expects the code in the first column and the name in the second. Entries are added to those
// already in the list, so a caller that fills it again has to clear it first.
bool ExpenseReportScreen::listStations(ui::ListBox& list, db::Recordset rows, const std::string& none) {
    if (rows.eof()) {
        app().msgBox(none, ui::MsgIcon::Information);
        return false;
    }
    for (; !rows.eof(); rows.moveNext())
        list.addItem(StationEntry(rows.field(std::size_t{0}).asText(), rows.field(std::size_t{1}).asText()));
    list.setFocus();
    return true;
}

// An empty result has already been reported to the user and passed to showRefused().
std::vector<std::string> ExpenseReportScreen::tickedStations(ui::ListBox& list) {
    std::vector<std::string> codes = TickedCodes(list);
    if (codes.empty()) {
        app().msgBox("Select Any one Destination", ui::MsgIcon::Information);
        list.setFocus();
        showRefused();
    }
    return codes;
}

bool ExpenseReportScreen::anyRecords(long long rows, ui::CommandButton& exit) {
    if (rows > 0) return true;
    app().msgBox("There is No Records", ui::MsgIcon::Information);
    exit.setFocus();
    return false;
}

std::string ExpenseReportScreen::shortDate(const ui::DatePicker& picker) {
    return DateText(dateOf(picker), "dd-MMM-yy");
}

// Gives an empty heading for the same blank choice that filterByRegion takes as no filter.
std::string ExpenseReportScreen::regionHeading(const ui::ComboBox& region) {
    const std::string chosen = Trim(region.text());
    return chosen.empty() ? "" : "Region : " + chosen;
}

// The flag is set inside the body because runPrint's false alone does not tell why nothing was
// printed. The exception is thrown on so that runPrint still sees the failure; a body that returns
// false without one counts as NotPrinted.
ExpenseReportScreen::Statement ExpenseReportScreen::printStatement(
    const std::function<bool(printing::TextPrint&)>& body) {
    bool databaseFailed = false;
    const bool printed = runPrint(kStatementPaperForm, StatementPrintErrors(), {}, [&](printing::TextPrint& out) {
        try {
            return body(out);
        } catch (const db::DbError&) {
            databaseFailed = true;
            throw;
        }
    });
    if (printed) return Statement::Printed;
    return databaseFailed ? Statement::DatabaseFailed : Statement::NotPrinted;
}

// A database failure ends the batch, while a statement that was merely not printed does not: of
// three codes, the third is still tried after NotPrinted on the second, but not after
// DatabaseFailed.
void ExpenseReportScreen::printEach(const std::vector<std::string>& codes,
                                    const std::function<Statement(const std::string&)>& print) {
    for (const std::string& code : codes)
        if (print(code) == Statement::DatabaseFailed) return;
}

} // namespace despatchly::invoices
