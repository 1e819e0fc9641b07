// The dummy POD report, opened from Reports > "&DummyPodReport".

#include "pod_station.h"

#include "pod/frm_dummy_pod_report.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using pod::frmDummyPodReport;

// The columns in which the seeded records differ; SetUp gives the others the same values, apart
// from CreateDate, which follows the day.
struct Pod {
    int day;
    const char* origin;
    long long number;
    const char* to1;
};

class DummyPodReportTest : public PodStation {
protected:
    // The fourth record, of 9 March, starts with "REC" like two of the others but lies outside the
    // 7 March range that Filter leaves, so it turns up in a list only if the date filter fails.
    // FromAddress3 is empty and ToAddress3 NULL, so that both kinds of missing text are seen to
    // print as an empty cell.
    void SetUp() override {
        PodStation::SetUp();
        common::gMonthDatabase = "ZNPMAR24";
        for (const Pod& p : {Pod{7, "ABC", 5001, "RECEIVER LTD"}, Pod{7, "ABC", 5002, "RAVI STORES"},
                             Pod{7, "XYZ", 5003, "RECEIVER LTD"}, Pod{9, "ABC", 5004, "RECORD HOUSE"}})
            common::gMainConnection->execute(
                "INSERT INTO DummyPOD (PodDate, Origin, ConsignmentNo, FromAddress1, FromAddress2, FromAddress3, "
                "ToAddress1, ToAddress2, ToAddress3, CreateUser, CreateDate, Weight, NoOfPcs, MACHINEID, BranchCode) "
                "VALUES (?, ?, ?, 'SENDER CO', 'MG ROAD', '', ?, 'PARK ST', NULL, 'OPER1', ?, 1.5, '2+3', 'PC', 'B01')",
                {db::DateTime::date(2024, 3, p.day), p.origin, p.number, p.to1,
                 db::DateTime::dateTime(2024, 3, p.day, 9, 5, 7)});
    }
    // The cast to a reference throws std::bad_cast if the menu opened another kind of form, so the
    // body never runs on a wrong screen.
    void Through(const std::function<void(frmDummyPodReport&)>& body) {
        OpenFromMenu("mnuDummyPodReport", "frmDummyPodReport",
                     [&](ui::Form& form) { body(dynamic_cast<frmDummyPodReport&>(form)); });
    }
    // Both dates Enter (the PC's day), then the filters as given.
    void Filter(frmDummyPodReport& s, const std::string& consignment, const std::string& origin,
                const std::string& address) {
        // The focus checks pin down the order of the boxes: without them a key meant for one box
        // could land in the next and a test would fail far from the cause. The Return after the
        // address is the step that leaves Show enabled.
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtConsignNo");
        Enter(consignment);
        driver.pick("cboOrigin", origin);
        driver.press(ui::key::Return);
        driver.type(address);
        driver.press(ui::key::Return);
        EXPECT_TRUE(s.cmdShow.enabled());
    }
    // The consignment numbers listed, one a record.
    std::vector<std::string> Listed(const frmDummyPodReport& s) {
        std::vector<std::string> numbers;
        // Row 0 is the header and a record takes four rows, so records start at rows 1, 5 and 9.
        // With one record the grid has 6 rows: 1 + 3 < 6 is read, 5 + 3 < 6 is not. The 2 rows of
        // an empty grid give an empty list.
        for (int row = 1; row + 3 < s.msgGrid.rows(); row += 4)
            numbers.push_back(s.msgGrid.textMatrix(row, 3));
        return numbers;
    }
};

TEST_F(DummyPodReportTest, OneRecordOnThreeLinesWithTheFirstFourColumnsMerged) {
    Through([&](frmDummyPodReport& s) {
        EXPECT_EQ(s.caption(), "Dummy POD Report");
        EXPECT_FALSE(s.msgGrid.visible());
        EXPECT_FALSE(s.cmdShow.enabled());
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});
        Filter(s, "", "ABC", "rec");
        // The seeded records have two origins, ABC and XYZ; a count of 3 means that the list holds
        // one entry more than those.
        ASSERT_EQ(s.cboOrigin.listCount(), 3);
        EXPECT_EQ(s.cboOrigin.list(1), "ABC");
        // Typed as "rec", so the box turns the letters into capitals.
        EXPECT_EQ(s.txtToAddress.text(), "REC");
        driver.click("cmdShow");
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
        EXPECT_TRUE(s.msgGrid.visible());
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        // The header, the four rows of the single record and one row after them.
        ASSERT_EQ(s.msgGrid.rows(), 6);
        const std::vector<std::vector<std::string>> expected = {
            {"1", "07-03-24", "ABC", "5001", "SENDER CO", "RECEIVER LTD", "1.5", "2+3", "B01", "07-03-2024 09:05:07"},
            {"1", "07-03-24", "ABC", "5001", "MG ROAD", "PARK ST", "1.5", "2+3", "B01", "07-03-2024 09:05:07"},
            {"1", "07-03-24", "ABC", "5001", "", "", "1.5", "2+3", "B01", "07-03-2024 09:05:07"},
        };
        // Grid rows count from 1 below the header while the expected lines count from 0, hence the
        // row - 1.
        for (int row = 1; row <= 3; ++row) {
            std::vector<std::string> cells;
            for (int col = 0; col < 10; ++col)
                cells.push_back(s.msgGrid.textMatrix(row, col));
            EXPECT_EQ(cells, expected[static_cast<std::size_t>(row - 1)]);
        }
        // The weight, pieces, branch and creation time also repeat on the three lines but must
        // stay unmerged, so equal text alone does not merge a column.
        for (int col = 0; col < 10; ++col)
            EXPECT_EQ(s.msgGrid.mergedDown(1, col), col <= 3 ? 3 : 1) << col;
        EXPECT_EQ(s.msgGrid.textMatrix(0, 9), "CreateDate");
        driver.press(ui::key::Escape);
        EXPECT_FALSE(s.msgGrid.visible());
        EXPECT_FALSE(s.lblEscape.visible());
    });
}

