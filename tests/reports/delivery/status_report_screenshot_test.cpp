// The run sheet status reports and analyses opened by their menu items in
// a real Qt window, as they open and with their grids filled, saved as
// screenshots: the open and unprinted run sheets, the area-wise reports,
// the date-wise cumulative report in both kinds, the reason-wise report,
// the branch-wise delivery against the local manifests and the delivery
// times.

#include "delivery_station.h"
#include "menu_screenshot.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using testing::DeliveryStation;
using testing::StatusLine;
using StatusShot = testing::MenuShot<DeliveryStation>;
using StatusKeys = ui::headless::Driver;

// Feeds a table of status report screens to one parameterised screenshot test. Each entry pairs a
// menu item and its form with a function that stores the rows the report needs and a script of
// keys that fills the screen. The storing functions write through the shared main connection and
// date their rows kToday, so the scripts have to choose that day or rely on the form opening with
// it. Some of them also set globals, such as the admin connection.
const auto kToday = testing::ReportStation::Today();

// Two areas of a run sheet, a line of each status and some without one,
// each with a consignee, and the incoming manifest line of the first ones.
void areaLines(DeliveryStation& s) {
    s.addArea("A01", "KORAMANGALA");
    s.addArea("A02", "INDIRANAGAR");
    s.addRunsheet(kToday, {1001, "A01", "Scanner", 1, "ZNP", "4001", "RAVI"});
    s.addRunsheet(kToday, {1002, "A02", "Scanner", 1, "ZNP", "4002", "MANI"});
    // Gives back the consignment numbers of the five lines in order; the loop below needs at least
    // the first three.
    const std::vector<long long> lines = s.addStatusLines(
        kToday, 1001, {{.reason = "DE", .barNo = 7001}, {.reason = "NA", .barNo = 7001}, {}, {}, {.origin = "TRZ"}});
    s.addStatusLines(kToday, 1002, {{.area = "A02", .staff = "4002"}, {.reason = "DE", .area = "A02"}});
    // Only the first three lines get a manifest line and a consignee, the second of them as
    // MISROUTE. The last two lines of run sheet 1001 and both lines of 1002 stay without.
    for (std::size_t i = 0; i < 3; ++i) {
        common::gMainConnection->execute(
            "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
            "Status) VALUES (?, ?, 'MAA', 'BLR', ?, ?, ?)",
            {testing::DateOf(kToday), 120000 + static_cast<long long>(i), lines[i], static_cast<int>(i) + 1,
             std::string(i == 1 ? "MISROUTE" : "NORMAL")});
        common::gMainConnection->execute("UPDATE RunsheetDetails SET ConsigneeName = 'SRI LAKSHMI TEXTILES', "
                                         "ConsigneeAddress1 = '12 MG ROAD', ConsigneeAddress2 = 'BANGALORE', "
                                         "Remarks = 'FRAGILE' WHERE ConsignmentNo = ?",
                                         {lines[i]});
    }
}

// Manifest lines of the day from two sending stations in three statuses.
void manifestLines(DeliveryStation& s) {
    // The day also keeps the three manifest lines from BLR stored here, so the cumulative report
    // has more than the two stations below.
    areaLines(s);
    struct Lines {
        const char* station;
        const char* status;
        int count;
    };
    // Starts past the serials 1 to 3 that areaLines used. It also makes the consignment numbers,
    // 60010 to 60019 for the ten lines.
    int serial = 10;
    for (const Lines& l : {Lines{"MAA", "NORMAL", 3}, Lines{"MAA", "MISROUTE", 1}, Lines{"TRZ", "NORMAL", 2},
                           Lines{"TRZ", "SHORT", 4}})
        for (int i = 0; i < l.count; ++i, ++serial)
            common::gMainConnection->execute(
                "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                "Status) VALUES (?, 21, ?, ?, ?, ?, ?)",
                {testing::DateOf(kToday), l.station, l.station, 60000 + serial, serial, l.status});
}

// Three branches' run sheets over two days with their reasons.
void reasonLines(DeliveryStation& s) {
    s.addRunsheet(kToday, {1, "A01", "Scanner", 1, "B01"});
    // Seven lines: DE twice, DEL, NA and A, then one with no reason stored and one with an empty
    // text, which are two different values in the database.
    s.addLines(kToday, 1, {"DE", "DE", "DEL", "NA", "A", std::nullopt, ""});
    s.addRunsheet(kToday, {2, "A02", "Scanner", 1, "B02"});
    s.addLines(kToday, 2, {"DE", "MR", "MR", "1X"});
    // This branch has a run sheet but no lines at all.
    s.addRunsheet(kToday, {3, "A03", "Scanner", 1, "B03"});
}

