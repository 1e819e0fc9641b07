// The DRS out and in time entry, opened from "DRS Out/In Time entry".

#include "closing_station.h"

#include "common/lookup_window.h"
#include "common/shared_state.h"
#include "runsheet/closing/frm_drs_time_entry.h"
#include "runsheet/entry/box_values.h"
#include "support/form_layout.h"
#include "support/typed_values.h"

#include <regex>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using runsheet::frmDRS_TimeEntry;

constexpr const char* kItem = "mnu_drs_time_entry";
constexpr const char* kForm = "frmDRS_TimeEntry";

// Hours, minutes, seconds and milliseconds, all parted by colons, as in 09:05:07:123. It is used
// with regex_match, so the whole cell has to fit, and a date in front of the time would fail.
const std::regex kTimeText{R"(\d\d:\d\d:\d\d:\d\d\d)"};

// There is no SetUp here beyond the base one, so a test starts with a run sheet that is neither
// out nor back and calls RecordOut or RecordIn for the times it needs. Start brings the form to
// the point where the run sheet is taken, and TimeRow reads what was recorded.
class DrsTimeEntryTest : public ClosingTest {
protected:
    void Through(const std::function<void(frmDRS_TimeEntry&)>& body) {
        ThroughMenu(kItem, kForm, "cmdExit", [&](ui::Form& form) { body(dynamic_cast<frmDRS_TimeEntry&>(form)); });
    }
    // New, the entry type (none when empty) and the run sheet number.
    void Start(const char* option, const std::string& runsheet) {
        driver.click("cmdNew");
        // An empty option leaves both entry types unchosen, which the saving test uses to reach
        // the prompt for a missing type.
        if (*option)
            driver.click(option);
        // Return moves from the entry type to the run sheet number, the box that the next Enter
        // types into.
        driver.press(ui::key::Return);
        Enter(runsheet);
    }
    // Reads from row 0, because this grid does not count its headings as a row. In CellGrid2 the
    // newest scan stands first, so the expected lists run backwards from the order of scanning.
    std::vector<std::string> GridColumn(grid::CellGrid& grid, int col) {
        std::vector<std::string> cells;
        for (int row = 0; row < grid.Rows(); ++row)
            cells.push_back(grid.CellText(row, col));
        return cells;
    }
    // Finds the run sheet by today's date as well as its number. The result is empty when nothing
    // has been recorded yet, so callers that cannot be sure check eof before reading a field.
    db::Recordset TimeRow(long long runsheetNo = kRunsheet) {
        return Row("SELECT OUTTIME, INTIME, TOT_DOCS, TOT_NDOCS, PAGES, ENTRYTYPE, CreateUser FROM "
                   "TBL_DRS_TIME_DETAILS WHERE RS_DATE = ? AND RUNSHEETNO = ?",
                   {today, runsheetNo});
    }
};

