// The reminder, return and misroute daily reports opened from the Non
// Delivery menu: each status's grid and workbook, its printout with the
// total line, the page-range reprint against the full printout, and the
// printer failures of both, on the recording printer.

#include <algorithm>
#include <cctype>
#include <set>

#include "common/grid_export.h"
#include "nd_report_station.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/text_box.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::NDAction;
using testing::NDReportStation;
using testing::blanks;
using testing::kMargin;
using testing::left;
using testing::right;
using testing::trimmed;
using Pages = testing::ReportPages;
using Lines = std::vector<std::string>;

constexpr const char* kStatusForm = "frmDailyReport";


// One status's report as a user meets it: the menu item, the grid's
// heading, the printed title, captions and first line of an action, and
// the closing rule.
struct Status {
    // Stored in the register's Status column as spelled here, and also the first word of the
    // screen's title and of the workbook's file name.
    const char* status;
    const char* item;
    // Its size is also the number of cells expected in each grid row, the empty ones included.
    Lines heading;
    const char* title;
    int titleBlanks;
    std::string captions;
    // The first printed line of plain action `serial` (reference 100000 +
    // serial, of branch "B1").
    std::string (*first)(int serial);
    // Length of the rule under the actions. The two rules in the page header are 136 long for each
    // status, whatever this says.
    int rule;
    // The blanks before the address lines 2 to 4.
    int addressBlanks;
};

// addAction gives 500000 plus the reference, and references start at 100001, so serial 1 has
// consignment 600001.
std::string consignment(int serial) { return std::to_string(600000 + serial); }

// Some tests take kStatuses[0] and rely on it being Return, so keep that entry first.
const Status kStatuses[] = {
    {"Return",
     "MNU_RETURN_DAILY_REPORT",
     {"S.No", "Destination", "Ref.No", "Con.No", "Booking Date", "Consignor", "Consignee", "Reason Code",
      "Branch Code"},
     "RETURN DAILY REPORT",
     24,
     "S.No" + blanks(1) + "Destination" + blanks(6) + "Con.No" + blanks(7) + "B.Date" + blanks(6) + "Consignor " +
         blanks(18) + "Consignee " + blanks(18) + "Reason Code" + blanks(3) + "B.Code",
     [](int serial) {
         // The widths before the consignor add up to addressBlanks: 3 + 2 + 16 + 1 + 12 + 1 + 10 +
         // 2 = 47. A change to one of these columns has to change that number too, or the address
         // lines are expected in the wrong place.
         return right(std::to_string(serial), 3) + "  " + left("MADURAI", 16) + " " + left(consignment(serial), 12) +
                " " + left("10-Jan-25", 10) + "  " + left("SENDER", 27) + " " + left("RECEIVER", 27) + " " +
                left("DL", 12) + "  B1";
     },
     136,
     47},
    {"Remainder",
     "MNU_REMAINDER_DAILY_REPORT",
     {"S.No", "Destination", "Ref.No", "Con.No", "Booking Date", "Consignor", "Consignee", "Reason Code", "R.No",
      "Branch Code"},
     "REMAINDER DAILY REPORT",
     23,
     "S.No" + blanks(2) + "Destination" + blanks(10) + "Con.No" + blanks(7) + "B.Date" + blanks(6) + "Consignor " +
         blanks(18) + "Consignee " + blanks(18) + "Reason Code" + blanks(5) + "R.No" + blanks(1) + "BCode",
     [](int serial) {
         // Destination is four wider here and followed by a wider gap, so the consignor starts at
         // 3 + 3 + 20 + 1 + 12 + 1 + 10 + 2 = 52. The 2 before the branch is the reminder number
         // set by addStatusActions.
         return right(std::to_string(serial), 3) + "   " + left("MADURAI", 20) + " " + left(consignment(serial), 12) +
                " " + left("10-Jan-25", 10) + "  " + left("SENDER", 27) + " " + left("RECEIVER", 27) + " " +
                left("DL", 15) + "  2   B1";
     },
     134,
     52},
    {"Misroute",
     "MNU_MISROUTE_DAILY_REPORT",
     {"S.No", "Destination", "Ref.No", "Con.No", "Booking Date", "Consignor", "Consignee", "Forward To", "Branch Code",
      "Remarks", "Pieces", "Weight", "Entry Date"},
     "MISROUTE DAILY REPORT",
     24,
     "S.No" + blanks(1) + "Destination" + blanks(11) + "Ref.No" + blanks(3) + "Con.No" + blanks(7) + "B.Date" +
         blanks(5) + "Consignor " + blanks(19) + "Consignee " + blanks(19) + "Forward To",
     [](int serial) {
         // This layout prints the reference as well, and closes with the forwarding destination in
         // place of reason and branch. The consignor starts at 1 + 3 + 2 + 20 + 1 + 8 + 1 + 12 + 1
         // + 10 + 1 = 60.
         return " " + right(std::to_string(serial), 3) + "  " + left("MADURAI", 20) + " " +
                left(std::to_string(100000 + serial), 8) + " " + left(consignment(serial), 12) + " " +
                left("10-Jan-25", 10) + " " + left("SENDER", 27) + " " + left("RECEIVER", 27) + " CHENNAI";
     },
     134,
     60},
};

