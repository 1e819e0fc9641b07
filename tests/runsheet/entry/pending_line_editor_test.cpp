// The pending-line edit grid and its delete frame, on a small host screen
// that owns the editor and a scan box, as a run sheet entry screen does.

#include "common/shared_state.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "runsheet/entry/pending_line_editor.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using runsheet::EditColumn;
using ui::MsgResult;

// The editor's owner and a default Line share this day, so a line counts as the day's unless a
// test dates it otherwise, as the 14 January cases do.
const db::DateTime kDay = db::DateTime::date(2025, 1, 15);
constexpr const char* kCompany = "Tarvolan Couriers";
constexpr const char* kEntryType = "Delivery RunSheet Entry";

// Stands in for an entry screen: F2 in the scan box opens the editor with the prepared context,
// and the editor's closing callback raises closings, which lets a test tell that control came back
// exactly once.
class HostScreen : public ui::Form {
public:
    // The scan box has to exist before the editor, whose constructor takes a reference to it.
    // Members are initialised in the order they are declared, so moving editor above
    // txtConsignmentNo would hand over an unbound reference. The callback captures this and
    // touches closings, which is initialised after the editor, so it must not run during
    // construction.
    explicit HostScreen(ui::Application& app)
        : Form(app, "frmHost"), txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
          editor(*this, txtConsignmentNo, [this] { ++closings; }) {
        txtConsignmentNo.onKeyDown = [this](int& key, int) {
            if (key == ui::key::F2) {
                key = 0;
                editor.Open(context);
            }
        };
        // PC, mode and day equal the defaults of Line. A line added without naming those fields
        // therefore belongs to this editor, and a test shows filtering by changing one of them.
        context.owner = {"PC-1", "ScannerParty", kDay};
        context.dateText = "15-Jan-2025";
        context.areaName = "MG ROAD";
        context.staff = "RAMU";
        context.entryType = kEntryType;
    }

    ui::TextBox& txtConsignmentNo;
    runsheet::PendingLineEditor editor;
    runsheet::PendingLineEditorContext context;
    int closings = 0;
};

// Defaults describe an unprinted line of PC-1 with no run sheet number. Tests override fields with
// designated initialisers, which C++ accepts only in declaration order, so reordering the members
// breaks the calls.
struct Line {
    std::string machine = "PC-1";
    std::string origin = "ZNP";
    long long number = 0;
    std::optional<int> serial = 1;  // none: a line without a serial number
    std::string consignee = "RAVI TRADERS";
    std::string address1 = "OLD ST";
    std::string address2 = "CITY";
    std::string mobile = "9000000001";
    std::string mode = "ScannerParty";
    int printStatus = 0;
    long long runsheetNo = 0;
    db::DateTime day = kDay;
};

// A stored line's grid columns as text.
using Stored = std::vector<std::string>;

// Gives each test a fresh station, a shown HostScreen and helpers that work on both sides: the
// driver acts on the screen, while Month, Count, Read and Serials go straight to the table. Tests
// can thus compare what the grid shows with what was stored.
class PendingLineEditorTest : public ::testing::Test {
protected:
    // Shared state is cleared first and filled next, since a reset after the assignments would
    // wipe the connection, company, PC and user. The screen is built last, with those values in
    // place.
    void SetUp() override {
        common::ResetSharedState();
        gMainConnection = station.openMonth();
        common::gCompanyName = kCompany;
        common::gMachineId = "PC-1";
        common::gUserName = "RAVI";
        common::gRunsheetMode = "ScannerParty";
        screen = std::make_unique<HostScreen>(app);
        screen->show();
    }
    // The screen goes before the shared state is reset, so it is never left alive with the
    // connection and names already cleared.
    void TearDown() override {
        screen.reset();
        common::ResetSharedState();
    }