TEST_F(DrsTimeEntryTest, DrsOutChecksTheLastPageAndRecordsTheOutTime) {
    // The day before, run sheet 12340 went out on the same sheet number and
    // 12339 on a sheet numbered 12345: the box takes the newer run sheet of a
    // sheet number, and a run sheet's own number before a sheet's.
    for (const auto& [runsheetNo, sheet] : {std::pair{12340LL, 1234501LL}, std::pair{12339LL, 12345LL}})
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
            "RunsheetPrintStatus, PageNo, Bar_RSNo) VALUES (?, ?, 'A01', 'ZIZ', 1001, 1, 1, 1, ?)",
            {runsheetNo, runsheet::FromLocal(runsheet::ToLocal(today) - std::chrono::hours(24)).dateOnly(), sheet});
    Through([&](frmDRS_TimeEntry& s) {
        EXPECT_EQ(s.caption(), "Runsheet Delivery Out-IN Time Entry");
        EXPECT_EQ(s.lblHeading.caption(), "Runsheet Sheet - Delivery Time Entry");
        EXPECT_FALSE(s.optOutTime.enabled());
        EXPECT_FALSE(s.txtRunsheetNo.enabled());
        EXPECT_FALSE(s.cmdFind.enabled());
        EXPECT_TRUE(s.cmdNew.enabled());
        // Both grids start empty, but differently: the first has no columns at all before a
        // recording, the second has its single column and no rows.
        EXPECT_EQ(s.CellGrid1.Cols(), 0);
        EXPECT_EQ(GridColumn(s.CellGrid2, 0), std::vector<std::string>{});
        EXPECT_EQ(s.CellGrid2.Cols(), 1);
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});

        driver.click("cmdNew");
        EXPECT_EQ(runsheet::FromLocal(s.dtpRunsheetDate.value()).dateOnly(), today);
        EXPECT_FALSE(s.dtpRunsheetDate.enabled());  // an Operator keeps the server's date
        EXPECT_FALSE(s.txtTotDocs.enabled());
        EXPECT_FALSE(s.txtTotNDocs.enabled());
        EXPECT_EQ(driver.focusedName(), "optOutTime");
        driver.click("optOutTime");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");
        // The sheet number with its prefix is replaced in the box by the run sheet's own number.
        // It has to be 12345 and not 12340, which carried the same sheet number a day earlier.
        Enter("DZNP1234501");
        EXPECT_EQ(s.txtRunsheetNo.text(), "12345");
        EXPECT_EQ(driver.focusedName(), "txtPages");

        Answer();
        // The lines are all on page 1, so 2 cannot be the last page. The box is emptied and keeps
        // the cursor, and the correct number then saves without a further question.
        Enter("2");
        ASSERT_EQ(driver.prompts(),
                  std::vector<std::string>{"Total No.Of Pages Mismatched. Enter Correct Last Page No"});
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        EXPECT_EQ(s.txtPages.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtPages");
        driver.clearMessages();
        Enter("1");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{});

        // Going out sets OUTTIME alone; INTIME has to stay NULL, since it is what marks the run
        // sheet as back. TOT_DOCS is 3, one for each line of the run sheet, although nobody typed
        // it.
        db::Recordset row = TimeRow();
        ASSERT_FALSE(row.eof());
        EXPECT_FALSE(row.field("OUTTIME").isNull());
        EXPECT_TRUE(row.field("INTIME").isNull());
        EXPECT_EQ(row.field("TOT_DOCS").asInteger(), 3);
        EXPECT_EQ(row.field("PAGES").asInteger(), 1);
        EXPECT_EQ(row.field("CreateUser").asText(), "OP1");

        // The recording also shows up as a row of the upper grid: number, out time, an in time
        // still blank, and the document count, which the totals line adds up.
        ASSERT_EQ(s.CellGrid1.Rows(), 1);
        EXPECT_EQ(s.CellGrid1.CellText(0, 0), "12345");
        EXPECT_TRUE(std::regex_match(s.CellGrid1.CellText(0, 1), kTimeText)) << s.CellGrid1.CellText(0, 1);
        EXPECT_EQ(s.CellGrid1.CellText(0, 2), "");
        EXPECT_EQ(s.CellGrid1.CellText(0, 3), "3");
        EXPECT_TRUE(s.CellGrid1.TotalsLineShow());
        EXPECT_EQ(s.CellGrid1.TotalsLineCaption(2), "Total");
        EXPECT_EQ(s.CellGrid1.TotalsCol(3), 3);
        // The boxes are cleared and the cursor returns to the number, so that run sheets can be
        // recorded one after another.
        for (ui::TextBox* box : {&s.txtRunsheetNo, &s.txtTotDocs, &s.txtTotNDocs, &s.txtPages, &s.txtConsignmentNo})
            EXPECT_EQ(box->text(), "") << box->name();
        EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");

        // The second attempt gets as far as the page count before it is refused. The cursor then
        // goes to the in time option, the type that fits a run sheet already out.
        Enter("12345");
        Answer();
        Enter("1");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"This Runsheet is Already Scanned in DRS-Out. Please "
                                                             "Select Correct Entry Type"});
        EXPECT_EQ(driver.focusedName(), "optInTime");
        EXPECT_EQ(s.txtRunsheetNo.text(), "");
    });
}

