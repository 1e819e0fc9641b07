// The delivery expenses report as an accounts clerk meets it: opened by its
// menu item, the Enter chain through dates, type and region to the station
// list, Show with the charges and the total, the workbook, the statements on
// the recording printer and the posting to the RO accounts.

#include "expenses_station.h"

#include "common/grid_export.h"
#include "invoices/expense_report_lists.h"
#include "invoices/frm_delivery_expenses_cum_rpt.h"
#include "invoices/frm_delivery_expenses_rpt.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/gfx/pdf_printer.h"
#include "support/placed_text.h"
#include "platform/gfx/print_error.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace despatchly::invoices {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;

// Runs the two delivery expenses screens against a station's database and checks what a clerk
// would get from them. Tests put in consignments with `received` and `sent`, open a screen, choose
// type and stations, press Show and then act on the rows shown, so Excel, Print and Update come
// after a Show. Results are read from the grid, the prompts, the workbook, the recorded pages and
// the accounts. Answers to message boxes are queued before the click that raises them. Several
// tests put a relay before the database server to break an answer at a chosen statement.
const std::string kRule = "  " + std::string(80, '-');

class DeliveryExpensesReportTest : public ::testing::Test, public testing::ExpensesStation {
protected:
    // Gives all the columns of a grid row as text, so one comparison also finds a column too many
    // or too few. Row 0 is the heading.
    static Lines row(const ui::FlexGrid& grid, int r) {
        Lines cells;
        for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.textMatrix(r, c));
        return cells;
    }
};

TEST_F(DeliveryExpensesReportTest, ShowListsTheTickedStationsWithChargesAndTheTotal) {
    // The weight is charged in whole kilograms at 15.00 each, with a half going up: 2.5 kg counts
    // as 3 and costs 45.00, 2.4 kg counts as 2 and costs 30.00, which makes the total of 75.00.
    // The row of BLR isn't ticked and must stay out.
    received("MAA", 1001, 2.5);
    received("MAA", 1002, 2.4);
    received("BLR", 2001, 10);
    received("MAA", 1003, 4, Today() + days{1});  // after the period
    sent("BLR", 5001, 2.5, 3);
    sent("BLR", 5002, 0.6);
    open([&](frmDeliveryExpensesRpt& screen) {
        EXPECT_EQ(screen.caption(), "Delivery Expenses Report");
        EXPECT_FALSE(screen.cmdShow.enabled());
        chooseStations(screen, "Incoming", {"MAA"});
        EXPECT_EQ(screen.lstDestn.list(0), "BLR       |Bangalore                     ");
        driver.click("cmdShow");
        const ui::FlexGrid& grid = screen.msgGrid;
        EXPECT_EQ(row(grid, 0), (Lines{"SNo", "Origin", "Consign No.", "IMF Date", "No.Of.Pieces", "Weight", "Amount"}));
        EXPECT_EQ(row(grid, 1), (Lines{"1", "MAA", "1001", "2025-01-14", "1", "2.500", "45.00"}));
        EXPECT_EQ(row(grid, 2), (Lines{"2", "MAA", "1002", "2025-01-14", "1", "2.400", "30.00"}));
        EXPECT_EQ(row(grid, 3), (Lines{"", "", "Total", "", "", "", "75.00"}));
        EXPECT_EQ(grid.rows(), 4);
        EXPECT_TRUE(screen.cmdUpdate.enabled());
        EXPECT_EQ(driver.focusedName(), "msgGrid");

        // Without a list of codes every station is ticked. The outgoing rows show their date with
        // the day first, where the incoming ones start with the year.
        chooseStations(screen, "Outgoing");
        driver.click("cmdShow");
        EXPECT_EQ(row(grid, 0)[3], "Bk. Date");
        EXPECT_EQ(row(grid, 1), (Lines{"1", "BLR", "5001", "14-01-2025", "3", "2.500", "45.00"}));
        EXPECT_EQ(row(grid, 2), (Lines{"2", "BLR", "5002", "14-01-2025", "1", "0.600", "15.00"}));
        // Only incoming charges are posted to the accounts, so a Show of outgoing ones has to
        // switch Update off again after the incoming Show enabled it.
        EXPECT_FALSE(screen.cmdUpdate.enabled());
    });
}

// The incoming total is rounded to whole rupees with halves to even; the
// outgoing one keeps its paise.
TEST_F(DeliveryExpensesReportTest, TheIncomingTotalGoesToTheEvenRupee) {
    received("MAA", 1001, 1);
    sent("MAA", 5001, 1);
    // Two rates are needed to pin the rule down. Always rounding up would give 13 and 14, and
    // cutting off would give 12 and 13; only a half to the even neighbour gives 12 and 14.
    struct Case {
        double rate;
        const char* type;
        const char* total;
    } cases[] = {{12.5, "Incoming", "12.00"}, {13.5, "Incoming", "14.00"}, {12.5, "Outgoing", "12.50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.rate));
        rate(c.rate);
        open([&](frmDeliveryExpensesRpt& screen) {
            chooseStations(screen, c.type);
            driver.click("cmdShow");
            // Row 0 is the heading and row 1 the single consignment, so the total is row 2, with
            // its amount in column 6.
            EXPECT_EQ(screen.msgGrid.textMatrix(2, 6), c.total);
        });
    }
}

TEST_F(DeliveryExpensesReportTest, WhatTheChainAndShowTellWhenSomethingIsMissing) {
    received("MAA", 1001, 2.5);
    open([&](frmDeliveryExpensesRpt& screen) {
        // One answer for each of the six prompts checked below. A step that raises one more or one
        // fewer would upset the checks that follow it.
        for (int i = 0; i < 6; ++i) driver.answerDefault();
        // The From date is now a day after the To date, so the chain refuses and leaves the focus
        // on the To date.
        screen.dtpFromDate.setValue(At(Today() + days{1}));
        driver.focus("dtpToDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Please Check From/To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        screen.dtpFromDate.setValue(At(Today()));
        // The first Return accepts the dates and goes on to the type; the second is pressed there
        // with no type chosen.
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Delivery Type"});
        // Going straight to the region gives the same prompt as before, so the region step checks
        // the type itself and doesn't rely on the chain having passed through it. The station list
        // stays empty.
        driver.focus("cboRegion");
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Delivery Type"});
        EXPECT_EQ(screen.lstDestn.listCount(), 0);
        // The only consignment was received, so for outgoing there is no region to offer and the
        // focus stays on the type.
        screen.cboType.setText("Outgoing");
        driver.focus("cboType");
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"There is No Region"});
        EXPECT_EQ(driver.focusedName(), "cboType");
        chooseStations(screen, "Incoming");
        // MAA is the only station listed, so with this tick gone none is left and Show refuses.
        // The checkbox then ticks the whole list, and its caption names what the next click would
        // do.
        screen.lstDestn.setSelected(0, false);
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Select Any one Destination"});
        EXPECT_EQ(driver.focusedName(), "lstDestn");
        EXPECT_EQ(screen.chkSelect.caption(), "Select All");
        driver.click("chkSelect");
        EXPECT_TRUE(screen.lstDestn.selected(0));
        EXPECT_EQ(screen.chkSelect.caption(), "UnSelect All");
        // The dates move on after the stations were listed. The ticked station stays valid, but no
        // consignment falls in the new period.
        screen.dtpFromDate.setValue(At(Today() + days{1}));
        screen.dtpToDate.setValue(At(Today() + days{1}));
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"There is No Records"});
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        // Nothing found keeps the buttons as they were: off since the load.
        EXPECT_FALSE(screen.cmdExcel.enabled() || screen.cmdPrint.enabled() || screen.cmdUpdate.enabled());
        driver.focus("lstDestn");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
}

