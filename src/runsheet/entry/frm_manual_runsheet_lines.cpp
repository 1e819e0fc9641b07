// The manual run sheet's lines: the origin and consignment boxes with the
// consignment check and the dummy POD offer, the line stored on Enter in
// the last address box (with a new party when one was asked for), the
// macro's repeat line, F2 into the sheet's lines and F6 saving the sheet.

#include "common/decimal_fields.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "platform/db/error.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/computer_lines.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/frm_manual_runsheet.h"

#include <chrono>
#include <limits>

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Back;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

constexpr const char* kManualMode = "Manual";

bool isControlKey(int key) { return key == Back || key == Return || key == Escape; }

// The consignment number box: digits only.
void FilterConsignmentKey(int& key) {
    if (!((key >= '0' && key <= '9') || isControlKey(key)))
        key = 0;
}

} // namespace

void frmManualRunSheet::WireLineKeys() {
    txtConsignmentNo.setMaxLength(static_cast<int>(kMaxConsignmentDigits));
    txtOrigin.onKeyPress = [this](int& key) {
        if (key == Escape) {
            key = 0;
            EndEntry();
        } else if (key == Return) {
            key = 0;
            OriginEntered();
        } else {
            FilterCodeBoxKey(key);
        }
    };
    txtOrigin.onKeyDown = [this](int& key, int) { TakeLineOnKey(key, [this, &key] { OriginKeyDown(key); }); };
    txtConsignmentNo.onKeyPress = [this](int& key) {
        if (key == Escape) {
            key = 0;
            EndEntry();
        } else if (key == Return) {
            key = 0;
            TakeLine([this] { ConsignmentEntered(); });
        } else {
            FilterConsignmentKey(key);
        }
    };
    txtAddress3.onKeyPress = [this](int& key) {
        if (key == Escape) {
            key = 0;
            EndEntry();
        } else if (key == Return) {
            key = 0;
            TakeLine([this] { StoreLine(); });
        } else {
            Capitalise(key);
        }
    };
    WireUp(txtAddress3, txtAddress2);
}

void frmManualRunSheet::OriginEntered() {
    if (TrimBlanks(txtOrigin.text()).empty()) {
        Say("Origin Should not be Empty", gCompanyName);
        txtOrigin.setText("");
        return;
    }
    Focus(txtConsignmentNo);
}

void frmManualRunSheet::OriginKeyDown(int& keyCode) {
    if (EditOrSaveKey(keyCode) || keyCode != ui::key::PageUp)
        return;
    keyCode = 0;
    StopMacro();
}

void frmManualRunSheet::ConsignmentEntered() {
    accepted_.reset();
    const std::string typed = TrimBlanks(txtConsignmentNo.text());
    // The consignment column keeps 64 bits.
    if (!TypedWhole(typed, std::numeric_limits<std::int64_t>::max())) {
        Say(WholeTooLargeText("Consignment No", std::numeric_limits<std::int64_t>::max()), gCompanyName);
        txtConsignmentNo.setText("");
        Focus(txtConsignmentNo);
        return;
    }
    const auto number = TypedKey(typed);
    if (number == 0) {
        OfferDummyPod(false);
        return;
    }
    if (!sheet_) {
        Say("Enter Valid Runsheet Number", gCompanyName);
        txtRunsheetNo.setEnabled(true);
        Focus(txtRunsheetNo);
        return;
    }
    const std::string origin = TrimBlanks(txtOrigin.text());
    if (origin.empty()) {
        Say("Origin Should not be Empty", gCompanyName);
        Focus(txtOrigin);
        return;
    }
    if (const auto refusal =
            CheckComputerConsignment(*gMainConnection, origin, number, sheet_->date, gLoadNo, false)) {
        RefuseConsignment(*refusal);
        return;
    }
    accepted_ = Accepted{origin, number, txtConsignmentNo.text(), TrimBlanks(txtAreaCode.text()),
                         TrimBlanks(txtStaffCode.text())};
    Focus(txtPartyCode);
}

// The refusals of the consignment check carry the product title; the first
// load's has no icon either.
void frmManualRunSheet::RefuseConsignment(ComputerRefusal refusal) {
    if (refusal == ComputerRefusal::NotOnFirstLoad)
        app().msgBox("Consignment Number Not Found in I Load");
    else
        Say("Consignment Number Already Exist above origin ....");
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
}

