/*
 * Turns a grouped query into count groups and shows them with their totals on a grid or on paper.
 * A screen reads its groups through found, which stops on a failure or an empty result, then gives
 * them to FillCountGrid or, inside printCounts, to PrintCountPage; both take their sums from
 * CountTotals. NDRangeScreen adds the controls and keys of a date range, and leaves the clicks of
 * Show and Print to the screen derived from it.
 */
#include "reports/nondelivery/nd_count_report.h"

#include <chrono>
#include <vector>
#include <utility>

#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/frame/page_frame.h"
#include "reports/nondelivery/nd_print_conventions.h"

namespace despatchly::reports {

void PrintCountHeaderTop(printing::TextPrint& out, int pageNo, int centredIn, std::string_view phoneLabel) {
    // The empty lines stand in the font in force.
    out.print();
    out.print();
    // blankLines is 0 because the two empty lines are already out, printed before any font change
    // made for the title.
    PrintPageTop(out, pageNo,
                 {.blankLines = 0, .pageIndent = 65, .pageLabel = "Page No  : ", .number = PageTop::Number::Signed,
                  .pageWidth = 0, .centreWidth = centredIn, .centring = printing::Centring::BlanksAfterMargin,
                  .bold = PageTop::Bold::Both, .phoneIndent = 55, .phoneLabel = std::string(phoneLabel),
                  .phoneWidth = 15, .gapBeforePhone = 0});
    out.print();
}

std::string LongDate(const ui::DatePicker& picker) {
    // The picked day becomes a local time at its midnight; no time zone is applied, so the day
    // cannot shift.
    return ui::formatDateTime(std::chrono::local_seconds{picker.date()}, "dd-MMM-yyyy");
}

// Fields are split by position, so the query must select its texts before its counts: with
// textFields 1, a row of three fields gives one text and two counts. Each group of one result gets
// the same number of counts, which CountTotals relies on.
std::vector<CountGroup> ReadCountGroups(db::Recordset rows, std::size_t textFields) {
    std::vector<CountGroup> groups;
    for (; !rows.eof(); rows.moveNext()) {
        CountGroup group;
        for (std::size_t f = 0; f < rows.fieldCount(); ++f) {
            const db::Value& value = rows.field(f);
            if (f < textFields)
                group.texts.push_back(value.isNull() ? std::string() : value.asText());
            else
                group.counts.push_back(value.isNull() ? 0 : value.asInteger());
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<std::int64_t> CountTotals(const std::vector<CountGroup>& groups) {
    // The first group sets the number of sums, so no later group may have fewer counts. Without
    // groups the result is empty, not a list of zeros.
    std::vector<std::int64_t> totals(groups.empty() ? 0 : groups.front().counts.size(), 0);
    for (const CountGroup& group : groups)
        for (std::size_t c = 0; c < totals.size(); ++c) totals[c] += group.counts[c];
    return totals;
}

int FillCountGrid(ui::FlexGrid& grid, int first, const std::vector<CountGroup>& groups, int labelColumn,
                  const std::string& label, bool serials) {
    int row = first;
    for (const CountGroup& group : groups) {
        grid.setRows(row + 1);
        if (serials) grid.setTextMatrix(row, 0, std::to_string(row - first + 1));
        int col = 1;
        for (const std::string& text : group.texts) grid.setTextMatrix(row, col++, text);
        for (std::int64_t count : group.counts) grid.setTextMatrix(row, col++, std::to_string(count));
        ++row;
    }
    // The loop leaves `row` just past the last group. With first 1 and two groups, the groups fill
    // rows 1 and 2, `row` is 3 and stays empty, the totals go to row 4, and setRows(6) adds the
    // empty row 5.
    const int totalsRow = row + 1;
    grid.setRows(totalsRow + 2);
    grid.setTextMatrix(totalsRow, labelColumn, label);
    const std::vector<std::int64_t> totals = CountTotals(groups);
    // Column 0 is kept for the serial even when none is written, so texts start at column 1; with
    // two texts the counts start at column 3. Without groups there are no sums and only the label
    // is written.
    const int firstCount = 1 + (groups.empty() ? 0 : static_cast<int>(groups.front().texts.size()));
    for (std::size_t c = 0; c < totals.size(); ++c)
        grid.setTextMatrix(totalsRow, firstCount + static_cast<int>(c), std::to_string(totals[c]));
    return totalsRow;
}

// Needs at least one group with at least one count, because the total line takes the first sum by
// index; found turns an empty result away beforehand. Further counts of a group reach the paper
// only if page.line writes them.
bool PrintCountPage(printing::TextPrint& out, const std::vector<CountGroup>& groups, const CountPage& page) {
    constexpr double kLineGap = 60;
    page.header();
    int serial = 1;
    for (const CountGroup& group : groups) {
        out.print({page.line(serial++, group)});
        out.gap(kLineGap);
    }
    out.print({page.rule});
    out.print({page.totalLine(CountTotals(groups)[0])});
    out.print({page.rule});
    out.endDoc();
    return true;
}

bool NDCountScreen::found(const std::function<std::vector<CountGroup>()>& read, std::vector<CountGroup>& groups,
                          const std::string& noRows, const std::string& title, ui::Control& back) {
    // When the read fails, `groups` keeps what it held and the message about missing rows is not
    // shown, so a failure is not mistaken for an empty period.
    if (!guarded([&] { groups = read(); })) return false;
    if (!groups.empty()) return true;
    app().msgBox(noRows, ui::MsgIcon::Information, title);
    back.setFocus();
    return false;
}

bool NDCountScreen::printCounts(ui::Control& back, const std::function<bool(printing::TextPrint&)>& body) {
    // The paper form and the error convention are looked up by the screen's name, so the form name
    // given to the constructor must be one that NDPrintoutOf knows.
    const NDPrintout& printout = NDPrintoutOf(name(), "Print");
    const bool printed =
        runPrint(printout.paperForm, ConventionErrors(app(), printout.convention), {false, back.name()}, body);
    // The focus is set here only after success; for the other case runPrint has been given the
    // name of `back`.
    if (printed) back.setFocus();
    return printed;
}

NDRangeScreen::NDRangeScreen(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                             std::string formName, std::string caption)
    : NDCountScreen(app, printers, std::move(programFolder), std::move(formName)),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      lblEscape(add<ui::Label>("lblEscape")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    setCaption(std::move(caption));
    lblEscape.setCaption("Esc - Cancel");
    cmdShow.setCaption("&Show");
    cmdPrint.setCaption("&Print");
    cmdExit.setCaption("E&xit");
    ShowDayMonthYear({&dtpFromDate});
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    msgGrid.onGotFocus = [this] { lblEscape.setVisible(true); };
    msgGrid.onLostFocus = [this] { lblEscape.setVisible(false); };
    // Enter enables Print before moving the focus there, as the button may still be disabled. Esc
    // hides the grid but leaves its rows in place, and the focus returns to the From date.
    OnKeyDown(msgGrid, {{ui::key::Return,
                         [this] {
                             cmdPrint.setEnabled(true);
                             cmdPrint.setFocus();
                         }},
                        {ui::key::Escape,
                         [this] {
                             msgGrid.setVisible(false);
                             dtpFromDate.setFocus();
                         }}});
    cmdExit.onClick = [this] { unload(); };
}

void NDRangeScreen::onFromDateEnter(std::function<void()> next) {
    // `next` is moved into the handler because the handler outlives this call. Enter does nothing
    // further while inWorkingMonth refuses the date; Esc closes the screen without checking it.
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this, next = std::move(next)] {
                                 if (inWorkingMonth(dtpFromDate, WorkingDay::Picked)) next();
                             }},
                            {ui::key::Escape, [this] { unload(); }}});
}

