/*
 * Runs the document scanner screen through a headless driver, from key presses to stored rows.
 * Keys typed into the focused control make the screen write to the month's database, and the tests
 * then compare its boxes, its grid and the prompts shown with what SQL reads back from
 * Run_Manifest. Scans depend on order: the header comes first, the first code of an origin opens a
 * manifest numbered from 5001, and digit-only codes take the origin of the manifest on show.
 * Refusals are checked twice, by their text and by the line count staying put.
 */
#include "manifests/frm_inc_manifest_scanner.h"

#include "common/shared_state.h"
#include "manifests/document_lines.h"
#include "manifest_station.h"
#include "shell/program_end.h"
#include "support/form_layout.h"
#include "support/hostile_texts.h"
#include "support/scan_trips.h"

#include <gtest/gtest.h>

#include <functional>

namespace despatchly::manifests {
namespace {

using namespace ui::key;
using ui::MsgResult;

class DocumentScannerTest : public ::testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so a wrong first
    // focus is recorded here and the test body still runs.
    DocumentScannerTest() {
        screen.show();
        EXPECT_EQ(driver.focusedName(), "cmdNew");
    }

    // New, then the header of scenario: branch, manifest by, total docs,
    // weight, no remark, status NORMAL.
    void enterHeader() { testing::EnterDocumentHeader(driver, "10"); }
    // Types into whatever has the focus and never moves it, so the consignment box must already be
    // focused, as it is after enterHeader or an accepted scan. Return is what submits the code.
    void scan(const std::string& code) {
        driver.type(code);
        driver.press(Return);
    }
    // With no condition this counts the whole table, across manifests and origins, which is how
    // the tests show that a refused scan stored nothing anywhere.
    std::int64_t lines(const std::string& where = "", const db::Params& params = {}) {
        return fixture.count("Run_Manifest", where, params);
    }
    // Row 1 is the first listed line. The columns used most are 1 for the serial, 2 for the
    // origin, 3 for the consignment number and 8 for the line's place in the day.
    std::string cell(int row, int col) { return screen.msgGrid.textMatrix(row, col); }

