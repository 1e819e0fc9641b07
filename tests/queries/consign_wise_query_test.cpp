// The dated consignment query opened by its menu command: the date, the
// number, the origin; the run sheet, manifest and delivery fields, and the
// delivery status flashing on its timer.

#include <chrono>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"
#include "query_station.h"
#include "support/scan_trips.h"

#include <gtest/gtest.h>

namespace despatchly::queries {
namespace {

using namespace std::chrono;
using Cells = std::vector<std::string>;
using testing::QueryAction;
using testing::QueryLine;
using testing::QueryStation;

constexpr const char* kDatedQueryItem = "mnuConsignWiseQuery";
constexpr const char* kDatedQueryForm = "frmConsignWiseQuery";
constexpr gfx::Color kWhite = gfx::rgb(255, 255, 255);

// The order counts, because results() returns the captions in it and the tests compare them by
// position. Entries 0 to 5 belong to the run sheet, 6 to 8 to the manifest and 9 to 15 to the
// delivery. A label added or moved here shifts the expected lists, the Cells(16, "") of the first
// test and the begin() + 9 of DeliveryOutcomes.
const std::vector<const char*> kResults = {
    "lblRunsheetNoVal", "lblSlnoVal",       "lblAreaVal",       "lblStaffVal",          "lblModeVal",
    "lblBranchVal",     "lblMfNoVal",       "lblMfSlnoVal",     "lblRemarksVal",        "lblDeliveryStatus",
    "lblReasonVal",     "lblConsignorName", "lblConsignorAddress1", "lblConsignorAddress2", "lblStatus",
    "lblRemNoFDesti"};

struct DatedQueryTest : ::testing::Test, QueryStation {
    // This global is set to true by the main office test. GoogleTest builds the fixture anew for
    // each test, so resetting it here keeps the tests independent of their order.
    DatedQueryTest() { common::gMainOffice = false; }
    static std::string shown(ui::Form& form, const char* field) { return form.get<ui::Label>(field).caption(); }
    static std::vector<std::string> results(ui::Form& form) {
        std::vector<std::string> texts;
        for (const char* field : kResults) texts.push_back(shown(form, field));
        return texts;
    }
    // The picker at day `d` of January 2025, then Enter, the number and
    // Enter, and Enter on the origin `origin`.
    void ask(ui::Form&, int d, const std::string& number, const std::string& origin = "ABC") {
        // The date is set by control name, but the keys go to whatever has the focus, so the focus
        // must be on the date when ask is called. A query that finds something ends with it there,
        // so calls can follow one another.
        driver.setDate("dtpDate", At(Jan(static_cast<unsigned>(d))));
        driver.press(ui::key::Return);
        driver.type(number);
        driver.press(ui::key::Return);
        // A number can have lines under several origins, so the origin is picked by its text and
        // not left at the preselected entry.
        driver.pick("cboOrigin", origin);
        driver.press(ui::key::Return);
    }
};

TEST_F(DatedQueryTest, OpenedAtTodayWithEveryFieldBlankAndTheStatusFlashing) {
    openFromMenu(kDatedQueryItem, kDatedQueryForm, [&](ui::Form& form) {
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        // The station's today is 15 January 2025, and the picker opens with it.
        EXPECT_EQ(form.get<ui::DatePicker>("dtpDate").date(), Jan(15));
        // The fields open one at a time: the number and the origin stay disabled until the step
        // before them is confirmed.
        EXPECT_FALSE(form.get<ui::TextBox>("txtConsignMentNo").enabled());
        EXPECT_FALSE(form.get<ui::ComboBox>("cboOrigin").enabled());
        EXPECT_EQ(results(form), Cells(16, ""));
        auto& status = form.get<ui::Label>("lblDeliveryStatus");
        EXPECT_EQ(status.foreColor(), kWhite);
        // One millisecond short of the first second nothing has changed. The first pass of the
        // loop adds the missing millisecond and the others a full second, so each reading falls on
        // a tick.
        driver.advance(milliseconds(999));
        EXPECT_EQ(status.foreColor(), kWhite);
        std::vector<gfx::Color> seen;
        for (int tick = 0; tick < 6; ++tick) {
            driver.advance(milliseconds(tick == 0 ? 1 : 1000));
            seen.push_back(status.foreColor());
        }
        for (int tick = 0; tick < 6; ++tick) {
            SCOPED_TRACE(tick);
            // Passes 0, 2 and 4, at 1, 3 and 5 seconds, show a colour other than white, and passes
            // 1, 3 and 5 are white again. Which colour it is stays open.
            if (tick % 2 == 0) EXPECT_NE(seen[tick], kWhite);
            else EXPECT_EQ(seen[tick], kWhite);
        }
        // Escape on the date closes the screen; on the number and the origin it goes back to the
        // date.
        driver.press(ui::key::Escape);
        EXPECT_FALSE(form.visible());
    });
}

TEST_F(DatedQueryTest, TwoRunsheetsTheDeliveredDayAndTheNotDeliveredDayWithItsAction) {
    // A later run sheet and a later manifest of the day, stored first: the
    // lowest numbers are shown.
    line({.day = 5, .runsheetNo = 14, .serial = 1});
    manifest(5, "ABC", 23);
    twoRunsheets();
    manifest(5, "XYZ", 20);  // the number under another origin, on an earlier manifest of the day
    openFromMenu(kDatedQueryItem, kDatedQueryForm, [&](ui::Form& form) {
        ask(form, 5, "04455");
        // Run sheet 11 is taken over 14 and manifest 21 over 23. Manifest 20 is passed over
        // although it is lower, because it belongs to XYZ. A delivered line leaves the six cells
        // after the status blank.
        EXPECT_EQ(results(form), (Cells{"11", "3", "GANDHI NAGAR", "S7", "Scanner", "ZENPUR MAIN", "21", "4", "SHORT",
                                        "Delivered", "", "", "", "", "", ""}));
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_EQ(form.get<ui::DatePicker>("dtpDate").date(), Jan(15)); // today again, the results stay
        ask(form, 6, "4455");
        // The 6th has no manifest line, so those three cells are blank, and the cells after the
        // status come from the day's action.
        EXPECT_EQ(results(form), (Cells{"12", "7", "GANDHI NAGAR", "S7", "Scanner", "ZENPUR MAIN", "", "", "",
                                        "Not Delivered", "DOOR LOCKED", "12 TEMPLE ST", "", "ZENPUR", "Normal", ""}));
    });
}

TEST_F(DatedQueryTest, AQueryOnABusyDayTakesNoMoreWorkThanOnAQuietOne) {
    // The test compares the engine's own count of steps and not elapsed time, so it has nothing to
    // compare on an engine without such a count.
    if (!testing::EngineCountsSteps())
        GTEST_SKIP() << "the engine does not count its work";
    twoRunsheets();
    // Five thousand more consignments of a day on its manifests and run
    // sheets, and three thousand of its non-delivery actions.
    auto busyDay = [&](int d) {
        // The added consignments are numbered from 100000, and those of the actions from 200000,
        // so 4455 is not among them and its answer stays the same. With 500 lines to a manifest
        // from 21 up, they also fill the manifest that has 4455.
        testing::AddNumberedRows(*gMainConnection, "Run_Manifest",
                                 "ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo",
                                 "?, 21 + i / 500, 'OTC1', 'ABC', 100000 + i, 10 + i", {testing::Day(d)}, 5000);
        // Forty lines go to a run sheet: i / 40 picks the sheet from 100 up, and i % 40 + 1 gives
        // the serials 1 to 40.
        testing::AddNumberedRows(*gMainConnection, "RunsheetDetails",
                                 "RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
                                 "RunsheetPrintStatus, DeliveryStatus",
                                 "100 + i / 40, ?, 'A1', 'ABC', 100000 + i, i % 40 + 1, 1, 'D'", {testing::Day(d)},
                                 5000);
        // busyDay runs for two days, so the reference numbers are spaced by day: 950000 + i for
        // the 5th and 960000 + i for the 6th. With 3000 rows a day the two ranges do not meet.
        testing::AddNumberedRows(*gMainConnection, "tab_NonDelivery",
                                 "ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, Status",
                                 "900000 + ? * 10000 + i, ?, 200000 + i, 'ABCPUR', 'B01', 'Normal'",
                                 {d, testing::Day(d)}, 3000);
    };
    openFromMenu(kDatedQueryItem, kDatedQueryForm, [&](ui::Form& form) {
        // The delivered day with its manifest line, and the day the
        // consignment came back with its action.
        for (int d : {5, 6}) {
            SCOPED_TRACE(d);
            testing::ExpectScanWorkDoesNotGrowWithTheDay([&](const std::string& number) { ask(form, d, number); },
                                                         "4455", [&] { busyDay(d); }, "4455");
        }
        // The fields still show the last query, that of the 6th. Checking them proves that it
        // found the consignment and was not cheap for finding nothing.
        EXPECT_EQ(shown(form, "lblDeliveryStatus"), "Not Delivered");
        EXPECT_EQ(shown(form, "lblStatus"), "Normal");
    });
}

TEST_F(DatedQueryTest, DeliveryOutcomes) {
    struct Case {
        const char* name;
        QueryLine runsheet;
        std::vector<QueryAction> actions;
        Cells delivery; // status, reason, consignor, address 1 and 2, action status, line under it
    };
    // The default line counts as delivered, as the last two cases show. An action of the same date
    // and city turns it into not delivered and supplies the details. Without an action, a line
    // with delivery "N" gives its own reason and consignor.
    const std::vector<Case> cases = {
        {"not delivered without an action",
         {.day = 5, .delivery = "N", .reason = "AS", .consignor = {"RAVI", "1 MAIN RD", "ZENPUR"}},
         {},
         {"Not Delivered", "ADDRESS SHIFTED", "RAVI", "1 MAIN RD", "ZENPUR", "", ""}},
        {"reminder",
         {.day = 5},
         {{.day = 5, .status = "Remainder", .remainderNo = 2}},
         {"Not Delivered", "DOOR LOCKED", "12 TEMPLE ST", "", "ZENPUR", "Remainder", "Remainder No. 2"}},
        {"misroute",
         {.day = 5},
         {{.day = 5, .status = "Misroute", .reason = nullptr, .fDestination = "MADURAI"}},
         {"Not Delivered", "", "12 TEMPLE ST", "", "ZENPUR", "Misroute", "F-Destination To MADURAI"}},
        {"return", {.day = 5}, {{.day = 5, .status = "Return"}},
         {"Not Delivered", "DOOR LOCKED", "12 TEMPLE ST", "", "ZENPUR", "Return", ""}},
        {"the first of two actions of the date",
         {.day = 5},
         {{.day = 5, .status = "Remainder", .remainderNo = 2}, {.day = 5, .status = "Return"}},
         {"Not Delivered", "DOOR LOCKED", "12 TEMPLE ST", "", "ZENPUR", "Remainder", "Remainder No. 2"}},
        {"action of another date", {.day = 5}, {{.day = 6}}, {"Delivered", "", "", "", "", "", ""}},
        {"action of another city", {.day = 5}, {{.day = 5, .city = "XYZNAGAR"}}, {"Delivered", "", "", "", "", "", ""}},
    };
    // Lines and actions stay stored through the loop, so each of the seven cases gets a number of
    // its own, 901 to 907.
    long long con = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++con;
        line(c.runsheet, con);
        for (const QueryAction& a : c.actions) action(a, con);
        openFromMenu(kDatedQueryItem, kDatedQueryForm, [&](ui::Form& form) {
            ask(form, 5, std::to_string(con));
            const Cells all = results(form);
            // Entry 9 of kResults is the delivery status, so this compares the last seven of the
            // 16 captions.
            EXPECT_EQ(Cells(all.begin() + 9, all.end()), c.delivery);
            form.unload();
        });
    }
}

TEST_F(DatedQueryTest, NumbersOriginsAndTheWayBack) {
    line({.day = 5});
    line({.day = 5, .origin = "XYZ"});
    // On the 6th the number has just this unprinted line, which is why 4455 is refused for that
    // date further down.
    line({.day = 6, .printed = 0});
    line({.day = 5, .area = "NOAREA"}, 66);
    manifest(5, "ABC", 31, 66);
    // The same number on a manifest of the next day: the last check must show 31 and not 32.
    manifest(6, "ABC", 32, 66);
    openFromMenu(kDatedQueryItem, kDatedQueryForm, [&](ui::Form& form) {
        auto& box = form.get<ui::TextBox>("txtConsignMentNo");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtConsignMentNo");
        // Going forward disables the step left behind, so the date cannot be changed under a
        // number being typed.
        EXPECT_FALSE(form.get<ui::DatePicker>("dtpDate").enabled());
        // The blank, the sign and the letter are dropped, and the zeros that stay are refused on
        // Enter.
        driver.type("00 -a");
        EXPECT_EQ(box.text(), "00");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Cells{"Enter Valid ConsignmentNo"});
        // One digit more than the box takes, so the last is lost.
        driver.type(std::string(17, '1'));
        EXPECT_EQ(box.text().size(), 16u);
        // Up and Escape both lead back to the date, but Up leaves the number box enabled, while
        // Escape disables it.
        driver.press(ui::key::Up);
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_TRUE(box.enabled());

        driver.setDate("dtpDate", At(Jan(6)));
        driver.press(ui::key::Return);
        driver.type("4455");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Cells{"This Consignment Does Not exists on this Date"});
        EXPECT_EQ(box.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtConsignMentNo");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_FALSE(box.enabled());

        driver.setDate("dtpDate", At(Jan(5)));
        driver.press(ui::key::Return);
        driver.type("4455");
        driver.press(ui::key::Return);
        const auto& origins = form.get<ui::ComboBox>("cboOrigin");
        ASSERT_EQ(origins.listCount(), 2);
        EXPECT_EQ(origins.list(origins.listIndex()), "ABC");
        EXPECT_FALSE(box.enabled());
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "dtpDate");

        // No run sheet line of a known area: only the manifest line of the date.
        ask(form, 5, "66");
        // The unknown area blanks the run sheet cells and the delivery cells with them, the status
        // included.
        EXPECT_EQ(results(form), (Cells{"", "", "", "", "", "", "31", "4", "SHORT", "", "", "", "", "", "", ""}));
    });
}

TEST_F(DatedQueryTest, AtTheMainOfficeADateOfAnotherMonthIsFirstMovedIntoTheWorkingMonth) {
    // Set after the fixture has cleared it and before the screen is opened.
    common::gMainOffice = true;
    openFromMenu(kDatedQueryItem, kDatedQueryForm, [&](ui::Form& form) {
        driver.setDate("dtpDate", At(local_days{year{2025} / 3 / 10}));
        driver.press(ui::key::Return);
        // The day is kept and the month replaced: 10 March becomes 10 January. The correction uses
        // up this Enter, so the focus stays on the date and a second Enter goes on to the number.
        EXPECT_EQ(form.get<ui::DatePicker>("dtpDate").date(), Jan(10));
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtConsignMentNo");
    });
}

} // namespace
} // namespace despatchly::queries
