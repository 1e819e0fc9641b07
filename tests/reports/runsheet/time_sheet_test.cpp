// The time sheet opened from the menu: the server routine's rows of the
// picked date in the spreadsheet grid, a second Show replacing them, the
// messages, the working-month check, the workbook with its heading rows
// (read back by the project's reader and by openpyxl), a failed export, and
// two PCs asking for different dates at once.

#include "report_station.h"
#include "report_workbook.h"

#include "common/grid_export.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/runsheet/frm_time_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DateOf;
using testing::SheetRows;

constexpr const char* kTimeSheetItem = "mnu_Time_sheet";
constexpr const char* kTimeSheetForm = "frmTimeSheet";

// Holds the rows to report on and the grids expected from them. The expected grids spell out
// 14-Jan-2025 and 13-Jan-2025, so they hold only while the station's Today() is 14 January 2025.
class TimeSheetTest : public ::testing::Test, public testing::ReportStation {
protected:
    static local_days Yesterday() { return Today() - days{1}; }

    // The parse result is dereferenced unchecked, so `time` must be a text that parses after an
    // ISO date and a space, such as "08:10:00".
    static db::DateTime moment(local_days day, const char* time) {
        return *db::DateTime::parse(DateOf(day).toIsoString() + " " + time);
    }

    // The consignment counter is raised before use, so the first one stored is 70001 and no two
    // rows of a test share a number.
    void localManifest(local_days day, const std::string& branch, const char* created) {
        common::gMainConnection->execute(
            "INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, CreateDate) "
            "VALUES (?, 'BLR', ?, ?, ?)",
            {DateOf(day), ++consignment_, branch, moment(day, created)});
    }

    // A run sheet of the branch with one line entered at `entered` and,
    // when given, its DRS return scan at `scanned`.
    void runsheetLine(local_days day, const std::string& branch, const char* entered,
                      const char* scanned = nullptr) {
        // Kept in a local because the master row, its line and the return scan must all carry the
        // same run sheet number.
        const int number = ++runsheet_;
        common::gMainConnection->execute(
            "INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) VALUES (?, ?, ?)",
            {number, DateOf(day), branch});
        // The entry time is stored as text with a fourth group after the seconds, as in
        // "10:05:03:120"; the sheet is expected to show it as 10:05:03.
        common::gMainConnection->execute(
            "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, EntryTime) "
            "VALUES (?, ?, 'BLR', ?, 1, ?)",
            {number, DateOf(day), ++consignment_, std::string(entered)});
        // Uses consignment_ without raising it, so the scan belongs to the line just inserted.
        // Without `scanned` no row is written and the branch's DRS columns stay empty.
        if (scanned)
            common::gMainConnection->execute(
                "INSERT INTO tbl_DRS_Entry (RunsheetDate, RunsheetNo, Origin, ConsignmentNo, DRS_ScanTime) "
                "VALUES (?, ?, 'BLR', ?, ?)",
                {DateOf(day), number, consignment_, moment(day, scanned)});
    }

    // ZNP and HSR worked today; only ZNP's run sheets yesterday.
    void twoDays() {
        // Two rows of ZNP at different times make its start and end differ, while the single rows
        // of HSR make them equal. HSR's run sheet has no return scan, and yesterday has no
        // manifest at all, which covers the empty columns.
        localManifest(Today(), "ZNP", "08:10:00");
        localManifest(Today(), "ZNP", "09:45:30");
        localManifest(Today(), "HSR", "08:30:15");
        runsheetLine(Today(), "ZNP", "10:05:03:120", "17:00:00");
        runsheetLine(Today(), "ZNP", "11:40:00:000", "18:20:45");
        runsheetLine(Today(), "HSR", "12:00:00:500");
        runsheetLine(Yesterday(), "ZNP", "09:00:00:000", "16:00:00");
    }

    // Row 0 is the heading row and columns count from 1, so the result has maxRows() + 1 rows.
    // cellText takes the column before the row.
    static SheetRows sheetOf(const ui::SpreadGrid& sheet) {
        SheetRows rows;
        for (int r = 0; r <= sheet.maxRows(); ++r) {
            rows.emplace_back();
            for (int c = 1; c <= sheet.maxCols(); ++c) rows.back().push_back(sheet.cellText(c, r));
        }
        return rows;
    }

