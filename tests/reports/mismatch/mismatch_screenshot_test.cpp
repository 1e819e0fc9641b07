// The mismatch report screens opened by their menu commands in a real Qt
// window (the offscreen platform under the test runner), on a station whose
// registers disagree, their lists filled; saved as screenshots. Each opens
// on its first box, and shows no caption cut, no value wider than its
// column and no control over another.

#include "mismatch_station.h"
#include "report_screenshot.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_imf_mismatch_rpt.h"
#include "reports/mismatch/frm_inc_mf_status_wise_rpt.h"
#include "reports/mismatch/frm_local_booking_rpt.h"
#include "reports/mismatch/frm_local_mismatch.h"
#include "reports/mismatch/frm_mis_match_reports.h"
#include "reports/mismatch/frm_misroute_mismatch.h"
#include "reports/mismatch/frm_otc_mismatch_rpt.h"
#include "reports/mismatch/frm_ret_docs_omf_rpt.h"
#include "reports/mismatch/frm_runvs_imf.h"
#include "reports/mismatch/frm_weight_mismatch.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using testing::MismatchStation;

// Bound while the file's statics are initialised, ahead of the constants below, because Qt needs a
// QApplication in place before a widget is built.
const QApplication& kShotQt = testing::QtTestApplication();

// Lower bound for the report ranges. The constructor dates its rows today or one or two days back,
// so a range from here to today holds them, and kShotFrom plus one day is the day of consignment
// 712345672.
const local_days kShotFrom = MismatchStation::Today() - days{3};

// Picks by exact text rather than by position. The loop does not stop at a match, so of two equal
// entries the last is left chosen.
void ChooseEntry(ui::ComboBox& list, const std::string& entry) {
    // Clearing first means an entry missing from the list leaves nothing chosen, instead of an
    // earlier choice that would pass for the wanted one.
    list.setListIndex(-1);
    for (int i = 0; i < list.listCount(); ++i)
        if (list.list(i) == entry) list.setListIndex(i);
}