    // Members are built in this order: the driver reference binds to the fixture and the screen is
    // built on the fixture's app, so the fixture must stay first. It is also destroyed last, after
    // the screen that uses it.
    testing::ManifestStation fixture;
    ui::headless::Driver& driver = fixture.driver;
    frmIncManifestScanner screen{fixture.app};
};

TEST_F(DocumentScannerTest, FirstScanOpensAManifestAndTheNextJoinsIt) {
    EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
    enterHeader();
    scan("BLR123456789");
    EXPECT_TRUE(driver.prompts().empty());
    // The layout is checked again because the scan has just filled labels and a grid row that were
    // empty the first time.
    EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});
    EXPECT_EQ(screen.txtOrigin.text(), "BLR");
    EXPECT_EQ(screen.txtManifestNo.text(), "5001");
    EXPECT_EQ(screen.lblSerialNoValue.caption(), "1");
    EXPECT_EQ(screen.lblTotalCount.caption(), "1");
    auto row = fixture.month().query(
        "SELECT ManifestNo, Weight, Destination, Origin, ConsignmentNo, SerialNo, Remarks, Status, TotalDocs, "
        "EntryTime, ManifestBy, MachineId, CreateUser, NOOFPCS, BranchCode, LateArrival, IMF_HUB, CreateDate "
        "FROM Run_Manifest");
    // ASSERT, not EXPECT: the lines below read fields of this row, which would mean nothing if
    // none had been stored.
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_EQ(row["ManifestNo"].asInteger(), 5001);
    EXPECT_EQ(row["Weight"].asDecimal(3).toString(), "0.250");
    EXPECT_EQ(row["Destination"].asText(), "BLR");
    EXPECT_EQ(row["Origin"].asText(), "BLR");
    EXPECT_EQ(row["ConsignmentNo"].asInteger(), 123456789);
    EXPECT_EQ(row["SerialNo"].asInteger(), 1);
    EXPECT_EQ(row["Remarks"].asText(), "");
    EXPECT_EQ(row["Status"].asText(), "NORMAL");
    EXPECT_DOUBLE_EQ(row["TotalDocs"].asDouble(), 10);
    // The time comes from the clock, so only its length can be compared.
    EXPECT_EQ(row["EntryTime"].asText().size(), 12u);
    testing::ExpectStationStamp(row);
    EXPECT_FALSE(row["CreateDate"].isNull());

    EXPECT_EQ(cell(1, 1), "1");
    EXPECT_EQ(cell(1, 2), "BLR");
    EXPECT_EQ(cell(1, 3), "123456789");
    EXPECT_EQ(cell(1, 4), "0.250");
    EXPECT_EQ(cell(1, 5), "NORMAL");
    EXPECT_EQ(cell(1, 6), "");
    EXPECT_EQ(cell(1, 7), "BR01");
    EXPECT_EQ(cell(1, 8), "1");
    // Only the code is cleared after a scan. Weight and status stay, so the next code can follow
    // at once with the same values.
    EXPECT_EQ(screen.txtConsignmentNo.text(), "");
    EXPECT_EQ(screen.txtWeight.text(), "0.250");
    EXPECT_EQ(screen.cboStatus.text(), "NORMAL");

    scan("123456790");  // digits only: the manifest's station
    // All the values stand in one condition, so a count of 1 proves that they belong to the same
    // row.
    EXPECT_EQ(lines("ManifestNo = 5001 AND Origin = 'BLR' AND SerialNo = 2 AND ConsignmentNo = 123456790"), 1);
    EXPECT_EQ(screen.ListedLineCount(), 2);
    EXPECT_EQ(cell(1, 1), "2");  // newest first

    scan("MAA77");  // another origin: another manifest
    EXPECT_EQ(screen.txtOrigin.text(), "MAA");
    EXPECT_EQ(screen.txtManifestNo.text(), "5002");
    EXPECT_EQ(lines("ManifestNo = 5002 AND Destination = 'MAA' AND SerialNo = 1"), 1);

    // The MAA scan left MAA's manifest on the header, yet the duplicate is found on 5001. The
    // refusal goes to the message label and opens no prompt, so no answer is queued for it.
    scan("BLR123456789");
    EXPECT_EQ(screen.lblMessage.caption(), "Cons. No.123456789 Already Exists in Run DOC Manifest M.F No.5001");
    EXPECT_EQ(screen.txtConsignmentNo.text(), "");
    // Two lines for BLR and one for MAA; the duplicate added none.
    EXPECT_EQ(lines(), 3);
}

TEST_F(DocumentScannerTest, ScanRejectsWriteNothing) {
    enterHeader();
    scan("BLR1");  // opens manifest 5001, so digit-only codes have an origin
    struct Case {
        std::string code;
        std::string weight;  // typed into the weight box first ("" leaves it)
        std::string message; // "" for none
        bool kept;           // the code stays in the box
    };
    // The limits, worked out: BLR and 12 digits make 15 characters, one more than the 14 that
    // pass, while digits alone may run to 12, so 13 are refused. XYZ has the right length but is
    // no known origin. The four cases without a message are dropped silently and the box is
    // emptied. A weight of 0 gets the negative-value message, and 2000.001 is just over the limit.
    const Case cases[] = {
        {"BL123", "", "Consignment Origin Must be 3 Characters. Please Check Consignment Origin Code", true},
        {"BLR1234567890123", "", "Consignment No. Length is High. Enter Correct Consignment No.", false},
        {"BLR123456789012", "", "Consignment No. Length is High. Enter Correct Consignment No.", false},
        {"1234567890123", "", "Consignment Number Length is High (Above 12 Digits. Enter Correct Consignment No.", true},
        {"XYZ12345", "", "Enter Correct Consignment Origin Code", false},
        {"BLR12A45", "", "", false},
        {"BLR", "", "", false},
        {"123X", "", "", false},
        {"BLR0", "", "", false},
        {"BLR5", "0", "Weight is Negative Value. Enter Correct Weight", true},
        {"BLR5", "2000.001", "Weight is Greater Than 2000 Kg. Enter Correct Weight", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        driver.clearMessages();
        if (!c.weight.empty())
            screen.txtWeight.setText(c.weight);
        // The answer has to be queued before the scan, since the message box opens while Return is
        // still being handled.
        if (!c.message.empty())
            driver.answer(MsgResult::Ok);
        scan(c.code);
        if (c.message.empty())
            EXPECT_TRUE(driver.prompts().empty());
        else
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(screen.txtConsignmentNo.text(), c.kept ? c.code : "");
        // The one line is BLR1 from the start of the test.
        EXPECT_EQ(lines(), 1);
        // Each case starts from the same state: a kept code would mix with the next one, a refused
        // weight would refuse it too, and a prompt may have left the focus elsewhere.
        screen.txtConsignmentNo.setText("");
        screen.txtWeight.setText("0.250");
        driver.focus("txtConsignmentNo");
    }
}

// Letters that take more than one byte come only from the clipboard; the
// origin's length counts them as one character each.
TEST_F(DocumentScannerTest, PastedOriginsAreCountedInCharacters) {
    enterHeader();
    scan("BLR1");
    // The first origin is one character of three bytes, so a count in bytes would let it pass as
    // three. The second is three characters in four bytes: it passes the length test and fails
    // only as an unknown origin. The first literal is split because the hex escape would otherwise
    // swallow the digits after it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\xe2\x82\xac" "1234", "Consignment Origin Must be 3 Characters. Please Check Consignment Origin Code"},
        {"\xc3\x89LR1234", "Enter Correct Consignment Origin Code"},
    };
    for (const auto& [code, message] : cases) {
        driver.clearMessages();
        testing::PasteAndEnter(driver, "txtConsignmentNo", code);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{message}) << code;
        EXPECT_EQ(lines(), 1);
    }
}

