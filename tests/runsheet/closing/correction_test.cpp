// The corrections after a close: "Consign No. Reason Update", which only
// logs a new reason beside the old one, and "Mobile No Entry", which logs a
// consignee's mobile number and puts it on the undelivered line.

#include "closing_station.h"

#include "common/lookup_window.h"
#include "common/shared_state.h"
#include "runsheet/closing/frm_mobile_no_update.h"
#include "runsheet/closing/frm_nd_reason_update.h"
#include "runsheet/entry/box_values.h"
#include "platform/ui/date_format.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using runsheet::frmMobileNoUpdate;
using runsheet::frmND_Reason_Update;

// Run sheet 12345 with one line for each situation: ZIZ1001 not delivered with reason DL, ZIZ1002
// still without a reason, ZIZ1003 delivered with reason DE, and ZNP12345 with reason DL. The last
// has the run sheet's own number as its consignment number.
class CorrectionTest : public ClosingTest {
protected:
    void SetUp() override {
        ClosingTest::SetUp();
        gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID) "
                                 "VALUES ('A01', 'MG ROAD', 'ZNP', 1)");
        // No WHERE is needed, as run sheet 12345 is the only header so far. Headers that a test
        // adds later have no contact name.
        gMainConnection->execute("UPDATE RunsheetMaster SET Contact_Name = 'RAVI'");
        AddLine(12345, "ZNP", "DL");
        AddLine(1003, "ZIZ", "DE", false);
        gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = 'DL', DeliveryStatus = 'N' "
                                 "WHERE ConsignmentNo = 1001");
    }
    // One more line on run sheet 12345.
    void AddLine(long long number, const std::string& origin, const std::string& reason, bool add = true) {
        if (add)
            gMainConnection->execute(
                "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
                "SerialNo, RunsheetPrintStatus, BranchCode, ReasonCode) VALUES (?, ?, 'A01', 'S01', ?, ?, 9, 1, "
                "'ZNP', ?)",
                {kRunsheet, today, origin, number, reason});
        else
            gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = ? WHERE Origin = ? AND ConsignmentNo = ?",
                                     {reason, origin, number});
    }
    // The look-up window answered by typing the start of the wanted row.
    void Pick(const std::string& start) {
        // `start` is captured by value because the handler runs later, when the look-up window
        // opens and Pick has long returned. For the same reason Pick is called before the click
        // that opens the window.
        driver.onModal("frmHelp3", [this, start](ui::Form&) {
            driver.type(start);
            driver.press(ui::key::Return);
        });
    }
    void ChooseRunsheet() {
        Pick("12345");
        driver.click("cmdFindRS");
    }
    // `today` has no time part, so 24 hours earlier is the start of the day before; dateOnly keeps
    // it a plain date to compare with the column.
    db::DateTime DayBefore() const {
        return runsheet::FromLocal(runsheet::ToLocal(today) - std::chrono::hours(24)).dateOnly();
    }
    long long ReasonLogs() { return Count("SELECT COUNT(*) FROM tbl_ND_Reason_Update"); }
    long long MobileLogs() { return Count("SELECT COUNT(*) FROM TBL_ND_MOBILE_UPDATE"); }
    // Each line's code, reason, status and mobile number, in code order.
    std::vector<std::string> LineStates() {
        std::vector<std::string> states;
        for (db::Recordset r = Row("SELECT Origin, ConsignmentNo, ReasonCode, DeliveryStatus, Mobile_No, SMS_STATUS "
                                   "FROM RunsheetDetails ORDER BY Origin, ConsignmentNo");
             !r.eof(); r.moveNext()) {
            std::string state;
            for (std::size_t col = 0; col < 6; ++col)
                state += (r.field(col).isNull() ? std::string("-") : r.field(col).asText()) + " ";
            states.push_back(state);
        }
        return states;
    }
};

