// The main office's closes: "Non-Delivery Documents Reason Updation", "Non
// Delivery Docs Entry -Computerized Branch", "Runsheet Bulk Close" and the
// never-shown "Branch Wise Runsheet Close"; and what a branch installation
// gets from those menu items.

#include "closing_station.h"

#include "common/shared_state.h"
#include "runsheet/closing/frm_misroute_close.h"
#include "runsheet/closing/frm_run_close.h"
#include "runsheet/closing/frm_runsheet_close.h"
#include "runsheet/entry/box_values.h"
#include "shell/main_menu.h"
#include "support/form_layout.h"

#include <algorithm>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using ui::MsgResult;

// Puts each test at a main office with run sheet 12345 ready, the sheet that Line and SetLine
// default to. Screens are driven through the menu, while SetLine prepares rows and Line checks
// them directly in the table, so a check does not depend on what a screen displays.
class MainOfficeCloseTest : public ClosingTest {
protected:
    // The base set-up runs first and the office is switched afterwards. A test that wants a branch
    // has to turn gMainOffice off in its own body, as the first test does.
    void SetUp() override {
        ClosingTest::SetUp();
        BecomeMainOffice();
    }
    // Each call queries the table again, so call it after the save being checked. The run sheet is
    // part of the key because two tests put consignment 1001 on both 12345 and 12346.
    db::Recordset Line(long long number, long long runsheet = kRunsheet) {
        return Row("SELECT DeliveryStatus, ReasonCode, RCode, BranchCode, ModiUser, ModiDate, ReturnPODDate, "
                   "PODScanTime, ND_Transfer_Status FROM RunsheetDetails WHERE ConsignmentNo = ? AND RunsheetNo = ?",
                   {number, runsheet});
    }
    // Bypasses the screens and writes three columns; RCode, BranchCode and the others keep their
    // values. LoadDetails is written even when the caller leaves it out, which puts the line on
    // load 1. A null reason binds an empty db::Value, whereas "" binds a text of no length.
    void SetLine(long long number, const char* status, const char* reason, int load = 1, long long runsheet = kRunsheet) {
        gMainConnection->execute("UPDATE RunsheetDetails SET DeliveryStatus = ?, ReasonCode = ?, LoadDetails = ? "
                                 "WHERE ConsignmentNo = ? AND RunsheetNo = ?",
                                 {status, reason ? db::Value(reason) : db::Value(), load, number, runsheet});
    }
};

TEST_F(MainOfficeCloseTest, ABranchInstallationGetsNoneOfTheMainOfficeCloses) {
    common::gMainOffice = false;
    // These three items do nothing at a branch: no form opens and no message appears. No reply is
    // queued for them, unlike the bulk close below, which explains itself in a message box.
    for (const char* item : {"mnu_Mobileno_entry", "mnuRunsheetClosure", "mnu_comp_runClose"}) {
        SCOPED_TRACE(item);
        shell::RunMenuCommand(*screens, item);
        EXPECT_EQ(app.activeForm(), nullptr);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{});
    }
    // The reply is queued before the command because the message box comes up while the command is
    // still running.
    Answer();
    shell::RunMenuCommand(*screens, "mun_misroute_close");
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Runsheet Bulk Close option is Not Available for Branch"});
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
    EXPECT_EQ(app.activeForm(), nullptr);
    const auto design = shell::MainMenuDesign();
    // The branch-wise close is looked up in the menu's design instead of being run, since what
    // matters here is that its item is present but hidden.
    const auto branchWise = std::find_if(design.begin(), design.end(), [](const shell::MenuItemDesign& item) {
        return std::string_view(item.name) == "mnuDelivery";
    });
    // Stops the test before an end iterator could be dereferenced below.
    ASSERT_NE(branchWise, design.end());
    EXPECT_STREQ(branchWise->caption, "Branch Wise Runsheet Close");
    EXPECT_FALSE(branchWise->visible);
}

