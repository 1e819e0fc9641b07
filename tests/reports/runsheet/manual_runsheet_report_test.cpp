// The manual run sheet report opened from the menu: a run sheet chosen by
// its number or from the date's list, its lines on screen, and a
// consignment found among them.

#include "platform/ui/controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"
#include "report_station.h"
#include "runsheet_rows.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::AddArea;
using testing::AddHeader;
using testing::DateOf;
using testing::ReportStation;

constexpr const char* kRunsheetReportItem = "mnuRunsheetReport";
constexpr const char* kRunsheetReportForm = "frmScannerManualRunsheetReport";


class ManualRunsheetReportTest : public ::testing::Test, public ReportStation {
protected:
    // Manual run sheet 40 of the 14th in area A01 with 300 lines, consignment
    // 7000 + serial, origin MAA for every tenth line and BLR otherwise; run
    // sheet 41 in an area no master knows; a scanner run sheet 42 and a
    // scanner line under the manual run sheet's number; run sheet 41 of the
    // 13th and of the 15th with a line each.
    ManualRunsheetReportTest() {
        AddArea("A01", "Gandhi Nagar");
        AddHeader({Jan(14), 40, "A01", "7", "Manual", 300});
        AddHeader({Jan(14), 41, "A09", "8", "Manual", 1});
        AddHeader({Jan(14), 42, "A01", "7", "Scanner", 1});
        db::Transaction transaction(*common::gMainConnection);
        for (int serial = 1; serial <= 300; ++serial) line(40, "A01", "7", serial, serial % 10 == 0 ? "MAA" : "BLR");
        line(41, "A09", "8", 1, "DEL");
        line(40, "A01", "7", 1, "BLR", "Scanner");
        for (const local_days day : {Jan(13), Jan(15)}) {
            AddHeader({day, 41, "A09", "8", "Manual", 1});
            line(41, "A09", "8", 1, "BOM", "Manual", day);
        }
        transaction.commit();
    }

    static void line(int runsheet, const char* area, const char* staff, int serial, const char* origin,
                     const char* mode = "Manual", local_days day = Jan(14)) {
        common::gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
            "SerialNo, RunsheetMode, BranchCode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'ZNP')",
            {runsheet, DateOf(day), area, staff, origin, 7000 + serial + runsheet * 1000, serial, mode});
    }

    // Enter, the date, then `number` typed and Enter.
    void typeNumber(local_days date, const std::string& number) {
        EXPECT_EQ(driver.focusedName(), "cmdEnter");
        driver.click("cmdEnter");
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        driver.setDate("dtpRunsheetDate", At(date));
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");
        driver.type(number);
        driver.press(ui::key::Return);
    }

    void findFast(const std::string& number, const std::string& origin) {
        driver.press(ui::key::F3);
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
        driver.type(number);
        driver.press(ui::key::Return);
        driver.type(origin);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdFraFind");
        driver.click("cmdFraFind");
        EXPECT_FALSE(driver.control("fraFind").visible());
        EXPECT_EQ(driver.focusedName(), "msgRunSheet");
    }
};

