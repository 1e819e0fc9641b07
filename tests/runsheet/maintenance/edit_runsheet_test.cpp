// The consignment-wise run sheet edit, opened from "ConsignmentNo wise Edit".

#include "maintenance_station.h"

#include "common/shared_state.h"
#include "runsheet/maintenance/frm_edit_runsheet.h"
#include "support/form_layout.h"

namespace despatchly::testing {
namespace {

using runsheet::frmEditRunsheet;

constexpr const char* kEditItem = "mnuConsignNoWiseEdit";
constexpr const char* kEditForm = "frmEditRunsheet";

// Origin, number, name, address 1 and 2 of a stored line.
using Stored = std::vector<std::string>;

// Each test drives the screen from its menu item and then looks in two places: at the form while
// it is open, and at RunsheetDetails afterwards. The lines are saved in SetUp, before a test opens
// the screen, so a test that needs another line adds it ahead of Through().
class EditRunsheetTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        AddDefaultLines();
    }
    // ABC1234 stands twice, on run sheet 7 as load 1 and on run sheet 9 as load 2, so a test can
    // tell a change of one line from a change of both. PQR1234 and ABC5678 are there to collide
    // with: retyping the origin as PQR or the number as 5678 gives a consignment the day already
    // holds. The ABC1234 line comes before the other two of run sheet 7 because Line() reads just
    // the first row by LineId.
    void AddDefaultLines() {
        AddLine({.runsheetNo = 7, .number = 1234, .load = 1});
        AddLine({.runsheetNo = 9, .number = 1234, .load = 2, .consignee = "SITA STORES"});
        AddLine({.runsheetNo = 7, .origin = "PQR", .number = 1234, .load = 1});
        AddLine({.runsheetNo = 7, .number = 5678, .load = 1});
    }
    // The cast is to a reference, so a menu item that opened another class of form would throw
    // std::bad_cast here instead of handing the body a null pointer. The body need not close the
    // screen: ThroughMenu clicks "cmdExit" if it is still loaded.
    void Through(const std::function<void(frmEditRunsheet&)>& body) {
        ThroughMenu(kEditItem, kEditForm, [&](ui::Form& form) { body(dynamic_cast<frmEditRunsheet&>(form)); });
    }
    // Edit, the code typed, then the load picked from the list.
    void Select(const std::string& code, int loadEntry) {
        driver.click("cmdEdit");
        // The code box is focused directly because Return on the date keeps the focus there at a
        // branch.
        driver.focus("txtConsignmentNo");
        driver.type(code);
        driver.press(ui::key::Return);
        driver.pick("cboLoad", loadEntry);
        driver.press(ui::key::Return);
    }
    // Return ends the edit and sets off the checks. A test that expects a message has to queue its
    // answer before this call, since the message comes up while the key is being handled.
    void TypeIntoCell(int row, int col, const std::string& text) {
        driver.clickCell("dgdRunsheet", row, col);
        driver.type(text);
        driver.press(ui::key::Return);
    }
    // The first line of the run sheet and load.
    Stored Line(int runsheetNo, int load) {
        // The row is found by run sheet and load, not by origin and number, so it is still found
        // after an edit has changed either of those. The columns are selected in the order of the
        // Col values, which lets a test index the result with kOrigin to kAddress2. No matching
        // row gives an empty vector.
        db::Recordset r = common::gMainConnection->query(
            "SELECT Origin, ConsignmentNo, ConsigneeName, ConsigneeAddress1, ConsigneeAddress2 FROM RunsheetDetails "
            "WHERE RunsheetNo = ? AND LoadDetails = ? ORDER BY LineId",
            {runsheetNo, load});
        if (r.eof())
            return {};
        return {r.field(0).asText(), r.field(1).asText(), r.field(2).asText(), r.field(3).asText(),
                r.field(4).asText()};
    }
    // The chosen load's first line and the other load's line.
    std::vector<Stored> Lines() { return {Line(7, 1), Line(9, 2)}; }
};