TEST_F(MainOfficeCloseTest, TheReasonUpdationChangesTheChosenLoadsLineAndItsStatus) {
    AddRunsheet(12346, "ZNP", "A01", {1001});
    // The same consignment now lies on load 1 of 12345 and load 2 of 12346, so the load is what
    // tells the two lines apart.
    SetLine(1001, "N", "DL", 1);
    SetLine(1001, "N", "DL", 2, 12346);
    ThroughMenu("mnuRunsheetClosure", "frmRunClose", "cmdExit", [&](ui::Form& form) {
        auto& s = dynamic_cast<runsheet::ReasonUpdationScreen&>(form);
        EXPECT_EQ(s.caption(), " Updation For Non-Delivery Reason ");
        EXPECT_EQ(s.lblTitle.caption(), " Non-Delivery Reason Updation ");
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});
        EXPECT_EQ(driver.focusedName(), "cmdNew");
        EXPECT_FALSE(s.cmdSave.enabled());
        driver.click("cmdNew");
        driver.press(ui::key::Return);
        // The prefix is typed in lower case here and in upper case further down; both find the
        // consignment.
        Enter("ziz1001");
        // A failed ASSERT leaves just this lambda, not the whole test, so statements after
        // ThroughMenu would still run.
        ASSERT_EQ(s.cboLoad.listCount(), 2);
        EXPECT_EQ(driver.focusedName(), "cboLoad");
        driver.pick("cboLoad", "1");
        driver.press(ui::key::Return);
        EXPECT_EQ(s.lblArea.caption(), "Area Name : - MG ROAD");
        EXPECT_EQ(s.lblStaff.caption(), "Staff Name : - S01");
        EXPECT_EQ(s.lblRNo.caption(), "Runsheet No. : - 12345");
        EXPECT_EQ(s.lblSlNo.caption(), "Sl No. : - 1");
        EXPECT_EQ(s.lblReasonCo.caption(), "Reason, : - DOOR LOCKED");
        EXPECT_EQ(driver.focusedName(), "cboReason");
        // The reason is picked by its description and stored as its code: DELIVERED becomes DE,
        // and the status moves from N to D with it.
        driver.pick("cboReason", "DELIVERED");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdSave");
        Answer();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Non-Delivery Reason Successfully Updated"});
        db::Recordset line = Line(1001);
        EXPECT_EQ(line.field("DeliveryStatus").asText(), "D");
        EXPECT_EQ(line.field("ReasonCode").asText(), "DE");
        EXPECT_EQ(line.field("ND_Transfer_Status").asInteger(), 0);
        EXPECT_EQ(Line(1001, 12346).field("ReasonCode").asText(), "DL");  // load 2 keeps its reason
        EXPECT_FALSE(s.cmdSave.enabled());
        EXPECT_FALSE(s.txtConNo.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdNew");

        // Load 2 gets another undelivered reason and stays not delivered.
        driver.click("cmdNew");
        driver.press(ui::key::Return);
        Enter("ZIZ1001");
        // Load 1 became delivered with the first save and is no longer offered, so the count drops
        // from 2 to 1.
        ASSERT_EQ(s.cboLoad.listCount(), 1);
        driver.pick("cboLoad", "2");
        driver.press(ui::key::Return);
        driver.pick("cboReason", "DOOR LOCKED");
        driver.press(ui::key::Return);
        Answer();
        driver.click("cmdSave");
        EXPECT_EQ(Line(1001, 12346).field("DeliveryStatus").asText(), "N");

        // Save with no line found writes nothing.
        driver.clearMessages();
        // No consignment is entered after New, so the save has no line to work on. The message
        // still names 1001, the number typed last.
        driver.click("cmdNew");
        driver.focus("cboReason");
        driver.pick("cboReason", "DELIVERED");
        driver.press(ui::key::Return);
        Answer();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Consignment Number : 1001 Not Found"});
        // DL shows that the DELIVERED picked just above did not reach the line handled before.
        EXPECT_EQ(Line(1001, 12346).field("ReasonCode").asText(), "DL");
    });
}