TEST_F(DocumentScannerTest, FourteenCharactersPassAndTheHeaderWeightIsCapped) {
    enterHeader();
    // BLR and 11 digits make exactly 14 characters, the longest code with an origin that is
    // accepted.
    scan("BLR12345678901");
    EXPECT_EQ(lines("ConsignmentNo = 12345678901"), 1);

    driver.focus("txtWeight");
    // Return in the weight box runs a check of its own, stricter than the 2000 Kg limit at the
    // scan: 350 is refused here and the box goes back to 0.250.
    screen.txtWeight.setText("350");
    driver.answer(MsgResult::Ok);
    driver.press(Return);
    EXPECT_EQ(driver.prompts().back(), "Kindly Check Consignment Weight");
    EXPECT_EQ(screen.txtWeight.text(), "0.250");
}

TEST_F(DocumentScannerTest, ConsignmentOnAParcelManifestIsADuplicateNamingHotc) {
    // The parcel line is written straight to its table with today's date, and under BR02 while
    // this station is BR01, so the duplicate is found across both tables and branches.
    fixture.month().execute(
        "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
        "BranchCode) VALUES (?, 7001, 'BLR', 'BLR', 42, 1, 'BR02')",
        {db::DateTime::now().dateOnly()});
    enterHeader();
    scan("BLR42");
    EXPECT_EQ(screen.lblMessage.caption(), "Cons. No.42 Already Exists in Run HOTC Manifest M.F No.7001");
    // The refused code would have been the first of its manifest, and it leaves no line behind.
    EXPECT_EQ(lines(), 0);
}

TEST_F(DocumentScannerTest, SeriesNotSetUpRefusesTheScan) {
    // The header can still be entered without the series. The number is needed only when the first
    // scan opens a manifest, so the prompt appears there.
    fixture.dropSeries("RUN-DOC-MANIFEST");
    enterHeader();
    driver.answer(MsgResult::Ok);
    scan("BLR1");
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"There is No Starting and Ending Number Settings for "
                                                         "Incoming Doc Manifest. Kindly Contact Administrator"});
    EXPECT_EQ(driver.focusedName(), "cmdReturn");
    EXPECT_EQ(lines(), 0);
}