    void Month(const std::string& sql, const db::Params& params = {}) { gMainConnection->execute(sql, params); }
    // Reads the first field of the first row, so it suits queries that always return a row, such
    // as COUNT(*).
    long long Count(const std::string& sql, const db::Params& params = {}) {
        return gMainConnection->query(sql, params).field(0).asInteger();
    }
    // Area, staff, group and weight are fixed for each line; Decimal(250, 3) is 0.250, the weight
    // the grid tests expect. A line without a serial stores NULL, which keeps it out of Serials.
    void Add(const Line& l) {
        Month("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
              "SerialNo, GroupNo, RunsheetMode, RunsheetPrintStatus, MachineId, ConsigneeName, ConsigneeAddress1, "
              "ConsigneeAddress2, Mobile_No, Weight, LoadDetails) "
              "VALUES (?, ?, 'AR1', 'RAMU', ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
              {l.runsheetNo, l.day.dateOnly(), l.origin, l.number, l.serial ? db::Value(*l.serial) : db::Value(), l.mode, l.printStatus, l.machine,
               l.consignee, l.address1, l.address2, l.mobile, db::Decimal(250, 3)});
    }
    // Finds a line by PC and serial alone, whatever its mode, day or print status, so a line that
    // has since been saved can still be read. The SELECT order must match the grid's column
    // constants, because tests index the result with kOriginCol, kMobileCol and the like. The
    // weight is rendered with three decimals to compare equal to the cell text.
    Stored Read(const std::string& machine, int serial) {
        db::Recordset r = gMainConnection->query(
            "SELECT Origin, ConsignmentNo, ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, Weight, Mobile_No "
            "FROM RunsheetDetails WHERE MachineId = ? AND SerialNo = ?",
            {machine, serial});
        // A missing line comes back as an empty vector, which compares unequal to any expected
        // line; indexing it directly would be out of range.
        if (r.eof())
            return {};
        return {r.field(0).asText(), r.field(1).asText(),  r.field(2).asText(),
                r.field(3).asText(), r.field(4).asText(),  r.field(5).asDecimal(3).toString(),
                r.field(6).asText()};
    }
    // Serial numbers of a PC's numbered lines, with their consignment
    // numbers, in serial order.
    std::vector<std::pair<int, long long>> Serials(const std::string& machine) {
        std::vector<std::pair<int, long long>> out;
        for (db::Recordset r = gMainConnection->query(
                 "SELECT SerialNo, ConsignmentNo FROM RunsheetDetails WHERE MachineId = ? AND SerialNo IS NOT NULL "
                 "ORDER BY SerialNo",
                 {machine});
             !r.eof(); r.moveNext())
            out.emplace_back(static_cast<int>(r.field(0).asInteger()), r.field(1).asInteger());
        return out;
    }

    // The focus is set first because the F2 handler hangs on the scan box and not on the form.
    void PressF2() {
        driver.focus("txtConsignmentNo");
        driver.press(ui::key::F2);
    }
    ui::DataGrid& grid() { return screen->editor.DGDRUNSHEET; }
    std::vector<std::string> GridColumn(int col) {
        std::vector<std::string> out;
        for (int row = 0; row < grid().rowCount(); ++row)
            out.push_back(grid().cellText(row, col));
        return out;
    }
    // Types into a cell and commits it with Enter, as the operator does.
    void TypeIntoCell(int row, int col, const std::string& text) {
        driver.clickCell("DGDRUNSHEET", row, col);
        driver.type(text);
        driver.press(ui::key::Return);
    }
    // Needs the grid open. F5 brings up the delete frame with the focus in its number box, and
    // Return looks the number up; when it is found, the focus moves to the origin list, where
    // Delete starts.
    void FindForDelete(const std::string& number) {
        driver.press(ui::key::F5);
        driver.type(number);
        driver.press(ui::key::Return);
    }

    // Members are destroyed in reverse order, so the screen and driver go before the application
    // they refer to, and the station that supplied the connection goes last. A failure reported by
    // the driver marks the test as failed without stopping it.
    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    std::unique_ptr<HostScreen> screen;
};

// --- Opening -----------------------------------------------------------------