// The screen opens with its selection fields disabled and its frame hidden; "cmdEdit" is what
// enables the date and the code.
TEST_F(EditRunsheetTest, OpensIdleAndEditStartsASelectionAtTheDate) {
    Through([&](frmEditRunsheet& s) {
        EXPECT_EQ(s.caption(), "The Tarvolan  -  ConsignmentNo wise Edit ");
        EXPECT_EQ(s.lblHeading.caption(), "ConsignmentNo wise Edit");
        EXPECT_FALSE(s.fraConNo.visible());
        EXPECT_FALSE(s.dtpRunsheetDate.enabled());
        EXPECT_FALSE(s.txtConsignmentNo.enabled());
        EXPECT_EQ(s.cboLoad.listCount(), 0);
        EXPECT_TRUE(s.cmdExit.enabled());
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});
        driver.click("cmdEdit");
        EXPECT_TRUE(s.dtpRunsheetDate.enabled());
        EXPECT_TRUE(s.txtConsignmentNo.enabled());
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
        driver.press(ui::key::Return);  // a branch: the focus stays
        EXPECT_EQ(driver.focusedName(), "dtpRunsheetDate");
    });
}

TEST_F(EditRunsheetTest, TheCodeListsOneLoadEntryPerLineAndTheLoadShowsItsLine) {
    // This third ABC1234 line makes the loads 1, 2 and 1. The repeated 1 shows that the list has
    // an entry per line and does not merge equal loads.
    AddLine({.runsheetNo = 8, .number = 1234, .load = 1, .consignee = "RAVI TRADERS"});
    Through([&](frmEditRunsheet& s) {
        driver.click("cmdEdit");
        driver.focus("txtConsignmentNo");
        // Lower case and the space are taken care of while typing, so the box already reads
        // ABC1234 before Return.
        driver.type("abc 1234");
        EXPECT_EQ(s.txtConsignmentNo.text(), "ABC1234");
        driver.press(ui::key::Return);
        ASSERT_EQ(s.cboLoad.listCount(), 3);
        EXPECT_EQ(s.cboLoad.list(0), "1");
        EXPECT_EQ(s.cboLoad.list(1), "2");
        EXPECT_EQ(s.cboLoad.list(2), "1");
        EXPECT_EQ(driver.focusedName(), "cboLoad");
        driver.pick("cboLoad", 0);
        driver.press(ui::key::Return);
        EXPECT_TRUE(s.fraConNo.visible());
        EXPECT_EQ(driver.focusedName(), "dgdRunsheet");
        // The labels describe the line of the entry picked, run sheet 7, while the grid below also
        // lists the load 1 line of run sheet 8.
        EXPECT_EQ(std::vector<std::string>({s.lblRSDate.caption(), s.lblRSNo.caption(), s.lblAreaCode.caption(),
                                            s.lblStaffCode.caption(), s.lblRunsheetMode.caption(),
                                            s.lblLoadDetails.caption()}),
                  (std::vector<std::string>{"16-Dec-2024", "7", "AR1", "RAMU", "Scanner", "1"}));
        ASSERT_EQ(s.dgdRunsheet.rowCount(), 2);  // both lines of load 1
        EXPECT_EQ(s.dgdRunsheet.row(), 1);
        EXPECT_EQ(s.dgdRunsheet.column(kNumber).caption, "Consign.No");
        EXPECT_EQ(s.dgdRunsheet.column(kName).width, 2700);
        EXPECT_EQ(s.dgdRunsheet.cellText(0, kName), "RAVI TRADERS");
        EXPECT_EQ(LayoutFaults(s), std::vector<std::string>{});
    });
}

TEST_F(EditRunsheetTest, CodesThatAreNoConsignmentOrNotOnTheDayAreCleared) {
    struct Case {
        const char* code;
        std::vector<std::string> prompts;
    };
    // The first five codes are cleared without a message: a number of zero, no number, no origin,
    // a letter among the digits, and fifteen digits. ABC01239 is well formed, so it is looked up
    // and refused with a message that repeats the digits as typed, leading zero included.
    const Case cases[] = {{"ABC0", {}},
                          {"ABC", {}},
                          {"123", {}},
                          {"ABC1E5", {}},
                          {"ABC123456789012345", {}},
                          {"ABC01239", {"Consignmentno : 01239  Not Found in Runsheet"}}};
    Through([&](frmEditRunsheet& s) {
        // One click serves all the cases, because a refused code leaves the form in the selection
        // with the focus back in the code box.
        driver.click("cmdEdit");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            driver.clearMessages();
            driver.focus("txtConsignmentNo");
            // The answer is queued ahead of the Return that raises the message, and just for the
            // case that expects one.
            if (!c.prompts.empty())
                driver.answerDefault();
            driver.type(c.code);
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.prompts(), c.prompts);
            EXPECT_EQ(s.txtConsignmentNo.text(), "");
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
            EXPECT_EQ(s.cboLoad.listCount(), 0);
        }
    });
}

