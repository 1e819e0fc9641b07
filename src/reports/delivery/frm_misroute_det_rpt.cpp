/*
 * Pairs each run sheet line with reason MR in a period with the lines of reason DE for the same
 * origin and consignment number, and exports the resulting grid. toDateEntered loads the branch
 * list once the period is in order, branchEntered moves on to the Show button, and show builds the
 * statement, reads its rows straight into the grid and keeps the filters in shown_. exportGrid
 * labels the workbook from those, or from the controls while shown_ is still empty. The statement
 * repeats the period, so its values must be bound in the order the placeholders stand.
 */
#include "reports/delivery/frm_misroute_det_rpt.h"

#include <array>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"

namespace despatchly::reports {

using namespace common;

namespace {

// Null, empty and blank codes are left out. The lines are not narrowed to misroutes, so a listed
// branch may have none and its Show then finds no rows.
constexpr const char* kBranches =
    "SELECT DISTINCT BranchCode FROM RunsheetDetails WHERE RunsheetDate >= ? AND RunsheetDate <= ? "
    "AND trim(COALESCE(BranchCode, '')) <> '' ORDER BY BranchCode";
// Each misroute line of the period with every delivery line of the same
// consignment in the period, or with none; a consignment's rows in the
// order their lines were entered. The reason codes compare trimmed, as the
// column compares.
std::string Misroutes(const db::Dialect& dialect) {
    // The limits on D stand in the join, not in the WHERE, where they would drop the misroutes
    // that have no delivery. A misroute with two delivery lines gives two rows with two serial
    // numbers. The numbers are given after the WHERE is applied, so they run from 1 also when show
    // appends a branch condition, which it can because the text ends inside the WHERE.
    return "SELECT ROW_NUMBER() OVER (ORDER BY M.RunsheetDate, M.Origin, M.ConsignmentNo, M.LineId, D.LineId) "
           "AS SlNo, M.RunsheetDate, M.Origin, M.ConsignmentNo, M.RunsheetNo, M.BranchCode, M.AreaName, "
           "M.CreateDate, D.RunsheetNo AS DELV_RSNO, D.BranchCode AS DEL_BRANCH, D.AreaName AS DELV_AREA, "
           "D.CreateDate AS DELV_ENTRYTIME FROM RunsheetDetails M "
           "LEFT JOIN RunsheetDetails D ON D.Origin = M.Origin AND D.ConsignmentNo = M.ConsignmentNo "
           "AND D.RunsheetDate >= ? AND D.RunsheetDate <= ? AND " +
           dialect.asTextColumn("rtrim(D.ReasonCode)") +
           " = 'DE' WHERE M.RunsheetDate >= ? AND M.RunsheetDate <= ? AND " +
           dialect.asTextColumn("rtrim(M.ReasonCode)") + " = 'MR'";
}

// In the order of the select list of Misroutes: show copies the fields by position, so the two
// change together.
const std::array<GridColumn, 12> kColumns = {{{"S No", 800},
                                              {"RS Date", 1400},
                                              {"Origin", 900},
                                              {"Consign No.", 1400},
                                              {"RS No.", 1900},
                                              {"Branch Name", 2300},
                                              {"Area Name", 2300},
                                              {"Create Date", 2300},
                                              {"Delvy RS No", 1500},
                                              {"Delvy Branch", 2300},
                                              {"Delvy Area", 2300},
                                              {"Delvy EntryTime", 2300}}};

} // namespace

frmMisrouteDet_Rpt::frmMisrouteDet_Rpt(ui::Application& app, gfx::Printers& printers,
                                       std::filesystem::path programFolder)
    : PeriodBranchReport(app, printers, std::move(programFolder), "frmMisrouteDet_Rpt") {
    build();
}

void frmMisrouteDet_Rpt::branchEntered() { cmdShow.setFocus(); }

void frmMisrouteDet_Rpt::build() {
    setCaption("Misroute Documents details Report.");
    move(0, 0, 15240, 8400);
    const ui::Font bold{"Verdana", 8.25, true};
    lblHeading.setCaption("Misroute Documents Details Report");
    lblHeading.setAlignment(ui::TextAlignment::Center);
    lblHeading.move(5220, 120, 4800, 300);
    const FilterPlace filters[] = {{lblFromDate, "From Date", dtpFromDate, 120, 1700},
                                   {lblToDate, "To Date", dtpToDate, 1920, 1700},
                                   {lblBranch, "Branch Name", cboBranch, 3720, 2200}};
    PlaceFilters(filters, 540);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    cboBranch.setStyle(ui::ComboStyle::DropDownList);
    PlaceButtons({&cmdShow, &cmdExcel, &cmdExit}, 6120, 780, 1100, 100);
    cmdShow.setCaption("&Show");
    cmdExcel.setCaption("&Excel");
    cmdExit.setCaption("E&xit");
    msgGrid.move(60, 1320, 15120, 6840);
    // The element type is spelled out because the pointers are of different control types, from
    // which no common list type can be deduced.
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &lblHeading, &lblFromDate, &dtpFromDate, &lblToDate, &dtpToDate, &lblBranch, &cboBranch, &cmdShow,
             &cmdExcel, &cmdExit, &msgGrid})
        control->setFont(bold);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboBranch, &cmdShow, &cmdExcel, &cmdExit, &msgGrid});
}