struct NDStatusDailyTest : ::testing::Test, NDReportStation {
    // `count` actions of the status on 15 January, references from 100001
    // in their order, and one action of another status that no report of
    // this status shows.
    void addStatusActions(const Status& s, int count) {
        db::Transaction transaction(*common::gMainConnection);
        for (int i = 0; i < count; ++i) {
            // Branch "B1", reminder number 2 and the destination below are the values the expected
            // first lines have written into them.
            NDAction a{Jan(15), s.status, "MADURAI", "B1", 2};
            a.fDestination = "CHENNAI";
            addAction(a);
        }
        // The reports list by destination, so if this action slipped in, "AAA" would come first
        // and shift every serial number after it. It is added last, so the actions under test keep
        // references 100001 to 100000 + count.
        addAction({Jan(15), std::string(s.status) == "Return" ? "Normal" : "Return", "AAA"});
        transaction.commit();
    }
    Pages print(const Status& s) {
        onDay(s.item, kStatusForm, Jan(15), [&] {
            driver.click("cmdPrint");
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        });
        // The pages are taken from the printer's last job, so they can be read after the screen is
        // done with.
        return reportPages();
    }
    Pages reprint(const Status& s, int first, int last) {
        onDay(s.item, kStatusForm, Jan(15), [&] {
            driver.click("cmdReprint");
            enterPage("txtStartPageNo", std::to_string(first));
            enterPage("txtEndPageNo", std::to_string(last));
            // Enter in the end page box must lead on to the frame's own print button.
            EXPECT_EQ(driver.focusedName(), "cmdFraReprint");
            driver.click("cmdFraReprint");
            EXPECT_FALSE(driver.control("fraReprint").visible());
            // After a range the return report goes back to its date, while the other two move on
            // to Exit. After a full printout all three end on Exit.
            EXPECT_EQ(driver.focusedName(), std::string(s.status) == "Return" ? "dtpDate" : "cmdExit");
        });
        return reportPages();
    }
};

// Twelve lines. The two empty ones at the top matter, since reportPages starts a page exactly two
// lines above its number line.
Lines statusHeader(const Status& s, int pageNo) {
    return {"",
            "",
            kMargin + blanks(115) + "Page No: " + std::to_string(pageNo),
            kMargin + blanks(24) + "ZENPUR EXPRESS CARGOS",
            "",
            kMargin + blanks(31) + "ZENPUR",
            "",
            kMargin + blanks(s.titleBlanks) + s.title,
            kMargin + "Date: 15-01-2025",
            kMargin + std::string(136, '-'),
            trimmed(kMargin + s.captions),
            kMargin + std::string(136, '-')};
}

// The full printout of `count` actions as the report's pages show it.
Pages expectedPrint(const Status& s, int count) {
    // Needs a count of at least 1, since the closing lines are added to the last page and without
    // actions there is none.
    Pages pages;
    const std::string rule = kMargin + std::string(static_cast<std::size_t>(s.rule), '-');
    for (int serial = 1; serial <= count; ++serial) {
        // Twelve actions fill a page, so serials 1, 13 and 25 each begin a new one. The number is
        // taken before the page is added, hence the plus one.
        if ((serial - 1) % 12 == 0) pages.push_back(statusHeader(s, static_cast<int>(pages.size()) + 1));
        Lines& page = pages.back();
        page.insert(page.end(), {trimmed(kMargin + s.first(serial)), "", "", "", ""});
        if (serial % 12 == 0) page.push_back(rule);
    }
    // A full page already has its rule directly under the last action. A part-filled last page
    // gets its rule between two empty lines instead.
    if (count % 12 != 0) pages.back().insert(pages.back().end(), {"", rule, ""});
    // The total never opens a page of its own. With 12 actions it follows the rule of page 1,
    // making 12 + 60 + 1 + 1 = 74 lines.
    pages.back().push_back(kMargin + "Total No. Of Documents :  " + std::to_string(count));
    return pages;
}

