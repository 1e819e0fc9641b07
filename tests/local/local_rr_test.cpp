// The local manifest of returned documents, opened by the main-office
// receiving window's label "Generate LM (RR docs)": the RR documents of a
// date listed and written as the branch's next local manifest lines.

#include "local_station.h"

#include "common/shared_state.h"
#include "local/frm_lm_entry.h"
#include "nondelivery/reprint_receiving_screens.h"
#include "support/server_proxy.h"

#include <utility>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using local::frmLMEntry;
using ui::MsgResult;

const db::DateTime kReturnDay = kManifestDay;                     // 07-Mar-2024
// The manifest date the screen proposes when Enter leaves 7 March, one day after the documents
// were received.
const db::DateTime kNextDay = db::DateTime::date(2024, 3, 8);

// Sets the station up as the main office in March 2024 and reaches the RR screen through the
// receiving window. The helpers store received documents and run sheet weights, and read back the
// manifest lines that the save wrote.
class LocalRrTest : public LocalStationTest {
protected:
    void SetUp() override {
        LocalStationTest::SetUp();
        common::gMainOffice = true;
        common::gMonthDatabase = "ZNPMAR24";
        common::gUserCategory = "Administrator";
        nondelivery::RegisterReprintAndReceivingScreens();
    }
    void TearDown() override {
        // The base teardown takes care of frmLocalManifest; the other names that these tests need
        // gone are listed here.
        for (const char* form : {"frmLMEntry", "frmLocalMisrouteEntry", "frmLocalManifestReport",
                                 "frmBranchNonDelvyEntry", "frmBranchNonDelvyReport", "frmNonDeliveryReprint",
                                 "frmNormalNonDelReprint", "frmMisrouteLetter"})
            shell::ScreenRegistry::Unregister(form);
        LocalStationTest::TearDown();
    }
    // "Branch NonDelvy Doc Entry (To MO)", then its label; `body` runs on
    // the RR screen, then "E&xit".
    void ThroughLabel(const std::function<void(frmLMEntry&)>& body) {
        // Two modal screens are nested: the menu opens the receiving window, and the click on its
        // label opens the RR screen. Both handlers must stand before the menu command runs, and
        // the flag shows that the inner screen was reached.
        bool shown = false;
        driver.onModal("frmLMEntry", [&](ui::Form& screen) {
            shown = true;
            body(dynamic_cast<frmLMEntry&>(screen));
            if (screen.isLoaded())
                driver.click("cmdExit");
        });
        driver.onModal("frmBranchNonDelvyEntry", [&](ui::Form&) { driver.click("Label7"); });
        shell::RunMenuCommand(*screens, "mnu_NonDelvy_RecEntry");
        EXPECT_TRUE(shown);
    }
    // The defaults make a document that the screen lists. A test changes the status or the reason
    // to make one that it must leave out.
    void AddReceived(const std::string& branch, int serial, long long number, const char* status = "To Branch",
                     const char* reason = "RR") {
        gMainConnection->execute("INSERT INTO Run_NonDel_Received_Details (Received_Date, BranchCode, SerialNo, "
                                 "Origin, ConsignmentNo, Doc_Status, ReasonCode) VALUES (?, ?, ?, 'ABC', ?, ?, ?)",
                                 {kReturnDay, branch, serial, number, status, reason});
    }
    // The weight is a db::Value so that a run sheet line without a weight can be stored.
    void AddRunsheetLine(int runsheetNo, long long number, const db::Value& weight,
                         const db::DateTime& day = kReturnDay) {
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                                 "SerialNo, Weight) VALUES (?, ?, 'ABC', ?, 1, ?)",
                                 {runsheetNo, day, number, weight});
    }
    struct Written {
        int serial;
        long long number;
        double weight;
        bool operator==(const Written&) const = default;
    };
    // The condition is part of the check: a line saved with another remark, status, machine or
    // user would be missing from the result and fail the comparison. Serials up to 7 are left out
    // because the tests store those beforehand.
    std::vector<Written> WrittenLines() {
        std::vector<Written> lines;
        for (db::Recordset rows = gMainConnection->query(
                 "SELECT SerialNo, ConsignmentNo, Weight FROM Run_LocalManifest WHERE ManifestDate = ? "
                 "AND BranchCode = 'B01' AND SerialNo > 7 AND Remarks = 'Automation' AND DOC_STATUS = 'Normal' "
                 "AND MachineId = 'PC-1' AND CreateUser = 'OPER1' ORDER BY SerialNo",
                 {kNextDay});
             !rows.eof(); rows.moveNext())
            lines.push_back({static_cast<int>(rows.field(0).asInteger()), rows.field(1).asInteger(),
                             rows.field(2).asDouble()});
        return lines;
    }
};

