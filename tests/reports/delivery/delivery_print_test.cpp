// The delivery report on paper, printed from the screen opened by the menu:
// the header and its title line, numbered detail lines of 60 a page, the
// totals block and the page break before the closing line, the main-office
// sections and the printer errors.

#include "delivery_station.h"

#include "platform/gfx/print_error.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DeliveryStation;
using testing::FailingPrinter;
using testing::RunsheetHead;
using Lines = std::vector<std::string>;

const std::string kDeliveryRule = "  " + std::string(95, '-');
const std::string kPrintHeadings =
    "  SNo RSNo.       Area Name                 Staff Name      Dely. NDely Total Out Time In Time";

class DeliveryPrintTest : public ::testing::Test, public DeliveryStation {
protected:
    void runsheets(int count) {
        addArea("A01", "KORAMANGALA");
        for (int i = 1; i <= count; ++i) {
            addRunsheet(Today(), {1000 + i, "A01", "Scanner", 1, "ZNP", "4001"});
            addLines(Today(), 1000 + i, {"DE", "NA"});
        }
    }

    // Shows the report with the filters, then Enter in the grid and Print.
    void printWith(const std::string& branch = "", const std::string& load = "") {
        open([&](frmDeliveryRunsheet& screen) {
            enterFilters(branch, load);
            driver.press(ui::key::Return);
            driver.click("cmdPrint");
            EXPECT_FALSE(screen.cmdPrint.enabled());
        });
    }

    static std::string detail(int line, int runsheet) {
        return "  " + std::string(line < 10 ? 2 : 1, ' ') + std::to_string(line) + " " + std::to_string(runsheet) +
               "        KORAMANGALA               4001                1     1     2";
    }
};

TEST_F(DeliveryPrintTest, TheTitleLineNamesTheBranchAndTheLoadWhenGiven) {
    runsheets(1);
    addTimes(Today(), 1001, "09:05:07", "18:30:00");
    struct Case {
        std::string branch, load;
        Lines title;
    };
    const std::string title = "                      Delivery Run Sheet Report as on 14-Jan-2025";
    const Case cases[] = {
        {"", "", {title, kDeliveryRule}},
        {"ZNP", "", {title + "  ZNP -", kDeliveryRule}},
        {"", "1", {title + "  1 -", kDeliveryRule}},
        {"ZNP", "1", {title + "  ZNP -", "  1 -", kDeliveryRule}},
    };
    for (const Case& c : cases) {
        printWith(c.branch, c.load);
        const auto pages = this->pages();
        ASSERT_EQ(pages.size(), 1u) << c.branch << c.load;
        const Lines& page = pages[0];
        EXPECT_EQ(page[0], "  " + std::string(60, ' ') + "Page No  :  1");
        EXPECT_EQ(page[1].find_first_not_of(' '), page[1].find("ZENPUR EXPRESS"));
        EXPECT_NE(page[1].find("ZENPUR EXPRESS"), std::string::npos);
        EXPECT_NE(page[2].find("ZENPUR"), std::string::npos);
        EXPECT_EQ(Lines(page.begin() + 3, page.begin() + 3 + static_cast<long>(c.title.size())), c.title);
        const auto at = page.begin() + 3 + static_cast<long>(c.title.size());
        EXPECT_EQ(*at, kPrintHeadings);
        EXPECT_EQ(*(at + 1), kDeliveryRule);
        EXPECT_EQ(*(at + 2), detail(1, 1001) + " 09:05     18:30");
        EXPECT_EQ(*(at + 3), kDeliveryRule);
        EXPECT_EQ(*(at + 4), "  " + std::string(16 + 25 - 5, ' ') + "Total" + std::string(17, ' ') +
                                 "    1     1     2");
        EXPECT_EQ(*(at + 5), kDeliveryRule);
        EXPECT_EQ(*(at + 6), "  Print Out Time :  14-01-2025 10:00:00");
        EXPECT_EQ(page.size(), static_cast<std::size_t>(at + 7 - page.begin()));
    }
    // The printout goes on the printer's own paper: no form is chosen.
    EXPECT_TRUE(printer->jobs().back().settings.formName.empty());
}

