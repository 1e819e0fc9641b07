// The post card counts report, opened from the Reports menu: the counts of
// a period by reason, local and other, with coloured totals, and their print.

#include "../masters/master_station.h"

#include "common/shared_state.h"
#include "pending/frm_post_card_entry_report.h"
#include "pending/pending_screens.h"
#include "platform/db/command.h"
#include "platform/db/server_settings.h"
#include "platform/gfx/print_error.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace despatchly::testing {
namespace {

using pending::frmPostCardEntryReport;
using ui::MsgResult;
namespace key = ui::key;
using namespace std::chrono;

// A printer that takes the job and then fails with an error of its own.
class FailingPrinter : public gfx::RecordingPrinter {
public:
    using gfx::RecordingPrinter::RecordingPrinter;

protected:
    // Fails only when the finished job is handed over. The number 5 and the text come back in the
    // message that the failed print shows.
    void submit(gfx::PrintJob) override {
        throw gfx::PrintError(gfx::PrintErrorKind::Other, 5, "Invalid procedure call or argument");
    }
};

class PostCardReportTest : public MasterStation {
protected:
    // ZNP is marked as main branch before anything is counted. The tests expect cards of origin
    // ZNP under Local and those of MAA or BLR under Others.
    PostCardReportTest() {
        pending::RegisterPendingScreens();
        gAdmin("UPDATE BranchMaster SET MainBranch = ? WHERE BranchCode = 'ZNP'", {true});
    }

    // BranchMaster belongs to the administration database, so this goes through the administration
    // connection, while reasons and cards are written to the month.
    void gAdmin(const std::string& sql, const db::Params& params) { common::gAdminConnection->execute(sql, params); }

    // Cards refer to a reason by its name, not by its code, so the name given here has to be
    // spelled as in the cards that should count for it.
    void addReason(const std::string& code, const std::string& name) {
        monthExec("INSERT INTO PostCardReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)", {code, name});
    }
    // Every card gets the number 1, since the report counts cards whatever their number. The date
    // must be one that parses, because the result is used without a check.
    void addCard(const char* date, const char* origin, const char* reason) {
        monthExec("INSERT INTO PostCardEntry (EntryDate, Orgin, ConsignmentNo, BranchCode, PostCardReason) "
                  "VALUES (?, ?, '1', 'ZNP', ?)",
                  {*db::DateTime::parse(date), origin, reason});
    }

    // Works like a user at the menu: the script runs while the report is open, and the flag
    // catches a menu command that opened nothing and so would have skipped the script's checks.
    void throughMenu(const std::function<void(frmPostCardEntryReport&)>& script) {
        bool shown = false;
        driver.onModal("frmPostCardEntryReport", [&](ui::Form& form) {
            shown = true;
            script(dynamic_cast<frmPostCardEntryReport&>(form));
            if (form.visible()) form.unload();
        });
        chooseMenu("mnuPostCardEntryReport");
        EXPECT_TRUE(shown);
    }

    // The period in both pickers with Enter, then Show.
    void show(const char* from, const char* to) {
        // Show is disabled when the screen opens, so both dates are set and confirmed with Enter
        // before it is clicked.
        driver.setDate("DTPFrom", local_seconds{local_days{*parseDay(from)}});
        driver.press(key::Return);
        driver.setDate("DTPTo", local_seconds{local_days{*parseDay(to)}});
        driver.press(key::Return);
        driver.click("cmdShow");
    }
    // An unreadable text gives no day. The callers take the value without asking, so the dates
    // passed to them have to be valid.
    static std::optional<year_month_day> parseDay(const char* text) {
        const auto day = db::DateTime::parse(text);
        if (!day) return std::nullopt;
        return year{day->year} / day->month / day->day;
    }

    std::vector<std::string> row(const ui::FlexGrid& grid, int r) {
        std::vector<std::string> cells;
        for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.textMatrix(r, c));
        return cells;
    }
};

