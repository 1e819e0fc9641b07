// The run sheets of a day with lines no print has numbered, opened from the
// menu: the branch list, the rows in the grid numbered after the branch
// filter, the messages, the printout of 60 rows a page and the printer's
// failures.

#include "delivery_station.h"
#include "reports/delivery/frm_non_printed_rs.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "shell/server_values.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DeliveryStation;
using testing::FailingPrinter;
using testing::RunsheetHead;
using testing::StatusLine;
using Lines = std::vector<std::string>;

constexpr const char* kNonPrintedItem = "mnu_NonPrinted_DRS";
constexpr const char* kNonPrintedForm = "frmNonPrintedRS";
using testing::kRule;

using testing::blanks;

// The station for the screen tests. The admin connection and the branch phone are globals, so they
// are set before a form opens; the phone comes back in the page heading that header() expects.
class NonPrintedReportTest : public ::testing::Test, public DeliveryStation {
protected:
    NonPrintedReportTest() {
        common::gAdminConnection = station.openAdmin();
        common::gMainBranchPhone = "0431-2400100";
    }

    void open(const std::function<void(frmNonPrintedRS&)>& script) {
        // The cast is unchecked and holds only while the menu item opens this form.
        openFromMenu(kNonPrintedItem, kNonPrintedForm,
                     [&](ui::Form& form) { script(static_cast<frmNonPrintedRS&>(form)); });
    }

    // The day picked and Enter; the branch picked unless empty and Enter.
    void choose(const std::string& branch = "") {
        driver.setDate("dtpFromDate", At(Today()));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        // A day without branches raises a message and sends the focus back to the date. Stopping
        // here leaves that message for the test to read and keeps a second Enter from raising it
        // again.
        if (driver.focusedName() != "cboBranch") return;
        if (!branch.empty()) driver.pick("cboBranch", branch);
        // This Enter leaves the branch list for the Show button, with the list blank when no
        // branch was given.
        driver.press(ui::key::Return);
    }

    // ZNP's 1001 with one line numbered and one not, ZNP's 1002 all
    // numbered, OTH's 1003 with unnumbered lines of two areas.
    void aDay() {
        addRunsheet(Today(), {1001, "A01", "Scanner", 1, "ZNP", "4001", "RAVI"});
        addRunsheet(Today(), {1002});
        addRunsheet(Today(), {1003, "A01", "Scanner", 1, "OTH", "4005", "MANI"});
        addStatusLines(Today(), 1001, {{.barNo = 7001}, {}, {}});
        addStatusLines(Today(), 1002, {{.barNo = 7002}});
        // Two areas under one run sheet give two rows.
        addStatusLines(Today(), 1003, {{.area = "A02", .staff = "4005"}, {.area = "A01", .staff = "4005"}});
        // 1001 of the day before, at another branch, with an unnumbered line.
        addRunsheet(Today() - days{1}, {1001, "A01", "Scanner", 1, "YST", "4009", "OLD"});
        // The number 1001 is used on both days, so lines matched to run sheets by number alone
        // would bring YST into today's list or grid.
        addStatusLines(Today() - days{1}, 1001, {{}});
    }
};

