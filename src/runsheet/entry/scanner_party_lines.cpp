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

namespace {

enum Col { SNo = 1, Origin = 2, ConNo = 3, Weight = 4, Mobile = 5, Consignee = 6, Pieces = 7, ColCount = 8 };

struct Heading {
    const char* caption;
    int points;
};
constexpr Heading kHeadings[ColCount] = {{"", 0},         {"S.No", 45},      {"Origin", 65},
                                         {"Consign.No", 90}, {"Weight", 65},  {"Mobile No", 80},
                                         {"Consignee Name", 130}, {"Pieces", 65}};
constexpr int kTwipsPerPoint = 20;

constexpr const char* kResumeQuestion =
    "There is some Documents which are not have been Printed, Do you want to continue with it ?";

} // namespace

void frmScannerParty::Grid_Format() {
    msgGrid.clear();
    msgGrid.setVisible(true);
    msgGrid.setRows(3);
    msgGrid.setCols(ColCount);
    for (int col = 0; col < ColCount; ++col) {
        msgGrid.setTextMatrix(0, col, kHeadings[col].caption);
        msgGrid.setColWidth(col, kHeadings[col].points * kTwipsPerPoint);
    }
    msgGrid.setColSel(Pieces);
}

// Each line stands in the row of its serial number; the list grows by a
// row for each.
void frmScannerParty::ShowLines(const std::vector<PendingLine>& lines) {
    Grid_Format();
    for (const PendingLine& line : lines) {
        if (line.serial >= msgGrid.rows())
            msgGrid.setRows(line.serial + 1);
        const std::string cells[ColCount] = {"",          std::to_string(line.serial), line.origin,
                                             std::to_string(line.consignmentNo), line.weight, line.mobile,
                                             line.consignee, line.pieces};
        for (int col = SNo; col < ColCount; ++col)
            msgGrid.setTextMatrix(line.serial, col, cells[col]);
        msgGrid.setRows(msgGrid.rows() + 1);
    }
}

void frmScannerParty::NewRunsheet() {
    strResumedConsignee.clear();
    Grid_Format();
    EachDocumentControlClear();
    RunSheetControlsClear();
    txtPartyCode.setText("");
    EnableControls(true);
    intDocumentCount = 0;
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
    DropStaleLines(*gMainConnection, Owner(), lblTitle.caption());
    intDocumentCount = CountPendingLines(*gMainConnection, Owner());
    if (intDocumentCount > 0)
        lblNoOfDocumentsValue.setCaption(std::to_string(intDocumentCount));
    const std::vector<PendingLine> lines = ReadPendingLines(*gMainConnection, Owner());
    if (!lines.empty()) {
        if (app().msgBox(kResumeQuestion, ui::MsgIcon::None, gCompanyName, ui::MsgButtons::YesNo, 1) ==
            ui::MsgResult::Yes) {
            ResumeLines(lines);
            return;
        }
        DropPendingLines(*gMainConnection, Owner());
        intDocumentCount = 0;
        lblNoOfDocumentsValue.setCaption("");
        Grid_Format();
    }
    Focus(txtAreaCode);
}

void frmScannerParty::ResumeLines(const std::vector<PendingLine>& lines) {
    txtAreaCode.setText(lines.front().area);
    lblAreaNameValue.setCaption(TrimBlanks(lines.front().areaName));
    txtStaffCode.setText(lines.front().staff);
    const ConsigneeGroup group = LastConsigneeGroup(*gMainConnection, Owner());
    intGroupNo = group.groupNo;
    strResumedConsignee = group.consignee;
    blnGridRebuilt = true;
    ShowLines(lines);
    EachDocumentControlClear();
    Focus(txtPartyCode);
}

// The edit grid was closed: the count and the list show what is stored now.
void frmScannerParty::EditorClosed() {
    const std::vector<PendingLine> lines = ReadPendingLines(*gMainConnection, Owner());
    intDocumentCount = static_cast<int>(lines.size());
    lblNoOfDocumentsValue.setCaption(std::to_string(intDocumentCount));
    ShowLines(lines);
    if (!lines.empty())
        blnGridRebuilt = true;
}

} // namespace despatchly::runsheet