TEST_F(DrsTimeEntryTest, DrsInStoresEachUndeliveredScanAndRecordsTheInTimeWithTheLast) {
    // DRS-IN is refused for a run sheet that has not gone out, so the out time has to be there
    // first.
    RecordOut(kRunsheet);
    Through([&](frmDRS_TimeEntry& s) {
        Start("optInTime", "12345");
        EXPECT_EQ(driver.focusedName(), "txtDelvyPoints");
        Enter("5");
        EXPECT_EQ(driver.focusedName(), "txtTotNDocs");
        // This is the number of undelivered documents to expect. The in time is recorded on its
        // own when that many scans are in, here with the second.
        Enter("2");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        EXPECT_TRUE(s.chkDelete.visible());

        // Each scan is stored as soon as it is entered, not when the set is complete, so the row
        // can be read back while INTIME is still NULL after one of two.
        Enter("ZIZ1001");
        EXPECT_EQ(GridColumn(s.CellGrid2, 0), std::vector<std::string>{"ZIZ1001"});
        db::Recordset scan = Row("SELECT DRS_DATE, RS_NO, CANCELSTATUS, SCAN_STATUS, CREATEUSER, CREATEDATE, "
                                 "CREATEMACHINE FROM tbl_DRS_TIME_NON_DELVY_CONNO WHERE CONSIGNMENTNO = 'ZIZ1001'");
        ASSERT_FALSE(scan.eof());
        EXPECT_EQ(scan.field("DRS_DATE").asDateTime(), today);
        EXPECT_EQ(scan.field("RS_NO").asInteger(), kRunsheet);
        EXPECT_EQ(scan.field("CANCELSTATUS").asInteger(), 0);
        EXPECT_EQ(scan.field("SCAN_STATUS").asInteger(), 0);
        EXPECT_EQ(scan.field("CREATEUSER").asText(), "OP1");
        EXPECT_FALSE(scan.field("CREATEDATE").isNull());
        EXPECT_EQ(scan.field("CREATEMACHINE").asText(), kPc);
        EXPECT_EQ(s.txtConsignmentNo.text(), "");
        EXPECT_TRUE(TimeRow().field("INTIME").isNull());

        // A repeated code and an unknown one each prompt once and leave the count at 1. If either
        // were counted, the in time would be recorded one document too early.
        Answer(2);
        Enter("ZIZ1001");
        Enter("ZIZ9999");
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"This Consignment No is Already Scanned.",
                                                              "This Consignment No. is Not Found"}));
        EXPECT_EQ(s.ScanCount(), 1);

        // Lower case is accepted and shows up in capitals. As the second of two it completes the
        // scans, and with it the in time, the count of 2 and the delivery points are written.
        Enter("ziz1002");
        EXPECT_EQ(GridColumn(s.CellGrid2, 0), (std::vector<std::string>{"ZIZ1002", "ZIZ1001"}));
        db::Recordset row = TimeRow();
        EXPECT_FALSE(row.field("INTIME").isNull());
        EXPECT_EQ(row.field("TOT_NDOCS").asInteger(), 2);
        EXPECT_EQ(row.field("PAGES").asInteger(), 1) << "the count DRS-OUT stored";
        EXPECT_EQ(Count("SELECT DelvyPoint FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?",
                        {kRunsheet, today}),
                  5);
        ASSERT_EQ(s.CellGrid1.Rows(), 1);
        EXPECT_TRUE(std::regex_match(s.CellGrid1.CellText(0, 2), kTimeText)) << s.CellGrid1.CellText(0, 2);
        EXPECT_EQ(s.CellGrid1.CellText(0, 4), "2");
        // The delivery points stay on screen after the recording, although the cursor is already
        // back at the run sheet number.
        EXPECT_EQ(s.txtDelvyPoints.text(), "5");
        EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");
    });
}

// Delete mode decides by what is already listed: a scanned code is taken back, and one not yet
// scanned is stored as usual. After the two steps one of two scans remains, so the in time is
// still not recorded.
TEST_F(DrsTimeEntryTest, DeleteModeTakesBackAScanAndStillStoresANewOne) {
    RecordOut(kRunsheet);
    Through([&](frmDRS_TimeEntry& s) {
        Start("optInTime", "12345");
        Enter("5");
        Enter("2");
        Enter("ZIZ1001");
        // F5 ticks the delete box from the keyboard. Without it the next Enter would be answered
        // with the prompt for an already scanned code.
        driver.press(ui::key::F5);
        EXPECT_TRUE(s.chkDelete.checked());
        Enter("ZIZ1001");
        EXPECT_EQ(s.ScanCount(), 0);
        Enter("ZIZ1003");
        EXPECT_EQ(GridColumn(s.CellGrid2, 0), std::vector<std::string>{"ZIZ1003"});
        EXPECT_TRUE(TimeRow().field("INTIME").isNull());
        // Leaving the scans for the run sheet number hides the delete box, which is shown only
        // while consignments are being scanned.
        driver.focus("txtRunsheetNo");
        EXPECT_FALSE(s.chkDelete.visible());
    });
}

