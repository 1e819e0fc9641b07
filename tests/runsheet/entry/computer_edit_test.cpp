// The computer run sheet's edit grid and delete frame (F2 in the
// consignment box), and its "Manual" mode: the typed number new, continued
// or refused, the lines stored under it and the run sheet registered.

#include "computer_station.h"

#include "common/shared_state.h"
#include "runsheet/entry/pending_line_edits.h"

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using runsheet::frmComputerRunSheet;
using ui::MsgResult;


// Drives the computer run sheet by keyboard and compares what the screen shows with what the
// tables hold afterwards. Two fixtures share the same base: one seeds lines and opens the edit
// grid over them, the other types a run sheet number in Manual mode. Lines of a second PC or of
// another run sheet are placed beside those being worked on, to show where a change or a count has
// to stop. Answers to message boxes are queued before the key or click that raises them. Database
// checks follow once the screen's block has ended.
class ComputerEdit : public ComputerRunsheetTest {
protected:
    // Four unsaved lines of this PC, the second for the party ACME TRADERS,
    // and another PC's line of ZNP 3100 on the same day.
    void Seed() {
        // Clears the whole table first, since the grid test seeds again for each case and must
        // start from the same lines, 3001 to 3004, every time.
        Month("DELETE FROM RunsheetDetails");
        const char* consignees[] = {"RAVI TRADERS", "ACME TRADERS", "RAVI TRADERS", "RAVI TRADERS"};
        for (int serial = 1; serial <= 4; ++serial)
            AddLine({.origin = "ZNP", .number = 3000 + serial, .serial = serial,
                     .consignee = consignees[serial - 1]});
        AddLine({.machine = "PC-2", .origin = "ZNP", .number = 3100});
    }
    // New R.Sheet taking the lines up, then F2.
    void OpenGrid(frmComputerRunSheet& s) {
        // New asks whether to take up the unsaved lines, so the answer has to be queued before the
        // click.
        driver.answer(MsgResult::Yes);
        driver.click("cmdNew");
        driver.press(ui::key::F2);
        // A fatal assertion in a helper ends the helper only; the calling test continues after it.
        ASSERT_TRUE(s.editor().fraRunsheet.visible());
        ASSERT_EQ(Focused(), "DGDRUNSHEET");
    }
    // Return completes the cell, and the checks on the new value run at that point. The typed text
    // replaces the old content and is not added to it.
    void TypeIntoCell(int row, int col, const std::string& text) {
        driver.clickCell("DGDRUNSHEET", row, col);
        driver.type(text);
        driver.press(ui::key::Return);
    }
    // The stored origin, number, consignee and address lines of a serial.
    std::vector<std::string> Read(int serial) {
        // Limited to PC-1, because serial numbers are counted per PC here and the line of PC-2
        // could carry the same one.
        db::Recordset r = gMainConnection->query(
            "SELECT Origin, ConsignmentNo, ConsigneeName, ConsigneeAddress1, ConsigneeAddress2 FROM RunsheetDetails "
            "WHERE MachineId = 'PC-1' AND SerialNo = ?",
            {serial});
        // No row gives an empty vector, which cannot be mistaken for a row whose five fields are
        // empty.
        if (r.eof())
            return {};
        return {r.field(0).asText(), r.field(1).asText(), r.field(2).asText(), r.field(3).asText(),
                r.field(4).asText()};
    }
};

