// The user-wise and machine-wise run sheet report opened from the menu: the
// names of a range, the run sheets with their entry marks and the total, the
// range checks, and the printout with its page totals on the recording
// printer at the station's settings.

#include "platform/gfx/pdf_printer.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "report_station.h"
#include "runsheet_rows.h"
#include "support/printable_area.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::AddArea;
using testing::AddHeader;
using testing::AddStaff;
using testing::GridCells;
using testing::ReportStation;
using Rows = std::vector<std::vector<std::string>>;

constexpr const char* kUserWiseForm = "frmUserWiseReport";

using testing::blanks;

// Brings the masters that the reports join their run sheets to. Each test adds its own run sheets,
// from day(), runsheets() or AddHeader.
class UserWiseReportTest : public ::testing::Test, public ReportStation {
protected:
    // The base classes are built before this body, which matters because AddArea and AddStaff
    // write through the main connection. A02 and staff 8 have long names on purpose: the staff
    // name is longer than its 25-character field in the printout.
    UserWiseReportTest() {
        common::gMainBranchPhone = "0431-2400100";
        common::gAppTitle = "Despatchly";
        AddArea("A01", "Gandhi Nagar");
        AddArea("A02", "Railway Colony East Extension");
        AddStaff(7, "Murugan");
        AddStaff(8, "Selvaraj Krishnamoorthy Raja");
    }

    // Two users on two PCs on the 14th: ANAND keys on PC1 and PC2, BALU on
    // PC2; a run sheet of ANAND whose staff is in no master is left out.
    // CHITRA keys on PC3 on the 12th alone, ANAND on PC4 on the 15th alone.
    static void day() {
        // Number 12 goes in before 11, so a report that kept the order of insertion would fail.
        // The modes cover both marks: Scanner and ScannerParty are expected as (C), Manual and COD
        // as (M).
        AddHeader({Jan(14), 12, "A01", "7", "Scanner", 25, "anand", "PC1"});
        AddHeader({Jan(14), 11, "A02", "8", "Manual", 4, "anand", "PC2"});
        AddHeader({Jan(14), 13, "A01", "8", "ScannerParty", 9, "balu", "PC2"});
        AddHeader({Jan(14), 14, "A01", "7", "COD", 1, "balu", "PC2"});
        AddHeader({Jan(14), 15, "A01", "99", "Scanner", 3, "anand", "PC1"});
        AddHeader({Jan(13), 16, "A01", "7", "", 2, "anand", "PC1"});
        AddHeader({Jan(12), 17, "A01", "7", "Scanner", 5, "chitra", "PC3"});
        AddHeader({Jan(15), 18, "A02", "8", "Manual", 6, "anand", "PC4"});
    }

    // Opens the kind's screen, enters the range, picks `name` and runs
    // `then` on the screen with the list entered.
    void choose(const char* item, local_days from, local_days to, const std::string& name,
                const std::function<void(ui::Form&)>& then) {
        // Also checks the focus at each step, so a test that uses it fails here if Return stops
        // leading from the dates to the names and on to Show. The range must contain run sheets
        // for `name`, or the list never gets the focus.
        openFromMenu(item, kUserWiseForm, [&](ui::Form& form) {
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
            driver.setDate("dtpFromDate", At(from));
            driver.press(ui::key::Return);
            driver.setDate("dtpToDate", At(to));
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cboNameWise");
            driver.pick("cboNameWise", name);
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cmdShow");
            then(form);
        });
    }

};

const std::vector<std::string> kUserWiseCaptions = {"",          "SL NO",      "RUNSHEET NO.", "DATE",
                                                    "AREA NAME", "STAFF NAME", "DOCS"};
// One blank per grid column, for the spacer row above the total and for a grid without run sheets.
const std::vector<std::string> kUserWiseEmpty(7, "");

