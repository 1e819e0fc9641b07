// The COD run sheet screen's pending lines: the edit grid (F2) with its
// cell rules, its delete frame (F5), the list reloaded by Esc, and the pick
// frame ("...") that prepares run sheets from the day's local manifest.

#include "cod_station.h"

#include "runsheet/entry/pending_line_edits.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using ui::MsgResult;

// Fixture for the edit, delete and reload tests. PC-1 holds three pending lines and PC-2 one with
// the same consignment number as PC-1's second, so an UPDATE or DELETE that matched on the number
// alone would also hit PC-2's line and be caught.
class CodLinesTest : public CodRunsheetTest {
public:
    // Three pending lines of this PC and one of another PC, taken up by New.
    void SetUp() override {
        // The base set-up comes first because AddLine and Month, used below, belong to it.
        CodRunsheetTest::SetUp();
        // The last digit of each number equals its serial: serial 1 is 1111111111 and serial 3 is
        // 1111111113. After a delete, a line whose digit and serial differ has been renumbered.
        for (int serial = 1; serial <= 3; ++serial)
            AddLine("PC-1", 1111111110 + serial, Today(), 0, "D", 1, "", "COD", serial);
        AddLine("PC-2", 1111111112, Today());
        // Only the third line gets a party name, and its address stays empty. The edit test relies
        // on both when it tries to type an address there.
        Month("UPDATE RunsheetDetails SET ConsigneeName = 'ACME TRADERS' WHERE ConsignmentNo = 1111111113");
    }
    // The answer is queued before the click because New asks its question while the click is still
    // being handled.
    void Resume() {
        driver.answer(MsgResult::Yes);
        driver.click("cmdNew");
    }
    // Return is what commits the cell. Rows count from 0, so row 1 is serial 2, consignment
    // 1111111112. An edit expected to raise a message box needs its answer queued by the caller
    // first.
    void TypeIntoCell(int row, int col, const std::string& text) {
        driver.clickCell("DGDRUNSHEET", row, col);
        driver.type(text);
        driver.press(ui::key::Return);
    }
    // Reads the table itself, not the screen. The machine is part of the key because 1111111112
    // exists on both PCs. The column name is joined into the SQL text, so pass a literal; number
    // and machine are bound. The line must exist, as the row is read without an eof test.
    std::string Stored(long long number, const char* column, const std::string& machine = "PC-1") {
        return gMainConnection
            ->query(std::string("SELECT ") + column + " FROM RunsheetDetails WHERE ConsignmentNo = ? AND MachineId = ?",
                    {number, machine})
            .field(0)
            .asText();
    }
};