TEST_F(NonPrintedReportTest, TheRunSheetsWithUnnumberedLinesOneRowPerAreaAndStaffNumberedAfterTheFilter) {
    aDay();
    open([&](frmNonPrintedRS& screen) {
        EXPECT_EQ(screen.caption(), "Non Printed Runsheet Details");
        // The date picker starts at the server's date.
        const db::DateTime server = shell::GetServerDate();
        EXPECT_EQ(testing::DateOf(screen.dtpFromDate.date()),
                  db::DateTime::date(server.year, server.month, server.day));
        choose();
        // Run sheet 1002 adds nothing, all its lines being numbered, and YST belongs to the day
        // before.
        ASSERT_EQ(screen.cboBranch.listCount(), 2);
        EXPECT_EQ(screen.cboBranch.list(0), "OTH");
        EXPECT_EQ(screen.cboBranch.list(1), "ZNP");
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_TRUE(takePrompts().empty());
        EXPECT_TRUE(screen.msgGrid.visible());
        const std::vector<Lines> all = {
            {"SNo", "RS No", "Area Code", "Staff Name", "Branch", "Contact Name"},
            {"1", "1001", "A01", "4001", "ZNP", "RAVI"},
            {"2", "1003", "A01", "4005", "OTH", "MANI"},
            {"3", "1003", "A02", "4005", "OTH", "MANI"},
        };
        auto grid = gridOf(screen.msgGrid);
        ASSERT_EQ(grid.size(), all.size());
        // Rows of one run sheet are numbered in the server's order.
        for (std::size_t r = 1; r < grid.size(); ++r) EXPECT_EQ(grid[r][0], std::to_string(r));
        // The sort begins past the heading and the row of 1001, so the place of 1001 ahead of 1003
        // is still checked. Only the two rows of 1003 are put in area order.
        std::sort(grid.begin() + 2, grid.end(), [](const Lines& a, const Lines& b) { return a[2] < b[2]; });
        // The serials were checked above and may have moved in the sort, so they are set to the
        // expected ones before the whole grid is compared.
        for (std::size_t r = 1; r < grid.size(); ++r) grid[r][0] = all[r][0];
        EXPECT_EQ(grid, all);
        // With the filter on OTH the two rows are numbered 1 and 2; in the full list they were 2
        // and 3.
        choose("OTH");
        driver.click("cmdShow");
        EXPECT_EQ(screen.msgGrid.rows(), 3);
        EXPECT_EQ(screen.msgGrid.textMatrix(1, 0), "1");
        EXPECT_EQ(screen.msgGrid.textMatrix(2, 0), "2");
        EXPECT_EQ(screen.msgGrid.textMatrix(2, 4), "OTH");
    });
}

TEST_F(NonPrintedReportTest, ADayWithEveryLineNumberedGivesEachMessageWithItsFocus) {
    aDay();
    // This numbers the lines of both days before the form opens, so nothing is left for the report
    // to find.
    common::gMainConnection->execute("UPDATE RunsheetDetails SET Bar_RSNo = 9000");
    open([&](frmNonPrintedRS& screen) {
        driver.answerDefault();
        // The message sends the focus to the date, so choose() stops after its first Enter.
        choose();
        EXPECT_EQ(takePrompts(), Lines{"There is No Branch"});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_EQ(screen.dtpFromDate.date(), Today());
        // An answer is set before each action that raises a message.
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"There is No Records"});
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        driver.answerDefault();
        driver.click("cmdPrint");
        // The message is read from the driver itself because its title is checked along with its
        // text.
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "RECORDS NOT FOUND");
        EXPECT_EQ(driver.messages()[0].box.title, "Zenpur Express");
        driver.clearMessages();
        EXPECT_FALSE(screen.msgGrid.visible());
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_TRUE(printer->jobs().empty());
    });
}

// Printing tests. The data made by runsheets() and the lines expected by header() and body()
// belong together: a change to one needs the same change in the others.
class NonPrintedPrintTest : public NonPrintedReportTest {
protected:
    // One unnumbered line for each run sheet gives one printed row each. Numbers start at 1001, so
    // row n is run sheet 1000 + n, which body() counts on.
    void runsheets(int count) {
        for (int i = 1; i <= count; ++i) {
            addRunsheet(Today(), {1000 + i});
            addStatusLines(Today(), 1000 + i, {{}});
        }
    }

    static Lines header(int page) {
        // The gap narrows from two blanks to one at page 10, so the last digit keeps its column.
        // This holds for pages 1 to 99.
        return {blanks(62) + "Page No: " + std::string(page < 10 ? 2 : 1, ' ') + std::to_string(page),
                "",
                blanks(40) + "ZENPUR EXPRESS",
                "",
                blanks(44) + "ZENPUR",
                blanks(58) + "Phone No :0431-2400100",
                "  Non Printer DRS Details As on 14-Jan-2025",
                kRule,
                "  S No DRS No     Area Code  Staff Name                Branch",
                kRule};
    }

