// The incoming manifest status-wise report as an operator meets it: opened by
// its menu command, the statuses of a manifest date listed by Enter in the
// date, the lines on no run sheet shown with their non-delivery action, and
// printed in full or for a range of pages on the recording printer.

#include "mismatch_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_inc_mf_status_wise_rpt.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <sstream>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::ManifestLine;
using testing::MismatchStation;
using testing::NDAction;
using testing::RunsheetLine;

// Puts manifest lines, run sheet lines and non-delivery actions in the database, opens the screen
// through its menu item and compares the grid, the prompts and the print with what should come of
// them. The way through the screen begins with Enter in the date, which fills the status list;
// Show, Print or the reprint of a page range follows. Header(), Line() and Sheets() build the
// expected print as whole text, so sheets are compared down to their blanks. The PDF test measures
// its columns against the same model.
constexpr const char* kItem = "mnuStatus";
constexpr const char* kForm = "frmIncMFStatusWiseRpt";
// The rule that closes a sheet has 95 dashes, shorter than the 111 of the rules in Header().
const std::string kClosingRule = "  " + std::string(95, '-');

class StatusWiseReportTest : public ::testing::Test, public MismatchStation {
protected:
    // The cast is unchecked, so kItem and kForm must go on naming the menu item and name of this
    // form class.
    void open(const std::function<void(frmIncMFStatusWiseRpt&)>& script) {
        openFromMenu(kItem, kForm, [&](ui::Form& form) { script(static_cast<frmIncMFStatusWiseRpt&>(form)); });
    }
    // Enter in the date, then in the status list (after typing `status`
    // over its text when one is given).
    void enterDateAndStatus(frmIncMFStatusWiseRpt& screen, std::optional<std::string> status = std::nullopt) {
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
        // Typed after the date's Enter, because that Enter fills the list and blanks its opening
        // text. An empty string is still typed over the text; leaving the argument out keeps the
        // text as it stands.
        if (status) screen.cboStatus.setText(*status);
        driver.press(ui::key::Return);
    }
    // `count` lines of today on no run sheet, numbered from 1.
    void unscanned(int count, const std::string& status = "OK") {
        db::Transaction transaction(*gMainConnection);
        // Consignments run from 10001, five digits throughout, so they keep one width in the
        // expected lines. One transaction takes all the rows, and they count once it is committed.
        for (int i = 1; i <= count; ++i) manifestLine(Today(), {.consignment = 10000 + i, .status = status});
        transaction.commit();
    }
    // Prints through Print and answers the sheets as pages.
    std::vector<Lines> printAll() {
        open([&](frmIncMFStatusWiseRpt&) {
            driver.focus("dtpDate");
            driver.press(ui::key::Return);
            // Print is clicked without Show before it: the date's Enter is enough for a print,
            // which then leaves the focus on Exit.
            driver.click("cmdPrint");
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        });
        return pages();
    }
};

