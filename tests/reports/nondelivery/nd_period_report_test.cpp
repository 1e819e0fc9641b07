// The non-delivery period report in its three kinds, each opened by its
// menu command: the NonDelivery routine's counts of this PC on the grid
// with their totals, the printout of that grid, its printer errors, and two
// PCs running the routine at once.

#include "nd_month_station.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "server/database_names.h"
#include "support/pc_processes.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::GridCells;
using testing::NDMonthStation;
using Cells = std::vector<std::vector<std::string>>;
using Lines = std::vector<std::string>;

// One form serves all three kinds; the menu item that opens it decides which is shown.
constexpr const char* kPeriodForm = "frmNonDelReport";
using testing::B;
using testing::kRule;
using testing::M;

// Each test starts with the ten actions of addMonth, consignments 700001 to 700010. Seven fall on
// the 10th and three on the 20th of January, so a test can choose a period with known counts or,
// from the 25th on, one with none.
struct NDPeriodReportTest : ::testing::Test, NDMonthStation {
    NDPeriodReportTest() { addMonth(); }

    // Opens the kind's screen, enters the range and the lists with Enter,
    // `branch` and `reason` picked on the way, and runs `script`.
    void run(const char* item, local_days from, local_days to, const std::string& branch, const std::string& reason,
             const std::function<void(ui::Form&)>& script) {
        // Each value is followed by Return, which carries the focus through the dates and lists
        // until it rests on cmdShow. An empty `branch` or `reason` leaves that list unrestricted.
        // The script runs with the form open and nothing shown yet, so it has to click cmdShow
        // itself.
        openFromMenu(item, kPeriodForm, [&](ui::Form& form) {
            driver.setDate("DTPFrom", At(from));
            driver.press(ui::key::Return);
            driver.setDate("DTPTo", At(to));
            driver.press(ui::key::Return);
            driver.pick("cboBCode", branch);
            driver.press(ui::key::Return);
            driver.pick("cboReason", reason);
            driver.press(ui::key::Return);
            script(form);
        });
    }
    // NonDelivery of one kind and range on `pc`, and the rows it left for
    // that PC: code, name and the three counts, or the consignment rows.
    static Cells runOn(db::Connection& pc, const std::string& kind, const std::string& from, const std::string& to) {
        // Calls the routine without the screen. The six inputs all bear the same name, so their
        // order alone tells them apart: kind, first day, last day and three left empty.
        db::Command routine(pc, "NonDelivery");
        for (const std::string& value : {kind, from, to, std::string(), std::string(), std::string()})
            routine.addInput("Value", db::Value::Kind::Text, value);
        routine.execute();
        Cells rows;
        // CLIENT_RUN() ties the rows to the connection that asks, so the query has to go through
        // the same `pc` that ran the routine. Ordering by code makes the result comparable row by
        // row.
        for (db::Recordset r = pc.query("SELECT Code, Name, Locals, Others, NonDelivery FROM NonDelivery_temp "
                                        "WHERE RunKey = CLIENT_RUN() ORDER BY Code");
             !r.eof(); r.moveNext()) {
            rows.emplace_back();
            for (std::size_t f = 0; f < r.fieldCount(); ++f) rows.back().push_back(r.field(f).asText());
        }
        return rows;
    }
};

// A summary page's header with its captions.
Lines summaryHeader(const std::string& code, const std::string& name, int pageNo = 1) {
    return {"",
            "",
            M + B(60) + "Page No  :  " + std::to_string(pageNo),
            "",
            M + B(6) + "ZENPUR EXPRESS CARGOS",
            "",
            M + B(15) + "ZENPUR",
            "",
            M + B(10) + "Non Delivery Report",
            "",
            kRule,
            M + "S.No " + code + B(11 - int(code.size())) + name + B(20) + "Local   Others  Total",
            kRule,
            ""};
}