    // Sets the date directly on the control, without the key presses that run the working-month
    // check, and then clicks Show.
    void show(frmTimeSheet& screen, local_days day) {
        screen.dtpDate.setValue(At(day));
        driver.click("cmdShow");
    }

    static const inline std::vector<std::string> kHeaders = {"Branch Code",     "Time Sheet Date", "PTP_Start_Time",
                                                             "PTP_End_Time",    "PTPR_Start_Time", "PTPR_End_Time",
                                                             "DRS Start Time",  "DRS End Time"};
    // Each pair of columns is the earliest and latest time of one source: manifests for PTP, run
    // sheet lines for PTPR, return scans for DRS. ZNP's manifests at 08:10:00 and 09:45:30 give
    // its PTP pair. Branches come in code order, though ZNP was inserted first.
    static const inline SheetRows kToday = {
        kHeaders,
        {"HSR", "14-Jan-2025", "08:30:15", "08:30:15", "12:00:00", "12:00:00", "", ""},
        {"ZNP", "14-Jan-2025", "08:10:00", "09:45:30", "10:05:03", "11:40:00", "17:00:00", "18:20:45"}};
    static const inline SheetRows kYesterday = {
        kHeaders, {"ZNP", "13-Jan-2025", "", "", "09:00:00", "09:00:00", "16:00:00", "16:00:00"}};

private:
    // Both counters start afresh for each test, as each test gets its own fixture object. They
    // begin far apart, so a run sheet number is not easily mistaken for a consignment number in a
    // failure.
    int consignment_ = 70000;
    int runsheet_ = 100;
};

TEST_F(TimeSheetTest, EachShowListsTheBranchesOfItsDateAloneAndADateWithoutRowsLeavesTheSheet) {
    twoDays();
    openFromMenu(kTimeSheetItem, kTimeSheetForm, [&](ui::Form& form) {
        auto& screen = static_cast<frmTimeSheet&>(form);
        EXPECT_EQ(screen.caption(), "Runsheet - Time sheet Report");
        EXPECT_EQ(screen.dtpDate.date(), Today());
        show(screen, Today());
        EXPECT_TRUE(takePrompts().empty());
        EXPECT_EQ(sheetOf(screen.sp1), kToday);
        show(screen, Yesterday());
        EXPECT_EQ(sheetOf(screen.sp1), kYesterday);
        // The answer has to be lined up before the click, because the message comes up while Show
        // is still running.
        driver.answerDefault();
        show(screen, Today() + days{3});
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "There is No Records to Display");
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        driver.clearMessages();
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        // The empty date must not clear the grid: yesterday's rows from the Show before are still
        // there.
        EXPECT_EQ(sheetOf(screen.sp1), kYesterday);
    });
}

