// The branch-wise delivery time report as the main office meets it: opened
// by its menu item, Show fills the local manifest part (first and last line
// of each branch and the seconds between) and the run sheet part (out, DRS
// in and POD scan times with the minutes and seconds between them).

#include "delivery_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/pod/frm_drs_time_details.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using testing::GridCells;
using Lines = std::vector<std::string>;
using Grid = std::vector<Lines>;

constexpr const char* kTimeMenuItem = "mnu_Delivery_Time_Report";
constexpr const char* kTimeScreen = "frmDRSTimeDetails";
const Lines kTimeHeading = {"S.No", "BCode", "LMF StartTime", "LMF EndTime", "Duration", "", "", "", ""};
const Lines kRunsheetHeading = {"S.No",       "Area Code",  "Runsheet No", "Tot Docs",    "RS OutTime",
                                "DRS InTime", "Duration",   "POD ScanTime", "Duration"};
const Lines kEmpty(9, "");

class DeliveryTimeReportTest : public ::testing::Test, public testing::DeliveryStation {
protected:
    void localManifest(const std::string& branch, const std::optional<std::string>& created) {
        gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, "
                                 "CreateDate) VALUES (?, 'MAA', ?, ?, ?)",
                                 {DateOf(Today()), 60000 + next_++, branch,
                                  created ? db::Value(*db::DateTime::parse(*created)) : db::Value()});
    }
    // A line of `day` entered at `entered` (with milliseconds, as the entry
    // screens write it) whose POD was scanned at `pod` (none: "").
    void line(int runsheet, const std::string& area, const std::string& entered, const std::string& pod,
              local_days day = Today()) {
        gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, AreaCode, "
            "EntryTime, PODScanTime) VALUES (?, ?, 'BLR', ?, ?, ?, ?, ?)",
            {runsheet, DateOf(day), 70000 + next_, next_, area, entered.empty() ? db::Value() : db::Value(entered),
             pod.empty() ? db::Value() : db::Value(pod)});
        ++next_;
    }
    // A return scan at `at` (none: a line not scanned back yet) of the run
    // sheet of `day`.
    void returnScan(int runsheet, const std::optional<std::string>& at, local_days day = Today()) {
        gMainConnection->execute("INSERT INTO tbl_DRS_Entry (RunsheetDate, RunsheetNo, Origin, ConsignmentNo, "
                                 "DRS_ScanTime) VALUES (?, ?, 'BLR', ?, ?)",
                                 {DateOf(day), runsheet, 80000 + next_++,
                                  at ? db::Value(*db::DateTime::parse("2025-01-14 " + *at)) : db::Value()});
    }
    void runsheets() {
        line(1, "A01", "09:10:00:000", "");
        line(1, "A01", "09:15:00:500", "09:15:59:123");
        line(1, "A01", "09:12:00:000", "09:15:30:000");  // an earlier POD scan
        returnScan(1, "09:15:00");
        returnScan(1, "11:00:00");
        line(2, "A01", "09:00:00:000", "10:30:00:000");
        returnScan(2, "09:01:01");
        line(3, "A02", "17:00:00:000", "");
        returnScan(3, "16:58:59");
        line(4, "A02", "11:00:00:000", "12:00:00:000");
        // Run sheet 4 of the day before came back; today's is not scanned back yet.
        returnScan(4, "08:00:00", Today() - days{1});
        returnScan(4, std::nullopt);
        returnScan(5, std::nullopt);
        line(5, "A02", "09:15:00:000", "18:00:00:000");
        returnScan(5, "17:40:30");
        line(0, "A03", "", "");
        line(6, "A04", "08:00:00:000", "", Today() - days{1});  // the day before's run sheet
    }
    void open(const std::function<void(frmDRSTimeDetails&)>& script) {
        openFromMenu(kTimeMenuItem, kTimeScreen,
                     [&](ui::Form& form) { script(static_cast<frmDRSTimeDetails&>(form)); });
    }

    int next_ = 1;
};

