/*
 * Lists the run sheet headers stored in tab_ReturnPODMaster for a range of dates and exports the
 * filled grid. The filters build on one another: toDateEntered checks the period and loads its
 * branches, branchEntered loads the areas of the period and chosen branch, and show queries with
 * whatever is then set, an empty list text meaning no restriction. The queries share one period
 * condition, so the two dates are bound first and further values follow in the order their
 * conditions are appended. show also keeps its filters in shown_, from which exportGrid takes its
 * names and headings.
 */
#include "reports/delivery/frm_delvy_point_report.h"

#include <array>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "reports/runsheet/entry_times.h"
#include "shell/server_values.h"

namespace despatchly::reports {

using namespace common;

namespace {

using ui::CellAlign;

// Follows a select list directly, hence the leading space, and ends inside its WHERE so that
// callers can append AND conditions. Both dates are inclusive.
constexpr const char* kOfPeriod = " FROM tab_ReturnPODMaster WHERE RunsheetDate >= ? AND RunsheetDate <= ?";

// In the order of the select list in show, whose cells are filled by position; a column added here
// needs its field there too.
const std::array<AlignedColumn, 7> kColumns = {{{"RS Date", 1300},
                                                {"Runsheet No.", 1400, CellAlign::LeftCenter},
                                                {"Branch", 2500, CellAlign::LeftCenter},
                                                {"Area Name", 2500, CellAlign::LeftCenter},
                                                {"Staff Name", 2500, CellAlign::LeftCenter},
                                                {"Last Delvy Time", 1800, CellAlign::LeftCenter},
                                                {"Delvy Points", 1500, CellAlign::RightCenter}}};

// The time of day of the last delivery as "hh:mi:ss:mmm"; a text that is no
// date and time shows as it stands.
std::string lastDelivery(const db::Value& value) {
    if (value.isNull()) return {};
    if (value.kind() == db::Value::Kind::Text) {
        const std::optional<db::DateTime> at = db::DateTime::parse(value.asText());
        return at ? shell::TimeOfDayText(*at) : value.asText();
    }
    return shell::TimeOfDayText(value.asDateTime());
}

} // namespace

// Wires only the area list, which this class adds to the controls it uses from its base; build
// places it and so runs once the members are bound.
frmDelvyPointReport::frmDelvyPointReport(ui::Application& app, gfx::Printers& printers,
                                         std::filesystem::path programFolder)
    : PeriodBranchReport(app, printers, std::move(programFolder), "frmDelvyPointReport"),
      lblAreaName(add<ui::Label>("lblAreaName")),
      cboAreaName(add<ui::ComboBox>("cboAreaName")) {
    build();
    OnKeyPress(cboAreaName, {{ui::key::Return, [this] { cmdShow.setFocus(); }}, toExit()});
}

void frmDelvyPointReport::build() {
    setCaption("Delivery Points Report.");
    move(0, 0, 12840, 8400);
    lblHeading.setCaption("Delivery Points Report");
    lblHeading.setFont({"Verdana", 9.75, true});
    lblHeading.move(4800, 120, 3600, 300);
    // Each filter starts 100 past the end of the one before: the first ends at 120 + 1700 = 1820,
    // the next starts at 1920.
    const FilterPlace filters[] = {{lblFromDate, "RS From Date", dtpFromDate, 120, 1700},
                                   {lblToDate, "RS To Date", dtpToDate, 1920, 1700},
                                   {lblBranch, "Branch", cboBranch, 3720, 1800},
                                   {lblAreaName, "Delivery Area Name", cboAreaName, 5620, 2600}};
    PlaceFilters(filters, 540);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    cboBranch.setStyle(ui::ComboStyle::DropDownList);
    cboAreaName.setStyle(ui::ComboStyle::DropDownList);
    PlaceButtons({&cmdShow, &cmdExcel, &cmdExit}, 8520, 780, 1100, 100);
    cmdShow.setCaption("&Show");
    cmdExcel.setCaption("&Excel");
    cmdExit.setCaption("E&xit");
    msgGrid.move(120, 1320, 12600, 6840);
    ui::SetTabOrder({&dtpFromDate, &cboBranch, &cmdShow, &cmdExcel, &cmdExit, &msgGrid, &dtpToDate, &cboAreaName});
}

void frmDelvyPointReport::FormatDeliveryPointsGrid() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
}