TEST_F(DeliveryExpensesReportTest, TheWorkbookIsNamedByTypeAndDatesWithItsHeadingLines) {
    received("MAA", 1001, 2.5);
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Incoming");
        driver.click("cmdShow");
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
    });
    // The file name is built from the type and both dates, which are the same day here because the
    // screen is used with one day as its period.
    const std::filesystem::path file =
        ExcelExportFolder() / "Delivery_Expenses_Report_Incoming_14-Jan-25_14-Jan-25.xlsx";
    ASSERT_TRUE(std::filesystem::exists(file));
    const office::Workbook book = office::WorkbookReader::read(file);
    const office::Worksheet& sheet = book.activeSheet();
    EXPECT_EQ(sheet.cell(0, 0).displayText(), "The Tarvolan - Orvanta");
    EXPECT_EQ(sheet.cell(1, 0).displayText(),
              "Delivery Expenses Report Incoming - From Date 14-Jan-25 - To Date 14-Jan-25");
    EXPECT_EQ(sheet.cell(2, 0).displayText(), " Delivery Type :Incoming");
    // Cells count from 0, so the first consignment is on the sheet's sixth row, below the heading
    // lines, and the total follows directly.
    EXPECT_EQ(sheet.cell(5, 2).displayText(), "1001");
    EXPECT_EQ(sheet.cell(6, 2).displayText(), "Total");
}

TEST_F(DeliveryExpensesReportTest, UpdatePostsEachChargeOnceAndStaysOffUntilTheNextShow) {
    received("MAA", 1001, 2.5);
    received("MAA", 1002, 2.4);
    // The Update is pressed in two rounds over the same two consignments. The first posts both,
    // and the second finds them posted already and reports "0 of 2", so a repeated Update can't
    // charge anything twice.
    for (const char* expected : {"2 of 2", "0 of 2"}) {
        open([&](frmDeliveryExpensesRpt& screen) {
            chooseStations(screen, "Incoming");
            driver.click("cmdShow");
            // One answer is for the question and one for the message that tells the result.
            driver.answerDefault();
            driver.answerDefault();
            driver.click("cmdUpdate");
            const Lines prompts = takePrompts();
            ASSERT_EQ(prompts.size(), 2u);
            EXPECT_EQ(prompts[0], "Are You Sure to Update");
            EXPECT_EQ(prompts[1], "Successfully Updated...\n" + std::string(expected) +
                                      " consignments posted were new.");
            EXPECT_FALSE(screen.cmdUpdate.enabled());
            EXPECT_FALSE(screen.fraUpdate.visible());
            EXPECT_EQ(screen.StatusBar1.panelText(1), "RO Accounts - MAA 1002");
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        });
    }
    EXPECT_EQ(posted(), 2);

    // A posting the accounts refuse stops there and names its row.
    db::Connection::open(station.settings(), station.settings().accountsDatabase, std::chrono::seconds(30))
        ->execute("DROP TABLE TBL_RO_INCOMING_CONSIGNMENTS");
    // The table the postings go into has just been dropped, so the first row already fails.
    // Exactly two prompts, the question and one failure, show that the second row wasn't tried.
    // The screen must come back usable, with Exit on and the progress frame hidden.
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Incoming");
        driver.click("cmdShow");
        driver.answerDefault();
        driver.answerDefault();
        driver.click("cmdUpdate");
        const Lines prompts = takePrompts();
        ASSERT_EQ(prompts.size(), 2u);
        EXPECT_EQ(prompts[1].rfind("The consignment MAA 1001 (row 1) was not posted: ", 0), 0u) << prompts[1];
        EXPECT_TRUE(screen.cmdExit.enabled());
        EXPECT_FALSE(screen.fraUpdate.visible());
    });
}

