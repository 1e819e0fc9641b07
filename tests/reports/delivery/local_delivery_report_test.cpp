// The branch-wise delivery report against the local manifests as the main
// office meets it: opened by its menu item, a date's branches counted by
// Show, the grid printed on the wide form on the recording and on the PDF
// printer at the station's own settings, and the workbook read back.

#include "delivery_station.h"
#include "read_back.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "printing/system_paper_forms.h"
#include "reports/pod/frm_branch_wise_local_nd_rpt.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>


namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using testing::DateOf;
using testing::GridCells;
using testing::FailingPrinter;
using Lines = std::vector<std::string>;
using Grid = std::vector<Lines>;

constexpr const char* kLocalMenuItem = "mnu_Branch_Delivery_Report";
constexpr const char* kLocalScreen = "frmBranchWiseLocalNDRpt";
using testing::kRule;
// Lines from the top of a printed page through the rule under the column headings, so the first
// branch stands at index 13.
constexpr std::size_t kLocalHeaderLines = 13;

// Being a station itself, the fixture gives every test a new one, with the driver and printers at
// hand and the numbering back at 1.
class LocalDeliveryReportTest : public ::testing::Test, public testing::DeliveryStation {
protected:
    // The DeliveryStation base is complete by now, so its `station` can open the admin connection.
    LocalDeliveryReportTest() { gAdminConnection = station.openAdmin(); }

    // One row per consignment, so `lines` is the number the report should count as Local MF for
    // the branch.
    void localManifest(const std::string& branch, int lines, local_days day = Today()) {
        db::Transaction transaction(*gMainConnection);
        for (int i = 0; i < lines; ++i)
            gMainConnection->execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, "
                                     "BranchCode) VALUES (?, 'MAA', ?, ?)",
                                     {DateOf(day), 60000 + next_++, branch});
        transaction.commit();
    }
    // The load comes from DocumentsCount alone and need not match any lines. Each call takes a new
    // run sheet number, so a branch can have several on one day.
    void runsheet(const std::string& branch, int documents, local_days day = Today()) {
        gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, DocumentsCount) "
                                 "VALUES (?, ?, ?, ?)",
                                 {next_++, DateOf(day), branch, documents});
    }
    // Run sheet lines stored under `branch` (its code or its name).
    void lines(const std::string& branch, const std::optional<std::string>& reason, int count) {
        // All lines go to run sheet 1 of today whatever their branch, so the report can tell them
        // apart only by BranchCode. A missing reason is stored as null, which is not the same as
        // an empty one.
        db::Transaction transaction(*gMainConnection);
        // The counter steps in the loop header because the insert uses it twice, and consignment
        // and serial must come from the same number.
        for (int i = 0; i < count; ++i, ++next_)
            gMainConnection->execute(
                "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, BranchCode, "
                "ReasonCode) VALUES (1, ?, 'BLR', ?, ?, ?, ?)",
                {DateOf(Today()), 70000 + next_, next_, branch, reason ? db::Value(*reason) : db::Value()});
        transaction.commit();
    }
    // `count` branches of one local manifest line and a load of 2 each.
    void branches(int count) {
        // Codes run from BR101, all of one width, so they sort as text in the order they were
        // added and row 55 is BR155.
        for (int b = 1; b <= count; ++b) {
            const std::string code = "BR" + std::to_string(100 + b);
            localManifest(code, 1);
            runsheet(code, 2);
        }
    }
    // The cast is unchecked: kLocalScreen has to name the form of this type.
    void open(const std::function<void(frmBranchWiseLocalNDRpt&)>& script) {
        openFromMenu(kLocalMenuItem, kLocalScreen,
                     [&](ui::Form& form) { script(static_cast<frmBranchWiseLocalNDRpt&>(form)); });
    }
    // Show comes first, since Print takes the grid as it stands.
    void showAndPrint() {
        open([&](frmBranchWiseLocalNDRpt&) {
            driver.click("cmdShow");
            driver.click("cmdPrint");
        });
    }

    int next_ = 1;
};