TEST_F(TimeSheetTest, TheWorkbookHoldsTheHeadingRowsThenTheSheetAndReadsInAnotherReader) {
    twoDays();
    openFromMenu(kTimeSheetItem, kTimeSheetForm, [&](ui::Form& form) {
        auto& screen = static_cast<frmTimeSheet&>(form);
        show(screen, Today());
        screen.dtpDate.setValue(At(Today() + days{2}));  // not shown: the workbook keeps the Show's date
        driver.answerDefault();
        driver.click("cmdExcel");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Export complete.");
        EXPECT_EQ(driver.messages()[0].box.title, "Result");
        driver.clearMessages();
    });
    // The name carries the date that was shown, the 14th, and not the 16th picked afterwards.
    const std::filesystem::path file = common::ExcelExportFolder() / "TimeSheet14-Jan-25.xlsx";
    ASSERT_TRUE(std::filesystem::exists(file));
    const office::Workbook book = office::WorkbookReader::read(file);
    ASSERT_EQ(book.sheetCount(), 1u);
    EXPECT_EQ(book.sheet(0).name(), "Time_Sheet");
    // Three heading rows and a caption row of the workbook's own, whose wording differs from the
    // grid's headings ("Branch" for "Branch Code").
    SheetRows expected = {{"The Tarvolan - Orvanta", "", "", "", "", "", "", ""},
                          {"Time Sheet As on - 14-Jan-2025", "", "", "", "", "", "", ""},
                          {"", "", "", "", "", "", "", ""},
                          {"Branch", "TimesheetDate", "PTP_Start_Time", "PTP_End_Time", "PTPR_Start_Time",
                           "PTPR_End_Time", "DRS_Start_Time", "DRS_End_Time"}};
    // Starts at begin() + 1 to leave out the grid's heading row, since the workbook's captions
    // already stand in its place.
    expected.insert(expected.end(), kToday.begin() + 1, kToday.end());
    EXPECT_EQ(testing::SheetTexts(book.sheet(0)), expected);
    // Zero-based first row, first column, last row, last column: {0, 0, 0, 7} is the A1:H1 that
    // openpyxl names below.
    const std::vector<office::CellRange> merged = {{0, 0, 0, 7}, {1, 0, 1, 7}, {2, 0, 2, 7}};
    EXPECT_EQ(book.sheet(0).mergedRanges(), merged);
    EXPECT_EQ(book.sheet(0).cell(0, 0).horizontalAlignment, "center");

    SheetRows read = testing::OpenpyxlTexts(file, "Time_Sheet");
    // The openpyxl helper ends its rows with one that lists the merged ranges, so this is added
    // only after the comparison with the project's own reader.
    expected.push_back({"merged", "A1:H1", "A2:H2", "A3:H3"});
    EXPECT_EQ(read, expected);
}

TEST_F(TimeSheetTest, AnExportThatCannotBeWrittenSaysSoAndLeavesNoFile) {
    twoDays();
    const std::filesystem::path file = common::ExcelExportFolder() / "TimeSheet14-Jan-25.xlsx";
    // A file cannot be written under a name a directory holds, so the export fails without any
    // change to permissions.
    std::filesystem::create_directories(file);  // a folder where the workbook would go
    openFromMenu(kTimeSheetItem, kTimeSheetForm, [&](ui::Form& form) {
        show(static_cast<frmTimeSheet&>(form), Today());
        driver.answerDefault();
        driver.click("cmdExcel");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Export did not succeed."});
    });
    EXPECT_TRUE(std::filesystem::is_directory(file));
    // The blocking directory must be the sole entry, so a partly written or temporary file in the
    // export folder would fail the test.
    for (const auto& entry : std::filesystem::directory_iterator(common::ExcelExportFolder()))
        EXPECT_EQ(entry.path(), file) << "left behind";
}