TEST_F(ComputerEdit, TheGridShowsFiveColumnsAndEachCellTestPutsTheOldValueBack) {
    // Only ZIZ 3001 is on the manifest. With the check switched on, changing the origin of 3001 to
    // DEL is refused and changing it to ZIZ passes. The row survives the loop, as Seed clears
    // another table.
    Month("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES (?, 'ZIZ', 3001)", {PcDay()});
    // What the first two rows hold after seeding. A refused edit has to leave exactly these
    // values, both in the grid and in the table.
    const std::vector<std::string> walkIn{"ZNP", "3001", "RAVI TRADERS", "OLD ST", "CITY"};
    const std::vector<std::string> party{"ZNP", "3002", "ACME TRADERS", "OLD ST", "CITY"};
    // One edit of one cell. `stored` is the full row expected afterwards: the old one if a prompt
    // is named, the changed one if not.
    struct Case {
        const char* name;
        int row;
        int col;
        const char* typed;
        bool localCheck;
        const char* prompt;  // none: no message
        const char* title;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"a number held on the day by another PC", 0, runsheet::kNumberCol, "3100", false, "Already Exists", kCompanyName,
         walkIn},
        {"an origin not on the local manifest", 0, runsheet::kOriginCol, "DEL", true,
         "This Consignment Number : 3001 Not Scanned in Local Manifest", "Despatchly", walkIn},
        {"a party's consignee name", 1, runsheet::kConsigneeCol, "X", false, "Cannot Modify ConsigneeName",
         "Kimbrelo", party},
        {"a party's address line", 1, runsheet::kAddress2Col, "X", false, "Cannot Modify", "Kimbrelo", party},
        {"an origin on the local manifest", 0, runsheet::kOriginCol, "ziz", true, nullptr, nullptr,
         {"ZIZ", "3001", "RAVI TRADERS", "OLD ST", "CITY"}},
        {"a walk-in renamed to a party takes its address", 0, runsheet::kConsigneeCol, "bharat stores", false,
         nullptr, nullptr, {"ZNP", "3001", "BHARAT STORES", "9 TANK STREET", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed();
        // A global setting, so each case sets it anew, and does so before the screen opens;
        // otherwise the value of the case before would still apply.
        common::gLocalManifestCheck = c.localCheck;
        OnScreen([&](frmComputerRunSheet& s) {
            OpenGrid(s);
            ui::DataGrid& grid = s.editor().DGDRUNSHEET;
            const std::pair<const char*, int> headings[] = {{"Origin", 1200}, {"Consign.No", 1500},
                                                            {"Consignee Name", 4000}, {"Address1", 4000},
                                                            {"Address2", 4000}};
            ASSERT_EQ(grid.columnCount(), 5);
            for (int col = 0; col < 5; ++col) {
                EXPECT_EQ(grid.column(col).caption, headings[col].first);
                EXPECT_EQ(grid.column(col).width, headings[col].second);
            }
            EXPECT_EQ(s.get<ui::Label>("lblfraRunsheetDate").caption(), "RunSheete Date :");
            EXPECT_EQ(s.editor().lblfraRunsheetDateValue.caption(), "10-Mar-2025");
            ASSERT_EQ(grid.rowCount(), 4);
            // Opening the grid has already raised the question of New. Without clearing it, the
            // list of prompts would never match the single one expected.
            driver.clearMessages();
            if (c.prompt)
                driver.answerDefault();
            TypeIntoCell(c.row, c.col, c.typed);
            if (c.prompt) {
                // Fatal, because the next line reads the first message and needs it to exist.
                ASSERT_EQ(driver.prompts(), std::vector<std::string>{c.prompt});
                EXPECT_EQ(driver.messages()[0].box.title, c.title);
            } else {
                EXPECT_TRUE(driver.prompts().empty());
            }
            // Compares all five cells and not just the edited one, since renaming a consignee also
            // changes the address cells.
            for (int col = 0; col < 5; ++col)
                EXPECT_EQ(grid.cellText(c.row, col), c.stored[static_cast<std::size_t>(col)]) << "column " << col;
        });
        // Grid rows count from 0 and serials from 1, so row 1 is serial 2.
        EXPECT_EQ(Read(c.row + 1), c.stored);
        // Exactly that row changed.
        for (int serial = 1; serial <= 4; ++serial) {
            if (serial != c.row + 1) {
                EXPECT_EQ(Read(serial)[2], serial == 2 ? "ACME TRADERS" : "RAVI TRADERS");
            }
        }
        // The number case typed 3100, which this line of PC-2 already holds; it must remain single
        // and unchanged.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-2' AND Origin = 'ZNP' "
                        "AND ConsignmentNo = 3100 AND ConsigneeName = 'RAVI TRADERS'"),
                  1);
    }
}