// The run sheet part, one row per case: 0 s, 59 s, 61 s, over an hour, a
// negative time, a missing return scan, a missing POD scan, a pending line.
const Grid kRunsheetRows = {
    {"1", "A01", "1", "3", "09:15:00", "09:15:00", "0 Mins 0 Secs", "09:15:59:123", "0 Mins 59 Secs"},
    {"2", "A01", "2", "1", "09:00:00", "09:01:01", "1 Mins 1 Secs", "10:30:00:000", "88 Mins 59 Secs"},
    {"3", "A02", "3", "1", "17:00:00", "16:58:59", "-1 Mins -1 Secs", "", ""},
    {"4", "A02", "4", "1", "11:00:00", "", "", "", ""},
    {"5", "A02", "5", "1", "09:15:00", "17:40:30", "505 Mins 30 Secs", "18:00:00:000", "19 Mins 30 Secs"},
    {"6", "A03", "0", "1", "", "", "", "", ""},
};

TEST_F(DeliveryTimeReportTest, TheBranchesAndTheRunSheetsOfADateWithTheirDurations) {
    localManifest("B01", "2025-01-14 10:30:00");
    localManifest("B01", "2025-01-14 08:00:00");
    localManifest("B01", "2025-01-14 09:00:00");
    localManifest("B02", std::nullopt);
    // The time of day counts, whatever the calendar day.
    localManifest("B03", "2025-01-13 23:59:59");
    localManifest("B03", "2025-01-14 00:00:01");
    runsheets();
    open([&](frmDRSTimeDetails& screen) {
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        Grid expected = {kTimeHeading,
                         {"1", "B01", "08:00:00", "10:30:00", "9000", "", "", "", ""},
                         {"2", "B02", "", "", "0", "", "", "", ""},
                         {"3", "B03", "00:00:01", "23:59:59", "86398", "", "", "", ""},
                         kEmpty,
                         kEmpty,
                         kRunsheetHeading};
        expected.insert(expected.end(), kRunsheetRows.begin(), kRunsheetRows.end());
        expected.push_back(kEmpty);
        EXPECT_EQ(GridCells(screen.msgDel), expected);
        EXPECT_FALSE(screen.proBar.visible());
        driver.focus("msgDel");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "msgDel");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
    });
}

TEST_F(DeliveryTimeReportTest, WithoutLocalManifestsTheRunSheetsFollowTheMessage) {
    runsheets();
    open([&](frmDRSTimeDetails& screen) {
        for (int show = 0; show < 2; ++show) {
            driver.answerDefault();
            driver.click("cmdShow");
            EXPECT_EQ(takePrompts(), Lines{"Local Manifest Records Not Found "});
            Grid expected = {kTimeHeading, kEmpty, kEmpty, kRunsheetHeading};
            expected.insert(expected.end(), kRunsheetRows.begin(), kRunsheetRows.end());
            expected.push_back(kEmpty);
            EXPECT_EQ(GridCells(screen.msgDel), expected);
        }
    });
}

TEST_F(DeliveryTimeReportTest, ADateWithoutRunSheetsEndsWithTheirHeadingAndAnEmptyRow) {
    localManifest("B01", "2025-01-14 08:00:00");
    open([&](frmDRSTimeDetails& screen) {
        driver.click("cmdShow");
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_EQ(GridCells(screen.msgDel),
                  (Grid{kTimeHeading, {"1", "B01", "08:00:00", "08:00:00", "0", "", "", "", ""}, kEmpty, kEmpty,
                        kRunsheetHeading, kEmpty}));
    });
}

TEST(DurationTextTest, MinutesAndSecondsTruncateTowardNought) {
    struct Case {
        const char* from;
        const char* to;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"10:00:00", "10:00:00", "0 Mins 0 Secs"},       {"10:00:00", "10:00:59", "0 Mins 59 Secs"},
        {"10:00:00", "10:01:01", "1 Mins 1 Secs"},       {"08:58:55", "10:01:00", "62 Mins 5 Secs"},
        {"10:01:01", "10:00:00", "-1 Mins -1 Secs"},     {"10:00:00", "10:00:30:999", "0 Mins 30 Secs"},
        {"", "10:00:00", std::nullopt},                  {"10:00:00", "", std::nullopt},
        {"10:00", "10:00:10", std::nullopt},             {"ab:cd:ef", "10:00:10", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DurationText(c.from, c.to), c.text) << c.from << " to " << c.to;
}

} // namespace
} // namespace despatchly::reports