// A busy period read through a relay that stops the answer part way, as a
// server stopped in the middle of it, once in the rows and once in the total:
// the grid keeps no row, and Excel, Print and Update, which an earlier Show
// enabled, stay off until a Show comes whole.
TEST_F(DeliveryExpensesReportTest, AShowCutShortLeavesNoRowsAndNothingToExportPrintOrPost) {
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the relay stands before a database server";
    // The first cut lets 64 * 1024 bytes through and has to fall among the rows, so the answer
    // must be longer than that. With 3000 lines about 22 bytes a line are enough.
    constexpr int kBusyLines = 3000;
    manyReceived("MAA", kBusyLines);
    const auto commands = [](const frmDeliveryExpensesRpt& screen) {
        return std::vector<bool>{screen.cmdExcel.enabled(), screen.cmdPrint.enabled(), screen.cmdUpdate.enabled()};
    };
    const std::vector<bool> on(3, true), off(3, false);
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Incoming");
        driver.click("cmdShow");
        // The two rows beyond the consignments are the heading and the total.
        ASSERT_EQ(screen.msgGrid.rows(), kBusyLines + 2);
        ASSERT_EQ(commands(screen), on);
        // Each through a new connection, which sends the statements' texts again.
        const std::function<void(testing::ServerProxy&)> cuts[] = {
            [](testing::ServerProxy& relay) { relay.cutAnswerTo("Remarks, Weight, Amount FROM", 64 * 1024); },
            [](testing::ServerProxy& relay) { relay.withholdAnswerTo("SUM(Amount) FROM"); },
        };
        // Each round cuts a different statement, the one that reads the rows and the one that sums
        // them. The second matters because all the rows have arrived by then and still mustn't
        // stay in the grid.
        for (const auto& cut : cuts) {
            testing::ServerProxy& relay = relayMainConnection();
            cut(relay);
            driver.answerDefault();
            driver.click("cmdShow");
            expectShowCutShort(relay, screen.msgGrid);
            EXPECT_EQ(commands(screen), off);

            // The whole Show proves that the screen recovers, and it also switches the three
            // buttons on again. Without that the next round would start with them off, and its
            // check for `off` would prove nothing.
            driver.click("cmdShow");
            EXPECT_EQ(screen.msgGrid.rows(), kBusyLines + 2);
            EXPECT_EQ(row(screen.msgGrid, kBusyLines + 1)[2], "Total");
            EXPECT_EQ(commands(screen), on);
        }
    });
    EXPECT_EQ(posted(), 0);
}

