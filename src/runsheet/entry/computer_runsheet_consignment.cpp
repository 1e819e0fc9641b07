// The computer run sheet's consignment box: Enter splits and checks the
// code, an empty box offers a dummy POD, Page Up starts the entry macro and
// Page Down stores a repeat line from it, F2 opens the current run sheet and
// F6 saves it.

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/dummy_pod_offer.h"
#include "runsheet/entry/frm_computer_runsheet.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

// A repeat line's number as typed: digits only, at most 14 of them, not 0.
std::optional<std::int64_t> RepeatNumber(const std::string& text) {
    if (text.empty() || text.size() > kMaxConsignmentDigits || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::int64_t number = std::stoll(text);
    return number == 0 ? std::nullopt : std::optional(number);
}

} // namespace

void frmComputerRunSheet::ConsignmentKeyDown(int& keyCode) {
    switch (keyCode) {
    case ui::key::Up:
        Focus(txtStaffCode);
        break;
    case ui::key::PageUp:
        keyCode = 0;
        StartMacro();
        break;
    case ui::key::PageDown:
        keyCode = 0;
        StoreRepeatLine();
        break;
    case ui::key::F2:
        keyCode = 0;
        OpenEditor();
        break;
    case ui::key::F6:
        keyCode = 0;
        SaveRunsheet();
        break;
    default:
        break;
    }
}

void frmComputerRunSheet::ConsignmentEntered() {
    const std::string typed = TrimBlanks(txtConsignmentNo.text());
    if (typed.empty()) {
        OfferDummyPod(false);
        return;
    }
    if (ManualMode() && !checkedNumber_) {
        Say("Enter Valid Runsheet Number", gCompanyName);
        txtRunsheetNo.setEnabled(true);
        Focus(txtRunsheetNo);
        return;
    }
    accepted_.reset();
    strOrigin = TrimBlanks(SeparateFunction(typed).origin);
    const std::optional<CheckedCode> code = SplitScan(typed);
    if (!code)
        return;
    if (const auto refusal = CheckComputerConsignment(*gMainConnection, code->origin, code->consignmentNo, Today(),
                                                      gLoadNo, gLocalManifestCheck)) {
        Refuse(*refusal, code->consignmentNo);
        return;
    }
    accepted_ = code;
    Focus(txtPartyCode);
}

void frmComputerRunSheet::Refuse(ComputerRefusal refusal, std::int64_t consignmentNo) {
    // The local manifest's message carries the product title.
    const std::string title = refusal == ComputerRefusal::NotOnLocalManifest ? std::string() : gCompanyName;
    Say(RefusalMessage(refusal, consignmentNo), title);
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
}

// The dummy POD entry hands its new consignment back into the four boxes;
// the focus comes back to the consignment box whatever it did.
void frmComputerRunSheet::OfferDummyPod(bool fromRepeat) {
    DummyPodOpener opener;
    opener.consignmentNo = &txtConsignmentNo;
    opener.consigneeName = &txtConsigneeName;
    opener.address2 = &txtAddress2;
    opener.address3 = &txtAddress3;
    if (runsheet::OfferDummyPod(app(), opener, fromRepeat) && fromRepeat)
        txtConsignmentNo.setEnabled(true);
    Focus(txtConsignmentNo);
}

void frmComputerRunSheet::StartMacro() {
    Say("Macro Started", gCompanyName);
    blnMacro = true;
    strMacroConsignee.clear();
    strMacroAddress1.clear();
    strMacroAddress2.clear();
    Focus(txtConsignmentNo);
}

// The next consignment number of the origin last split, for the consignee
// the macro remembered; it passes the checks Enter makes.
void frmComputerRunSheet::StoreRepeatLine() {
    if (!blnMacro || strMacroConsignee.empty())
        return;
    const std::string typed = TrimBlanks(txtConsignmentNo.text());
    if (typed.empty()) {
        OfferDummyPod(true);
        return;
    }
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
    const std::optional<std::int64_t> number = RepeatNumber(typed);
    if (!number || strOrigin.empty() || (ManualMode() && !checkedNumber_))
        return;
    if (const auto refusal =
            CheckComputerConsignment(*gMainConnection, strOrigin, *number, Today(), gLoadNo, gLocalManifestCheck)) {
        Refuse(*refusal, *number);
        return;
    }
    ComputerLine line = LineOf(strOrigin, *number);
    line.consignee = strMacroConsignee;
    line.address1 = strMacroAddress1;
    line.address2 = strMacroAddress2;
    Store(line);
}

void frmComputerRunSheet::OpenEditor() {
    editor_.Open({Owner(), lblRunSheetDateValue.caption(), lblAreaNameValue.caption(), lblStaffNameValue.caption(),
                  lblTitle.caption()});
}

} // namespace despatchly::runsheet
