/*
 * Works the manual run sheet window as an operator does, from the menu command to the printed
 * page, and then checks both results: the rows in RUN_MANUAL_RUNSHEET_PRINT_DET and the jobs the
 * laser printer received. The fixture opens the window modally with a script, queues answers to
 * its prompts and reads the issued numbers back over a connection of its own. A number series has
 * to be set up before a sheet can be issued, and one test leaves it out on purpose. The tests
 * cover the page layout, the different papers, the refusals and a printer that fails.
 */
#include "runsheet/print/frm_manual_rs_print.h"

#include "common/code128.h"
#include "laser_station.h"
#include "printing/print_preview_module.h"
#include "runsheet/print/laser_print_screens.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace despatchly::runsheet {
namespace {

using testing::Code128;
using testing::LaserStation;

// Compared with the prompt as a whole, so a change in its wording or punctuation fails the test.
constexpr const char* kNoSeries =
    "There is No Starting and Ending Number Settings for this Branch. Kindly Contact Administrator";
using testing::kDashes;

class ManualRunsheetPrintTest : public ::testing::Test, public LaserStation {
protected:
    // Two admin connections are opened: the shared one for the code under test, and `admin` for
    // the fixture's own seeding and queries.
    ManualRunsheetPrintTest() {
        RegisterLaserPrintScreens();
        common::gAdminConnection = station.openAdmin();
        admin = station.openAdmin();
    }
    // The registry is shared beyond this fixture, so the names registered for the test are taken
    // out again.
    ~ManualRunsheetPrintTest() override {
        shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
        shell::ScreenRegistry::Unregister("frmManualRSPrint");
    }

    // The series is stored under branch MO although the sheets are issued for ZNP. With the
    // default start it runs from 250001 to 250001 + 9998 = 259999.
    void setUpSeries(std::int64_t start = 250001) {
        admin->execute("INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) VALUES (?, ?, ?, ?)",
                       {"MO", "MANUAL RUNSHEET", start, start + 9998});
    }

    // Opens the window from the Run Sheet menu and works it with `script`.
    void openFromMenu(const std::function<void(frmManualRSPrint&)>& script) {
        // Proves that the script ran: if the menu command opened no window, the expectations
        // inside the script would be skipped and the test would pass without checking anything.
        bool shown = false;
        driver.onModal("frmManualRSPrint", [&](ui::Form& form) {
            shown = true;
            // The cast is to a reference, so a different form under this name throws instead of
            // handing the script a null pointer.
            script(dynamic_cast<frmManualRSPrint&>(form));
            // A modal window has to be closed before the menu command can return; a script that
            // has already unloaded it is left alone.
            if (form.isLoaded()) driver.click("cmdExit");
        });
        shell::RunMenuCommand(screens, "mnu_Drs_print");
        EXPECT_TRUE(shown);
    }

    // Picks the paper at `index` (-1: types `text` instead) and confirms it.
    void choosePaper(int index, const std::string& text = {}) {
        driver.focus("cboPaper");
        if (index >= 0) driver.pick("cboPaper", index);
        else driver.type(text);
        driver.press(ui::key::Return);
    }

    // The answer is queued first because the prompt comes up during the click itself.
    void printAnswering(ui::MsgResult answer) {
        driver.answer(answer);
        driver.click("cmdPrint");
    }

    struct Issued {
        std::int64_t number;
        std::string paper, branch, user;
        int printStatus;
        bool stamped;  // the date, time and machine of issue are there
    };
    // Rows come back in order of number, so rows[0] is the first sheet issued in the test and the
    // index can be matched to the order of printing.
    std::vector<Issued> issued() {
        std::vector<Issued> rows;
        for (db::Recordset r = admin->query(
                 "SELECT RUNSHEET_NO, PAPER_SIZE, BRANCH_CODE, CREATE_USER, PRINT_STATUS, USED_STATUS, CANCEL_STATUS, "
                 "REMARKS, TRAN_DATE, CREATE_DATE, CREATE_MACHINE, SERVER_DATE() AS Today "
                 "FROM RUN_MANUAL_RUNSHEET_PRINT_DET ORDER BY RUNSHEET_NO");
             !r.eof(); r.moveNext()) {
            // Today is read in the same query, so the issue date is compared with the server's
            // date and not with this machine's. The flag also demands a row that is neither used
            // nor cancelled and has no remarks.
            const bool stamped = r["TRAN_DATE"].asDateTime().dateOnly() == r["Today"].asDateTime().dateOnly() &&
                                 !r["CREATE_DATE"].isNull() && !r["CREATE_MACHINE"].asText().empty() &&
                                 r["USED_STATUS"].asInteger() == 0 && r["CANCEL_STATUS"].asInteger() == 0 &&
                                 r["REMARKS"].isNull();
            rows.push_back({r["RUNSHEET_NO"].asInteger(), r["PAPER_SIZE"].asText(), r["BRANCH_CODE"].asText(),
                            r["CREATE_USER"].asText(), static_cast<int>(r["PRINT_STATUS"].asInteger()), stamped});
        }
        return rows;
    }