TEST_F(DocumentScannerTest, LateArrivalOnlyAfterTheSetTime) {
    // The limit is a shared global read at the click, so changing it after the screen is built
    // takes effect. At 23:59:59 the current time is still before the limit; at 00:00:00, further
    // down, it is past it.
    common::gLateArrivalTime = "23:59:59";
    driver.answer(MsgResult::Ok);
    driver.click("chkLoadLate");
    EXPECT_EQ(driver.prompts().back(), "Late Arrival Time is 23:59:59 Please Check it");
    EXPECT_FALSE(screen.chkLoadLate.checked());

    common::gLateArrivalTime = "00:00:00";
    // Past the limit the box asks first: No puts the tick back off, and only Yes lets it stand.
    driver.answer(MsgResult::No);
    driver.click("chkLoadLate");
    EXPECT_EQ(driver.prompts().back(), "Are You Sure to Change Late Arrival Status");
    EXPECT_FALSE(screen.chkLoadLate.checked());
    driver.answer(MsgResult::Yes);
    driver.click("chkLoadLate");
    EXPECT_TRUE(screen.chkLoadLate.checked());

    enterHeader();  // New keeps the box
    scan("BLR7");
    EXPECT_EQ(lines("LateArrival = 1"), 1);
}

TEST_F(DocumentScannerTest, DeleteClosesTheSerialsUpAndLogsTheLine) {
    enterHeader();
    for (int i = 1; i <= 5; ++i)
        scan("BLR" + std::to_string(100 + i));
    driver.press(F3);
    EXPECT_EQ(driver.focusedName(), "msgGrid");
    EXPECT_EQ(testing::LayoutFaults(screen), std::vector<std::string>{});  // the grid's hints
    // The grid lists the newest first, so with five lines row 1 is serial 5 and row 5 is serial 1.
    // Row 3 is serial 3 from either end.
    EXPECT_EQ(screen.msgGrid.row(), 5);  // the last listed line: serial 1
    screen.msgGrid.setRow(3);           // serial 3
    ASSERT_EQ(cell(3, 1), "3");

    driver.answer(MsgResult::No);
    driver.press(F5);
    // The second button is the default. Answering No must leave the line, the log and the focus as
    // they were.
    EXPECT_EQ(driver.messages().back().box.defaultButton, 2);
    EXPECT_EQ(lines(), 5);
    EXPECT_EQ(fixture.count("tab_Deleted"), 0);
    EXPECT_EQ(driver.focusedName(), "msgGrid");

    driver.answer(MsgResult::Yes);
    driver.press(F5);
    EXPECT_EQ(lines(), 4);
    EXPECT_EQ(lines("ConsignmentNo = 103"), 0);
    // Reading in serial order shows that the remaining lines kept their sequence, but a gap at 3
    // would pass too. The check that 105 moved from serial 5 to 4 shows that the gap was closed.
    auto serials = fixture.month().query("SELECT ConsignmentNo FROM Run_Manifest ORDER BY SerialNo");
    std::vector<std::int64_t> order;
    for (const auto& r : serials.rows())
        order.push_back(r[0].asInteger());
    EXPECT_EQ(order, (std::vector<std::int64_t>{101, 102, 104, 105}));
    EXPECT_EQ(lines("SerialNo = 4 AND ConsignmentNo = 105"), 1);
    auto log = fixture.month().query("SELECT origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser "
                                     "FROM tab_Deleted");
    ASSERT_EQ(log.recordCount(), 1u);
    EXPECT_EQ(log["origin"].asText(), "BLR");
    EXPECT_EQ(log["ConsignmentNo"].asInteger(), 103);
    EXPECT_EQ(log["EntryType"].asText(), "Incoming Manifest - Scanner");
    EXPECT_EQ(log["Remarks"].asText(), "ManifestNo 5001");
    EXPECT_EQ(log["MachineId"].asText(), "PC07");
    EXPECT_EQ(log["CreateUser"].asText(), "OPER1");
    // The label follows the last serial down from 5 to 4, and the focus returns to the code box
    // for the next scan.
    EXPECT_EQ(screen.lblSerialNoValue.caption(), "4");
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
}

TEST_F(DocumentScannerTest, DeleteAddressesTheRowsOwnManifest) {
    enterHeader();
    scan("MAA1");  // manifest 5001 of MAA
    scan("BLR2");  // manifest 5002 of BLR: the header now shows BLR
    driver.press(F3);
    // Both lines have serial 1, so the row is looked up by origin. A delete that used the serial
    // with the header's manifest would remove BLR's line instead.
    const int maaRow = cell(1, 2) == "MAA" ? 1 : 2;
    ASSERT_EQ(cell(maaRow, 2), "MAA");
    screen.msgGrid.setRow(maaRow);
    driver.answer(MsgResult::Yes);
    driver.press(F5);
    EXPECT_EQ(lines("Destination = 'MAA'"), 0);
    EXPECT_EQ(lines("Destination = 'BLR'"), 1);
}