TEST_F(PendingLineEditorTest, F2WithoutThisPcsLinesSaysWhyAndStaysInTheScanBox) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        const char* prompt;
    };
    // The wording depends on whose lines exist. With no pending line of this mode and day on any
    // PC, the prompt is "There is no Entries Available"; when PC-2 alone has one, it is "No
    // Entries Available". The middle case fails one condition per line: printed, other mode, other
    // day.
    const Case cases[] = {
        {"nothing anywhere", {}, "There is no Entries Available"},
        {"only printed lines, other modes and other days",
         {{.number = 1, .printStatus = 1, .runsheetNo = 7001},
          {.number = 2, .mode = "Scanner"},
          {.number = 3, .day = db::DateTime::date(2025, 1, 14)}},
         "There is no Entries Available"},
        {"only another PC's lines", {{.machine = "PC-2", .number = 4}}, "No Entries Available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so lines left by the previous case would change which
        // prompt is due.
        Month("DELETE FROM RunsheetDetails");
        for (const Line& line : c.lines)
            Add(line);
        driver.clearMessages();
        driver.focus("txtConsignmentNo");
        // The box is filled beforehand so that finding it empty afterwards proves the refusal
        // cleared it. The answer is queued before F2, as the message comes up during the key
        // press.
        driver.type("ZNP1000001");
        driver.answerDefault();
        driver.press(ui::key::F2);
        // Stops the test on a mismatch, which also makes reading messages()[0] below valid.
        ASSERT_EQ(driver.prompts(), std::vector<std::string>{c.prompt});
        EXPECT_EQ(driver.messages()[0].box.title, kCompany);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        EXPECT_FALSE(screen->editor.fraRunsheet.visible());
        EXPECT_EQ(screen->txtConsignmentNo.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    }
}

TEST_F(PendingLineEditorTest, F2ShowsThisPcsPendingLinesOfTheDayInOriginAndNumberOrder) {
    // Three of the six lines qualify; the others fail on PC, print status and mode in turn. They
    // are added as ZNP 1000002, ZIZ 1000009, ZNP 1000001 with serials 1 to 3, so neither insertion
    // nor serial order could give the expected ZIZ 1000009, ZNP 1000001, ZNP 1000002.
    Add({.origin = "ZNP", .number = 1000002, .serial = 1});
    Add({.origin = "ZIZ", .number = 1000009, .serial = 2, .mobile = ""});
    Add({.origin = "ZNP", .number = 1000001, .serial = 3});
    Add({.machine = "PC-2", .number = 1000003});
    Add({.number = 1000004, .serial = 4, .printStatus = 1, .runsheetNo = 7001});
    Add({.number = 1000005, .serial = 5, .mode = "Scanner"});
    driver.focus("txtConsignmentNo");
    driver.type("ZNP1");
    driver.press(ui::key::F2);

    EXPECT_TRUE(driver.prompts().empty());
    EXPECT_TRUE(screen->editor.fraRunsheet.visible());
    EXPECT_FALSE(screen->editor.fraDelete.visible());
    EXPECT_EQ(driver.focusedName(), "DGDRUNSHEET");
    // A successful open leaves the typed text alone. It is cleared on a refusal, or later when the
    // grid is closed.
    EXPECT_EQ(screen->txtConsignmentNo.text(), "ZNP1");
    EXPECT_EQ(GridColumn(runsheet::kOriginCol), (std::vector<std::string>{"ZIZ", "ZNP", "ZNP"}));
    EXPECT_EQ(GridColumn(runsheet::kNumberCol), (std::vector<std::string>{"1000009", "1000001", "1000002"}));
    EXPECT_EQ(GridColumn(runsheet::kWeightCol), (std::vector<std::string>{"0.250", "0.250", "0.250"}));

    const std::pair<const char*, int> headings[] = {{"Origin", 1000},   {"Consign.No", 1800}, {"Consignee Name", 3900},
                                                    {"Address1", 2900}, {"Address2", 2900},   {"Weight", 1100},
                                                    {"Mobile No", 1500}};
    // An exact count is asserted first, because the loop below indexes both the grid and headings
    // up to 7.
    ASSERT_EQ(grid().columnCount(), 7);
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(grid().column(col).caption, headings[col].first);
        EXPECT_EQ(grid().column(col).width, headings[col].second);
        EXPECT_FALSE(grid().column(col).locked);
    }
    EXPECT_EQ(screen->editor.lblfraRunsheetDateValue.caption(), "15-Jan-2025");
    EXPECT_EQ(screen->editor.lblfraAreaCodeValue.caption(), "MG ROAD");
    EXPECT_EQ(screen->editor.lblStaffCodevalue.caption(), "RAMU");
    EXPECT_EQ(screen->editor.lblRunsheetEdit.caption(), "Runsheet Edit");
    EXPECT_EQ(screen->editor.lblPressF5.caption(), "Press F5 - Delete");
    EXPECT_EQ(screen->editor.lblEscCancel.caption(), "ESc - Cancel");
}

TEST_F(PendingLineEditorTest, EscClosesTheGridAndHandsBackToTheScanBox) {
    Add({.number = 1000001});
    driver.focus("txtConsignmentNo");
    driver.type("ZNP1");
    driver.press(ui::key::F2);
    TypeIntoCell(0, runsheet::kMobileCol, "98");  // left half typed
    // Reopens the cell whose 98 is already stored and types 77 without Return. A single Escape
    // must then end the edit and close the grid together, which is why closings is 1 and the
    // stored mobile is still 98.
    grid().userClickCell(0, runsheet::kMobileCol);
    driver.type("77");
    driver.press(ui::key::Escape);

    EXPECT_EQ(screen->closings, 1);
    EXPECT_FALSE(screen->editor.fraRunsheet.visible());
    EXPECT_EQ(screen->txtConsignmentNo.text(), "");
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
    // The cell being typed into when Esc came is dropped.
    EXPECT_EQ(Read("PC-1", 1)[runsheet::kMobileCol], "98");
}

// --- Edits ----------------------------------------------------------------------