// Edits are made in one screen session and judged twice: by the prompts while the screen is open,
// and by the stored rows once it is closed.
TEST_F(CodLinesTest, TheEditGridChangesOneLineAndKeepsPartiesAsTheyAre) {
    OnScreen([&] {
        Resume();
        driver.press(ui::key::F2);
        ui::DataGrid& grid = screen().editor().DGDRUNSHEET;
        ASSERT_TRUE(screen().editor().fraRunsheet.visible());
        ASSERT_EQ(grid.rowCount(), 3);  // this PC's lines only
        EXPECT_EQ(screen().editor().lblfraAreaCodeValue.caption(), "COD ZONE");

        // Typed in small letters but stored as BHARAT STORES, together with the address 9 TANK
        // STREET that nobody typed.
        TypeIntoCell(0, runsheet::kConsigneeCol, "bharat stores");  // a party: its address comes along
        // 2.5 is stored with three decimals as 2.500, while PC-2's line of the same number must
        // keep 0.250.
        TypeIntoCell(1, runsheet::kWeightCol, "2.5");
        grid.userEditCell(1, runsheet::kMobileCol, "");  // blank: put back
        driver.answerDefault();
        TypeIntoCell(2, runsheet::kAddress1Col, "X");  // the party's line
        EXPECT_EQ(LastPrompt(), "Cannot Modify");
        EXPECT_EQ(driver.messages().back().box.title, "Kimbrelo");

        // The check is a global switch, so it is on for this one edit and off again before the
        // screen closes. Consignment 1111111111 has no local manifest line, so the new origin is
        // refused and COD stays stored.
        common::gLocalManifestCheck = true;
        driver.answerDefault();
        TypeIntoCell(0, runsheet::kOriginCol, "ZNP");
        EXPECT_EQ(LastPrompt(), "This Consignment Number : 1111111111 Not Scanned in Local Manifest");
        common::gLocalManifestCheck = false;
    });
    EXPECT_EQ(Stored(1111111111, "ConsigneeName"), "BHARAT STORES");
    EXPECT_EQ(Stored(1111111111, "ConsigneeAddress1"), "9 TANK STREET");
    EXPECT_EQ(Stored(1111111111, "Origin"), "COD");
    EXPECT_EQ(Stored(1111111112, "Weight"), "2.500");
    EXPECT_EQ(Stored(1111111112, "Weight", "PC-2"), "0.250");
    // The refused X must not have reached the table: the address is as empty as SetUp left it.
    EXPECT_EQ(Stored(1111111113, "ConsigneeAddress1"), "");
    // A count of one shows that the new party went to the edited line and to no other.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsigneeName = 'BHARAT STORES'"), 1);
}

// A value the database refuses is told; the cell shows what is stored.
TEST_F(CodLinesTest, AWriteTheDatabaseRefusesIsToldAndTheCellShowsTheStoredValue) {
    Month("UPDATE RunsheetDetails SET Mobile_No = '9123456780' WHERE MachineId = 'PC-2'");
    // The index covers only rows holding this one number, so the lines with an empty mobile do not
    // clash with each other. PC-2 already holds the number, so storing it on a PC-1 line breaks
    // the index and the write fails.
    Month("CREATE UNIQUE INDEX ux_cod_lines_test ON RunsheetDetails (Mobile_No) WHERE Mobile_No = '9123456780'");
    OnScreen([&] {
        Resume();
        driver.press(ui::key::F2);
        ui::DataGrid& grid = screen().editor().DGDRUNSHEET;
        // Drops the question asked by New, so that the counts below are of messages raised by the
        // edits alone.
        driver.clearMessages();
        driver.answerDefault();
        TypeIntoCell(1, runsheet::kMobileCol, "9123456780");
        ASSERT_EQ(driver.messages().size(), 1u) << ::testing::PrintToString(driver.prompts());
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
        // Only the start of the prompt is compared, since the rest is left open; rfind with
        // position 0 matches at the beginning or not at all.
        EXPECT_EQ(driver.messages()[0].box.prompt.rfind("The line was not saved: ", 0), 0u);
        EXPECT_EQ(grid.cellText(1, runsheet::kMobileCol), "");
        TypeIntoCell(1, runsheet::kWeightCol, "1.5");  // the next edit is stored
        // Still one message: the failed write must not leave anything behind that makes the next
        // one fail too.
        EXPECT_EQ(driver.messages().size(), 1u) << ::testing::PrintToString(driver.prompts());
    });
    // A failed ASSERT inside the lambda returns from the lambda only, so this drop is still
    // reached and the index does not outlive the test.
    Month("DROP INDEX ux_cod_lines_test");
    EXPECT_EQ(Stored(1111111112, "Mobile_No"), "");
    EXPECT_EQ(Stored(1111111112, "Weight"), "1.500");
}