TEST_F(CorrectionTest, AReasonChangeIsLoggedAndTheLineKeepsItsReason) {
    // Run sheet 12346 of the day has no line with a reason; its namesake of
    // the day before has one.
    AddRunsheet(12346, "ZNP", "A01", {2001});
    // Only 12345 may be listed below. A reason found under number 12346 on another date must not
    // bring today's 12346 into the list.
    gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                             "SerialNo, ReasonCode) VALUES (12346, ?, 'A01', 'ZIZ', 2002, 1, 'DL')",
                             {DayBefore()});
    ThroughMenu("mnu_DRS_Reason_change", "frmND_Reason_Update", "cmdExit", [&](ui::Form& form) {
        auto& s = dynamic_cast<frmND_Reason_Update&>(form);
        EXPECT_EQ(s.caption(), "Consignment Reason Update");
        EXPECT_EQ(s.Label1.caption(), "Non Delivery Consignment Reason Update");
        EXPECT_EQ(runsheet::FromLocal(s.dtpDate.value()).dateOnly(), today);
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});
        std::vector<std::string> listed;
        // Does by hand what Pick does, to read the rows before Enter closes the window. Nothing is
        // typed, so Enter takes the row the window opens on, here the only one.
        driver.onModal("frmHelp3", [&](ui::Form& help) {
            auto& window = dynamic_cast<common::LookupWindow&>(help);
            for (int row = 0; row < window.Grid.rowCount(); ++row)
                listed.push_back(window.Grid.cellText(row, 0));
            driver.press(ui::key::Return);
        });
        driver.click("cmdFindRS");
        EXPECT_EQ(listed, std::vector<std::string>{"12345"});
        EXPECT_EQ(s.txtArea.text(), "MG ROAD");
        EXPECT_EQ(s.txtStaff.text(), "RAVI");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        // Typed in small letters on purpose: the line must still be found, and the log below must
        // hold ZIZ1001 in capitals.
        Enter("ziz1001");
        EXPECT_EQ(s.txtReason.text(), "DL");
        Pick("DE");
        driver.click("cmdFindReason");
        EXPECT_EQ(s.txtNewReason.text(), "DE");
        EXPECT_EQ(driver.focusedName(), "cmdUpdate");
        driver.click("cmdUpdate");
        db::Recordset log = Row("SELECT TRAN_DATE, BRANCHCODE, DRS_NO, CONSIGNMENTNO, OLD_REASONCODE, NEW_REASONCODE, "
                                "CREATE_USER, CREATE_DATE, CREATE_MACHINE, MODI_USER, MODI_DATE, MODI_MACHINE "
                                "FROM tbl_ND_Reason_Update");
        ASSERT_FALSE(log.eof());
        EXPECT_EQ(log.field("TRAN_DATE").asDateTime(), today);
        EXPECT_EQ(log.field("BRANCHCODE").asText(), "ZNP");
        EXPECT_EQ(log.field("DRS_NO").asInteger(), kRunsheet);
        EXPECT_EQ(log.field("CONSIGNMENTNO").asText(), "ZIZ1001");
        EXPECT_EQ(log.field("OLD_REASONCODE").asText(), "DL");
        EXPECT_EQ(log.field("NEW_REASONCODE").asText(), "DE");
        EXPECT_EQ(log.field("CREATE_USER").asText(), "OP1");
        EXPECT_FALSE(log.field("CREATE_DATE").isNull());
        EXPECT_EQ(log.field("CREATE_MACHINE").asText(), kPc);
        // A fresh log row has only its creation recorded; the columns for a later change stay
        // null.
        for (const char* column : {"MODI_USER", "MODI_DATE", "MODI_MACHINE"})
            EXPECT_TRUE(log.field(column).isNull()) << column;
        // The new reason DE lives in the log alone. The line still says DL, and the second round
        // below relies on that.
        EXPECT_EQ(Row("SELECT ReasonCode FROM RunsheetDetails WHERE ConsignmentNo = 1001").field(0).asText(), "DL");
        // Update empties the boxes, the run sheet number too, which is why the run sheet is picked
        // again before the next code.
        for (ui::TextBox* box : {&s.txtRunsheetNo, &s.txtConsignmentNo, &s.txtReason, &s.txtNewReason})
            EXPECT_EQ(box->text(), "") << box->name();
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");

        // The same reason again is refused and the reason list opens once more.
        ChooseRunsheet();
        Enter("ZIZ1001");
        // DL counts as the same reason although the log's latest entry says DE, so the comparison
        // is with the line and not with the log.
        Pick("DL");
        driver.click("cmdFindReason");
        // The reactions are queued in the order the screen asks for them: the refusal box, the
        // reason list that opens again and is left with Escape, then the box saying that no reason
        // was chosen.
        Answer();
        bool reopened = false;
        driver.onModal("frmHelp3", [&](ui::Form&) {
            reopened = true;
            driver.press(ui::key::Escape);
        });
        Answer();
        driver.click("cmdUpdate");
        EXPECT_TRUE(reopened);
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Existing Reason is Same!. Update Not Possible.",
                                                              "There is No Reason Details"}));
        // Still the one row from the first round; the refused update added nothing.
        EXPECT_EQ(ReasonLogs(), 1);
    });
}

