// The non-delivery daily report's screen opened from the Non Delivery menu:
// the date's Enter with the hold to the working month, the day's actions on
// the grid and the window sizes that go with the list.

#include "nd_report_station.h"
#include "nondelivery/shared_instances.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::NDAction;
using testing::NDReportStation;

using testing::kNDDailyForm;
using testing::kNDDailyItem;

struct NDDailyScreenTest : ::testing::Test, NDReportStation {
    // Opens the screen, confirms `date` with Enter, clicks Screen and runs
    // `then` on the grid.
    void list(local_days date, const std::function<void(ui::Form&, ui::FlexGrid&)>& then) {
        openFromMenu(kNDDailyItem, kNDDailyForm, [&](ui::Form& form) {
            driver.setDate("dtpDate", At(date));
            driver.press(ui::key::Return);
            driver.click("cmdScreen");
            then(form, form.get<ui::FlexGrid>("msgScreen"));
        });
    }
    static std::vector<std::string> row(const ui::FlexGrid& grid, int r) {
        std::vector<std::string> cells;
        for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.textMatrix(r, c));
        return cells;
    }
};

TEST_F(NDDailyScreenTest, TheDayOfTenActionsListsEachOnItsRowWithAnEmptyRowAfterIt) {
    const local_days day = Jan(15);
    int reminders = 0;
    for (const char* status :
         {"Return", "Return", "Return", "Remainder", "Remainder", "Normal", "Normal", "Normal", "Normal", "Misroute"}) {
        NDAction action{day, status};
        if (std::string(status) == "Remainder") action.remainderNo = ++reminders;
        addAction(action);
    }
    openFromMenu(kNDDailyItem, kNDDailyForm, [&](ui::Form& form) {
        EXPECT_EQ(form.height(), 5745);
        EXPECT_EQ(form.width(), 7045);
        EXPECT_EQ(form.caption(), "Daily Report");
        EXPECT_FALSE(driver.control("cmdScreen").enabled());
        EXPECT_FALSE(driver.control("cmdPrint").enabled());
        EXPECT_TRUE(driver.control("cmdReprint").enabled());
        EXPECT_FALSE(driver.control("msgScreen").visible());
        EXPECT_FALSE(driver.control("fraReprint").visible());
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        driver.setDate("dtpDate", At(day));
        driver.press(ui::key::Return);
        EXPECT_TRUE(driver.control("cmdScreen").enabled());
        EXPECT_TRUE(driver.control("cmdPrint").enabled());
        EXPECT_EQ(driver.focusedName(), "cmdScreen");
        driver.click("cmdScreen");
        EXPECT_EQ(form.height(), 8640);
        EXPECT_EQ(form.width(), 11400);
        const auto& title = driver.control("lblTitle");
        EXPECT_EQ(title.left(), (11400 - title.width()) / 2);
        auto& grid = form.get<ui::FlexGrid>("msgScreen");
        EXPECT_TRUE(grid.visible());
        EXPECT_EQ(driver.focusedName(), "msgScreen");
        ASSERT_EQ(grid.rows(), 22);
        EXPECT_EQ(row(grid, 0), (std::vector<std::string>{"S.No", "Ref.No", "Con.No", "Destination", "Booking Date",
                                                          "Consignor", "Consignee", "Reason Code", "Status", "R.No",
                                                          "F.Destination", "Branch Code"}));
        EXPECT_TRUE(grid.font().bold);
        for (int r = 1; r <= 19; r += 2) {
            EXPECT_EQ(grid.textMatrix(r, 0), std::to_string((r + 1) / 2));
            EXPECT_EQ(row(grid, r + 1), std::vector<std::string>(12, ""));
        }
        EXPECT_EQ(row(grid, 21), std::vector<std::string>(12, ""));
        EXPECT_EQ(row(grid, 1), (std::vector<std::string>{"1", "100001", "600001", "MADURAI", "10-Jan-25", "SENDER",
                                                          "RECEIVER", "DL", "Return", "-", "-", "-"}));
        EXPECT_EQ(grid.textMatrix(7, 9), "1");
        EXPECT_EQ(grid.textMatrix(9, 9), "2");
        driver.press(ui::key::Escape);
        EXPECT_EQ(form.height(), 5745);
        EXPECT_EQ(form.width(), 7045);
        EXPECT_FALSE(grid.visible());
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
    });
}