TEST_F(NDStatusDailyTest, EachStatusListsItsActionsUnderItsOwnColumns) {
    for (const Status& s : kStatuses) {
        SCOPED_TRACE(s.status);
        // The statuses share one database within the test, and the updates below address
        // references 100001 and 100002, so each round has to start from an empty register.
        clearActions();
        // Listed by destination: the later reference first.
        NDAction later{Jan(15), s.status, "CHENNAI", "B2", 3};
        later.from[2] = "LINE THREE";
        later.fDestination = "DELHI";
        addAction(later);
        NDAction earlier{Jan(15), s.status, "BANGALORE", "", 1};
        addAction(earlier);
        // Neither of these two may be listed: the first has another status, the second another
        // day. Their destination would put them at the top.
        addAction({Jan(15), std::string(s.status) == "Return" ? "Normal" : "Return", "AAA"});
        addAction({Jan(16), s.status, "AAA"});
        // Reference 100001 is the CHENNAI action, which was added first but is listed second.
        common::gMainConnection->execute(
            "UPDATE tab_NonDelivery SET Remarks1 = 'WRONG CITY', NoOfPcs = 2, Weight = 1.5, EntryDate = ? "
            "WHERE ReferenceNo = 100001",
            {db::DateTime{2025, 1, 15, 9, 30, 0}});
        // addAction sets no EntryDate, so for this action the misroute list has to show
        // CreateDate, 11:00, in its entry date column. The null weight has to appear as 0.000.
        common::gMainConnection->execute(
            "UPDATE tab_NonDelivery SET Weight = NULL, CreateDate = ? WHERE ReferenceNo = 100002",
            {db::DateTime{2025, 1, 15, 11, 0, 0}});
        onDay(s.item, kStatusForm, Jan(15), [&] {
            EXPECT_EQ(static_cast<ui::Label &>(driver.control("lblTitle")).caption(),
                      std::string(s.status) + " Daily Report");
            driver.click("cmdScreen");
            const auto& grid = static_cast<ui::FlexGrid&>(driver.control("msgScreen"));
            EXPECT_TRUE(grid.visible());
            EXPECT_EQ(driver.focusedName(), "msgScreen");
            std::vector<Lines> rows = testing::GridCells(grid);
            // One heading row, two rows for the first action and four for the second, which has a
            // further address line. The check ends the script early, so the rows indexed below do
            // exist.
            ASSERT_EQ(rows.size(), 7u);
            EXPECT_EQ(rows[0], s.heading);
            // Both lists are taken by value, so the shared leading cells can be extended without
            // changing the caller's copy.
            const auto cells = [&](Lines common, Lines own) {
                common.insert(common.end(), own.begin(), own.end());
                return common;
            };
            Lines first = {"1", "BANGALORE", "100002", "600002", "10-Jan-25", "SENDER", "RECEIVER"};
            Lines second = {"2", "CHENNAI", "100001", "600001", "10-Jan-25", "SENDER", "RECEIVER"};
            // The row of the further address line repeats all the action's other cells. Equal
            // neighbours are what lets the grid merge them into one tall cell.
            Lines third = {"2", "CHENNAI", "100001", "600001", "10-Jan-25", "LINE THREE", ""};
            const std::string status = s.status;
            if (status == "Return") {
                first = cells(first, {"DL", ""});
                second = cells(second, {"DL", "B2"});
                third = cells(third, {"DL", "B2"});
            } else if (status == "Remainder") {
                first = cells(first, {"DL", "1", ""});
                second = cells(second, {"DL", "3", "B2"});
                third = cells(third, {"DL", "3", "B2"});
            } else {
                // Nothing was set for forwarding, branch or remarks here, so those cells are
                // empty, while pieces shows 1.
                first = cells(first, {"", "", "", "1", "0.000", "15-01-2025 11:00:00"});
                second = cells(second, {"DELHI", "B2", "WRONG CITY", "2", "1.500", "15-01-2025 09:30:00"});
                third = cells(third, {"DELHI", "B2", "WRONG CITY", "2", "1.500", "15-01-2025 09:30:00"});
            }
            const Lines empty(s.heading.size(), "");
            EXPECT_EQ(rows[1], first);
            EXPECT_EQ(rows[2], empty);
            EXPECT_EQ(rows[3], second);
            EXPECT_EQ(rows[4], third);
            EXPECT_EQ(rows[5], empty);
            EXPECT_EQ(rows[6], empty);
            EXPECT_EQ(grid.mergeCells(), ui::GridMerge::Free);
            EXPECT_TRUE(grid.mergeCol(0));
            // Column 5 is the consignor, whose rows hold different address lines and must stay
            // apart.
            EXPECT_FALSE(grid.mergeCol(5));
            // The return grid has nine columns, so it has no column 9 to ask about. For reminders
            // that column is the branch code, which merges; for misroutes it is the remarks, which
            // do not.
            if (s.heading.size() > 9) {
                EXPECT_EQ(grid.mergeCol(9), status == "Remainder");
            }

            // The workbook takes the list's day, also after the picker
            // moved on.
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cmdPrint");
            // Moves the picker without confirming it. The file name and heading checked below must
            // still carry 15 January, the day of the list on screen.
            driver.setDate("dtpDate", At(Jan(20)));
            driver.answerDefault();
            driver.click("cmdExcel");
            const auto file = common::ExcelExportFolder() / (status + "_Report_15-Jan-25.xlsx");
            ASSERT_TRUE(std::filesystem::exists(file)) << file;
            const office::Workbook book = office::WorkbookReader::read(file);
            const office::Worksheet& sheet = book.activeSheet();
            // The sheet has its titles in rows 0 and 1, the column headings in row 4 and the first
            // action in row 5, counted from 0.
            EXPECT_EQ(sheet.cell(0, 0).displayText(), "The Tarvolan - Orvanta");
            EXPECT_EQ(sheet.cell(1, 0).displayText(), status + " - Daily Report -  As on :15-Jan-25");
            EXPECT_EQ(sheet.cell(4, 0).displayText(), "S.No");
            EXPECT_EQ(sheet.cell(5, 1).displayText(), "BANGALORE");
        });
    }
}

