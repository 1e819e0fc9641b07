// The origin-wise incoming manifest report, the one report window that
// stays open beside the others: shown from its menu item, hidden behind a
// modal window and by Cancel, shown again as it was; its printout under a
// line per sending station, 55 lines a page, and the reprint of a range of
// its pages with every check of the page boxes.

#include "manifest_station.h"
#include "reports/manifest/frm_inc_manifest_destination_wise.h"

#include "platform/ui/keys.h"
#include "shell/menu_commands.h"
#include "support/print_fit.h"
#include "support/printable_area.h"
#include "support/scan_trips.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DocLine;
using testing::ManifestStation;
using Lines = std::vector<std::string>;

// Key of the menu command that open() runs. The name says destination while the window's caption
// says origin; both belong to the same report, and the strings must match the menu and the form
// exactly because they are looked up by name.
constexpr const char* kDestinationItem = "mnuIncMFDestinationWiseRpt";
constexpr const char* kDestinationForm = "frmIncManifestDestinationWise";
using testing::kRule;
// Lines at the top of a printed page before its body, indexes 0 to 11. The tests read the page
// number at 2, the title at 8 and the column names at 10, so a change of heading height moves this
// constant and those indexes together.
constexpr std::size_t kHeading = 12;

class DestinationWiseTest : public ::testing::Test, public ManifestStation {
protected:
    // The window is not modal, so the menu command returns while it is still up and the test gets
    // a reference to the loaded form. The reference holds until Exit unloads the form; a second
    // call after Cancel must give the same object.
    frmIncManifestDestinationWise& open() {
        shell::RunMenuCommand(screens, kDestinationItem);
        auto* form = dynamic_cast<frmIncManifestDestinationWise*>(screens.loaded(kDestinationForm));
        EXPECT_NE(form, nullptr);
        EXPECT_TRUE(form->visible());
        return *form;
    }

    // The date, Show, and Enter in the grid.
    void showDay(local_days day) {
        driver.setDate("dtpIncManifestDestnWise", At(day));
        driver.press(ui::key::Return);
        // A failed ASSERT leaves showDay() alone, not the test that called it, so the checks after
        // the call still run and may fail as a consequence of this one.
        ASSERT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdPrint");
    }

    // Each page as its group lines and the serials of its detail lines.
    static std::vector<Lines> bodies(const std::vector<Lines>& printed) {
        // Turns printed pages into something short enough to write in a case table: station lines
        // without their margin, and detail lines cut down to their serial. The rule and the
        // closing time line are dropped, so a page that carries nothing but the closing block
        // comes out as an empty list.
        std::vector<Lines> result;
        for (const Lines& page : printed) {
            result.emplace_back();
            // Everything from kHeading on that is not a station line, a rule or the closing line
            // must be a detail line. Its serial is read from the four columns after the margin, so
            // "     1 " gives "1"; text that is no number makes stoi throw and fails the test.
            for (std::size_t i = kHeading; i < page.size(); ++i) {
                const std::string& line = page[i];
                // rfind with position 0 tests for a prefix without searching the rest of the line.
                if (line.rfind("  Destination :- ", 0) == 0)
                    result.back().push_back(line.substr(2));
                else if (line != kRule && line.rfind("  Print Out Time", 0) != 0)
                    result.back().push_back(std::to_string(std::stoi(line.substr(2, 4))));
            }
        }
        return result;
    }

