// The computer run sheet's consignment box: Enter splits and checks the
// code, an empty box offers a dummy POD, Page Down stores a repeat line from
// the entry macro, F2 opens the current run sheet and F6 saves it.

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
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
    if (!EditOrSaveKey(keyCode))
        TypedEntryFrame::ConsignmentKeyDown(keyCode);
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
    RefuseLine(RefusalMessage(refusal, consignmentNo), title);
}

// The next consignment number of the origin last split, for the consignee
// the macro remembered; it passes the checks Enter makes.
void frmComputerRunSheet::StoreRepeatLine() {
    const std::optional<std::string> typed = RepeatTyped();
    if (!typed)
        return;
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
    const std::optional<std::int64_t> number = RepeatNumber(*typed);
    if (!number || strOrigin.empty() || (ManualMode() && !checkedNumber_))
        return;
    if (const auto refusal =
            CheckComputerConsignment(*gMainConnection, strOrigin, *number, Today(), gLoadNo, gLocalManifestCheck)) {
        Refuse(*refusal, *number);
        return;
    }
    ComputerLine line = LineOf(strOrigin, *number);
    line.consignee = macro_.consignee;
    line.address1 = macro_.address1;
    line.address2 = macro_.address2;
    Store(line);
}

void frmComputerRunSheet::OpenEditor() {
    editor_.Open({Owner(), lblRunSheetDateValue.caption(), lblAreaNameValue.caption(), lblStaffNameValue.caption(),
                  lblTitle.caption()});
}

} // namespace despatchly::runsheet