TEST_F(ManualRunsheetReportTest, F3FindsAConsignmentAmongThreeHundredLines) {
    openFromMenu(kRunsheetReportItem, kRunsheetReportForm, [&](ui::Form& form) {
        typeNumber(Jan(14), "4a0");  // the letter never reaches the box
        EXPECT_EQ(driver.focusedName(), "cmdScreen");
        driver.click("cmdScreen");
        auto& grid = form.get<ui::FlexGrid>("msgRunSheet");
        EXPECT_EQ(driver.focusedName(), "msgRunSheet");
        ASSERT_EQ(grid.rows(), 302);
        EXPECT_EQ(grid.textMatrix(0, 1), "SlNo.");
        EXPECT_EQ(grid.textMatrix(1, 2), "47001");
        EXPECT_EQ(grid.textMatrix(300, 3), "MAA");
        EXPECT_EQ(form.get<ui::Label>("lblfraAreaCodeValue").caption(), "Gandhi Nagar");
        EXPECT_EQ(form.get<ui::Label>("lblfraStaffCodeValue").caption(), "7");
        struct Case {
            const char* number;
            const char* origin;
            int row;  // 0: none found
        };
        const Case cases[] = {
            {"047250", "", 250},  // leading zeros do not matter
            {"", "maa", 10},      // typed letters turn to capitals
            {"47250", "MAA", 250}, {"47251", "MAA", 0}, {"99999", "", 0}, {"", "", 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.number) + "/" + c.origin);
            if (c.row == 0) driver.answerDefault();
            findFast(c.number, c.origin);
            if (c.row == 0) {
                EXPECT_EQ(takePrompts(), std::vector<std::string>{"No Matches Found, Try Again"});
                continue;
            }
            EXPECT_EQ(grid.row(), c.row);
            EXPECT_EQ(grid.topRow(), c.row);
            EXPECT_EQ(grid.colSel(), 3);
        }
        driver.press(ui::key::Escape);
        EXPECT_FALSE(driver.control("fraRunSheet").visible());
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
}

// A run sheet number past what its column keeps is refused at its box by
// its label and the largest, on Enter and on Screen, with nothing listed;
// the largest is looked for and not found.
TEST_F(ManualRunsheetReportTest, ARunsheetNumberPastItsColumnIsRefusedAtItsBox) {
    const std::string refusal = "Runsheet No. is too large: enter at most 2147483647";
    const std::string notFound = "There is no Such Runsheet No Available on this Date";
    struct Case {
        std::string typed;
        bool onScreen;  // pasted over a run sheet found, then Screen
        std::string told;
        const char* focus;
    };
    const Case cases[] = {
        {"99999999999999999999", false, refusal, "txtRunsheetNo"},
        {"2147483648", false, refusal, "txtRunsheetNo"},
        {"2147483647", false, notFound, "cmdEnter"},
        {"99999999999999999999", true, refusal, "txtRunsheetNo"},
        {std::string(100000, '9'), true, refusal, "txtRunsheetNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.substr(0, 24) + (c.onScreen ? " on Screen" : ""));
        openFromMenu(kRunsheetReportItem, kRunsheetReportForm, [&](ui::Form& form) {
            auto& box = form.get<ui::TextBox>("txtRunsheetNo");
            driver.answerDefault();
            if (c.onScreen) {
                typeNumber(Jan(14), "40");
                ASSERT_EQ(driver.focusedName(), "cmdScreen");
                driver.focus("txtRunsheetNo");
                driver.pressCtrl('A');
                driver.app().setClipboardText(c.typed);
                driver.pressCtrl('V');
                driver.click("cmdScreen");
            } else {
                typeNumber(Jan(14), c.typed);
            }
            EXPECT_EQ(takePrompts(), std::vector<std::string>{c.told});
            EXPECT_EQ(driver.focusedName(), c.focus);
            EXPECT_EQ(box.text(), "");
            EXPECT_FALSE(driver.control("fraRunSheet").visible());
        });
    }
}

TEST_F(ManualRunsheetReportTest, TheListOffersTheDatesManualRunsheetsInKnownAreas) {
    openFromMenu(kRunsheetReportItem, kRunsheetReportForm, [&](ui::Form& form) {
        typeNumber(Jan(14), "");
        const auto& list = form.get<ui::ListBox>("lstRunsheetClose");
        EXPECT_EQ(driver.focusedName(), "lstRunsheetClose");
        ASSERT_EQ(list.listCount(), 1);
        EXPECT_EQ(list.list(0), "40            Gandhi Nagar                  ");
        driver.press(ui::key::Return);
        EXPECT_EQ(form.get<ui::TextBox>("txtRunsheetNo").text(), "40");
        EXPECT_EQ(driver.focusedName(), "cmdScreen");
        driver.click("cmdScreen");
        EXPECT_EQ(form.get<ui::FlexGrid>("msgRunSheet").rows(), 302);
    });
    // Not on the date, of another mode, a number with a fraction, and in an
    // unknown area.
    openFromMenu(kRunsheetReportItem, kRunsheetReportForm, [&](ui::Form& form) {
        for (const auto& [date, number] :
             {std::pair{Jan(13), "40"}, std::pair{Jan(14), "42"}, std::pair{Jan(14), "40.9"}}) {
            driver.answerDefault();
            typeNumber(date, number);
            EXPECT_EQ(takePrompts(), std::vector<std::string>{"There is no Such Runsheet No Available on this Date"});
            EXPECT_EQ(driver.focusedName(), "cmdEnter");
        }
        typeNumber(Jan(14), "41");
        driver.click("cmdScreen");
        EXPECT_EQ(form.get<ui::Label>("lblfraAreaCodeValue").caption(), "A09");
        const auto& grid = form.get<ui::FlexGrid>("msgRunSheet");
        EXPECT_EQ(grid.textMatrix(1, 3), "DEL");
        EXPECT_EQ(grid.rows(), 3) << "the 41 of the 13th and of the 15th not listed";
    });
    // A date without manual run sheets.
    openFromMenu(kRunsheetReportItem, kRunsheetReportForm, [&](ui::Form&) {
        driver.answerDefault();
        typeNumber(Jan(12), "");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"There is no Runsheet No."});
        EXPECT_EQ(driver.focusedName(), "cmdEnter");
        EXPECT_FALSE(driver.control("dtpRunsheetDate").enabled());
        EXPECT_FALSE(driver.control("txtRunsheetNo").enabled());
    });
}

} // namespace
} // namespace despatchly::reports