// This PC's lines: row 0 is a walk-in consignee, row 1 a party. Another PC
// holds the same consignment as row 0 on the same day, and a saved line of
// another mode and PC holds ZIZ 1000002.
class PendingLineEditTest : public PendingLineEditorTest {
protected:
    // A consignee counts as a party when its name is in this master: Add stores no party code, so
    // the name ACME STORES is what sets row 1 apart from RAVI TRADERS. BETA MART is there for the
    // rename that has to bring in a party's address.
    void SetUp() override {
        PendingLineEditorTest::SetUp();
        Month("INSERT INTO Run_PartyMaster (PartyCode, PartyName, Address1, Address2) VALUES "
              "('P1', 'ACME STORES', '1 MAIN RD', 'ZONE 2'), ('P2', 'BETA MART', '9 HILL RD', 'EAST')");
        // ZIZ 1000001 and ZNP 1000009 are on the day's manifest, so the walk-in line can move to
        // either. DEL 1000001 is listed a day earlier, which shows that a manifest of another day
        // does not count.
        Month("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES (?, 'ZIZ', 1000001), "
              "(?, 'ZNP', 1000009), (?, 'DEL', 1000001)",
              {kDay, kDay, db::DateTime::date(2025, 1, 14)});
    }
    // Starts each case from the same four lines. Both PC-1 lines have origin ZNP and rising
    // numbers, so grid row 0 is serial 1 and row 1 is serial 2; the tests rely on that when they
    // read row + 1.
    void Seed() {
        Month("DELETE FROM RunsheetDetails");
        Add({.number = 1000001, .serial = 1});
        Add({.number = 1000002, .serial = 2, .consignee = "ACME STORES", .address1 = "1 MAIN RD",
             .address2 = "ZONE 2", .mobile = "9000000002"});
        Add({.machine = "PC-2", .number = 1000001});
        Add({.machine = "PC-3", .origin = "ZIZ", .number = 1000002, .mode = "Scanner", .printStatus = 1,
             .runsheetNo = 7001});
    }
    // These texts repeat what Seed stores, column by column in grid order, and the walk-in's come
    // from the defaults of Line. A changed default has to be changed here too.
    const Stored kWalkIn{"ZNP", "1000001", "RAVI TRADERS", "OLD ST", "CITY", "0.250", "9000000001"};
    const Stored kParty{"ZNP", "1000002", "ACME STORES", "1 MAIN RD", "ZONE 2", "0.250", "9000000002"};
};

