// The run sheet report screens' print commands in the table of every print
// command (support/print_fit.h): opened by the menu command, printed with
// the print button. A new print command joins with one row of the table.

#include "report_station.h"
#include "runsheet_rows.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "support/print_fit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::ReportStation;
using PrintCommand = testing::PrintCommand<ReportStation>;

// Enter on the user and machine lists (blank: all), then Show, Enter in
// the grid and Print.
void PrintEntryTimes(ReportStation& s, const char* item) {
    // The script runs inside openFromMenu while the screen is modal, so all of its keys are
    // pressed before this call returns.
    s.openFromMenu(item, "frmUserMFRpt", [&](ui::Form&) {
        s.driver.setDate("dtpDate", ReportStation::At(ReportStation::Today()));
        s.driver.press(ui::key::Return);
        s.driver.press(ui::key::Return);
        s.driver.press(ui::key::Return);
        s.driver.click("cmdShow");
        s.driver.press(ui::key::Return);
        s.driver.click("cmdPrint");
    });
}

// A manifest of one line for each row.
void ManifestEntries(ReportStation&, int first, int last) {
    // The manifest and consignment numbers come from i, so a later range adds fresh rows: row 1 is
    // manifest 101 with consignment 80001, row 46 is 146 with 80046. Every row has the same user,
    // machine and day, so one Show finds them together.
    for (int i = first; i <= last; ++i)
        common::gMainConnection->execute(
            "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
            "Status, EntryTime, ManifestBy, MachineId) VALUES (?, ?, 'MAA', 'BLR', ?, 1, 'A', '07:05:09:000', "
            "'KUMARASWAMYRAJ', 'COUNTER-PC-01')",
            {testing::DateOf(ReportStation::Today()), 100 + i, 80000 + i});
}

// The run sheets of ANAND on PC1, one for each row.
void UserRunsheets(ReportStation&, int first, int last) {
    // The headers share one area and one staff member, added just with row 1. A range that starts
    // higher relies on an earlier call having added them.
    if (first == 1) {
        testing::AddArea("A01", "Gandhi Nagar");
        testing::AddStaff(7, "Murugan");
    }
    // Row 3 becomes run sheet 103. Area, staff, user and machine stay the same, so picking either
    // the user or the machine lists the whole range.
    for (int i = first; i <= last; ++i)
        testing::AddHeader({ReportStation::Today(), 100 + i, "A01", "7", "Manual", 3, "anand", "PC1"});
}

// The user and machine reports open the same form, and `name` is what tells them apart: it has to
// match the user or the machine that UserRunsheets stores.
void PrintUserWise(ReportStation& s, const char* item, const std::string& name) {
    s.openFromMenu(item, "frmUserWiseReport", [&](ui::Form&) {
        s.driver.setDate("dtpFromDate", ReportStation::At(ReportStation::Today()));
        s.driver.press(ui::key::Return);
        // Both ends of the range are the day UserRunsheets fills; another date here would leave
        // its rows out.
        s.driver.setDate("dtpToDate", ReportStation::At(ReportStation::Today()));
        s.driver.press(ui::key::Return);
        s.driver.pick("cboNameWise", name);
        s.driver.press(ui::key::Return);
        s.driver.click("cmdPrint");
    });
}

