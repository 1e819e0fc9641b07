// The scanner run sheet screen's New R.Sheet with the PC's unsaved lines, and
// its line grid: F1 selects it, F2 takes a line back for editing, F5 deletes
// one, Esc returns to the scans.

#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/frm_scanner_runsheet.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

// EditSelectedRow and DeleteSelectedRow read a line back from the grid by these positions, so they
// must agree with the layout the rows are written in.
enum Col { Origin = 2, ConNo = 3, Weight = 4, Mobile = 5, Consignee = 6, Cod = 7, Pieces = 8 };

constexpr const char* kLineGone =
    "This line is no longer among the unsaved lines of this PC; nothing was deleted. The grid is shown again.";

} // namespace

void frmScannerRunSheet::Grid_Format() {
    RunsheetEntryFrame::Grid_Format();
    legend_.Formatted();
}

// The boxes and grid are emptied before the pending lines are read, so a resumed run sheet fills a
// blank screen. The date is set ahead of that read because lines are found under the run sheet's
// day.
void frmScannerRunSheet::NewRunsheet() {
    EachDocumentControlClear();
    RunSheetControlsClear();
    EnableControls(true);
    Grid_Format();
    editMode_ = false;
    contact_.Clear();
    ShowRunsheetDate(shell::GetServerDate());
    LoadDeliveryTypes(app(), cboDeliveryType);
    cmdNew.setEnabled(false);
    txtRSNo.setEnabled(false);

    const std::vector<PendingLine> lines = ReadPendingLines(*gMainConnection, Owner());
    // Set before ResumeLines, which uses this count to scroll to the last line.
    documentCount_ = static_cast<int>(lines.size());
    if (lines.empty()) {
        Focus(txtAreaCode);
        return;
    }
    if (ResumeWanted()) {
        ResumeLines(lines);
        return;
    }
    Focus(txtAreaCode);
}

void frmScannerRunSheet::ResumeLines(const std::vector<PendingLine>& lines) {
    ResumeHeader(lines.front());
    EachDocumentControlClear();
    Grid_Format();
    int shown = 0;
    for (const PendingLine& line : lines) {
        // The row is added before it is filled, and counting starts at 1: three lines go to
        // ShowLine as 1, 2 and 3, and the caption ends at 3.
        msgGrid.setRows(msgGrid.rows() + 1);
        ShowLine(++shown, line);
        lblNoOfDocumentsValue.setCaption(std::to_string(shown));
    }
    msgGrid.setTopRow(documentCount_);
    txtWeight.setText(Fixed(gDefaultWeight, 3));
    txtConsignmentNo.setText("");
    Focus(txtCustName);
}

void frmScannerRunSheet::SelectGrid() {
    // Counts the stored lines rather than the grid's rows, so a grid that still shows old rows is
    // not selected once nothing is pending.
    if (CountPendingLines(*gMainConnection, Owner()) == 0) {
        Say("No Records Found", gCompanyName);
        return;
    }
    legend_.ShowGrid();
    const int last = msgGrid.rows() - 1;
    // The selection is capped at the last grid row: with 12 documents counted but 10 rows, row 9
    // is selected.
    msgGrid.setRow(documentCount_ > 0 ? std::min(documentCount_, last) : std::min(2, last));
    msgGrid.setTopRow(documentCount_ > 0 ? std::min(documentCount_, last) : 1);
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    // Besides widening the highlight, this picks the cell that DeleteSelectedRow tests for being
    // empty.
    msgGrid.setColSel(Pieces);
    Focus(msgGrid);
}

// Only copies the row into the boxes and remembers its index; the stored line is not touched here.
void frmScannerRunSheet::EditSelectedRow() {
    editMode_ = true;
    editRow_ = msgGrid.row();
    const std::string origin = TrimBlanks(msgGrid.textMatrix(editRow_, Origin));
    const std::string number = msgGrid.textMatrix(editRow_, ConNo);
    txtConsignmentNo.setText(RebuildConsignmentCode(origin, number));
    txtWeight.setText(msgGrid.textMatrix(editRow_, Weight));
    txtMobileNo.setText(msgGrid.textMatrix(editRow_, Mobile));
    txtCustName.setText(msgGrid.textMatrix(editRow_, Consignee));
    txtCODAmount.setText(msgGrid.textMatrix(editRow_, Cod));
    txtPieces.setText(msgGrid.textMatrix(editRow_, Pieces));
    Focus(txtConsignmentNo);
}

void frmScannerRunSheet::DeleteSelectedRow() {
    // Edit mode ends even if the operator then declines the deletion.
    editMode_ = false;
    const int row = msgGrid.row();
    if (msgGrid.textMatrix(row, msgGrid.colSel()).empty()) {
        Say("Select Data Item", "Kimbrelo");
        Focus(txtConsignmentNo);
        return;
    }
    const ui::MsgResult answer = app().msgBox("Do You Want to Delete this Record", ui::MsgIcon::Question,
                                              "Delete Option", ui::MsgButtons::YesNo, 2);
    if (answer != ui::MsgResult::Yes) {
        // After a refusal the grid stays in use, so another row can be picked.
        legend_.ShowGrid();
        return;
    }
    const std::string origin = TrimBlanks(msgGrid.textMatrix(row, Origin));
    const auto number = TypedKey(msgGrid.textMatrix(row, ConNo));
    const bool deleted = DeletePendingLine(*gMainConnection, Owner(), origin, number,
                                           FromLocal(dtpRunSheetDate.value()).dateOnly(), lblTitle.caption());
    if (deleted)
        Say("Record was Successfully Deleted", gCompanyName);
    else
        Say(kLineGone, gCompanyName);

    // Runs after a failed deletion too, so a row whose stored line is gone leaves the grid.
    ShowStoredLines();
    legend_.ShowEntry();
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
}

} // namespace despatchly::runsheet