TEST_F(ComputerEdit, TheDeleteFrameLogsTheLineAndClosesUpTheSerials) {
    Seed();
    OnScreen([&](frmComputerRunSheet& s) {
        OpenGrid(s);
        // Four and not five: the line of PC-2 is not among this PC's documents.
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "4");
        driver.press(ui::key::F5);
        ASSERT_EQ(Focused(), "txtFrameConsignmentNo");
        driver.answerDefault();
        // The line exists in the table but belongs to PC-2, so the delete frame reports it as
        // missing.
        Enter("3100");  // another PC's line
        EXPECT_EQ(driver.prompts().back(), "Consignment Does Not Exists");
        Enter("3002");
        ASSERT_EQ(Focused(), "cboFrameOrigin");
        Enter();
        ASSERT_EQ(Focused(), "cmdDelete");
        driver.answer(MsgResult::Yes);
        driver.click("cmdDelete");
        EXPECT_FALSE(s.editor().fraDelete.visible());
        EXPECT_EQ(Focused(), "DGDRUNSHEET");
        EXPECT_EQ(s.editor().DGDRUNSHEET.rowCount(), 3);
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "3");
        // The next line continues the serial numbers.
        driver.press(ui::key::Escape);
        // The three empty entries accept the remaining boxes as they are, and the last one stores
        // the line.
        Enter("ZNP3005");
        Enter("PA");
        Enter();
        Enter();
        Enter();
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted WHERE origin = 'ZNP' AND ConsignmentNo = 3002 "
                    "AND EntryType = 'Delivery RunSheet Entry' AND (Remarks IS NULL OR Remarks = '') "
                    "AND EntryDate = ? AND MachineId = 'PC-1'",
                    {PcDay()}),
              1);
    // A single entry in all, so the refused attempt on 3100 left no trace in the log.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_Deleted"), 1);
    std::vector<std::pair<long long, long long>> serials;
    for (db::Recordset r = gMainConnection->query("SELECT SerialNo, ConsignmentNo FROM RunsheetDetails "
                                                  "WHERE MachineId = 'PC-1' ORDER BY SerialNo");
         !r.eof(); r.moveNext())
        serials.emplace_back(r.field(0).asInteger(), r.field(1).asInteger());
    EXPECT_EQ(serials, (std::vector<std::pair<long long, long long>>{{1, 3001}, {2, 3003}, {3, 3004}, {4, 3005}}));
}

// Fixture for Manual mode, where the operator types the run sheet number and picks its date.
class ComputerManual : public ComputerRunsheetTest {
protected:
    // New R.Sheet, the picker's date, and the number with Enter.
    void EnterNumber(const std::string& number) {
        driver.click("cmdNew");
        // New leaves the focus on its own button, so the picker is focused by hand. Return there
        // leads on to the number box.
        driver.focus("dtpRunsheetDate");
        driver.press(ui::key::Return);
        ASSERT_EQ(Focused(), "txtRunsheetNo");
        Enter(number);
    }
};

TEST_F(ComputerManual, ATypedBoxShowsTheEditingColourWhileItHasTheFocus) {
    OnManualScreen([&](frmComputerRunSheet& s) {
        driver.click("cmdNew");
        // Holds the box that had the focus last, to check that it went back to the window colour.
        // It is null in the first round, when there is none yet.
        ui::TextBox* before = nullptr;
        for (ui::TextBox* box : {&s.txtRunsheetNo, &s.txtAreaCode, &s.txtStaffCode, &s.txtConsignmentNo,
                                 &s.txtPartyCode, &s.txtConsigneeName, &s.txtAddress2, &s.txtAddress3}) {
            SCOPED_TRACE(box->name());
            driver.focus(*box);
            EXPECT_EQ(box->backColor(), ui::colors::Editing);
            if (before) { EXPECT_EQ(before->backColor(), ui::colors::Window); }
            before = box;
        }
    });
}