// Two branches' local manifests, loads and delivered and open lines.
void localManifests(DeliveryStation& s) {
    common::gAdminConnection = s.station.openAdmin();
    struct Branch {
        const char* code;
        int manifested, load, delivered, notDelivered;
    };
    // One counter runs through all branches and all three tables. It ends at 333, so the manifest
    // numbers from 60001 and the line numbers from 70042 cannot meet.
    int next = 1;
    // Several hundred rows are written, and one commit after the last branch covers them all.
    db::Transaction transaction(*common::gMainConnection);
    // The counts do not have to agree: B02 has a load of 4 against 3 manifested, and B10003 a load
    // of 1210 against 125. Its longer code and four-digit load also test the width of the columns.
    for (const Branch& b : {Branch{"B01", 40, 38, 35, 2}, Branch{"B02", 3, 4, 1, 1}, Branch{"B10003", 125, 1210, 110, 12}}) {
        for (int i = 0; i < b.manifested; ++i)
            common::gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, "
                                             "BranchCode) VALUES (?, 'MAA', ?, ?)",
                                             {testing::DateOf(kToday), 60000 + next++, b.code});
        // The load is a single header row with a document count, not one row for each document.
        common::gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, "
                                         "DocumentsCount) VALUES (?, ?, ?, ?)",
                                         {next++, testing::DateOf(kToday), b.code, b.load});
        // The delivered lines come first: for B01, i from 0 to 34 stores DE, and 35 and 36 store
        // NA. The lines all go under run sheet 1, so it is the branch code on the line that tells
        // the branches apart.
        for (int i = 0; i < b.delivered + b.notDelivered; ++i, ++next)
            common::gMainConnection->execute(
                "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, "
                "BranchCode, ReasonCode) VALUES (1, ?, 'BLR', ?, ?, ?, ?)",
                {testing::DateOf(kToday), 70000 + next, next, b.code,
                 std::string(i < b.delivered ? "DE" : "NA")});
    }
    transaction.commit();
}

// Local manifests made over the day, run sheets with their return and
// POD scans.
void deliveryTimes(DeliveryStation&) {
    // Shared by the manifests and the trips: the manifests take 1 to 3 and the trips 4 to 6. The
    // station parameter has no name because the rows go through the global connection, but the
    // table of shots calls for this signature.
    int next = 1;
    for (const std::pair<const char*, const char*>& made :
         {std::pair{"B01", "2025-01-14 08:00:00"}, std::pair{"B01", "2025-01-14 10:30:00"},
          std::pair{"B02", "2025-01-14 09:00:00"}})
        common::gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, "
                                         "BranchCode, CreateDate) VALUES (?, 'MAA', ?, ?, ?)",
                                         {testing::DateOf(kToday), 60000 + next++, std::string(made.first),
                                          *db::DateTime::parse(made.second)});
    struct Trip {
        int runsheet;
        const char *area, *entered, *pod, *returned;
    };
    // The trips cover short and long spans. Run sheet 1 returns within the second it was entered
    // in, run sheet 2 after 61 seconds, and run sheet 5 after 8 hours, 25 minutes and 30 seconds.
    for (const Trip& t : {Trip{1, "A01", "09:15:00:500", "09:15:59:123", "09:15:00"},
                          Trip{2, "A01", "09:00:00:000", "10:30:00:000", "09:01:01"},
                          Trip{5, "A02", "09:15:00:000", "18:00:00:000", "17:40:30"}}) {
        common::gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, AreaCode, "
            "EntryTime, PODScanTime) VALUES (?, ?, 'BLR', ?, ?, ?, ?, ?)",
            {t.runsheet, testing::DateOf(kToday), 70000 + next, next, std::string(t.area), std::string(t.entered),
             std::string(t.pod)});
        // The return is stored as a full date and time, whereas entry and POD scan are texts with
        // milliseconds after a third colon. The day is written out here, so it has to stay the
        // same day as kToday.
        common::gMainConnection->execute("INSERT INTO tbl_DRS_Entry (RunsheetDate, RunsheetNo, Origin, "
                                         "ConsignmentNo, DRS_ScanTime) VALUES (?, ?, 'BLR', ?, ?)",
                                         {testing::DateOf(kToday), t.runsheet, 80000 + next++,
                                          *db::DateTime::parse(std::string("2025-01-14 ") + t.returned)});
    }
}

// Enter in the date and in each list after it, then Show.
std::function<void(StatusKeys&)> enterThenShow(const char* date, int lists) {
    // Captures by value, since the function is kept in the table and runs long after this call has
    // returned. The date has to be a name that lives as long, as the literals in the table do.
    return [=](StatusKeys& driver) {
        driver.focus(date);
        // Runs once more than the number of lists, the extra Enter being the one in the date: with
        // one list it presses twice, with none once.
        for (int i = 0; i <= lists; ++i) driver.press(ui::key::Return);
        driver.click("cmdShow");
    };
}