TEST_F(StatusWiseReportTest, ListsTheDaysLinesOnNoRunSheetWithTheirNonDeliveryAction) {
    // The action of 502 is shown because its origin BLR has a city. XYZ gets none, and the action
    // entered for 504 stays off its line.
    city("BLR", "BANGALORE");
    // Each case: a manifest line of today and what else stands for it.
    struct Case {
        const char* name;
        ManifestLine line;
        std::optional<RunsheetLine> runsheet;
        // `action` and `later` are entered on `actionDay`, which is read without a check, so a
        // case with either must give the day. An empty `listed` means the line must not appear in
        // the grid.
        std::optional<NDAction> action;
        std::optional<local_days> actionDay;
        std::optional<Lines> listed;
        std::optional<NDAction> later = {};  // another action of the day, entered after the first
    };
    // A run sheet takes a line off the list when origin and consignment both match: 501 goes,
    // while 502 stays because its run sheet line is under DEL. 502 shows the first action of the
    // day, ZNP01, and not the later ZNP02. 503 is listed with empty action columns, since its
    // action is a day old.
    const Case cases[] = {
        {"on a run sheet of another day", {.consignment = 501}, RunsheetLine{.consignment = 501}, {}, {}, {}},
        {"on a run sheet under another origin only",
         {.consignment = 502, .manifestNo = 10, .weight = "1.5", .remarks = "WET"},
         RunsheetLine{.origin = "DEL", .consignment = 502},
         NDAction{.consignment = 502, .status = "Remainder", .branch = "ZNP01", .remainderNo = 2, .forward = "HYD"},
         Today(),
         Lines{"", "MAA", "10", "BLR", "502", "1.500", "WET", "ZNP01", "DL", "Remainder", "2", "HYD"},
         NDAction{.consignment = 502, .branch = "ZNP02", .reason = "NA"}},
        {"on no run sheet, its action of another day", {.consignment = 503}, {}, NDAction{.consignment = 503},
         Today() - days{1}, Lines{"", "MAA", "11", "BLR", "503", "0.250", "", "", "", "", "", ""}},
        {"of an origin without a city", {.origin = "XYZ", .consignment = 504}, {}, NDAction{.consignment = 504},
         Today(), Lines{"", "MAA", "11", "XYZ", "504", "0.250", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        manifestLine(Today(), c.line);
        // Dated three days before the manifest, so a run sheet of another day is seen to count as
        // well.
        if (c.runsheet) runsheetLine(Today() - days{3}, *c.runsheet);
        if (c.action) ndAction(*c.actionDay, *c.action);
        if (c.later) ndAction(*c.actionDay, *c.later);
    }
    // A run sheet line with no manifest line is not the report's business.
    runsheetLine(Today(), {.consignment = 505});
    manifestLine(Today() - days{1}, {.consignment = 506});  // the day before's line on no run sheet
    open([&](frmIncMFStatusWiseRpt& screen) {
        EXPECT_EQ(screen.caption(), "Incoming Manifest StatusWise Report");
        EXPECT_FALSE(screen.fraStatus.visible());
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        enterDateAndStatus(screen, "");
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        // The count is taken right before the click, so the difference is the reads of Show alone:
        // one, though three lines with their actions are listed.
        const auto trips = gMainConnection->roundTrips().reads;
        driver.click("cmdShow");
        EXPECT_EQ(gMainConnection->roundTrips().reads - trips, 1) << "every line's look-ups in one statement";
        EXPECT_EQ(driver.focusedName(), "Msggrid");
        EXPECT_EQ(MismatchStation::Row(screen.Msggrid, 0),
                  (Lines{"Sl.No", "Destination", "ManifestNo", "Origin", "Con. No.", "Weight", "Remarks", "BranchCode",
                         "ReasonCode", "Status", "RemainderNo", "Forward Destination"}));
        // `row` moves on for listed cases alone, so the grid must keep the order of the cases and
        // number them without a gap. It ends at 4 here, and the grid has 5 rows: captions, three
        // lines and the empty one.
        int row = 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if (!c.listed) continue;
            // The serial depends on the cases listed before, so the expected row leaves it blank
            // and a copy is filled in here.
            Lines expected = *c.listed;
            expected[0] = std::to_string(row);
            EXPECT_EQ(MismatchStation::Row(screen.Msggrid, row), expected);
            ++row;
        }
        EXPECT_EQ(screen.Msggrid.rows(), row + 1) << "one empty row below the last line";
    });
}

TEST_F(StatusWiseReportTest, TheStatusListComesFromTheDateAndNarrowsTheList) {
    manifestLine(Today(), {.consignment = 601, .status = "OK"});
    manifestLine(Today(), {.consignment = 602, .status = "SHORT"});
    open([&](frmIncMFStatusWiseRpt& screen) {
        // The box opens with a text that is no status, and Show takes it as one to look for, hence
        // the prompt that follows.
        EXPECT_EQ(screen.cboStatus.text(), "CboStatus");
        // Show before the date's Enter looks for the opening text.
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Record Not Found"});
        EXPECT_EQ(driver.focusedName(), "cboStatus");
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboStatus");
        ASSERT_EQ(screen.cboStatus.listCount(), 2);
        EXPECT_EQ(screen.cboStatus.text(), "");
        // The trailing blanks must not matter: the list still finds consignment 602, and the sheet
        // prints "Status :SHORT" without them.
        screen.cboStatus.setText("SHORT  ");
        driver.press(ui::key::Up);
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        // A date without lines keeps the list as it was.
        screen.dtpDate.setValue(At(Today() + days{1}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.messages().back().box.title, "Zenpur Express");
        EXPECT_EQ(takePrompts(), Lines{"Record Not Found In This Date"});
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_EQ(screen.cboStatus.listCount(), 2);
        // Show is clicked without another Enter in the date, so it has to work from the status
        // typed before the failed look-up.
        screen.dtpDate.setValue(At(Today()));
        driver.click("cmdShow");
        EXPECT_EQ(MismatchStation::Row(screen.Msggrid, 1)[4], "602");
        // Captions, the one SHORT line and the empty row; the OK line is left out.
        EXPECT_EQ(screen.Msggrid.rows(), 3);
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        driver.click("cmdPrint");
    });
    const auto sheets = pages();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_NE(std::find(sheets[0].begin(), sheets[0].end(), "   Status :SHORT"), sheets[0].end());
}


// A status stored with a trailing blank is the status typed, in either case.
TEST_F(StatusWiseReportTest, TheTypedStatusFindsItsLinesWhateverTheirCase) {
    manifestLine(Today(), {.consignment = 601, .status = "OK"});
    manifestLine(Today(), {.consignment = 602, .status = "SHORT"});
    manifestLine(Today(), {.consignment = 603, .status = "SHORT"});
    // The stored text is changed after the insert, giving one status two spellings in the table,
    // "SHORT" and "Short ".
    gMainConnection->execute("UPDATE Run_Manifest SET Status = 'Short ' WHERE ConsignmentNo = 603");
    open([&](frmIncMFStatusWiseRpt& screen) {
        for (const char* typed : {"SHORT", "short"}) {
            SCOPED_TRACE(typed);
            driver.focus("dtpDate");
            driver.press(ui::key::Return);
            screen.cboStatus.setText(typed);
            driver.click("cmdShow");
            ASSERT_EQ(screen.Msggrid.rows(), 4);
            EXPECT_EQ(MismatchStation::Row(screen.Msggrid, 1)[4], "602");
            EXPECT_EQ(MismatchStation::Row(screen.Msggrid, 2)[4], "603");
        }
    });
}

// The header of page `pageNo` as every page of the laser style prints it.
Lines Header(int pageNo) {
    const std::string rule = "  " + std::string(111, '-');
    std::string page = std::to_string(pageNo);
    // The page number is set to the right in ten places, so page 2 is nine blanks and a 2. Element
    // 9 is the caption line, which the PDF test takes by that index; a line added above would
    // shift it.
    return {"",
            "  " + std::string(60, ' ') + "Page No: " + std::string(10 - page.size(), ' ') + page,
            "",
            std::string(37, ' ') + "ZENPUR EXPRESS",
            "",
            std::string(41, ' ') + "ZENPUR",
            "  " + std::string(56, ' ') + "Phone No :0431-2400200",
            "   InComing Manifest Mismatch Status Wise Report14-Jan-2025",
            rule,
            "  SNO Destn ManifestNo    Origin Consign No      Weight    Remarks     BCode RCode Status    RNo FDest",
            rule};
}

std::string Line(int serial, int consignment) {
    // The serial is set to the right in three places and must stay below 1000, because the
    // subtraction is unsigned. Numbering restarts on each page, so 55 is the highest used here.
    // The weight prints as 0.25, where the grid shows 0.250.
    std::string number = std::to_string(serial);
    return "  " + std::string(3 - number.size(), ' ') + number + " MAA    11             BLR     " +
           std::to_string(consignment) + "          0.25";
}

// The sheets of a print of consignments from `first` on, `onPages` lines on
// each of its pages from page `firstPage`: header, lines, closing rule; the
// last sheet ends with the print-out time.
std::vector<Lines> Sheets(int firstPage, const std::vector<int>& onPages, int first) {
    std::vector<Lines> sheets;
    int consignment = first;
    for (std::size_t p = 0; p < onPages.size(); ++p) {
        Lines sheet = Header(firstPage + static_cast<int>(p));
        // The serial starts again at 1 on each sheet while the consignment runs on: with 55 on the
        // first sheet, the second begins with serial 1 and consignment 10056.
        for (int line = 1; line <= onPages[p]; ++line) sheet.push_back(Line(line, 10000 + consignment++));
        sheet.push_back(kClosingRule);
        sheets.push_back(sheet);
    }
    // The time is compared to the second, so the station's clock has to stand at 10:00:00 on
    // 14-01-2025.
    sheets.back().push_back("  Print Out Time :  14-01-2025 10:00:00");
    return sheets;
}

// 55 lines a page; a full page is closed at once, so 55 lines are followed
// by a page of the header alone.
TEST_F(StatusWiseReportTest, PrintsFiftyFiveLinesAPageAndEveryLineStaysOnItsSheet) {
    struct Case {
        int lines;
        std::vector<int> onPages;
    };
    // 56 lines put one on the second page, and 111 fill two pages and put one on a third.
    for (const Case& c : {Case{55, {55, 0}}, Case{56, {55, 1}}, Case{111, {55, 55, 1}}}) {
        SCOPED_TRACE(c.lines);
        gMainConnection->execute("DELETE FROM Run_Manifest");
        unscanned(c.lines);
        const std::vector<Lines> sheets = printAll();
        // Ends the test here if nothing was printed, since the last job is read next.
        ASSERT_FALSE(printer->jobs().empty());
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
        EXPECT_EQ(sheets, Sheets(1, c.onPages, 1));
    }
}

TEST_F(StatusWiseReportTest, WithoutLinesNothingIsPrinted) {
    // The day's one manifest line is on a run sheet. The date's Enter still passes without a
    // prompt, so the status list counts such lines too, and it is Print that finds nothing.
    manifestLine(Today(), {.consignment = 1});
    runsheetLine(Today(), {.consignment = 1});
    open([&](frmIncMFStatusWiseRpt&) {
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Record Not Found"});
    });
    EXPECT_TRUE(printer->jobs().empty());
    EXPECT_FALSE(printer->jobStarted());
}

// Every check of the page boxes, then the range printed.
TEST_F(StatusWiseReportTest, TheReprintChecksItsBoxesAndPrintsTheRange) {
    // 120 lines make pages of 55, 55 and 10, so page 3 is the last and 4 is out of range in either
    // box.
    unscanned(120);
    // One entry typed in a box and confirmed with Enter. Without `told` the entry is accepted, and
    // `icon` is then not looked at.
    struct Step {
        const char* box;
        const char* typed;
        std::optional<std::string> told;
        ui::MsgIcon icon;
        const char* boxAfter;
        const char* focusAfter;
    };
    const ui::MsgIcon info = ui::MsgIcon::Information, none = ui::MsgIcon::None;
    // The steps build on each other: the fourth sets the start page to 2, and against it the end
    // page 1 is refused as too low. A refused entry is emptied and keeps the focus; an accepted
    // one stays and passes the focus on.
    const Step steps[] = {
        {"txtStartPageNo", "", "Enter Starting PageNumber ", info, "", "txtStartPageNo"},
        {"txtStartPageNo", "4", "Pl. Correct Start Page No.", info, "", "txtStartPageNo"},
        {"txtStartPageNo", "0", "Pl. Correct Start Page No.", info, "", "txtStartPageNo"},
        {"txtStartPageNo", "2", std::nullopt, info, "2", "txtEndPageNo"},
        {"txtEndPageNo", "", "Enter Ending Page Number ", info, "", "txtEndPageNo"},
        {"txtEndPageNo", "4", "Enter the Page Number Correctly", none, "", "txtEndPageNo"},
        {"txtEndPageNo", "1", "Enter the Page Number Correctly", none, "", "txtEndPageNo"},
        {"txtEndPageNo", "2", std::nullopt, info, "2", "cmdPrintPage"},
    };
    open([&](frmIncMFStatusWiseRpt& screen) {
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
        driver.click("cmdReprint");
        EXPECT_TRUE(screen.fraStatus.visible());
        EXPECT_EQ(driver.focusedName(), "txtStartPageNo");
        EXPECT_FALSE(screen.cmdPrintPage.enabled());
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.box) + " '" + step.typed + "'");
            ui::TextBox& box = screen.get<ui::TextBox>(step.box);
            driver.focus(box);
            // The end box may already hold a page, as an accepted start page fills it with the
            // last one, so it is emptied before typing.
            box.setText("");
            driver.type(step.typed);
            if (step.told) driver.answerDefault();
            driver.press(ui::key::Return);
            if (step.told) {
                // Checked first, so the test stops before reading a message that is not there.
                ASSERT_EQ(driver.messages().size(), 1u);
                EXPECT_EQ(driver.messages()[0].box.prompt, *step.told);
                EXPECT_EQ(driver.messages()[0].box.icon, step.icon);
                EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
            } else {
                EXPECT_TRUE(driver.messages().empty());
            }
            // Messages are dropped after each step, so that the count of one holds for the next.
            driver.clearMessages();
            EXPECT_EQ(box.text(), step.boxAfter);
            EXPECT_EQ(driver.focusedName(), step.focusAfter);
        }
        EXPECT_EQ(screen.txtEndPageNo.text(), "2");
        driver.click("cmdPrintPage");
        EXPECT_TRUE(screen.fraStatus.visible());
        EXPECT_EQ(driver.focusedName(), "txtStartPageNo");
        // A range made wrong after its checks is refused at the click.
        screen.txtStartPageNo.setText("3");
        driver.answerDefault();
        driver.click("cmdPrintPage");
        EXPECT_EQ(takePrompts(), Lines{"Enter the Page Number Correctly"});
        // The range 3 to 2 adds no job; the one counted is the earlier print of page 2.
        EXPECT_EQ(printer->jobs().size(), 1u);
    });
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
    // Page 2 holds lines 56 to 110 numbered 1 to 55; being full, it is
    // followed by the header of page 3.
    EXPECT_EQ(pages(), Sheets(2, {55, 0}, 56));
}