// Both reports use the same form, so one loop runs them and checks that the menu item alone
// decides the captions, the names listed and the column filtered on.
TEST_F(UserWiseReportTest, UsersAndMachinesListTheirRunsheetsWithMarksAndTotal) {
    day();
    struct Case {
        const char* item;
        const char* caption;
        const char* title;
        const char* label;
        std::vector<std::string> names;
        std::string chosen;
        Rows grid;
    };
    // The totals follow from day(). For anand, 4 + 25 = 29 documents; number 15 with its 3 is left
    // out, as staff 99 is in no master. For PC2, the sheets of both users count: 4 + 9 + 1 = 14.
    const Case cases[] = {
        {"mnuUserWise", "Runsheet User Wise Report", "Runsheet Report - User Wise", "User Name", {"anand", "balu"},
         "anand",
         {kUserWiseCaptions,
          {"", "1", "11 (M)", "14-Jan-2025", "RAILWAY COLONY EAST EXTENSION", "8", "4"},
          {"", "2", "12 (C)", "14-Jan-2025", "GANDHI NAGAR", "7", "25"},
          kUserWiseEmpty,
          {"", "", "", "", "", "TOTAL", "29"}}},
        {"mnuMachineWise", "Runsheet User Machine Report", "Runsheet Report - Machine Wise", "Machine Name",
         {"PC1", "PC2"}, "PC2",
         {kUserWiseCaptions,
          {"", "1", "11 (M)", "14-Jan-2025", "RAILWAY COLONY EAST EXTENSION", "8", "4"},
          {"", "2", "13 (C)", "14-Jan-2025", "GANDHI NAGAR", "8", "9"},
          {"", "3", "14 (M)", "14-Jan-2025", "GANDHI NAGAR", "7", "1"},
          kUserWiseEmpty,
          {"", "", "", "", "", "TOTAL", "14"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        choose(c.item, Jan(14), Jan(14), c.chosen, [&](ui::Form& form) {
            EXPECT_EQ(form.caption(), c.caption);
            EXPECT_EQ(form.get<ui::Label>("lblTitle").caption(), c.title);
            EXPECT_EQ(form.get<ui::Label>("lblReport").caption(), c.label);
            const auto& names = form.get<ui::ComboBox>("cboNameWise");
            std::vector<std::string> listed;
            // The order is part of the check: names are listed sorted, each once, though anand and
            // PC2 have several run sheets. CHITRA and PC3 must not appear, as their only sheet is
            // on the 12th.
            for (int i = 0; i < names.listCount(); ++i) listed.push_back(names.list(i));
            EXPECT_EQ(listed, c.names);
            auto& grid = form.get<ui::FlexGrid>("msgGrid");
            // The grid stays hidden until Show is clicked, even with a name already chosen.
            EXPECT_FALSE(grid.visible());
            driver.click("cmdShow");
            EXPECT_TRUE(grid.visible());
            EXPECT_EQ(driver.focusedName(), "msgGrid");
            EXPECT_TRUE(form.get<ui::Label>("lblCancel").visible());
            EXPECT_FALSE(driver.control("cmdShow").enabled());
            EXPECT_EQ(GridCells(grid), c.grid);
            // The total is the last row, below the spacer; its label and its amount share a colour
            // of their own.
            const int total = grid.rows() - 1;
            EXPECT_EQ(grid.cellFore(total, 5), gfx::rgb(64, 0, 0));
            EXPECT_EQ(grid.cellFore(total, 6), gfx::rgb(64, 0, 0));
            // Escape from the grid takes the screen back to its start: list emptied and disabled,
            // Print disabled, focus on the from date.
            driver.press(ui::key::Escape);
            EXPECT_FALSE(grid.visible());
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
            EXPECT_EQ(names.listCount(), 0);
            EXPECT_FALSE(names.enabled());
            EXPECT_FALSE(driver.control("cmdPrint").enabled());
        });
    }
}

TEST_F(UserWiseReportTest, AWrongOrEmptyRangeSaysSoAndKeepsTheToDate) {
    day();
    openFromMenu("mnuUserWise", kUserWiseForm, [&](ui::Form& form) {
        auto& names = form.get<ui::ComboBox>("cboNameWise");
        // On the 13th there is one run sheet, anand's number 16, so the list has a single name.
        driver.setDate("dtpFromDate", At(Jan(13)));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(Jan(13)));
        driver.press(ui::key::Return);
        ASSERT_EQ(names.listCount(), 1);
        // PageUp goes back to the to date and disables the list, but does not empty it.
        driver.press(ui::key::PageUp);
        EXPECT_FALSE(names.enabled());
        EXPECT_EQ(driver.focusedName(), "dtpToDate");

        // Now the to date, the 12th, is before the from date, the 13th. The check comes before any
        // reading of names, so the earlier name is still in the list afterwards.
        driver.setDate("dtpToDate", At(Jan(12)));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"From Date Should Not be greater than To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        EXPECT_EQ(names.listCount(), 1);

        driver.press(ui::key::Escape);
        // The range is in order but has no run sheets. Unlike the refused range above, this one
        // does read the names, and the list ends up empty and disabled.
        driver.setDate("dtpFromDate", At(Jan(2)));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(Jan(5)));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"No Records Found"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        EXPECT_EQ(names.listCount(), 0);
        EXPECT_FALSE(names.enabled());
        EXPECT_FALSE(driver.control("cmdShow").enabled());
    });
}

// `count` run sheets of one user on the 14th, 3 documents each, numbered
// from 101; the first is keyed by scanner, the others by hand.
void runsheets(int count) {
    for (int i = 0; i < count; ++i)
        AddHeader({ReportStation::Jan(14), 101 + i, "A01", "7", i == 0 ? "Scanner" : "Manual", 3, "anand", "PC1"});
}

// Builds one expected line of the printout from its fields. Serial and documents are set to the
// right, the rest to the left: 3 blanks, then widths 3, 12, 30, 25 and 5 with a blank between
// each, 82 in all. That is the 2 blanks and 80 dashes of the rule. A text must fit its field,
// since the padding is the width less its length.
std::string bodyLine(const std::string& serial, const std::string& runsheet, const std::string& area,
                     const std::string& staff, const std::string& docs) {
    auto left = [](const std::string& text, int width) { return text + blanks(width - static_cast<int>(text.size())); };
    std::string line = "   " + blanks(3 - static_cast<int>(serial.size())) + serial + " " + left(runsheet, 12) + " " +
                       left(area, 30) + " " + left(staff, 25) + " " + blanks(5 - static_cast<int>(docs.size())) + docs;
    // Drops trailing blanks, as the printed lines are compared without them. For a line of blanks
    // alone, npos + 1 wraps to 0 and the whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// Compares whole pages line by line, so a shifted column or an extra blank line fails as much as a
// wrong total does.
TEST_F(UserWiseReportTest, ThePrintoutCarriesPageTotalsAndRunsTheSerialsOn) {
    const std::string rule = "  " + std::string(80, '-');
    // Twelve lines stand above the first run sheet, so index 12 of a page is its first body line.
    // The page number in the second line is replaced for each page below.
    const std::vector<std::string> header = {
        "",
        "  " + blanks(60) + "Page No:    1",
        "",
        "  " + blanks(11) + "ZENPUR EXPRESS",
        "",
        "  " + blanks(15) + "ZENPUR",
        "  " + blanks(50) + "Phone No :0431-2400100",
        "",
        "  Runsheet Report from  14-Jan-2025 to 14-Jan-2025 for ANAND",
        rule,
        "  S.No. Runsheet No Area Name" + blanks(22) + "Staff Name" + blanks(15) + "No.of Docs",
        rule,
    };
    const std::string footer = "  Print Out Time :  14-01-2025 10:00:00";
    struct Case {
        int runsheets;
        std::vector<int> rowsOnPage;
    };
    // The counts sit around the page limit of 55 run sheets: a short page, a page exactly full
    // with no empty page after it, one run sheet too many, and two full pages plus one.
    for (const Case& c : {Case{10, {10}}, Case{55, {55}}, Case{56, {55, 1}}, Case{111, {55, 55, 1}}}) {
        SCOPED_TRACE(c.runsheets);
        const std::size_t before = printer->jobs().size();
        // The cases share one database and number their run sheets from 101 each time, so the rows
        // of the case before have to go first.
        common::gMainConnection->execute("DELETE FROM RunsheetMaster");
        runsheets(c.runsheets);
        // Print is clicked without Show, so the printout must not depend on a filled grid.
        choose("mnuUserWise", Jan(14), Jan(14), "anand", [&](ui::Form&) {
            driver.click("cmdPrint");
            EXPECT_FALSE(driver.control("cmdPrint").enabled());
            EXPECT_FALSE(driver.control("cboNameWise").enabled());
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        });
        // Counted against `before`, since the recording printer keeps the jobs of earlier cases.
        ASSERT_EQ(printer->jobs().size(), before + 1);
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(job.settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), std::vector<std::string>{});
        const auto printed = pages();
        ASSERT_EQ(printed.size(), c.rowsOnPage.size());
        int serial = 1;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            SCOPED_TRACE(p + 1);
            std::vector<std::string> expected = header;
            // The number is set to the right in 5 places: page 1 gets 4 blanks and one digit,
            // which gives the same text as in the header above.
            expected[1] = "  " + blanks(60) + "Page No:" + blanks(4 - static_cast<int>(std::to_string(p + 1).size()) + 1) +
                          std::to_string(p + 1);
            // At the top of a page serial - 1 run sheets are already printed. With 56 run sheets
            // page 2 starts at serial 56 and carries 55 * 3 = 165.
            if (p > 0) expected.push_back(bodyLine("", "", "", "PREVIOUS TOTAL", std::to_string((serial - 1) * 3)));
            // The serial is not set back between pages. It also gives the run sheet number, 100 +
            // serial, and the mark, as only the first sheet was keyed by scanner.
            for (int r = 0; r < c.rowsOnPage[p]; ++r, ++serial)
                expected.push_back(bodyLine(std::to_string(serial), " " + std::to_string(100 + serial) +
                                                                        (serial == 1 ? " (C)" : " (M)"),
                                            "GANDHI NAGAR", "MURUGAN", "3"));
            expected.push_back(rule);
            // The total runs on from page to page: for 111 run sheets the three pages show 165,
            // 330 and 333.
            expected.push_back(bodyLine("", "", "", "TOTAL", std::to_string((serial - 1) * 3)));
            expected.push_back(rule);
            // The print time stands on the last page alone, which is also the first page in the
            // one-page cases.
            if (p + 1 == printed.size()) expected.push_back(footer);
            EXPECT_EQ(printed[p], expected);
        }
    }
}