TEST_F(MainOfficeCloseTest, TheReasonUpdationSavesTheLineOnTheDateItWasFoundWith) {
    AddRunsheet(12346, "ZNP", "A01", {1001});
    // Going through the local form allows the subtraction of 24 hours; dateOnly then drops any
    // time of day, leaving a plain date for the RunsheetDate column.
    const db::DateTime dayBefore =
        runsheet::FromLocal(runsheet::ToLocal(today) - std::chrono::hours(24)).dateOnly();
    gMainConnection->execute("UPDATE RunsheetDetails SET RunsheetDate = ? WHERE RunsheetNo = 12346", {dayBefore});
    SetLine(1001, "N", "DL");
    // Both lines are on load 1, so neither consignment nor load separates them, only the date. A
    // save that read the date box again would hit 12346 instead of 12345.
    SetLine(1001, "N", "DL", 1, 12346);
    ThroughMenu("mnuRunsheetClosure", "frmRunClose", "cmdExit", [&](ui::Form&) {
        driver.click("cmdNew");
        driver.press(ui::key::Return);
        Enter("ZIZ1001");
        driver.pick("cboLoad", "1");
        driver.press(ui::key::Return);
        // The date moved after the line was found.
        driver.setDate("dtpDate", runsheet::ToLocal(dayBefore));
        driver.focus("cboReason");
        driver.pick("cboReason", "DELIVERED");
        driver.press(ui::key::Return);
        Answer();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Non-Delivery Reason Successfully Updated"});
    });
    EXPECT_EQ(Line(1001).field("ReasonCode").asText(), "DE");
    EXPECT_EQ(Line(1001).field("DeliveryStatus").asText(), "D");
    // The line on the earlier date must be untouched, although the date box pointed to it at the
    // moment of saving.
    EXPECT_EQ(Line(1001, 12346).field("ReasonCode").asText(), "DL");
    EXPECT_EQ(Line(1001, 12346).field("DeliveryStatus").asText(), "N");
}

TEST_F(MainOfficeCloseTest, TheComputerizedBranchEntryGivesADeliveredLineAReasonOnly) {
    ThroughMenu("mnu_comp_runClose", "frmCompRunClose", "cmdExit", [&](ui::Form& form) {
        auto& s = dynamic_cast<runsheet::ReasonUpdationScreen&>(form);
        EXPECT_EQ(s.caption(), " Non-Delivery Entry Computerized Branch");
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});
        driver.click("cmdNew");
        driver.press(ui::key::Return);
        Answer();
        // No line carries 7777. The next entry follows without setting the focus again, so the
        // refusal has to leave the consignment box ready for typing.
        Enter("ZIZ7777");
        EXPECT_EQ(driver.prompts(),
                  std::vector<std::string>{"Consignment Number : 7777 Not Found. Check Runsheet Date"});
        Enter("ZIZ1002");
        driver.pick("cboLoad", "1");
        driver.press(ui::key::Return);
        driver.pick("cboReason", "DOOR LOCKED");
        driver.press(ui::key::Return);
        Answer();
        driver.click("cmdSave");
        db::Recordset line = Line(1002);
        EXPECT_EQ(line.field("ReasonCode").asText(), "DL");
        // Here the status stays D even with DOOR LOCKED, whereas on the other reason screen the
        // status follows the reason.
        EXPECT_EQ(line.field("DeliveryStatus").asText(), "D");
        EXPECT_TRUE(Line(1001).field("ReasonCode").isNull());
    });
}

TEST_F(MainOfficeCloseTest, WithoutReasonsTheUpdationDoesNotOpen) {
    gMainConnection->execute("DELETE FROM Run_ReasonMaster");
    Answer();
    shell::RunMenuCommand(*screens, "mnuRunsheetClosure");
    EXPECT_EQ(driver.prompts(),
              std::vector<std::string>{"There is No Reason Code Available , Add Reason Code in Reason Master"});
    EXPECT_EQ(driver.messages()[0].box.title, "Reason");
    const ui::Form* form = app.findForm("frmRunClose");
    // Either outcome counts as not open: the form was never created, or it exists but is not
    // loaded.
    EXPECT_TRUE(form == nullptr || !form->isLoaded());
}