TEST_F(DrsTimeEntryTest, ScansOutsideTheRunsheetOrNotACodeAreRefused) {
    RecordOut(kRunsheet);
    // Gives ZIZ2001 a line of its own on another run sheet, so its refusal shows that the search
    // stays within the chosen one.
    AddRunsheet(12346, "ZNP", "A01", {2001});
    struct Case {
        const char* code;
        std::vector<std::string> prompts;
    };
    // Two kinds of refusal: text that is not a code of origin and number is cleared without a
    // word, while a well-formed code that has no line here brings a prompt. XYZ1001 shows that the
    // number alone is not enough to match.
    const Case cases[] = {
        {"ZIZ0", {}},                 // number 0
        {"1001", {}},                 // no origin
        {"ZIZ10A1", {}},              // A to F make the number not numeric
        {"ZIZ123456789012345", {}},   // 15 digits
        {"ZIZ2001", {"This Consignment No. is Not Found"}},  // another run sheet's line
        {"XYZ1001", {"This Consignment No. is Not Found"}},  // the number under another origin
    };
    Through([&](frmDRS_TimeEntry& s) {
        Start("optInTime", "12345");
        Enter("5");
        Enter("2");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            driver.clearMessages();
            // As many answers as prompts expected, so a code that should be dropped silently has
            // none waiting for it.
            Answer(static_cast<int>(c.prompts.size()));
            Enter(c.code);
            EXPECT_EQ(driver.prompts(), c.prompts);
            EXPECT_EQ(s.txtConsignmentNo.text(), "");
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        }
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_DRS_TIME_NON_DELVY_CONNO"), 0);
    });
}