// Each code as the reason update takes it: the message, what the existing
// reason shows, and whether Update logs it.
TEST_F(CorrectionTest, TheReasonUpdateLogsOnlyALineOfThePickedRunsheet) {
    struct Case {
        const char* code;
        std::vector<std::string> prompts;  // at Enter and at Update
        const char* existing;
        const char* logged;                // CONSIGNMENTNO written, "" for none
    };
    // AB12345 fails twice, for its origin at Enter and for want of a found line at Update.
    // ZNP-12345 finds the line with number 12345, and the log keeps the hyphen as typed. ZNP1003
    // and ZIZ1006 do exist in part, as a number of another origin and as a line of another run
    // sheet, and must still be refused.
    const Case cases[] = {
        {"AB12345", {"Enter Correct Origin", "Enter Consignment No"}, "", ""},
        {"ZNP0000", {"Enter Consignment No"}, "", ""},
        {"ZNP12E45", {"Enter Consignment No"}, "", ""},
        {"ZNP123456789012345", {"Enter Consignment No"}, "", ""},
        {"ZNP-12345", {}, "DL", "ZNP-12345"},
        {"ZIZ7777", {"Enter Consignment No"}, "", ""},
        {"ZIZ1003", {}, "DE", "ZIZ1003"},
        {"ZNP1003", {"Enter Consignment No"}, "", ""},  // ZIZ1003's number under another origin
        {"ZIZ1006", {"Enter Consignment No"}, "", ""},  // on another run sheet only
    };
    AddRunsheet(12399, "ZNP", "A01", {1006});
    // Taken once, after the last line is added, and compared after every code, so a change to any
    // line shows up in the case that made it.
    const std::vector<std::string> lines = LineStates();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Log and messages are emptied for each code, so an empty log means that this code logged
        // nothing, and the prompts are this code's alone.
        gMainConnection->execute("DELETE FROM tbl_ND_Reason_Update");
        driver.clearMessages();
        ThroughMenu("mnu_DRS_Reason_change", "frmND_Reason_Update", "cmdExit", [&](ui::Form& form) {
            auto& s = dynamic_cast<frmND_Reason_Update&>(form);
            ChooseRunsheet();
            // As many answers as boxes expected: two for AB12345, none for ZIZ1003.
            Answer(static_cast<int>(c.prompts.size()));
            driver.focus("txtConsignmentNo");
            driver.type(c.code);
            driver.press(ui::key::Return);
            EXPECT_EQ(s.txtReason.text(), c.existing);
            // A code refused or not found leaves what the box shows; Update
            // then has nothing found to log.
            if (s.txtConsignmentNo.text().empty())
                driver.type(c.code);
            // Takes a reason other than the line's own: DL for ZIZ1003, which has DE, and DE for
            // the rest. An equal one would be refused as the same reason, and the case would no
            // longer show whether the code itself is accepted.
            Pick(std::string(c.existing) == "DE" ? "DL" : "DE");
            driver.click("cmdFindReason");
            driver.click("cmdUpdate");
            EXPECT_EQ(driver.prompts(), c.prompts);
            const db::Recordset log = Row("SELECT CONSIGNMENTNO FROM tbl_ND_Reason_Update");
            EXPECT_EQ(log.eof() ? std::string{} : log.field(0).asText(), c.logged);
            EXPECT_EQ(LineStates(), lines);  // the lines keep their reasons
        });
    }
}