TEST_F(DeliveryPrintTest, SixtyLinesAPageNumberedFromOneAndTheClosingLineOnAFreshPageAfterAFullOne) {
    struct Case {
        int rows;
        std::vector<int> linesPerPage;    // detail lines on each page
        bool closingOnNewPage;
    };
    const Case cases[] = {{56, {56}, false}, {57, {57}, true}, {59, {59}, true}, {60, {60, 0}, false},
                          {61, {60, 1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        common::gMainConnection->execute("DELETE FROM RunsheetMaster");
        common::gMainConnection->execute("DELETE FROM Run_AreaMaster");
        runsheets(c.rows);
        printWith();
        const auto pages = this->pages();
        ASSERT_EQ(pages.size(), c.linesPerPage.size() + (c.closingOnNewPage ? 1 : 0));
        int runsheet = 1001;
        for (std::size_t p = 0; p < c.linesPerPage.size(); ++p) {
            const Lines& page = pages[p];
            EXPECT_EQ(page[0], "  " + std::string(60, ' ') + "Page No  :  " + std::to_string(p + 1));
            for (int line = 1; line <= c.linesPerPage[p]; ++line)
                ASSERT_EQ(page[6 + static_cast<std::size_t>(line)], detail(line, runsheet++)) << "page " << p + 1;
        }
        const Lines& last = pages.back();
        EXPECT_EQ(last.back(), "  Print Out Time :  14-01-2025 10:00:00");
        if (c.closingOnNewPage) {
            const Lines& full = pages[pages.size() - 2];
            EXPECT_EQ(*(full.end() - 4), kDeliveryRule);
            EXPECT_NE((full.end() - 3)->find("Total"), std::string::npos);
            EXPECT_EQ(Lines(full.end() - 2, full.end()), (Lines{kDeliveryRule, kDeliveryRule}));
            EXPECT_EQ(last[0], "  " + std::string(60, ' ') + "Page No  :  2");
            EXPECT_EQ(Lines(last.begin() + 4, last.end()),
                      (Lines{kDeliveryRule, kPrintHeadings, kDeliveryRule, kDeliveryRule,
                             "  Print Out Time :  14-01-2025 10:00:00"}));
        } else {
            EXPECT_EQ(*(last.end() - 2), kDeliveryRule);
            EXPECT_NE((last.end() - 3)->find("Total"), std::string::npos);
        }
    }
}

TEST_F(DeliveryPrintTest, TheMainOfficeAddsTheManifestSections) {
    common::gMainOffice = true;
    common::gMonthDatabase = "VKMJAN25";
    runsheets(1);
    addManifestLines(Today(), "Received", 2);
    addParcelLines(Today(), "Short", 1);
    open([&](frmDeliveryRunsheet&) {
        enterFilters();
        driver.click("cmdPrint");
    });
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    const Lines& page = pages[0];
    const auto from = std::find(page.begin(), page.end(), "  Incoming Docs Details");
    ASSERT_NE(from, page.end());
    EXPECT_EQ(Lines(from, page.end()),
              (Lines{"  Incoming Docs Details", "", "     1  Received                 2",
                     "        Total No.Docs            2", "", "  HOTC Docs Details", "",
                     "     1  Short                    1", "        Total No.Docs            1",
                     "  Print Out Time :  14-01-2025 10:00:00"}));
}

TEST_F(DeliveryPrintTest, PrinterErrorsAreToldThrowTheJobAwayAndLeavePrintDisabled) {
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    runsheets(1);
    const std::string notConnected = "Printer Not connected Contact ur Administrator";
    const gfx::PrintError insidePage = gfx::PrintError::insidePage("Orientation");
    struct Case {
        const char* name;
        gfx::PrintError failure;
        ui::MessageBox told;
    };
    const Case cases[] = {
        {"482", gfx::PrintError::notAvailable("Counter Printer is not available", 482),
         {notConnected, ui::MsgIcon::Information, ui::MsgButtons::Ok, 1, "Zenpur Express"}},
        {"484", gfx::PrintError::notAvailable("Counter Printer is not available", 484),
         {notConnected, ui::MsgIcon::Information, ui::MsgButtons::Ok, 1, "Zenpur Express"}},
        {"396", insidePage,
         {"396--->" + std::string(insidePage.what()), ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Error"}},
        {"other", gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         {"380--->Invalid property value", ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failing.failure = c.failure;
        open([&](frmDeliveryRunsheet& screen) {
            enterFilters();
            driver.press(ui::key::Return);
            driver.clearMessages();
            driver.answerDefault();
            driver.click("cmdPrint");
            ASSERT_EQ(driver.messages().size(), 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, c.told.prompt);
            EXPECT_EQ(driver.messages()[0].box.icon, c.told.icon);
            EXPECT_EQ(driver.messages()[0].box.title, c.told.title);
            driver.clearMessages();
            EXPECT_TRUE(screen.visible());
            EXPECT_FALSE(screen.cmdPrint.enabled());
        });
        EXPECT_FALSE(failing.jobStarted());
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