// Deleting the middle of three lines is the telling case: a line before it must keep its serial
// and the one after it must move up.
TEST_F(CodLinesTest, F5DeletesTheMiddleLineAndEscShowsTheRestAtTheirSerials) {
    OnScreen([&] {
        Resume();
        driver.press(ui::key::F2);
        // F5 is pressed with the edit grid already open by F2; Esc further down leaves the grid
        // and reloads the list.
        driver.press(ui::key::F5);
        EXPECT_TRUE(screen().editor().fraDelete.visible());
        driver.answerDefault();
        Scan("1111111119");  // on no pending line of this PC
        EXPECT_EQ(LastPrompt(), "Consignment Does Not Exists");
        // A number that is found moves the focus on to the origin box, whereas the unknown one
        // above only raised a prompt.
        Scan("1111111112");
        EXPECT_EQ(Focused(), "cboFrameOrigin");
        driver.press(ui::key::Return);
        driver.answer(MsgResult::Yes);
        driver.click("cmdDelete");
        EXPECT_EQ(LastPrompt(), "Are u Sure to Delete this Record");
        driver.press(ui::key::Escape);
        EXPECT_FALSE(screen().editor().fraRunsheet.visible());
        EXPECT_EQ(screen().DocumentCount(), 2);
        EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), "2");
        // Row 1 is the first line of the list and column 3 holds its consignment number.
        EXPECT_EQ(screen().msgGrid.textMatrix(1, 3), "1111111111");
        EXPECT_EQ(screen().msgGrid.textMatrix(2, 3), "1111111113");
        EXPECT_EQ(Focused(), "txtConsignmentNo");
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1'"), 2);
    // Serial 3 has become 2 in the table as well, so the remaining serials run 1, 2 without a gap.
    EXPECT_EQ(Stored(1111111113, "SerialNo"), "2");
    EXPECT_EQ(Stored(1111111112, "MachineId", "PC-2"), "PC-2");  // the other PC's line stays
    // The delete leaves one log row with the number, the origin and the entry screen. The remark
    // says RunsheetNo 0 because a pending line has no run sheet number yet.
    db::Recordset log = gMainConnection->query("SELECT ConsignmentNo, Remarks, EntryType, origin FROM tab_Deleted");
    ASSERT_EQ(log.recordCount(), 1u);
    EXPECT_EQ(log["ConsignmentNo"].asInteger(), 1111111112);
    EXPECT_EQ(log["Remarks"].asText(), "RunsheetNo 0");
    EXPECT_EQ(log["EntryType"].asText(), "COD Delivery RunSheet Entry");
    EXPECT_EQ(log["origin"].asText(), "COD");
}

// A name of its own keeps these tests free of the pending lines that CodLinesTest sets up.
class CodPickTest : public CodRunsheetTest {};