TEST_F(DocumentScannerTest, TheGridListsTheBranchsNewest20LinesWithTheirPlaceInTheDay) {
    enterHeader();
    scan("MAA1");
    scan("MAA2");  // manifest 5001 of MAA, serials 1 and 2
    for (int number = 3; number <= 21; ++number)
        scan("BLR" + std::to_string(number));  // manifest 5002 of BLR, serials 1 to 19
    ASSERT_EQ(lines(), 21);
    ASSERT_EQ(screen.ListedLineCount(), 20);
    // By serial, then station, newest first; the place counts all 21.
    const struct {
        int row;
        const char* serial;
        const char* origin;
        const char* place;
    } expected[] = {{1, "19", "BLR", "21"}, {17, "3", "BLR", "5"}, {18, "2", "MAA", "4"},
                    {19, "2", "BLR", "3"},  {20, "1", "MAA", "2"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(cell(e.row, 1), e.serial);
        EXPECT_EQ(cell(e.row, 2), e.origin);
        EXPECT_EQ(cell(e.row, 8), e.place);
    }
}

TEST_F(DocumentScannerTest, AfterEachScanTheGridShowsTheDayAsItStands) {
    enterHeader();
    // The newest rows of the day, each with its place, as the lines stand.
    const auto day = [this] {
        db::Recordset rows = common::gMainConnection->query(
            "SELECT SerialNo, Destination, ConsignmentNo FROM Run_Manifest "
            "ORDER BY SerialNo DESC, Destination DESC, ManifestNo DESC LIMIT 20");
        std::vector<std::string> shown;
        for (std::int64_t place = lines(); !rows.eof(); rows.moveNext(), --place)
            shown.push_back(rows.field(0).asText() + " " + rows.field(1).asText() + " " + rows.field(2).asText() +
                            " " + std::to_string(place));
        return shown;
    };
    const auto grid = [this] {
        std::vector<std::string> shown;
        for (int row = 1; row <= screen.ListedLineCount(); ++row)
            shown.push_back(cell(row, 1) + " " + cell(row, 2) + " " + cell(row, 3) + " " + cell(row, 8));
        return shown;
    };
    // BLR's manifest fills the grid; MAA's first line goes under every
    // listed row, its next ones in among them.
    std::vector<std::string> codes;
    // Worked through: MAA31 has serial 1 and falls below BLR's serials 21 to 2, so the grid gains
    // no row but the places must still hold. MAA32 has serial 2, ties with BLR's and sorts above
    // it, so it takes row 20 and pushes BLR's serial 2 out.
    for (int number = 1; number <= 21; ++number)
        codes.push_back("BLR" + std::to_string(number));
    for (int number = 31; number <= 34; ++number)
        codes.push_back("MAA" + std::to_string(number));
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        scan(code);
        EXPECT_EQ(grid(), day());
        // The row under the last listed line must be blank, so no old row is left behind when one
        // drops off the end.
        EXPECT_EQ(cell(screen.ListedLineCount() + 1, 1), "");
    }
    EXPECT_EQ(screen.ListedLineCount(), 20);
    // A line another PC stores between two scans is listed with the next.
    DocumentLine other;
    other.origin = "BLR";
    other.consignmentNo = 99;
    other.branch = screen.cboBranch.text();
    // Stored past the screen, which is not told of it. BLR already has 21 lines, so this one gets
    // serial 22 and the next scan 23, which puts it in row 2.
    ASSERT_EQ(InsertDocumentScan(*common::gMainConnection, fixture.today(), other).serialNo, 22);
    scan("BLR40");
    EXPECT_EQ(cell(2, 3), "99");
    EXPECT_EQ(grid(), day());
}