void frmDelvyPointReport::toDateEntered() {
    if (!periodInOrder(dtpFromDate, dtpToDate, "Select Correct From or To Date")) return;
    // The focus moves on only when the load went through; after a failure it is not moved here.
    if (guarded([this] { LoadDeliveryPointBranches(); })) cboBranch.setFocus();
}

void frmDelvyPointReport::LoadDeliveryPointBranches() {
    fillChoices(cboBranch, gMainConnection->query(std::string("SELECT DISTINCT BranchCode") + kOfPeriod +
                                                      " AND BranchCode IS NOT NULL ORDER BY BranchCode",
                                                  {dateOf(dtpFromDate), dateOf(dtpToDate)}));
}

void frmDelvyPointReport::branchEntered() {
    guarded([this] { LoadDeliveryPointAreas(); });
}

// With a branch chosen the query takes three values, from, to and branch, matching its
// placeholders in order; with none it lists the areas of all branches. The focus moves after the
// list is filled, so a failing query skips that step.
void frmDelvyPointReport::LoadDeliveryPointAreas() {
    std::string sql = std::string("SELECT DISTINCT DlyAreaName") + kOfPeriod + " AND DlyAreaName IS NOT NULL";
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate)};
    if (const std::string branch = Trim(cboBranch.text()); !branch.empty()) {
        sql += " AND BranchCode = ?";
        params.push_back(branch);
    }
    fillChoices(cboAreaName, gMainConnection->query(sql + " ORDER BY DlyAreaName", params));
    cboAreaName.setFocus();
}

frmDelvyPointReport::Shown frmDelvyPointReport::filters() const {
    return {dtpFromDate.value(), dtpToDate.value(), Trim(cboBranch.text()), Trim(cboAreaName.text())};
}

void frmDelvyPointReport::show() {
    FormatDeliveryPointsGrid();
    const Shown asked = filters();
    std::string sql =
        std::string("SELECT RunsheetDate, RSNo, BranchCode, DlyAreaName, StaffName, LastDelvyTime, DelvyPoint") +
        kOfPeriod;
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate)};
    if (!asked.branch.empty()) {
        sql += " AND BranchCode = ?";
        params.push_back(asked.branch);
    }
    if (!asked.area.empty()) {
        sql += " AND DlyAreaName = ?";
        params.push_back(asked.area);
    }
    sql += " ORDER BY RunsheetDate, RSNo";
    guarded([&] {
        const db::Recordset rows = gMainConnection->query(sql, params);
        // Kept only once the query has succeeded, but before the test for no rows, so an export
        // after an empty Show still carries the labels of that Show.
        shown_ = asked;
        if (noRecords(static_cast<long long>(rows.recordCount()))) return;
        // Row 0 holds the headings: three records make four rows, filled from row 1 to row 3.
        msgGrid.setRows(static_cast<int>(rows.recordCount()) + 1);
        int row = 1;
        for (const std::vector<db::Value>& record : rows.rows()) {
            std::string cells[] = {StoredDateText(record[0], "dd MMM yyyy"), record[1].asText(), record[2].asText(),
                                   record[3].asText(),     record[4].asText(), lastDelivery(record[5]),
                                   record[6].asText()};
            msgGrid.setRowTexts(row++, cells);
        }
        msgGrid.setRow(1);
        msgGrid.setVisible(true);
    });
}

// Named and headed after the grid's Show (the pickers and lists as they
// stand before any Show).
void frmDelvyPointReport::exportGrid() {
    const Shown labels = shown_.value_or(filters());
    std::string heading1;
    if (!labels.branch.empty()) heading1 = "Branch: " + labels.branch;
    if (!labels.area.empty()) heading1 += " - Delivery Area Name: " + labels.area;
    // The qualified name is needed: the parameterless exportGrid of this class hides the one of
    // ReportScreen that takes the name, grid and headings.
    ReportScreen::exportGrid("Delivery_Points_Rpt" + ui::formatDateTime(labels.from, "ddMMMyy") + "_" +
                                 ui::formatDateTime(labels.to, "ddMMMyy"),
                             msgGrid, heading1,
                             "Runsheet Date " + ui::formatDateTime(labels.from, "dd-MMM-yy") + "-" +
                                 ui::formatDateTime(labels.to, "dd-MMM-yy"));
}

} // namespace despatchly::reports