TEST_F(LocalDeliveryReportTest, EachBranchOfTheLocalManifestsWithItsRunSheetCounts) {
    // Ties the name to the code, so that lines stored as BRANCH TWO count for B02.
    gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('B02', 'BRANCH TWO')");
    // B01: 40 local manifest lines, a load of 38, 35 delivered, 2 not, 1 open.
    localManifest("B01", 40);
    // Two run sheets of one day add up: 30 + 8 = 38.
    runsheet("B01", 30);
    runsheet("B01", 8);
    // DE and DEL both count as delivered: 34 + 1 = 35.
    lines("B01", "DE", 34);
    lines("B01", "DEL", 1);
    // NA and FD count as not delivered, 2 in all. The line below, without a reason, counts as
    // neither, but shows in the excess: 35 + 2 - 38 = -1.
    lines("B01", "NA", 1);
    lines("B01", "FD", 1);
    lines("B01", std::nullopt, 1);
    // B02: lines under its name; an empty reason is not delivered.
    localManifest("B02", 3);
    runsheet("B02", 4);
    lines("BRANCH TWO", "DE", 1);
    lines("BRANCH TWO", "", 1);
    // B03: a load and nothing delivered; B04: no run sheet at all, and an
    // empty name that does not take the lines stored without a branch.
    localManifest("B03", 2);
    // Excess is 0 + 0 - 10 = -10.
    runsheet("B03", 10);
    localManifest("B04", 1);
    gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES ('B04', '')");
    lines("", "DE", 2);
    // Another day's lines and manifests count nowhere.
    localManifest("B01", 5, Today() - days{1});
    runsheet("B01", 9, Today() - days{1});
    open([&](frmBranchWiseLocalNDRpt& screen) {
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_EQ(driver.focusedName(), "msgDel");
        // The percentage is delivered over load: 35 of 38 is 92.11 and 1 of 4 is 25. B04 has no
        // load to divide by and reads 0.00, where B03 with 0 of 10 reads 0. The last row adds up
        // the columns but works out its own percentage, 36 of 52 or 69.23.
        EXPECT_EQ(GridCells(screen.msgDel),
                  (Grid{{"S.No", "BCode", "Local MF", "Load", "Delivered", "Non Delvy", "Excess", " % "},
                        {"1", "B01", "40", "38", "35", "2", "-1", "92.11"},
                        {"2", "B02", "3", "4", "1", "1", "-2", "25"},
                        {"3", "B03", "2", "10", "0", "0", "-10", "0"},
                        {"4", "B04", "1", "0", "0", "0", "0", "0.00"},
                        {"", "Grand Total", "46", "52", "36", "3", "-13", "69.23"}}));
        EXPECT_FALSE(screen.proBar.visible());
        // The hidden bar keeps its last value, one step for each of the four branches.
        EXPECT_EQ(screen.proBar.value(), 4);
        // Show again: the same grid.
        const Grid first = GridCells(screen.msgDel);
        // A second Show has to start the grid afresh; rows added below the old ones would fail
        // here.
        driver.click("cmdShow");
        EXPECT_EQ(GridCells(screen.msgDel), first);
    });
}