// One set of filters with the consignment numbers it should list; an empty list means that the
// "Records Not Found" message is expected.
struct FilterCase {
    const char* consignment;
    const char* origin;
    const char* address;
    std::vector<std::string> listed;
};

class DummyPodFilterTest : public DummyPodReportTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(DummyPodFilterTest, OnlyTheFilledFiltersApply) {
    const FilterCase& c = GetParam();
    Through([&](frmDummyPodReport& s) {
        Filter(s, c.consignment, c.origin, c.address);
        // The answer has to be queued before the click, since the message comes up while the click
        // is being handled. It is queued only where a message is due.
        if (c.listed.empty())
            driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(Listed(s), c.listed);
        EXPECT_EQ(TakePrompts(), c.listed.empty() ? std::vector<std::string>{"Records Not Found"}
                                                  : std::vector<std::string>{});
        // A search without a result starts the entry over: Show is disabled again, the focus is
        // back on the first date and the grid is down to its 2 empty rows.
        if (c.listed.empty()) {
            EXPECT_FALSE(s.cmdShow.enabled());
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
            EXPECT_EQ(s.msgGrid.rows(), 2);
        }
    });
}

// The filters narrow each other: 5003 exists but belongs to XYZ, so with origin ABC nothing is
// found. "50 02" finds 5002, so the blank inside a number is ignored. In a SQL LIKE pattern "R_C"
// would match RECEIVER and "%" would match every address, which is why both are expected to list
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, DummyPodFilterTest,
                         ::testing::Values(FilterCase{"", "", "", {"5001", "5002", "5003"}},
                                           FilterCase{"", "ABC", "", {"5001", "5002"}},
                                           FilterCase{"", "", "REC", {"5001", "5003"}},
                                           FilterCase{"", "ABC", "REC", {"5001"}},
                                           FilterCase{"50 02", "", "", {"5002"}},
                                           FilterCase{"5003", "ABC", "", {}},
                                           FilterCase{"", "", "ZZ", {}},
                                           // Typed "_" and "%" stand for themselves.
                                           FilterCase{"", "", "R_C", {}},
                                           FilterCase{"", "", "%", {}}));

TEST_F(DummyPodReportTest, TheAddressBoxSearchesAtEveryKeyReleaseWithoutAMessage) {
    Through([&](frmDummyPodReport& s) {
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        Enter();
        driver.press(ui::key::Return);  // the origin list left blank: its release searches at once
        // The box grows by one key a step: "R" fits RECEIVER LTD and RAVI STORES, "RE" only the
        // two RECEIVER LTD records, and "REX" none. The focus must stay in the box throughout, or
        // the next key would go elsewhere.
        const std::vector<std::pair<std::string, std::vector<std::string>>> steps = {
            {"R", {"5001", "5002", "5003"}}, {"E", {"5001", "5003"}}, {"X", {}}};
        for (const auto& [key, listed] : steps) {
            driver.type(key);
            EXPECT_EQ(Listed(s), listed) << s.txtToAddress.text();
            EXPECT_EQ(driver.focusedName(), "txtToAddress");
        }
        // Three times Back takes "REX" down to an empty box, which filters nothing, so the three
        // records of the day are listed again.
        driver.press(ui::key::Back);
        driver.press(ui::key::Back);
        driver.press(ui::key::Back);
        EXPECT_EQ(Listed(s), (std::vector<std::string>{"5001", "5002", "5003"}));
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
        // Return was not pressed in the address box, so the searches by key have not enabled Show.
        EXPECT_FALSE(s.cmdShow.enabled());
    });
}

TEST_F(DummyPodReportTest, DatesHeldInTheMonthAndTheRangeChecked) {
    Through([&](frmDummyPodReport& s) {
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        // Another month's 31st is held on the 31st of March.
        s.dtpToDate.setValue(std::chrono::local_days{std::chrono::year{2024} / 1 / 31});
        driver.press(ui::key::Return);
        EXPECT_EQ(s.dtpToDate.text(), "31-Mar-2024");
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        // 2 March lies in the month but before the From date of 7 March, so it passes the month
        // check and fails on the range.
        s.dtpToDate.setValue(std::chrono::local_days{std::chrono::year{2024} / 3 / 2});
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"To Date Should be Equal to or Greater than From Date"});
        // The origins are not loaded while the range is refused.
        EXPECT_EQ(s.cboOrigin.listCount(), 0);
        // PageUp leads back to the From date, whose value the refused To date has not changed.
        driver.press(ui::key::PageUp);
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_EQ(s.dtpFromDate.text(), "07-Mar-2024");
    });
}

} // namespace
} // namespace despatchly::testing