TEST_F(PendingLineEditTest, EachColumnsTestDecidesWhatIsStored) {
    // Takes the line by value, so the shared expectation stays as it was and a changed copy is
    // returned.
    auto with = [](Stored line, int col, std::string value) {
        line[static_cast<std::size_t>(col)] = std::move(value);
        return line;
    };
    constexpr const char* kNone = "";
    struct Case {
        const char* name;
        int row;
        int col;
        std::string typed;
        bool typedByKeys;  // else the whole cell text is committed at once
        bool localCheck;
        std::string prompt;  // the one message expected, or none
        std::string title;
        Stored stored;       // the edited line afterwards
    };
    // The duplicate test looks at origin and number together over the whole day: row 1 moved to
    // ZIZ meets PC-3's saved ZIZ 1000002, and row 0 renumbered 1000002 meets row 1. The same-value
    // cases have the manifest check on although ZNP 1000001 is not on the manifest and PC-2 holds
    // it as well, so either test would raise a message if it ran. Refused edits expect the
    // original line, and accepted text is expected in upper case.
    const Case cases[] = {
        {"origin left empty is put back", 0, runsheet::kOriginCol, "", false, false, kNone, kNone, kWalkIn},
        {"number left empty is put back", 0, runsheet::kNumberCol, "", false, false, kNone, kNone, kWalkIn},
        {"name left blank is put back", 0, runsheet::kConsigneeCol, "   ", false, false, kNone, kNone, kWalkIn},
        {"address left empty is put back", 1, runsheet::kAddress1Col, "", false, false, kNone, kNone, kParty},
        {"mobile left empty is put back", 0, runsheet::kMobileCol, "", false, false, kNone, kNone, kWalkIn},
        // Neither the manifest nor the duplicate test runs for the same value.
        {"same origin runs no test", 0, runsheet::kOriginCol, "znp", true, true, kNone, kNone, kWalkIn},
        {"same number runs no test", 0, runsheet::kNumberCol, "1000001", true, true, kNone, kNone, kWalkIn},
        {"new origin is stored", 0, runsheet::kOriginCol, "del", true, false, kNone, kNone,
         with(kWalkIn, runsheet::kOriginCol, "DEL")},
        {"keys other than letters are dropped from an origin", 0, runsheet::kOriginCol, "d3e-l", true, false, kNone,
         kNone, with(kWalkIn, runsheet::kOriginCol, "DEL")},
        {"origin held on the day by a saved line of another mode", 1, runsheet::kOriginCol, "ziz", true, false,
         "Already Exists", kCompany, kParty},
        {"number held on the day by another line", 0, runsheet::kNumberCol, "1000002", true, false,
         "Already Exists", kCompany, kWalkIn},
        {"new number is stored, letters dropped", 0, runsheet::kNumberCol, "10a00003", true, false, kNone, kNone,
         with(kWalkIn, runsheet::kNumberCol, "1000003")},
        {"blanks inside a number are ignored", 0, runsheet::kNumberCol, "100 0003", true, false, kNone, kNone,
         with(kWalkIn, runsheet::kNumberCol, "1000003")},
        {"origin not on the day's local manifest", 0, runsheet::kOriginCol, "del", true, true,
         "This Consignment Number : 1000001 Not Scanned in Local Manifest", "Despatchly", kWalkIn},
        {"origin on the day's local manifest", 0, runsheet::kOriginCol, "ziz", true, true, kNone, kNone,
         with(kWalkIn, runsheet::kOriginCol, "ZIZ")},
        {"number not on the day's local manifest", 0, runsheet::kNumberCol, "1000007", true, true,
         "This Consignment Number : 1000007 Not Scanned in Local Manifest", "Despatchly", kWalkIn},
        {"number on the day's local manifest", 0, runsheet::kNumberCol, "1000009", true, true, kNone, kNone,
         with(kWalkIn, runsheet::kNumberCol, "1000009")},
        {"a party's consignee name stays", 1, runsheet::kConsigneeCol, "acme", true, false,
         "Cannot Modify ConsigneeName", "Kimbrelo", kParty},
        {"a walk-in renamed to a party takes the party's address", 0, runsheet::kConsigneeCol, "beta mart", true,
         false, kNone, kNone, Stored{"ZNP", "1000001", "BETA MART", "9 HILL RD", "EAST", "0.250", "9000000001"}},
        {"a walk-in renamed to another walk-in keeps the address", 0, runsheet::kConsigneeCol, "ravi & sons", true,
         false, kNone, kNone, with(kWalkIn, runsheet::kConsigneeCol, "RAVI & SONS")},
        {"a party's first address line stays", 1, runsheet::kAddress1Col, "new st", true, false, "Cannot Modify",
         "Kimbrelo", kParty},
        {"a party's second address line stays", 1, runsheet::kAddress2Col, "north", true, false, "Cannot Modify",
         "Kimbrelo", kParty},
        {"a party's mobile number stays", 1, runsheet::kMobileCol, "9111111111", true, false,
         "Cannot Modify Mobile No", "Kimbrelo", kParty},
        {"a walk-in's address line is stored", 0, runsheet::kAddress1Col, "new st", true, false, kNone, kNone,
         with(kWalkIn, runsheet::kAddress1Col, "NEW ST")},
        {"a walk-in's mobile number is stored", 0, runsheet::kMobileCol, "9111111111", true, false, kNone, kNone,
         with(kWalkIn, runsheet::kMobileCol, "9111111111")},
        {"a weight is stored", 0, runsheet::kWeightCol, "1.5", true, false, kNone, kNone,
         with(kWalkIn, runsheet::kWeightCol, "1.500")},
        {"a weight that is no number is not stored", 0, runsheet::kWeightCol, "abc", true, false, kNone, kNone,
         kWalkIn},
        {"an empty weight is not stored", 0, runsheet::kWeightCol, "", false, false, kNone, kNone, kWalkIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed();
        common::gLocalManifestCheck = c.localCheck;
        PressF2();
        ASSERT_EQ(grid().rowCount(), 2);
        driver.clearMessages();
        // The answer has to be waiting before the edit, since the message appears while the cell
        // is being committed.
        if (!c.prompt.empty())
            driver.answerDefault();
        // Typing keys exercises the per-column key filter, such as letters dropped from a number.
        // userEditCell commits the given text in one go, which is how an emptied or blank cell is
        // presented.
        if (c.typedByKeys)
            TypeIntoCell(c.row, c.col, c.typed);
        else
            grid().userEditCell(c.row, c.col, c.typed);

        EXPECT_EQ(driver.prompts(), c.prompt.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.prompt});
        // The comparison above does not stop the test, so the list is checked before its first
        // message is read.
        if (!c.prompt.empty() && !driver.messages().empty()) {
            EXPECT_EQ(driver.messages()[0].box.title, c.title);
        }
        EXPECT_EQ(Read("PC-1", c.row + 1), c.stored);
        // What the grid shows is what is stored.
        ASSERT_EQ(grid().rowCount(), 2);
        for (int col = 0; col < runsheet::kEditColumns; ++col)
            EXPECT_EQ(grid().cellText(c.row, col), c.stored[static_cast<std::size_t>(col)]) << "column " << col;
        // The other lines are untouched, the other PC's twin above all.
        EXPECT_EQ(Read("PC-1", 2 - c.row), c.row == 0 ? kParty : kWalkIn);
        // PC-2's line has the same origin, number, day and mode as row 0. An update that left out
        // the PC would change it too, and this comparison would show it.
        EXPECT_EQ(Read("PC-2", 1), kWalkIn);
        EXPECT_EQ(driver.focusedName(), "DGDRUNSHEET");
    }
}

