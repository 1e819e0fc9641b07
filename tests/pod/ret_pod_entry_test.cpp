// The return POD entry opened through its menu item on a scratch station:
// the header with the run sheet checks, the last delivery time, the scan of
// each returned consignment and the grid's edit and delete keys.

#include "ret_pod_entry_station.h"

#include "common/shared_state.h"
#include "support/scan_trips.h"

#include <gtest/gtest.h>

#include <chrono>

namespace despatchly::testing {
namespace {

using namespace common;
using namespace std::chrono;

const db::DateTime kDay = kReturnPodDay;

using RetPodEntry = RetPodEntryBase;

// Follows one run sheet from the header through two scans under different reasons. The refusals on
// the way must leave the entry where it can go on.
TEST_F(RetPodEntry, ReturnedRunsheetIsTakenScannedAndGetsOneHeader) {
    pod::frmRetPODCheckEntry& screen = Header("345");
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
    EXPECT_EQ(screen.txtBranchCode.text(), "CENTRAL BRANCH");
    EXPECT_EQ(screen.txtStaffName.text(), "RAVI");
    EXPECT_EQ(screen.txtAreaCode.text(), "NORTH ZONE");
    EXPECT_EQ(screen.txtTotalDocs.text(), "3");
    EXPECT_EQ(screen.txtDelvyPoints.text(), "3");
    EXPECT_EQ(screen.lblTotDocs.caption(), "3");
    EXPECT_EQ(screen.lblLastDrsTime.caption(), "09:15:20");
    EXPECT_EQ(driver.focusedName(), "dtpPTime");

    // The answer is queued before the key that raises the prompt, since the prompt comes up while
    // Enter runs.
    driver.answerDefault();
    Enter();
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Enter Correct Last Delivery Time"});
    // An hour past the clock's 15:00 is refused, and the box goes back to the run sheet's last
    // entry time, 09:15:20.
    screen.dtpPTime.userSetValue(local_days{year{2024} / 3 / 7} + hours{16});
    driver.answerDefault();
    Enter();
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Delivery Time is Greater than System Time. Select Correct Time"});
    EXPECT_EQ(screen.dtpPTime.text(), "09:15:20");
    screen.dtpPTime.userSetValue(local_days{year{2024} / 3 / 7} + hours{14});
    Enter();
    EXPECT_EQ(driver.focusedName(), "txtDelvyPoints");
    // Nothing is typed here, so the 3 points offered from the three lines stand; the reason typed
    // in small letters is stored as DE.
    Enter("");
    Enter("de");
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");

    Enter("abc123");
    // The line began with branch code B01; the scan writes the branch's name in its place, with
    // the area's name and serial 1 on DRS 345. No mobile number was asked for, hence the "-".
    EXPECT_EQ(Line(123, "DeliveryStatus, ReasonCode, BranchCode, AreaName, DRSNo, DRSSlNo, Mobile_No, SMS_STATUS, SMS_SENT"),
              "D|DE|CENTRAL BRANCH|NORTH ZONE|345|1|-|0|0");
    EXPECT_EQ(gMainConnection->query("SELECT ReturnPODDate FROM RunsheetDetails WHERE ConsignmentNo = 123")
                  .field(0).asDateTime().dateOnly(), kDay);
    // The scan time is checked for its shape alone: twelve characters with a colon after the first
    // eight.
    const std::string scanTime = Line(123, "PODScanTime");
    EXPECT_EQ(scanTime.size(), 12u) << scanTime;
    EXPECT_EQ(scanTime[8], ':') << scanTime;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_ReturnPODMaster WHERE RSNo = 345 AND TotDocs = 3 AND "
                    "ManifestBy = 'OPER1' AND DelvyPoint = 3 AND BranchCode = 'CENTRAL BRANCH' AND StaffName = 'RAVI' "
                    "AND DlyAreaName = 'NORTH ZONE' AND CreateUser = 'OPER1' AND MachineId = 'COUNTER-2'"),
              1);
    // The first scan also writes the header's 14:00 and its 3 points back to the run sheet itself.
    EXPECT_EQ(gMainConnection->query("SELECT LastDelvyTime, DelvyPoint FROM RunsheetMaster WHERE RunsheetNo = 345")
                  .field(0).asText(), "2024-03-07 14:00:00");
    EXPECT_EQ(Count("SELECT DelvyPoint FROM RunsheetMaster WHERE RunsheetNo = 345"), 3);
    EXPECT_EQ(GridRows(), std::vector<std::string>{"1 ABC 123"});
    EXPECT_EQ(screen.lblSerialNo.caption(), "1");
    EXPECT_EQ(screen.lblMessage.caption(), "");