TEST_F(NDStatusDailyTest, ADayWithoutActionsOfTheStatusIsToldByDate) {
    // These are plain actions with status "Normal", so the day itself has entries and only the
    // misroutes are missing.
    addActions(Jan(15), 2);
    for (const char* button : {"cmdScreen", "cmdPrint", "cmdReprint"}) {
        SCOPED_TRACE(button);
        onDay("MNU_MISROUTE_DAILY_REPORT", kStatusForm, Jan(15), [&] {
            // Drops whatever opening the screen may have told, so that the prompts compared below
            // come from the click alone.
            driver.clearMessages();
            driver.answerDefault();
            driver.click(button);
            EXPECT_EQ(driver.prompts(), Lines{"There is No Records in 15-Jan-2025"});
            EXPECT_EQ(driver.messages()[0].box.title, "Kimbrelo");
            EXPECT_EQ(driver.focusedName(), "dtpDate");
            EXPECT_FALSE(driver.control("fraReprint").visible());
        });
    }
    // Print and Reprint must stop at the message, before a job reaches the printer.
    EXPECT_TRUE(printer->jobs().empty());
}

// The day's actions are counted, then their list cannot be read: the
// database's error is told and no list is shown.
TEST_F(NDStatusDailyTest, AListThatCannotBeReadAfterItsCountIsTold) {
    addAction({Jan(15), "Return", "CHENNAI"});
    // Counting the day's actions does not need this column, but listing them does, so the failure
    // comes between the two steps.
    common::gMainConnection->execute("ALTER TABLE tab_NonDelivery RENAME COLUMN Destination TO Destination_Away");
    onDay(kStatuses[0].item, kStatusForm, Jan(15), [&] {
        driver.clearMessages();
        driver.answerDefault();
        driver.click("cmdScreen");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
        EXPECT_EQ(driver.messages()[0].box.title, common::gCompanyName);
        std::string told = driver.messages()[0].box.prompt;
        // Lower-cased so that the check does not depend on how the database spells the column in
        // its error. The unsigned char parameter is needed because std::tolower is undefined for
        // negative values.
        std::transform(told.begin(), told.end(), told.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_NE(told.find("destination"), std::string::npos) << told;
        EXPECT_FALSE(driver.control("msgScreen").visible());
    });
    // Puts the column back for whatever uses the table next. The ASSERT above leaves only the
    // script, so this line still runs when it fails.
    common::gMainConnection->execute("ALTER TABLE tab_NonDelivery RENAME COLUMN Destination_Away TO Destination");
}

TEST_F(NDStatusDailyTest, ThePrintoutEndsWithItsTotalAndARangeRepeatsItsPages) {
    for (const Status& s : kStatuses) {
        // The counts lie around the page size of 12: one short of a page, exactly one, one over,
        // and two full pages with a single action on the third.
        for (const int count : {11, 12, 13, 25}) {
            SCOPED_TRACE(std::string(s.status) + " " + std::to_string(count));
            clearActions();
            addStatusActions(s, count);
            const Pages full = print(s);
            ASSERT_EQ(printer->jobs().back().settings.formName, "VKM4");
            EXPECT_EQ(full, expectedPrint(s, count));
            // One sheet per report page. reportPages joins the sheets, so a page running over onto
            // a second sheet would not show in the comparison before.
            EXPECT_EQ(printer->jobs().back().pages.size(), full.size());
            EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
            // Only 25 actions give three pages, enough for a middle page to be reprinted alone.
            if (count != 25) continue;
            // Page 2 must come back with its own number and without the total line, which belongs
            // to page 3. The range 1 to 3 below must equal the whole printout, total included.
            EXPECT_EQ(reprint(s, 2, 2), Pages{full[1]});
            EXPECT_EQ(reprint(s, 1, 3), full);
            EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
        }
    }
}

// At the laser style the whole printout takes one size: the station's laser
// size while every page stands on its sheet at that size, the largest
// smaller one in half points at which every page does when one does not. A
// full last page holds the total line under its rule too.
TEST_F(NDStatusDailyTest, TheLaserSizeIsTheLargestAtWhichEveryPageStandsOnItsSheet) {
    struct Case {
        int laserSize;
        int actions;
        double size;
    };
    // The longest page decides. At 10 points, 10 actions make 12 + 50 + 4 = 66 lines and fit,
    // while 11 make 71 and need 9. With 13 actions the full first page has 73 lines, so the short
    // second page is printed at 9 as well. At 12 points, 9 actions make 61 lines and come down to
    // 11.
    const Case cases[] = {{10, 1, 10}, {10, 10, 10}, {10, 11, 9}, {10, 12, 9}, {10, 13, 9}, {10, 24, 9},
                          {10, 25, 9}, {12, 1, 12}, {12, 9, 11}, {12, 10, 10}, {12, 11, 9}, {12, 12, 9}, {12, 13, 9}};
    for (const Status& s : kStatuses) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.status) + ": " + std::to_string(c.actions) + " actions at " +
                         std::to_string(c.laserSize) + " points");
            // A global read by the printing code, so it has to be set before print runs.
            common::gLaserFontSize = c.laserSize;
            clearActions();
            addStatusActions(s, c.actions);
            EXPECT_EQ(print(s), expectedPrint(s, c.actions));
            const gfx::PrintJob& job = printer->jobs().back();
            EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
            // Comparing with a set of one value also proves that header, actions and total share
            // the same size.
            EXPECT_EQ(testing::FontSizesOf(job), std::set<double>{c.size});
        }
    }
}