TEST_F(PendingLineEditTest, AnEditedLineKeepsItsPlaceAndItsKey) {
    Seed();
    PressF2();
    // Each edit must find the line under the key the one before left behind: ZNP 1000001 becomes
    // ZZZ 1000001, takes the new mobile there, then becomes ZZZ 1000002. Had the grid kept the old
    // origin, the last step would collide with ZNP 1000002 on row 1.
    TypeIntoCell(0, runsheet::kOriginCol, "zzz");  // would sort last if the grid were read afresh
    TypeIntoCell(0, runsheet::kMobileCol, "9222222222");
    TypeIntoCell(0, runsheet::kNumberCol, "1000002");  // ZZZ 1000002 is free
    Stored edited = kWalkIn;
    edited[runsheet::kOriginCol] = "ZZZ";
    edited[runsheet::kNumberCol] = "1000002";
    edited[runsheet::kMobileCol] = "9222222222";
    EXPECT_EQ(Read("PC-1", 1), edited);
    EXPECT_EQ(Read("PC-1", 2), kParty);
    EXPECT_EQ(Read("PC-2", 1), kWalkIn);
    // ZZZ still comes before ZNP, so an accepted edit leaves the rows where they are and does not
    // sort them again.
    EXPECT_EQ(GridColumn(runsheet::kOriginCol), (std::vector<std::string>{"ZZZ", "ZNP"}));
    EXPECT_TRUE(driver.prompts().empty());
}

TEST_F(PendingLineEditTest, ALineNoLongerPendingIsNotWrittenAndTheGridIsReadAgain) {
    Seed();
    PressF2();
    // Saved under a run sheet since the grid opened.
    Month("UPDATE RunsheetDetails SET RunsheetPrintStatus = 1, RunsheetNo = 7002 WHERE MachineId = 'PC-1' "
          "AND SerialNo = 1");
    TypeIntoCell(0, runsheet::kMobileCol, "9333333333");

    EXPECT_TRUE(driver.prompts().empty());
    // Read ignores print status, so it still finds the line now saved under 7002 and shows that
    // the mobile number was not written. The refreshed grid drops that line and keeps 1000002.
    EXPECT_EQ(Read("PC-1", 1), kWalkIn);
    EXPECT_EQ(Read("PC-2", 1), kWalkIn);
    EXPECT_EQ(GridColumn(runsheet::kNumberCol), std::vector<std::string>{"1000002"});
    EXPECT_EQ(driver.focusedName(), "DGDRUNSHEET");
}

// --- The delete frame --------------------------------------------------------------

class PendingLineDeleteTest : public PendingLineEditorTest {
protected:
    // Five lines of this PC, serials 1 to 5, numbers 1000001 to 1000005, and
    // another PC's three lines with the same numbers.
    void SeedFive() {
        for (int i = 1; i <= 5; ++i)
            Add({.number = 1000000 + i, .serial = i});
        for (int i = 1; i <= 3; ++i)
            Add({.machine = "PC-2", .number = 1000000 + i, .serial = i});
    }
    // Follows a successful FindForDelete. Return in the origin list enables cmdDelete, so it must
    // come before the click, and the answer is queued in between because the click asks for
    // confirmation.
    void Delete(MsgResult answer) {
        driver.press(ui::key::Return);  // in the origin list
        driver.answer(answer);
        driver.click("cmdDelete");
    }
    long long LogRows() { return Count("SELECT COUNT(*) FROM tab_Deleted"); }
    // Mirrors the second loop of SeedFive, so the two have to be changed together.
    std::vector<std::pair<int, long long>> PcTwo() { return {{1, 1000001}, {2, 1000002}, {3, 1000003}}; }
};