void NDRangeScreen::placeControls(int width, std::string fromCaption,
                                  std::initializer_list<std::pair<ui::Label*, ui::Control*>> fields) {
    constexpr int kRowHeight = 540, kLabelWidth = 1200, kFieldWidth = 1800, kColumnWidth = 3600;
    constexpr int kGridHeight = 5280;
    lblFromDate.setCaption(std::move(fromCaption));
    std::vector<std::pair<ui::Label*, ui::Control*>> all = {{&lblFromDate, &dtpFromDate}};
    all.insert(all.end(), fields.begin(), fields.end());
    std::vector<ui::Control*> order;
    // Even indexes go in the left column and odd ones in the right: the third field, index 2,
    // lands at left 600, top 900. Each label starts 60 lower than its field and is 60 shorter, so
    // both end level.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int left = 600 + static_cast<int>(i % 2) * kColumnWidth;
        const int top = 360 + static_cast<int>(i / 2) * kRowHeight;
        all[i].first->move(left, top + 60, kLabelWidth, 300);
        all[i].second->move(left + kLabelWidth + 60, top, kFieldWidth, 360);
        order.push_back(all[i].second);
    }
    // The added 1 rounds up, giving a half-filled row its full height: three fields take two rows,
    // so the buttons stand at 360 + 1080 + 120 = 1560 and the grid at 2220.
    const int buttonsTop = 360 + static_cast<int>((all.size() + 1) / 2) * kRowHeight + 120;
    int left = 1800;
    for (ui::CommandButton* button : {&cmdShow, &cmdPrint, &cmdExit}) {
        button->move(left, buttonsTop, 1215, 450);
        left += 1500;
        order.push_back(button);
    }
    const int gridTop = buttonsTop + 660;
    msgGrid.move(240, gridTop, width - 600, kGridHeight);
    lblEscape.move(240, gridTop + kGridHeight + 120, 1500, 300);
    order.push_back(&msgGrid);
    move(0, 0, width, gridTop + kGridHeight + 1020);
    ui::SetTabOrder(order);
}

void NDRangeScreen::layOut(std::span<const GridColumn> columns, std::span<const ui::CellAlign> aligns) {
    LayoutGrid(msgGrid, columns);
    // Shown again on each layout, since Esc in the grid may have hidden it.
    msgGrid.setVisible(true);
    msgGrid.setFontName("MS Sans Serif");
    msgGrid.setFontSize(10);
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    // Alignments match columns by index from 0 and come after LayoutGrid, which sets up the
    // columns; a shorter list leaves the remaining columns as they were laid out.
    for (std::size_t c = 0; c < aligns.size(); ++c) msgGrid.setColAlignment(static_cast<int>(c), aligns[c]);
}

} // namespace despatchly::reports
