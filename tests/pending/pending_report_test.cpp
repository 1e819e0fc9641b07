// The pending and miscellaneous documents report, opened from its two menu
// items: the date's documents with their run sheet line and non-delivery
// row, and the print on "VKM2" 25 a page.

#include "../local/local_station.h"

#include "common/shared_state.h"
#include "pending/frm_pending_doc_report.h"
#include "pending/pending_screens.h"
#include "support/printable_area.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using pending::frmPendingDocReport;

// Drives the report form through its menu items and checks both the grid and the printed pages.
// Documents are inserted straight into the table, ThroughReportMenu runs a test's steps while the
// modal form is open, and GridRow or Pages turns the result into plain strings to compare. Print
// jobs pile up in the shared office object, so the tests note the job count before printing.
class PendingReportTest : public LocalStationTest {
protected:
    void SetUp() override {
        LocalStationTest::SetUp();
        pending::RegisterPendingScreens();
    }
    void TearDown() override {
        for (const char* form : {"frmPendingDocReport", "frmPostCardEntry", "frmPostCardEntryReport"})
            shell::ScreenRegistry::Unregister(form);
        LocalStationTest::TearDown();
    }
    // The handler has to be in place before the menu command runs, since the body executes inside
    // the modal. A failed ASSERT in the body leaves only that lambda, so the form is still closed
    // afterwards. The shown flag catches a form that never opened, which would otherwise skip
    // every check in the body unnoticed.
    void ThroughReportMenu(const char* item, const std::function<void(frmPendingDocReport&)>& body) {
        bool shown = false;
        driver.onModal("frmPendingDocReport", [&](ui::Form& screen) {
            shown = true;
            body(dynamic_cast<frmPendingDocReport&>(screen));
            if (screen.isLoaded())
                driver.click("cmdExit");
        });
        shell::RunMenuCommand(*screens, item);
        EXPECT_TRUE(shown);
    }
    // The table name is joined into the SQL because a placeholder can bind only values; the
    // pending and miscellaneous tables both take this column list. The date and origin are fixed,
    // so documents differ by serial, number, branch and remark.
    void AddDocument(const char* table, int serial, long long number, const char* branch, const char* remarks = "") {
        gMainConnection->execute(std::string("INSERT INTO ") + table +
                                     " (PendingDate, Origin, ConsignmentNo, BranchCode, SerialNo, Remarks) "
                                     "VALUES (?, 'ABC', ?, ?, ?, ?)",
                                 {kManifestDay, number, branch, serial, remarks});
    }
    std::vector<std::string> GridRow(frmPendingDocReport& s, int row) {
        std::vector<std::string> cells;
        // Columns 0 to 5 hold the line number, serial, origin, consignment, branch and remark; 6
        // to 8 come from the run sheet and 9 to 11 from the non-delivery row.
        for (int col = 0; col < 12; ++col)
            cells.push_back(s.msgManifest.textMatrix(row, col));
        return cells;
    }
    // The report's pages by their headers, each on a sheet of its own.
    std::vector<std::vector<std::string>> Pages(std::size_t job) {
        std::vector<std::vector<std::string>> pages;
        for (std::size_t sheet = 0; sheet < office->jobs().at(job).pages.size(); ++sheet)
            for (const std::string& line : PrintedPage(job, sheet)) {
                // A header line starts a new page, and text before the first header is dropped.
                // Pages are therefore counted by headers, not by sheets.
                if (line.find("Page No:") != std::string::npos)
                    pages.emplace_back();
                if (!pages.empty())
                    pages.back().push_back(line);
            }
        return pages;
    }
};

TEST_F(PendingReportTest, ShowListsTheDocumentsWithTheirRunsheetAndNonDeliveryRows) {
    // Serials 1, 2, 3 carry consignments 103, 101, 102, so the expected grid order 101, 102, 103
    // shows sorting by consignment and not by serial.
    AddDocument("PendingDoc", 1, 103, "B01", "REMARK");
    AddDocument("PendingDoc", 2, 101, "B02");
    AddDocument("PendingDoc", 3, 102, "B01");
    gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, "
                             "ConsignmentNo, SerialNo) VALUES (4, ?, 'A4', 'S4', 'ABC', 101, 1)",
                             {kManifestDay});
    gMainConnection->execute("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, Status, "
                             "ReasonCode, RemainderNo) VALUES (1, ?, 101, 'ABCPUR', 'Return', NULL, 2), "
                             "(2, ?, 102, 'OTHER CITY', 'Normal', 'NA', 1)",
                             {kManifestDay, kManifestDay});
    ThroughReportMenu("mnu_PendingDocs_Report", [&](frmPendingDocReport& s) {
        EXPECT_EQ(s.caption(), "Pending Documents Report.");
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        driver.press(ui::key::Return);
        // Two branches have documents, yet three entries are expected; the print test picks B01 at
        // index 1, not 0.
        ASSERT_EQ(s.cboBranchCode.listCount(), 3);
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        EXPECT_EQ(s.msgManifest.textMatrix(0, 9), "NonDelivery Status");
        // Consignment 101 has both a run sheet line and a non-delivery row, so all twelve columns
        // are in play; its NULL reason code shows as "0".
        EXPECT_EQ(GridRow(s, 1), (std::vector<std::string>{"1", "2", "ABC", "101", "B02", "", "4", "A4", "S4", "Return",
                                                           "0", "2"}));
        // Consignment 102 has a non-delivery row but no run sheet line, and its last six columns
        // are expected blank.
        EXPECT_EQ(GridRow(s, 2), (std::vector<std::string>{"2", "3", "ABC", "102", "B01", "", "", "", "", "", "", ""}));
        EXPECT_EQ(GridRow(s, 3), (std::vector<std::string>{"3", "1", "ABC", "103", "B01", "REMARK", "", "", "", "", "",
                                                           ""}));
        EXPECT_EQ(s.msgManifest.rows(), 5);

        driver.focus("dtpFromDate");
        // One day later there are no documents. The answer is queued before Return because the
        // message box comes up during that key press.
        s.dtpFromDate.setValue(s.dtpFromDate.value() + std::chrono::days{1});
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Records Not Exist......!"});
    });
}