// Origin and number identify the consignment, so changing either is written to the lines of both
// loads; name and addresses belong to a line, so they change on the chosen load alone. A refused
// value leaves the table as it was and puts the old text back in the cell.
TEST_F(EditRunsheetTest, EachGridChangeIsCheckedAndWritten) {
    struct Case {
        const char* name;
        int col;
        std::string typed;
        bool localManifestCheck;
        std::vector<std::pair<std::string, long long>> localManifest;
        std::string prompt;
        std::string cellAfter;
        std::vector<Stored> stored;  // load 1's first line, load 2's line
    };
    const Stored load1 = {"ABC", "1234", "RAVI TRADERS", "OLD ST", "CITY"};
    const Stored load2 = {"ABC", "1234", "SITA STORES", "OLD ST", "CITY"};
    // The line is taken by value, so load1 and load2 stay as they are for the next case. The grid
    // column doubles as the index into the stored line: with(load1, kName, "NEW NAME") replaces
    // element 2.
    auto with = [](Stored line, int col, const std::string& value) {
        line[static_cast<std::size_t>(col)] = value;
        return line;
    };
    const std::string lmText = "This Consignment Number : ";
    // The local manifest is searched for the consignment as it would become. With ABC1234 in it, a
    // change to XYZ is refused because XYZ1234 is missing; with XYZ1234 in it, the same change
    // goes through. Values too long for their column, an origin of 11 letters or a name of 61, are
    // dropped without a message.
    const Case cases[] = {
        {"origin moves the lines of both loads", kOrigin, "xyz", false, {}, "", "XYZ",
         {with(load1, kOrigin, "XYZ"), with(load2, kOrigin, "XYZ")}},
        {"origin not in the local manifest", kOrigin, "XYZ", true, {{"ABC", 1234}}, lmText + "1234 Not Scanned in Local Manifest",
         "ABC", {load1, load2}},
        {"origin in the local manifest", kOrigin, "XYZ", true, {{"XYZ", 1234}}, "", "XYZ",
         {with(load1, kOrigin, "XYZ"), with(load2, kOrigin, "XYZ")}},
        {"origin it already has", kOrigin, "ABC", false, {}, "Already Exists", "ABC", {load1, load2}},
        {"origin of another line of the day", kOrigin, "PQR", false, {}, "Already Exists", "ABC", {load1, load2}},
        {"origin longer than its column", kOrigin, "ABCDEFGHIJK", false, {}, "", "ABC", {load1, load2}},
        {"number typed with a space", kNumber, "12 35", false, {}, "", "1235",
         {with(load1, kNumber, "1235"), with(load2, kNumber, "1235")}},
        {"number of another line of the day", kNumber, "5678", false, {}, "ConsignmentNo Already Exists", "1234",
         {load1, load2}},
        {"number not in the local manifest", kNumber, "5679", true, {}, lmText + "5679 Not Scanned in Local Manifest",
         "1234", {load1, load2}},
        {"number in the local manifest", kNumber, "5679", true, {{"ABC", 5679}}, "", "5679",
         {with(load1, kNumber, "5679"), with(load2, kNumber, "5679")}},
        {"name of the chosen load only", kName, "new name", false, {}, "", "NEW NAME",
         {with(load1, kName, "NEW NAME"), load2}},
        {"address 1", kAddress1, "park rd", false, {}, "", "PARK RD", {with(load1, kAddress1, "PARK RD"), load2}},
        {"address 2", kAddress2, "town", false, {}, "", "TOWN", {with(load1, kAddress2, "TOWN"), load2}},
        {"name longer than its column", kName, std::string(61, 'N'), false, {}, "", "RAVI TRADERS", {load1, load2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, not once per case, so the lines and the manifest are
        // put back by hand; otherwise the second case would start from the first one's XYZ1234.
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        common::gMainConnection->execute("DELETE FROM Run_LocalManifest");
        AddDefaultLines();
        for (const auto& [origin, number] : c.localManifest)
            AddLocalManifest(origin, number);
        // Set for every case, so that a true from the case before does not carry over.
        common::gLocalManifestCheck = c.localManifestCheck;
        driver.clearMessages();
        Through([&](frmEditRunsheet& s) {
            Select("ABC1234", 0);
            // Load 1 holds ABC1234 on run sheet 7 alone, so the cell to edit is in row 0.
            ASSERT_EQ(s.dgdRunsheet.rowCount(), 1);
            if (!c.prompt.empty())
                driver.answerDefault();
            TypeIntoCell(0, c.col, c.typed);
            EXPECT_EQ(driver.prompts(), c.prompt.empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.prompt});
            ASSERT_EQ(s.dgdRunsheet.rowCount(), 1);
            EXPECT_EQ(s.dgdRunsheet.cellText(0, c.col), c.cellAfter);
        });
        // Both loads are compared for every case, so a write that reaches too many lines fails the
        // test just as a missing one does.
        EXPECT_EQ(Lines(), c.stored);
    }
}

TEST_F(EditRunsheetTest, TheMessagesOfARefusedMoveAreTitledAsTheStationSaysThem) {
    common::gLocalManifestCheck = true;
    // The manifest holds ABC1234 and nothing else. Typing ABC therefore meets the duplicate check,
    // while XYZ gets past that and is refused because XYZ1234 was not scanned.
    AddLocalManifest("ABC", 1234);
    Through([&](frmEditRunsheet&) {
        Select("ABC1234", 0);
        driver.answerDefault();
        TypeIntoCell(0, kOrigin, "ABC");
        driver.answerDefault();
        TypeIntoCell(0, kOrigin, "XYZ");
        ASSERT_EQ(driver.messages().size(), 2u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Already Exists");
        EXPECT_EQ(driver.messages()[0].box.title, kCompany);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        EXPECT_EQ(driver.messages()[1].box.icon, ui::MsgIcon::None);
        EXPECT_EQ(driver.messages()[1].box.buttons, ui::MsgButtons::Ok);
        // The manifest message carries the name the fixture's application was created with,
        // whereas the duplicate message carries the company name.
        EXPECT_EQ(driver.messages()[1].box.title, "Despatchly");
    });
}

TEST_F(EditRunsheetTest, AFailedChangePutsThePreviousValueBackAndIsShown) {
    // Without this switch the change would not need the manifest table, and dropping that table
    // would not make it fail.
    common::gLocalManifestCheck = true;
    Through([&](frmEditRunsheet& s) {
        Select("ABC1234", 0);
        // The table goes after the line has been selected, so the failure falls in the cell change
        // and not in opening the screen or finding the line.
        common::gMainConnection->execute("DROP TABLE Run_LocalManifest");
        driver.answerDefault();
        TypeIntoCell(0, kOrigin, "XYZ");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
        EXPECT_EQ(s.dgdRunsheet.cellText(0, kOrigin), "ABC");
    });
    // The cell and the stored row are checked separately: the old text in the grid would not by
    // itself prove that nothing was written.
    EXPECT_EQ(Lines()[0][kOrigin], "ABC");
}

TEST_F(EditRunsheetTest, AnEmptiedCellGetsItsValueBack) {
    const int cols[] = {kOrigin, kNumber, kName, kAddress1, kAddress2};
    Through([&](frmEditRunsheet& s) {
        Select("ABC1234", 0);
        for (const int col : cols) {
            SCOPED_TRACE(col);
            // Two spaces stand for an emptied cell, so a blank is judged after trimming. The value
            // comes back with no message, and the same row can be used for the next column.
            s.dgdRunsheet.userEditCell(0, col, "  ");
            EXPECT_TRUE(driver.prompts().empty());
        }
        EXPECT_EQ(s.dgdRunsheet.cellText(0, kName), "RAVI TRADERS");
        EXPECT_EQ(s.dgdRunsheet.cellText(0, kNumber), "1234");
    });
    EXPECT_EQ(Line(7, 1), (Stored{"ABC", "1234", "RAVI TRADERS", "OLD ST", "CITY"}));
}

// The origin change turns both ABC1234 lines into XYZ1234, but the code box keeps what was typed.
// Return on the load searches again for ABC1234 and gets an empty grid, while the run sheet label
// still shows 7 from the first search.
TEST_F(EditRunsheetTest, AfterAnOriginChangeTheTypedConsignmentFindsNoLine) {
    Through([&](frmEditRunsheet& s) {
        Select("ABC1234", 0);
        TypeIntoCell(0, kOrigin, "XYZ");
        EXPECT_EQ(s.txtConsignmentNo.text(), "ABC1234");
        driver.focus("cboLoad");
        driver.press(ui::key::Return);
        EXPECT_EQ(s.lblRSNo.caption(), "7");
        EXPECT_EQ(s.dgdRunsheet.rowCount(), 0);
    });
}

TEST_F(EditRunsheetTest, KeysTypedInTheGridAreFiltered) {
    struct Case {
        int col;
        const char* typed;
        const char* edited;
    };
    // The origin takes letters alone, so "ab1-c" becomes ABC. The number takes digits and spaces,
    // so "12a 3." becomes "12 3"; the space goes later, when the edit ends. Names and addresses
    // keep digits, spaces and the hyphen and are put in upper case.
    const Case cases[] = {{kOrigin, "ab1-c", "ABC"},
                          {kNumber, "12a 3.", "12 3"},
                          {kName, "ab1 c", "AB1 C"},
                          {kAddress1, "x-y", "X-Y"},
                          {kAddress2, "z9", "Z9"}};
    Through([&](frmEditRunsheet& s) {
        Select("ABC1234", 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            driver.clickCell("dgdRunsheet", 0, c.col);
            driver.type(c.typed);
            EXPECT_EQ(s.dgdRunsheet.editText(), c.edited);
            // Cancelling keeps the half-typed text from being checked and written, and lets the
            // next case open a cell of its own.
            s.dgdRunsheet.cancelEdit();
        }
    });
}

TEST_F(EditRunsheetTest, EscReturnsToIdleFromEachStep) {
    struct Case {
        const char* field;
        const char* focusAfter;
        bool frameAfter;
    };
    // Esc before the grid leaves the frame with the line shown.
    const Case cases[] = {{"dtpRunsheetDate", "cmdExit", true},
                          {"txtConsignmentNo", "cmdExit", true},
                          {"cboLoad", "cmdExit", true},
                          {"dgdRunsheet", "cmdEdit", false}};
    Through([&](frmEditRunsheet& s) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.field);
            // Selecting again works in every round because Esc has put the form back to idle,
            // where "cmdEdit" starts a new selection.
            Select("ABC1234", 0);
            driver.focus(c.field);
            if (std::string(c.field) == "dgdRunsheet") {
                // Here Esc meets an open cell edit with a 9 typed in it. One key press has to drop
                // that edit and hide the frame; the stored number is checked to be 1234 after the
                // loop.
                driver.clickCell("dgdRunsheet", 0, kNumber);
                driver.type("9");
            }
            driver.press(ui::key::Escape);
            EXPECT_EQ(driver.focusedName(), c.focusAfter);
            EXPECT_FALSE(s.dtpRunsheetDate.enabled());
            EXPECT_FALSE(s.txtConsignmentNo.enabled());
            EXPECT_FALSE(s.cboLoad.enabled());
            EXPECT_EQ(s.fraConNo.visible(), c.frameAfter);
        }
    });
    EXPECT_EQ(Line(7, 1)[1], "1234");
}

