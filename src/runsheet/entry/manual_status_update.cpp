// The scanner manual run sheet screen's "Delivery Status Update": the
// earlier line of a consignment delivered (or not updated) on another run
// sheet gets the reason the operator picks, so the consignment can be
// entered again.

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/frm_scanner_manual_runsheet.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr std::string_view kReasons = "SELECT ReasonName, ReasonCode FROM Run_ReasonMaster ORDER BY ReasonName";
// The frame's reason list: the name in 40 characters, "|", the code in 10.
constexpr std::size_t kNameWidth = 40;
// ItemCode cuts this many characters from the end of an item, so LoadStatusReasons must build the
// code field with the same width.
constexpr std::size_t kCodeWidth = 10;

// Takes the code by its place at the end of the item, not by looking for the "|", so a reason name
// may hold that character itself. Code "12" is stored as "12" and eight blanks, and trimming gives
// "12" back.
std::string ItemCode(const std::string& item) {
    return TrimBlanks(sys::utf8Last(item, kCodeWidth));
}

} // namespace

void frmScannerManualRunSheet::LoadStatusReasons() {
    db::Recordset rows = gMainConnection->query(kReasons);
    if (rows.eof())
        return;
    // Emptied only once there are reasons to show, so repeated loading adds no duplicates and an
    // empty master leaves the list as it was.
    cboFraReason.clear();
    for (; !rows.eof(); rows.moveNext())
        cboFraReason.addItem(printing::LeftField(rows.field(0).asText(), kNameWidth) + "|" +
                             printing::LeftField(rows.field(1).asText(), kCodeWidth));
}

void frmScannerManualRunSheet::WireStatusFrame() {
    cboFraReason.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            if (TrimBlanks(cboFraReason.text()).empty()) {
                Say("Select Any One Reason");
                return;
            }
            Aim(cmdUpdate);
        } else if (key == ui::key::Escape) {
            key = 0;
            Frame1.setVisible(false);
            Focus(txtConsignmentNo);
        }
    };
    cmdUpdate.onClick = [this] { UpdateStatus(); };
    cmdDCancel.onClick = [this] { CloseStatusUpdate(); };
}

// The whole line is kept in earlier_, because UpdateStatus needs it again and the boxes show only
// part of it.
void frmScannerManualRunSheet::OpenStatusUpdate(const EarlierLine& line) {
    earlier_ = line;
    txtDelvyRunsheetNo.setText(std::to_string(line.runsheetNo));
    txtDBranch.setText(line.branch);
    txtDAreaName.setText(line.areaName);
    txtDStaffName.setText(line.staff);
    dtpDDate.setValue(ToLocal(line.date));
    // The earlier line's reason, else the last entry.
    cboFraReason.setListIndex(cboFraReason.listCount() - 1);
    // The first matching item wins. With an empty list the index set above is -1 and the loop does
    // not run, so nothing is selected.
    for (int at = 0; at < cboFraReason.listCount(); ++at)
        if (ItemCode(cboFraReason.list(at)) == line.reason) {
            cboFraReason.setListIndex(at);
            break;
        }
    // CloseStatusUpdate disables the frame as well as hiding it, so showing it alone would not be
    // enough the second time.
    Frame1.setEnabled(true);
    Frame1.setVisible(true);
    dtpDDate.setEnabled(false);
    Aim(cboFraReason);
}

void frmScannerManualRunSheet::UpdateStatus() {
    if (TrimBlanks(txtDelvyRunsheetNo.text()).empty()) {
        Say("Runsheet No. is Empty. Select/Enter Correct consignment No.");
        Aim(txtDelvyRunsheetNo);
        return;
    }
    if (TrimBlanks(cboReason.text()).empty()) {
        Say("Select Any One Reason");
        Aim(cboReason);
        return;
    }
    if (app().msgBox("Are You Sure Update Delivery Status", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2) !=
        ui::MsgResult::Yes) {
        Focus(cmdDCancel);
        return;
    }
    // Works on a copy, so earlier_ stays as it was opened. Run sheet number and date are taken
    // from the controls; the remaining fields come from the opened line.
    EarlierLine line = earlier_;
    line.runsheetNo = LeadingNumber(txtDelvyRunsheetNo.text());
    line.date = FromLocal(dtpDDate.value()).dateOnly();
    // The consignment is the one last scanned, held in scanned_; the line itself only says which
    // run sheet it was on.
    UpdateEarlierReason(*gMainConnection, line, scanned_.origin, scanned_.consignmentNo,
                        ItemCode(cboFraReason.text()), gUserName);
    CloseStatusUpdate();
}

// Used after an update and for the cancel button alike. The date and earlier_ keep their values,
// which OpenStatusUpdate overwrites the next time it shows the frame.
void frmScannerManualRunSheet::CloseStatusUpdate() {
    for (ui::TextBox* box : {&txtDBranch, &txtDelvyRunsheetNo, &txtDAreaName, &txtDStaffName})
        box->setText("");
    cboReason.setListIndex(-1);
    Frame1.setEnabled(false);
    Frame1.setVisible(false);
    Focus(txtConsignmentNo);
}

} // namespace despatchly::runsheet