TEST_F(NDPeriodReportTest, ReasonWiseCountsEachReasonLocalAndOthersWithColouredTotalsAndPrintsTheGrid) {
    run("mnuNonDeliveryReportReasonwise", Jan(1), Jan(31), "", "", [&](ui::Form& form) {
        EXPECT_EQ(form.get<ui::Label>("lblTitle").caption(), "Non Delivery Report - Reasonwise");
        EXPECT_EQ(static_cast<ui::ComboBox&>(driver.control("cboBCode")).listCount(), 3);
        EXPECT_EQ(static_cast<ui::ComboBox&>(driver.control("cboReason")).list(1), "ADDRESS INCOMPLETE");
        // Print is off until a Show has brought rows, and goes off again after printing, so a
        // second copy needs another Show.
        EXPECT_FALSE(driver.control("cmdPrint").enabled());
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        auto& grid = form.get<ui::FlexGrid>("msgArea");
        // The colour is read from the current cell, so row and column are set first; this moves
        // the grid's selection.
        const auto backOf = [&](int row, int col) {
            grid.setRow(row);
            grid.setCol(col);
            return grid.cellBackColor();
        };
        // Local counts the actions to ZENPUR, the rest are Others. AI has 700002 to ZENPUR, 700006
        // and 700010 to COIMBATORE, so 1, 2 and 3. SH has 700009 to ZENPUR and 700005 without a
        // destination, which counts under Others.
        EXPECT_EQ(GridCells(grid), (Cells{{"S.No", "Code", "Reason Desc", "Local", "Others", "Total"},
                                          {"1", "AI", "ADDRESS INCOMPLETE", "1", "2", "3"},
                                          {"2", "DL", "DOOR LOCKED", "1", "2", "3"},
                                          {"3", "RF", "REFUSED", "0", "2", "2"},
                                          {"4", "SH", "SHIFTED", "1", "1", "2"},
                                          {"", "", "", "", "", ""},
                                          {"", "", "", "3", "7", "10"}}));
        EXPECT_EQ(backOf(6, 3), gfx::rgb(255, 255, 192));
        EXPECT_EQ(backOf(6, 4), gfx::rgb(255, 192, 192));
        EXPECT_EQ(backOf(6, 5), gfx::rgb(192, 192, 255));
        EXPECT_EQ(driver.focusedName(), "msgArea");
        ASSERT_TRUE(driver.control("cmdPrint").enabled());
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Print completed"});
        EXPECT_FALSE(driver.control("cmdPrint").enabled());
    });
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(printer->jobs()[0].settings.formName, "VKM3");
    // Code and name are filled up to 11 and 34 places so that the counts stand under their
    // captions. The two blanks before the serial suit one digit only, enough for the four reasons.
    const auto detail = [](int serial, const std::string& code, const std::string& name, const char* counts) {
        return M + "  " + std::to_string(serial) + " " + code + B(10 - int(code.size()) + 1) + name +
               B(33 - int(name.size()) + 1) + counts;
    };
    // The total at the foot counts the printed rows, 4 reasons, and not the 10 actions behind
    // them. The grid's own row of totals is not printed.
    Lines page = summaryHeader("Reason", "Reason Desc");
    for (const std::string& l : {detail(1, "AI", "ADDRESS INCOMPLETE", "1       2       3"),
                                 detail(2, "DL", "DOOR LOCKED", "1       2       3"),
                                 detail(3, "RF", "REFUSED", "0       2       2"),
                                 detail(4, "SH", "SHIFTED", "1       1       2"), kRule, M + "Total No.Docs :  4"})
        page.push_back(l);
    EXPECT_EQ(pages(), std::vector<Lines>{page});
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs()[0]), Lines{});
}