ComputerLine frmManualRunSheet::LineOf(const std::string& origin, std::int64_t consignmentNo, const std::string& area,
                                       const std::string& staff) const {
    return TypedLine(Owner(), area, staff, origin, consignmentNo, intGroupNo, documentCount_ + 1, app().clock());
}

void frmManualRunSheet::StopMacro() {
    if (!blnMacro)
        return;
    blnMacro = false;
    Say("Macro Stoped", gCompanyName);
    txtOrigin.setText("");
    Focus(txtOrigin);
}

// The next consignment of the origin typed, for the consignee the macro
// recorded: not while the consignment waits on a line of the sheet's day,
// and only when it passes the consignment check.
void frmManualRunSheet::StoreRepeatLine() {
    const std::optional<std::string> typed = RepeatTyped();
    if (!typed || !sheet_ || gRunsheetMode != kManualMode)
        return;
    const std::string origin = TrimBlanks(txtOrigin.text());
    const auto number = TypedKey(*typed);
    if (RepeatLinePending(*gMainConnection, origin, number, sheet_->date, gLoadNo)) {
        RefuseLine("Consignment Number Already Exists on the above origin", gCompanyName);
        return;
    }
    ComputerLine line = LineOf(origin, number, TrimBlanks(txtAreaCode.text()), TrimBlanks(txtStaffCode.text()));
    line.consignee = TrimBlanks(macro_.consignee);
    line.address1 = TrimBlanks(macro_.address1);
    line.address2 = TrimBlanks(macro_.address2);
    if (const auto refusal = StoreComputerLine(*gMainConnection, line, false)) {
        RefuseConsignment(*refusal);
        return;
    }
    ++documentCount_;
    lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
    txtConsignmentNo.setText("");
    Focus(txtOrigin);
}

// Only the consignment the check accepted, still in the origin and number
// boxes, is stored; it is checked once more as it is stored, so a
// consignment another PC stored meanwhile is refused.
void frmManualRunSheet::StoreLine() {
    if (blnMacro)
        macro_.address2 = TrimBlanks(txtAddress3.text());
    if (!accepted_ || !sheet_ || accepted_->origin != TrimBlanks(txtOrigin.text()) ||
        accepted_->numberText != txtConsignmentNo.text()) {
        accepted_.reset();
        Say("Enter Consignment No.", gCompanyName);
        Focus(txtConsignmentNo);
        return;
    }
    ComputerLine line = LineOf(accepted_->origin, accepted_->consignmentNo, accepted_->area, accepted_->staff);
    const std::string typed = TakeLineBoxes(line);
    accepted_.reset();
    if (gRunsheetMode == kManualMode) {
        if (const auto refusal = StoreComputerLine(*gMainConnection, line, false)) {
            RefuseConsignment(*refusal);
            return;
        }
    }
    intGroupNo = line.groupNo;
    ++documentCount_;
    lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
    txtConsignmentNo.setText("");
    strLastConsignee = typed;
    Focus(txtOrigin);
}

void frmManualRunSheet::OpenEditor() {
    if (!sheet_) {
        Say("There is no Entries Available", gCompanyName);
        Focus(txtOrigin);
        return;
    }
    editor_.Open({Owner(), ui::formatDateTime(ToLocal(sheet_->date), "dd-MMM-yyyy"), lblAreaNameValue.caption(),
                  lblStaffNameValue.caption(), lblTitle.caption()});
}

// The header registered on the first save, brought up to date on a later
// one; either way the entry ends.
void frmManualRunSheet::SaveSheet() {
    if (BoxNumber(lblNoOfDocumentsValue.caption()) == 0 || gRunsheetMode != kManualMode || !sheet_)
        return;
    ManualSheetSave save;
    save.number = sheet_->number;
    save.date = sheet_->date;
    save.area = TrimBlanks(txtAreaCode.text());
    save.staff = TrimBlanks(txtStaffCode.text());
    save.mode = gRunsheetMode;
    save.loadNo = gLoadNo;
    save.user = gUserName;
    save.machine = gMachineId;
    save.branchWithoutArea = gBranchCode;
    save.now = FromLocal(std::chrono::floor<std::chrono::seconds>(app().clock().now()));
    try {
        if (SaveManualSheet(*gMainConnection, save) == SheetSaved::Registered)
            Say("Successfully Saved", gCompanyName);
    } catch (const db::DbError& error) {
        app().msgBox(db::FailedSaveText("The run sheet could not be saved: ", error,
                                        "\nIts lines are kept under its number; saving again saves them."),
                     ui::MsgIcon::Critical);
        return;
    }
    EndEntry();
}

} // namespace despatchly::runsheet
