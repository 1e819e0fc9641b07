// Incoming manifest lines on neither a run sheet nor an outgoing manifest
// as a supervisor meets them: opened by its menu command, the five dates
// and an order keyed with Enter, the lines the routine selects for this PC
// shown in the chosen order and exported to a workbook.

#include "mismatch_station.h"

#include "common/grid_export.h"
#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_imf_mismatch_rpt.h"
#include "server/database_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::DateOf;
using testing::MismatchStation;

constexpr const char* kImfItem = "mnu_IMF_RS_MF_Rpt";
constexpr const char* kImfForm = "frmIMFMismatchRpt";

// Today is 14 January 2025 on this station, so this is the 11th, which the grid shows as 11-01-25
// and the workbook as 11-Jan-2025.
const local_days kImfDay = MismatchStation::Today() - days{3};

// The fixture is built anew for each test, so serial numbers start at 1 and expected entry times
// can be worked out from the order of the line() calls.
class ImfMismatchTest : public ::testing::Test, public MismatchStation {
protected:
    // Adds one incoming line to the named table, either documents or parcels. The table name is
    // joined into the statement because SQL cannot bind it as a parameter; the values that vary
    // are bound.
    void line(const char* table, local_days day, const std::string& origin, long long consignment,
              const char* weight, const std::string& destination = "MAA", const std::string& machine = "PC-1") {
        gMainConnection->execute(std::string("INSERT INTO ") + table +
                                     " (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                                     "Weight, Status, MachineId, ManifestBy, CreateDate) VALUES (?, 11, ?, ?, ?, ?, ?, "
                                     "'OK', ?, 'CLERK', ?)",
                                 {DateOf(day), destination, origin, consignment, serial_, db::Decimal::parse(weight),
                                  machine, entered(day)});
        // The serial moves on only after the insert, because entered() reads the same counter.
        // Moved earlier, the entry time would no longer match the stored serial number.
        ++serial_;
    }
    // Entered at 09:30 and as many seconds as the line's serial number.
    db::DateTime entered(local_days day) const {
        const db::DateTime date = DateOf(day);
        // The seconds wrap at 60, so serial 4 gives 09:30:04 and serial 60 gives 09:30:00 again.
        // Entry times follow the serial order only for the first 59 lines of a test.
        return db::DateTime::dateTime(date.year, date.month, date.day, 9, 30, serial_ % 60);
    }
    void onRunsheet(local_days day, const std::string& origin, long long consignment) {
        runsheetLine(day, {.origin = origin, .consignment = consignment});
    }
    void open(const std::function<void(frmIMFMismatchRpt&)>& script) {
        // The cast is unchecked and holds only because this menu command opens that screen.
        openFromMenu(kImfItem, kImfForm, [&](ui::Form& form) { script(static_cast<frmIMFMismatchRpt&>(form)); });
    }
    // The IMF date, the run sheet period from it to today, the outgoing
    // manifest period likewise, then the order and Show.
    void showFor(frmIMFMismatchRpt& screen, const std::string& order) {
        screen.dtpIMFDate.setValue(At(kImfDay));
        screen.dtpRSFromDate.setValue(At(kImfDay));
        screen.dtpRSToDate.setValue(At(Today()));
        screen.dtpMFFromDate.setValue(At(kImfDay));
        screen.dtpMFToDate.setValue(At(Today()));
        driver.focus("dtpIMFDate");
        // One Enter for each of the five dates. Ending on cboOrder shows that none of them was
        // refused on the way.
        for (int i = 0; i < 5; ++i) driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboOrder");
        // The choice is cleared first, so an order missing from the list leaves nothing chosen
        // instead of silently keeping the previous one. Enter then brings up a prompt and the
        // focus check fails.
        screen.cboOrder.setListIndex(-1);
        for (int i = 0; i < screen.cboOrder.listCount(); ++i)
            if (screen.cboOrder.list(i) == order) screen.cboOrder.setListIndex(i);
        driver.type("\r");
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
    }
    static Lines listed(const ui::FlexGrid& grid) {
        Lines codes;
        // Row 0 holds the headings and the last row is left out as well. Columns 4 and 5 are
        // origin and consignment, which together give codes such as "DEL204".
        for (int r = 1; r + 1 < grid.rows(); ++r) codes.push_back(grid.textMatrix(r, 4) + grid.textMatrix(r, 5));
        return codes;
    }
    int serial_ = 1;
};