// What a recording does for each entry type and time state of the run sheet.
TEST_F(DrsTimeEntryTest, SavingFollowsTheEntryTypeAndTheRunsheetsTimes) {
    // The states name the times already recorded. InOnly cannot come from a recording through the
    // form, so the loop builds it by recording both times and then clearing the out time.
    enum class State { None, Out, InOnly, Both };
    struct Case {
        const char* name;
        const char* option;
        State state;
        std::vector<std::string> prompts;
        const char* focus;
        bool outAfter, inAfter;
        long long notDelivered;  // TOT_NDOCS afterwards, -1 for none
    };
    const std::string alreadyOut = "This Runsheet is Already Scanned in DRS-Out. Please Select Correct Entry Type";
    const std::string notOut = "This Runsheet No. is NOT Scanned in DRS-OUT. Please Select Correct Entry Type";
    const std::string noType = "Select the Entry Type: DRS OutTime or DRS InTime";
    // Going in again is allowed: it replaces the stored count of 7 with 0. Going out with only an
    // in time present does nothing: no prompt, no out time, the cursor stays at the pages and the
    // 7 remains. A refusal for the wrong type moves the cursor to the other option.
    const Case cases[] = {
        {"no entry type chosen", "", State::None, {noType}, "optOutTime", false, false, -1},
        {"out of a run sheet not out", "optOutTime", State::None, {}, "txtRunsheetNo", true, false, -1},
        {"out again", "optOutTime", State::Out, {alreadyOut}, "optInTime", true, false, -1},
        {"out of one with only an in time", "optOutTime", State::InOnly, {}, "txtPages", false, true, 7},
        {"in of one that is out", "optInTime", State::Out, {}, "txtRunsheetNo", true, true, 0},
        {"in of one not out", "optInTime", State::None, {notOut}, "optOutTime", false, false, -1},
        {"in again", "optInTime", State::Both, {}, "optOutTime", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without any recorded times, then builds its own state from nothing.
        gMainConnection->execute("DELETE FROM TBL_DRS_TIME_DETAILS");
        if (c.state != State::None)
            RecordOut(kRunsheet);
        if (c.state == State::Both || c.state == State::InOnly)
            RecordIn(kRunsheet, 7);
        // RecordIn needs no second path for this state; the out time recorded above is simply
        // removed again afterwards.
        if (c.state == State::InOnly)
            gMainConnection->execute("UPDATE TBL_DRS_TIME_DETAILS SET OUTTIME = NULL");
        driver.clearMessages();
        Through([&](frmDRS_TimeEntry& s) {
            Answer(static_cast<int>(c.prompts.size()));
            Start(c.option, "12345");
            // The boxes differ by type: going out asks for the last page, here 1. Otherwise 4
            // delivery points and 0 undelivered documents are entered, and with 0 there is nothing
            // to scan, so that Enter already saves.
            if (std::string(c.option) == "optOutTime") {
                Enter("1");
            } else {
                Enter("4");
                Enter("0");
            }
            EXPECT_EQ(driver.prompts(), c.prompts);
            EXPECT_EQ(driver.focusedName(), c.focus);
            db::Recordset row = TimeRow();
            EXPECT_EQ(!row.eof() && !row.field("OUTTIME").isNull(), c.outAfter);
            EXPECT_EQ(!row.eof() && !row.field("INTIME").isNull(), c.inAfter);
            // The conditional covers both sides of the ||, so -1 stands for a missing row as well
            // as for a count that was never stored.
            EXPECT_EQ(row.eof() || row.field("TOT_NDOCS").isNull() ? -1 : row.field("TOT_NDOCS").asInteger(),
                      c.notDelivered);
            if (std::string(c.option) == "optInTime" && c.inAfter) {
                EXPECT_EQ(Count("SELECT DelvyPoint FROM RunsheetMaster WHERE RunsheetNo = ?", {kRunsheet}), 4);
            }
            // When the cursor has gone to an entry type, the number is emptied, so the next run
            // sheet starts clean under the newly chosen type.
            if (*c.option && (std::string(c.focus) == "optOutTime" || std::string(c.focus) == "optInTime")) {
                EXPECT_EQ(s.txtRunsheetNo.text(), "");
            }
            if (!*c.option) {
                EXPECT_EQ(s.txtRunsheetNo.text(), "12345") << "kept for the type to be chosen";
            }
        });
    }
}

TEST_F(DrsTimeEntryTest, FindListsTheRunsheetsTheEntryTypeCanTakeByTheUsersBranches) {
    // Together with 12345 these cover the choices: 12346 and 12347 are not out yet, 12345 is out
    // but not back, and 12348 has both times, so it must appear in neither list. 12347 belongs to
    // another branch.
    AddRunsheet(12346, "ZNP", "A01", {2001});
    AddRunsheet(12347, "MAA", "M01", {3001, 3002});
    AddRunsheet(12348, "ZNP", "A01", {4001});
    RecordOut(kRunsheet);
    RecordOut(12348);
    RecordIn(12348, 0);
    struct Case {
        const char* category;
        const char* option;
        std::vector<std::string> listed;
        bool dateEnabled;
    };
    // Only Supervisior and Administrator see the other branch's 12347 and may change the date; a
    // Super Administrator is treated like an Operator. The category is matched as text, so its
    // spelling counts. The highest number is listed first.
    const Case cases[] = {
        {"Operator", "optOutTime", {"12346"}, false},
        {"Operator", "optInTime", {"12345"}, false},
        {"Super Administrator", "optOutTime", {"12346"}, false},
        {"Supervisior", "optOutTime", {"12347", "12346"}, true},
        {"Administrator", "optOutTime", {"12347", "12346"}, true},
        {"Administrator", "optInTime", {"12345"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + c.option);
        common::gUserCategory = c.category;
        Through([&](frmDRS_TimeEntry& s) {
            driver.click("cmdNew");
            EXPECT_EQ(s.dtpRunsheetDate.enabled(), c.dateEnabled);
            driver.click(c.option);
            std::vector<std::string> listed;
            // Registered before the click on Find, because the window is modal: the click does not
            // return until this handler has read the rows and pressed its button.
            driver.onModal("frmHelp3", [&](ui::Form& form) {
                auto& help = dynamic_cast<common::LookupWindow&>(form);
                EXPECT_EQ(help.caption(), "Runsheet Print - Help ");
                for (int row = 0; row < help.Grid.rowCount(); ++row)
                    listed.push_back(help.Grid.cellText(row, 0));
                driver.click("cmd_ok");
            });
            driver.click("cmdFind");
            EXPECT_EQ(listed, c.listed);
            // Accepting the window without moving takes the first row, and the form goes straight
            // on to the box the entry type asks for next.
            EXPECT_EQ(s.txtRunsheetNo.text(), c.listed.front());
            EXPECT_EQ(driver.focusedName(), std::string(c.option) == "optOutTime" ? "txtPages" : "txtDelvyPoints");
        });
    }
}

TEST_F(DrsTimeEntryTest, FindWithoutAnEntryTypeListsNothing) {
    Through([&](frmDRS_TimeEntry& s) {
        driver.click("cmdNew");
        // Stays false unless the window opens, which turns a missing event into something the test
        // can check.
        bool opened = false;
        driver.onModal("frmHelp3", [&](ui::Form&) { opened = true; });
        driver.click("cmdFind");
        EXPECT_FALSE(opened);
        EXPECT_EQ(s.txtRunsheetNo.text(), "");
    });
}

TEST_F(DrsTimeEntryTest, ANumberOfNoRunsheetIsRefusedAndEscGoesToExit) {
    Through([&](frmDRS_TimeEntry& s) {
        // One answer is for the unknown number, the other for the empty box that Return is pressed
        // in afterwards, since the refusal clears the number.
        Answer(2);
        Start("optOutTime", "99999");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"There is No Runsheet Details. Enter Correct RunsheetNo"});
        EXPECT_EQ(s.txtRunsheetNo.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");
        driver.clearMessages();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Enter Runsheet No"});
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
}

// A count beyond its 32-bit column is refused at its box, in its words; the
// largest it keeps is stored as typed.
TEST_F(DrsTimeEntryTest, DeliveryPointsAndCountsBeyondTheirColumnAreRefusedAtTheBox) {
    RecordOut(kRunsheet);
    struct Case {
        const char* box;
        const char* label;
        std::string text;
        Keyed way;
    };
    // 2147483648 is one more than a signed 32-bit column can hold. 9999999999 still fits 64 bits,
    // and twenty nines do not, so the check cannot rest on a conversion to a wider integer. Three
    // texts, two boxes and two ways of keying make twelve cases, and the pasted exponent form is
    // the thirteenth.
    std::vector<Case> cases;
    for (const Keyed way : {Keyed::Typed, Keyed::Pasted}) {
        for (const char* text : {"2147483648", "9999999999", "99999999999999999999"}) {
            cases.push_back({"txtDelvyPoints", "Delivery Points", text, way});
            cases.push_back({"txtTotNDocs", "Total ND Docs", text, way});
        }
    }
    cases.push_back({"txtDelvyPoints", "Delivery Points", "1e308", Keyed::Pasted});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + KeyedName(c.way) + " " + c.text);
        driver.clearMessages();
        Through([&](frmDRS_TimeEntry& s) {
            Start("optInTime", "12345");
            // The delivery points come first on the form and need a valid value before the count
            // of undelivered documents can be reached.
            if (std::string(c.box) == "txtTotNDocs")
                Enter("4");
            Answer();
            KeyIntoBox(driver, c.box, c.text, c.way);
            EXPECT_EQ(driver.prompts(),
                      std::vector<std::string>{std::string(c.label) + " is too large: enter at most 2147483647"});
            EXPECT_EQ(driver.focusedName(), c.box);
            EXPECT_TRUE(s.txtConsignmentNo.text().empty());
            // Nothing is written on a refusal, not even the valid 4 delivery points entered before
            // a count that is too large. The cases can therefore follow each other without a
            // reset.
            EXPECT_TRUE(TimeRow().field("INTIME").isNull());
            EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster WHERE DelvyPoint IS NOT NULL AND DelvyPoint <> 0"), 0);
        });
    }
    for (const Keyed way : {Keyed::Typed, Keyed::Pasted}) {
        SCOPED_TRACE(KeyedName(way));
        // The typed pass records the in time. Clearing it lets the pasted pass show that it
        // recorded one itself.
        gMainConnection->execute("UPDATE TBL_DRS_TIME_DETAILS SET INTIME = NULL");
        driver.clearMessages();
        Through([&](frmDRS_TimeEntry&) {
            Start("optInTime", "12345");
            KeyIntoBox(driver, "txtDelvyPoints", "2147483647", way);
            EXPECT_EQ(driver.focusedName(), "txtTotNDocs");
            // With no undelivered documents there are no scans to wait for, so this Enter saves
            // the in time and the delivery points together.
            Enter("0");
            EXPECT_TRUE(driver.prompts().empty());
            EXPECT_FALSE(TimeRow().field("INTIME").isNull());
            EXPECT_EQ(Count("SELECT DelvyPoint FROM RunsheetMaster WHERE RunsheetNo = ?", {kRunsheet}), 2147483647);
        });
    }
}

} // namespace
} // namespace despatchly::testing