TEST_F(EditRunsheetTest, AtTheMainOfficeTheDateMovesIntoTheWorkingMonth) {
    // At the main office Return on the date moves on to the code if the date lies in the working
    // month, which the end of the month database's name gives. Otherwise the date is changed and
    // the focus stays on it.
    common::gMainOffice = true;
    struct Case {
        const char* month;
        std::chrono::local_days day;
        const char* shown;
        const char* focus;
    };
    using namespace std::chrono;
    // The day is kept where the working month has it and cut to the month's last day where it does
    // not: 31 December becomes 30 November for NOV24, and 16 December becomes 16 January 2025 for
    // JAN25.
    const Case cases[] = {
        {"ZNPDEC24", local_days{year{2024} / 12 / 16}, "16-Dec-2024", "txtConsignmentNo"},
        {"ZNPNOV24", local_days{year{2024} / 12 / 31}, "30-Nov-2024", "dtpRunsheetDate"},
        {"ZNPJAN25", local_days{year{2024} / 12 / 16}, "16-Jan-2025", "dtpRunsheetDate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        common::gMonthDatabase = c.month;
        Through([&](frmEditRunsheet& s) {
            driver.click("cmdEdit");
            driver.setDate("dtpRunsheetDate", local_seconds{c.day});
            driver.press(ui::key::Return);
            EXPECT_EQ(s.dtpRunsheetDate.text(), c.shown);
            EXPECT_EQ(driver.focusedName(), c.focus);
        });
    }
}

} // namespace
} // namespace despatchly::testing