// A Show refused for want of a ticked station after a whole one, on the
// screens whose Show asks for one: the grid holds its headings alone, and
// the commands on its rows stay off until a Show comes whole again.
TEST_F(DeliveryExpensesReportTest, AShowRefusedAfterAWholeOneLeavesNothingToExportPrintOrPost) {
    received("MAA", 1001, 2.5);
    received("BLR", 2001, 1.0);
    // Holds references into an open screen, so it may be used only while the script runs inside
    // `open` or `openCumulative`. That is why the script is handed to the screen's opener and no
    // `Ready` is ever returned.
    struct Ready {
        ui::ListBox& stations;
        ui::FlexGrid& grid;
        std::vector<ui::CommandButton*> rowCommands;
    };
    using Script = std::function<void(const Ready&)>;
    // The two screens reach a ticked station list by different ways and differ in their buttons:
    // the cumulative one has no Update. The script sees only the list, the grid and the buttons,
    // so both go through the same steps.
    const struct Case {
        const char* screen;
        std::function<void(const Script&)> onReady;
    } cases[] = {
        {"delivery expenses",
         [&](const Script& script) {
             open([&](frmDeliveryExpensesRpt& screen) {
                 chooseStations(screen, "Incoming");
                 script({screen.lstDestn, screen.msgGrid, {&screen.cmdExcel, &screen.cmdPrint, &screen.cmdUpdate}});
             });
         }},
        {"cumulative",
         [&](const Script& script) {
             openCumulative([&](frmDeliveryExpensesCumRpt& screen) {
                 processAll();
                 script({screen.lstDestn, screen.msgGrid, {&screen.cmdExcel, &screen.cmdPrint}});
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        c.onReady([&](const Ready& ready) {
            const auto enabled = [&] {
                std::vector<bool> states;
                for (const ui::CommandButton* command : ready.rowCommands) states.push_back(command->enabled());
                return states;
            };
            const std::vector<bool> on(ready.rowCommands.size(), true), off(ready.rowCommands.size(), false);
            driver.click("cmdShow");
            // More than two rows means that a heading, at least one line and the total are there.
            // The buttons are checked as on first, so that finding them off later means the
            // refusal did it.
            ASSERT_GT(ready.grid.rows(), 2);
            ASSERT_EQ(enabled(), on);
            // Everything is unticked by hand while the rows of the last Show still stand in the
            // grid. Show must clear them although it never gets as far as the database.
            for (int i = 0; i < ready.stations.listCount(); ++i) ready.stations.setSelected(i, false);
            driver.answerDefault();
            driver.click("cmdShow");
            EXPECT_EQ(takePrompts(), Lines{"Select Any one Destination"});
            EXPECT_EQ(testing::GridCells(ready.grid).size(), 2u) << "the heading and one empty row";
            EXPECT_EQ(enabled(), off);
            // Index 1 exists because two stations have consignments. A single tick is enough for
            // Show to work again.
            ready.stations.setSelected(1, true);
            driver.click("cmdShow");
            EXPECT_GT(ready.grid.rows(), 2);
            EXPECT_EQ(enabled(), on);
        });
    }
}

// The server stopped as an action begins, with every station ticked: the
// first statement finds it gone and the action tells so, once, whatever
// stations, rows or statements were still to come; nothing is printed or
// posted. Once it is back a Show and a Print are whole.
TEST_F(DeliveryExpensesReportTest, AnActionWithTheServerStoppedTellsItOnceAndPrintsOrPostsNothing) {
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the relay stands before a database server";
    // Each of the three stations gets one incoming and one outgoing line, numbered from 3001 on,
    // so either type shows three rows.
    long long number = 3000;
    for (const char* code : {"MAA", "BLR", "DEL"}) {
        received(code, ++number, 2.5);
        sent(code, ++number, 2.5);
    }
    const struct {
        const char* action;
        const char* type;
        const char* button;
        // The relay recognises the action by this piece of its SQL, so it has to match the
        // statement that action sends first. When the wording of a query changes, the piece here
        // has to change with it.
        const char* statement;  // a piece of the text the server is gone at
        Lines asked;            // what is asked before
    } cases[] = {
        {"Print incoming", "Incoming", "cmdPrint", "CityName FROM VW_RO_DELIVERY_EXP_DETAILS", {}},
        {"Print outgoing", "Outgoing", "cmdPrint", "Destination FROM VW_RO_OUTGOING_EXP_DETAILS", {}},
        {"Update", "Incoming", "cmdUpdate", "(MONTH_YEAR, IMF_DATE, ORIGIN", {"Are You Sure to Update"}},
        {"Show", "Incoming", "cmdShow", "Remarks, Weight, Amount FROM", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        open([&](frmDeliveryExpensesRpt& screen) {
            chooseStations(screen, c.type);
            ASSERT_EQ(TickedCodes(screen.lstDestn).size(), 3u);
            driver.click("cmdShow");
            ASSERT_EQ(screen.msgGrid.rows(), 5) << "three rows and the total";
            // Earlier cases end by printing, so the jobs are counted afresh and compared with this
            // number.
            const std::size_t jobs = printer->jobs().size();
            testing::ServerProxy& relay = relayMainConnection();
            relay.dropTextWith(c.statement);
            relay.setServerAway(true);
            // The loop runs to `<=` to queue one answer more than there are questions: Print needs
            // one for the failure message alone, Update needs one for its question and one for the
            // failure.
            for (std::size_t i = 0; i <= c.asked.size(); ++i) driver.answerDefault();
            driver.click(c.button);
            const Lines told = takePrompts();
            // The server comes back before anything is checked, since the second half of the case
            // needs it for a whole Show and Print.
            relay.setServerAway(false);
            EXPECT_TRUE(relay.answerWithheld());
            // With three stations ticked a failure told for each would give three messages. Just
            // one is allowed after the questions.
            ASSERT_EQ(told.size(), c.asked.size() + 1) << ::testing::PrintToString(told);
            EXPECT_EQ(Lines(told.begin(), told.end() - 1), c.asked);
            EXPECT_NE(told.back().find("database server"), std::string::npos) << told.back();
            EXPECT_EQ(printer->jobs().size(), jobs);
            EXPECT_TRUE(screen.visible());

            driver.click("cmdShow");
            EXPECT_EQ(screen.msgGrid.rows(), 5);
            driver.click("cmdPrint");
            EXPECT_EQ(takePrompts(), Lines{});
            // One statement for each of the three stations, so the relay's stop left nothing
            // behind that holds up a later print.
            EXPECT_EQ(printer->jobs().size(), jobs + 3);
        });
    }
    // Nothing was posted in any of the cases, which includes the Update whose question was
    // answered before the server was found gone.
    EXPECT_EQ(posted(), 0);
}

// Scenario: an origin of the home state in a GST month.
TEST_F(DeliveryExpensesReportTest, TheIncomingStatementCarriesItsReferenceTaxesWordsAndNotes) {
    // The charges add up to 150 + 315 + 540 = 1005.00. At 9 % the two taxes are 90.45 each, and
    // 1185.90 is payable, printed as 1186.00.
    received("MAA", 1001, 10);    // 150.00
    received("MAA", 1002, 20.5);  // 21 kg: 315.00
    received("MAA", 1003, 35.6);  // 36 kg: 540.00
    // The statement is printed twice to see that the reference number is drawn for the first one
    // only. A new number for each print would show 1002 in the second round.
    for (int round = 0; round < 2; ++round) {
        open([&](frmDeliveryExpensesRpt& screen) {
            chooseStations(screen, "Incoming");
            driver.click("cmdShow");
            driver.click("cmdPrint");
        });
        ASSERT_EQ(printer->jobs().back().settings.formName, "VKM3");
        // `this->` is needed because the variable has the name of the method: from its own
        // initializer on, plain `pages` means the variable.
        const auto pages = this->pages();
        ASSERT_EQ(pages.size(), 1u);
        const Lines& p = pages[0];
        // Finds a line by its start and gives the first match. When there is none it records a
        // failure and gives the last line, so that the direct uses `p[at(...)]` still read a line
        // and the other checks go on.
        const auto at = [&](const std::string& start) {
            for (std::size_t i = 0; i < p.size(); ++i)
                if (p[i].rfind(start, 0) == 0) return i;
            ADD_FAILURE() << "no line " << start;
            return p.size() - 1;
        };
        EXPECT_EQ(p[at("  Delivery")], "  Delivery Expenses Statement for  From :14-Jan-25 To :14-Jan-25");
        EXPECT_EQ(p[at("  To")], "  To" + std::string(60, ' ') + "Page No: 1");
        EXPECT_EQ(p[at("       The")], "       The Tarvolan" + std::string(20, ' ') + "Ref. No.:ZNP/DC/2024-25/1001");
        EXPECT_EQ(p[at("       MAA")], "       MAA        - Chennai                         Date:14-01-2025");
        EXPECT_EQ(p[at("  S.No")], "  S.No Consign. No.       Date   Pieces Wgt Kgs. Amount");
        EXPECT_EQ(p[at("  1 ")], "  1    1001           14-01-2025     1   10.000   150.00");
        // The lines that follow are checked by their distance from this one, so a line added to or
        // taken from the totals or the notes shifts all the offsets after it.
        const std::size_t total = at(std::string(22, ' ') + "Total");
        EXPECT_EQ(p[total - 1], kRule);
        EXPECT_EQ(p[total], std::string(22, ' ') + "Total Amount              " + " 1005.00");
        EXPECT_EQ(p[total + 1], std::string(22, ' ') + "CGST Amount @  9.00       " + "   90.45");
        EXPECT_EQ(p[total + 2], std::string(22, ' ') + "SGST Amount @  9.00       " + "   90.45");
        EXPECT_EQ(p[total + 3], std::string(22, ' ') + "Amount Payable            " + " 1186.00");
        EXPECT_EQ(p[total + 4], kRule);
        EXPECT_EQ(p[total + 5].substr(0, 26), "  Rupees One Thousand One ");
        EXPECT_EQ(p[total + 5].substr(p[total + 5].size() - 6), " only.");
        EXPECT_EQ(p[total + 8], "  NOTE :");
        EXPECT_EQ(p[total + 9], "       PAN  Number : AAACT1234Z");
        EXPECT_EQ(p[total + 13], "  3. Computer Generated Statement hence Signature Not Required.");
        EXPECT_EQ(p[total + 15].substr(0, 22), "  Print Out Date/Time ");
        EXPECT_EQ(invoiceNo(), 1001) << "a second statement of the month shows the same reference";
    }
}

// The statement's taxes to the paisa and its amount payable to the rupee,
// each a half to the even neighbour: at 10.50 a kilogram 9 kg give 94.50,
// whose 9 % is 8.505; beside it 8 kg give 84.00, whose 9 % is 7.56.
TEST_F(DeliveryExpensesReportTest, TheStatementsTaxesAndAmountPayableRoundAHalfToTheEvenNeighbour) {
    // The first case has a half at both steps: 8.505 goes down to 8.50, and 94.50 + 8.50 + 8.50 =
    // 111.50 goes up to 112. For 17 kg the tax of 16.065 becomes 16.06 where rounding up would
    // print 16.07, and 178.50 + 32.12 = 210.62 gives 211.
    rate(10.5);
    const struct {
        double weight;
        const char *total, *tax, *payable;
    } cases[] = {{9, "94.50", "8.50", "112.00"}, {8, "84.00", "7.56", "99.00"}, {17, "178.50", "16.06", "211.00"}};
    long long number = 2000;
    for (const auto& c : cases) {
        // Without this the statement would also list the consignments of the earlier cases and its
        // total would be theirs as well.
        common::gMainConnection->execute("DELETE FROM Run_Manifest");
        received("MAA", ++number, c.weight);
        open([&](frmDeliveryExpensesRpt& screen) {
            chooseStations(screen, "Incoming");
            driver.click("cmdShow");
            driver.click("cmdPrint");
        });
        const auto printed = pages();
        ASSERT_FALSE(printed.empty());
        // Collects what follows the last blank of each labelled line, in the order printed: total,
        // CGST, SGST, payable. The width of the labels and the padding therefore don't matter
        // here.
        Lines amounts;
        for (const std::string& line : printed[0])
            for (const char* label : {"Total Amount", "CGST Amount", "SGST Amount", "Amount Payable"})
                if (line.find(label) != std::string::npos) amounts.push_back(line.substr(line.find_last_of(' ') + 1));
        EXPECT_EQ(amounts, (Lines{c.total, c.tax, c.tax, c.payable})) << c.weight << " kg";
    }
}

// The heading's city name keeps its 30 characters: a longer one is cut, a
// name outside ASCII is padded by its characters, and the date stays in
// its column.
TEST_F(DeliveryExpensesReportTest, TheHeadingCityNameTakesThirtyCharactersWhateverItsLength) {
    struct Case {
        const char* code;
        std::string name;
        std::string field;
    };
    // The three names lie on either side of the limit. The first is cut after 30 characters. The
    // second has 16 characters but already 30 bytes in UTF-8, so padding counted in bytes would
    // add nothing where 14 blanks are due. The third fits exactly and is neither cut nor padded.
    const Case cases[] = {
        {"LKO", "Lucknow Charbagh Transport Nagar Hub", "Lucknow Charbagh Transport Nag"},
        {"VNS", "वाराणसी Varanasi", "वाराणसी Varanasi" + std::string(14, ' ')},
        {"AGR", std::string(30, 'A'), std::string(30, 'A')},
    };
    int number = 2000;
    // The first case sets the date's place and the others are measured against it. What is tested
    // is that the column stays the same, not where on the paper it is.
    std::optional<double> dateAt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName, Region) VALUES (?, ?, 'UP')",
                                 {std::string(c.code), c.name});
        received(c.code, ++number, 10);
        open([&](frmDeliveryExpensesRpt& screen) {
            // The stations of earlier cases still have their consignments, so the case ticks its
            // own code alone.
            chooseStations(screen, "Incoming", {c.code});
            driver.click("cmdShow");
            driver.click("cmdPrint");
        });
        const Lines page = pages().at(0);
        const std::string expected = "       " + std::string(c.code) + std::string(7, ' ') + " - " + c.field +
                                     "  Date:14-01-2025";
        // A name outside ASCII is drawn from its column, the date from its
        // own whatever the name's faces measure.
        const bool ascii = std::ranges::all_of(c.name, [](char ch) { return (ch & 0x80) == 0; });
        if (ascii) {
            EXPECT_NE(std::find(page.begin(), page.end(), expected), page.end()) << expected;
        }
        const gfx::DrawnPage& drawn = printer->jobs().back().pages.at(0);
        const std::vector<testing::PlacedText> date = testing::PlacesOf(drawn, "Date:14-01-2025");
        ASSERT_EQ(date.size(), 1u);
        if (!dateAt) dateAt = date[0].x;
        EXPECT_NEAR(date[0].x, *dateAt, 0.5) << testing::Points(date[0].x - *dateAt) << " pt off its column";
        // Looks for the first word of the name, which the cut at 30 characters leaves whole. A
        // name without a blank is searched for in full, as `find` then gives npos.
        EXPECT_EQ(testing::PlacesOf(drawn, c.name.substr(0, c.name.find(' '))).size(), 1u);
    }
}

TEST_F(DeliveryExpensesReportTest, FiftyLinesPutTheTotalsOnANewPageUnderTheSameReference) {
    // Both counts take two pages for different reasons: 50 lines fill the first page and leave no
    // room for the totals, while 51 also carry a line over.
    for (int lines : {50, 51}) {
        SCOPED_TRACE(lines);
        gMainConnection->execute("DELETE FROM Run_Manifest");
        manyReceived("MAA", lines);
        open([&](frmDeliveryExpensesRpt& screen) {
            chooseStations(screen, "Incoming");
            driver.click("cmdShow");
            driver.click("cmdPrint");
        });
        const auto pages = this->pages();
        ASSERT_EQ(pages.size(), 2u);
        for (const Lines& page : pages) {
            int references = 0;
            // Each comparison adds 0 or 1. Exactly one on each page means the second page repeats
            // the reference instead of drawing a new number or leaving it out.
            for (const std::string& line : page) references += line.find("Ref. No.:ZNP/DC/2024-25/1001") != std::string::npos;
            EXPECT_EQ(references, 1);
        }
        EXPECT_NE(std::find(pages[1].begin(), pages[1].end(), "  To" + std::string(60, ' ') + "Page No: 2"),
                  pages[1].end());
        int lastOfFirst = 0;
        for (const std::string& line : pages[0]) lastOfFirst += line.rfind("  50   ", 0) == 0;
        EXPECT_EQ(lastOfFirst, 1);
        EXPECT_EQ(pages[0].back(), kRule);
        int onSecond = 0;
        for (const std::string& line : pages[1]) onSecond += line.rfind("  51   ", 0) == 0;
        EXPECT_EQ(onSecond, lines == 51 ? 1 : 0);
    }
}

// Another region, none, or no CityMaster row: IGST. A month before GST:
// the service-tax lines and both firm numbers.
TEST_F(DeliveryExpensesReportTest, OtherStatesPayIgstAndAServiceTaxMonthGetsItsLines) {
    // At 15.00 a kilogram each station is charged 150.00, and 18 % of that is 27.00, so the same
    // tax line is expected in all three jobs.
    received("BLR", 2001, 10);
    received("DEL", 3001, 10);
    received("HYD", 4001, 10);
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Incoming");
        driver.click("cmdShow");
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printer->jobs().size(), 3u);
    for (const auto& job : printer->jobs()) {
        bool igst = false;
        // Looks through every page of the job, since the tax line stands with the totals and these
        // may be on a later page than the first.
        for (const auto& page : job.pages)
            for (const std::string& line : testing::PageLines(page))
                igst = igst || line == std::string(22, ' ') + "IGST Amount @ 18.00       " + "   27.00";
        EXPECT_TRUE(igst);
    }
    gGstStatus = "";
    gMainConnection->execute("INSERT INTO ServiceTax (EffectDate, TaxRate, SBC_TaxRate, KKC_TaxRate) "
                             "VALUES (?, 14, 0.5, 0.5)",
                             {db::DateTime::date(2016, 6, 1)});
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Incoming", {"BLR"});
        driver.click("cmdShow");
        driver.click("cmdPrint");
    });
    const Lines p = pages()[0];
    const auto has = [&](const std::string& line) { return std::find(p.begin(), p.end(), line) != p.end(); };
    // On 150.00 the service tax is 21.00 and the two cesses are 0.75 each, which makes 172.50.
    // This amount payable keeps its paise, while the GST statement prints whole rupees.
    EXPECT_TRUE(has(std::string(22, ' ') + "Total" + std::string(20, ' ') + "  150.00"));
    EXPECT_TRUE(has(std::string(22, ' ') + "Service Tax 14.00" + std::string(8, ' ') + "   21.00"));
    EXPECT_TRUE(has(std::string(14, ' ') + "Swatchh Bharat Cess  0.50" + std::string(8, ' ') + "    0.75"));
    EXPECT_TRUE(has(std::string(14, ' ') + "Krishi Kalyan Cess    0.50" + std::string(8, ' ') + "    0.75"));
    EXPECT_TRUE(has(std::string(22, ' ') + "Amount Payable " + std::string(10, ' ') + "  172.50"));
    EXPECT_TRUE(has("       PAN  Number : AAACT1234Z     Service Tax Registration No.: AAACT1234ZST001"));
}