TEST_F(LocalDeliveryReportTest, ADateWithoutLocalManifestsIsToldAndLeavesTheEmptyGrid) {
    // A run sheet alone is not enough: the branches are taken from the local manifests, so B01
    // with its load of 3 is not listed.
    runsheet("B01", 3);
    open([&](frmBranchWiseLocalNDRpt& screen) {
        // Print before any Show prints the empty grid as it stands.
        driver.click("cmdPrint");
        ASSERT_EQ(printer->jobs().size(), 1u);
        EXPECT_TRUE(driver.messages().empty());
        // Compares just the 19 characters of the label and leaves the time after it open.
        EXPECT_EQ(pages()[0].back().substr(0, 19), "  Print Out Time : ");
        // The answer is set up before the click, because the message box opens while the click is
        // being handled.
        driver.answerDefault();
        driver.click("cmdShow");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Records Not Found ");
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        // The heading stays, with one blank row under it.
        EXPECT_EQ(GridCells(screen.msgDel),
                  (Grid{{"S.No", "BCode", "Local MF", "Load", "Delivered", "Non Delvy", "Excess", " % "},
                        {"", "", "", "", "", "", "", ""}}));
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
}

TEST_F(LocalDeliveryReportTest, TheGridOnTheWideFormWithTheHeaderAndClosingLines) {
    localManifest("B01", 40);
    runsheet("B01", 38);
    lines("B01", "DE", 35);
    lines("B01", "NA", 2);
    showAndPrint();
    ASSERT_EQ(printer->jobs().size(), 1u);
    const gfx::PrintJob& job = printer->jobs()[0];
    EXPECT_EQ(job.settings.formName, "VKM4");
    // An empty list means that no printed item lies outside what the form can print; a failure
    // lists those that do.
    EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    const Lines& page = pages[0];
    // After the header come five lines: the branch, a rule, the grand total, a rule and the print
    // time.
    ASSERT_EQ(page.size(), kLocalHeaderLines + 5);
    // Elements 3 and 5 are compared with themselves, so this leaves their text open; the firm's
    // name in element 3 is looked for below.
    EXPECT_EQ(Lines(page.begin(), page.begin() + kLocalHeaderLines),
              (Lines{"", "  " + std::string(60, ' ') + "Page No:   1", "", page[3], "", page[5],
                     "  " + std::string(60, ' ') + "Phone No :" + gMainBranchPhone, "",
                     "  Branch Wise Delivery Details Report : 14-Jan-25 - Based On Local Manifest", "", kRule,
                     "  S.No BCode   L MF   Load   Delvy  N Del  Excess    %", kRule}));
    EXPECT_NE(page[3].find("ZENPUR EXPRESS"), std::string::npos);
    EXPECT_EQ(Lines(page.begin() + kLocalHeaderLines, page.end() - 1),
              (Lines{"     1 B01       40     38     35      2     -1  92.11", kRule,
                     "       Grand     40     38     35      2     -1  92.11", kRule}));
    EXPECT_EQ(page.back(), "  Print Out Time :  14-01-2025 10:00:00");
}

TEST_F(LocalDeliveryReportTest, SixtyBranchesPrint55OnPage1AndTheRestWithTheClosingLinesOnPage2) {
    // Five more than a page holds, so the second page has both branches and closing lines to
    // check.
    branches(60);
    showAndPrint();
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs()[0]), Lines{});
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 2u);
    // 13 header lines, 55 branches and the rule that closes a full page, 69 in all.
    EXPECT_EQ(pages[0].size(), kLocalHeaderLines + 55 + 1);
    EXPECT_EQ(pages[0][kLocalHeaderLines + 54], "    55 BR155      1      2      0      0     -2      0");
    EXPECT_EQ(pages[0].back(), kRule);
    EXPECT_EQ(pages[1][1], "  " + std::string(60, ' ') + "Page No:   2");
    // The header is repeated, then come branches 56 to 60 and the four closing lines, 22 in all.
    // The total covers both pages.
    EXPECT_EQ(pages[1].size(), kLocalHeaderLines + 5 + 4);
    EXPECT_EQ(pages[1][kLocalHeaderLines], "    56 BR156      1      2      0      0     -2      0");
    // The five branches take offsets 0 to 4 and the rule offset 5, so the total is at 6. Its load
    // is 60 times 2 and nothing was delivered, hence -120.
    EXPECT_EQ(pages[1][kLocalHeaderLines + 6], "       Grand     60    120      0      0   -120   0.00");
}

