// The local manifest report, opened through its menu item: the date's lines
// with their run sheet line and non-delivery row, and the print on "VKM3"
// sixty lines a page.

#include "local_station.h"

#include "common/shared_state.h"
#include "local/frm_local_manifest_report.h"
#include "support/printable_area.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using local::frmLocalManifestReport;

// Adds to the station fixture a way through the report's menu item and inserters for the two
// tables the report takes its extra columns from. Manifest lines themselves come from the base's
// AddLine.
class LocalReportTest : public LocalStationTest {
protected:
    // The base teardown unregisters frmLocalManifest alone, so the report's own name is dropped
    // here first.
    void TearDown() override {
        shell::ScreenRegistry::Unregister("frmLocalManifestReport");
        LocalStationTest::TearDown();
    }
    // The handler is set before the menu command because the screen runs modally inside that
    // command. The flag is checked afterwards: if the screen never opened, the expectations in the
    // body would be skipped without a failure.
    void ThroughReportMenu(const std::function<void(frmLocalManifestReport&)>& body) {
        bool shown = false;
        driver.onModal("frmLocalManifestReport", [&](ui::Form& screen) {
            shown = true;
            // A cast to a reference throws std::bad_cast on a form of another type, so the body
            // never gets a wrong screen.
            body(dynamic_cast<frmLocalManifestReport&>(screen));
            // The body may have closed the screen itself; the exit button is pressed only while it
            // is still loaded.
            if (screen.isLoaded())
                driver.click("cmdExit");
        });
        shell::RunMenuCommand(*screens, "mnu_Localmanifest_report");
        EXPECT_TRUE(shown);
    }
    void AddRunsheetLine(int runsheetNo, long long number, const char* area, const char* staff,
                         const db::DateTime& day = kManifestDay, const char* origin = "ABC") {
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, "
                                 "ConsignmentNo, SerialNo) VALUES (?, ?, ?, ?, ?, ?, 1)",
                                 {runsheetNo, day, area, staff, origin, number});
    }
    // Status, reason and reminder are db::Value, so that a test can store nulls in them.
    void AddNonDelivery(long long reference, long long number, const db::Value& status, const db::Value& reason,
                        const db::Value& reminder, const db::DateTime& day = kManifestDay) {
        gMainConnection->execute("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, Status, "
                                 "ReasonCode, RemainderNo) VALUES (?, ?, ?, 'ABCPUR', ?, ?, ?)",
                                 {reference, day, number, status, reason, reminder});
    }
    // Reads the grid's thirteen columns as text. Row 0 holds the headings, so the first listed
    // line is row 1.
    std::vector<std::string> GridRow(frmLocalManifestReport& s, int row) {
        std::vector<std::string> cells;
        for (int col = 0; col < 13; ++col)
            cells.push_back(s.msgManifest.textMatrix(row, col));
        return cells;
    }
};