TEST_F(DeliveryExpensesReportTest, TheOutgoingStatementListsTheBookingsWithPiecesAndCharges) {
    rate(10);
    // At 10.00 a kilogram 2.5 kg counts as 3 and 2.4 kg as 2, giving 30.00 and 20.00. The second
    // booking has four pieces and still costs 20.00: the charge follows the weight, not the
    // pieces.
    sent("BLR", 5001, 2.5);
    sent("BLR", 5002, 2.4, 4);
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Outgoing");
        driver.click("cmdShow");
        driver.click("cmdPrint");
    });
    const auto pages = this->pages();
    ASSERT_EQ(pages.size(), 1u);
    const Lines& p = pages[0];
    const auto has = [&](const std::string& line) { return std::find(p.begin(), p.end(), line) != p.end(); };
    EXPECT_TRUE(has("  Outgoing Statement for  From :14-Jan-25 To :14-Jan-25"));
    EXPECT_TRUE(has("       BLR        - Bangalore"));
    EXPECT_TRUE(has("  S.No Consignment No Bkg Date   Pieces Wgt Kgs. Amount"));
    EXPECT_TRUE(has("  1    5001           14-01-2025     1    2.500   30.00"));
    EXPECT_TRUE(has("  2    5002           14-01-2025     4    2.400   20.00"));
    EXPECT_TRUE(has(std::string(22, ' ') + "Total" + std::string(20, ' ') + "   50.00"));
    EXPECT_EQ(p[p.size() - 2], kRule);
    // The reference is drawn, not printed.
    EXPECT_EQ(invoiceNo(), 1001);
    for (const std::string& line : p) EXPECT_EQ(line.find("Ref. No."), std::string::npos);

    // One line more than a page holds, so the 51st booking opens the list on the second page, with
    // just four lines printed after it.
    manySent("DEL", 51);
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Outgoing", {"DEL"});
        driver.click("cmdShow");
        driver.click("cmdPrint");
    });
    const auto more = this->pages();
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[0].back(), kRule);
    EXPECT_EQ(more[1][more[1].size() - 5].rfind("  51   ", 0), 0u);
}