// The station prints its reports on the PDF printer: each page reads whole
// as text.
TEST_F(LocalDeliveryReportTest, OnThePdfPrinterEachPageReadsWhole) {
    // The printer and its paper forms are set before the screen opens, so that the job finds both
    // in place.
    printers.setCurrent(gfx::PdfPrinter::kDeviceName);
    printing::RegisterLoginPaperForms(printers);
    // One more than the 55 of a page, the smallest count that needs a second page.
    branches(56);
    showAndPrint();
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const std::vector<Lines> pages = testing::PdfTextPages(printers.pdf().files().back());
    ASSERT_EQ(pages.size(), 2u);
    const auto words = testing::Words;
    // Blank lines do not appear in the text read from the PDF. The page number, at index 1 on the
    // recording printer, is therefore at 0, the title moves from 8 to 4, the column headings from
    // 11 to 6, and the first branch from 13 to 8.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(words(pages[p][0]), "Page No: " + std::to_string(p + 1));
        EXPECT_EQ(words(pages[p][4]), "Branch Wise Delivery Details Report : 14-Jan-25 - Based On Local Manifest");
        EXPECT_EQ(words(pages[p][6]), "S.No BCode L MF Load Delvy N Del Excess %");
    }
    EXPECT_EQ(words(pages[0][pages[0].size() - 2]), "55 BR155 1 2 0 0 -2 0") << "page 1 ends with branch 55";
    // Passes when the line holds nothing but spaces and dashes.
    EXPECT_EQ(pages[0].back().find_first_not_of(" -"), std::string::npos) << "and its rule";
    EXPECT_EQ(words(pages[1][8]), "56 BR156 1 2 0 0 -2 0");
    // Third from the end, before the closing rule and the print time: 56 manifest lines and a load
    // of 112.
    EXPECT_EQ(words(pages[1][pages[1].size() - 3]), "Grand 56 112 0 0 -112 0.00");
    EXPECT_EQ(words(pages[1].back()), "Print Out Time : 14-01-2025 10:00:00");
}

TEST_F(LocalDeliveryReportTest, TheWorkbookIsNamedAndHeadedByTheShownDate) {
    localManifest("B01", 2);
    runsheet("B01", 2);
    lines("B01", "DE", 1);
    open([&](frmBranchWiseLocalNDRpt& screen) {
        driver.click("cmdShow");
        const Grid shown = GridCells(screen.msgDel);
        // The date field is moved to 17 January after Show. The file name and the heading must
        // still say 14 January, the date of the rows in the grid.
        screen.dtpFromDate.setValue(At(Today() + days{3}));
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
        const std::filesystem::path file = ExcelExportFolder() / "Branchwise_Delivery_Rpt_LocalMF14Jan25.xlsx";
        // Fatal, because the reader below needs the file.
        ASSERT_TRUE(std::filesystem::exists(file));
        const office::Workbook book = office::WorkbookReader::read(file);
        const office::Worksheet& sheet = book.activeSheet();
        EXPECT_EQ(sheet.cell(0, 0).displayText(), kExcelExportTitle);
        EXPECT_EQ(sheet.cell(1, 0).displayText(), "");
        EXPECT_EQ(sheet.cell(2, 0).displayText(), "LMF Date From:-14-Jan-25");
        // The heading, B01 and the grand total.
        ASSERT_EQ(shown.size(), 3u);
        testing::ExpectSheetHoldsGrid(sheet, 4, shown);
    });
}

// An unreachable printer is told under the firm's name and the screen stays;
// no job is left behind.
TEST_F(LocalDeliveryReportTest, APrinterFailureIsToldAndThrowsTheJobAway) {
    // The printer list takes ownership and answers the printer it added, so the cast back to
    // FailingPrinter holds. The reference is kept to set the failure and to look at the jobs
    // afterwards.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    // Set before Print is clicked, so that the job meets it.
    failing.failure = gfx::PrintError::notAvailable("Counter Printer is not available", 482);
    branches(2);
    open([&](frmBranchWiseLocalNDRpt& screen) {
        driver.click("cmdShow");
        driver.answerDefault();
        driver.click("cmdPrint");
        // Exactly one message: Show told nothing, and Print told its failure once.
        ASSERT_EQ(driver.messages().size(), 1u);
        // The box shows the program's own wording and not the text carried by the error.
        EXPECT_EQ(driver.messages()[0].box.prompt, printing::kPrinterNotConnected);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        EXPECT_EQ(driver.messages()[0].box.title, gCompanyName);
        EXPECT_TRUE(screen.visible());
    });
    // Neither a job still open nor a finished one may remain once the screen is done.
    EXPECT_FALSE(failing.jobStarted());
    EXPECT_TRUE(failing.jobs().empty());
}

} // namespace
} // namespace despatchly::reports
