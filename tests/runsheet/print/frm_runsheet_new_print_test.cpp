/*
 * Drives the laser print window for run sheets as a scripted user would, then checks what reached
 * the printer and what was written back to the stored lines. Tests save run sheets with the
 * station's helpers, load the window through the screen registry, look a run sheet up by date and
 * click a button. Look-up, printer set-up and preview are modal, so their answers are given to
 * driver.onModal before the click that opens them. Printed pages are read back from laser->jobs(),
 * whose size tells whether a click printed.
 */
#include "runsheet/print/frm_runsheet_new_print.h"

#include "common/lookup_window.h"
#include "laser_station.h"
#include "printing/frm_page_preview.h"
#include "printing/print_preview_module.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/print/laser_print_screens.h"
#include "shell/screen_registry.h"

#include <gtest/gtest.h>

namespace despatchly::runsheet {
namespace {

using testing::LaserStation;
using testing::RunDate;

// LaserStation is a base and not a member, so that it is fully built before `screens`, whose
// initialiser takes the inherited app, printers and station.
class RunsheetNewPrintTest : public ::testing::Test, public LaserStation {
protected:
    RunsheetNewPrintTest() {
        RegisterLaserPrintScreens();
    }
    // The registry entry and the saved-run-sheet hook are not held by the fixture object, so they
    // would outlive it; both are taken back here for the next test in the same process.
    ~RunsheetNewPrintTest() override {
        shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
        SetSavedRunsheetPrinter({});
    }

    frmRunsheetNewPrint& open() {
        auto* form = dynamic_cast<frmRunsheetNewPrint*>(screens.load("frmRunsheetNewPrint"));
        form->show();
        return *form;
    }

    // The look-up lists the rows it is given; the user takes row `pick`
    // (-1: cancels). Gives the listed run sheet numbers.
    std::vector<std::string> find(int pick) {
        // Filled by the handler through a reference while the click on cmdFind runs, so it is
        // complete when that click returns. If no look-up opens, the result is an empty list.
        std::vector<std::string> listed;
        driver.onModal("frmHelp3", [&, pick](ui::Form& form) {
            auto& help = dynamic_cast<common::LookupWindow&>(form);
            // The rows are copied before the window is answered, so a cancelled look-up still
            // reports what it offered. Column 0 holds the run sheet number.
            for (int row = 0; row < help.Grid.rowCount(); ++row) listed.push_back(help.Grid.cellText(row, 0));
            if (pick < 0) {
                driver.click("cmd_cancel");
                return;
            }
            driver.dblClickCell("Grid", pick, 0);
        });
        driver.click("cmdFind");
        return listed;
    }

    std::string text(const char* box) { return driver.get<ui::TextBox>(box).text(); }

