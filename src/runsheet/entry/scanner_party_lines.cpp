// The scanner party screen's New R.Sheet with this PC's unsaved lines, and
// its line list.

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/frm_scanner_party.h"
#include "runsheet/entry/party_lines.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

void frmScannerParty::Grid_Format() {
    RunsheetEntryFrame::Grid_Format();
    msgGrid.setColSel(ColumnOf(LineColumn::Pieces));
}

void frmScannerParty::NewRunsheet() {
    strResumedConsignee.clear();
    Grid_Format();
    EachDocumentControlClear();
    RunSheetControlsClear();
    txtPartyCode.setText("");
    EnableControls(true);
    documentCount_ = 0;
    intGroupNo = 1;
    LoadDeliveryTypes(app(), cboDeliveryType);
    if (gRunsheetMode != "ScannerParty")
        return;
    intPrintStatus = 0;
    cmdNew.setEnabled(false);
    txtRSNo.setEnabled(false);

    // The run sheet starts today: lines of this mode left unsaved on this PC
    // on an earlier day go (each into the deletion log); today's are offered.
    ShowRunsheetDate(shell::GetServerDate());
    if (OfferPendingLines([this](const std::vector<PendingLine>& lines) { ResumeLines(lines); }))
        return;
    Focus(txtAreaCode);
}

void frmScannerParty::ResumeLines(const std::vector<PendingLine>& lines) {
    ResumeHeader(lines.front());
    const PendingGroup group = LastConsigneeGroup(*gMainConnection, Owner());
    intGroupNo = group.groupNo;
    strResumedConsignee = group.consignee;
    blnGridRebuilt = true;
    ShowPendingLines(lines);
    EachDocumentControlClear();
    Focus(txtPartyCode);
}

// The count and the list show what is stored now.
void frmScannerParty::ShowStoredLines() {
    ScannerEntryFrame::ShowStoredLines();
    if (documentCount_ > 0)
        blnGridRebuilt = true;
}

} // namespace despatchly::runsheet