TEST_F(PendingReportTest, TheMiscellaneousPrintHoldsTwentyFiveAPageUnderTheBranchLine) {
    struct Case {
        int documents;
        std::size_t linesOnLast;
    };
    // The two cases sit on either side of the page limit: 25 documents fill the first page and
    // leave none for the second, while 26 carry one over.
    for (const Case c : {Case{25, 0}, Case{26, 1}}) {
        SCOPED_TRACE(c.documents);
        // Both cases reuse the same serials and consignments, so the first case's rows must go or
        // they would swell the second count.
        gMainConnection->execute("DELETE FROM Misscellaneous");
        for (int serial = 1; serial <= c.documents; ++serial)
            AddDocument("Misscellaneous", serial, 1000 + serial, "B01", serial == 1 ? "REMARK OF 15 CH" : "");
        // The job count before printing is also the index of the job about to be added.
        const std::size_t job = office->jobs().size();
        ThroughReportMenu("mnuMisscellaneousDocumentsRpt", [&](frmPendingDocReport& s) {
            EXPECT_EQ(s.caption(), "Misscellaneous Docs. Report");
            driver.press(ui::key::Return);
            driver.pick("cboBranchCode", 1);
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
            EXPECT_FALSE(s.cmdPrint.enabled());
        });
        ASSERT_EQ(office->jobs().size(), job + 1);
        EXPECT_EQ(office->jobs()[job].settings.formName, "VKM2");
        EXPECT_EQ(ItemsPastPrintableArea(office->jobs()[job]), std::vector<std::string>{});
        const std::vector<std::vector<std::string>> pages = Pages(job);
        ASSERT_EQ(pages.size(), 2u);
        const std::vector<std::string>& first = pages.front();
        // Nine heading lines, 25 documents and one closing line; the first document is therefore
        // at index 9.
        ASSERT_EQ(first.size(), 9u + 25 + 1);
        EXPECT_EQ(first[0], "    " + std::string(60, ' ') + "Page No:   1");
        EXPECT_EQ(first[4], "  Misscellaneous Documents Report As on 07-Mar-24");
        EXPECT_EQ(first[5], "  Branch:-B01");
        EXPECT_EQ(first[7], "  Sl. No Origin     Con. No        Branch Code Remarks");
        EXPECT_EQ(first[9], "       1 ABC        1001           B01         REMARK OF 15 CH");
        const std::vector<std::string>& last = pages.back();
        // The second page is printed even with no documents left: 9 + 0 + 2 = 11 lines for 25
        // documents, 12 for 26.
        EXPECT_EQ(last.size(), 9 + c.linesOnLast + 2);
        EXPECT_EQ(last.back(), "  Print Out Time :  07-03-2024 10:00:00");
    }
}

TEST_F(PendingReportTest, APrinterNotConnectedIsTold) {
    AddDocument("PendingDoc", 1, 101, "B01");
    office->setAvailable(false);
    ThroughReportMenu("mnu_PendingDocs_Report", [&](frmPendingDocReport&) {
        driver.answerDefault();
        driver.click("cmdPrint");
        ASSERT_FALSE(driver.messages().empty());
        EXPECT_EQ(driver.messages().back().box.prompt, "Printer Not Connected Contact ur Administrator");
        EXPECT_EQ(driver.messages().back().box.title, "Tarvolan Couriers");
    });
    // An empty date prints nothing.
    office->setAvailable(true);
    // With the printer available again and the table emptied, the missing rows are the only reason
    // left for a refusal.
    gMainConnection->execute("DELETE FROM PendingDoc");
    const std::size_t jobs = office->jobs().size();
    ThroughReportMenu("mnu_PendingDocs_Report", [&](frmPendingDocReport&) {
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(driver.prompts().back(), "RECORDS NOT FOUND");
    });
    // An unchanged count shows that the refused print sent no blank job.
    EXPECT_EQ(office->jobs().size(), jobs);
}

} // namespace
} // namespace despatchly::testing