// A station whose registers of the last days disagree in every way the
// mismatch reports look for, with values as wide as a station's.
class MismatchScreenshotTest : public ::testing::Test, public MismatchStation {
protected:
    // Seeds the station before the test body runs. The admin connection is opened first because
    // the branch rows are written through it; the register rows go through gMainConnection inside
    // one transaction.
    MismatchScreenshotTest() {
        gAdminConnection = station.openAdmin();
        gUserName = "SUPERVISOR";
        gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES "
                                  "('ZNP', 'ZENPUR', 1), ('ZNP01', 'ZENPUR NORTH', 0)");
        city("BLR", "BANGALORE");
        city("DEL", "DELHI");
        db::Transaction transaction(*gMainConnection);
        // Passes 1 to 4 give consignments 712345671 to 712345674, odd ones from BLR and even ones
        // from DEL. The days back are i % 3, so 1, 2, 0 and 1. Adding 100, 200, 300, 400 or 500 to
        // the number keeps the registers apart: a booking such as 712345971 has no runsheet row,
        // which is what makes them disagree.
        for (int i = 1; i <= 4; ++i) {
            const long long number = 712345670 + i;
            const std::string origin = i % 2 ? "BLR" : "DEL";
            const local_days day = Today() - days{i % 3};
            manifest("Run_Manifest", day, origin, number, "12.500");
            manifest("Run_HOTCManifest", day, origin, number + 100, "3.250");
            // Shares its number with the Run_HOTCManifest row above but not its weight: 4.75
            // against 3.250, a difference of 1.5, well over the 0.100 typed into the OTC screen.
            otc(origin, number + 100, 4.75);
            // Pass 1 keeps the manifest's number, so 712345671 stands in both registers with
            // 13.750 against 12.500 and can show a weight difference. Later passes add 200, so
            // 712345672 is on the manifest while the runsheet has 712345872.
            runsheet(day, origin, number + (i == 1 ? 0 : 200), i <= 2 ? "MD" : "DL", "13.750");
            // Dated today whatever the pass's day. Odd consignments get "Return" and even ones
            // "Misroute", so a report on either status has two to find.
            ndAction(Today(), {.consignment = number, .status = i % 2 ? "Return" : "Misroute", .branch = "ZNP01",
                               .remainderNo = 2, .forward = "HYD",
                               .from = {"SHREE GANESH TRADERS", "12 TEMPLE STREET", "MG ROAD", "ZENPUR"},
                               .to = {"ABC ENTERPRISES", "PARK STREET", "", ""}});
            pending(origin, number, "CUSTOMER ABSENT");
            booking(day, number + 300);
            local("Run_Branch_LocalManifest", day, origin, number + 400);
            local("Run_LocalManifest", day, origin, number + 500);
        }
        // Two more runsheet rows whose numbers no other register seeded here holds: the loop's
        // numbers end at 712346174 and none of them is 712345999.
        runsheet(Today(), "ZNP", 712345999, "DL", "1.500");
        runsheet(Today(), "BLR", 712346401, "DL", "1.500");
        // The header row for the runsheet; its number must stay equal to the 15401 that runsheet()
        // writes into each detail row.
        gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) VALUES (?, ?, ?)",
                                 {15401, DateOf(Today()), "ZNP01"});
        transaction.commit();
    }
    // The connection is held in a global, so it has to be dropped here, before the MismatchStation
    // base is destroyed; otherwise it would outlive the station and carry over into the next test.
    ~MismatchScreenshotTest() override { gAdminConnection.reset(); }

    // Serves both Run_Manifest and Run_HOTCManifest, which take the same columns. The table name
    // is joined into the SQL because a name cannot be bound as a parameter.
    void manifest(const char* table, local_days day, const std::string& origin, long long number,
                  const char* weight) {
        // The braced values are evaluated left to right, so serial_ has already moved on when the
        // seconds are worked out: the first row gets SerialNo 1 and the time 9:30:02. The % 60
        // keeps the seconds valid however many rows are added.
        gMainConnection->execute(
            std::string("INSERT INTO ") + table +
                " (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Weight, Status, Remarks, "
                "MachineId, ManifestBy, CreateDate) VALUES (?, 250114, 'MAA', ?, ?, ?, ?, 'SHORT', 'WET PACKET', "
                "'COUNTER-PC-12', 'CLERK', ?)",
            {DateOf(day), origin, number, serial_++, db::Decimal::parse(weight),
             db::DateTime::dateTime(2025, 1, 14, 9, 30, serial_ % 60)});
    }
    // The row carries no date, so it can be tied to a manifest only by its origin and consignment
    // number.
    void otc(const std::string& origin, long long number, double weight) {
        gMainConnection->execute("INSERT INTO tbl_OTC_Incoming (Origin, ConsignNo, NoOfPcs, Weight) VALUES (?, ?, 1, ?)",
                                 {origin, number, weight});
    }
    // Sheet number, area, staff and branch are fixed, so rows differ by day, origin, consignment,
    // serial, reason and weight. The day is bound twice, as the runsheet date and as
    // ReturnPODDate.
    void runsheet(local_days day, const std::string& origin, long long number, const char* reason,
                  const char* weight) {
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
            "SerialNo, ReasonCode, RunsheetMode, BranchCode, Weight, Bar_RSNo, PageNo, AreaName, DRSNo, "
            "ReturnPODDate) VALUES (15401, ?, 'A01', '4001', ?, ?, ?, ?, 'Scanner', 'ZNP01', ?, 250114001, 12, "
            "'KORAMANGALA', 15401, ?)",
            {DateOf(day), origin, number, serial_++, std::string(reason), db::Decimal::parse(weight), DateOf(day)});
    }
    // Dated today and not by the pass's day. The pending screens' steps set no dates, so they work
    // with the range the screen opens on.
    void pending(const std::string& origin, long long number, const char* remarks) {
        gMainConnection->execute("INSERT INTO PendingDoc (PendingDate, Origin, ConsignmentNo, BranchCode, SerialNo, "
                                 "Remarks) VALUES (?, ?, ?, 'ZNP01', ?, ?)",
                                 {DateOf(Today()), origin, number, serial_++, std::string(remarks)});
    }
    void booking(local_days day, long long number) {
        gMainConnection->execute("INSERT INTO tbl_Local_Booking (Bk_Date, ConsignmentNo, Destination, Weight, "
                                 "TranMode, BMode, Branch, Create_User) VALUES (?, ?, 'MAA', 1.5, 'AIR', 'CASH', "
                                 "'ZNP', 'BOOKER')",
                                 {DateOf(day), number});
    }
    // Fills either the branch or the head table, whose columns are the same; the caller's
    // different number offsets keep a consignment from appearing in both.
    void local(const char* table, local_days day, const std::string& origin, long long number) {
        gMainConnection->execute(std::string("INSERT INTO ") + table +
                                     " (ManifestDate, BranchCode, Origin, ConsignmentNo, Weight) VALUES (?, 'ZNP01', "
                                     "?, ?, 12.5)",
                                 {DateOf(day), origin, number});
    }

    // Shared by the manifest, runsheet and pending rows, so a serial number is not repeated
    // between them.
    int serial_ = 1;
};