TEST_F(NDDailyScreenTest, EnterOutsideTheWorkingMonthMovesTheDateIntoItFirst) {
    struct Case {
        bool mainOffice;
        local_days picked;
        local_days held; // the date after the first Enter
        bool enabled;    // Screen and Print after the first Enter
    };
    const local_days mar15{year{2025} / 3 / 15}, mar31{year{2025} / 3 / 31};
    for (const Case& c : {Case{true, mar15, Jan(15), false}, Case{true, mar31, Jan(31), false},
                          Case{true, Jan(20), Jan(20), true}, Case{false, mar15, mar15, true}}) {
        SCOPED_TRACE(c.mainOffice);
        common::gMainOffice = c.mainOffice;
        openFromMenu(kNDDailyItem, kNDDailyForm, [&](ui::Form&) {
            driver.setDate("dtpDate", At(c.picked));
            driver.press(ui::key::Return);
            EXPECT_EQ(dynamic_cast<ui::DatePicker&>(driver.control("dtpDate")).date(), c.held);
            EXPECT_EQ(driver.control("cmdScreen").enabled(), c.enabled);
            EXPECT_EQ(driver.control("cmdPrint").enabled(), c.enabled);
            EXPECT_EQ(driver.focusedName(), c.enabled ? "cmdScreen" : "dtpDate");
            driver.focus("dtpDate");
            driver.press(ui::key::Return);
            EXPECT_TRUE(driver.control("cmdScreen").enabled());
        });
    }
}

TEST_F(NDDailyScreenTest, ActionsSpreadOverTheRowsOfTheirAddressLinesInBranchThenReferenceOrder) {
    const local_days day = Jan(15);
    NDAction third{day, "Remainder", "MADURAI", "B2", 3};
    third.referenceNo = 100001;
    third.from[1] = "MAIN ROAD";
    third.to[3] = "PIN 600001";
    addAction(third);
    NDAction first{day, "Normal", "MADURAI", "A1"};
    first.referenceNo = 100005;
    addAction(first);
    NDAction only3{day, "Misroute", "MADURAI", "A1"};
    only3.referenceNo = 100009;
    only3.to[2] = "TOWER 3";
    only3.fDestination = "CHENNAI";
    addAction(only3);
    NDAction plain{day};
    plain.referenceNo = 100002;
    addAction(plain);
    list(day, [&](ui::Form&, ui::FlexGrid& grid) {
        // Branch "" first, then A1 by reference, then B2.
        const std::vector<std::vector<std::string>> expected = {
            {"1", "100002", "600002", "MADURAI", "10-Jan-25", "SENDER", "RECEIVER", "DL", "Normal", "-", "-", "-"},
            {"", "", "", "", "", "", "", "", "", "", "", ""},
            {"2", "100005", "600005", "MADURAI", "10-Jan-25", "SENDER", "RECEIVER", "DL", "Normal", "-", "-", "A1"},
            {"", "", "", "", "", "", "", "", "", "", "", ""},
            {"3", "100009", "600009", "MADURAI", "10-Jan-25", "SENDER", "RECEIVER", "DL", "Misroute", "-", "CHENNAI",
             "A1"},
            {"3", "100009", "600009", "MADURAI", "10-Jan-25", "", "TOWER 3", "DL", "Misroute", "-", "CHENNAI", "A1"},
            {"", "", "", "", "", "", "", "", "", "", "", ""},
            {"4", "100001", "600001", "MADURAI", "10-Jan-25", "SENDER", "RECEIVER", "DL", "Remainder", "3", "-", "B2"},
            {"4", "100001", "600001", "MADURAI", "10-Jan-25", "MAIN ROAD", "", "DL", "Remainder", "3", "-", "B2"},
            {"4", "100001", "600001", "MADURAI", "10-Jan-25", "", "PIN 600001", "DL", "Remainder", "3", "-", "B2"},
            {"", "", "", "", "", "", "", "", "", "", "", ""},
            {"", "", "", "", "", "", "", "", "", "", "", ""},
        };
        ASSERT_EQ(grid.rows(), 1 + static_cast<int>(expected.size()));
        for (int r = 1; r < grid.rows(); ++r) EXPECT_EQ(row(grid, r), expected[static_cast<std::size_t>(r - 1)]) << r;
        EXPECT_EQ(grid.mergeCells(), ui::GridMerge::Free);
        for (int c = 0; c < 12; ++c) EXPECT_EQ(grid.mergeCol(c), c != 5 && c != 6) << c;
        // Equal neighbours of one action merge; the empty row keeps two
        // actions of one destination apart.
        EXPECT_EQ(grid.mergedDown(8, 0), 3);
        EXPECT_EQ(grid.mergedDown(1, 3), 1);
        EXPECT_EQ(grid.mergedDown(3, 11), 1);
    });
}