// Each fill function takes an inclusive range of rows, first to last, and writes them to the
// database. The print function after it takes no rows: it opens the screen with dates and names
// that have to match what the fill wrote.
const PrintCommand kCommands[] = {
    // A day line for each day of the range: a month is its fullest page.
    {"RunsheetMonthlyReport", 30, "Date      Branch Code",
     [](ReportStation&, int first, int last) {
         // The row number is also the day of January 2025, so the range has to stay within 1 to
         // 31. Row 32 would fall on 1 February, outside the dates the print step asks for.
         for (int d = first; d <= last; ++d) {
             const local_days date{year{2025} / 1 / day{static_cast<unsigned>(d)}};
             testing::AddRunsheet(date, d, "B1");
             testing::AddLine({date, 1, "D", "TRZ", 1000 + d, d, "DE"});
         }
     },
     [](ReportStation& s) {
         s.openFromMenu("mnu_RunsheetMonthlyReport", "frmRunMonthlyRpt", [&](ui::Form&) {
             // The dates are fixed here, not taken from Today(), because the fill spreads its rows
             // over the whole of January.
             s.driver.setDate("dtpFromDate", ReportStation::At(local_days{year{2025} / 1 / 1}));
             s.driver.press(ui::key::Return);
             s.driver.setDate("dtpToDate", ReportStation::At(local_days{year{2025} / 1 / 31}));
             s.driver.press(ui::key::Return);
             // Typed text goes to the focused control, so the branch box is focused first. B1 is
             // the branch the fill gives its run sheets.
             s.driver.focus("cboBranchCode");
             s.driver.type("B1");
             s.driver.press(ui::key::Return);
             s.driver.click("cmdShow");
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
    {"RunsheetAreaCumulative", 45, "Sl.No  Origin",
     [](ReportStation& s, int first, int last) {
         // One row is one area, not one line: areas AR101, AR102 and AR103 get 2, 3 and 1 lines,
         // so their totals differ while the number of areas still equals the number of rows.
         for (int i = first; i <= last; ++i)
             s.addRunsheetLines(ReportStation::Today(), "AR" + std::to_string(100 + i), i % 3 + 1);
     },
     [](ReportStation& s) {
         // No date is entered: the screen keeps the one it opens with, while the station's clock
         // stands on Today(), the day the fill uses.
         s.openFromMenu("mnuRunsheetCumulativeArea", "frmRunAreaCumRpt", [&](ui::Form&) {
             s.driver.press(ui::key::Return);
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
    // Its statuses print on without page breaks: a page of them.
    {"ManifestCumulative", 45, "Sl.No  Status",
     [](ReportStation& s, int first, int last) {
         // Each row gets a status code of its own, S101, S102 and so on, because lines that shared
         // a status would be counted together instead of adding to the list.
         for (int i = first; i <= last; ++i)
             s.addManifestLines(ReportStation::Today(), "S" + std::to_string(100 + i), 1);
     },
     [](ReportStation& s) {
         // This item opens the same form name as the area report above, but here Show is clicked
         // and the grid entered before Print.
         s.openFromMenu("mnuManifestCumulativeRpt", "frmRunAreaCumRpt", [&](ui::Form&) {
             s.driver.press(ui::key::Return);
             s.driver.click("cmdShow");
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
    // One page of the day's counts, however many lines.
    {"RunsheetDailyReport", 1, "Particulars",
     [](ReportStation&, int first, int last) {
         for (int i = first; i <= last; ++i) testing::AddLine({ReportStation::Today(), 1, "D", "BLR", 1000 + i});
     },
     [](ReportStation& s) {
         // The branch has to be set before the menu command, since the screen is opened, printed
         // and closed within the next call.
         common::gBranchCode = "ZNP";
         s.openFromMenu("mnu_RunsheetDailyReport", "frmRunSheetDailyReport", [&](ui::Form&) {
             s.driver.setDate("dtpDate", ReportStation::At(ReportStation::Today()));
             s.driver.press(ui::key::Return);
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
    {"RunsheetEntryTimes", 45, "S.No Area Name",
     [](ReportStation&, int first, int last) {
         if (first == 1) testing::AddArea("A01", "Gandhi Nagar");
         for (int i = first; i <= last; ++i) {
             // The header and its timed line agree on day, run sheet number and area: row 5 is run
             // sheet 105 in both.
             testing::AddHeader({ReportStation::Today(), 100 + i, "A01", "7", "Scanner", 1});
             testing::AddTimedLine(ReportStation::Today(), 100 + i, "A01", 1, "Gandhi Nagar", "08:00:00:000");
         }
     },
     [](ReportStation& s) {
         s.openFromMenu("mnu_EntryTimeRpt", "frmRunShtTimeRpt", [&](ui::Form&) {
             s.driver.setDate("dtpRunSheetDate", ReportStation::At(ReportStation::Today()));
             s.driver.press(ui::key::Return);
             s.driver.click("cmdShow");
             s.driver.press(ui::key::Return);
             s.driver.click("cmdPrint");
         });
     }},
    {"RunsheetsUserWise", 55, "S.No. Runsheet No", UserRunsheets,
     [](ReportStation& s) { PrintUserWise(s, "mnuUserWise", "anand"); }},
    {"RunsheetsMachineWise", 55, "S.No. Runsheet No", UserRunsheets,
     [](ReportStation& s) { PrintUserWise(s, "mnuMachineWise", "PC1"); }},
    {"ManifestEntryTimes", 55, "S.No", ManifestEntries,
     [](ReportStation& s) { PrintEntryTimes(s, "mnu_IncMF_EntryTime_Rpt"); }},
    {"ManifestEntryTimesUserWise", 55, "S.No", ManifestEntries,
     [](ReportStation& s) { PrintEntryTimes(s, "mnu_IncMFUserReport"); }},
    {"RunsheetEntryTimesUserWise", 55, "S.No",
     [](ReportStation&, int first, int last) {
         // Unlike the manifest fill, all rows are lines of one run sheet, 31; the serial and
         // consignment numbers keep them apart, so row 2 is serial 2 with consignment 80002.
         for (int i = first; i <= last; ++i)
             common::gMainConnection->execute(
                 "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
                 "RunsheetMode, BranchCode, EntryTime, CreateUser, MachineId) VALUES (31, ?, 'A01', 'BLR', ?, ?, "
                 "'Scanner', 'ZNP', '07:05:09:000', 'KUMARASWAMYRAJ', 'COUNTER-PC-01')",
                 {testing::DateOf(ReportStation::Today()), 80000 + i, i});
     },
     [](ReportStation& s) { PrintEntryTimes(s, "mnu_UserMFTime_Report"); }},
};

class RunsheetReportPrintFit : public ::testing::TestWithParam<PrintCommand> {};

TEST_P(RunsheetReportPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    // The station is made in the test body, so each command starts from freshly set shared state
    // and sees no rows of the command before it.
    ReportStation s;
    // UseStyle is static and changes shared settings, so the check can switch between laser and
    // dot matrix on the same station and print again.
    testing::ExpectEveryPageOnItsSheet(s, GetParam(), *s.printer, ReportStation::UseStyle);
}

// GoogleTest needs parameter names that are unique and made of letters, digits and underscores,
// which the names in the table's first column keep to.
INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, RunsheetReportPrintFit, ::testing::ValuesIn(kCommands), testing::RowName());

} // namespace
} // namespace despatchly::reports