TEST_F(MainOfficeCloseTest, TheBulkCloseGivesEveryLineTheReasonAndItsStatus) {
    // One line already has a reason, so the DL pass proves that the bulk close overwrites filled
    // lines too.
    SetLine(1003, "D", "DE");
    struct Case {
        const char* reason;
        const char* status;
    };
    // The second pass starts from what the first left: DL sets the three lines to N, then DE has
    // to bring the same lines back to D.
    for (const Case& c : {Case{"DL", "N"}, Case{"DE", "D"}}) {
        SCOPED_TRACE(c.reason);
        // Messages pile up across passes, and the exact list compared below would otherwise
        // include those of the first.
        driver.clearMessages();
        ThroughMenu("mun_misroute_close", "frmMisrouteClose", "cmdExit", [&](ui::Form& form) {
            auto& s = dynamic_cast<runsheet::frmMisrouteClose&>(form);
            EXPECT_EQ(s.caption(), "Runsheet - Misroute Docs Close.");
            EXPECT_EQ(s.lblTitle.caption(), "Runsheet Bulk Close");
            EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});
            EXPECT_EQ(driver.focusedName(), "cmdEnter");
            driver.click("cmdEnter");
            driver.press(ui::key::Return);
            ASSERT_EQ(s.cboBranch.listCount(), 1);
            EXPECT_EQ(driver.focusedName(), "cboBranch");
            driver.pick("cboBranch", "ZNP");
            driver.press(ui::key::Return);
            Enter("12345");
            EXPECT_EQ(driver.focusedName(), "cmdScreen");
            // Entering a run sheet number moves the focus straight to cmdScreen, so the reason box
            // has to be focused explicitly.
            driver.focus("txtReasonCode");
            driver.type(c.reason);
            EXPECT_TRUE(s.lstReasonCode.visible());
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cmdScreen");
            // Two boxes appear in turn, and the replies are queued in that order: Yes to the
            // question, then one for the success message.
            driver.answer(MsgResult::Yes);
            Answer();
            driver.click("cmdScreen");
            EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Are You Sure To Runsheet Bulk Reason Close",
                                                                  "Successfully Updated."}));
            EXPECT_EQ(driver.messages()[0].box.defaultButton, 1);
            for (long long number : {1001, 1002, 1003}) {
                db::Recordset line = Line(number);
                EXPECT_EQ(line.field("DeliveryStatus").asText(), c.status) << number;
                EXPECT_EQ(line.field("ReasonCode").asText(), c.reason);
                EXPECT_EQ(line.field("RCode").asText(), c.reason);
                // This close stores the branch code, ZNP; the branch-wise close stores the branch
                // name in the same column.
                EXPECT_EQ(line.field("BranchCode").asText(), "ZNP");
                EXPECT_EQ(line.field("ModiUser").asText(), "OP1");
                EXPECT_FALSE(line.field("ModiDate").isNull());
            }
            EXPECT_EQ(s.txtRunsheetNo.text(), "");
            EXPECT_EQ(driver.focusedName(), "cmdEnter");
        });
    }
}

TEST_F(MainOfficeCloseTest, TheBulkCloseRefusesAReasonNotInTheMasterAndOffersClosedRunsheets) {
    AddRunsheet(12346, "ZNP", "A01", {2001});
    // The single line of 12346 has a reason, which makes that run sheet eligible for the list.
    SetLine(2001, "N", "DL", 1, 12346);
    SetLine(1001, "D", "");  // an empty reason holds run sheet 12345 back
    ThroughMenu("mun_misroute_close", "frmMisrouteClose", "cmdExit", [&](ui::Form& form) {
        auto& s = dynamic_cast<runsheet::frmMisrouteClose&>(form);
        driver.click("cmdEnter");
        driver.press(ui::key::Return);
        driver.pick("cboBranch", "ZNP");
        driver.press(ui::key::Return);
        Enter("");  // the list: only the run sheet none of whose lines is left empty
        ASSERT_TRUE(s.fraRunsheetNo.visible());
        ASSERT_EQ(s.lstRunsheetClose.listCount(), 1);
        // The area name is padded with blanks to 30 characters: 7 for MG ROAD and 23 after it.
        EXPECT_EQ(s.lstRunsheetClose.list(0), "12346         MG ROAD" + std::string(23, ' '));
        driver.press(ui::key::Return);
        EXPECT_EQ(s.txtRunsheetNo.text(), "12346");
        EXPECT_FALSE(s.txtRunsheetNo.enabled());
        EXPECT_EQ(driver.focusedName(), "txtReasonCode");
        // No reason begins with ZZ, so the list empties. The save is then refused before the
        // confirmation question, which is why one reply is enough.
        driver.type("ZZ");
        EXPECT_EQ(s.lstReasonCode.listCount(), 0);
        Answer();
        driver.click("cmdScreen");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Enter Reason Code"});
        EXPECT_EQ(driver.focusedName(), "txtReasonCode");
        EXPECT_EQ(Line(2001, 12346).field("ReasonCode").asText(), "DL");
    });
}