    // Neither a repeated code nor an unknown one raises a prompt; both answer in the message
    // label, so the operator can scan on.
    Enter("ABC123");
    EXPECT_EQ(screen.lblMessage.caption(), "This Consignment No. Already Scanned...");
    Enter("XYZ999");
    EXPECT_EQ(screen.lblMessage.caption(), "XYZ999 Not Found In Runsheet");

    // Two Ups lead from the scan box back to the reason, so it can change between scans without a
    // new header.
    driver.press(ui::key::Up);
    driver.press(ui::key::Up);
    EXPECT_EQ(driver.focusedName(), "txtReasonCode");
    screen.txtReasonCode.setText({});
    Enter("NA");
    // DE led straight to the scan box, while NA asks for a mobile number first.
    EXPECT_EQ(driver.focusedName(), "txtMobileNo");
    driver.answerDefault();
    // Five digits are refused and the box stays open for the full ten.
    Enter("98765");
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Enter 10 Digits Mobile No."});
    Enter("9876543210");
    Enter("ABC124");
    // The mobile number goes to the line with SMS_STATUS 1, where the line scanned under DE has
    // "-" and 0. The serial runs on to 2 across the change of reason.
    EXPECT_EQ(Line(124, "DeliveryStatus, ReasonCode, Mobile_No, SMS_STATUS, DRSSlNo"), "N|NA|9876543210|1|2");
    // The second scan finds the run sheet's header already written and adds no other.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_ReturnPODMaster"), 1);
    // This repeat names the branch and the run sheet, unlike the shorter message ABC123 gave
    // above.
    Enter("ABC124");
    EXPECT_EQ(screen.lblMessage.caption(), "ABC124 AlReady Scanned in CENTRAL BRANCH RunsheetNo : 345");
}

// Each run sheet, the message its checks give and where the entry stands.
TEST_F(RetPodEntry, AScanOnABusyDayTakesNoMoreWorkThanOnAQuietOne) {
    // Without a count of the engine's steps there is nothing to compare, so the test is skipped
    // and not failed.
    if (!EngineCountsSteps())
        GTEST_SKIP() << "the engine does not count its work";
    // ABC123 is scanned before the measuring starts: the first scan also writes the run sheet's
    // header, which would make it dearer than the scans compared.
    ReadyToScan();
    Enter("abc123");
    // Five thousand lines of the day on other run sheets, back on their own
    // return PODs.
    auto busyDay = [&] {
        // Forty lines go to each run sheet: i = 80 gives run sheet 1002 and serial 1. Numbers from
        // 500000 up keep clear of ABC123 to ABC125, and the lines share their day, origin and
        // area, so a search by those alone would have to pass through them.
        AddNumberedRows(*gMainConnection, "RunsheetDetails",
                        "RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, BranchCode, DeliveryStatus, "
                        "ReasonCode, DRSNo, DRSSlNo",
                        "1000 + i / 40, ?, 'AR1', 'ABC', 500000 + i, 'B01', 'D', 'DE', 1000 + i / 40, i % 40 + 1",
                        {kDay}, 5000);
    };
    ExpectScanWorkDoesNotGrowWithTheDay([&](const std::string& code) { Enter(code); }, "abc124", busyDay, "abc125");
    // Serial 3 follows ABC123 and ABC124; the five thousand other lines did not enter the count.
    EXPECT_EQ(Line(125, "DRSNo, DRSSlNo"), "345|3");
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
}