TEST_F(UserWiseReportTest, LongNamesAreCutToTheirFieldsAndNoRunsheetPrintsNothing) {
    // The number fills its field: a blank, seven digits and " (C)" make 12 characters. The
    // five-digit count fills the last field.
    AddHeader({Jan(14), 1234567, "A02", "8", "Scanner", 12345, "anand", "PC1"});
    AddHeader({Jan(14), 1, "A09", "7", "Scanner", 1, "balu", "PC1"});
    choose("mnuUserWise", Jan(14), Jan(14), "anand", [&](ui::Form&) { driver.click("cmdPrint"); });
    ASSERT_EQ(pages().size(), 1u);
    // The staff name is cut after 25 characters, in the middle of "RAJA". The area name has 29 and
    // fits its 30 whole.
    EXPECT_EQ(pages()[0][12], bodyLine("1", " 1234567 (C)", "RAILWAY COLONY EAST EXTENSION", "SELVARAJ KRISHNAMOORTHY R",
                                       "12345"));
    // BALU's only run sheet lies in an area no master knows.
    choose("mnuUserWise", Jan(14), Jan(14), "balu", [&](ui::Form& form) {
        driver.click("cmdShow");
        // The name is still offered in the list, but the grid has the captions and one blank row,
        // with no total.
        EXPECT_EQ(GridCells(form.get<ui::FlexGrid>("msgGrid")), (Rows{kUserWiseCaptions, kUserWiseEmpty}));
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
    });
    // The one job is anand's; printing for balu started none and gave no message either.
    EXPECT_EQ(printer->jobs().size(), 1u);
    EXPECT_TRUE(takePrompts().empty());
}