TEST_F(PendingLineDeleteTest, F5OpensTheFrameAndANumberNotPendingHereIsNotFound) {
    SeedFive();
    Add({.machine = "PC-2", .number = 1000009, .serial = 4});  // only on another PC
    Add({.number = 1000008, .serial = 6, .printStatus = 1, .runsheetNo = 7001});
    PressF2();
    // Each number fails differently: 1000009 is pending on PC-2 alone, 1000008 is this PC's but
    // already printed, and 77 is not stored anywhere.
    for (const char* number : {"1000009", "1000008", "77"}) {
        SCOPED_TRACE(number);
        driver.clearMessages();
        driver.press(ui::key::F5);
        EXPECT_TRUE(screen->editor.fraDelete.visible());
        EXPECT_EQ(driver.focusedName(), "txtFrameConsignmentNo");
        driver.type(number);
        driver.answerDefault();
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.prompts(), std::vector<std::string>{"Consignment Does Not Exists"});
        EXPECT_EQ(driver.messages()[0].box.title, kCompany);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        EXPECT_EQ(screen->editor.txtFrameConsignmentNo.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtFrameConsignmentNo");
        EXPECT_EQ(screen->editor.cboFrameOrigin.listCount(), 0);
        // With the delete frame open, Escape closes just that frame and returns to the grid, so
        // the next round can press F5 again.
        driver.press(ui::key::Escape);
        EXPECT_FALSE(screen->editor.fraDelete.visible());
        EXPECT_TRUE(screen->editor.fraRunsheet.visible());
        EXPECT_EQ(driver.focusedName(), "DGDRUNSHEET");
    }
    // Eight lines from SeedFive plus the two added above: a failed search removes nothing.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails"), 10);
    EXPECT_EQ(LogRows(), 0);
}

TEST_F(PendingLineDeleteTest, ClosingUpSerialNumbersTouchesOnlyThisPcsLines) {
    struct Case {
        const char* name;
        const char* number;
        std::vector<std::pair<int, long long>> left;
    };
    const std::vector<std::pair<int, long long>> five = {
        {1, 1000001}, {2, 1000002}, {3, 1000003}, {4, 1000004}, {5, 1000005}};
    // Lines above the deleted serial move down by one. Deleting serial 2 turns 3, 4 and 5 into 2,
    // 3 and 4, while deleting serial 5 moves none. A line with no serial leaves no gap, so the
    // five numbered lines stay as they were.
    const Case cases[] = {
        {"serial 2 of five", "1000002", {{1, 1000001}, {2, 1000003}, {3, 1000004}, {4, 1000005}}},
        {"the highest serial", "1000005", {{1, 1000001}, {2, 1000002}, {3, 1000003}, {4, 1000004}}},
        {"the first serial", "1000001", {{1, 1000002}, {2, 1000003}, {3, 1000004}, {4, 1000005}}},
        {"a line without a serial number", "1000006", five},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Month("DELETE FROM RunsheetDetails");
        SeedFive();
        Add({.number = 1000006, .serial = std::nullopt});
        PressF2();
        FindForDelete(c.number);
        EXPECT_EQ(driver.focusedName(), "cboFrameOrigin");
        Delete(MsgResult::Yes);
        EXPECT_EQ(Serials("PC-1"), c.left);
        EXPECT_EQ(Serials("PC-2"), PcTwo());
        // Six lines less one leaves five in each case, as the grid also lists the line without a
        // serial number.
        EXPECT_EQ(GridColumn(runsheet::kNumberCol).size(), 5u);
    }
    // The log is not cleared between cases, so the four deletions add up to four rows.
    EXPECT_EQ(LogRows(), 4);
}

TEST_F(PendingLineDeleteTest, TwoOriginsAreOfferedAndOnlyTheChosenOneGoes) {
    Add({.origin = "ZNP", .number = 1000005, .serial = 1});
    Add({.origin = "ZIZ", .number = 1000005, .serial = 2});
    Add({.origin = "DEL", .number = 1000005, .serial = 9, .mode = "Scanner"});  // another screen's line
    Add({.machine = "PC-2", .origin = "ZIZ", .number = 1000005, .serial = 1});
    PressF2();
    FindForDelete("1000005");
    ui::ComboBox& origins = screen->editor.cboFrameOrigin;
    // The DEL line has the same number but the mode Scanner, so it is not offered. ZNP comes
    // before ZIZ here, unlike in the grid, where ZIZ would sort first.
    ASSERT_EQ(origins.listCount(), 2);
    EXPECT_EQ(origins.list(0), "ZNP");
    EXPECT_EQ(origins.list(1), "ZIZ");
    EXPECT_EQ(origins.text(), "ZNP");
    // The first origin is preselected, so the other must be picked before Delete presses Return
    // and leaves the list.
    driver.pick("cboFrameOrigin", "ZIZ");
    Delete(MsgResult::Yes);

    EXPECT_EQ(driver.messages().back().box.prompt, "Are u Sure to Delete this Record");
    EXPECT_EQ(driver.messages().back().box.icon, ui::MsgIcon::Question);
    EXPECT_EQ(driver.messages().back().box.defaultButton, 2);
    EXPECT_EQ(driver.messages().back().box.title, kCompany);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1' AND RunsheetMode = 'ScannerParty'"), 1);
    EXPECT_EQ(Read("PC-1", 1)[runsheet::kOriginCol], "ZNP");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin = 'ZIZ'"), 1);  // PC-2's
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin = 'DEL'"), 1);
    EXPECT_EQ(GridColumn(runsheet::kOriginCol), std::vector<std::string>{"ZNP"});
    EXPECT_FALSE(screen->editor.fraDelete.visible());
    EXPECT_EQ(driver.focusedName(), "DGDRUNSHEET");
}