    // Year, month and day without separators: 14 January 2025 gives 20250114, eight characters,
    // which fit the buffer with their terminator.
    std::string serverDateStamp() {
        const db::DateTime today = admin->query("SELECT SERVER_DATE()").field(0).asDateTime();
        char text[16];
        std::snprintf(text, sizeof text, "%04d%02d%02d", today.year, today.month, today.day);
        return text;
    }

    // The piece drawn exactly as `text` on the job's page.
    std::optional<gfx::PrintedText> drawn(std::size_t job, const std::string& text) {
        // Looks at the job's first page only and returns the first exact match; a piece that
        // merely contains the text does not count. No match gives an empty optional, so check the
        // result before using it.
        for (const gfx::PrintedText& piece : gfx::textsOf(laser->jobs()[job].pages[0]))
            if (piece.text == text) return piece;
        return std::nullopt;
    }
    // An inch is 1440 twips, so a hundredth of an inch is 14.4: a piece at 720 twips stands at 50.
    // Rounding absorbs small fractions from the layout's arithmetic.
    static long hundredths(double twips) { return std::lround(twips / 14.4); }

    // Counts lines equal to the full rule. The closing line that ends in the date stamp differs
    // from it and is not counted.
    long dashedLines(std::size_t job) {
        const auto texts = laser->lineTexts(job, 0);
        return std::count(texts.begin(), texts.end(), kDashes);
    }