TEST_F(PostCardReportTest, CountsAPeriodByReasonLocalAndOtherWithColouredTotals) {
    addReason("AI", "ADDRESS INCOMPLETE");
    addReason("NS", "NO SUCH PERSON");
    addReason("RF", "REFUSED");
    addCard("2024-03-01", "ZNP", "ADDRESS INCOMPLETE");
    addCard("2024-03-02", "ZNP", "ADDRESS INCOMPLETE");
    addCard("2024-03-02", "MAA", "ADDRESS INCOMPLETE");
    addCard("2024-03-05", "BLR", "NO SUCH PERSON");
    // The last day of the period still counts, as does the first, while the card of the following
    // day must not.
    addCard("2024-03-31", "ZNP", "REFUSED");
    addCard("2024-04-01", "ZNP", "REFUSED");  // after the period
    throughMenu([&](frmPostCardEntryReport& screen) {
        EXPECT_EQ(screen.caption(), "Post Card Entry Report");
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_FALSE(screen.cmdPrint.enabled());
        show("2024-03-01", "2024-03-31");
        // Six rows: the heading, one for each of the three reasons, a blank one and the totals.
        ASSERT_EQ(screen.msgArea.rows(), 6);
        EXPECT_EQ(row(screen.msgArea, 0), (std::vector<std::string>{"S.No", "Reason", "Local", "Others", "Total"}));
        // The work table is read in the server's order: compare by reason.
        std::map<std::string, std::vector<std::string>> byReason;
        for (int r = 1; r <= 3; ++r) byReason[screen.msgArea.textMatrix(r, 1)] = row(screen.msgArea, r);
        // Two cards from ZNP are local and the one from MAA is other, which makes three.
        EXPECT_EQ(byReason["ADDRESS INCOMPLETE"].at(2), "2");
        EXPECT_EQ(byReason["ADDRESS INCOMPLETE"].at(3), "1");
        EXPECT_EQ(byReason["ADDRESS INCOMPLETE"].at(4), "3");
        EXPECT_EQ(byReason["NO SUCH PERSON"].at(4), "1");
        EXPECT_EQ(byReason["REFUSED"].at(2), "1");
        EXPECT_EQ(row(screen.msgArea, 4), (std::vector<std::string>(5, "")));
        // Local is 2 + 0 + 1 = 3 and Others 1 + 1 + 0 = 2. Had the April card been counted, the
        // row would read 4, 2 and 6.
        EXPECT_EQ(row(screen.msgArea, 5), (std::vector<std::string>{"", "", "3", "2", "5"}));
        EXPECT_EQ(screen.msgArea.cellBack(5, 2), gfx::rgb(255, 255, 192));
        EXPECT_EQ(screen.msgArea.cellBack(5, 3), gfx::rgb(255, 204, 192));
        EXPECT_EQ(screen.msgArea.cellBack(5, 4), gfx::rgb(192, 192, 255));
        EXPECT_TRUE(screen.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "msgArea");
    });
}

// No reasons: the work table is left empty.
TEST_F(PostCardReportTest, AnEmptyCountShowsNothingAndPrintsNothing) {
    throughMenu([&](frmPostCardEntryReport& screen) {
        show("2024-03-01", "2024-03-31");
        EXPECT_EQ(screen.msgArea.rows(), 2);
        // Print is offered even when nothing was counted. The empty case is caught only at the
        // click, with a message and without a job for the printer.
        EXPECT_TRUE(screen.cmdPrint.enabled());
        driver.answer(MsgResult::Ok);
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Records Not Found"});
        EXPECT_TRUE(printer->jobs().empty());
    });
}

TEST_F(PostCardReportTest, PrintsFortyFiveReasonsAPageAndTheirNumber) {
    for (int i = 0; i < 46; ++i) addReason("R" + std::to_string(i), "REASON " + std::to_string(100 + i));
    // One card is enough for 46 lines, because a reason without cards is listed too. The number of
    // pages follows from the reasons alone.
    addCard("2024-03-01", "ZNP", "REASON 100");
    throughMenu([&](frmPostCardEntryReport& screen) {
        show("2024-03-01", "2024-03-31");
        driver.answer(MsgResult::Ok);
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Print completed"});
        // Print is disabled again after a completed print.
        EXPECT_FALSE(screen.cmdPrint.enabled());
        ASSERT_EQ(pageCount(), 2u);
        const std::string rule = kMargin + std::string(80, '-');
        const std::vector<std::string> first = page(0), second = page(1);
        // The full first page ends with a rule after its 45 reasons. The total stands only on the
        // last page.
        ASSERT_EQ(first.size(), 14u + 45u + 1u);
        EXPECT_EQ(first[2], kMargin + std::string(60, ' ') + "Page No  :  1");
        EXPECT_EQ(first[4], kMargin + std::string(6, ' ') + "ABC COURIERS");
        EXPECT_EQ(first[10], rule);
        EXPECT_EQ(first[11], kMargin + std::string("S.No Reason Desc") + std::string(20, ' ') + "Local   Others  Total");
        EXPECT_EQ(first.back(), rule);
        EXPECT_EQ(second[2], kMargin + std::string(60, ' ') + "Page No  :  2");
        ASSERT_EQ(second.size(), 14u + 1u + 2u);
        EXPECT_EQ(second[14].substr(0, 2 + 4), std::string(kMargin) + " 46 ");
        // The order of the reasons is the server's, so the name is taken from row 46 of the grid,
        // not assumed to be "REASON 145". The printed list has to follow the order shown on the
        // screen.
        EXPECT_EQ(second[14].substr(2 + 4, 33), printing::LeftField(screen.msgArea.textMatrix(46, 1), 33));
        EXPECT_EQ(second[15], rule);
        // The total is the number of reasons printed, 46, and not the number of cards, which is
        // one here.
        EXPECT_EQ(second[16], kMargin + std::string("Total No.Docs :  46"));
    });
}