// Nine manifest lines are planted and four must be left out, so five are offered. Of those, two
// are refused on printing and three become run sheets.
TEST_F(CodPickTest, SelectAllAndRsPrepareMakeOneRunsheetForEachPickedConsignment) {
    auto onManifest = [&](long long number, const char* branch, const char* origin = "COD", const char* remarks = "") {
        Month("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, Remarks) "
              "VALUES (?, ?, ?, ?, ?)",
              {Today(), origin, number, branch, remarks});
    };
    onManifest(1234567890, "ZNP");
    onManifest(1234567891, "ZNP");
    onManifest(1234567896, "ZNP");
    onManifest(1234567892, "ZNP");              // not delivered on a run sheet of the day: offered
    onManifest(1234567897, "ZNP");              // not in the COD master
    onManifest(1234567893, "ZNP");              // delivered today: left out
    onManifest(1234567894, "ZNP");              // open on a run sheet today: left out
    onManifest(1234567895, "BLR");              // another branch's
    onManifest(5550001, "ZNP", "BLR");          // no COD consignment
    AddLine("PC-2", 1234567892, Today(), 4711, "N", 1, "DC");
    AddLine("PC-2", 1234567893, Today(), 4711, "D", 1, "DE", "COD", 2);
    AddLine("PC-2", 1234567894, Today(), 4712);
    // A typed number starting with 5 is refused by the mobile box. This one comes from the master
    // instead, and the check near the end expects it to be stored as it is.
    common::gAdminConnection->execute(
        "UPDATE TBL_PRO_COD_MASTER SET CONSIGNEE_PHONE = '5123456789' WHERE CONSIGNMENT_NO = 'COD1234567891'");
    common::gAdminConnection->execute(
        "INSERT INTO TBL_PRO_COD_MASTER (CONSIGNMENT_NO, CONSIGNEE_NAME, CONSIGNEE_ADDRESS1, CONSIGNEE_PHONE, "
        "CONS_VALUE, ACT_WEIGHT) VALUES ('COD1234567896', 'MEENA', '3 MILL ROAD', '9123411111', 2450, 2.75), "
        "('COD1234567892', 'NAVEEN', '5 HILL ROAD', '9123422222', 300, 1)");
    OnScreen([&] {
        StartSheet();
        driver.click("cmdSelect");
        ASSERT_TRUE(screen().fraConNo.visible());
        ASSERT_EQ(screen().lstConNo.listCount(), 5);
        // The expected rows run downwards by consignee name, RAVI, NAVEEN, MEENA, LATHA, with the
        // nameless one last. The run sheet numbers below follow the same order.
        EXPECT_EQ(screen().lstConNo.list(0), "COD1234567890  |RAVI                               ");
        EXPECT_EQ(screen().lstConNo.list(1), "COD1234567892  |NAVEEN                             ");
        EXPECT_EQ(screen().lstConNo.list(2), "COD1234567896  |MEENA                              ");
        EXPECT_EQ(screen().lstConNo.list(3), "COD1234567891  |LATHA                              ");
        EXPECT_EQ(screen().lstConNo.list(4), "COD1234567897  |                                   ");
        EXPECT_EQ(Focused(), "chkSelect");
        driver.click("chkSelect");
        // The second is still open on a run sheet of the day and the last has
        // no amount: both refused, the others go on, each saved as a run
        // sheet of its own (its print answered No).
        for (int answer = 0; answer < 3; ++answer)
            driver.answer(MsgResult::No);
        // Answers are used in the order queued: three No for the print questions, then the default
        // for the missing amount of the last row.
        driver.answerDefault();
        driver.clearMessages();
        driver.click("cmdPrint");
        // Five picked rows give four prompts, since the refusal of 1234567892 opens no box.
        EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Are You Sure to Print", "Are You Sure to Print",
                                                              "Are You Sure to Print", "Enter COD Amount"}));
        EXPECT_FALSE(screen().fraConNo.visible());
        EXPECT_EQ(Focused(), "txtConsignmentNo");
    });
    db::Recordset lines = gMainConnection->query(
        "SELECT ConsignmentNo, RunsheetNo, SerialNo, Mobile_No FROM RunsheetDetails WHERE MachineId = 'PC-1' "
        "ORDER BY RunsheetNo");
    struct Line {
        long long number, runsheetNo;
        int serial;
    };
    // A refused consignment uses up no number: 1234567892 stood between the first two saved, yet
    // 1234567896 gets the number right after 1234567890's. Each sheet starts again at serial 1.
    for (const Line& expected : {Line{1234567890, kFirstRunsheetNo, 1}, Line{1234567896, kFirstRunsheetNo + 1, 1},
                                 Line{1234567891, kFirstRunsheetNo + 2, 1}}) {
        ASSERT_FALSE(lines.eof());
        EXPECT_EQ(lines["ConsignmentNo"].asInteger(), expected.number);
        EXPECT_EQ(lines["RunsheetNo"].asInteger(), expected.runsheetNo);
        EXPECT_EQ(lines["SerialNo"].asInteger(), expected.serial);
        if (expected.number == 1234567891) {
            EXPECT_EQ(lines["Mobile_No"].asText(), "5123456789");  // the pick skips the mobile box's test
        }
        lines.moveNext();
    }
    EXPECT_TRUE(lines.eof());
    // The one row is PC-2's line planted above; the pick added none.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 1234567892"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 1234567897"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster WHERE MachineId = 'PC-1'"), 3);
}

} // namespace
} // namespace despatchly::testing
