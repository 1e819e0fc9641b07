/*
 * Puts report rows into the monthly database with plain SQL and works the delivery run sheet
 * screen over them. The inserts go through the global gMainConnection, so a test has to add its
 * rows before it has the screen show them. Methods that add consignments draw their serials from
 * one counter, which keeps numbers from repeating within a station. The methods that add several
 * rows commit them together at the end. Once the screen is open, the filters are entered key by
 * key and the grid can be read back as text.
 */
#include "delivery_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/delivery/delivery_report_screens.h"
#include "reports/pod/pod_report_screens.h"

namespace despatchly::testing {

using namespace common;

// Runs after the ReportStation base is built. The user's branch is ZNP, the same as the default
// branch of a RunsheetHead, so a header added without a branch belongs to the user. The screens
// must be registered before a menu item can open them.
DeliveryStation::DeliveryStation() {
    gUserBranchCode = "ZNP";
    reports::RegisterDeliveryReportScreens();
    reports::RegisterPodReportScreens();
}

// Writes the header alone: no lines and no document count. The values follow the column list,
// where staff comes before mode, and not the order of the fields in RunsheetHead.
void DeliveryStation::addRunsheet(std::chrono::local_days day, const RunsheetHead& head) {
    gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, "
                             "RunsheetMode, LoadDetails, BranchCode, Contact_Name) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             {head.number, DateOf(day), head.area, head.staff, head.mode, head.load, head.branch,
                              head.contact});
}

// Serials run on from call to call and do not restart for each run sheet: two reasons in the first
// call give consignments 80001 and 80002, and the next call starts at 80003. The page number goes
// on every line of the call, or stays null.
void DeliveryStation::addLines(std::chrono::local_days day, int runsheet,
                               const std::vector<std::optional<std::string>>& reasons, std::optional<int> pageNo) {
    db::Transaction transaction(*gMainConnection);
    for (const std::optional<std::string>& reason : reasons) {
        const int serial = nextLine_++;
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, ReasonCode, "
            "PageNo) VALUES (?, ?, 'BLR', ?, ?, ?, ?)",
            {runsheet, DateOf(day), 80000 + serial, serial, reason ? db::Value(*reason) : db::Value(),
             pageNo ? db::Value(*pageNo) : db::Value()});
    }
    transaction.commit();
}

// The answer keeps the order of `lines`, so its element i is the consignment of lines[i].
std::vector<long long> DeliveryStation::addStatusLines(std::chrono::local_days day, int runsheet,
                                                       const std::vector<StatusLine>& lines) {
    std::vector<long long> consignments;
    db::Transaction transaction(*gMainConnection);
    for (const StatusLine& line : lines) {
        const int serial = nextLine_++;
        consignments.push_back(80000 + serial);
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, ReasonCode, "
            "AreaCode, StaffCode, Bar_RSNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {runsheet, DateOf(day), line.origin, consignments.back(), serial,
             line.reason ? db::Value(*line.reason) : db::Value(), line.area, line.staff,
             line.barNo ? db::Value(static_cast<std::int64_t>(*line.barNo)) : db::Value()});
    }
    transaction.commit();
    return consignments;
}

void DeliveryStation::addArea(const std::string& code, const std::string& name) {
    gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName) VALUES (?, ?)", {code, name});
}

// Both times are put on the run sheet's own day, as in "2025-01-14 09:05:07", so an in time after
// midnight cannot be given. Each must be text that DateTime::parse accepts.
void DeliveryStation::addTimes(std::chrono::local_days day, int runsheet, const std::string& out,
                               const std::string& in) {
    const std::string date = DateOf(day).toIsoString();
    gMainConnection->execute("INSERT INTO TBL_DRS_TIME_DETAILS (RS_DATE, RUNSHEETNO, OUTTIME, INTIME) "
                             "VALUES (?, ?, ?, ?)",
                             {DateOf(day), runsheet, *db::DateTime::parse(date + " " + out),
                              *db::DateTime::parse(date + " " + in)});
}

// Consignments start from 90000 here and from 80000 for run sheet lines, so the two kinds are easy
// to tell apart.
void DeliveryStation::addParcelLines(std::chrono::local_days day, const std::string& status, int count) {
    db::Transaction transaction(*gMainConnection);
    for (int i = 0; i < count; ++i) {
        const int serial = nextLine_++;
        gMainConnection->execute("INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, "
                                 "ConsignmentNo, SerialNo, Status) VALUES (?, 12, 'MAA', 'MAA', ?, ?, ?)",
                                 {DateOf(day), 90000 + serial, serial, status});
    }
    transaction.commit();
}

void DeliveryStation::open(const std::function<void(reports::frmDeliveryRunsheet&)>& script) {
    // The cast is unchecked: kForm has to name the form of this very type.
    openFromMenu(kItem, kForm, [&](ui::Form& form) { script(static_cast<reports::frmDeliveryRunsheet&>(form)); });
}

void DeliveryStation::enterFilters(const std::string& branch, const std::string& load) {
    driver.focus("dtpDate");
    driver.press(ui::key::Return);
    // Stops where the screen holds the focus, so that later keys do not land in the wrong control
    // and a test can check where the entry ended.
    if (driver.focusedName() != "cboBranch") return;
    if (!branch.empty()) driver.type(branch);
    driver.press(ui::key::Return);
    if (driver.focusedName() != "cboLoad") return;
    if (!load.empty()) driver.type(load);
    driver.press(ui::key::Return);
    // The Enter before this one leaves the load list; this one is for the order list.
    driver.press(ui::key::Return);
}

std::vector<std::vector<std::string>> DeliveryStation::gridOf(const ui::FlexGrid& grid) {
    std::vector<std::vector<std::string>> cells;
    // Counts from row 0, so headings held in the grid come along; a grid without rows gives an
    // empty list.
    for (int r = 0; r < grid.rows(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < grid.cols(); ++c) row.push_back(grid.textMatrix(r, c));
        cells.push_back(row);
    }
    return cells;
}

} // namespace despatchly::testing