// Pressing Return on the date runs the check. At the main office a date outside the month of
// gMonthDatabase is replaced by today's day number in that month, with a message; at a branch it
// is left alone.
TEST_F(TimeSheetTest, AtTheMainOfficeADateOutsideTheWorkingMonthMovesToTodaysDayInIt) {
    struct Case {
        const char* what;
        bool mainOffice;
        const char* month;
        local_days today;
        local_days picked;
        local_days after;
        bool told;
    };
    // The third case needs the day cut to the month's length: today is the 30th, February 2025 has
    // 28 days, so 4 March becomes 28 February. The last case crosses the year: 9 January 2025 is
    // today itself, yet it lies outside December 2024 and becomes 9 December 2024.
    const Case cases[] = {
        {"branch: any date passes", false, "VKMFEB25", local_days{year{2025} / 1 / 30},
         local_days{year{2024} / 7 / 3}, local_days{year{2024} / 7 / 3}, false},
        {"main office, in the month", true, "VKMFEB25", local_days{year{2025} / 1 / 30},
         local_days{year{2025} / 2 / 11}, local_days{year{2025} / 2 / 11}, false},
        {"main office, the 30th into February", true, "VKMFEB25", local_days{year{2025} / 1 / 30},
         local_days{year{2025} / 3 / 4}, local_days{year{2025} / 2 / 28}, true},
        {"main office, December of the year before", true, "VKMDEC24", local_days{year{2025} / 1 / 9},
         local_days{year{2025} / 1 / 9}, local_days{year{2024} / 12 / 9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The office, the month and the clock are set before the form opens, so that the screen
        // starts under the case's conditions.
        common::gMainOffice = c.mainOffice;
        common::gMonthDatabase = c.month;
        driver.clock().setNow(At(c.today) + hours(10));
        openFromMenu(kTimeSheetItem, kTimeSheetForm, [&](ui::Form& form) {
            auto& screen = static_cast<frmTimeSheet&>(form);
            screen.dtpDate.setValue(At(c.picked));
            driver.focus("dtpDate");
            // Lined up for the cases that expect a message and no others.
            if (c.told) driver.answerDefault();
            driver.press(ui::key::Return);
            EXPECT_EQ(screen.dtpDate.date(), c.after);
            if (c.told) {
                ASSERT_EQ(driver.messages().size(), 1u);
                EXPECT_EQ(driver.messages()[0].box.prompt, "Check the Time Sheet Date");
                EXPECT_EQ(driver.messages()[0].box.title, "Date Check");
                driver.clearMessages();
                EXPECT_EQ(driver.focusedName(), "dtpDate");
                // After a correction the focus stays on the date, so a second Return is needed to
                // reach Show. It also proves that the corrected date is accepted without another
                // message.
                driver.press(ui::key::Return);  // the moved date passes
            }
            EXPECT_EQ(driver.focusedName(), "cmdShow");
            driver.focus("dtpDate");
            driver.press(ui::key::Escape);
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        });
    }
}

// Each PC's routine replaces its own rows only, so two PCs asking for
// different dates at once each list and export their own date.
TEST_F(TimeSheetTest, TwoPcsAskingForDifferentDatesAtOnceEachSeeTheirOwnRows) {
    twoDays();
    const db::ServerSettings settings = testing::OtherPc(station.settings(), "COUNTER-2");
    std::unique_ptr<db::Connection> otherPc = db::Connection::open(settings, testing::kTestMonth, seconds(30));
    // Does what the screen's Show does, but on a given connection: runs the routine for a date,
    // then reads back the rows whose RunKey matches that connection's CLIENT_RUN().
    const auto askOn = [](db::Connection& pc, local_days day) {
        db::Command routine(pc, "Run_Time_sheet");
        routine.addInput("TimeSheetDate", db::Value::Kind::Text, DateOf(day).toIsoString());
        routine.execute();
        return pc.query("SELECT Branch_Code, TimeSheetDate FROM Run_Timesheet_Temp "
                        "WHERE RunKey = CLIENT_RUN() ORDER BY Branch_Code");
    };
    openFromMenu(kTimeSheetItem, kTimeSheetForm, [&](ui::Form& form) {
        auto& screen = static_cast<frmTimeSheet&>(form);
        // The other PC asks before and after each Show, and once more between the last Show and
        // the rest. If the routine cleared or listed rows without regard to the PC, yesterday's
        // rows would turn up in this screen's grid or today's in the other's result.
        askOn(*otherPc, Yesterday());
        show(screen, Today());
        db::Recordset other = askOn(*otherPc, Yesterday());
        EXPECT_EQ(sheetOf(screen.sp1), kToday);
        // Yesterday has rows for ZNP alone, so a second record could only come from this PC's
        // date.
        ASSERT_EQ(other.recordCount(), 1u);
        EXPECT_EQ(other.field(0).asText(), "ZNP");
        EXPECT_EQ(other.field(1).asDateTime(), DateOf(Yesterday()));
        askOn(*otherPc, Yesterday());
        show(screen, Today());
        EXPECT_EQ(sheetOf(screen.sp1), kToday);
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
    });
    const office::Workbook book =
        office::WorkbookReader::read(common::ExcelExportFolder() / "TimeSheet14-Jan-25.xlsx");
    // Rows 0 to 3 are headings, so the two branches of today stand in rows 4 and 5. An empty row 6
    // shows that no row of the other PC reached the workbook.
    EXPECT_EQ(book.sheet(0).cell(4, 0).displayText(), "HSR");
    EXPECT_EQ(book.sheet(0).cell(5, 0).displayText(), "ZNP");
    EXPECT_EQ(book.sheet(0).cell(6, 0).displayText(), "");
    // Asked again after the export, the other PC still gets its single row.
    EXPECT_EQ(askOn(*otherPc, Yesterday()).recordCount(), 1u);
}

} // namespace
} // namespace despatchly::reports