TEST_F(NDStatusDailyTest, EachAddressLinePrintsUnderTheConsignorsAndTheConsigneesFields) {
    for (const Status& s : kStatuses) {
        SCOPED_TRACE(s.status);
        clearActions();
        NDAction addressed{Jan(15), s.status, "MADURAI", "B1", 2};
        addressed.from[1] = "2 NORTH STREET";
        addressed.to[1] = "14 LAKE ROAD";
        addressed.to[2] = "ANNA NAGAR";
        addAction(addressed);
        const Pages pages = print(s);
        ASSERT_EQ(pages.size(), 1u);
        const std::size_t first = statusHeader(s, 1).size();
        // The slice below takes the three lines after the action's first one, indexes 13 to 15
        // under a header of 12, so the page must hold at least 16 lines.
        ASSERT_GT(pages[0].size(), first + 3);
        const std::string indent = kMargin + blanks(s.addressBlanks);
        const auto lines = pages[0].begin() + static_cast<long>(first) + 1;
        EXPECT_EQ(Lines(lines, lines + 3), (Lines{indent + left("2 NORTH STREET", 27) + " 14 LAKE ROAD",
                                                  indent + blanks(28) + "ANNA NAGAR", ""}));
    }
}

// Each action prints its own address lines, whatever the action before it
// printed on its own: lines left empty after an action that had them, a line
// the action before left empty.
TEST_F(NDStatusDailyTest, EachActionPrintsItsOwnAddressLinesWhateverTheOneBeforeHad) {
    for (const Status& s : kStatuses) {
        SCOPED_TRACE(s.status);
        clearActions();
        NDAction addressed{Jan(15), s.status, "MADURAI", "B1", 2};
        addressed.from[1] = "2 NORTH STREET";
        addressed.to[2] = "ANNA NAGAR";
        NDAction plain = addressed;
        // Emptied lines are stored as null, so the second action has no further address lines to
        // print.
        plain.from[1] = plain.to[2] = "";
        NDAction lastLine = plain;
        lastLine.to[3] = "SALEM";
        // The three share a destination and take rising references, and are expected on the page
        // in the order they are added.
        for (const NDAction& action : {addressed, plain, lastLine}) addAction(action);
        const Pages pages = print(s);
        ASSERT_EQ(pages.size(), 1u);
        const std::size_t first = statusHeader(s, 1).size();
        ASSERT_GT(pages[0].size(), first + 15);
        const std::string indent = kMargin + blanks(s.addressBlanks);
        const auto addresses = [&](int action) {
            // Actions are five lines apart. Action 2 starts at 12 + 10 = 22, so its address lines
            // are 23 to 25.
            const auto lines = pages[0].begin() + static_cast<long>(first) + 5 * action + 1;
            return Lines(lines, lines + 3);
        };
        EXPECT_EQ(addresses(0), (Lines{indent + "2 NORTH STREET", indent + blanks(28) + "ANNA NAGAR", ""}));
        EXPECT_EQ(addresses(1), (Lines{"", "", ""}));
        EXPECT_EQ(addresses(2), (Lines{"", "", indent + blanks(28) + "SALEM"}));
    }
}