// A new screen needs only an entry here. The same form may stand twice: the area status report is
// shot once after Show and once after Reprint, and the cumulative report is opened by two menu
// items with different captions, the manifest kind taking one Enter more. The fourth text names
// the picture, so it has to differ between entries.
const StatusShot kStatusShots[] = {
    {"mnuNonclosed", "frmNonClosedRunDetails", "Non Closed RunSheet Details Report", "non-closed-runsheets",
     areaLines, "dtpRunsheetDate",
     [](StatusKeys& driver) {
         driver.focus("dtpRunsheetDate");
         driver.press(ui::key::Return);
         driver.pick("cboBranch", "ZNP");
         driver.press(ui::key::Return);
         driver.press(ui::key::Return);
         driver.click("cmdShow");
     },
     "msgRunsheet"},
    {"mnu_NonPrinted_DRS", "frmNonPrintedRS", "Non Printed Runsheet Details", "non-printed-runsheets",
     [](DeliveryStation& s) {
         // Besides its rows this screen gets the admin connection and a branch phone number, both
         // kept in globals.
         common::gAdminConnection = s.station.openAdmin();
         common::gMainBranchPhone = "0431-2400100";
         areaLines(s);
     },
     "dtpFromDate",
     [](StatusKeys& driver) {
         driver.setDate("dtpFromDate", testing::ReportStation::At(kToday));
         driver.press(ui::key::Return);
         driver.press(ui::key::Return);
         driver.click("cmdShow");
     },
     "cmdShow"},
    {"mnuSepRunAreaStatusWiseRpt", "frmRunSheetAreaStatusRpt", "RunSheet Area Wise Status Report",
     "area-status-report", areaLines, "dtpRunSheetDate", enterThenShow("dtpRunSheetDate", 1), "msgRunsheet"},
    {"mnuSepRunAreaStatusWiseRpt", "frmRunSheetAreaStatusRpt", "RunSheet Area Wise Status Report",
     "area-status-reprint", areaLines, "dtpRunSheetDate",
     [](StatusKeys& driver) {
         // Builds the usual script and runs it at once, so that Reprint is clicked on a grid
         // already filled.
         enterThenShow("dtpRunSheetDate", 1)(driver);
         driver.click("cmdReprint");
     },
     "txtStartPageNo"},
    {"mnuRunsheetAreaWiseReport", "frmRunSheetAreaRpt", "RunSheet Area Name wise Report", "area-name-report",
     areaLines, "dtpRunSheetDate", enterThenShow("dtpRunSheetDate", 1), "msgRunsheet"},
    {"mnuRunsheetCumulative", "frmCumulativeReport", "DateWise Cumulative Report  -  Runsheet",
     "cumulative-runsheet-report", areaLines, "dtpDate", enterThenShow("dtpDate", 0), "msgGrid"},
    {"mnuManifestCumulative", "frmCumulativeReport", "DateWise Cumulative Report  -  Incoming Manifest",
     "cumulative-manifest-report", manifestLines, "dtpDate", enterThenShow("dtpDate", 1), "msgGrid"},
    {"mnu_reason_wise_rpt", "frmReasonWiseReport", "Reason wise Non Delivery Report.", "reason-wise-report", reasonLines,
     "dtpFromDate",
     [](StatusKeys& driver) {
         // Both dates are set to the day of the rows, each followed by its own Enter, before the
         // report is processed.
         driver.setDate("dtpFromDate", testing::ReportStation::At(kToday));
         driver.press(ui::key::Return);
         driver.setDate("dtpToDate", testing::ReportStation::At(kToday));
         driver.press(ui::key::Return);
         // Queued ahead of the click, because Process puts up a message that has to be answered
         // before the script can go on to Show.
         driver.answerDefault();
         driver.click("cmdProcess");
         driver.press(ui::key::Return);
         driver.click("cmdShow");
     },
     "cmdShow"},
    {"mnu_Branch_Delivery_Report", "frmBranchWiseLocalNDRpt", " Branch wise Delivery Report - Local Manifest", "local-delivery-report",
     localManifests, "dtpFromDate", [](StatusKeys& driver) { driver.click("cmdShow"); }, "msgDel"},
    {"mnu_Delivery_Time_Report", "frmDRSTimeDetails", "Delivery Runsheet Details", "delivery-time-report",
     deliveryTimes, "dtpFromDate",
     [](StatusKeys& driver) {
         // No focus call is needed, as the form opens at its start date and the Enter goes there.
         driver.press(ui::key::Return);
         driver.click("cmdShow");
     },
     "cmdShow"},
};

class StatusReportScreenshot : public ::testing::TestWithParam<StatusShot> {};

// The whole check lies in the shared helper; what differs between screens comes from the entry
// alone.
TEST_P(StatusReportScreenshot, OpensAtItsFirstBoxAndShowsItsRows) { testing::ExpectMenuScreenshot(GetParam()); }

// Makes one test for each entry of the table and lets ShotName() name it, so a single screen can
// be run by a filter.
INSTANTIATE_TEST_SUITE_P(EachScreen, StatusReportScreenshot, ::testing::ValuesIn(kStatusShots), testing::ShotName());

} // namespace
} // namespace despatchly::reports