// The report joins by date, origin and number and takes the lowest run sheet or reference. The
// rows below are chosen so that dropping one of these conditions changes a cell.
TEST_F(LocalReportTest, ShowListsEachLineWithItsRunsheetAndNonDeliveryRow) {
    AddLine(1, "ABC", 101, "B01", "PC-1", "SPL");
    AddLine(2, "ABC", 102, "B01");
    AddLine(1, "ABC", 103, "B02");
    // A null remark must come out as an empty cell.
    gMainConnection->execute("UPDATE Run_LocalManifest SET Remarks = NULL WHERE ConsignmentNo = 102");
    // Run sheet 7 goes in before 3, and the row for 101 must still show 3, A3 and S3: the lower
    // number counts, not the order of insertion.
    AddRunsheetLine(7, 101, "A7", "S7");
    AddRunsheetLine(3, 101, "A3", "S3");
    // Reference 10 is expected over 20, so 103 shows "Normal" with blank reason and reminder, and
    // nothing of "Return", "RR" and 2.
    AddNonDelivery(20, 103, "Return", "RR", 2);
    AddNonDelivery(10, 103, "Normal", db::Value(), db::Value());
    // Run sheets and non-deliveries of 102, and of 101 under a lower number, on
    // another date or under another origin.
    const db::DateTime dayBefore = db::DateTime::date(2024, 3, 6);
    // Numbers 1 and 2 are lower than 3, so either would displace run sheet 3 if the date or the
    // origin were left out of the match.
    AddRunsheetLine(1, 101, "A1", "S1", dayBefore);
    AddRunsheetLine(2, 101, "A2", "S2", kManifestDay, "AAA");
    AddRunsheetLine(1, 102, "A1", "S1", dayBefore);
    AddNonDelivery(5, 102, "Return", "RR", 1, dayBefore);
    ThroughReportMenu([&](frmLocalManifestReport& s) {
        EXPECT_EQ(s.caption(), "Local Manifest Report (HO - Branch).");
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_FALSE(s.cmdShow.enabled());
        EXPECT_TRUE(s.cmdPrint.enabled());

        driver.press(ui::key::Return);
        ASSERT_EQ(s.cboBranchCode.listCount(), 3);
        // The first entry is blank. It is left chosen here, and the list then holds lines of both
        // B01 and B02.
        EXPECT_EQ(s.cboBranchCode.list(0), "");
        EXPECT_EQ(driver.focusedName(), "cboBranchCode");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_EQ(s.msgManifest.textMatrix(0, 10), "NonDelvy Status");
        // The first column counts the rows and the second is the stored serial. Serial 1 of B01
        // and of B02 come before serial 2 of B01, so the order is by serial and not by branch.
        EXPECT_EQ(GridRow(s, 1), (std::vector<std::string>{"1", "1", "ABC", "101", "B01", "0.250", "SPL", "3", "A3",
                                                           "S3", "", "", ""}));
        EXPECT_EQ(GridRow(s, 2), (std::vector<std::string>{"2", "1", "ABC", "103", "B02", "0.250", "", "", "", "",
                                                           "Normal", "", ""}));
        EXPECT_EQ(GridRow(s, 3), (std::vector<std::string>{"3", "2", "ABC", "102", "B01", "0.250", "", "", "", "", "",
                                                           "", ""}));
        // Five rows are the heading, the three lines and one further row.
        EXPECT_EQ(s.msgManifest.rows(), 5);
        EXPECT_EQ(driver.focusedName(), "msgManifest");
        EXPECT_FALSE(s.cmdShow.enabled());

        // Another date: nothing to list.
        driver.focus("dtpFromDate");
        // One day on is 8 March, which has no manifest lines.
        s.dtpFromDate.setValue(s.dtpFromDate.value() + std::chrono::days{1});
        // The answer is queued before the key press, since the message comes up while the key is
        // being handled.
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Records Not Exist......!"});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
    });
}

// At the main office a date outside the working month is moved to today's
// day there, fitted to the month's length, and Enter stops on it.
TEST_F(LocalReportTest, TheMainOfficeHoldsTheDateInTheWorkingMonth) {
    // The office flag and the working month are set before the screen opens, because the date is
    // already fitted when the body starts.
    common::gMainOffice = true;
    common::gMonthDatabase = "ZNPAPR24";
    // The PC's day is the 31st and the working month, April, has 30 days, so the fitted date is
    // 30-Apr-2024.
    driver.clock().setNow(std::chrono::local_days{std::chrono::year{2024} / 3 / 31} + std::chrono::hours{10});
    ThroughReportMenu([&](frmLocalManifestReport& s) {
        EXPECT_EQ(s.dtpFromDate.text(), "30-Apr-2024");  // the picker's own day, fitted, on focus
        // 5 March lies outside April. Enter puts back the 31st fitted to 30 April, not 5 April,
        // and does so without a message.
        s.dtpFromDate.setValue(std::chrono::local_days{std::chrono::year{2024} / 3 / 5});
        driver.press(ui::key::Return);
        EXPECT_EQ(s.dtpFromDate.text(), "30-Apr-2024");
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_TRUE(driver.prompts().empty());
    });
}

