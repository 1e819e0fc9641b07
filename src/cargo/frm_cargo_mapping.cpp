/*
 * Assigns a cargo rate type to the delivery areas of one branch and stores the choices. New or
 * Edit sets the mode and fills the branch list; Enter in that list loads the branch's areas into
 * the grid, and Save writes the rows back. The mode picks the queries for branches and areas and
 * decides between insert and update, so it has to stay the same from the button click to the save.
 * Save checks the whole grid first, then writes all rows in one transaction and returns the form
 * to its idle state.
 */
#include "cargo/frm_cargo_mapping.h"

#include "cargo/cargo_grids.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/db/lost_commit.h"
#include "reports/frame/report_screen.h"

namespace despatchly::cargo {

using common::gMainConnection;
using common::Trim;

namespace {

constexpr const char* kNewBranches = "SELECT DISTINCT BranchCode FROM CargoMaster ORDER BY BranchCode";
constexpr const char* kEditBranches = "SELECT DISTINCT BranchCode FROM Cargo_Area_Mapping ORDER BY BranchCode";
// An area is listed when its branch has a CargoMaster row, as the join supplies the rate type. The
// subquery is not limited to the branch, so an area code mapped under another branch is left out
// too.
constexpr const char* kNewAreas =
    "SELECT a.AreaCode, a.AreaName, c.Type FROM Run_AreaMaster a JOIN CargoMaster c ON c.BranchCode = a.BranchCode "
    "WHERE a.BranchCode = ? AND a.ActiveStatus = 1 AND a.AreaCode NOT IN (SELECT AreaCode FROM Cargo_Area_Mapping) "
    "ORDER BY a.AreaCode";
// The first three fields stand in the same order as in kNewAreas, so FillMappingGrid reads them
// alike in both modes. Fields 3 and 4, the stored type and the active flag, exist in this query
// alone.
constexpr const char* kMappedAreas =
    "SELECT m.AreaCode, m.AreaName, c.Type, m.CargoType, m.ActiveStatus FROM Cargo_Area_Mapping m "
    "JOIN CargoMaster c ON c.BranchCode = m.BranchCode WHERE m.BranchCode = ? ORDER BY m.AreaCode";
// An area mapped meanwhile from another PC is left as that PC mapped it.
constexpr const char* kInsert = "INSERT INTO Cargo_Area_Mapping (BranchCode, AreaCode, AreaName, CargoType, "
                                "ActiveStatus) VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING";
// The area code is bound twice, as the new value and as the key, so the grid's code decides which
// row is changed.
constexpr const char* kUpdate = "UPDATE Cargo_Area_Mapping SET AreaCode = ?, AreaName = ?, CargoType = ?, "
                                "ActiveStatus = ? WHERE BranchCode = ? AND AreaCode = ?";

// A NULL becomes an empty text, which the grid shows as a blank cell.
std::string textOf(const db::Value& value) { return value.isNull() ? std::string{} : Trim(value.asText()); }

} // namespace

frmCargoMapping::frmCargoMapping(ui::Application& app)
    : Form(app, "frmCargoMapping"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      Sp1(add<ui::SpreadGrid>("Sp1")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    wireEvents();
}

void frmCargoMapping::build() {
    setCaption("Area wise Cargo Rate Mapping");
    move(0, 0, 8400, 7200);
    lblHeading.setCaption("Cargo Area wise Rate Mapping");
    lblHeading.setFontBold(true);
    lblHeading.move(2100, 120, 4200, 375);
    lblBranch.setCaption("Branch Code");
    lblBranch.move(480, 720, 1500, 300);
    cboBranch.move(2040, 660, 1800, 315);
    Sp1.move(480, 1200, 7200, 4680);
    // kActive is the last column number, so it serves as the column count. It must be set before
    // Spread1_Grid_Init, which clears up to maxCols.
    Sp1.setMaxCols(kActive);
    const std::pair<int, const char*> headings[] = {
        {kAreaCode, "Area Code"}, {kAreaName, "Area Name"}, {kCargoType, "Cargo Type"}, {kActive, "Active Status"}};
    for (auto [col, heading] : headings) {
        Sp1.setCellText(col, 0, heading);
        Sp1.setColWidth(col, col == kAreaName ? 2800 : 1400);
    }
    Sp1.setColumnCellType(kActive, ui::SpreadCellType::CheckBox);
    Spread1_Grid_Init();
    PlaceButtonRow({{&cmdNew, "&New"}, {&cmdEdit, "&Edit"}, {&cmdSave, "&Save"}, {&cmdExit, "E&xit"}}, 1200, 6120,
                   1500);
    ui::SetTabOrder({&cmdNew, &cmdEdit, &cboBranch, &Sp1, &cmdSave, &cmdExit});
}

void frmCargoMapping::wireEvents() {
    onLoad = [this] {
        // Saving, the branch list and the grid stay disabled until New or Edit has chosen a mode.
        for (ui::Control* control : std::initializer_list<ui::Control*>{&cmdSave, &cboBranch, &Sp1})
            control->setEnabled(false);
        mode_ = CargoMode::None;
    };
    cmdNew.onClick = [this] { startMode(CargoMode::New); };
    cmdEdit.onClick = [this] { startMode(CargoMode::Edit); };
    cmdSave.onClick = [this] { save(); };
    cmdExit.onClick = [this] { unload(); };
    cboBranch.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Return) {
            // The key is set to 0 so that the control does not act on it as well.
            keyAscii = 0;
            if (Trim(cboBranch.text()).empty()) return;
            FillMappingGrid();
            Sp1.setFocus();
        } else if (keyAscii == ui::ascii::Escape) {
            keyAscii = 0;
            cmdExit.setFocus();
        }
    };
    Sp1.onEditMode = [this](int col, int row, bool starting, bool) {
        // Runs when editing of a cell ends, and for the cargo type column alone.
        if (!starting && col == kCargoType) typeLeft(row);
    };
}