TEST_F(NDPeriodReportTest, BranchWiseAndConsignmentWiseFollowTheListedBranchAndReason) {
    run("mnuNonDeliveryReportBranchwise", Jan(1), Jan(31), "", "", [&](ui::Form& form) {
        driver.click("cmdShow");
        // The same ten actions by branch: B10 has five, of which 700002 and 700009 went to ZENPUR,
        // and B20 has five with only 700004. The totals agree with those by reason.
        EXPECT_EQ(GridCells(form.get<ui::FlexGrid>("msgArea")),
                  (Cells{{"S.No", "Code", "Branch Desc", "Local", "Others", "Total"},
                         {"1", "B10", "NORTH BRANCH", "2", "3", "5"},
                         {"2", "B20", "SOUTH BRANCH", "1", "4", "5"},
                         {"", "", "", "", "", ""},
                         {"", "", "", "3", "7", "10"}}));
    });
    // A second code of a city: the first code stands for it.
    common::gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('ZZP', 'ZENPUR')");
    // Of the actions of B20 only 700004 and 700007 were DOOR LOCKED. The CBE row stands before the
    // ZNP row although its number is higher, and 700004 appears once, not a second time for ZZP.
    // This kind has no row of totals, so the grid ends with the empty row.
    run("mnuNonDeliveryReportConsignmentwise", Jan(1), Jan(31), "B20", "DOOR LOCKED", [&](ui::Form& form) {
        EXPECT_EQ(form.get<ui::Label>("lblTitle").caption(), "Non Delivery Report - ConsignmentNo");
        driver.click("cmdShow");
        EXPECT_EQ(GridCells(form.get<ui::FlexGrid>("msgArea")),
                  (Cells{{"S.No", "Code", "Branch Desc", "Orgin", "Consignment", "Reason"},
                         {"1", "B20", "SOUTH BRANCH", "CBE", "700007", "DOOR LOCKED"},
                         {"2", "B20", "SOUTH BRANCH", "ZNP", "700004", "DOOR LOCKED"},
                         {"", "", "", "", "", ""}}));
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Print completed"});
    });
    // at() throws when nothing was printed, which fails the test without reading a page that does
    // not exist.
    const Lines page = pages().at(0);
    EXPECT_EQ(page[11], M + "S.No Branch   Branch Name" + B(17) + "Orgin      ConsignmentNo" + B(10) + "Reason");
    EXPECT_EQ(page[14], M + "  1 B20      SOUTH BRANCH" + B(19) + "CBE        700007         DOOR LOCKED");
    EXPECT_EQ(page.back(), M + "Total No.Docs :  2");

    // A period without actions: the grid keeps its heading and an empty row,
    // and Print has nothing to print.
    run("mnuNonDeliveryReportReasonwise", Jan(25), Jan(31), "", "", [&](ui::Form& form) {
        driver.click("cmdShow");
        EXPECT_EQ(GridCells(form.get<ui::FlexGrid>("msgArea")).size(), 2u);
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Records Not Found"});
        EXPECT_EQ(driver.messages().size(), 0u);
    });
    EXPECT_EQ(printer->jobs().size(), 1u);
}

TEST_F(NDPeriodReportTest, FortySixConsignmentsPrintTheLastOnASecondPage) {
    // The month's ten actions have to go, or the page would not break after 45 of the new ones.
    // The numbering in add is not set back, so these start at 700011.
    clearActions();
    for (int i = 0; i < 46; ++i) add(Jan(5), "Normal", "MADURAI", "B10", "DL");
    run("mnuNonDeliveryReportConsignmentwise", Jan(1), Jan(31), "", "", [&](ui::Form&) {
        driver.click("cmdShow");
        driver.answerDefault();
        driver.click("cmdPrint");
    });
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 2u);
    // A page holds 45 rows between its header of 14 lines and a closing rule. The 46th goes to
    // page 2, under a full header again, followed by the rule and the total, 17 lines in all.
    EXPECT_EQ(printed[0].size(), 14u + 45u + 1u);
    EXPECT_EQ(printed[0].back(), kRule);
    EXPECT_EQ(printed[1][2], M + B(60) + "Page No  :  2");
    EXPECT_EQ(printed[1].size(), 14u + 1u + 2u);
    // The margin of two and the serial's three places make up the first five characters, so the
    // serials run on over the page break.
    EXPECT_EQ(printed[1][14].substr(0, 5), M + " 46");
    EXPECT_EQ(printed[1].back(), M + "Total No.Docs :  46");
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
}