    // The expected body of one station on one page. Pass nullptr for a page that goes on with a
    // station begun earlier, because the station line is not repeated there.
    static Lines serials(const char* group, int from, int to) {
        Lines lines;
        if (group) lines.push_back(std::string("Destination :- ") + group);
        for (int s = from; s <= to; ++s) lines.push_back(std::to_string(s));
        return lines;
    }
    static Lines join(Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(DestinationWiseTest, ShownHiddenBehindAModalWindowAndByCancelThenShownAgainAsItWas) {
    // MAA is added first and BLR second, yet the grid is expected to begin with BLR: the rows go
    // by station, not by the order they were stored.
    addDocLines({.station = "MAA"}, 3);
    addDocLines({{.station = "BLR", .consignmentNo = 700001}});
    frmIncManifestDestinationWise& report = open();
    EXPECT_EQ(report.caption(), "Incoming Manifest Origin Wise Report.");
    EXPECT_FALSE(report.cmdShow.enabled());
    EXPECT_FALSE(report.fraStatus.visible());
    showDay(Today());
    const auto grid = testing::GridCells(report.msgIncManifestDestnWise);
    // One heading row, the four lines and an empty row at the end make six, which is why row 5 is
    // expected to hold eight empty cells.
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid[1], (Lines{"1", "BLR", "11", "MAA", "700001", "1.250", "NORMAL", ""}));
    EXPECT_EQ(grid[5], (Lines(8, "")));

    // A modal window over it leaves it as it stands.
    openFromMenu("mnu_IMF_Report", "frmIMFReport", [&](ui::Form&) { EXPECT_TRUE(report.visible()); });
    // The same address proves that the report was neither unloaded nor built again while the modal
    // window was up.
    EXPECT_EQ(screens.loaded(kDestinationForm), &report);
    EXPECT_EQ(testing::GridCells(report.msgIncManifestDestnWise), grid);

    driver.click("cmdReprint");
    EXPECT_TRUE(report.fraStatus.visible());
    // No box is focused here by the test: Reprint itself puts the focus in the start page box, and
    // the "1" is looked for there once the window has been shown again.
    driver.type("1");
    driver.click("cmdCancel");
    EXPECT_FALSE(report.visible());
    // Cancel hides the form and keeps it loaded, so the menu item brings back the same object with
    // its grid and its page box. Exit, at the end of the test, is what unloads it.
    EXPECT_EQ(&open(), &report);
    EXPECT_EQ(testing::GridCells(report.msgIncManifestDestnWise), grid);
    EXPECT_EQ(report.txtStartPageNo.text(), "1");
    EXPECT_TRUE(report.cmdReprint.enabled());
    driver.click("cmdExit");
    EXPECT_EQ(screens.loaded(kDestinationForm), nullptr);
}

TEST_F(DestinationWiseTest, FiftyFiveLinesAPageUnderUncountedStationLines) {
    struct Case {
        const char* what;
        int blr;
        int maa;
        std::vector<Lines> pages;
    };
    // The serials begin again at 1 for a new station, and station lines do not count towards the
    // 55. With 60 and 51 lines, page 2 takes BLR 56 to 60 and MAA 1 to 50, which is 55 details
    // plus one station line. When the last page is full, as with exactly 55 lines, the closing
    // block goes to a further page without details.
    const Case cases[] = {
        {"55 lines", 55, 0, {serials("BLR", 1, 55), {}}},
        {"56 lines", 56, 0, {serials("BLR", 1, 55), serials(nullptr, 56, 56)}},
        {"111 lines of two stations",
         60,
         51,
         {serials("BLR", 1, 55), join(serials(nullptr, 56, 60), serials("MAA", 1, 50)), serials(nullptr, 51, 51)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database, so the lines of the case before have to go first or they
        // would be counted again.
        common::gMainConnection->execute("DELETE FROM Run_Manifest");
        addDocLines({.station = "BLR"}, c.blr);
        addDocLines({.station = "MAA"}, c.maa);
        addDocLines({.day = Today() - days{1}, .station = "BLR"}, 55);  // the day before's, on no page
        frmIncManifestDestinationWise& report = open();
        showDay(Today());
        driver.click("cmdPrint");
        EXPECT_TRUE(takePrompts().empty());
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        // pageCount() counts pages that hold details, not sheets printed: 55 lines give 54 / 55 +
        // 1 = 1 although the closing block makes a second sheet, 56 give 2 and 111 give 3.
        EXPECT_EQ(report.pageCount(), (c.blr + c.maa - 1) / 55 + 1);
        ASSERT_FALSE(printer->jobs().empty());
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
        const auto printed = pages();
        EXPECT_EQ(bodies(printed), c.pages);
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(printed[0][2], std::string(62, ' ') + "Page No:   1");
        EXPECT_EQ(printed[0][8], "  Incoming Manifest Destination Wise Report as on 14-Jan-2025");
        EXPECT_EQ(printed[0][10], "  S.No Origin ConsignmentNo Weight Status         Remarks");
        EXPECT_EQ(printed.back().back(), "  Print Out Time :  14-01-2025 10:00:00");
        // Exit unloads the form, so the next case starts from a new window and not from one that
        // still holds this day's grid.
        driver.click("cmdExit");
    }
}

TEST_F(DestinationWiseTest, ARangeOfPagesPrintsThemAsTheWholePrintoutHasThem) {
    addDocLines({.station = "BLR"}, 100);
    addDocLines({.station = "MAA"}, 150);  // 250 lines: five pages
    frmIncManifestDestinationWise& report = open();
    showDay(Today());
    struct Case {
        const char* range;
        std::string first;
        std::string last;
        std::vector<int> pageNos;
        std::vector<Lines> pages;
    };
    // Of the 250 lines, page 2 holds BLR 56 to 100 and MAA 1 to 10, page 3 MAA 11 to 65, page 4
    // MAA 66 to 120 and page 5 the last 30. A range that ends on a full page is followed by a
    // sheet for the closing block, numbered one past the range: 2 to 3 prints 2, 3 and 4. Page 5
    // has room for it, so it prints alone.
    const Case cases[] = {
        {"2 to 3", "2", "3", {2, 3, 4},
         {join(serials(nullptr, 56, 100), serials("MAA", 1, 10)), serials(nullptr, 11, 65), {}}},
        {"the last page", "5", "5", {5}, {serials(nullptr, 121, 150)}},
        {"a page with a letter after its number", "4a", "4", {4, 5}, {serials(nullptr, 66, 120), {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        driver.click("cmdReprint");
        EXPECT_EQ(report.pageCount(), 5);
        EXPECT_EQ(driver.focusedName(), "txtStartPageNo");
        report.txtStartPageNo.setText(c.first);
        driver.press(ui::key::Return);
        // Enter in the start box accepts the number and offers the last page as the end; the case
        // then overwrites that offer. "4a" passes here as page 4.
        EXPECT_EQ(report.txtEndPageNo.text(), "5");
        report.txtEndPageNo.setText(c.last);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdPrintPage");
        const std::size_t jobs = printer->jobs().size();
        driver.click("cmdPrintPage");
        EXPECT_TRUE(takePrompts().empty());
        ASSERT_EQ(printer->jobs().size(), jobs + 1);
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
        const auto printed = pages();
        ASSERT_EQ(printed.size(), c.pageNos.size());
        for (std::size_t p = 0; p < printed.size(); ++p)
            EXPECT_EQ(printed[p][2], std::string(62, ' ') + "Page No:   " + std::to_string(c.pageNos[p]));
        EXPECT_EQ(bodies(printed), c.pages);
        EXPECT_EQ(printed.back().back(), "  Print Out Time :  14-01-2025 10:00:00");
        // After a range is printed the page boxes stay up with the focus on the first, ready for
        // another range; the next case relies on the window being left this way.
        EXPECT_EQ(driver.focusedName(), "txtStartPageNo");
        EXPECT_TRUE(report.fraStatus.visible());
    }
    driver.click("cmdExit");
}

// A busy month's printout runs past page 999: its page numbers and the
// serials of its lines print whole.
TEST_F(DestinationWiseTest, PagesPastNineHundredNinetyNinePrintTheirNumbersWhole) {
    // 1000 full pages and one line over, so the last page is 1001 and has ample room for the
    // closing block: two pages asked for give exactly two sheets.
    constexpr int kLines = 1000 * 55 + 1;  // 1001 pages
    // One row pattern for all the lines: i is the row's number and gives both the serial and the
    // consignment, while the placeholder takes the date.
    testing::AddNumberedRows(*common::gMainConnection, "Run_Manifest",
                    "ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Weight, Status, "
                    "BranchCode",
                    "?, 11, 'BLR', 'MAA', 500000 + i, i, 1.25, 'NORMAL', 'ZNP'", {testing::DateOf(Today())}, kLines);
    frmIncManifestDestinationWise& report = open();
    showDay(Today());
    driver.click("cmdReprint");
    EXPECT_EQ(report.pageCount(), 1001);
    report.txtStartPageNo.setText("1000");
    driver.press(ui::key::Return);
    EXPECT_EQ(report.txtEndPageNo.text(), "1001");
    driver.press(ui::key::Return);
    ASSERT_EQ(driver.focusedName(), "cmdPrintPage");
    driver.click("cmdPrintPage");
    EXPECT_TRUE(takePrompts().empty());
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 2u);
    // The page number is set to three columns after "Page No: ". Four digits have to widen the
    // line, not lose one.
    EXPECT_EQ(printed[0][2], std::string(62, ' ') + "Page No: 1000");
    EXPECT_EQ(printed[1][2], std::string(62, ' ') + "Page No: 1001");
    ASSERT_GT(printed[0].size(), kHeading);
    EXPECT_EQ(testing::Words(printed[0][kHeading]).substr(0, 6), "54946 ");
    EXPECT_EQ(testing::Words(printed[1][kHeading]).substr(0, 6), "55001 ");
    driver.click("cmdExit");
}

TEST_F(DestinationWiseTest, EveryCheckOfThePageBoxes) {
    addDocLines({.station = "BLR"}, 120);  // three pages
    frmIncManifestDestinationWise& report = open();
    showDay(Today());
    driver.click("cmdReprint");
    struct Case {
        const char* box;
        std::string typed;
        Lines told;
        const char* focus;
        std::string left;  // what the box holds afterwards
    };
    // The order of the cases matters. Start page 2 has to be accepted before the end box is tried,
    // because an end page of 1 is refused for lying before it and 4 for lying past the third page.
    // A box found blank keeps its text, a wrong number is cleared. The twenty nines do not fit in
    // 64 bits and must be refused like any other wrong page.
    const Case cases[] = {
        {"txtStartPageNo", " ", {"Enter Starting PageNumber "}, "txtStartPageNo", " "},
        {"txtStartPageNo", "4", {"Pl. Correct Start Page No."}, "txtStartPageNo", ""},
        {"txtStartPageNo", "0", {"Pl. Correct Start Page No."}, "txtStartPageNo", ""},
        {"txtStartPageNo", "x", {"Pl. Correct Start Page No."}, "txtStartPageNo", ""},
        {"txtStartPageNo", "99999999999999999999", {"Pl. Correct Start Page No."}, "txtStartPageNo", ""},
        {"txtStartPageNo", std::string(100000, '9'), {"Pl. Correct Start Page No."}, "txtStartPageNo", ""},
        {"txtStartPageNo", "2", {}, "txtEndPageNo", "2"},
        {"txtEndPageNo", "", {"Enter Ending Page Number "}, "txtEndPageNo", ""},
        {"txtEndPageNo", "4", {"Enter the Page Number Correctly"}, "txtEndPageNo", ""},
        {"txtEndPageNo", "1", {"Enter the Page Number Correctly"}, "txtEndPageNo", ""},
        {"txtEndPageNo", "99999999999999999999", {"Enter the Page Number Correctly"}, "txtEndPageNo", ""},
        {"txtEndPageNo", "3", {}, "cmdPrintPage", "3"},
    };
    for (const Case& c : cases) {
        // One case types 100000 digits; the cut keeps a failure message readable.
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed.substr(0, 24) + "'");
        driver.focus(c.box);
        report.get<ui::TextBox>(c.box).setText(c.typed);
        // The answer has to be waiting before Enter is pressed, since the message opens during the
        // key press. One is queued per message expected, none for an accepted value.
        for (std::size_t i = 0; i < c.told.size(); ++i) driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), c.told);
        EXPECT_EQ(driver.focusedName(), c.focus);
        EXPECT_EQ(report.get<ui::TextBox>(c.box).text(), c.left);
    }
    EXPECT_TRUE(report.cmdPrintPage.enabled());
    // A first page emptied after the checks is refused when printing too.
    report.txtStartPageNo.setText("");
    // Counted before the click so that a refused print can be shown to have sent nothing to the
    // printer.
    const std::size_t jobs = printer->jobs().size();
    driver.answerDefault();
    driver.click("cmdPrintPage");
    EXPECT_EQ(takePrompts(), Lines{"Pl. Correct Start Page No."});
    EXPECT_EQ(printer->jobs().size(), jobs);
    driver.click("cmdExit");
}

TEST_F(DestinationWiseTest, APrintAfterTheDateChangedPrintsTheShownDayUnderItsDate) {
    // The two days differ in station and in size, so a print that followed the date box would
    // show: 70 lines of MAA on two pages instead of two lines of BLR on one.
    addDocLines({.station = "BLR"}, 2);
    addDocLines({.day = Today() - days{1}, .station = "MAA"}, 70);
    frmIncManifestDestinationWise& report = open();
    showDay(Today());
    // The date is changed without another Show, so the grid still holds today's lines when Print
    // is clicked.
    report.dtpIncManifestDestnWise.setValue(At(Today() - days{1}));
    driver.click("cmdPrint");
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0][8], "  Incoming Manifest Destination Wise Report as on 14-Jan-2025");
    EXPECT_EQ(bodies(printed), (std::vector<Lines>{serials("BLR", 1, 2)}));
    driver.click("cmdExit");
}

} // namespace
} // namespace despatchly::reports