    static std::string body(int serial) {
        const std::string s = std::to_string(serial);
        // The serial is set to the right in four places: 1 gets three blanks before it, 60 gets
        // two. Beyond 9999 the width would go negative.
        return "  " + blanks(4 - static_cast<int>(s.size())) + s + " " + std::to_string(1000 + serial) +
               "       A01        4001                      ZNP";
    }
};

TEST_F(NonPrintedPrintTest, SixtyRowsAPageEachPageOnItsOwnSheetAndThePrintOutTimeAtTheEnd) {
    struct Case {
        int rows;
        std::vector<int> perPage;
    };
    // Sixty rows fill a page exactly and still give a second one, with heading, rule and time but
    // no rows. With 61 the last row goes to page 2.
    const Case cases[] = {{1, {1}}, {60, {60, 0}}, {61, {60, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // The cases share one database and number their run sheets from 1001, so the rows of the
        // case before have to go first.
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        common::gMainConnection->execute("DELETE FROM RunsheetMaster");
        runsheets(c.rows);
        open([&](frmNonPrintedRS& screen) {
            choose();
            driver.click("cmdShow");
            driver.click("cmdPrint");
            EXPECT_TRUE(takePrompts().empty());
            // After a print that worked the grid is hidden and the focus is at the date, ready for
            // another day.
            EXPECT_FALSE(screen.msgGrid.visible());
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        });
        ASSERT_FALSE(printer->jobs().empty());
        // The newest job is the one of this case; those of earlier cases come before it.
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(job.settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
        const auto printed = pages();
        // The page counts must agree before perPage is indexed by page below.
        ASSERT_EQ(printed.size(), c.perPage.size());
        // The serial runs on from page to page, so in the last case page 2 starts with 61.
        int serial = 0;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            Lines expected = header(static_cast<int>(p + 1));
            for (int i = 0; i < c.perPage[p]; ++i) expected.push_back(body(++serial));
            expected.push_back(kRule);
            // The time stands on the last page alone, even when that page has no rows.
            if (p + 1 == printed.size()) expected.push_back("  Print Out Time :  14-01-2025 10:00:00");
            EXPECT_EQ(printed[p], expected) << "page " << p + 1;
        }
    }
}

TEST_F(NonPrintedPrintTest, APrinterFailureIsToldOnceAndTheJobThrownAway) {
    // The printer list takes ownership, and the reference is kept so that each case can set
    // another failure.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    runsheets(1);
    struct Case {
        const char* name;
        gfx::PrintError failure;
        Lines told;
    };
    // An empty `told` means the print fails without a word, as with 396. Errors 482 and 484 give
    // the same message, and another error shows its number and text.
    const Case cases[] = {
        {"482", gfx::PrintError::notAvailable("Counter Printer is not available", 482),
         {"Printer Not Connected Contact ur Administrator"}},
        {"484", gfx::PrintError::notAvailable("Counter Printer is not available", 484),
         {"Printer Not Connected Contact ur Administrator"}},
        {"396", gfx::PrintError::insidePage("Orientation"), {}},
        {"other", gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         {"380 : Invalid property value    "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failing.failure = c.failure;
        open([&](frmNonPrintedRS& screen) {
            choose();
            driver.click("cmdShow");
            driver.focus("cmdPrint");
            // Messages from before are cleared, so the check below sees those of the print alone.
            takePrompts();
            // Only a case that expects a message sets an answer.
            if (!c.told.empty()) driver.answerDefault();
            driver.click("cmdPrint");
            EXPECT_EQ(takePrompts(), c.told);
            EXPECT_TRUE(screen.visible());
            // Unlike after a good print, the grid and the focus stay where they were, so the user
            // can print again without another Show.
            EXPECT_TRUE(screen.msgGrid.visible());
            EXPECT_EQ(driver.focusedName(), "cmdPrint");
        });
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