TEST_F(UserWiseReportTest, PrinterFailuresAreToldInTheScreensWordsAndTheJobIsThrownAway) {
    // The printer list owns the printer. The reference is kept to set a new failure for each case
    // and to look at the job state afterwards.
    auto& failing = static_cast<testing::FailingPrinter&>(
        printers.add(std::make_unique<testing::FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    day();
    const std::string notConnected = "Printer Not Connected Contact ur Hardware Engineer";
    struct Case {
        gfx::PrintError failure;
        std::optional<ui::MessageBox> told;
    };
    // Numbers 482 and 484 lead to the same message about the connection. An error from inside a
    // page is passed over in silence, which the empty `told` stands for. Any other error is shown
    // as number and text, with a critical icon and a different title.
    const Case cases[] = {
        {gfx::PrintError::notAvailable("Failing Printer is not available", 482),
         ui::MessageBox{notConnected, ui::MsgIcon::Information, ui::MsgButtons::Ok, 1, "Despatchly"}},
        {gfx::PrintError::notAvailable("Failing Printer is not available", 484),
         ui::MessageBox{notConnected, ui::MsgIcon::Information, ui::MsgButtons::Ok, 1, "Despatchly"}},
        {gfx::PrintError::insidePage("Orientation"), std::nullopt},
        {gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         ui::MessageBox{"380 : Invalid property value", ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1,
                        "Zenpur Express"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure.number());
        failing.failure = c.failure;
        // Without a message expected, no answer is lined up.
        if (c.told) driver.answerDefault();
        choose("mnuMachineWise", Jan(14), Jan(14), "PC1", [&](ui::Form& form) {
            // Whatever the failure, the screen stays open and goes back to the from date, ready
            // for another try.
            driver.click("cmdPrint");
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
            EXPECT_TRUE(form.visible());
            EXPECT_FALSE(driver.control("cmdPrint").enabled());
        });
        if (c.told) {
            ASSERT_EQ(driver.messages().size(), 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, c.told->prompt);
            EXPECT_EQ(driver.messages()[0].box.icon, c.told->icon);
            EXPECT_EQ(driver.messages()[0].box.title, c.told->title);
        } else {
            EXPECT_TRUE(driver.messages().empty());
        }
        // The next case counts its messages from zero, so these have to go.
        driver.clearMessages();
        // A failed printout must leave neither an open job nor a finished one behind.
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
}

TEST_F(UserWiseReportTest, OnThePdfPrinterTheReportIsASoundPdfWithItsColumnsInLine) {
    // Two run sheets of 3 documents and one with wide numbers, so the columns are tested with
    // texts of different lengths.
    runsheets(2);
    AddHeader({Jan(14), 1234567, "A01", "7", "Scanner", 12345, "anand", "PC1"});
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    choose("mnuUserWise", Jan(14), Jan(14), "anand", [&](ui::Form&) { driver.click("cmdPrint"); });
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    int status = -1;
    // The output of qpdf is thrown away and its exit status alone is judged; 0 means that it found
    // neither errors nor warnings.
    gfx::tools::run("qpdf --check " + gfx::tools::quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    // The run sheet lines and the total line, word by word with their
    // boxes: the staff names start at one point, the documents end at one.
    const std::string boxes = gfx::tools::run("pdftotext -bbox " + gfx::tools::quote(pdf) + " -");
    struct Word {
        double xMin, yMin, xMax;
        std::string text;
    };
    std::vector<Word> words;
    // Reads one attribute of a word tag: the + 2 steps over the equals sign and the opening quote,
    // and stod stops at the closing one, so xMin="72.5" gives 72.5.
    const auto edge = [](const std::string& word, const std::string& name) {
        return std::stod(word.substr(word.find(name + "=\"") + name.size() + 2));
    };
    // The ++at moves past the start of the tag just read; without it find would return the same
    // word for ever.
    for (std::size_t at = 0; (at = boxes.find("<word ", at)) != std::string::npos; ++at) {
        const std::size_t text = boxes.find('>', at) + 1;
        const std::string tag = boxes.substr(at, text - at);
        // The text of a word runs from the end of its tag to the next "<".
        words.push_back({edge(tag, "xMin"), edge(tag, "yMin"), edge(tag, "xMax"),
                         boxes.substr(text, boxes.find('<', text) - text)});
    }
    std::vector<double> staffAt, docsEnd;
    // MURUGAN and TOTAL both stand in the staff column, so each marks one line to measure.
    for (const Word& staff : words) {
        if (staff.text != "MURUGAN" && staff.text != "TOTAL") continue;
        staffAt.push_back(staff.xMin);
        double end = 0;
        // The documents are the last word of a line, so the largest xMax at the same yMin is where
        // that column ends. Comparing the doubles for equality works as both are read from the
        // same printed form.
        for (const Word& w : words)
            if (w.yMin == staff.yMin) end = std::max(end, w.xMax);
        docsEnd.push_back(end);
    }
    // Three run sheets and one total line; with fewer found, the loop below would pass without
    // having compared every line.
    ASSERT_EQ(staffAt.size(), 4u) << boxes;
    for (std::size_t i = 1; i < staffAt.size(); ++i) {
        EXPECT_NEAR(staffAt[i], staffAt[0], 0.1) << boxes;
        EXPECT_NEAR(docsEnd[i], docsEnd[0], 0.1) << boxes;
    }
    const std::string text = gfx::tools::run("pdftotext -layout " + gfx::tools::quote(pdf) + " -");
    // The total of all three run sheets: 3 + 3 + 12345 = 12351.
    EXPECT_NE(text.find("12351"), std::string::npos) << text;
}

} // namespace
} // namespace despatchly::reports