TEST_F(CorrectionTest, AMobileNumberIsLoggedAndPutOnTheUndeliveredLine) {
    common::gMainOffice = true;
    struct Case {
        const char* code;
        std::vector<std::string> prompts;
        const char* logged;     // CONSIGNMENTNO of the log row, "" for none
        long long lineNumber;   // the line that gets the number, 0 for none
        const char* origin;
        bool dayBefore = false;  // the line found is of the day before
    };
    // The whole message is expected word for word, with the run sheet's number and date, so the
    // date is formatted here from the server's day.
    const std::string delivered = "Consignment Number : 1003 Already Delivered in R.S No.12345 " +
                                  ui::formatDateTime(runsheet::ToLocal(today), "dd-MMM-yy");
    // Malformed codes bring no box here, unlike a wrong origin or an unknown number, and leave the
    // run sheet box empty. ZIZ1003 is refused as delivered while ZNP1003 is accepted, so the
    // origin has to be part of the search. Rows that leave out the last value mean a line of
    // today.
    const Case cases[] = {
        {"AB12345", {"Enter Correct Origin"}, "", 0, ""},
        {"ZNP0000", {}, "", 0, ""},
        {"ZNP12E45", {}, "", 0, ""},
        {"ZNP123456789012345", {}, "", 0, ""},
        {"ZNP-12345", {}, "ZNP-12345", 12345, "ZNP"},
        {"ZIZ7777", {"Enter Non Delivery Consignmentno"}, "", 0, ""},
        {"ZIZ1003", {delivered}, "", 0, ""},
        {"ZIZ1001", {}, "ZIZ1001", 1001, "ZIZ"},
        {"ZNP1003", {}, "ZNP1003", 1003, "ZNP"},  // ZIZ1003's number, delivered, under another origin
        {"ZIZ1005", {}, "ZIZ1005", 1005, "ZIZ", true},
    };
    AddLine(1003, "ZNP", "DL");
    // ZIZ1005 not delivered on run sheet 12345 of the day before, beside a
    // lower run sheet of that day, a later day, and its number under another
    // origin on a higher run sheet of that day.
    const db::DateTime dayBefore = DayBefore();
    gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, BranchCode) "
                             "VALUES (?, ?, 'A01', 'ZNP')",
                             {kRunsheet, dayBefore});
    // The first line is the one expected. Going by the latest day would give 12399, by the lowest
    // number 12300, and by the highest number of that day without regard to origin 12350. It is
    // also the only one of the four for which a header is inserted above.
    const struct {
        const char* origin;
        long long runsheet;
        db::DateTime day;
    } undelivered[] = {
        {"ZIZ", kRunsheet, dayBefore}, {"ZIZ", 12300, dayBefore}, {"ZIZ", 12399, today}, {"ZNP", 12350, dayBefore}};
    for (const auto& line : undelivered)
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, "
                                 "ConsignmentNo, SerialNo, ReasonCode, DeliveryStatus) "
                                 "VALUES (?, ?, 'A01', 'S01', ?, 1005, 1, 'DL', 'N')",
                                 {line.runsheet, line.day, line.origin});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        gMainConnection->execute("DELETE FROM TBL_ND_MOBILE_UPDATE");
        // Puts every line back to a known state before each code. The branch code 'X' is a marker:
        // the screen writes ZNP on the line it updates, so a line that still has 'X' was not
        // touched.
        gMainConnection->execute("UPDATE RunsheetDetails SET Mobile_No = NULL, SMS_STATUS = 0, BranchCode = 'X'");
        driver.clearMessages();
        ThroughMenu("mnu_Mobileno_entry", "frmMobileNoUpdate", "cmdExit", [&](ui::Form& form) {
            auto& s = dynamic_cast<frmMobileNoUpdate&>(form);
            EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
            Answer(static_cast<int>(c.prompts.size()));
            Enter(c.code);
            EXPECT_EQ(driver.prompts(), c.prompts);
            // The return leaves only this function. ThroughMenu still presses Exit, and the checks
            // after it still prove that nothing was written.
            if (c.lineNumber == 0) {
                EXPECT_EQ(s.txtRunsheetNo.text(), "");
                return;
            }
            EXPECT_EQ(s.txtRunsheetNo.text(), "12345");
            EXPECT_EQ(runsheet::FromLocal(s.dtpDate.value()).dateOnly(), c.dayBefore ? dayBefore : today);
            EXPECT_EQ(s.txtReason.text(), "DL");
            EXPECT_EQ(driver.focusedName(), "txtMobileNo");
            // The space counts as part of the number: both the log and the line must hold the text
            // just as typed.
            Enter("98765 4321");
            EXPECT_EQ(driver.focusedName(), "cmdUpdate");
            driver.click("cmdUpdate");
            db::Recordset log = Row("SELECT TRAN_DATE, DRS_NO, CONSIGNMENTNO, MOBILE_NO, CREATE_USER, CREATE_MACHINE "
                                    "FROM TBL_ND_MOBILE_UPDATE");
            ASSERT_FALSE(log.eof());
            // The log carries today's date even for ZIZ1005, whose line is of the day before. The
            // line's own date is checked through dtpDate above.
            EXPECT_EQ(log.field("TRAN_DATE").asDateTime(), today);
            EXPECT_EQ(log.field("DRS_NO").asInteger(), kRunsheet);
            EXPECT_EQ(log.field("CONSIGNMENTNO").asText(), c.logged);
            EXPECT_EQ(log.field("MOBILE_NO").asText(), "98765 4321");
            EXPECT_EQ(log.field("CREATE_MACHINE").asText(), kPc);
            // Needs run sheet and date besides the code, as ZIZ1005 stands on three run sheets and
            // only one of those lines may have the number.
            db::Recordset line = Row("SELECT Mobile_No, SMS_STATUS, BranchCode FROM RunsheetDetails WHERE Origin = ? "
                                     "AND ConsignmentNo = ? AND RunsheetNo = ? AND RunsheetDate = ?",
                                     {c.origin, c.lineNumber, kRunsheet, c.dayBefore ? dayBefore : today});
            EXPECT_EQ(line.field("Mobile_No").asText(), "98765 4321");
            EXPECT_EQ(line.field("SMS_STATUS").asInteger(), 1);
            EXPECT_EQ(line.field("BranchCode").asText(), "ZNP");
            EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Mobile_No IS NOT NULL"), 1);  // that line only
            EXPECT_EQ(s.txtConsignmentNo.text(), "");
        });
        if (c.lineNumber == 0) {
            EXPECT_EQ(MobileLogs(), 0);
            // Looks for a trace in any of the three columns the screen writes, on all lines, so an
            // update that hit the wrong line is caught too.
            EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Mobile_No IS NOT NULL OR SMS_STATUS <> 0 "
                            "OR BranchCode <> 'X'"),
                      0);
        }
    }
}