void frmCargoMapping::startMode(CargoMode mode) {
    // Set before any branch can be entered, because FillMappingGrid chooses its query by it.
    mode_ = mode;
    for (ui::Control* control : std::initializer_list<ui::Control*>{&cmdSave, &cboBranch, &Sp1})
        control->setEnabled(true);
    db::Recordset rows = gMainConnection->query(mode == CargoMode::New ? kNewBranches : kEditBranches);
    if (rows.eof()) {
        app().msgBox("There is No Branch in Cargo Master", ui::MsgIcon::Information);
        cmdNew.setFocus();
        return;
    }
    // Cleared after the check for an empty result, so the earlier list survives when no branch is
    // found.
    cboBranch.clear();
    for (; !rows.eof(); rows.moveNext()) cboBranch.addItem(textOf(rows.field(0)));
    // New and Edit stay disabled until a save or an empty area list, so the mode cannot change
    // while the grid holds rows loaded for the other one.
    cmdNew.setEnabled(false);
    cmdEdit.setEnabled(false);
    cboBranch.setFocus();
}

// Cuts the grid to one row and blanks it, so rows of an earlier branch do not remain.
void frmCargoMapping::Spread1_Grid_Init() {
    Sp1.setMaxRows(1);
    Sp1.clearRange(1, 1, Sp1.maxCols(), 1);
    Sp1.setActiveCell(1, 1);
}