    shell::Screens screens{app, printers, station.folders().root()};
};

TEST_F(RunsheetNewPrintTest, FindsTheDatesRunsheetsOfTheUsersBranchAndPrintsByDrsType) {
    // Sheet 9 differs from the others by its branch MAA and must stay out of the list. The rows
    // are then 0 for sheet 7, 1 for sheet 8 and 2 for sheet 10, which is what the picks below
    // count on.
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(2, "BLR", 1001));
    saveRunsheet(8, RunDate(), "ScannerParty", LaserStation::lines(2, "ZNP", 5001), "A01", "ZNP", "SELVAM", std::nullopt);
    saveRunsheet(9, RunDate(), "Scanner", LaserStation::lines(1, "BLR", 3001), "A01", "MAA");
    saveRunsheet(10, RunDate(), "Manual", LaserStation::lines(1, "BLR", 4001));
    frmRunsheetNewPrint& window = open();
    EXPECT_EQ(window.caption(), "Runsheet Print - Laser");
    EXPECT_FALSE(window.chkAllBranch.visible());
    driver.setDate("dtpDate", std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2025} / 1 / 14}});

    // Only the user's own branch is listed.
    EXPECT_EQ(find(1), (std::vector<std::string>{"7", "8", "10"}));
    EXPECT_EQ(text("txtRunsheetNo"), "8");
    EXPECT_EQ(text("txtArea"), "ANNA NAGAR");
    EXPECT_EQ(text("txtStaff"), "SELVAM");
    EXPECT_EQ(text("txtDRSType"), "ScannerParty");
    EXPECT_EQ(text("txtVehicleType"), "");
    EXPECT_EQ(window.runsheetBranchCode(), "ZNP");
    EXPECT_EQ(driver.focusedName(), "cmdPrint");

    // "&Print" goes straight to the printer with the party layout.
    driver.click("cmdPrint");
    // An ASSERT, because the next line indexes job 0 and must not run when nothing was printed.
    ASSERT_EQ(laser->jobs().size(), 1u);
    // Job 0, page 0, fourth line of text. The place of the colon tells the layouts apart: "Staff:
    // " here, "Staff :" on the COD sheet.
    EXPECT_EQ(laser->lineTexts(0, 0)[3].rfind("Staff: SELVAM", 0), 0u) << laser->lineTexts(0, 0)[3];
    // barRsNo is the run sheet number times 100 plus the page number: 8 * 100 + 1 = 801.
    EXPECT_EQ(stored(8, RunDate())[0].barRsNo, 801);

    // A cancelled look-up keeps the run sheet found before.
    EXPECT_EQ(find(-1).size(), 3u);
    EXPECT_EQ(text("txtRunsheetNo"), "8");

    // "&Show" shows the set-up first, whatever an earlier Preview_Status said.
    window.Preview_Status(false);
    driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click("cmdPrint"); });
    driver.click("cmdShow");
    // One job came from cmdPrint above and the second from cmdShow by way of the set-up.
    EXPECT_EQ(laser->jobs().size(), 2u);

    // A manual run sheet fills the boxes but prints nothing.
    find(2);
    EXPECT_EQ(text("txtDRSType"), "Manual");
    driver.click("cmdPrint");
    driver.click("cmdShow");
    EXPECT_EQ(laser->jobs().size(), 2u);
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(RunsheetNewPrintTest, ACodRunsheetPrintsWithTheCodLayout) {
    saveRunsheet(11, RunDate(), "COD", LaserStation::lines(2, "COD", 6001), "A01", "ZNP", "MURUGAN");
    open();
    driver.setDate("dtpDate", std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2025} / 1 / 14}});
    find(0);
    EXPECT_EQ(text("txtDRSType"), "COD");
    driver.click("cmdPrint");
    EXPECT_TRUE(driver.messages().empty());
    ASSERT_EQ(laser->jobs().size(), 1u);
    const auto texts = laser->lineTexts(0, 0);
    EXPECT_EQ(texts[0], "VKM/ZNP  DRS - ZNP");
    EXPECT_EQ(texts[3].rfind("Staff :MURUGAN", 0), 0u) << texts[3];
    EXPECT_EQ(texts[4], "DRS No. :DZNP1101");
    // Both lines fit on page 1, so they share the number 11 * 100 + 1 = 1101.
    for (const auto& line : stored(11, RunDate())) {
        EXPECT_EQ(line.barRsNo, 1101);
        EXPECT_EQ(line.printStatus, 1);
    }
}

TEST_F(RunsheetNewPrintTest, PrintsTheRunsheetFoundEvenWhenThePickerDateChangesAfterwards) {
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(2, "BLR", 1001));
    // The same run sheet number on the next day, with consignment 9001 in place of 1001, so the
    // printed line shows which of the two dates was used.
    saveRunsheet(7, db::DateTime::date(2025, 1, 15), "Scanner", LaserStation::lines(1, "BLR", 9001));
    open();
    // Nothing found yet: nothing to print.
    driver.click("cmdPrint");
    EXPECT_TRUE(laser->jobs().empty());

    driver.setDate("dtpDate", std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2025} / 1 / 14}});
    find(0);
    driver.setDate("dtpDate", std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2025} / 1 / 15}});
    driver.click("cmdPrint");
    ASSERT_EQ(laser->jobs().size(), 1u);
    EXPECT_EQ(laser->lineTexts(0, 0)[7].rfind("1    BLR 1001", 0), 0u);
    // The page number is written by printing; without a value here, the sheet of the 15th was left
    // alone.
    EXPECT_FALSE(stored(7, db::DateTime::date(2025, 1, 15))[0].pageNo);
}

TEST_F(RunsheetNewPrintTest, AdministratorsAtTheMainOfficeMayListEveryBranch) {
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(1, "BLR", 1001));
    saveRunsheet(9, RunDate(), "Scanner", LaserStation::lines(1, "BLR", 3001), "A01", "MAA");
    const struct {
        const char* category;
        bool mainOffice;
        bool offered;  // "&All Branch"
    } cases[] = {
        {"Administrator", true, true},
        {"Super Administrator", true, true},
        {"Administrator", false, false},
        {"Super Administrator", false, false},
        {"Operator", true, false},
    };
    // The user globals are set before open(), and cmdExit unloads the window at the end of a pass.
    // The next case therefore loads a new window, with no "&All Branch" tick carried over from the
    // one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.category) + (c.mainOffice ? " at the main office" : " at a branch"));
        common::gUserCategory = c.category;
        common::gMainOffice = c.mainOffice;
        frmRunsheetNewPrint& window = open();
        EXPECT_EQ(window.chkAllBranch.visible(), c.offered);
        driver.setDate("dtpDate", std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2025} / 1 / 14}});
        EXPECT_EQ(find(-1), (std::vector<std::string>{"7"}));
        // Ticking the box adds sheet 9 of branch MAA to the same date's list; until then even an
        // administrator at the main office sees only sheet 7.
        if (c.offered) {
            driver.click("chkAllBranch");
            EXPECT_EQ(find(-1), (std::vector<std::string>{"7", "9"}));
        }
        driver.click("cmdExit");
        EXPECT_EQ(screens.loaded("frmRunsheetNewPrint"), nullptr);
    }
}