TEST_F(NDDailyScreenTest, FiveActionsWithFirstLinesOnlyFillEveryOtherRow) {
    addActions(Jan(15), 5);
    list(Jan(15), [&](ui::Form&, ui::FlexGrid& grid) {
        ASSERT_EQ(grid.rows(), 12);
        for (int r = 1; r < 12; ++r)
            EXPECT_EQ(grid.textMatrix(r, 0), r % 2 == 1 && r < 10 ? std::to_string((r + 1) / 2) : "") << r;
    });
}

// Each action's row shows its own booking date, whatever the one before it
// had; an empty one leaves its cell empty.
TEST_F(NDDailyScreenTest, EachActionShowsItsOwnBookingDate) {
    const std::optional<local_days> booked[] = {Jan(10), Jan(11), std::nullopt, Jan(11), Jan(10)};
    for (const std::optional<local_days>& day : booked) {
        NDAction action{Jan(15)};
        action.booked = day;
        addAction(action);
    }
    list(Jan(15), [&](ui::Form&, ui::FlexGrid& grid) {
        ASSERT_EQ(grid.rows(), 12);
        std::vector<std::string> dates;
        for (int r = 1; r < 10; r += 2) dates.push_back(grid.textMatrix(r, 4));
        EXPECT_EQ(dates, (std::vector<std::string>{"10-Jan-25", "11-Jan-25", "", "11-Jan-25", "10-Jan-25"}));
    });
}

TEST_F(NDDailyScreenTest, ADayWithoutActionsKeepsTheSmallWindowAndTheDate) {
    addActions(Jan(14), 2);
    list(Jan(14), [&](ui::Form&, ui::FlexGrid&) {});
    driver.answerDefault();
    list(Jan(15), [&](ui::Form& form, ui::FlexGrid& grid) {
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"There is No Records in this date"}));
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        EXPECT_EQ(driver.messages()[0].box.title, "Kimbrelo");
        EXPECT_EQ(form.height(), 5745);
        EXPECT_EQ(form.width(), 7045);
        EXPECT_FALSE(grid.visible());
        EXPECT_EQ(driver.focusedName(), "dtpDate");
    });
}

// A busy day read through a relay that passes the first part of the answer
// and then closes, as a server stopped in the middle of it.
TEST_F(NDDailyScreenTest, AListOrAPrintCutShortShowsNoActionAndPrintsNothing) {
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the relay stands before a database server";
    constexpr int kBusyActions = 1500;
    constexpr const char* kActionsQuery = "ORDER BY BranchCode,ReferenceNo";
    addActions(Jan(15), kBusyActions);
    testing::ServerProxy& relay = relayMainConnection();
    nondelivery::CloseRecordAccessInstances();
    openFromMenu(kNDDailyItem, kNDDailyForm, [&](ui::Form& form) {
        auto& grid = form.get<ui::FlexGrid>("msgScreen");
        driver.setDate("dtpDate", At(Jan(15)));
        driver.press(ui::key::Return);
        relay.cutAnswerTo(kActionsQuery, 64 * 1024);
        driver.answerDefault();
        driver.click("cmdScreen");
        ASSERT_TRUE(relay.answerWithheld());
        EXPECT_EQ(takePrompts().size(), 1u);
        EXPECT_FALSE(grid.visible());
        EXPECT_LE(grid.rows(), 2) << "no action of the cut list";
        EXPECT_EQ(grid.textMatrix(grid.rows() - 1, 0), "");

        relay.cutAnswerTo(kActionsQuery, 64 * 1024);
        driver.answerDefault();
        driver.click("cmdPrint");
        ASSERT_TRUE(relay.answerWithheld());
        EXPECT_EQ(takePrompts().size(), 1u);
        EXPECT_TRUE(printer->jobs().empty());
        testing::ExpectNextPrintOnOwnPaper(*printer);

        driver.click("cmdScreen");
        EXPECT_TRUE(grid.visible());
        int listed = 0;
        for (int r = 1; r < grid.rows(); ++r) listed += grid.textMatrix(r, 0).empty() ? 0 : 1;
        EXPECT_EQ(listed, kBusyActions);
    });
}

} // namespace
} // namespace despatchly::reports