void frmCargoMapping::FillMappingGrid() {
    const std::string branch = Trim(cboBranch.text());
    Spread1_Grid_Init();
    db::Recordset rows = gMainConnection->query(mode_ == CargoMode::Edit ? kMappedAreas : kNewAreas, {branch});
    if (rows.eof()) {
        app().msgBox("There is No Records to Display", ui::MsgIcon::Information);
        cmdSave.setEnabled(false);
        cmdNew.setEnabled(true);
        cmdEdit.setEnabled(true);
        cmdExit.setFocus();
        return;
    }
    int row = 0;
    for (; !rows.eof(); rows.moveNext()) {
        ++row;
        // The grid grows before the cells of the new row are written.
        Sp1.setMaxRows(row);
        Sp1.setCellText(kAreaCode, row, textOf(rows.field(0)));
        Sp1.setCellText(kAreaName, row, textOf(rows.field(1)));
        const std::string type = textOf(rows.field(2));
        Sp1.setCellType(kCargoType, row, ui::SpreadCellType::ComboBox);
        if (mode_ == CargoMode::Edit) {
            const std::string stored = textOf(rows.field(3));
            if (type == "Both") {
                Sp1.setComboItems(kCargoType, row, {"Local", "Others"});
                // For a branch of type "Both" the stored type is preselected: "Local" gives index
                // 0, anything else index 1.
                Sp1.setComboIndex(kCargoType, row, stored == "Local" ? 0 : 1);
            } else {
                // For the other branches the list offers the stored type alone, so saving keeps
                // it.
                Sp1.setComboItems(kCargoType, row, {stored});
                Sp1.setComboIndex(kCargoType, row, 0);
            }
            Sp1.setCellText(kActive, row, rows.field(4).asBool() ? "1" : "0");
        } else {
            if (type == "Both") {
                // No entry is preselected here, so the user has to choose one for each such area
                // before save accepts the grid. A branch with a single type gets that type at
                // once.
                Sp1.setComboItems(kCargoType, row, {"Local", "Others"});
            } else {
                Sp1.setComboItems(kCargoType, row, {type});
                Sp1.setComboIndex(kCargoType, row, 0);
            }
            Sp1.setCellText(kActive, row, "1");
        }
    }
    cmdSave.setEnabled(true);
}

// A reminder on leaving the cell: it marks the row from the area code to the cargo type but does
// not prevent saving; save makes its own check.
void frmCargoMapping::typeLeft(int row) {
    if (!Trim(Sp1.cellText(kCargoType, row)).empty()) return;
    app().msgBox("Select Cargo Type", ui::MsgIcon::Information);
    Sp1.setSelection(kAreaCode, row, kCargoType, row);
    Sp1.setFocus();
}

void frmCargoMapping::save() {
    // Checks all rows before anything is written: with row 7 of 12 blank, the cursor goes to row 7
    // and the table stays untouched.
    for (int row = 1; row <= Sp1.maxRows(); ++row) {
        if (!Trim(Sp1.cellText(kCargoType, row)).empty()) continue;
        app().msgBox("Select Correct Cargo Type", ui::MsgIcon::Information);
        Sp1.setActiveCell(kCargoType, row);
        Sp1.setSelection(kCargoType, row, kCargoType, row);
        Sp1.setFocus();
        return;
    }
    const std::string branch = Trim(cboBranch.text());
    {
        // The block ends the transaction before the message below waits for the user.
        db::Transaction transaction(*gMainConnection);
        std::vector<db::Params> written;
        for (int row = 1; row <= Sp1.maxRows(); ++row) {
            const std::string code = Trim(Sp1.cellText(kAreaCode, row)), name = Trim(Sp1.cellText(kAreaName, row)),
                              type = Trim(Sp1.cellText(kCargoType, row));
            const int active = Sp1.cellNumber(kActive, row) != 0 ? 1 : 0;
            if (mode_ == CargoMode::New) gMainConnection->execute(kInsert, {branch, code, name, type, active});
            else gMainConnection->execute(kUpdate, {code, name, type, active, branch, code});
            // Keeps the values in the order of the three conditions given to RowsHeld, which needs
            // them to look for the saved rows if the answer to the commit is lost.
            written.push_back({code, type, active});
        }
        const db::StoredQuery stored = db::RowsHeld("Cargo_Area_Mapping", "BranchCode = ?", {branch},
                                                    "AreaCode = ? AND CargoType = ? AND ActiveStatus = ?", written);
        db::CommitOrReadBack(*gMainConnection, stored.statement(), [&] { transaction.commit(); });
    }
    app().msgBox(mode_ == CargoMode::New ? "Successfully Saved" : "Successfully Updated...", ui::MsgIcon::Information);
    cmdNew.setEnabled(true);
    cmdEdit.setEnabled(true);
    cmdSave.setEnabled(false);
    Spread1_Grid_Init();
    cboBranch.setEnabled(false);
    cmdNew.setFocus();
    // Reset last, as the message above still takes its wording from the mode.
    mode_ = CargoMode::None;
}

} // namespace despatchly::cargo