TEST_F(DocumentScannerTest, EditKeepsOrChangesTheLinesConsignment) {
    enterHeader();
    scan("BLR11");
    scan("BLR12");
    driver.press(F3);
    screen.msgGrid.setRow(2);  // BLR11, serial 1
    driver.press(F2);
    EXPECT_EQ(screen.txtConsignmentNo.text(), "BLR11");
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    // F2 loads the line when pressed in the grid, but moves on to the weight when pressed in the
    // code box.
    driver.press(F2);  // to the weight
    screen.txtWeight.setText("1.500");
    driver.focus("txtConsignmentNo");
    driver.press(Return);  // the same code: the line rewritten with its weight
    EXPECT_EQ(lines("ConsignmentNo = 11 AND Weight = 1.5 AND ModiUser = 'OPER1'"), 1);
    EXPECT_EQ(lines(), 2);

    driver.press(F3);
    screen.msgGrid.setRow(1);  // BLR12, serial 2
    driver.press(F2);
    // Selects the loaded code so that the typed one replaces it.
    driver.pressCtrl('A');
    scan("BLR13");
    // A changed code keeps its serial: the line is altered in place, not deleted and added again.
    EXPECT_EQ(lines("SerialNo = 2 AND ConsignmentNo = 13"), 1);
    EXPECT_EQ(lines("ConsignmentNo = 12"), 0);

    // During an edit the line's own code is accepted and rewritten, so a duplicate message here
    // shows that this was handled as a plain scan.
    scan("BLR13");  // the edit has ended
    EXPECT_EQ(screen.lblMessage.caption(), "Cons. No.13 Already Exists in Run DOC Manifest M.F No.5001");
    EXPECT_EQ(lines(), 2);
}

TEST_F(DocumentScannerTest, LeavingAnEditNeverRewritesTheOldLine) {
    enterHeader();
    scan("BLR21");
    driver.press(F3);
    driver.press(F2);
    driver.press(Escape);  // cancel: the edit ends
    enterHeader();
    scan("BLR22");
    // Had the edit outlived Escape, BLR22 would have overwritten BLR21 and the count would be 1.
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(lines("ConsignmentNo = 21"), 1);
}

TEST_F(DocumentScannerTest, TheHeaderShowsTheScannedOriginsManifestAlsoOnADuplicateOrAKeptEdit) {
    enterHeader();
    scan("BLR31");
    scan("MAA32");
    ASSERT_EQ(screen.txtOrigin.text(), "MAA");
    ASSERT_EQ(screen.txtManifestNo.text(), "5002");

    scan("BLR31");  // refused as a duplicate, yet the header names BLR's manifest
    EXPECT_EQ(screen.lblMessage.caption(), "Cons. No.31 Already Exists in Run DOC Manifest M.F No.5001");
    EXPECT_EQ(screen.txtOrigin.text(), "BLR");
    EXPECT_EQ(screen.txtManifestNo.text(), "5001");

    scan("MAA33");
    ASSERT_EQ(screen.txtOrigin.text(), "MAA");
    driver.press(F3);
    // The order is MAA33 with serial 2, then MAA32 and BLR31 with serial 1 each, so BLR31 is in
    // the last row while the header still shows MAA.
    screen.msgGrid.setRow(screen.ListedLineCount());  // BLR31, the oldest
    driver.press(F2);
    ASSERT_EQ(screen.txtConsignmentNo.text(), "BLR31");
    driver.press(Return);  // the code kept: the line rewritten in place
    EXPECT_EQ(lines("ConsignmentNo = 31 AND ModiUser = 'OPER1'"), 1);
    EXPECT_EQ(screen.txtOrigin.text(), "BLR");
    EXPECT_EQ(screen.txtManifestNo.text(), "5001");
    EXPECT_EQ(lines(), 3);
}

TEST_F(DocumentScannerTest, ACodeKeptAfterARefusalIsReplacedByTheNextScan) {
    enterHeader();
    scan("BLR40");  // opens manifest 5001, so digit-only codes have an origin
    struct Case {
        std::string refused;
        std::string message;
    };
    const Case cases[] = {
        {"DE1234567", "Consignment Origin Must be 3 Characters. Please Check Consignment Origin Code"},
        {"1234567890123", "Consignment Number Length is High (Above 12 Digits. Enter Correct Consignment No."},
    };
    std::int64_t number = 41;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        driver.clearMessages();
        driver.answerDefault();
        scan(c.refused);
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.message});
        ASSERT_EQ(screen.txtConsignmentNo.text(), c.refused);
        // The kept code is selected from start to end, so the next scan types over it instead of
        // adding to it.
        EXPECT_EQ(screen.txtConsignmentNo.selStart(), 0);
        EXPECT_EQ(screen.txtConsignmentNo.selLength(), int(c.refused.size()));
        scan("BLR" + std::to_string(number));
        EXPECT_EQ(lines("Origin = 'BLR' AND ConsignmentNo = ?", {number}), 1);
        EXPECT_EQ(screen.txtConsignmentNo.text(), "");
        // Each round needs a new number, or the second scan would be refused as a duplicate.
        ++number;
    }
    EXPECT_EQ(lines(), 3);
}