using MismatchShot = testing::ScreenShot<MismatchStation>;

// Enter in each of the first `boxes` boxes from `first` on.
void EnterThrough(MismatchStation& s, const char* first, int boxes) {
    // Focus is set by name just once. Each later Return goes to whatever control the screen has
    // moved to, so the count has to follow the form's own order of boxes.
    s.driver.focus(first);
    for (int i = 0; i < boxes; ++i) s.driver.press(ui::key::Return);
}

// Sets each date before pressing Return, so that the form handles the new value as the box is
// left. The mismatch date is two days back, the day of manifest consignment 712345672, and the
// range runs from kShotFrom to today.
void ShowMonthMismatch(MismatchStation& s, ui::Form& form) {
    // The cast is unchecked: the table row using this step must open a frmMisMatchReports.
    auto& screen = static_cast<frmMisMatchReports&>(form);
    s.driver.focus("dtpMismatchDate");
    screen.dtpMismatchDate.setValue(MismatchStation::At(kShotFrom + days{1}));
    s.driver.press(ui::key::Return);
    screen.dtpFromDate.setValue(MismatchStation::At(kShotFrom));
    s.driver.press(ui::key::Return);
    screen.dtpToDate.setValue(MismatchStation::At(MismatchStation::Today()));
    s.driver.press(ui::key::Return);
    s.driver.focus("optRS");
    screen.optRS.setValue(true);
    s.driver.press(ui::key::Return);
    s.driver.click("cmdShow");
}

// Also used for frmHOLocalMismatch and frmBranchLocalMismatch, so the cast holds only while those
// are frmLocalMismatch or derive from it. The runsheets flag changes one thing, moving the focus
// to optRun before the two Returns.
void ShowLocal(MismatchStation& s, ui::Form& form, bool runsheets) {
    auto& screen = static_cast<frmLocalMismatch&>(form);
    screen.dtpFromDate.setValue(MismatchStation::At(kShotFrom));
    screen.dtpToDate.setValue(MismatchStation::At(MismatchStation::Today()));
    EnterThrough(s, "dtpFromDate", 2);
    if (runsheets) s.driver.focus("optRun");
    s.driver.press(ui::key::Return);
    s.driver.press(ui::key::Return);
    s.driver.click("cmdShow");
}

// Shared by the frmLocalBookingRpt and frmLocalMismatchRpt rows, so both must fit the cast. Only
// the two from dates are moved back; the other dates stay as the screen opened them.
void ShowLocalBooking(MismatchStation& s, ui::Form& form) {
    auto& screen = static_cast<frmLocalBookingRpt&>(form);
    for (ui::DatePicker* picker : {&screen.dtpRS_FromDate, &screen.dtpBkFromDate})
        picker->setValue(MismatchStation::At(kShotFrom));
    EnterThrough(s, "dtpRS_FromDate", 4);
    // The answer is arranged ahead of the click, since a message may come up while the click is
    // still being handled. It is arranged again before cmdShow.
    s.driver.answerDefault();
    // The visibility check lets one step serve a screen whether or not it offers this button.
    if (screen.cmdProcess.visible()) s.driver.click("cmdProcess");
    s.driver.answerDefault();
    s.driver.click("cmdShow");
    s.driver.clearMessages();
}