// The lines get serials 1 to 8 in the order they are added. Consignments 201 and 203 drop out,
// which shows that the first day of each period counts, and 206 has another manifest date. 207 and
// 208 stay, because a run sheet or outgoing line must match in origin as well as in number.
TEST_F(ImfMismatchTest, ListsTheDaysLinesOnNeitherARunsheetNorAnOutgoingManifestInTheOrderChosen) {
    line("Run_Manifest", kImfDay, "DEL", 201, "1.000", "MAA", "PC-2");  // on a run sheet of the period's first day
    onRunsheet(kImfDay, "DEL", 201);
    line("Run_Manifest", kImfDay, "DEL", 202, "3.000", "MAA", "PC-2");  // on a run sheet before the period
    onRunsheet(kImfDay - days{1}, "DEL", 202);
    line("Run_Manifest", kImfDay, "DEL", 203, "1.000", "BOM", "PC-1");  // sent on on the period's first day
    outgoing(kImfDay, "DEL", 203, "FWD");
    line("Run_Manifest", kImfDay, "DEL", 204, "0.500", "BOM", "PC-1");  // sent on after the period
    outgoing(Today() + days{1}, "DEL", 204, "FWD");
    line("Run_HOTCManifest", kImfDay, "BLR", 205, "2.000", "MAA", "PC-1");  // a parcel on neither
    line("Run_Manifest", kImfDay + days{1}, "DEL", 206, "1.000");  // of another manifest date
    line("Run_Manifest", kImfDay, "DEL", 207, "1.000", "MAA", "PC-2");  // on a run sheet under another origin
    onRunsheet(Today(), "BLR", 207);
    line("Run_Manifest", kImfDay, "DEL", 208, "1.000", "BOM", "PC-1");  // sent on under another origin
    outgoing(Today() - days{1}, "BLR", 208, "FWD");
    struct Case {
        const char* order;
        Lines listed;
    };
    // Entry times rise with the serial numbers here, so the first two orders give the same list.
    // In the last two, weight decides only within a destination: ascending, BOM has 204 (0.500)
    // before 208 (1.000), then MAA has 207, 205 and 202.
    const Case cases[] = {{"MachineId,EntryTime", {"DEL204", "BLR205", "DEL208", "DEL202", "DEL207"}},
                          {"MachineId,SerialNo", {"DEL204", "BLR205", "DEL208", "DEL202", "DEL207"}},
                          {"ManifestDate,Origin,ConsignmentNo", {"BLR205", "DEL202", "DEL204", "DEL207", "DEL208"}},
                          {"ManifestDate,Destination,ConsignmentNo",
                           {"DEL204", "DEL208", "DEL202", "BLR205", "DEL207"}},
                          {"ManifestDate,Destination,Weight Asc", {"DEL204", "DEL208", "DEL207", "BLR205", "DEL202"}},
                          {"ManifestDate,Destination,Weight Desc", {"DEL208", "DEL204", "DEL202", "BLR205", "DEL207"}}};
    open([&](frmIMFMismatchRpt& screen) {
        EXPECT_EQ(screen.caption(), "Incoming Manifest Mismatch Report");
        EXPECT_FALSE(screen.prgBar.visible());
        // The orders run one after another on the same open screen, so each Show must replace the
        // rows of the one before.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.order);
            showFor(screen, c.order);
            EXPECT_EQ(listed(screen.msgManifest), c.listed);
            EXPECT_EQ(driver.focusedName(), "msgManifest");
            EXPECT_EQ(screen.msgManifest.selectionMode(), ui::GridSelection::ByRow);
            EXPECT_FALSE(screen.prgBar.visible());
        }
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_EQ(MismatchStation::Row(screen.msgManifest, 0),
                  (Lines{"S No", "Date", "Destn", "Sl No", "Origin", "Con. No.", "Weight", "Status", "Remarks",
                         "MachineId", "Create User", "Entry Time"}));
        // The grid still stands in the last order, weight descending, where 204 comes second after
        // 208. It was the fourth line added, hence serial 4 and 09:30:04.
        EXPECT_EQ(MismatchStation::Row(screen.msgManifest, 2),
                  (Lines{"2", "11-01-25", "BOM", "4", "DEL", "204", "0.500", "OK", "", "PC-1", "CLERK", "09:30:04"}));
        // The date moved after Show: the workbook keeps the shown day.
        screen.dtpIMFDate.setValue(At(Today()));
        // The answer has to be set before the click, because a message box comes up during the
        // export itself.
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
    });
    const auto file = common::ExcelExportFolder() / "IMF_Mismatch_RS_MF_Rpt.xlsx";
    ASSERT_TRUE(std::filesystem::exists(file));
    const office::Workbook book = office::WorkbookReader::read(file);
    EXPECT_EQ(book.activeSheet().cell(1, 0).text, "Incoming Manifest Details Not in Runsheet,Outgoing Manifest");
    EXPECT_EQ(book.activeSheet().cell(2, 0).text, "As On 11-Jan-2025");
}