// A value wider than its field is printed whole: the line grows.
TEST_F(DeliveryExpensesReportTest, AValueWiderThanItsFieldIsPrintedWhole) {
    rate(10);
    // The number has 15 digits and its field 14 characters. It pushes the date and everything
    // after it one column to the right, and no digit is lost.
    sent("BLR", 123456789012345, 1.0);
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Outgoing");
        driver.click("cmdShow");
        driver.click("cmdPrint");
    });
    const Lines p = pages()[0];
    EXPECT_NE(std::find(p.begin(), p.end(), "  1    123456789012345 14-01-2025     1    1.000   10.00"), p.end());
}

// The dot-matrix style: no margin, its own fonts, titles centred on 40.
TEST_F(DeliveryExpensesReportTest, OnADotMatrixPrinterTheLinesStartAtTheEdge) {
    // The style must be set before the screen prints. The same line begins with two blanks in the
    // other tests and at the very edge here.
    UseDotMatrixStyle();
    rate(10);
    sent("BLR", 5001, 2.5);
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Outgoing");
        driver.click("cmdShow");
        driver.click("cmdPrint");
    });
    const Lines p = pages()[0];
    EXPECT_NE(std::find(p.begin(), p.end(), "1    5001           14-01-2025     1    2.500   30.00"), p.end());
    EXPECT_NE(std::find(p.begin(), p.end(), std::string(13, ' ') + "ZENPUR EXPRESS"), p.end());
    EXPECT_EQ(p.back().rfind("Print Out Date/Time ", 0), 0u);
}