TEST_F(NDStatusDailyTest, ReprintOffersThePagesOfThePrintoutAlone) {
    // Pairs of action count and last page. 12 actions still offer one page, because the total line
    // shares the full page, and 13 offer two.
    const std::pair<int, const char*> cases[] = {{1, "1"}, {12, "1"}, {13, "2"}, {24, "2"}, {25, "3"}};
    for (const auto& [count, limit] : cases) {
        SCOPED_TRACE(count);
        clearActions();
        addStatusActions(kStatuses[0], count);
        onDay(kStatuses[0].item, kStatusForm, Jan(15), [&] {
            driver.click("cmdReprint");
            EXPECT_EQ(driver.control("fraReprint").visible(), true);
            enterPage("txtStartPageNo", "1");
            // Enter in the start box fills the end box with the last page there is.
            EXPECT_EQ(static_cast<ui::TextBox&>(driver.control("txtEndPageNo")).text(), limit);
        });
    }
}

TEST_F(NDStatusDailyTest, PrinterFailuresAreToldAsTheStatusAnswersThemAndLeaveNoJob) {
    testing::FailingPrinter& failing = useFailingPrinter();
    const std::string notConnected = "Printer not Connected Properly.Please, Contact Your Administrator.";
    for (const Status& s : kStatuses) {
        clearActions();
        addStatusActions(s, 3);
        // Both ways to print are tried with both error numbers for each status, as the range has
        // error handling of its own.
        for (const bool range : {false, true}) {
            for (const int number : {482, 484}) {
                SCOPED_TRACE(std::string(s.status) + (range ? " range " : " print ") + std::to_string(number));
                // Set before the screen is opened, and replaced in each round, so that the next
                // print attempt fails with this number.
                failing.failure = gfx::PrintError::notAvailable("Failing Printer is not available", number);
                // The reminders' range answers 484 as any other error.
                const bool told = !(range && number == 484 && std::string(s.status) == "Remainder");
                onDay(s.item, kStatusForm, Jan(15), [&] {
                    clickPrint(range);
                    // The literal 484 is enough, since that is the only number for which told can
                    // be false. The prompt is then the number, three blanks and the error's own
                    // text.
                    expectTold(told ? notConnected : "484   " + std::string(failing.failure->what()),
                               told ? ui::MsgIcon::Critical : ui::MsgIcon::Information,
                               told ? "Printer Error" : "Error");
                    EXPECT_EQ(driver.focusedName(), "cmdExit");
                    // After a failed range the page frame stays open, unlike after a successful
                    // one.
                    EXPECT_EQ(driver.control("fraReprint").visible(), range);
                });
                // The failure must come before a job is begun, so nothing half printed is left
                // behind.
                EXPECT_FALSE(failing.jobStarted());
                EXPECT_TRUE(failing.jobs().empty());
            }
        }
    }
}

} // namespace
} // namespace despatchly::reports
