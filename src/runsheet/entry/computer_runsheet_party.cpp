// The computer run sheet's line boxes, and the store of the line on Enter in
// the last address box.

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/frm_computer_runsheet.h"

namespace despatchly::runsheet {

using namespace common;

void frmComputerRunSheet::WireLineKeys() {
    WirePartyAndConsignee();
    WireHeaderBox(txtAddress3, Capitalise, [this] { TakeLine([this] { StoreLine(); }); }, OnEsc::Nothing,
                  &txtAddress2);
    txtConsignmentNo.onKeyPress = [this](int& key) {
        if (key == ui::ascii::Return) {
            key = 0;
            TakeLine([this] { ConsignmentEntered(); });
            return;
        }
        // Esc does nothing here.
        Capitalise(key);
        if (!((key >= 'A' && key <= 'z') || (key >= '0' && key <= '9') || key == ui::ascii::Back))
            key = 0;
    };
}

// Only a consignment the consignment box accepted since the last line is
// stored; without one the operator is sent back to the box.
void frmComputerRunSheet::StoreLine() {
    if (blnMacro)
        macro_.address2 = TrimBlanks(txtAddress3.text());
    if (!accepted_) {
        Focus(txtConsignmentNo);
        return;
    }
    ComputerLine line = LineOf(accepted_->origin, accepted_->consignmentNo);
    const std::string typed = TakeLineBoxes(line);
    line.consignee = TrimBlanks(line.consignee);
    accepted_.reset();
    if (!Store(line))
        return;
    intGroupNo = line.groupNo;
    txtConsignmentNo.setText("");
    strLastConsignee = typed;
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