TEST_F(MainOfficeCloseTest, TheBranchWiseCloseClosesTheAreasLinesWithoutAReason) {
    // Clearing the column first means that a branch found afterwards was written by this close,
    // and a null one shows a line it passed over.
    gMainConnection->execute("UPDATE RunsheetDetails SET BranchCode = NULL");
    // With a reason on 1002, two of the three lines are left to close, which gives the count of 2
    // in the message.
    SetLine(1002, "N", "DL");
    // The command is run directly, without ThroughMenu, so the test finds the form itself and
    // closes it at the end.
    shell::RunMenuCommand(*screens, "mnuDelivery");
    auto* screen = dynamic_cast<runsheet::frmRunsheetClose*>(app.findForm("frmRunsheetClose"));
    ASSERT_NE(screen, nullptr);
    runsheet::frmRunsheetClose& s = *screen;
    EXPECT_EQ(s.caption(), "Runsheet Close.");
    EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});
    EXPECT_EQ(driver.focusedName(), "dtpPDate");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    ASSERT_EQ(s.cboBCode.listCount(), 1);
    EXPECT_EQ(s.cboBCode.text(), "ZNP");
    driver.press(ui::key::Return);
    EXPECT_EQ(s.lblBranchName.caption(), "ZENPUR BRANCH");
    EXPECT_EQ(s.CboACode.text(), "A01");
    EXPECT_EQ(driver.focusedName(), "CboACode");
    driver.press(ui::key::Return);
    EXPECT_EQ(driver.focusedName(), "cmdUpdate");

    // A run sheet date after the return POD date is refused.
    driver.setDate("dtpPDate", runsheet::ToLocal(today) - std::chrono::days{1});
    Answer();
    driver.click("cmdUpdate");
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Runsheet Date is greater than POD Date"});
    // No line had DE beforehand, so zero shows that the refused update wrote nothing.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ReasonCode = 'DE'"), 0);

    driver.clearMessages();
    // A return date equal to the run sheet date is accepted; only an earlier one is refused.
    driver.setDate("dtpPDate", runsheet::ToLocal(today));
    Answer();
    driver.click("cmdUpdate");
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"2 Records have been updated"});
    for (long long number : {1001, 1003}) {
        db::Recordset line = Line(number);
        EXPECT_EQ(line.field("ReasonCode").asText(), "DE") << number;
        EXPECT_EQ(line.field("BranchCode").asText(), "ZENPUR BRANCH");
        EXPECT_EQ(line.field("ReturnPODDate").asDateTime(), today);
        // The scan time depends on when the test runs, so its length is checked and not its value.
        EXPECT_EQ(line.field("PODScanTime").asText().size(), 12u);
    }
    db::Recordset kept = Line(1002);
    EXPECT_EQ(kept.field("ReasonCode").asText(), "DL");
    EXPECT_TRUE(kept.field("BranchCode").isNull());
    EXPECT_EQ(s.CboACode.listCount(), 0);
    EXPECT_EQ(driver.focusedName(), "cboBCode");
    driver.click("cmdClose");
}

} // namespace
} // namespace despatchly::testing