TEST_F(LocalReportTest, PrintSixtyLinesAPageWithoutShow) {
    struct Case {
        int lines;
        std::size_t pages;
        std::size_t linesOnLast;  // body lines of the last page
    };
    // Sixty lines fill the first page exactly, and a second page still follows with no body lines,
    // just the closing rule and the time. The sixty-first line is the first to move to page two.
    for (const Case c : {Case{60, 2, 0}, Case{61, 2, 1}}) {
        SCOPED_TRACE(c.lines);
        // Both cases run on the same database, so the first one's lines must go before serials
        // start at 1 again.
        gMainConnection->execute("DELETE FROM Run_LocalManifest");
        for (int serial = 1; serial <= c.lines; ++serial)
            AddLine(serial, "ABC", 1000 + serial, "B01", "PC-1", serial == 1 ? "SPL" : "");
        gMainConnection->execute("UPDATE Run_LocalManifest SET Remarks = NULL, Weight = NULL WHERE ConsignmentNo = 1002");
        // The job count before printing is the index of the job that this round adds.
        const std::size_t job = office->jobs().size();
        ThroughReportMenu([&](frmLocalManifestReport& s) {
            driver.click("cmdPrint");
            EXPECT_FALSE(s.cmdPrint.enabled());
            EXPECT_FALSE(s.cmdShow.enabled());
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        });
        ASSERT_EQ(office->jobs().size(), job + 1);
        EXPECT_EQ(ItemsPastPrintableArea(office->jobs()[job]), std::vector<std::string>{});
        // The report's pages by their headers, each on a sheet of its own.
        std::vector<std::vector<std::string>> pages;
        for (std::size_t sheet = 0; sheet < office->jobs().at(job).pages.size(); ++sheet)
            for (const std::string& line : PrintedPage(job, sheet)) {
                if (line.find("Page No:") != std::string::npos)
                    pages.emplace_back();
                // A line ahead of the first header would make back() run on an empty vector, so
                // the test stops here instead.
                ASSERT_FALSE(pages.empty());
                pages.back().push_back(line);
            }
        ASSERT_EQ(pages.size(), c.pages);
        const std::vector<std::string>& first = pages.front();
        // Ten header lines, sixty body lines and the closing rule make 71.
        ASSERT_EQ(first.size(), 10u + 60 + 1);
        EXPECT_EQ(first[0], "  " + std::string(60, ' ') + "Page No:   1");
        EXPECT_EQ(first[2], std::string(35, ' ') + "TARVOLAN COURIERS");  // column 36
        EXPECT_EQ(first[5], "  " + std::string(56, ' ') + "Phone No :0422-2345678");
        EXPECT_EQ(first[6], "  Local Manifest Report As on 07-Mar-24 -");
        EXPECT_EQ(first[7], "  " + std::string(80, '-'));
        EXPECT_EQ(first[8], "  S No Origin Con. No        BCode Weight Remarks              Entry Time");
        // The weight is printed with two decimals here, while the grid shows the same 0.25 as
        // 0.250.
        EXPECT_EQ(first[10], "      1 ABC   1001           B01   0.25    SPL");
        EXPECT_EQ(first[11], "      2 ABC   1002           B01");  // nulls print as blanks
        EXPECT_EQ(first.back(), "  " + std::string(80, '-'));
        const std::vector<std::string>& last = pages.back();
        EXPECT_EQ(last[0], "  " + std::string(60, ' ') + "Page No:   2");
        // The header's ten lines, the body, the rule and the footer.
        EXPECT_EQ(last.size(), 10 + c.linesOnLast + 2);
        EXPECT_EQ(last[last.size() - 2], "  " + std::string(80, '-'));
        EXPECT_EQ(last.back(), "  Print Out Time :  07-03-2024 10:00:00");
    }
}

} // namespace
} // namespace despatchly::testing
