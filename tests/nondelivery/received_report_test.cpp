// The branch non-delivery documents report's rules beyond its lists: the
// branch list's message, print refused to operators, the pages of fifty and
// the workbooks' names; and the completion's own edges: No, nothing to
// list, and a list longer than a page.

#include "received_station.h"

#include "common/grid_export.h"
#include "common/shared_state.h"
#include "nondelivery/frm_non_del_received.h"
#include "nondelivery/frm_non_del_received_report.h"
#include "support/printable_area.h"

#include <algorithm>
#include <filesystem>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using nondelivery::frmBranchNonDelvyReport;
using ui::MsgResult;

// Drives the branch report and the completion through their menu commands and checks messages,
// button states, printed lines and workbook files. Report opens the modal form and hands it to the
// test's body; ShowOption takes it as far as a filled grid. What was printed is read back from the
// office's recorded jobs, joined by JobLines into one list, so a test can find the page 2 line and
// check its neighbours by their distance from it. Replies to message boxes have to be queued
// before the key or click that raises them.
class ReceivingReportTest : public ReceivingStationTest {
protected:
    void Report(const std::function<void(frmBranchNonDelvyReport&)>& body) {
        // The checks live in the body, which runs when the form opens. Without this flag a menu
        // command that opened nothing would pass with no check made.
        bool shown = false;
        driver.onModal("frmBranchNonDelvyReport", [&](ui::Form& form) {
            shown = true;
            body(dynamic_cast<frmBranchNonDelvyReport&>(form));
            // A body may have closed the form itself, so cmdExit is clicked just when it is still
            // loaded.
            if (form.isLoaded())
                driver.click("cmdExit");
        });
        shell::RunMenuCommand(*screens, "mnu_branch_nondelivery_Report");
        EXPECT_TRUE(shown);
    }
    // Option, date, the branch list's entry `branch`, Show.
    void ShowOption(frmBranchNonDelvyReport& s, const char* option, int branch = 0) {
        driver.click(option);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        s.cboBranchCode.setListIndex(branch);
        driver.press(ui::key::Return);
        driver.click("cmdShow");
    }
    // All the printed lines of a job, sheet after sheet.
    std::vector<std::string> JobLines(std::size_t job) {
        std::vector<std::string> lines;
        // at() throws when the job does not exist, so a missing print shows as an exception and
        // not as an empty list.
        for (std::size_t sheet = 0; sheet < office->jobs().at(job).pages.size(); ++sheet)
            for (const std::string& line : PrintedPage(job, sheet))
                lines.push_back(line);
        return lines;
    }
};

TEST_F(ReceivingReportTest, WithoutReceivedRowsOnlyOptionTwoListsBranches) {
    Report([&](frmBranchNonDelvyReport& s) {
        EXPECT_EQ(s.caption(), "Branch Non Delivery Documents Report");
        EXPECT_FALSE(s.cmdShow.enabled());
        EXPECT_FALSE(s.cmdPrint.visible());
        EXPECT_TRUE(s.OptReceived.value());
        driver.press(ui::key::Return);
        // The first Return leaves the option for the date. The second, on the date, finds no rows
        // and raises the message, so its reply is queued between the two; focus then stays on the
        // date and cmdShow stays disabled.
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.messages().back().box.prompt, "Records Not Exist......!");
        EXPECT_EQ(driver.messages().back().box.title, "Tarvolan Couriers");
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_FALSE(s.cmdShow.enabled());
    });
}

// Fifty rows a page would not stand on "VKM2" in characters of a 6-point
// face: in the laser style a page holds 34, and a full page is followed by
// one of its header alone.
TEST_F(ReceivingReportTest, AFullPageOfRowsFillsItsFormAndTheNextHoldsItsHeaderAlone) {
    constexpr int kRowsOnAPage = 34;
    for (int serial = 1; serial <= kRowsOnAPage; ++serial)
        AddReceived("B01", serial, "ABC", 100 + serial);
    Report([&](frmBranchNonDelvyReport& s) {
        ShowOption(s, "OptReceived");
        // 34 documents, numbered 101 to 134, and two further rows make 36. Documents start at grid
        // row 1, as the two cells below show.
        EXPECT_EQ(s.msgManifest.rows(), kRowsOnAPage + 2);
        EXPECT_EQ(s.msgManifest.textMatrix(1, 3), "B01");
        EXPECT_EQ(s.msgManifest.textMatrix(1, 1), "07-03-2024");
        // An operator may not print.
        common::gUserCategory = "Operator";
        driver.press(ui::key::Return);
        driver.answerDefault();
        driver.click("cmdPrint");
        // The refusal must leave no job behind. The category is then changed with the window still
        // open, and the same button prints, so the category in force at the click decides.
        EXPECT_EQ(driver.messages().back().box.prompt, "Take Print Out is Not possible");
        EXPECT_TRUE(office->jobs().empty());
        common::gUserCategory = "Supervisior";
        driver.click("cmdPrint");
        // Asserted and not expected, because jobs()[0] is read straight after.
        ASSERT_EQ(office->jobs().size(), 1u);
        EXPECT_EQ(office->jobs()[0].settings.formName, "VKM2");
        EXPECT_EQ(ItemsPastPrintableArea(office->jobs()[0]), std::vector<std::string>{});
        EXPECT_FALSE(s.cmdPrint.enabled());
        EXPECT_FALSE(s.cmdShow.enabled());
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        const std::vector<std::string> lines = JobLines(0);
        // find compares whole lines, so the 62 leading spaces are part of what is checked.
        const std::string pageTwo = "  " + std::string(60, ' ') + "Page No:   2";
        const auto second = std::find(lines.begin(), lines.end(), pageTwo);
        ASSERT_NE(second, lines.end());
        // Two lines before page 2's number stands the 82-dash rule that closes page 1.
        EXPECT_EQ(*(second - 2), "  " + std::string(82, '-'));
        EXPECT_EQ(lines[7], "  Outstation Return Documents Report As on 07-Mar-24");
        EXPECT_EQ(lines[9], "  Sl. No Origin     Con. No        Branch Code Remarks");
        // The first 34 characters end with the branch code, so the Remarks column is left out of
        // the comparison.
        EXPECT_EQ(lines[11].substr(0, 34), "     1 ABC      101            B01");
        EXPECT_EQ(SheetsBelowReadableSize(office->jobs()[0]), std::vector<std::string>{});
        // Page 2: its header, the closing rule and the print-out time.
        EXPECT_EQ(lines.end() - second, 12);
        EXPECT_EQ(lines.back(), "  Print Out Time :  07-03-2024 10:00:00");
    });
}