TEST_F(CorrectionTest, MobileNumbersAreCheckedAtEnterAndAtUpdate) {
    common::gMainOffice = true;
    ThroughMenu("mnu_Mobileno_entry", "frmMobileNoUpdate", "cmdExit", [&](ui::Form&) {
        Enter("ZIZ1001");
        // Three answers for three boxes: two for the Enter presses and one for Update further
        // down.
        Answer(3);
        Enter("0000000000");
        driver.focus("txtMobileNo");
        // Back adds no digit and the empty texts add none either, so the second Enter meets no
        // usable number and asks again.
        driver.press(ui::key::Back);
        driver.type("");
        Enter("");  // nothing typed over the zeros: still zero
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Enter Mobile No", "Enter Mobile No"}));
        driver.clearMessages();
        // Update checks the number by itself, with a message of its own, and puts the focus back
        // in the box; going past the Enter check does not get zeros into the log.
        driver.click("cmdUpdate");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Enter Correct Mobile No"});
        EXPECT_EQ(driver.focusedName(), "txtMobileNo");
        EXPECT_EQ(MobileLogs(), 0);
    });
}

TEST_F(CorrectionTest, AFailingLineUpdateLeavesNoMobileNumberLog) {
    common::gMainOffice = true;
    ThroughMenu("mnu_Mobileno_entry", "frmMobileNoUpdate", "cmdExit", [&](ui::Form&) {
        Enter("ZIZ1001");
        Enter("9876543210");
        // Deleted after the screen has found the line and taken the number, so only Update can
        // notice that it is gone.
        gMainConnection->execute("DELETE FROM RunsheetDetails WHERE ConsignmentNo = 1001");  // gone meanwhile
        Answer();
        driver.click("cmdUpdate");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Enter Non Delivery Consignmentno"});
        // Log row and line update belong together: when no line takes the number, no log row may
        // stay behind.
        EXPECT_EQ(MobileLogs(), 0);
    });
}

} // namespace
} // namespace despatchly::testing
