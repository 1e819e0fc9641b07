// The run sheet selection screen: which run sheets it offers and accepts by
// mode, date and branch, and which window it opens with the run sheet.

#include "preview_station.h"

#include "platform/ui/application.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/print/frm_runsheet_no_select.h"
#include "shell/menu_commands.h"

#include <gtest/gtest.h>

namespace despatchly::runsheet {
namespace {

using namespace common;
using testing::PreviewStation;
using testing::TextRunDate;
using testing::TextStation;

constexpr const char* kNoSuchRunsheet = "There is no Such Runsheet No Available on this Date";
constexpr const char* kAllocated =
    "Consignment No ADD/EDIT Operation is Not Possible. Delivery Runsheet No is Allocated(Display Only)";

db::DateTime NextDay() { return db::DateTime::date(2025, 1, 15); }

class SelectionTest : public ::testing::Test, public PreviewStation {
protected:
    SelectionTest() {
        saveRunsheet(41, TextRunDate(), "Scanner", Singles(2, 1001));
        saveRunsheet(42, TextRunDate(), "ScannerParty", Singles(2, 2001));
        saveRunsheet(43, TextRunDate(), "Manual", Singles(1, 3001));
        saveRunsheet(44, TextRunDate(), "Scanner", Singles(1, 4001));
        gMainConnection->execute("UPDATE RunsheetMaster SET BranchCode = 'MAA' WHERE RunsheetNo = 44");
        // Every line of 45 carries its barcode DRS number, one line of 46 lacks it.
        saveRunsheet(45, TextRunDate(), "Scanner", Singles(2, 5001));
        gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 7001 WHERE RunsheetNo = 45");
        saveRunsheet(46, TextRunDate(), "Scanner", Singles(2, 6001));
        gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 7002 WHERE ConsignmentNo = 6001");
        // A master without lines.
        saveRunsheet(47, TextRunDate(), "Scanner", {});
        saveRunsheet(41, NextDay(), "Scanner", Singles(1, 9001));
    }
};

TEST_F(SelectionTest, EachChoiceOpensItsWindowWithTheRunsheet) {
    struct Case {
        const char* what;
        const char* item;
        bool mainOffice;
        const char* branch;
        Choice choice;
        const char* window; // "": none
        long runsheetNo;
        db::DateTime date;
        const char* message; // "": none
    };
    const Case cases[] = {
        {"typed scanner", "mnuScannerReprint", false, "ZNP", {"41"}, "frmRunsheetReport", 41, TextRunDate(), ""},
        {"scanner from the list", "mnuScannerReprint", false, "ZNP", {"", 0}, "frmRunsheetReport", 41, TextRunDate(),
         ""},
        {"pickup centre from the list", "mnu_RunsheetPickupCenterReprint", false, "ZNP", {"", 3},
         "frmRunsheetReport", 47, TextRunDate(), ""},
        {"typed party", "mnuReprint", false, "ZNP", {"42"}, "frmRunsheetReport", 42, TextRunDate(), ""},
        {"another date", "mnuScannerReprint", false, "ZNP", {"41", 0, NextDay()}, "frmRunsheetReport", 41, NextDay(),
         ""},
        {"party number in scanner mode", "mnuScannerReprint", false, "ZNP", {"42"}, "", 0, {}, kNoSuchRunsheet},
        {"another branch's run sheet", "mnuScannerReprint", false, "ZNP", {"44"}, "", 0, {}, kNoSuchRunsheet},
        {"number of another date only", "mnuScannerReprint", false, "ZNP", {"41", 0, db::DateTime::date(2025, 1, 16)},
         "", 0, {}, kNoSuchRunsheet},
        {"allocated reprint", "mnuScannerReprint", false, "ZNP", {"45"}, "frmRunsheetReport", 45, TextRunDate(),
         kAllocated},
        {"edit not allocated", "mnuRunsheetEdit", true, "ZNP", {"41"}, "frmRunsheetEdit", 41, TextRunDate(), ""},
        {"add not allocated", "mnu_runsheet_add", true, "ZNP", {"42"}, "frmRunsheetAdd", 42, TextRunDate(), ""},
        {"add with one line unallocated", "mnu_runsheet_add", true, "ZNP", {"46"}, "frmRunsheetAdd", 46,
         TextRunDate(), ""},
        {"edit without lines", "mnuRunsheetEdit", true, "ZNP", {"47"}, "frmRunsheetEdit", 47, TextRunDate(), ""},
        {"edit allocated", "mnuRunsheetEdit", true, "ZNP", {"45"}, "frmRunsheetReport", 45, TextRunDate(),
         kAllocated},
        {"add allocated", "mnu_runsheet_add", true, "ZNP", {"45"}, "frmRunsheetReport", 45, TextRunDate(),
         kAllocated},
        {"edit allocated at the main office", "mnuRunsheetEdit", true, "MO", {"45"}, "frmRunsheetEdit", 45,
         TextRunDate(), ""},
        {"add allocated at the main office", "mnu_runsheet_add", true, "MO", {"45"}, "frmRunsheetAdd", 45,
         TextRunDate(), ""},
        {"reprint allocated at the main office", "mnuScannerReprint", false, "MO", {"45"}, "frmRunsheetReport", 45,
         TextRunDate(), ""},
        {"edit of a manual run sheet", "mnuRunsheetEdit", true, "ZNP", {"43"}, "", 0, {}, kNoSuchRunsheet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gMainOffice = c.mainOffice;
        gBranchCode = c.branch;
        opened.clear();
        driver.clearMessages();
        gSelectedRunsheetNo = 0;
        // Each message is answered; the preview's own message of a
        // display-only run sheet is none.
        if (*c.message) driver.answerDefault();
        select(c.item, c.choice);
        EXPECT_EQ(driver.prompts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (!*c.window) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].window, c.window);
        EXPECT_EQ(opened[0].runsheetNo, c.runsheetNo);
        EXPECT_EQ(opened[0].runsheetDate.dateOnly(), c.date);
        EXPECT_EQ(screens.loaded("frmRunsheetNoSelect"), nullptr);
    }
}

TEST_F(SelectionTest, TheListOffersTheDatesRunsheetsOfTheBranchByMode) {
    struct Case {
        const char* item;
        bool mainOffice;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {"mnuScannerReprint", false, {"41", "45", "46", "47"}},
        {"mnuReprint", false, {"42"}},
        {"mnuRunsheetEdit", true, {"41", "42", "43", "45", "46", "47"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        gMainOffice = c.mainOffice;
        select(c.item, {"", 0});
        std::vector<std::string> numbers;
        for (const std::string& entry : listed) numbers.push_back(entry.substr(0, entry.find(' ')));
        EXPECT_EQ(numbers, c.numbers);
    }
    // Number in 10 characters, four blanks, the area name in 30.
    EXPECT_EQ(listed[0], "41            ANNA NAGAR                    ");
}

TEST_F(SelectionTest, ADateWithoutRunsheetsSaysSoAndWaitsForEnter) {
    driver.onModal("frmRunsheetNoSelect", [this](ui::Form& form) {
        auto& window = dynamic_cast<frmRunsheetNoSelect&>(form);
        EXPECT_EQ(window.caption(), "The Tarvolan  -  Runsheet Printing           ");
        EXPECT_EQ(window.lblTitle.caption(), "Delivery RunSheet Printing");
        EXPECT_EQ(window.width(), 5310);
        EXPECT_EQ(window.height(), 3630);
        EXPECT_EQ(driver.focusedName(), "cmdEnter");
        EXPECT_FALSE(window.dtpRunsheetDate.enabled());
        EXPECT_FALSE(window.cmdScreen.enabled());
        driver.click("cmdEnter");
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        driver.setDate("dtpRunsheetDate", ToLocal(db::DateTime::date(2025, 1, 20)));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");
        // F3 offers the list in the large window.
        driver.answerDefault();
        driver.press(ui::key::F3);
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "There is no Runsheet No.");
        EXPECT_EQ(driver.messages()[0].box.title, "Alert Message");
        EXPECT_FALSE(window.fraRunsheetNo.visible());
        EXPECT_EQ(window.width(), 5310);
        EXPECT_FALSE(window.dtpRunsheetDate.enabled());
        EXPECT_FALSE(window.txtRunsheetNo.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdEnter");
        // "&Enter" starts again from today.
        driver.click("cmdEnter");
        EXPECT_EQ(window.dtpRunsheetDate.text(), "14-Jan-2025");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        EXPECT_TRUE(window.fraRunsheetNo.visible());
        EXPECT_EQ(window.width(), 7935);
        EXPECT_EQ(window.height(), 5910);
        EXPECT_EQ(driver.focusedName(), "lstRunsheetClose");
        driver.press(ui::key::Escape);
        EXPECT_FALSE(window.fraRunsheetNo.visible());
        EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");
        driver.click("cmdExit");
    });
    shell::RunMenuCommand(screens, "mnuScannerReprint");
    EXPECT_EQ(screens.loaded("frmRunsheetNoSelect"), nullptr);
}

TEST_F(SelectionTest, TheMainOfficeHoldsTheWorkingMonthAndNamesTheEditButton) {
    gMainOffice = true;
    driver.clock().setNow(ToLocal(db::DateTime::dateTime(2025, 3, 9, 10, 0, 0)));
    driver.onModal("frmRunsheetNoSelect", [this](ui::Form& form) {
        auto& window = dynamic_cast<frmRunsheetNoSelect&>(form);
        EXPECT_EQ(window.cmdScreen.caption(), "&Edit");
        driver.click("cmdEnter");
        // The picker keeps its day in the working month (January 2025).
        EXPECT_EQ(window.dtpRunsheetDate.text(), "09-Jan-2025");
        driver.setDate("dtpRunsheetDate", ToLocal(db::DateTime::date(2025, 2, 14)));
        driver.press(ui::key::Return);
        EXPECT_EQ(window.dtpRunsheetDate.text(), "14-Jan-2025");
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");
        driver.click("cmdExit");
    });
    shell::RunMenuCommand(screens, "mnuRunsheetEdit");
}

TEST_F(SelectionTest, WithoutTheMainOfficeTheRunSheetItemsOpenNothing) {
    gMainOffice = false;
    for (const char* item : {"mnu_runsheet_add", "mnuRunsheetEdit"}) {
        shell::RunMenuCommand(screens, item);
        EXPECT_EQ(screens.loaded("frmRunsheetNoSelect"), nullptr) << item;
    }
    EXPECT_TRUE(driver.failures().empty());
}

TEST_F(SelectionTest, TheLaserReprintKindOpensThePreprintedPreview) {
    gNDReprintKind = "LASER";
    select("mnuScannerReprint", {"41"});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].window, "frmRunsheetReportPreprint");
    EXPECT_EQ(opened[0].runsheetNo, 41);
}

} // namespace
} // namespace despatchly::runsheet