TEST_F(ReceivingReportTest, TheWorkbooksAreNamedByOptionBranchAndDate) {
    // ABC 1 is on the run sheet but not received, and XYZ 9 is received but on no run sheet, so
    // the received and the not-received options both have a document to export.
    AddRunsheet(1, "B01");
    AddLine(1, "ABC", 1, "NA");
    AddReceived("B01", 1, "XYZ", 9);
    gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES ('A1', 'T', 'B01')");
    struct Case {
        const char* option;
        const char* file;
    };
    // The first two names carry the branch code and an underscore before the date. The two pending
    // names have neither, although the same branch entry is chosen for them.
    const Case cases[] = {
        {"OptReceived", "Branch_NonDelvy_Received_B01_07Mar24.xlsx"},
        {"optNotReceived", "Branch_NonDelvy_Not_Received_B01_07Mar24.xlsx"},
        {"optPendingDoc", "Branch_NonDelvy_Not_Received_IN_PendingDocs07Mar24.xlsx"},
        {"optNotPendingDoc", "Branch_NonDelvy_Not_Received_NOT_IN_PendingDocs07Mar24.xlsx"},
    };
    Report([&](frmBranchNonDelvyReport& s) {
        // The cases share one open window, and cmdExcel is clicked without cmdShow, so the export
        // does not depend on a grid filled beforehand.
        for (const Case& c : cases) {
            driver.click(c.option);
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);
            s.cboBranchCode.setListIndex(1);
            driver.answerDefault();  // where the workbook went
            driver.click("cmdExcel");
            EXPECT_TRUE(std::filesystem::exists(common::ExcelExportFolder() / c.file)) << c.file;
        }
    });
}

TEST_F(ReceivingReportTest, CompleteAnsweredNoOrWithNothingToListAndALongList) {
    AddRunsheet(1, "B01");
    // With 51 rows on the first page, 52 is the smallest count that carries a row over to a second
    // one.
    for (int n = 1; n <= 52; ++n)
        AddLine(1, "ABC", n, "NA");
    ThroughMenu([&](nondelivery::frmBranchNonDelvyEntry& s) {
        TakeBranch(0);
        // No must leave the branch taken up, since the second click completes the same branch
        // without choosing it again.
        driver.answer(MsgResult::No);
        driver.click("cmdComplete");
        EXPECT_TRUE(office->jobs().empty());
        EXPECT_EQ(s.txtBranchName.text(), "GANDHIPURAM");
        driver.answer(MsgResult::Yes);
        driver.click("cmdComplete");
        ASSERT_EQ(office->jobs().size(), 1u);
        EXPECT_EQ(office->jobs()[0].settings.formName, "VKM3");
        const std::vector<std::string> lines = JobLines(0);
        const std::string pageTwo = "  " + std::string(60, ' ') + "Page No:   2";
        const auto second = std::find(lines.begin(), lines.end(), pageTwo);
        ASSERT_NE(second, lines.end());
        EXPECT_EQ(*(second - 2), "  " + std::string(80, '-'));
        // The consignment numbers equal the serials, so this row shows that page 1 ends at 51 with
        // no row lost or repeated before 52.
        EXPECT_EQ(*(second - 3), "    51 ABC    51             NA     1        10");
        // Page 2: the heading alone, then serial 52 without the list's title.
        EXPECT_EQ(*(second + 6), "  Branch - GANDHIPURAM");
        EXPECT_EQ(*(second + 7), "    52 ABC    52             NA     1        10");
        // Again at once: no branch, nothing to list, the time alone and no
        // paper form chosen.
        driver.answer(MsgResult::Yes);
        // The button is enabled by hand so that the click reaches the completion whatever state
        // the first one left it in.
        s.cmdComplete.setEnabled(true);
        driver.click("cmdComplete");
        // An empty completion still makes a job of its own, holding one line.
        ASSERT_EQ(office->jobs().size(), 2u);
        EXPECT_EQ(JobLines(1), (std::vector<std::string>{"  Print Out Time :  07-03-2024 10:00:00"}));
    });
}

TEST_F(ReceivingReportTest, TheLocalManifestLabelClosesTheWindow) {
    ThroughMenu([&](nondelivery::frmBranchNonDelvyEntry& s) {
        // The label acts as a button: its click raises a message, whose reply must be waiting, and
        // closes the window. The form object is still asked for isLoaded afterwards, so it has to
        // outlive its closing.
        driver.answerDefault();
        driver.click("Label7");
        EXPECT_FALSE(s.isLoaded());
        ASSERT_FALSE(driver.messages().empty());
    });
}

} // namespace
} // namespace despatchly::testing