// The range counts the page that follows a full last page.
TEST_F(StatusWiseReportTest, TheRangeCountsThePageAfterAFullLastPage) {
    struct Case {
        int lines;
        const char* pages;
    };
    // The last page is the line count divided by 55, rounded down, plus one: 54 gives 1, 55 gives
    // 2 and 110 gives 3.
    for (const Case& c : {Case{54, "1"}, Case{55, "2"}, Case{110, "3"}}) {
        SCOPED_TRACE(c.lines);
        gMainConnection->execute("DELETE FROM Run_Manifest");
        unscanned(c.lines);
        open([&](frmIncMFStatusWiseRpt& screen) {
            driver.focus("dtpDate");
            driver.press(ui::key::Return);
            driver.click("cmdReprint");
            // Enter on a valid start page proposes the last page in the end box, and that is how
            // the count is read here.
            driver.type("1");
            driver.press(ui::key::Return);
            EXPECT_EQ(screen.txtEndPageNo.text(), c.pages);
        });
    }
}

TEST_F(StatusWiseReportTest, PrinterErrorsAreToldAndTheScreenStays) {
    testing::FailingPrinter& failing = useFailingPrinter();
    unscanned(3);
    const gfx::PrintError insidePage = gfx::PrintError::insidePage("Orientation");
    struct Case {
        const char* name;
        gfx::PrintError failure;
        std::optional<std::string> told;
    };
    // 482 and 484 share one text, 396 is passed over in silence, and the last is told as number
    // and text with five trailing blanks.
    const Case cases[] = {
        {"482", gfx::PrintError::notAvailable("Failing Printer is not available", 482), "Printer not connected"},
        {"484", gfx::PrintError::notAvailable("Failing Printer is not available", 484), "Printer not connected"},
        {"396", insidePage, std::nullopt},
        {"other", gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         "380 : Invalid property value     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failing.failure = c.failure;
        open([&](frmIncMFStatusWiseRpt& screen) {
            driver.focus("dtpDate");
            driver.press(ui::key::Return);
            clickTold("cmdPrint", c.told ? std::optional<ui::MessageBox>(ui::MessageBox{
                                                  *c.told, ui::MsgIcon::Information, ui::MsgButtons::Ok, 1,
                                                  "Zenpur Express"})
                                            : std::nullopt);
            EXPECT_TRUE(screen.visible());
        });
        // A failure must leave nothing behind, neither a job begun nor one finished.
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
}

TEST_F(StatusWiseReportTest, OnThePdfPrinterTheFieldsStandInLine) {
    unscanned(56);
    usePdfPrinter();
    // The sheets it returns are not used; the check reads the text of the PDF instead.
    printAll();
    // A full page stands on the PDF printer's sheet at 9 points, where a
    // character is 5.4 points wide.
    const std::string text = pdfText(5.4);
    std::string caption, last;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The first caption line is kept, while 10056, the 56th line, stands on the second page.
        // Both pages set their columns alike, so the one can be measured against the other.
        if (caption.empty() && line.find("SNO Destn") != line.npos) caption = line;
        if (line.find("10056") != line.npos) last = line;
    }
    ASSERT_FALSE(caption.empty()) << text;
    ASSERT_FALSE(last.empty()) << text;
    // Each field stands where the text print puts it against the captions.
    const std::string modelCaption = Header(2)[9], modelLine = Line(1, 10056);
    for (const char* field : {"MAA", "11", "BLR", "10056", "0.25"}) {
        SCOPED_TRACE(field);
        // Distances from "SNO" are compared and not positions, so the margin of the PDF page drops
        // out. In the model "MAA" stands at 6 and "SNO" at 2, a distance of 4.
        EXPECT_EQ(last.find(field) - caption.find("SNO"), modelLine.find(field) - modelCaption.find("SNO")) << text;
    }
}

} // namespace
} // namespace despatchly::reports