// Each row gives the menu command, form name, picture file, expected caption, first box and the
// steps that fill the list. A command or form may recur, as mnu_LocalMismatch does, but the file
// names must differ or one picture would replace another.
const MismatchShot kMismatchShots[] = {
    {"mnuManifestMatch", "frmMisMatchReports", "manifest-mismatch-display.png",
     "Zenpur Express - Manifest Mismatch Display", "dtpMismatchDate", ShowMonthMismatch},
    {"mnu_PendingMisMatch_Report", "frmPendingMismatch", "pending-mismatch-report.png",
     "Pending Documents Mismatch Report.", "dtpFromDate",
     [](MismatchStation& s, ui::Form&) {
         EnterThrough(s, "dtpFromDate", 2);
         s.driver.click("cmdShow");
     }},
    {"mnu_PendingNonDelMisMatch_Report", "frmPendNDMismatchReport", "pending-nd-mismatch-report.png",
     "Non Delivery Mismatch Report", "dtpFromDate",
     [](MismatchStation& s, ui::Form&) {
         EnterThrough(s, "dtpFromDate", 2);
         s.driver.click("cmdShow");
     }},
    {"mnuStatus", "frmIncMFStatusWiseRpt", "status-wise-report.png", "Incoming Manifest StatusWise Report", "dtpDate",
     [](MismatchStation& s, ui::Form& form) {
         // Two days back, where the seeded manifest has consignment 712345672.
         static_cast<frmIncMFStatusWiseRpt&>(form).dtpDate.setValue(MismatchStation::At(kShotFrom + days{1}));
         EnterThrough(s, "dtpDate", 2);
         s.driver.click("cmdShow");
     }},
    {"muIncMFRetPOD", "frmMisMatchIncMFRetPod", "manifest-return-pod-mismatch.png",
     "Zenpur Express - Manifest Mismatch Display", "dtpMismatchDate",
     [](MismatchStation& s, ui::Form&) { EnterThrough(s, "dtpMismatchDate", 2); }},
    {"mnuRetPodvsIncMF", "frmMisMatchIncMFRetPod", "return-pod-manifest-mismatch.png",
     "Zenpur Express - RunSheet Mismatch Display", "dtpMismatchDate",
     [](MismatchStation& s, ui::Form&) { EnterThrough(s, "dtpMismatchDate", 2); }},
    {"mnuRetOMFRpt", "frmRetDocsOMFRpt", "returns-against-outgoing.png",
     "Return/Misrote Docs. Vs O.M.F Docs. Mismatch Report", "dtpRetDate",
     [](MismatchStation& s, ui::Form& form) {
         EnterThrough(s, "dtpRetDate", 1);
         // Matches the status given to the odd consignments, 712345671 and 712345673.
         ChooseEntry(static_cast<frmRetDocsOMFRpt&>(form).cboDelType, "Return");
         s.driver.press(ui::key::Return);
         s.driver.press(ui::key::Return);
         s.driver.click("CmdShow");
     }},
    {"mnu_mis_run_omf", "frmMisrouteMismatch", "misroutes-against-outgoing.png",
     "Runsheet Misroute Docs Vs OMF Mismatch Report.", "dtpRunDate",
     [](MismatchStation& s, ui::Form& form) {
         auto& screen = static_cast<frmMisrouteMismatch&>(form);
         // Yesterday holds the runsheet rows of passes 1 and 4.
         screen.dtpRunDate.setValue(MismatchStation::At(MismatchStation::Today() - days{1}));
         EnterThrough(s, "dtpRunDate", 3);
         ChooseEntry(screen.cboReason, "Misroute");
         s.driver.click("cmdShow");
     }},
    {"mnu_LocalMismatch", "frmLocalMismatch", "branch-local-mismatch.png",
     "Branch Local Mismatch Vs Runsheet Mismatch Report", "dtpFromDate",
     [](MismatchStation& s, ui::Form& form) { ShowLocal(s, form, false); }},
    {"mnu_LocalMismatch", "frmLocalMismatch", "branch-local-mismatch-runsheets.png",
     "Branch Local Mismatch Vs Runsheet Mismatch Report", "dtpFromDate",
     [](MismatchStation& s, ui::Form& form) { ShowLocal(s, form, true); }},
    {"mnu_Ho_localMismatch", "frmHOLocalMismatch", "ho-local-mismatch.png",
     "HO Local Mismatch Vs Runsheet Mismatch Report", "dtpFromDate",
     [](MismatchStation& s, ui::Form& form) { ShowLocal(s, form, false); }},
    {"mnu_HOVsBranch", "frmBranchLocalMismatch", "ho-against-branch-local.png",
     "HO Local MF Vs Branch Local MF Mismatch Report", "dtpFromDate",
     [](MismatchStation& s, ui::Form& form) { ShowLocal(s, form, false); }},
    {"mnu_rs_imf_mismatch", "frmWeightMismatch", "runsheet-weight-mismatch.png",
     "Runsheet Vs Incoming Manifest Weight Mismatch", "dtpFromDate",
     [](MismatchStation& s, ui::Form& form) {
         auto& screen = static_cast<frmWeightMismatch&>(form);
         screen.dtpFromDate.setValue(MismatchStation::At(kShotFrom));
         EnterThrough(s, "dtpFromDate", 2);
         s.driver.click("cmdProcess");
         // The runsheet weight comes first in this choice, so 712345671 gives 13.750 - 12.500 =
         // 1.250, which passes the >= 0.300 set below.
         ChooseEntry(screen.cboType, "RS Weight - IMF Weight");
         ChooseEntry(screen.cboWgtOpt, ">=");
         screen.txtWeight.setText("0.300");
         s.driver.click("cmdShow");
     }},
    {"mnu_OTC_Mismatch_Report", "frmOTCMismatch_Rpt", "otc-weight-mismatch.png", "OTC Mismatch Report", "dtpFromDate",
     [](MismatchStation& s, ui::Form& form) {
         auto& screen = static_cast<frmOTCMismatch_Rpt&>(form);
         screen.dtpFromDate.setValue(MismatchStation::At(kShotFrom));
         screen.dtpToDate.setValue(MismatchStation::At(MismatchStation::Today()));
         EnterThrough(s, "dtpFromDate", 2);
         screen.txtDiff.setText("0.100");
         s.driver.press(ui::key::Return);
         s.driver.click("cmdShow");
     }},
    {"mnu_local_booking_rpt", "frmLocalBookingRpt", "local-booking-mismatch.png", "Local Booking Mismatch Report.",
     "dtpRS_FromDate", ShowLocalBooking},
    {"mnu_Local_Mismatch_Rpt", "frmLocalMismatchRpt", "local-documents-mismatch.png",
     "Runsheet Local Mismatch Documents Report.", "dtpRS_FromDate", ShowLocalBooking},
    {"mnuRuns_MFDAte", "frmRunvsIMF", "runsheet-against-manifest.png", "Runsheet Vs Incoming Manifest",
     "dtpFromDate",
     [](MismatchStation& s, ui::Form& form) {
         auto& screen = static_cast<frmRunvsIMF&>(form);
         screen.dtpFromDate.setValue(MismatchStation::At(kShotFrom));
         screen.dtpToDate.setValue(MismatchStation::At(MismatchStation::Today()));
         EnterThrough(s, "dtpFromDate", 4);
         s.driver.click("cmdShow");
     }},
    {"mnu_IMF_RS_MF_Rpt", "frmIMFMismatchRpt", "manifest-against-runsheets-outgoing.png",
     "Incoming Manifest Mismatch Report", "dtpIMFDate",
     [](MismatchStation& s, ui::Form& form) {
         auto& screen = static_cast<frmIMFMismatchRpt&>(form);
         // One manifest day is set against wider runsheet and outgoing ranges that start at
         // kShotFrom. Its consignment 712345672 has no runsheet row, so it counts as a mismatch.
         screen.dtpIMFDate.setValue(MismatchStation::At(kShotFrom + days{1}));
         screen.dtpRSFromDate.setValue(MismatchStation::At(kShotFrom));
         screen.dtpMFFromDate.setValue(MismatchStation::At(kShotFrom));
         EnterThrough(s, "dtpIMFDate", 5);
         ChooseEntry(screen.cboOrder, "ManifestDate,Origin,ConsignmentNo");
         s.driver.type("\r");
         s.driver.click("cmdShow");
     }},
};

// The fixture is built once for this test, so the whole table runs against a single seeding. A new
// screen needs a row in the table and, if its list would be empty, rows in the constructor.
TEST_F(MismatchScreenshotTest, EachScreenOpensOnItsFirstBoxAndShowsItsListWhole) {
    testing::ExpectScreensShownWhole<MismatchStation>(*this, kMismatchShots);
}

} // namespace
} // namespace despatchly::reports