TEST_F(NDPeriodReportTest, ErrorFourEightyTwoIsNotConnectedAndOtherErrorsAreToldWithoutPrintCompleted) {
    // The printer list now owns the printer; the reference to its own type is kept to set the
    // failure for each number.
    auto& failing = static_cast<testing::FailingPrinter&>(
        printers.add(std::make_unique<testing::FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    for (int number : {482, 484}) {
        SCOPED_TRACE(number);
        failing.failure = gfx::PrintError::notAvailable("Failing Printer is not available", number);
        // Show has to succeed first, as Print is off without rows. Messages up to then are
        // cleared, so the one counted belongs to the print.
        run("mnuNonDeliveryReportBranchwise", Jan(1), Jan(31), "", "", [&](ui::Form& form) {
            driver.click("cmdShow");
            driver.clearMessages();
            driver.answerDefault();
            driver.click("cmdPrint");
            ASSERT_EQ(driver.messages().size(), 1u);
            // Only 482 has a text of its own; for 484 the text of the error itself is told. Both
            // come under the firm's name, and a printout that failed must not be followed by
            // "Print completed".
            EXPECT_EQ(driver.messages()[0].box.prompt,
                      number == 482 ? "Printer not connected contact ur Administrator" : failing.failure->what());
            EXPECT_EQ(driver.messages()[0].box.title, "Zenpur Express Cargos");
            EXPECT_TRUE(form.visible());
        });
        EXPECT_TRUE(failing.jobs().empty());
    }
}

TEST_F(NDPeriodReportTest, ThePrintIsTheGridOfThisPcWhateverAnotherPcRunsMeanwhile) {
    const db::ServerSettings settings = testing::OtherPc(station.settings(), "COUNTER-2");
    // A connection under another computer name stands for the second PC; the screen keeps using
    // the main connection.
    auto otherPc = db::Connection::open(settings, testing::kTestMonth, server::kMonthConnectionTimeout);
    run("mnuNonDeliveryReportReasonwise", Jan(10), Jan(10), "", "", [&](ui::Form& form) {
        driver.click("cmdShow");
        const Cells shown = GridCells(form.get<ui::FlexGrid>("msgArea"));
        // Row 6 holds the totals, after the heading, four reasons and an empty row. Of the seven
        // actions of the 10th, 700002 and 700004 went to ZENPUR, so 2, 5 and 7.
        EXPECT_EQ(shown[6], (std::vector<std::string>{"", "", "", "2", "5", "7"}));
        // The other PC counts the whole month meanwhile; its rows are its own.
        EXPECT_EQ(runOn(*otherPc, "Reasonwise", "2025-01-01", "2025-01-31").size(), 4u);
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Print completed"});
    });
    EXPECT_EQ(pages().at(0).back(), M + "Total No.Docs :  4");
    EXPECT_EQ(pages().at(0)[16].substr(2 + 3 + 1 + 10 + 1 + 33 + 1), "0       1       1");  // RF on the 10th
    // Runs only after the printout has been checked, since it puts new rows in place of those of
    // this PC.
    EXPECT_EQ(runOn(*common::gMainConnection, "Branchwise", "2025-01-10", "2025-01-10"),
              (Cells{{"B10", "NORTH BRANCH", "1", "2", "3"}, {"B20", "SOUTH BRANCH", "1", "3", "4"}}));
}

TEST_F(NDPeriodReportTest, TwoPcsRunningTheRoutineAtOnceEachReadOnlyTheirOwnRows) {
    // The two days are picked so that rows read from the wrong PC would show: DL has three actions
    // on the 10th and none on the 20th, and a reason without actions gets no row at all. SH is
    // Others on the 10th and Local on the 20th.
    const Cells day10 = {{"AI", "ADDRESS INCOMPLETE", "1", "1", "2"},
                         {"DL", "DOOR LOCKED", "1", "2", "3"},
                         {"RF", "REFUSED", "0", "1", "1"},
                         {"SH", "SHIFTED", "0", "1", "1"}};
    const Cells day20 = {{"AI", "ADDRESS INCOMPLETE", "0", "1", "1"},
                         {"RF", "REFUSED", "0", "1", "1"},
                         {"SH", "SHIFTED", "1", "0", "1"}};
    struct Pc {
        const char* host;
        const char* day;
        const Cells* rows;
    };
    const Pc pcs[] = {{"COUNTER-1", "2025-01-10", &day10}, {"COUNTER-2", "2025-01-20", &day20}};
    // Each thread gets a connection of its own, opened before any of them starts, so the routines
    // overlap from the first round and no connection is shared.
    std::vector<std::unique_ptr<db::Connection>> connections;
    for (const Pc& pc : pcs) {
        const db::ServerSettings settings = testing::OtherPc(station.settings(), pc.host);
        connections.push_back(db::Connection::open(settings, testing::kTestMonth, server::kMonthConnectionTimeout));
    }
    // Both lists get their full size before the threads start. Each thread then writes only to its
    // own element, so no lock is needed.
    std::vector<std::vector<Cells>> seen(2);
    std::vector<std::string> failures(2);
    std::vector<std::thread> running;
    // `p` is copied because the loop changes it while the threads run; the rest is shared by
    // reference and outlives them, as they are joined below.
    for (std::size_t p = 0; p < 2; ++p)
        running.emplace_back([&, p] {
            // An exception that left the thread's function would end the whole program, so its
            // text is kept and checked after the join.
            try {
                for (int round = 0; round < 15; ++round)
                    seen[p].push_back(runOn(*connections[p], "Reasonwise", pcs[p].day, pcs[p].day));
            } catch (const std::exception& error) {
                failures[p] = error.what();
            }
        });
    for (std::thread& thread : running) thread.join();
    for (std::size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(pcs[p].host);
        EXPECT_EQ(failures[p], "");
        ASSERT_EQ(seen[p].size(), 15u);
        for (const Cells& rows : seen[p]) EXPECT_EQ(rows, *pcs[p].rows);
    }
}

TEST_F(NDPeriodReportTest, ADatabaseFailureOnShowIsToldAndTheScreenStaysWithNothingToPrint) {
    // The table goes before the screen opens, yet opening it and filling the lists still work; the
    // failure comes only with Show.
    common::gMainConnection->execute("DROP TABLE NonDelivery_temp");
    run("mnuNonDeliveryReportReasonwise", Jan(1), Jan(31), "", "", [&](ui::Form& form) {
        driver.answerDefault();
        driver.click("cmdShow");
        ASSERT_EQ(driver.messages().size(), 1u);
        // Told as on every screen: under the program's title, not the firm's.
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
        EXPECT_TRUE(form.visible());
        EXPECT_FALSE(driver.control("cmdPrint").enabled());
    });
    EXPECT_TRUE(printer->jobs().empty());
}

// A busy period's consignments read through a relay that stops the answer
// part way, as a server stopped in the middle of it: no row stays and Print,
// which the earlier Show enabled, is off until a Show comes whole.
TEST_F(NDPeriodReportTest, AShowCutShortLeavesNoRowAndNothingToPrintAndTheNextShowGivesEveryLine) {
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the relay stands before a database server";
    constexpr int kBusyActions = 3000;
    {
        // Committed in one go before the screen opens, so the later cut of the connection cannot
        // take the actions with it.
        db::Transaction transaction(*common::gMainConnection);
        for (int i = 0; i < kBusyActions; ++i) add(Jan(5), "Normal", "MADURAI", "B10", "DL");
        transaction.commit();
    }
    run("mnuNonDeliveryReportConsignmentwise", Jan(1), Jan(31), "", "", [&](ui::Form& form) {
        const auto& grid = form.get<ui::FlexGrid>("msgArea");
        const ui::Control& print = driver.control("cmdPrint");
        driver.click("cmdShow");
        // The full row count, heading included, is the measure for the Show after the cut.
        const int whole = grid.rows();
        ASSERT_GT(whole, kBusyActions);
        // Print has to be on here, or finding it off after the cut would prove nothing.
        ASSERT_TRUE(print.enabled());
        showCutShort(relayMainConnection(), "FROM NonDeliveryCosignment_temp", grid);
        EXPECT_FALSE(print.enabled());

        // The same screen has to recover without being opened again: the second Show brings as
        // many rows as the first, neither fewer nor added to what was there.
        driver.click("cmdShow");
        EXPECT_EQ(grid.rows(), whole);
        EXPECT_TRUE(print.enabled());
    });
    EXPECT_TRUE(printer->jobs().empty());
}

TEST_F(NDPeriodReportTest, TheRoutineRefusesAKindItDoesNotKnowAndKeepsTheRowsItHad) {
    // The 20th has 700008 and 700009 at B10 and 700010 at B20, so two rows are left for the
    // refused call to keep.
    EXPECT_EQ(runOn(*common::gMainConnection, "Branchwise", "2025-01-20", "2025-01-20").size(), 2u);
    EXPECT_THROW(runOn(*common::gMainConnection, "Datewise", "2025-01-01", "2025-01-31"), db::DbError);
    // This counts the rows of all PCs; it gives 2 because no other PC has run the routine in this
    // test.
    EXPECT_EQ(common::gMainConnection->query("SELECT COUNT(*) FROM NonDelivery_temp").field(std::size_t{0}).asInteger(),
              2);
}

// The consignments the consignment-wise kind's Show lists, in number order.
Lines ListedConsignments(const ui::FlexGrid& grid) {
    Lines listed;
    for (int r = 1; r < grid.rows(); ++r)
        if (!grid.textMatrix(r, 0).empty()) listed.push_back(grid.textMatrix(r, 4));
    std::sort(listed.begin(), listed.end());
    return listed;
}

// Two PCs of one computer name (two users of one terminal server) and a
// third of another name run the consignment-wise report at the same moment,
// each its own period, while a fourth of that one name has shown the 10th
// and prints after them; on PostgreSQL each fill is held open a while, so a
// clear-out meets another PC's open fill. Each lists its own period's
// consignments, the fourth prints its own day's, and its Show again
// replaces them.
TEST_F(NDPeriodReportTest, PcsOfOneNameListingConsignmentsAtOnceEachShowTheirOwnPeriod) {
    struct Pc {
        std::string host;  // empty: this station's computer name
        local_days from, to;
    };
    const std::vector<Pc> pcs = {
        {"", Jan(1), Jan(31)}, {"", Jan(20), Jan(20)}, {"COUNTER-2", Jan(1), Jan(31)}, {"", Jan(10), Jan(10)}};
    // The index of the fourth PC in `pcs`, the one that shows first and prints last.
    constexpr int kPrinting = 3;
    // Has to live until all PCs are done, so it is a named variable of the test and not a
    // temporary.
    const testing::FillsHeldOpen held(*common::gMainConnection, "NonDeliveryCosignment_temp", milliseconds(300));
    const std::filesystem::path folder = station.folders().root() / "pcs";
    const int count = static_cast<int>(pcs.size());
    const std::vector<std::string> failures = testing::RunOnPcs(count, folder, [&](int pc) {
        const Pc& mine = pcs[static_cast<std::size_t>(pc)];
        // The connections came with the fork: they are this PC's, not that PC's.
        (void)common::gMainConnection.release();
        (void)common::gAdminConnection.release();
        const db::ServerSettings own =
            mine.host.empty() ? station.settings() : testing::OtherPc(station.settings(), mine.host);
        // The old pointers were let go without closing anything, as closing would end sessions
        // that the parent process still uses. These new connections make the run this PC's own.
        common::gMainConnection = db::Connection::open(own, testing::kTestMonth, server::kMonthConnectionTimeout);
        common::gAdminConnection = db::Connection::open(own, own.adminDatabase, server::kAdminConnectionTimeout);
        run("mnuNonDeliveryReportConsignmentwise", mine.from, mine.to, "", "", [&](ui::Form& form) {
            const auto& grid = form.get<ui::FlexGrid>("msgArea");
            // The first meeting point makes sure that the fourth PC's rows are there before the
            // other three start, and lets those three start together. The second holds the
            // printing back until all of them have filled and cleared the table, when rows lost or
            // mixed up would show.
            if (pc == kPrinting) driver.click("cmdShow");
            testing::AllPcsReach(folder, "the fourth shown", pc, count);
            if (pc != kPrinting) driver.click("cmdShow");
            testing::AllPcsReach(folder, "all shown", pc, count);
            Lines handed = ListedConsignments(grid);
            if (pc == kPrinting) {
                driver.answerDefault();
                driver.click("cmdPrint");
                // Only the last line of the page is handed over: its total tells whether the
                // printout still had the seven rows of the 10th.
                handed.push_back(pages().at(0).back());
                driver.click("cmdShow");
                handed.push_back(std::to_string(ListedConsignments(grid).size()) + " shown again");
            }
            // The PCs share no memory with this process, so what they saw comes back through the
            // folder.
            testing::HandBack(folder, pc, handed);
        });
    });
    // A PC that failed may have handed nothing back, so the test stops here before it reads the
    // folder.
    ASSERT_EQ(failures, std::vector<std::string>{});
    std::vector<Lines> handed;
    for (int pc = 0; pc < count; ++pc) handed.push_back(testing::HandedBack(folder, pc));
    // The first PC lists all ten actions and the second the three of the 20th. The third has
    // another name but the same period as the first, so both lists must be equal.
    EXPECT_EQ(handed[0].size(), 10u);
    EXPECT_EQ(handed[1].size(), 3u);
    EXPECT_EQ(handed[2], handed[0]);
    // Seven consignments of the 10th, then the two lines added after printing. The ASSERT comes
    // first because the last two elements are taken by position.
    ASSERT_EQ(handed[kPrinting].size(), 7u + 2u);
    EXPECT_EQ(Lines(handed[kPrinting].end() - 2, handed[kPrinting].end()),
              (Lines{M + "Total No.Docs :  7", "7 shown again"}));
}

} // namespace
} // namespace despatchly::reports
