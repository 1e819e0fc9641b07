// The COD run sheet screen's New R.Sheet: this PC's COD lines left unsaved
// on an earlier day go, today's are offered to continue with.

#include "cod/frm_cod_rs.h"

#include "common/shared_state.h"
#include "runsheet/entry/party_lines.h"
#include "shell/server_values.h"

namespace despatchly::cod {

using namespace runsheet;
using common::gMainConnection;

void frmCOD_RS::NewRunsheet() {
    Grid_Format();
    EachDocumentControlClear();
    RunSheetControlsClear();
    EnableControls(true);
    documentCount_ = 0;
    intGroupNo = 1;
    scannedCode_.reset();
    cmdSelect.setEnabled(true);
    if (common::gRunsheetMode != "COD")
        return;
    cmdNew.setEnabled(false);

    // The lines are this PC's of the server's day; the date shown stays the
    // one of the opening.
    runsheetDate_ = shell::GetServerDate().dateOnly();
    if (OfferPendingLines([this](const std::vector<PendingLine>& lines) { ResumeLines(lines); }))
        return;
    txtBranch.setEnabled(true);
    Focus(txtBranch);
}

// The pick list of the day's consignments goes with the entry boxes: no
// sheet is made without New's clean-up of this PC's lines.
void frmCOD_RS::NewRefused() {
    ScannerEntryFrame::NewRefused();
    cmdSelect.setEnabled(false);
}

// The header of the first line, the group it ended with, every line in the
// row of its serial number.
void frmCOD_RS::ResumeLines(const std::vector<PendingLine>& lines) {
    ResumeHeader(lines.front());
    txtBranch.setText(lines.front().branch);
    intGroupNo = LastConsigneeGroup(*gMainConnection, Owner()).groupNo;
    blnGridRefilled = true;
    ShowPendingLines(lines);
    EachDocumentControlClear();
    Focus(txtConsignmentNo);
}

} // namespace despatchly::cod