TEST_F(DocumentScannerTest, HostileTextsNeitherEndTheProgramNorWriteHalfALine) {
    enterHeader();
    scan("BLR1");  // opens manifest 5001, so digit-only codes have an origin
    for (const std::string& text : testing::HostileTexts("BLR")) {
        SCOPED_TRACE(text.substr(0, 40));
        testing::PasteAndEnter(driver, "txtConsignmentNo", text);
        // Stops at the first text that ends the program, as pasting further texts would then prove
        // nothing.
        ASSERT_FALSE(shell::ProgramEnded());
    }
    // The number of lines is left open, since a text may hold a usable code. What is checked is
    // that no stored line has a foreign origin, a missing key field or a number of zero or less.
    EXPECT_EQ(lines("Origin NOT IN ('BLR', 'MAA') OR ConsignmentNo IS NULL OR ConsignmentNo <= 0 OR SerialNo IS NULL "
                    "OR ManifestNo IS NULL OR ManifestNo <= 0 OR Destination IS NULL OR BranchCode IS NULL"),
              0);
}

TEST_F(DocumentScannerTest, AScanTakesFewTripsToTheEngine) {
    enterHeader();
    // The first scan opens the manifest and readies the statements.
    scan("BLR123456781");
    // The server's clock (for the date test and the entry time), the
    // origin's city and the manifest and duplicate look-ups without the lock
    // in one trip (where a duplicate ends the scan); then the lock, the
    // duplicate look-up again, the branch's last serial and the line that
    // takes its serial itself, with the commit. The grid takes the new line
    // without reading the day again.
    testing::ExpectScanTrips([this](const std::string& code) { scan(code); },
                             {{"accepted", "BLR123456782", 2, 3},
                              {"refused: on a manifest already", "BLR123456782", 1, 1},
                              {"accepted again", "BLR123456783", 2, 3}});
    // The opening scan and the two accepted ones; the refused one stored nothing.
    EXPECT_EQ(lines(), 3);
}

TEST_F(DocumentScannerTest, AScanOnABusyDayTakesNoMoreWorkThanOnAQuietOne) {
    // Without step counts from the engine there is nothing to compare, so the test is skipped and
    // not passed.
    if (!testing::EngineCountsSteps())
        GTEST_SKIP() << "the engine does not count its work";
    enterHeader();
    scan("BLR123456781");
    scan("BLR123456782");
    // Six thousand lines more of the day: four thousand on this manifest,
    // the rest from another station.
    auto busyDay = [&] {
        const db::DateTime day = fixture.today();
        const std::string columns =
            "ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, BranchCode";
        // The consignment numbers start far from the scanned ones so that none is a duplicate, and
        // the serials start above those already used on manifest 5001.
        testing::AddNumberedRows(fixture.month(), "Run_Manifest", columns,
                                 "?, 5001, 'BLR', 'BLR', 200000000 + i, 10 + i, 'BR01'", {day}, 4000);
        testing::AddNumberedRows(fixture.month(), "Run_Manifest", columns,
                                 "?, 4001, 'MAA', 'MAA', 300000000 + i, i, 'BR01'", {day}, 2000);
    };
    testing::ExpectScanWorkDoesNotGrowWithTheDay([this](const std::string& code) { scan(code); }, "BLR123456783",
                                                 busyDay, "BLR123456784");
    // The highest added serial is 10 + 4000 = 4010, so the next is 4011. It follows the highest
    // serial and not the number of lines, which is smaller because of the gap left below the added
    // rows.
    EXPECT_EQ(lines("ConsignmentNo = 123456784 AND ManifestNo = 5001 AND SerialNo = 4011"), 1);
}

} // namespace
} // namespace despatchly::manifests