// No lines are added in this test, so a Show that gets past the order check finds nothing.
TEST_F(ImfMismatchTest, TheOrderIsAskedForAndAnEmptyDayHidesTheGrid) {
    open([&](frmIMFMismatchRpt& screen) {
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Select Any One Order"});
        EXPECT_EQ(driver.focusedName(), "cboOrder");
        driver.answerDefault();
        // Enter in the empty order box has a prompt of its own, different from the one Show gives.
        driver.type("\r");
        EXPECT_EQ(takePrompts(), Lines{"Select Order By Option"});
        // A From date of tomorrow lies after the To date, so Enter there is refused and the focus
        // stays for a correction.
        screen.dtpMFFromDate.setValue(At(Today() + days{1}));
        driver.focus("dtpMFToDate");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Correct To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpMFToDate");
        screen.cboOrder.setListIndex(2);
        driver.answerDefault();
        driver.click("cmdShow");
        // The message is read directly instead of through takePrompts(), because its title is
        // checked too. It must be the only one, and is then cleared by hand.
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "RECORDS NOT FOUND");
        EXPECT_EQ(driver.messages()[0].box.title, gCompanyName);
        driver.clearMessages();
        EXPECT_FALSE(screen.msgManifest.visible());
        EXPECT_FALSE(screen.prgBar.visible());
        EXPECT_EQ(driver.focusedName(), "dtpIMFDate");
    });
}

TEST_F(ImfMismatchTest, TheProgressBarCyclesFromOneToAHundred) {
    {
        // The inserts are committed together, and the block ends the transaction before the screen
        // opens and reads the lines.
        db::Transaction transaction(*gMainConnection);
        for (int i = 1; i <= 150; ++i) line("Run_Manifest", kImfDay, "DEL", 3000 + i, "1.000");
        transaction.commit();
    }
    open([&](frmIMFMismatchRpt& screen) {
        showFor(screen, "ManifestDate,Origin,ConsignmentNo");
        // A bar that starts at 1, steps once a row and goes back to 1 after 100 stands at 51 after
        // 150 rows: 1 + 150 - 100.
        EXPECT_EQ(screen.prgBar.value(), 51);
        // The 150 lines, the heading row and the last row that listed() leaves out.
        EXPECT_EQ(screen.msgManifest.rows(), 152);
        EXPECT_EQ(screen.msgManifest.textMatrix(150, 0), "150");
    });
}

// Both PCs run the same routine at about the same time, each for its own day, and neither may find
// the other's line among its results.
TEST_F(ImfMismatchTest, TwoPcsShowingDifferentDaysAtOnceEachListTheirOwn) {
    line("Run_Manifest", kImfDay, "DEL", 201, "1.000");
    line("Run_Manifest", kImfDay - days{2}, "DEL", 202, "1.000");
    const db::ServerSettings other = testing::OtherPc(station.settings(), "PC-2");
    auto pc2 = db::Connection::open(other, testing::kTestMonth, server::kMonthConnectionTimeout);
    open([&](frmIMFMismatchRpt& screen) {
        // The thread works only on the second connection while the screen uses the main one. No
        // fatal check may stand between here and join(), since leaving the script with the thread
        // unjoined would end the program.
        std::thread theirs([&] {
            // The same day, 9 January, serves for all five dates, so this run selects consignment
            // 202 alone.
            const db::DateTime day = DateOf(kImfDay - days{2});
            db::Command routine(*pc2, "Incoming_Mismatch_Rpt");
            for (const char* name : {"IMFDate", "RSFromDate", "RSToDate", "MFFromDate", "MFToDate"})
                routine.addInput(name, db::Value::Kind::DateTime, day);
            routine.execute();
        });
        showFor(screen, "ManifestDate,Origin,ConsignmentNo");
        // Joining before the grid is compared also frees the second connection for the query that
        // follows the screen.
        theirs.join();
        EXPECT_EQ(listed(screen.msgManifest), Lines{"DEL201"});
    });
    // The query must go through the second connection, since CLIENT_RUN() picks out the run of the
    // client that asks. One row with 202 and then the end shows that 201 did not get in.
    db::Recordset theirs = pc2->query("SELECT ConsignmentNo FROM Run_IMF_Mismatch WHERE RunKey = CLIENT_RUN()");
    ASSERT_FALSE(theirs.eof());
    EXPECT_EQ(theirs.field(0).asInteger(), 202);
    theirs.moveNext();
    EXPECT_TRUE(theirs.eof());
}

} // namespace
} // namespace despatchly::reports