TEST_F(ComputerManual, ATypedNumberIsNewContinuedOrRefused) {
    // Each number stands for one answer of the screen. 800 was used the day before and 801 is
    // already printed, so both are refused. 802 has twelve unprinted lines, entered on another PC,
    // and may be continued.
    AddLine({.mode = "Manual", .number = 8001, .day = DayBefore(), .runsheetNo = 800});
    AddLine({.mode = "Manual", .number = 8002, .runsheetNo = 801, .printStatus = 1});
    for (int serial = 1; serial <= 12; ++serial)
        AddLine({.machine = "PC-2", .mode = "Manual", .number = 8100 + serial, .runsheetNo = 802, .serial = serial});
    OnManualScreen([&](frmComputerRunSheet& s) {
        EXPECT_EQ(s.lblTitle.caption(), "Manual Runsheet Entry");
        EXPECT_TRUE(s.dtpRunsheetDate.visible());
        EXPECT_FALSE(s.lblRunSheetDateValue.visible());
        EXPECT_FALSE(s.lblRunSheetNoValue.visible());
        driver.click("cmdNew");
        EXPECT_EQ(Focused(), "cmdNew");  // New only clears and enables
        driver.answerDefault();
        EnterNumber("0");
        EXPECT_EQ(driver.prompts().back(), "Enter Valid Runsheet Number");
        EXPECT_EQ(Focused(), "txtRunsheetNo");
        // This refusal leaves the typed 0 in the box, so it is deleted by hand. The refusals below
        // empty the box themselves.
        driver.press(ui::key::Back);
        for (const char* used : {"800", "801"}) {
            SCOPED_TRACE(used);
            driver.answerDefault();
            Enter(used);
            EXPECT_EQ(driver.prompts().back(), "RunsheetNo Already Exists, Try Again");
            EXPECT_EQ(s.txtRunsheetNo.text(), "");
        }
        // No empties the box and takes up nothing, so the same number can be typed again and
        // answered with Yes.
        driver.answer(MsgResult::No);
        Enter("802");
        EXPECT_EQ(driver.prompts().back(), "This RunsheetNo:  802 has  12 Documents. Do you want to continue?");
        EXPECT_EQ(driver.messages().back().box.icon, ui::MsgIcon::Question);
        EXPECT_EQ(s.txtRunsheetNo.text(), "");
        driver.answer(MsgResult::Yes);
        Enter("802");
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), "12");
        // Neither area nor staff was typed, so both must come from the run sheet being continued.
        EXPECT_EQ(s.txtAreaCode.text(), "MGR");
        EXPECT_EQ(s.lblStaffNameValue.caption(), "1002");
        ASSERT_EQ(Focused(), "txtConsignmentNo");
        Enter("BLR8113");
        Enter("PA");
        Enter();
        Enter();
        Enter();
    });
    // The new line follows the twelve others as serial 13, although those belong to PC-2. It is
    // stored under PC-1, the PC that entered it.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = 8113 AND RunsheetNo = 802 "
                    "AND SerialNo = 13 AND MachineId = 'PC-1' AND RunsheetMode = 'Manual' AND RunsheetDate = ?",
                    {PcDay()}),
              1);
}

TEST_F(ComputerManual, LinesGoUnderTheNewNumberAndF6RegistersIt) {
    // Run sheet 555 has the same PC and mode as 700. It would make the grid show two rows if the
    // grid went by those alone.
    AddLine({.mode = "Manual", .number = 9999, .runsheetNo = 555});  // another manual run sheet of this PC
    OnManualScreen([&](frmComputerRunSheet& s) {
            EnterNumber("700");
            ASSERT_EQ(Focused(), "txtAreaCode");
            // Once accepted, the number is locked, so the lines that follow cannot end up under
            // another one.
            EXPECT_FALSE(s.txtRunsheetNo.enabled());
            Enter("FRT");
            Enter("1001");
            Enter("BLR7001");
            Enter("PA");
            Enter();
            Enter();
            Enter();
            // F2 shows the typed number's lines only.
            driver.press(ui::key::F2);
            EXPECT_EQ(s.editor().DGDRUNSHEET.rowCount(), 1);
            driver.press(ui::key::Escape);
            driver.answerDefault();
            driver.press(ui::key::F6);
            EXPECT_EQ(driver.prompts().back(), "Successfully Saved");
            EXPECT_EQ(Focused(), "cmdNew");
        });
    // Registering leaves the print status at 0, so the line still counts as unprinted.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 700 AND ConsignmentNo = 7001 "
                    "AND RunsheetPrintStatus = 0 AND LoadDetails = 1 AND AreaCode = 'FRT' AND StaffCode = '1001'"),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = 700 AND RunsheetDate = ? "
                    "AND AreaCode = 'FRT' AND StaffCode = '1001' AND RunsheetMode = 'Manual' AND DocumentsCount = 1 "
                    "AND BranchCode = 'ZNP' AND MachineId = 'PC-1' AND CreateUser = 'RAVI'",
                    {PcDay()}),
              1);
    // The run sheet 555, also unregistered, must not be registered along with 700.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetMaster"), 1);
}

} // namespace
} // namespace despatchly::testing