void frmMisrouteDet_Rpt::FormatMisrouteGrid() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
}

void frmMisrouteDet_Rpt::toDateEntered() {
    if (periodInOrder(dtpFromDate, dtpToDate, "Select Correct Date")) guarded([this] { LoadMisrouteBranches(); });
}

// No branch in the period leaves the list empty and the focus on the date.
void frmMisrouteDet_Rpt::LoadMisrouteBranches() {
    if (fillChoices(cboBranch, gMainConnection->query(kBranches, {dateOf(dtpFromDate), dateOf(dtpToDate)})))
        cboBranch.setFocus();
}

frmMisrouteDet_Rpt::Shown frmMisrouteDet_Rpt::filters() const {
    return {dtpFromDate.value(), dtpToDate.value(), Trim(cboBranch.text())};
}

void frmMisrouteDet_Rpt::show() {
    FormatMisrouteGrid();
    const Shown asked = filters();
    const db::DateTime from = dateOf(dtpFromDate);
    const db::DateTime to = dateOf(dtpToDate);
    std::string sql = Misroutes(gMainConnection->dialect());
    // The first pair binds the delivery lines in the join, the second the misroute lines in the
    // WHERE; the branch, when there is one, comes fifth.
    db::Params params{from, to, from, to};
    if (!asked.branch.empty()) {
        // Tests the branch of the misroute line; the delivery beside it may belong to another
        // branch.
        sql += " AND M.BranchCode = ?";
        params.push_back(asked.branch);
    }
    sql += " ORDER BY SlNo";
    guarded([&] {
        // Each row goes into the grid as it is read.
        GridRows grid(msgGrid);
        // Declared outside the callback so that one buffer serves all rows.
        std::vector<std::string> texts;
        const long long read = readShow(msgGrid, sql, params, [&](const db::Row& row) {
            texts.resize(row.fieldCount());
            for (std::size_t f = 0; f < texts.size(); ++f) texts[f] = RegionalText(row.field(f));
            grid.add(texts);
        });
        // Reached only when the rows have been read without an error, and set also for a Show that
        // found none, so the labels follow the last Show that ran through.
        shown_ = asked;
        if (noRecords(read)) return;
        // No empty row under the last one; the first row current.
        msgGrid.setRows(grid.row());
        msgGrid.setRow(1);
        msgGrid.setCol(0);
    });
}

// Named and headed after the grid's Show (the pickers and list as they stand
// before any Show).
void frmMisrouteDet_Rpt::exportGrid() {
    const Shown labels = shown_.value_or(filters());
    std::string heading1 = "Misroute Details Report";
    if (!labels.branch.empty()) heading1 += " - Branch : " + labels.branch;
    // Calls the base method by its full name, since the exportGrid declared here, without
    // parameters, hides it.
    ReportScreen::exportGrid("Misroute_Details_Rpt_" + ui::formatDateTime(labels.from, "dd-MMM-yy") + "-" +
                                 ui::formatDateTime(labels.to, "dd-MMM-yy"),
                             msgGrid, heading1,
                             "From Date :" + ui::formatDateTime(labels.from, "dd-MMM-yyyy") + " To Date:" +
                                 ui::formatDateTime(labels.to, "dd-MMM-yyyy"));
}

} // namespace despatchly::reports