TEST_F(PendingLineDeleteTest, TheLogEntryNamesTheRunSheetOfTheFirstLineAndTheScreen) {
    struct Case {
        const char* name;
        std::vector<Line> before;  // stored before this PC's line
        const char* remarks;
    };
    // The remark takes its run sheet number from the first stored line with this consignment,
    // whichever PC holds it. In the second case the deleted PC-1 line has number 0, yet the log
    // reads 7001 because PC-3's line was added earlier.
    const Case cases[] = {
        {"a line not yet saved", {}, "RunsheetNo 0"},
        {"a saved line of another PC came first",
         {{.machine = "PC-3", .number = 1000003, .mode = "Scanner", .printStatus = 1, .runsheetNo = 7001}},
         "RunsheetNo 7001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Month("DELETE FROM RunsheetDetails");
        // The log is emptied as well, because exactly one row is asserted after each deletion.
        Month("DELETE FROM tab_Deleted");
        for (const Line& line : c.before)
            Add(line);
        Add({.number = 1000003, .serial = 1});
        PressF2();
        FindForDelete("1000003");
        Delete(MsgResult::Yes);
        db::Recordset log = gMainConnection->query(
            "SELECT EntryDate, origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser FROM tab_Deleted");
        ASSERT_EQ(log.recordCount(), 1u);
        // The entry date is the day of the run sheet, not the day the test runs.
        EXPECT_EQ(log["EntryDate"].asDateTime().dateOnly(), kDay);
        EXPECT_EQ(log["origin"].asText(), "ZNP");
        EXPECT_EQ(log["ConsignmentNo"].asInteger(), 1000003);
        EXPECT_EQ(log["EntryType"].asText(), kEntryType);
        EXPECT_EQ(log["Remarks"].asText(), c.remarks);
        EXPECT_EQ(log["MachineId"].asText(), "PC-1");
        EXPECT_EQ(log["CreateUser"].asText(), "RAVI");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1'"), 0);
    }
}

TEST_F(PendingLineDeleteTest, NoOrCancelLeavesEverythingAndReturnsToTheGrid) {
    SeedFive();
    PressF2();
    FindForDelete("1000002");
    Delete(MsgResult::No);
    EXPECT_EQ(Serials("PC-1").size(), 5u);
    EXPECT_EQ(LogRows(), 0);
    EXPECT_FALSE(screen->editor.fraDelete.visible());
    // Answering No also resets the frame: number, origin list and button return to their starting
    // state, so the next F5 begins clean.
    EXPECT_EQ(screen->editor.txtFrameConsignmentNo.text(), "");
    EXPECT_EQ(screen->editor.cboFrameOrigin.listCount(), 0);
    EXPECT_FALSE(screen->editor.cmdDelete.enabled());
    EXPECT_EQ(GridColumn(runsheet::kNumberCol).size(), 5u);
    EXPECT_EQ(driver.focusedName(), "DGDRUNSHEET");

    FindForDelete("1000003");
    // Return on the origin enables the button and moves the focus to it. Cancelling from there
    // needs no queued answer, as no question has been asked yet.
    driver.press(ui::key::Return);
    EXPECT_TRUE(screen->editor.cmdDelete.enabled());
    EXPECT_EQ(driver.focusedName(), "cmdDelete");
    driver.click("cmdCancel");
    EXPECT_FALSE(screen->editor.fraDelete.visible());
    EXPECT_EQ(driver.focusedName(), "DGDRUNSHEET");
    EXPECT_EQ(Serials("PC-1").size(), 5u);
    EXPECT_EQ(LogRows(), 0);
}

TEST_F(PendingLineDeleteTest, AfterTheLastLineIsDeletedTheGridIsEmptyAndEscStillCloses) {
    Add({.number = 1000001});
    PressF2();
    FindForDelete("1000001");
    Delete(MsgResult::Yes);
    // Deleting the last line does not close the grid or show the "no entries" prompt, so Escape
    // must work with no rows and still run the closing callback once.
    EXPECT_EQ(grid().rowCount(), 0);
    EXPECT_TRUE(screen->editor.fraRunsheet.visible());
    driver.press(ui::key::Escape);
    EXPECT_EQ(screen->closings, 1);
    EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
}

} // namespace
} // namespace despatchly::testing