// Each run sheet below differs from the plain 345 in the one or two points its case needs.
TEST_F(RetPodEntry, RunsheetChecks) {
    AddRunsheet(400, kDay, "B02", "AR1");
    AddLine(400, kDay, "ABC", 401, "AR1", 9002, "10:00:00");
    AddRunsheet(410, kDay, "B02", "AR3");
    AddLine(410, kDay, "ABC", 411, "AR3", 9003, "10:00:00");
    // 400 and 410 both belong to B02; this row gives area AR3 of B02 to B01, so 410 is taken at
    // B01 where 400 is refused.
    Month("INSERT INTO Run_AutoDelivery_DRS_Mapping (BranchCode, AreaCode, DRSBranch) VALUES ('B02', 'AR3', 'B01')");
    AddRunsheet(420, kDay, "B01", "AR1");
    // 420 and 430 both have a line without a barcode DRS number. 420 is refused for it, while 430
    // passes because its area, AR2, is listed as an exception.
    AddLine(420, kDay, "ABC", 421, "AR1", std::nullopt, "10:00:00");
    AddRunsheet(430, kDay, "B01", "AR2");
    AddLine(430, kDay, "ABC", 431, "AR2", std::nullopt, "10:00:00");
    Month("INSERT INTO RUN_LED_EXCEPTION_AREA (AreaCode) VALUES ('AR2')");
    // 440 has its barcode DRS number, so what sets it apart is AR2's area type 2.
    AddRunsheet(440, kDay, "B01", "AR2");
    AddLine(440, kDay, "ABC", 441, "AR2", 9004, "10:00:00");
    // The run sheet and its line are of the day before, while the header is entered with 7 March.
    AddRunsheet(450, db::DateTime::date(2024, 3, 6), "B01", "AR1");
    AddLine(450, db::DateTime::date(2024, 3, 6), "ABC", 451, "AR1", 9005, "10:00:00");
    AddRunsheet(460, kDay, "B01", "AR1");
    AddLine(460, kDay, "ABC", 461, "AR1", 9006, "10:00:00");
    // A DRS number on its line makes 460 count as entered before.
    Month("UPDATE RunsheetDetails SET DRSNo = 460, DRSSlNo = 1 WHERE RunsheetNo = 460");
    AddRunsheet(470, kDay, "B01", "AR1");

    struct Case {
        const char* name;
        bool mainOffice;
        const char* runsheet;
        // Empty where the prompt takes its default answer or no prompt is expected.
        std::optional<ui::MsgResult> answer;
        std::vector<std::string> prompts;
        const char* focus;
        // An empty text means the check cleared the number; 420 is refused with its number left in
        // the box.
        const char* runsheetBox;
        const char* area;
    };
    // The office decides some cases: 400 and 450 are refused at a branch as not its own, while the
    // main office takes 400 and gets the date and branch of 450. 2147483647 is the largest signed
    // 32-bit number, so 2147483648 is the first one refused. 9999999999 gets the same message and
    // not "Not Found", so the size is checked before the search.
    const Case cases[] = {
        {"another branch", false, "400", {}, {"This Runsheet is Not Your Branch!. Enter Correct Runsheet No"},
         "txtRunSheetNo", "", ""},
        {"area mapped to the user's branch", false, "410", {}, {}, "dtpPTime", "410", "EAST ZONE"},
        {"a line without barcode DRS number", false, "420", {},
         {"This Runsheet is not Properly Closed.  Kindly print the Runsheet/Allocate Barcode DRS No."}, "txtRunSheetNo",
         "420", ""},
        {"the line in an exception area", false, "430", {}, {}, "dtpPTime", "430", ""},
        {"not found", true, "999", {}, {"This Runsheet No. Not Found. Enter Correct Runsheet No"}, "txtRunSheetNo", "",
         ""},
        {"area of type 2", false, "440", {}, {}, "dtpPTime", "440", ""},
        {"past what a run sheet number keeps", false, "2147483648", {},
         {"RunSheet No is too large: enter at most 2147483647"}, "txtRunSheetNo", "", ""},
        {"ten digits", true, "9999999999", {}, {"RunSheet No is too large: enter at most 2147483647"},
         "txtRunSheetNo", "", ""},
        {"on another date, at a branch", false, "450", {},
         {"This Runsheet is Not Your Branch!. Enter Correct Runsheet No"}, "txtRunSheetNo", "", ""},
        {"on another date, at the main office", true, "450", {},
         {"RSNo Already Exist! in 06-Mar-24 and BranchCode : B01 . Please Type New DRSNo"}, "txtRunSheetNo", "", ""},
        {"entered before, No", false, "460", ui::MsgResult::No, {"RSNo Already Exist Do U Wish to Continue"},
         "txtRunSheetNo", "", ""},
        {"entered before, Yes", false, "460", ui::MsgResult::Yes, {"RSNo Already Exist Do U Wish to Continue"},
         "dtpPTime", "460", "NORTH ZONE"},
        {"main office, another branch", true, "400", {}, {}, "dtpPTime", "400", "NORTH ZONE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gMainOffice = c.mainOffice;
        // For the main office the screen's dates follow this month, so March keeps them on 7
        // March, the day of the run sheets.
        gMonthDatabase = "ZNPMAR24";
        // Header raises the prompt while it enters the number, so the answer has to be waiting
        // before the call.
        if (c.answer)
            driver.answer(*c.answer);
        else if (!c.prompts.empty())
            driver.answerDefault();
        pod::frmRetPODCheckEntry& screen = Header(c.runsheet);
        EXPECT_EQ(TakePrompts(), c.prompts);
        EXPECT_EQ(driver.focusedName(), c.focus);
        EXPECT_EQ(screen.txtRunSheetNo.text(), c.runsheetBox);
        EXPECT_EQ(screen.txtAreaCode.text(), c.area);
        // Yes brings the lines entered before back into the grid, and the serial stands at 1 to
        // count on from there.
        if (std::string(c.runsheet) == "460" && c.answer == ui::MsgResult::Yes) {
            EXPECT_EQ(GridRows(), std::vector<std::string>{"1 ABC 461"});
            EXPECT_EQ(screen.lblSerialNo.caption(), "1");
        }
        // 440 is stored with load 1, yet the screen gives 0 for it in an area of type 2.
        if (std::string(c.runsheet) == "440") {
            EXPECT_EQ(screen.LoadDetails(), 0);
        }
        screen.unload();
        // Header opens a new screen when form_ is null, so no text or message passes from one case
        // to the next.
        form_ = nullptr;
    }
    // Taking a run sheet writes no header row, not even after Yes; that waits for the first scan.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_ReturnPODMaster"), 0);
}

// The clock stands at 7 March and the working month is February: both dates keep the day and take
// the month, giving 7 February.
TEST_F(RetPodEntry, MainOfficeHoldsTheDatesInTheWorkingMonth) {
    gMainOffice = true;
    gMonthDatabase = "ZNPFEB24";
    pod::frmRetPODCheckEntry& screen = Open();
    driver.click("cmdNew");
    Enter();
    EXPECT_EQ(screen.dtpRtnDate.text(), "07-Feb-2024");
    Enter();
    EXPECT_EQ(screen.dtpRSDate.text(), "07-Feb-2024");
}

// Sequences of scans, edits and deletes, and the serials they leave.
TEST_F(RetPodEntry, ScanEditAndDeleteSequences) {
    // The fourth line's 09:00:00 is earlier than 09:15:20, so the last entry time stays as it was.
    AddLine(345, kDay, "ABC", 126, "AR1", 9001, "09:00:00");
    Month("UPDATE RunsheetMaster SET LoadDetails = 1");
    // Scan alone uses code and SelectRow alone uses row; the other kinds carry fillers.
    struct Step {
        enum Kind { Scan, SelectRow, F2, F5Yes, Esc, EmptyReason } kind;
        std::string code;
        int row = 0;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> grid;
        std::vector<std::string> lines; // DRSNo|DRSSlNo of 123..126
        std::vector<std::string> prompts;
    };
    // Serials are not closed up after a delete: F5 on the second of three leaves 1 and 3, and the
    // next scan gets 4. An edit hands its serial on: ABC125 replaces ABC123 as number 1, and
    // ABC123, free again, comes back as number 3. After Esc the row keeps its code and the next
    // scan is added as number 2.
    const Case cases[] = {
        {"F5 in the middle, then a new scan",
         {{Step::Scan, "ABC123", 0}, {Step::Scan, "ABC124", 0}, {Step::Scan, "ABC125", 0}, {Step::SelectRow, "", 2},
          {Step::F5Yes, "", 0}, {Step::Scan, "ABC126", 0}},
         {"1 ABC 123", "3 ABC 125", "4 ABC 126"},
         {"345|1", "NULL|0", "345|3", "345|4"},
         {"Do You Want to Delete this Record"}},
        {"F2 replacing X by Y, then X again",
         {{Step::Scan, "ABC123", 0}, {Step::Scan, "ABC124", 0}, {Step::SelectRow, "", 1}, {Step::F2, "", 0},
          {Step::Scan, "ABC125", 0}, {Step::Scan, "ABC123", 0}},
         {"1 ABC 125", "2 ABC 124", "3 ABC 123"},
         {"345|3", "345|2", "345|1", "NULL|NULL"},
         {}},
        {"F2, Esc, then a scan",
         {{Step::Scan, "ABC123", 0}, {Step::SelectRow, "", 1}, {Step::F2, "", 0}, {Step::Esc, "", 0}, {Step::Scan, "ABC124", 0}},
         {"1 ABC 123", "2 ABC 124"},
         {"345|1", "345|2", "NULL|NULL", "NULL|NULL"},
         {}},
        {"an empty reason box", {{Step::EmptyReason, "", 0}, {Step::Scan, "ABC123", 0}}, {}, {"NULL|NULL", "NULL|NULL", "NULL|NULL", "NULL|NULL"},
         {"Select Reason Code"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from lines with no DRS number or serial, so the "NULL|0" expected above
        // can come from F5 alone.
        Month("UPDATE RunsheetDetails SET DRSNo = NULL, DRSSlNo = NULL, DeliveryStatus = 'D', ReasonCode = NULL");
        Month("DELETE FROM tab_ReturnPODMaster");
        pod::frmRetPODCheckEntry& screen = ReadyToScan();
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Scan: Enter(step.code); break;
            case Step::SelectRow:
                // F3 comes before the row is set, and the F2 or F5 of the next step then acts on
                // that row.
                driver.press(ui::key::F3);
                screen.msgGrid.setRow(step.row);
                break;
            case Step::F2: driver.press(ui::key::F2); break;
            case Step::F5Yes:
                // The delete asks first, so the Yes has to be waiting when F5 is pressed.
                driver.answer(ui::MsgResult::Yes);
                driver.press(ui::key::F5);
                break;
            case Step::Esc:
                driver.press(ui::key::F3);
                driver.press(ui::key::Escape);
                break;
            case Step::EmptyReason:
                // No prompt comes in this step; the answer queued here is for the scan that
                // follows, which asks for the reason and leaves the line alone.
                screen.txtReasonCode.setText({});
                driver.answerDefault();
                break;
            }
        }
        EXPECT_EQ(TakePrompts(), c.prompts);
        EXPECT_EQ(GridRows(), c.grid);
        std::vector<std::string> lines;
        for (long long number : {123, 124, 125, 126}) lines.push_back(Line(number, "DRSNo, DRSSlNo"));
        EXPECT_EQ(lines, c.lines);
        screen.unload();
        form_ = nullptr;
    }
}

// What each typed code does: found, not found, or emptied without a word.
TEST_F(RetPodEntry, ConsignmentCodesAsTyped) {
    struct Case {
        const char* typed;
        const char* status;
        const char* line123; // DRSNo of ABC123
    };
    // Small letters and a space inside are accepted: "abc 123" finds ABC123. The codes with "-"
    // are not searched for at all: too many digits, a letter among the digits, no number, no
    // origin, or the number zero. Three letters and seven digits are a proper code, so QRT1234567
    // is searched for and reported.
    const Case cases[] = {
        {"qrt1234567", "QRT1234567 Not Found In Runsheet", "NULL"},
        {"abc 123", "", "345"},
        {"ABC123456789012345", "-", "NULL"},
        {"ABC12B", "-", "NULL"},
        {"ABCDEF", "-", "NULL"},
        {"123", "-", "NULL"},
        {"ABC0", "-", "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // ABC123 is freed again, or the case after the one that finds it would read 345 for a code
        // that touched nothing.
        Month("UPDATE RunsheetDetails SET DRSNo = NULL, DRSSlNo = NULL");
        pod::frmRetPODCheckEntry& screen = ReadyToScan();
        Enter(c.typed);
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
        EXPECT_EQ(screen.lblMessage.caption(), c.status);
        // The box is emptied and keeps the focus whether the code was found or not, ready for the
        // next scan.
        EXPECT_EQ(screen.txtConsignmentNo.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        EXPECT_EQ(Line(123, "DRSNo"), c.line123);
        screen.unload();
        form_ = nullptr;
    }
}

// A scan keyed before the run sheet's last delivery time opened the delivery
// points box keeps its code and sends the operator to the header's first
// entry still to be made; the program goes on and no line is touched.
TEST_F(RetPodEntry, AScanBeforeTheHeaderIsTakenLeadsBackToTheHeader) {
    struct Case {
        // With 0 the first date is still open, with 1 the run sheet date, with 2 the name.
        int headerEnters;  // Enters given in the header after New
        const char* focus;
    };
    const Case cases[] = {
        {0, "dtpRtnDate"},
        {1, "dtpRSDate"},
        {2, "txtManifestBy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        pod::frmRetPODCheckEntry& screen = Open();
        driver.click("cmdNew");
        for (int i = 0; i < c.headerEnters; ++i) Enter();
        // Goes to the scan box directly, past the header boxes that Enter would have led through.
        driver.focus("txtConsignmentNo");
        driver.answerDefault();
        Enter("ABC123");
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Enter Delivery Points"});
        EXPECT_EQ(driver.focusedName(), c.focus);
        // The code stays in the box here, unlike a code that was looked up or dropped, so it need
        // not be keyed again once the header is done.
        EXPECT_EQ(screen.txtConsignmentNo.text(), "ABC123");
        EXPECT_EQ(Line(123, "DRSNo"), "NULL");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_ReturnPODMaster"), 0);
        screen.unload();
        form_ = nullptr;
    }
    // With the run sheet typed but not taken, the run sheet box is next.
    pod::frmRetPODCheckEntry& screen = Open();
    driver.click("cmdNew");
    Enter();
    Enter();
    Enter("OPER1");
    // Typed without Enter, so the number stands in the box but its checks have not run.
    driver.type("345");
    driver.focus("txtConsignmentNo");
    driver.answerDefault();
    Enter("ABC123");
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Enter Delivery Points"});
    EXPECT_EQ(driver.focusedName(), "txtRunSheetNo");
    EXPECT_EQ(screen.txtConsignmentNo.text(), "ABC123");
    EXPECT_EQ(Line(123, "DRSNo"), "NULL");
}

// The delivery points box stays open after Esc gave the entry up; Enter
// there, where it would lead into the closed reason box, leads to New.
TEST_F(RetPodEntry, EnterInTheDeliveryPointsOfAnEntryGivenUpLeadsToNew) {
    // With load 2 empty delivery points are accepted, so the Enter below raises no prompt and
    // tries to move on to the reason.
    Month("UPDATE RunsheetMaster SET LoadDetails = 2");
    pod::frmRetPODCheckEntry& screen = Header("345");
    screen.dtpPTime.userSetValue(local_days{year{2024} / 3 / 7} + hours{14});
    Enter();
    Enter();
    // The rest means nothing unless Esc is pressed from the reason box, so the test stops here if
    // the header did not get that far.
    ASSERT_EQ(driver.focusedName(), "txtReasonCode");
    driver.press(ui::key::Escape);
    EXPECT_EQ(driver.focusedName(), "cmdExit");
    // The case exists only while this box stays open after Esc; were it closed, it could not take
    // the focus.
    ASSERT_TRUE(screen.txtDelvyPoints.enabled());
    driver.focus("txtDelvyPoints");
    screen.txtDelvyPoints.setText({});
    Enter();
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
    EXPECT_EQ(driver.focusedName(), "cmdNew");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_ReturnPODMaster"), 0);
}

// The delivery points against the total documents and the area.
TEST_F(RetPodEntry, DeliveryPoints) {
    // An area of its own for office delivery, where the points may be left empty.
    Month("INSERT INTO Run_AreaMaster (AreaCode, AreaName, Area_TypeID) VALUES ('OFD', 'OFFICE DELIVERY', 1)");
    struct Case {
        const char* area;
        const char* points;
        std::vector<std::string> prompts;
        const char* focus;
        const char* box;
    };
    // Run sheet 345 has 3 documents: 3 points pass, 4 are refused and cleared, and none at all
    // brings a prompt, except in OFD, where the box stays empty and the entry goes on.
    const Case cases[] = {
        {"AR1", "3", {}, "txtReasonCode", "3"},
        {"AR1", "4", {"Delivery Points is Greater than Total Documents. Please check Delivery Points"},
         "txtDelvyPoints", ""},
        {"AR1", "", {"Enter Delivery Points"}, "txtDelvyPoints", ""},
        {"OFD", "", {}, "txtReasonCode", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.area) + " " + c.points);
        // The area is changed before Header reads the run sheet; 345 is the one run sheet in the
        // table here.
        Month("UPDATE RunsheetMaster SET AreaCode = ?", {c.area});
        pod::frmRetPODCheckEntry& screen = Header("345");
        screen.dtpPTime.userSetValue(local_days{year{2024} / 3 / 7} + hours{14});
        Enter();
        // The box is emptied first, or the case without points would pass on the 3 already
        // offered.
        screen.txtDelvyPoints.setText({});
        if (!c.prompts.empty()) driver.answerDefault();
        Enter(c.points);
        EXPECT_EQ(TakePrompts(), c.prompts);
        EXPECT_EQ(driver.focusedName(), c.focus);
        EXPECT_EQ(screen.txtDelvyPoints.text(), c.box);
        screen.unload();
        form_ = nullptr;
    }
}

// With load 2 the empty box becomes 0, where the office delivery area leaves it empty.
TEST_F(RetPodEntry, DelegatedRunsheetLoadTwoNeedsNoDeliveryPoints) {
    Month("UPDATE RunsheetMaster SET LoadDetails = 2");
    pod::frmRetPODCheckEntry& screen = Header("345");
    screen.dtpPTime.userSetValue(local_days{year{2024} / 3 / 7} + hours{14});
    Enter();
    screen.txtDelvyPoints.setText({});
    Enter();
    EXPECT_EQ(screen.txtDelvyPoints.text(), "0");
    Enter("DE");
    Enter("ABC125");
    // The 0 is the value stored in the header; the count of 1 after it shows that the row is
    // there.
    EXPECT_EQ(Count("SELECT DelvyPoint FROM tab_ReturnPODMaster WHERE RSNo = 345"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_ReturnPODMaster"), 1);
}

} // namespace
} // namespace despatchly::testing

namespace despatchly::testing {
namespace {

// A DRS of two scanned lines, 345 of 7 March under the central branch.
class RetPodChange : public RetPodEntryBase {
protected:
    void SetUp() override {
        RetPodEntryBase::SetUp();
        // ConsignmentNo - 122 gives ABC123 serial 1 and ABC124 serial 2. Branch and area are set
        // to names, as a scan leaves them; ABC125 stays unscanned.
        Month("UPDATE RunsheetDetails SET BranchCode = 'CENTRAL BRANCH', AreaName = 'NORTH ZONE', DRSNo = 345, "
              "DRSSlNo = ConsignmentNo - 122, ReasonCode = 'NA', DeliveryStatus = 'N' WHERE ConsignmentNo IN (123, 124)");
        Month("INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) VALUES (1, 'B02', 'HARBOUR'), "
              "(2, 'B02', 'MARKET')");
        // A line on DRS 777 of another day: the number that a change must refuse and a delete must
        // leave alone.
        AddLine(777, db::DateTime::date(2024, 3, 5), "ABC", 900, "AR1", 9001, "09:00:00");
        Month("UPDATE RunsheetDetails SET DRSNo = 777 WHERE ConsignmentNo = 900");
    }
};

// Every case starts from DRS 345 of 7 March and asks for 8 March, EAST BRANCH and MARKET, so a
// refusal has to hold back all four values and not just the number.
TEST_F(RetPodChange, ChangeFrameMovesTheDrsOrRefusesANumberInUse) {
    struct Case {
        const char* name;
        const char* newNumber;
        // Counts only where the number is taken; a refused number never gets as far as the
        // question.
        ui::MsgResult answer;
        std::vector<std::string> prompts;
        std::string lines; // RunsheetDate day, BranchCode, AreaName, DRSNo of 123
    };
    // 777 is refused though its line is of 5 March, so a number in use on another day is not free
    // either. 3000000000 is past 2147483647 and is refused for its size.
    const Case cases[] = {
        {"moved to a new date and number", "346", ui::MsgResult::Yes,
         {"Do U Wish to Change DRSNo?", "Successfully Updated .........!"}, "8|EAST BRANCH|MARKET|346"},
        {"a number in use", "777", ui::MsgResult::Yes,
         {"DRSNo Already Exist in 05-Mar-24. Please Enter Another DRSNo!"}, "7|CENTRAL BRANCH|NORTH ZONE|345"},
        {"No changes nothing", "346", ui::MsgResult::No,
         {"Do U Wish to Change DRSNo?", "Update Process Aborted ........!"}, "7|CENTRAL BRANCH|NORTH ZONE|345"},
        {"past what a DRS number keeps", "3000000000", ui::MsgResult::Yes,
         {"Change DRS No is too large: enter at most 2147483647"}, "7|CENTRAL BRANCH|NORTH ZONE|345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pod::frmRetPODCheckEntry& screen = Open();
        driver.click("cmdChange");
        EXPECT_TRUE(screen.fraDRSNo.visible());
        EXPECT_EQ(driver.focusedName(), "dtpCRunsheet");
        ChooseDrs(screen);
        EXPECT_EQ(driver.focusedName(), "dtpCRunsheetDate");
        screen.dtpCRunsheetDate.userSetValue(local_days{year{2024} / 3 / 8});
        Enter();
        screen.cboCBranch.setListIndex(1);
        EXPECT_EQ(screen.cboCBranch.text(), "EAST BRANCH");
        Enter();
        screen.cboCAreaName.setListIndex(1);
        Enter();
        // These two numbers are refused as they are entered, with one prompt to answer; 346 raises
        // none until the button is clicked.
        const bool refused = std::string(c.newNumber) == "777" || std::string(c.newNumber).size() == 10;
        if (refused) driver.answerDefault();
        // Ten digits fill the box without the letter typed before them.
        Enter(std::string(std::string(c.newNumber).size() < 10 ? "x" : "") + c.newNumber);
        // The button stays disabled after a refused number. Otherwise two prompts follow in this
        // order: the question, which takes the case's answer, and the notice of the result, which
        // takes the default.
        if (screen.cmdCChange.enabled()) {
            driver.answer(c.answer);
            driver.answerDefault();
            driver.click("cmdCChange");
        }
        EXPECT_EQ(TakePrompts(), c.prompts);
        db::Recordset line = gMainConnection->query(
            "SELECT RunsheetDate, BranchCode, AreaName, DRSNo FROM RunsheetDetails WHERE ConsignmentNo = 123");
        EXPECT_EQ(std::to_string(line.field(0).asDateTime().day) + "|" + line.field(1).asText() + "|" +
                      line.field(2).asText() + "|" + line.field(3).asText(),
                  c.lines);
        // Both lines of the DRS move together, so a change gives 2, and anything else leaves 346
        // without lines.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE DRSNo = 346"),
                  c.answer == ui::MsgResult::Yes && std::string(c.newNumber) == "346" ? 2 : 0);
        screen.unload();
        form_ = nullptr;
        // The lines are put back by consignment number, since their DRS number may be 346 by now.
        // The case that answers No asks for 346 again and needs it free.
        Month("UPDATE RunsheetDetails SET RunsheetDate = ?, BranchCode = 'CENTRAL BRANCH', AreaName = 'NORTH ZONE', "
              "DRSNo = 345 WHERE ConsignmentNo IN (123, 124)",
              {kDay});
    }
}

// Delete works in the change frame with the same lists, but acts on the DRS chosen and takes no
// new values.
TEST_F(RetPodChange, DeleteModeClearsTheDrsLines) {
    pod::frmRetPODCheckEntry& screen = Open();
    EXPECT_FALSE(screen.cmdDelete.enabled());
    // The button is disabled when the screen opens, so the test enables it to reach the delete.
    screen.cmdDelete.setEnabled(true);
    driver.click("cmdDelete");
    EXPECT_EQ(screen.cmdCChange.caption(), "Delete");
    EXPECT_FALSE(screen.dtpCRunsheetDate.enabled());
    // The boxes for new values are closed, so the last Enter goes to the button and not to the new
    // date as it does in a change.
    ChooseDrs(screen);
    EXPECT_EQ(driver.focusedName(), "cmdCChange");
    driver.answer(ui::MsgResult::Yes);
    driver.answerDefault();
    driver.click("cmdCChange");
    EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"Do U Wish to Delete?", "Successfully Deleted "}));
    // The lines themselves stay: the delete empties what the scan wrote and sets the status back
    // to D, so the consignments can be scanned again.
    EXPECT_EQ(Line(123, "DRSNo, DRSSlNo, BranchCode, AreaName, ReasonCode, DeliveryStatus"), "NULL|NULL|NULL|NULL|NULL|D");
    EXPECT_EQ(Line(900, "DRSNo"), "777");
    EXPECT_EQ(driver.focusedName(), "dtpCRunsheet");
    // The one other line of 7 March, ABC125, was never scanned, so the date has no DRS left to
    // offer and Enter on it says so.
    driver.answerDefault();
    Enter();
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"Record Not Found"});
}

} // namespace
} // namespace despatchly::testing