    std::unique_ptr<db::Connection> admin;
    shell::Screens screens{app, printers, station.folders().root()};
};

TEST_F(ManualRunsheetPrintTest, DrsPlainPrintIssuesTheNextNumberAndPrintsItsSheet) {
    setUpSeries();
    openFromMenu([&](frmManualRSPrint& form) {
        EXPECT_EQ(form.caption(), "Manual Runsheet Plain sheet Print.");
        EXPECT_EQ(form.txtBranch.text(), "ZNP");
        // Date and branch are shown but cannot be edited, and Print stays disabled until a paper
        // has been confirmed.
        EXPECT_FALSE(form.dtpTranDate.enabled());
        EXPECT_FALSE(form.txtBranch.enabled());
        EXPECT_FALSE(form.cmdPrint.enabled());
        ASSERT_EQ(form.cboPaper.listCount(), 3);
        EXPECT_EQ(form.cboPaper.list(0), "POD Sheet");
        EXPECT_EQ(form.cboPaper.list(2), "A4 Sheet");

        choosePaper(0);
        EXPECT_TRUE(form.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdPrint");
        printAnswering(ui::MsgResult::Yes);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Do You Want to Print Manual Runsheet Sheet?"});
        // Print is disabled again after a sheet, so another number cannot be issued until a paper
        // is confirmed once more.
        EXPECT_FALSE(form.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdNew");
    });

    const auto rows = issued();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].number, 250001);
    EXPECT_EQ(rows[0].paper, "POD Sheet");
    EXPECT_EQ(rows[0].branch, "ZNP");
    EXPECT_EQ(rows[0].user, "OPER1");
    EXPECT_EQ(rows[0].printStatus, 1);
    EXPECT_TRUE(rows[0].stamped);

    ASSERT_EQ(laser->jobs().size(), 1u);
    ASSERT_EQ(laser->jobs()[0].pages.size(), 1u);
    EXPECT_EQ(laser->jobs()[0].settings.orientation, gfx::Orientation::Portrait);
    // Where the page's items stand, in hundredths of an inch, and in what.
    struct Item {
        std::string text;
        long x;
        const char* font;
        double size;
        bool bold;
    };
    const std::string stamp = serverDateStamp();
    // These texts are matched whole, so the runs of spaces that form the columns are part of what
    // is checked. The number 250001 has to appear in four of them: plain, with the DZNP prefix,
    // and as a barcode in both forms.
    const Item items[] = {
        {std::string(35, ' ') + "Phone No.:0431-2400100" + std::string(18, ' ') + "Page No.:1", 50, "Courier New", 9, false},
        {"Area :", 25, "Courier New", 9, false},
        {Code128("DZNP250001"), 300, "Code 128", 31, false},
        {"RS No.:250001", 490, "Courier New", 9, false},
        {Code128("250001"), 650, "Code 128", 31, false},
        {"Staff :", 25, "Courier New", 9, true},
        {"RS Date:", 490, "Courier New", 9, false},
        {"DRS No. :DZNP250001", 25, "Courier New", 9, false},
        {"S No  Consignment No" + std::string(25, ' ') + "Consignee Details" + std::string(20, ' ') + "Signature", 25,
         "Courier New", 8, false},
        {std::string(100, '-') + stamp + "--", 25, "Courier New", 8, false},
        {"Total No. Of Docs:" + std::string(20, ' ') + "Delivered Docs:" + std::string(10, ' ') +
             "Non Delivered Docs:",
         25, "Courier New", 9, false},
        {"Verified By" + std::string(40, ' ') + "Staff Signature", 25, "Courier New", 9, false},
    };
    for (const Item& item : items) {
        const auto piece = drawn(0, item.text);
        // Stops the test here, because the lines below read through the optional.
        ASSERT_TRUE(piece) << item.text;
        EXPECT_EQ(hundredths(piece->x), item.x) << item.text;

        EXPECT_EQ(piece->font.name, item.font) << item.text;
        // A barcode is drawn smaller where it would not fit its column.
        if (item.font == std::string("Code 128")) {
            // The listed size is an upper limit for a barcode: it may shrink from 31 points, but
            // not below 12.
            EXPECT_LE(piece->font.sizePoints, item.size) << item.text;
            EXPECT_GE(piece->font.sizePoints, 12) << item.text;
        } else {
            EXPECT_EQ(piece->font.sizePoints, item.size) << item.text;
        }
        EXPECT_EQ(piece->font.bold, item.bold) << item.text;
    }
    // The title is centred and bold; both barcodes share the area's line.
    const auto title = drawn(0, "VKM/ZNP  DRS - ZNP");
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->font.bold);
    // These lookups can be read without a check because the loop above has already found the same
    // texts on the page.
    EXPECT_EQ(drawn(0, Code128("DZNP250001"))->y, drawn(0, "Area :")->y);
    EXPECT_EQ(drawn(0, Code128("250001"))->y, drawn(0, "Area :")->y);
    EXPECT_LT(drawn(0, "Area :")->y, drawn(0, "Staff :")->y);
    // A POD Sheet has four entry rows with a dashed line for each, and there is one more dashed
    // line on the page.
    EXPECT_EQ(dashedLines(0), 1 + 4);
}

TEST_F(ManualRunsheetPrintTest, EachPaperGetsItsEntryRowsAndEachPrintItsOwnNumber) {
    setUpSeries();
    struct Case {
        int index;
        std::string typed;
        std::string stored;
        long rows;
    };
    // An index of -1 types the paper's name instead of picking it. " PLAIN " must be stored
    // without its outer blanks, and as a name outside the list it gets no entry rows, so its page
    // has a single dashed line.
    const Case cases[] = {{0, "", "POD Sheet", 4}, {1, "", "Half Sheet", 7}, {2, "", "A4 Sheet", 14},
                          {-1, " PLAIN ", "PLAIN", 0}};
    // The four sheets are printed in one opening of the window, which also shows that New makes it
    // ready for the next sheet.
    openFromMenu([&](frmManualRSPrint&) {
        for (const Case& c : cases) {
            driver.click("cmdNew");
            EXPECT_EQ(driver.focusedName(), "cboPaper");
            choosePaper(c.index, c.typed);
            printAnswering(ui::MsgResult::Yes);
        }
    });
    const auto rows = issued();
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_EQ(laser->jobs().size(), 4u);
    std::vector<double> rowHeights;
    for (std::size_t i = 0; i < 4; ++i) {
        // Sheet i takes the number 250001 + i, so the four sheets use 250001 to 250004 without a
        // gap or a repeat.
        EXPECT_EQ(rows[i].number, 250001 + static_cast<std::int64_t>(i));
        EXPECT_EQ(rows[i].paper, cases[i].stored);
        EXPECT_EQ(rows[i].printStatus, 1);
        EXPECT_EQ(dashedLines(i), 1 + cases[i].rows) << cases[i].stored;
        EXPECT_TRUE(drawn(i, "RS No.:" + std::to_string(rows[i].number)));
        std::vector<double> ys;
        for (const gfx::PrintedLine& line : laser->lines(i, 0))
            if (line.text == kDashes) ys.push_back(line.y);
        // The gap between the second and third dashed lines is the height of one entry row. PLAIN
        // has too few lines to measure, which leaves three heights, in the order POD, Half and A4.
        if (ys.size() >= 3) rowHeights.push_back(ys[2] - ys[1]);
    }
    // An A4 row has one empty line more than the other papers' rows.
    ASSERT_EQ(rowHeights.size(), 3u);
    EXPECT_DOUBLE_EQ(rowHeights[0], rowHeights[1]);
    EXPECT_GT(rowHeights[2], rowHeights[1]);
}

