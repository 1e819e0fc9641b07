// The scanner manual run sheet screen's grid keys: F1 in the consignment box
// selects the grid, F2 takes a line back for editing, F5 deletes one (with
// the run sheet's header when it is the last), Esc returns to the scans.

#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/frm_scanner_manual_runsheet.h"

#include <algorithm>

namespace despatchly::runsheet {

using namespace common;

namespace {

// Moves the operator between scanning and the grid, where a stored line is picked to be edited or
// deleted. Editing only copies the row back to the entry boxes and remembers its row and serial
// number; the stored line changes with the next scan. Deleting goes to the database at once, and
// the grid is then filled again from there.
enum Col { Origin = 2, ConNo = 3, Weight = 4 };

} // namespace

void frmScannerManualRunSheet::SelectGrid() {
    legend_.ShowGrid();
    // The last line's row, kept within the grid: 12 lines in 13 rows give row 12, and no lines
    // give row 1 if there is one.
    const int row = std::min(std::max(documentCount_, 1), msgGrid.rows() - 1);
    msgGrid.setRow(row);
    msgGrid.setTopRow(row);
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    msgGrid.setColSel(Weight);
    Aim(msgGrid);
}

void frmScannerManualRunSheet::EditSelectedRow() {
    editRow_ = msgGrid.row();
    txtConsignmentNo.setText(TrimBlanks(msgGrid.textMatrix(editRow_, Origin)) + msgGrid.textMatrix(editRow_, ConNo));
    txtWeight.setText(Fixed(BoxNumber(msgGrid.textMatrix(editRow_, Weight)), 3));
    if (TrimBlanks(txtConsignmentNo.text()).empty()) {
        editSerial_ = 0;
        Say("Select Data Item", "Kimbrelo");
    } else {
        editSerial_ = BoxCount(msgGrid.textMatrix(editRow_, 1));
    }
    Focus(txtConsignmentNo);
}

void frmScannerManualRunSheet::DeleteSelectedRow() {
    editSerial_ = 0;
    const int row = msgGrid.row();
    if (msgGrid.textMatrix(row, msgGrid.colSel()).empty()) {
        Say("Select Data Item", app().title());
        Focus(txtConsignmentNo);
        return;
    }
    if (app().msgBox("Do You Want to Delete this Record", ui::MsgIcon::Question, "Delete Option",
                     ui::MsgButtons::YesNo, 2) != ui::MsgResult::Yes) {
        legend_.ShowGrid();
        return;
    }
    const std::string origin = TrimBlanks(msgGrid.textMatrix(row, Origin));
    const auto number = TypedKey(msgGrid.textMatrix(row, ConNo));
    // The run sheet as it was checked wins over the boxes, so a number or date typed since then
    // doesn't redirect the delete.
    const ManualRunsheet sheet = checked_.value_or(Sheet());
    if (DeleteManualLine(*gMainConnection, sheet, origin, number, lblTitle.caption(),
                         "RunsheetNo  " + std::to_string(sheet.number)))
        Say("Record was Successfully Deleted", gCompanyName);
    else
        Say("This line is no longer among the run sheet's lines; nothing was deleted. The grid is shown again.",
            gCompanyName);
    // Formatted here because LoadRunsheetLines formats the grid only when there are lines, and the
    // deleted one may have been the last.
    Grid_Format();
    LoadRunsheetLines(ReadManualLines(*gMainConnection, sheet));
    legend_.ShowEntry();
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
}

} // namespace despatchly::runsheet