TEST_F(DeliveryExpensesReportTest, AStationWithoutRowsPrintsNothingAndDrawsNoReference) {
    received("MAA", 1001, 2.5);
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Incoming");
        // The statements are called directly for a station with nothing to print, which the
        // buttons wouldn't do because BLR isn't in the list.
        screen.PrintIncomingStatement("BLR");
        screen.PrintOutgoingStatement("BLR");
    });
    EXPECT_TRUE(printer->jobs().empty());
    // The counter still has no number at all. So a statement must find its rows before it draws a
    // reference, or each empty station would use one up.
    EXPECT_TRUE(admin->query("SELECT INVOICE_NO FROM TBL_RO_INVOICE_MASTER").field(std::size_t{0}).isNull());
    EXPECT_TRUE(takePrompts().empty());
}

TEST_F(DeliveryExpensesReportTest, TheCumulativeReportSetsEachCitysReceivedAgainstSent) {
    // Each consignment is rounded to whole kilograms by itself: MAA's 2.5 and 2.4 kg count as 3
    // and 2 and cost 50.00, while the weight column shows the true sum of 4.900.
    rate(10);
    received("MAA", 1001, 2.5);  // 30
    received("MAA", 1002, 2.4);  // 20
    received("BLR", 2001, 1.0);  // 10
    sent("MAA", 5001, 7.0);      // 70
    sent("DEL", 5002, 0.5);      // 10
    // Another PC's comparison of another period stays its own.
    const db::ServerSettings other = testing::OtherPc(station.settings(), "OTHER-PC");
    auto otherPc = db::Connection::open(other, testing::kTestMonth, std::chrono::seconds(30));
    db::Command elsewhere(*otherPc, "SP_DELIVERY_EXPENSES_CUM_RPT");
    elsewhere.addInput("From", db::Value::Kind::Text, "2024-01-01").addInput("To", db::Value::Kind::Text, "2024-01-31");
    elsewhere.execute();
    // Lies 400 days back, outside the period, so HYD doesn't become a fourth city in the list.
    received("HYD", 3001, 4.0, Today() - days{400});
    openCumulative([&](frmDeliveryExpensesCumRpt& screen) {
        EXPECT_EQ(screen.caption(), "Delivery Expenses Cumulative Report");
        EXPECT_FALSE(screen.cmdProcess.enabled());
        processAll();
        EXPECT_EQ(screen.lstDestn.listCount(), 3);
        driver.click("cmdShow");
        const ui::FlexGrid& grid = screen.msgGrid;
        EXPECT_EQ(row(grid, 0), (Lines{"SNo", "City Code", "City Name", "IMF Weight", "OMF Weight", "Diff Weight",
                                       "Delvy Amount", "OMF Amount", "Diff Amount"}));
        // The differences are sent less received: BLR sent nothing, so it shows -1.000 and -10.00,
        // and MAA shows 7.000 - 4.900 = 2.100. The total row adds the signed differences, with
        // weights to two places where the lines have three.
        EXPECT_EQ(row(grid, 1), (Lines{"1", "BLR", "Bangalore", "1.000", "0.000", "-1.000", "10.00", "0.00", "-10.00"}));
        EXPECT_EQ(row(grid, 2), (Lines{"2", "DEL", "", "0.000", "0.500", "0.500", "0.00", "10.00", "10.00"}));
        EXPECT_EQ(row(grid, 3), (Lines{"3", "MAA", "Chennai", "4.900", "7.000", "2.100", "50.00", "70.00", "20.00"}));
        EXPECT_EQ(row(grid, 4), (Lines{"", "", "Total", "5.90", "7.50", "1.60", "60.00", "80.00", "20.00"}));
        driver.answerDefault();  // where the workbook went
        driver.click("cmdExcel");
    });
    EXPECT_TRUE(std::filesystem::exists(ExcelExportFolder() / "Delivery_Expenses_CUM_RPT_14-Jan-25_14-Jan-25.xlsx"));
}

// The older statement: always service tax, its own captions, words alone.
TEST_F(DeliveryExpensesReportTest, TheCumulativeScreenPrintsTheOlderStatementOfEachTickedCity) {
    rate(10);
    gMainConnection->execute("INSERT INTO ServiceTax (EffectDate, TaxRate, SBC_TaxRate, KKC_TaxRate) "
                             "VALUES (?, 14, 0.5, 0.5)",
                             {db::DateTime::date(2016, 6, 1)});
    received("MAA", 1001, 2.5);
    received("BLR", 2001, 1.0);
    openCumulative([&](frmDeliveryExpensesCumRpt&) {
        processAll();
        driver.click("cmdShow");
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printer->jobs().size(), 2u);
    // The cities are printed in the order of the list, BLR and then MAA, so the second job is
    // MAA's and has the second reference, 1002. On its 30.00 the service tax is 4.20 and a cess of
    // 0.50 % is 0.15.
    const Lines p = testing::PageLines(printer->jobs()[1].pages[0]);
    const auto has = [&](const std::string& line) { return std::find(p.begin(), p.end(), line) != p.end(); };
    EXPECT_TRUE(has("  S.No Consignment No IMF Date   Pieces Wgt Kgs. Amount"));
    EXPECT_TRUE(has("  1              1001 14-01-2025     1    2.500   30.00"));
    EXPECT_TRUE(has("       The Tarvolan" + std::string(20, ' ') + "Ref. No.:ZNP/DC/2024-25/1002"));
    EXPECT_TRUE(has(std::string(22, ' ') + "Service Tax 14.00" + std::string(8, ' ') + "   4.20"));
    EXPECT_TRUE(has(std::string(15, ' ') + "Krishi Kalyan Cess  0.50" + std::string(8, ' ') + "   0.15"));
    EXPECT_TRUE(has("  1. Service Tax suffered at the time of booking at Origin Station."));
    EXPECT_TRUE(has("       PAN  Number : AAACT1234Z     Service Tax Registration Number : AAACT1234ZST001"));
    EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const std::string& l) { return l.find("Rupees") != std::string::npos; }),
              0);
}

