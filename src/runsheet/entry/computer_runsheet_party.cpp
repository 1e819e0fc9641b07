// The computer run sheet's party, consignee and address boxes, and the
// store of the line on Enter in the last address box.

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/frm_computer_runsheet.h"
#include "runsheet/entry/screen_guard.h"

namespace despatchly::runsheet {

using namespace common;

void frmComputerRunSheet::WireLineKeys() {
    WireHeaderBox(txtPartyCode, FilterCodeBoxKey, [this] { party_.Entered(); }, OnEsc::Nothing);
    party_.WireCodeKeys(txtConsignmentNo);
    WireHeaderBox(txtConsigneeName, [this](int& key) { FilterConsigneeKey(key, txtConsigneeName); },
                  [this] { ConsigneeEntered(); }, OnEsc::Nothing);
    WireUp(txtConsigneeName, txtPartyCode, [this] { party_.ForgetCreate(); });
    WireHeaderBox(txtAddress2, Capitalise, [this] { Address2Entered(); }, OnEsc::Nothing, &txtConsigneeName);
    WireHeaderBox(txtAddress3, Capitalise, [this] { StoreLine(); }, OnEsc::Nothing, &txtAddress2);
    txtConsignmentNo.onKeyPress = [this](int& key) {
        if (key == ui::ascii::Return) {
            key = 0;
            RunGuarded(app(), [this] { ConsignmentEntered(); });
            return;
        }
        // Esc does nothing here.
        Capitalise(key);
        if (!((key >= 'A' && key <= 'z') || (key >= '0' && key <= '9') || key == ui::ascii::Back))
            key = 0;
    };
}

void frmComputerRunSheet::ConsigneeEntered() {
    const std::string name = TrimBlanks(txtConsigneeName.text());
    if (name.empty()) {
        Say("Consignee Name should not be blank", gCompanyName);
        txtConsigneeName.setText("");
        return;
    }
    if (blnMacro)
        strMacroConsignee = name;
    if (documentCount_ == 0)
        strPreviousConsignee = name;
    txtAddress2.setEnabled(true);
    Focus(txtAddress2);
}

void frmComputerRunSheet::Address2Entered() {
    if (blnMacro)
        strMacroAddress1 = TrimBlanks(txtAddress2.text());
    Focus(txtAddress3);
}

// Only a consignment the consignment box accepted since the last line is
// stored; without one the operator is sent back to the box.
void frmComputerRunSheet::StoreLine() {
    if (blnMacro)
        strMacroAddress2 = TrimBlanks(txtAddress3.text());
    if (!accepted_) {
        Focus(txtConsignmentNo);
        return;
    }
    party_.CreateWhenAsked(gUserName);
    const std::string typed = TrimBlanks(txtConsigneeName.text());
    std::string consignee = typed;
    if (SplitAtApostrophe(txtConsigneeName))
        consignee = TrimBlanks(gTextBeforeApostrophe + "'" + gTextAfterApostrophe);
    ComputerLine line = LineOf(accepted_->origin, accepted_->consignmentNo);
    line.consignee = consignee;
    line.address1 = TrimBlanks(txtAddress2.text());
    line.address2 = TrimBlanks(txtAddress3.text());
    if (typed != strPreviousConsignee)
        ++line.groupNo;
    accepted_.reset();
    if (!Store(line))
        return;
    intGroupNo = line.groupNo;
    txtConsignmentNo.setText("");
    strPreviousConsignee = typed;
    Focus(txtConsignmentNo);
}

ComputerLine frmComputerRunSheet::LineOf(const std::string& origin, std::int64_t consignmentNo) const {
    return TypedLine(Owner(), TrimBlanks(txtAreaCode.text()), TrimBlanks(txtStaffCode.text()), origin, consignmentNo,
                     intGroupNo, documentCount_ + 1, app().clock());
}

bool frmComputerRunSheet::Store(ComputerLine line) {
    if (const std::optional<ComputerRefusal> refusal = StoreComputerLine(*gMainConnection, line, gLocalManifestCheck)) {
        Refuse(*refusal, line.consignmentNo);
        return false;
    }
    ++documentCount_;
    lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
    return true;
}

} // namespace despatchly::runsheet