TEST_F(ManualRunsheetPrintTest, NothingIsIssuedWithoutPaperAnswerOrSeries) {
    openFromMenu([&](frmManualRSPrint& form) {
        // No paper: told, and the focus stays in the paper box.
        driver.answerDefault();
        // A text of blanks only counts as no paper at all.
        choosePaper(-1, "   ");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Select Paper Size"});
        EXPECT_EQ(driver.focusedName(), "cboPaper");
        EXPECT_FALSE(form.cmdPrint.enabled());

        // Answering No issues nothing.
        driver.clearMessages();
        choosePaper(0);
        // Declining the prompt disables Print and moves on to New, just as a finished print does,
        // but without a row or a job.
        printAnswering(ui::MsgResult::No);
        EXPECT_FALSE(form.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdNew");

        // No series set up: told, nothing written, Print stays enabled.
        driver.clearMessages();
        choosePaper(1);
        // Two answers are queued in the order of the prompts: Yes to the question, then the
        // default button for the message about the missing series.
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(driver.prompts(),
                  (std::vector<std::string>{"Do You Want to Print Manual Runsheet Sheet?", kNoSeries}));
        // Unlike the answer No, this failure leaves Print enabled, so the operator can try again
        // once the series has been set up.
        EXPECT_TRUE(form.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdExit");

        // Esc in the paper box goes to Exit.
        driver.focus("cboPaper");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    // Checked after the window has closed, so it covers the three attempts above together.
    EXPECT_TRUE(issued().empty());
    EXPECT_TRUE(laser->jobs().empty());
}

TEST_F(ManualRunsheetPrintTest, ASetUpCancelledEarlierDoesNotStopTheSheetButAFailedPrintLeavesItUnprinted) {
    setUpSeries();
    // This flag is shared state that an earlier set-up dialog may have left on; the manual sheet
    // must still reach the printer, as the first job below shows.
    printing::gPrintSetupCancelled() = true;
    openFromMenu([&](frmManualRSPrint& form) {
        choosePaper(0);
        printAnswering(ui::MsgResult::Yes);
        EXPECT_EQ(laser->jobs().size(), 1u);

        // The printer goes away between the two sheets, so the second one passes the prompt and
        // gets its number before it fails.
        laser->setAvailable(false);
        driver.clearMessages();
        choosePaper(0);
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdPrint");
        // Stops here if the failure message did not come, because the next line reads the second
        // prompt.
        ASSERT_EQ(driver.prompts().size(), 2u);
        // rfind with position 0 tests only the start of the text, so the reason after the colon
        // may vary.
        EXPECT_EQ(driver.prompts()[1].rfind("Manual Runsheet No. 250002 was not printed: ", 0), 0u)
            << driver.prompts()[1];
        EXPECT_TRUE(form.cmdPrint.enabled());
    });
    const auto rows = issued();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].printStatus, 1);
    // The failed print still uses up its number: 250002 stays in the table with print status 0,
    // while the sheet that came out has status 1.
    EXPECT_EQ(rows[1].number, 250002);
    EXPECT_EQ(rows[1].printStatus, 0);
    EXPECT_EQ(laser->jobs().size(), 1u);
}

} // namespace
} // namespace despatchly::runsheet