// Without a financial year for the From date each statement stops before its
// first line and says why; the next ticked station is tried all the same.
TEST_F(DeliveryExpensesReportTest, ARefusedReferenceStopsEachStatementBeforeItsFirstLine) {
    // The reference is drawn from a row of this table that covers the From date. Without one no
    // number can be given, so the statement has to stop before it opens a job.
    admin->execute("DELETE FROM TBL_RO_INVOICE_MASTER");
    received("MAA", 1001, 2.5);
    received("BLR", 2001, 2.5);
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Incoming");
        driver.click("cmdShow");
        driver.answerDefault();
        driver.answerDefault();
        driver.click("cmdPrint");
        // A number can't become a string, so the braces here mean two copies of the text and not a
        // list of two entries. There is one for each ticked station, so the first refusal doesn't
        // end the run.
        EXPECT_EQ(takePrompts(), (Lines{2, "There is No Financial Year Settings for this Date. Kindly Contact "
                                           "Administrator"}));
        EXPECT_TRUE(screen.cmdPrint.enabled());
    });
    EXPECT_TRUE(printer->jobs().empty());
    EXPECT_EQ(admin->query("SELECT COUNT(*) FROM TBL_RO_INVOICE_DETAILS").field(std::size_t{0}).asInteger(), 0);
}

TEST_F(DeliveryExpensesReportTest, TheStatementOnThePdfPrinterIsSoundWithItsColumnsInLine) {
    // The consignment numbers have 4 and 12 digits, and the amounts run from 45.00 to 1800.00.
    // Lines of such different widths show whether the columns hold on the page.
    received("MAA", 1001, 10);
    received("MAA", 123456789012, 2.5);
    received("MAA", 1003, 120.25);
    // The printed file is made by making the PDF printer the current one, which the statements
    // print to.
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    open([&](frmDeliveryExpensesRpt& screen) {
        chooseStations(screen, "Incoming");
        driver.click("cmdShow");
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    int status = -1;
    gfx::tools::run("qpdf --check " + gfx::tools::quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    // `-layout` keeps the places of the texts, and `-fixed 6` takes each character as 6 points
    // wide, so a column of the page becomes an index into the line.
    const std::string text = gfx::tools::run("pdftotext -layout -fixed 6 " + gfx::tools::quote(pdf) + " -");
    EXPECT_NE(text.find("Ref. No.:ZNP/DC/2024-25/1001"), std::string::npos) << text;
    // The dates of the lines start, and their amounts end, in one column.
    std::istringstream rows(text);
    // Sets keep a repeated value once, so a size of 1 means that all the lines agree on the
    // column.
    std::set<std::size_t> dates, amountEnds;
    for (std::string row; std::getline(rows, row);) {
        const std::size_t date = row.find("14-01-2025");
        // The heading also has this date, after "Date:" and in another column, so it is left out
        // with the lines that have no date.
        if (date == std::string::npos || row.find("Date:") != std::string::npos) continue;
        dates.insert(date);
        amountEnds.insert(row.find_last_not_of(' '));
    }
    EXPECT_EQ(dates.size(), 1u) << text;
    EXPECT_EQ(amountEnds.size(), 1u) << text;
}

// A printer whose jobs fail when they are handed over.
class FailingPrinter : public gfx::RecordingPrinter {
public:
    using gfx::RecordingPrinter::RecordingPrinter;
    // While this is empty the printer works like the recording one. Once set, it makes every job
    // fail until it is emptied, which lets one printer stand for different errors in turn.
    std::optional<gfx::PrintError> failure;

protected:
    // Throws before the job is recorded, so a failed job never appears among the jobs. `throw
    // *failure` throws a copy and leaves the stored error for the next station.
    void submit(gfx::PrintJob job) override {
        if (failure) throw *failure;
        gfx::RecordingPrinter::submit(std::move(job));
    }
};

TEST_F(DeliveryExpensesReportTest, AnUnreachablePrinterIsToldForEachStationAndPrintStaysOn) {
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    received("MAA", 1001, 2.5);
    received("BLR", 2001, 2.5);
    // The clerk is told the same for both codes, so the screen must treat the two alike.
    for (int code : {482, 484}) {
        SCOPED_TRACE(code);
        failing.failure = gfx::PrintError::notAvailable("Failing Printer is not available", code);
        open([&](frmDeliveryExpensesRpt& screen) {
            chooseStations(screen, "Incoming");
            driver.click("cmdShow");
            driver.answerDefault();
            driver.answerDefault();
            driver.click("cmdPrint");
            // The messages are read whole, since `takePrompts` would give the texts without icon
            // and title. Two of them mean that the failure at the first station didn't keep the
            // second from being tried.
            ASSERT_EQ(driver.messages().size(), 2u);
            for (const auto& message : driver.messages()) {
                EXPECT_EQ(message.box.prompt, "Printer is not Connected. Contact Your Administrator");
                EXPECT_EQ(message.box.icon, ui::MsgIcon::Critical);
                EXPECT_EQ(message.box.title, "Despatchly");
            }
            // The second code expects exactly two messages again, so those of the first have to
            // go.
            driver.clearMessages();
            EXPECT_TRUE(screen.visible());
            EXPECT_TRUE(screen.cmdPrint.enabled());
        });
    }
}

} // namespace
} // namespace despatchly::invoices