TEST_F(PostCardReportTest, AFailedPrintIsToldAndNotCalledCompleted) {
    addReason("AI", "ADDRESS INCOMPLETE");
    printers.add(std::make_unique<FailingPrinter>("Broken Laser", &printers.forms()));
    // The failing printer has to be the current one before the report prints, or the job would go
    // to the station's recording printer and succeed.
    printers.setCurrent("Broken Laser");
    throughMenu([&](frmPostCardEntryReport&) {
        show("2024-03-01", "2024-03-31");
        driver.answer(MsgResult::Ok);
        driver.click("cmdPrint");
        // Exactly one message means that no "Print completed" followed the error. The messages are
        // read directly because title and icon are checked as well as the prompt.
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "5 : Invalid procedure call or argument");
        EXPECT_EQ(driver.messages()[0].box.title, kCompany);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
        driver.clearMessages();
    });
}

// Each PC fills and reads its own rows of the work table.
TEST_F(PostCardReportTest, TwoPcsCountingDifferentPeriodsEachPrintTheirOwn) {
    addReason("AI", "ADDRESS INCOMPLETE");
    addCard("2024-03-01", "ZNP", "ADDRESS INCOMPLETE");
    addCard("2024-04-01", "MAA", "ADDRESS INCOMPLETE");
    addCard("2024-04-02", "MAA", "ADDRESS INCOMPLETE");
    // The second connection goes to the same station under another PC's name, which is what keeps
    // its rows in the work table apart.
    const db::ServerSettings settings = testing::OtherPc(station.settings(), "COUNTER-2");
    // The PC not at the screen; the one at it is gMainConnection.
    std::unique_ptr<db::Connection> otherPc = db::Connection::open(settings, kTestMonth, seconds(30));

    // Runs the counting routine on the given connection without a screen, which lets the other PC
    // count while the report is still open on this one.
    const auto countOn = [](db::Connection& pc, const char* from, const char* to) {
        db::Command routine(pc, "PostcardEntryCount");
        routine.addInput("From", db::Value::Kind::Text, from).addInput("To", db::Value::Kind::Text, to);
        routine.execute();
    };
    struct Pc {
        const char* from;
        const char* to;
        const char* otherFrom;
        const char* otherTo;
        const char* counts;  // local, other and total as printed
    };
    // March holds one card from ZNP, so 1, 0 and 1; April holds two from MAA, so 0, 2 and 2. The
    // different figures show at once whose rows were printed.
    const Pc pcs[] = {
        {"2024-03-01", "2024-03-31", "2024-04-01", "2024-04-30", "1       0       1      "},
        {"2024-04-01", "2024-04-30", "2024-03-01", "2024-03-31", "0       2       2      "},
    };
    for (std::size_t job = 0; job < std::size(pcs); ++job) {
        const Pc& pc = pcs[job];
        SCOPED_TRACE(pc.from);
        // In the second round the two PCs change places, so the screen now works on the connection
        // that counted in the background before.
        if (job > 0) std::swap(common::gMainConnection, otherPc);
        throughMenu([&](frmPostCardEntryReport&) {
            show(pc.from, pc.to);
            // The order matters: this count falls between Show and Print. If the PCs shared their
            // rows, the print would now hold the other period's figures.
            countOn(*otherPc, pc.otherFrom, pc.otherTo);  // the other PC counts its own period meanwhile
            driver.answer(MsgResult::Ok);
            driver.click("cmdPrint");
            EXPECT_EQ(takePrompts(), std::vector<std::string>{"Print completed"});
        });
        ASSERT_EQ(printer->jobs().size(), job + 1);
        const std::vector<std::string> lines = printer->lineTexts(job, 0);
        ASSERT_EQ(lines.size(), 14u + 1u + 2u);
        // Skips the margin of two, four places of serial number and 34 of reason, and leaves the
        // three counts.
        EXPECT_EQ(lines[14].substr(2 + 4 + 34), pc.counts);
    }
    // The loop swapped once, so this puts the station's own connection back in the shared variable
    // before the other PC's connection is closed at the end of the test.
    std::swap(common::gMainConnection, otherPc);
}

} // namespace
} // namespace despatchly::testing