TEST_F(LocalRrTest, TheBranchsRrDocumentsBecomeItsNextLinesOnce) {
    // Seven lines already stand on B01's manifest of 8 March, so the first new serial must be 8.
    for (int serial = 1; serial <= 7; ++serial)
        AddLine(serial, "ABC", 100 + serial, "B01", "PC-2", "", kNextDay);
    // 203 is already on that day's manifest with the same origin, though under B02. That is enough
    // for the save to pass it over.
    AddLine(1, "ABC", 203, "B02", "PC-2", "", kNextDay);
    // Not on the day's manifest: 204 on another date's, 202 under another origin.
    AddLine(20, "ABC", 204, "B01", "PC-2", "", kReturnDay);
    AddLine(2, "XYZ", 202, "B02", "PC-2", "", kNextDay);
    AddReceived("B01", 1, 201);
    AddReceived("B01", 2, 202);
    AddReceived("B01", 3, 203);
    AddReceived("B01", 4, 204);
    // 205 fails on its reason, 206 on its status, and 301 belongs to another branch, so B01's list
    // holds 201 to 204.
    AddReceived("B01", 5, 205, "To Branch", "NA");
    AddReceived("B01", 6, 206, "To MO");
    AddReceived("B02", 1, 301);
    // Run sheet 3's weight of 2.0 is expected for 201, not the 1.2 of run sheet 5. A null weight,
    // as for 202, gives 0.25.
    AddRunsheetLine(5, 201, 1.2);
    AddRunsheetLine(3, 201, 2.0);
    AddRunsheetLine(4, 202, db::Value());
    // The 9.0 must not be taken: 204 has no run sheet on the return day and gets 0.25.
    AddRunsheetLine(1, 204, 9.0, kNextDay);  // a run sheet of another date

    // The look-up: B01 taken the first time, cancelled when it opens again
    // after an insert.
    int lookups = 0;
    // The handler names itself in order to be set again for the next opening, so it is a
    // std::function captured by reference and not an auto lambda.
    std::function<void(ui::Form&)> lookUp = [&](ui::Form& help) {
        ++lookups;
        EXPECT_EQ(help.caption(), "Branch Master - Help ");
        driver.onModal("frmHelp3", lookUp);
        if (lookups == 1) {
            driver.type("B01");
            driver.click("cmd_ok");
        } else {
            driver.click("cmd_cancel");
        }
    };
    driver.onModal("frmHelp3", lookUp);
    ThroughLabel([&](frmLMEntry& s) {
        EXPECT_EQ(s.caption(), "Local Manifest Entry - RR Documents");
        EXPECT_EQ(s.lblTitle.caption(), "Local Manifest Entry (RR documents)");
        EXPECT_EQ(s.dtpTranDate.text(), "07-Mar-2024");
        driver.focus("dtpTranDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(s.dtpLMDate.text(), "08-Mar-2024");
        EXPECT_EQ(driver.focusedName(), "cmdFind");

        // Every branch's RR documents with an empty branch box.
        driver.click("cmdShow");
        // The heading, five documents (201 to 204 and 301) and one further row make seven. 205 and
        // 206 stay out with an empty branch box too.
        EXPECT_EQ(s.msgGrid.rows(), 7);
        EXPECT_EQ(s.msgGrid.textMatrix(5, 2), "301");

        driver.click("cmdFind");
        EXPECT_EQ(s.txtBranch.text(), "B01");
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        const std::vector<std::string> headings{"SlNo", "Origin", "Con_No", "Doc_Status", "ReasonCode"};
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(s.msgGrid.textMatrix(0, col), headings[static_cast<std::size_t>(col)]);
        // Four documents of B01 remain, so the grid has one row less than before.
        EXPECT_EQ(s.msgGrid.rows(), 6);
        EXPECT_EQ(s.msgGrid.textMatrix(4, 0), "4");
        EXPECT_EQ(s.msgGrid.textMatrix(4, 2), "204");
        EXPECT_EQ(driver.focusedName(), "dtpLMDate");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdSave");

        // The answers are used in order: Yes for the question, the default button for the message
        // with the result. Both are queued before the click that brings the messages up.
        driver.answer(MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Do You Want to Save", "Successfully inserted 3 Records"}));
        // Of the four listed documents 203 is passed over without leaving a gap, so 204 gets
        // serial 10 and not 11.
        EXPECT_EQ(WrittenLines(), (std::vector<Written>{{8, 201, 2.0}, {9, 202, 0.25}, {10, 204, 0.25}}));
        // The second opening comes with the save, which also empties the branch box.
        EXPECT_EQ(lookups, 2);
        EXPECT_EQ(s.txtBranch.text(), "");

        // A second run writes nothing.
        driver.clearMessages();
        driver.focus("txtBranch");
        // The save emptied the box, so the branch is typed again.
        driver.type("B01");
        driver.answer(MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(),
                  (std::vector<std::string>{"Do You Want to Save", "There is No Records to Insert Local Manifest. "
                                                                   "Kindly check LM Date or Non Del. Date"}));
        EXPECT_EQ(driver.focusedName(), "dtpTranDate");

        // A Local MF date before the Non Delivery Date is refused on the click.
        driver.clearMessages();
        // Moves the manifest date to 6 March, a day before the return date. The single prompt
        // shows that the check comes before the question whether to save.
        s.dtpLMDate.setValue(s.dtpTranDate.value() - std::chrono::days{1});
        driver.answerDefault();
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Check Non delivery Date/ Local MF Date"});
        EXPECT_EQ(driver.focusedName(), "dtpLMDate");
    });
    // Ten lines were stored beforehand (seven, then 203, 204 and the XYZ 202) and the first save
    // added three. The two later clicks added none.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalManifest"), 13);
}

// A line the database refuses halfway takes the lines before it back and
// is told; the screen stays open.
TEST_F(LocalRrTest, AnInsertRefusedHalfwayWritesNothing) {
    // The numbers 201 to 203 get serials 1 to 3.
    for (long long number : {201, 202, 203})
        AddReceived("B01", static_cast<int>(number - 200), number);
    // Another origin's 203 stands on the date, and the date holds a number once.
    AddLine(1, "XYZ", 203, "B02", "PC-2", "", kNextDay);
    // The index leaves out the origin, while the screen tells origins apart. ABC 203 is therefore
    // not taken as already listed, and its insert fails after 201 and 202 have gone in.
    gMainConnection->execute("CREATE UNIQUE INDEX ux_rr_test ON Run_LocalManifest (ManifestDate, ConsignmentNo)");
    driver.onModal("frmHelp3", [&](ui::Form&) { driver.click("cmd_cancel"); });
    ThroughLabel([&](frmLMEntry& s) {
        driver.focus("dtpTranDate");
        driver.press(ui::key::Return);
        driver.focus("txtBranch");
        driver.type("B01");
        driver.answer(MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdSave");
        // A failed ASSERT returns from this lambda alone, and it keeps the access to the second
        // message within bounds.
        ASSERT_EQ(driver.messages().size(), 2u);
        EXPECT_EQ(driver.messages()[1].box.icon, ui::MsgIcon::Critical);
        EXPECT_TRUE(s.isLoaded());
    });
    // The index is dropped outside the lambda, so this is reached even when a check in there stops
    // early.
    gMainConnection->execute("DROP INDEX ux_rr_test");
    // Zero shows that 201 and 202 were rolled back too, and the count below leaves just the XYZ
    // line.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalManifest WHERE Remarks = 'Automation'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Run_LocalManifest"), 1);
}

// A save whose commit answer the lost connection took (a relay passes the
// commit on and withholds its answer) is told as saved: its lines are read
// back on the connection opened again.
TEST_F(LocalRrTest, ASaveWhoseCommitAnswerWasLostIsToldAsSaved) {
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "a database server's connections";
    for (int serial = 1; serial <= 7; ++serial)
        AddLine(serial, "ABC", 100 + serial, "B01", "PC-2", "", kNextDay);
    AddReceived("B01", 1, 201);
    AddReceived("B01", 2, 202);
    ServerProxy proxy(station.settings().host, station.settings().port);
    db::ServerSettings relayed = station.settings();
    relayed.port = proxy.port();
    // The direct connection is kept aside while the screen works through the relay. The documents
    // above were stored before the exchange, so their traffic does not pass the proxy.
    std::unique_ptr<db::Connection> direct =
        std::exchange(gMainConnection, db::Connection::open(relayed, kTestMonth, std::chrono::seconds(10)));
    driver.onModal("frmHelp3", [&](ui::Form&) { driver.click("cmd_cancel"); });
    ThroughLabel([&](frmLMEntry& s) {
        driver.focus("dtpTranDate");
        driver.press(ui::key::Return);
        driver.focus("txtBranch");
        driver.type("B01");
        driver.clearMessages();
        driver.answer(MsgResult::Yes);
        driver.answerDefault();
        // Armed just before the save, so that no earlier commit uses it up.
        proxy.withholdAnswerTo("COMMIT");
        driver.click("cmdSave");
        // Without this check an ordinary save, with its answer delivered, would pass the prompt
        // comparison just as well.
        EXPECT_TRUE(proxy.answerWithheld());
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Do You Want to Save", "Successfully inserted 2 Records"}));
        EXPECT_TRUE(s.isLoaded());
    });
    // The direct connection is put back before reading, so the result comes from the server
    // without the relay, and the relayed connection is released while the proxy still exists.
    gMainConnection = std::move(direct);
    // Exactly two lines with serials 8 and 9 show that the lost answer did not lead to a second
    // insert. With no run sheets stored, both weigh 0.25.
    EXPECT_EQ(WrittenLines(), (std::vector<Written>{{8, 201, 0.25}, {9, 202, 0.25}}));
}

} // namespace
} // namespace despatchly::testing