TEST_F(RunsheetNewPrintTest, TheScannerScreensPrintAfterASaveGoesStraightToThePrinter) {
    saveRunsheet(7, RunDate(), "Scanner", LaserStation::lines(3, "ZNP", 5001));
    // A set-up cancelled in an earlier job does not hold this one back.
    printing::gPrintSetupCancelled() = true;
    // Printing goes through the installed hook without open(), so the hook itself has to load the
    // window that is looked for afterwards.
    const SavedRunsheetPrinter& print = InstalledSavedRunsheetPrinter();
    ASSERT_TRUE(print);
    print(app, {LaserLayout::Scanner, RunDate(), 7, "ANNA NAGAR", "ST01", "2025-01-14 17:30:00", "BIKE"});
    ASSERT_EQ(laser->jobs().size(), 1u);
    EXPECT_EQ(stored(7, RunDate())[2].barRsNo, 701);
    // The window stays loaded, hidden.
    ui::Form* window = screens.loaded("frmRunsheetNewPrint");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->visible());
}

TEST_F(RunsheetNewPrintTest, PrintAllInThePreviewPrintsTheRunsheetAsAFirstPrint) {
    printing::InstallPrintPreviewServices(printers, printing::frmPagePreview::factory(app, printers));
    struct Case {
        std::int64_t runsheetNo;
        const char* mode;
        const char* origin;
        bool printAll;  // else "Exit"
    };
    const Case cases[] = {
        {21, "Scanner", "BLR", true},
        {22, "ScannerParty", "ZNP", true},
        {23, "COD", "COD", true},
        {24, "ScannerParty", "ZNP", false},
    };
    open();
    driver.setDate("dtpDate", std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2025} / 1 / 14}});
    // The number of jobs expected so far. It grows only in the cases that print, so a preview that
    // is left must not change it.
    std::size_t jobs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The start number moves by 100 with each run sheet, so consignments never repeat between
        // cases: sheet 21 gets 8101 to 8103 and sheet 22 gets 8201 to 8203.
        saveRunsheet(c.runsheetNo, RunDate(), c.mode, LaserStation::lines(3, c.origin, 6001 + 100 * c.runsheetNo));
        // Each pass saves one more run sheet before looking it up, so the newest stands in the row
        // of its index in `cases`: sheet 23, index 2, is row 2. The loop variable must stay a
        // reference for this subtraction to work.
        find(static_cast<int>(&c - cases));
        driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click("cmdPreview"); });
        driver.onModal("frmPagePreview", [&](ui::Form&) {
            // Opening the preview must not send anything to the printer by itself.
            EXPECT_EQ(laser->jobs().size(), jobs);
            if (c.printAll) {
                driver.click("cmd_print");
                driver.click("cmdPrint");
            } else {
                driver.click("cmd_quit");
            }
        });
        driver.click("cmdShow");
        EXPECT_TRUE(driver.messages().empty());
        if (c.printAll) {
            // The count goes up inside the assertion, which evaluates its arguments once. After it
            // the newest job has index jobs - 1, as the text check below uses.
            ASSERT_EQ(laser->jobs().size(), ++jobs);
            ASSERT_EQ(laser->jobs().back().pages.size(), 1u);
            // The paper names a first print.
            int firstPrintLabels = 0;
            for (const auto& text : laser->lineTexts(jobs - 1, 0)) {
                EXPECT_EQ(text.find("Reprinted"), std::string::npos) << text;
                // Adds 1 for a text with either spelling of the label, since the layouts differ in
                // the capital letter.
                firstPrintLabels += text.find("Printed On:") != std::string::npos ||
                                    text.find("Printed on:") != std::string::npos;
            }
            EXPECT_GT(firstPrintLabels, 0);
        } else {
            EXPECT_EQ(laser->jobs().size(), jobs);
        }
        // Printed or only previewed, the lines carry the page data of a
        // first print and are not sent again.
        const auto stored = this->stored(c.runsheetNo, RunDate());
        ASSERT_EQ(stored.size(), 3u);
        for (std::size_t i = 0; i < stored.size(); ++i) {
            EXPECT_EQ(stored[i].serialNo, static_cast<int>(i) + 1);
            EXPECT_EQ(stored[i].pageNo, 1);
            // For sheet 21 on its single page this is 21 * 100 + 1 = 2101.
            EXPECT_EQ(stored[i].barRsNo, c.runsheetNo * 100 + 1);
            EXPECT_EQ(stored[i].printStatus, 1);
            EXPECT_EQ(stored[i].transferStatus, 1);
        }
    }
}

} // namespace
} // namespace despatchly::runsheet
