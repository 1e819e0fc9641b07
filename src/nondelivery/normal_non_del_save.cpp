// The save of the non-delivery entry screen: a reference number from the
// server, and in one transaction the register row and the consignment's run
// sheet line of the ND date marked not delivered with the names and
// addresses of the action.

#include "nondelivery/frm_normal_non_del.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/cls_non_delivery.h"

namespace despatchly::nondelivery {

using namespace common;

namespace {

constexpr const char* kMarkLine =
    "UPDATE RunsheetDetails SET ConsigneeName = ?, ConsigneeAddress1 = ?, ConsigneeAddress2 = ?, "
    "ConsignorName = ?, ConsignorAddress1 = ?, ConsignorAddress2 = ?, DeliveryStatus = 'N', ReasonCode = ? "
    "WHERE RunsheetDate = ? AND RunsheetNo = ? AND SerialNo = ?";

} // namespace

void frmNormalNonDel::SaveAction() {
    const std::optional<std::string> next = TakeReferenceNo();
    if (!next) return;
    const std::string& reference = *next;
    const std::string reasonCode = Trim(txtReasonCode.text());
    // The fourth reminder goes back to the origin.
    const std::string status = mRemainderNo == 4 ? "Return" : gNDAction;
    std::optional<db::Connection::Statement> mark;
    if (mRunsheetLineFound)
        mark = db::Connection::Statement{
            kMarkLine,
            {Trim(txtFromAddr1.text()), Trim(txtFromAddr2.text()), Trim(txtFromAddr3.text()), Trim(txtToAddr1.text()),
             Trim(txtToAddr2.text()), Trim(txtToAddr3.text()), reasonCode, PickerDayOf(dtpDate), mRunsheetNo,
             mRunsheetSerialNo},
            true};
    const bool inserted =
        gNonDelivery().InsertNonDeliveryInfo(
            reference, PickerDayOf(dtpDate), Trim(mConsignmentNo), Trim(txtDestination.text()),
            Trim(txtBranchCode.text()), PickerDayOf(dtpBookingDate).toIsoString(), Trim(txtFromAddr1.text()),
            Trim(txtFromAddr2.text()), Trim(txtFromAddr3.text()), Trim(txtFromAddr4.text()), Trim(txtToAddr1.text()),
            Trim(txtToAddr2.text()), Trim(txtToAddr3.text()), Trim(txtToAddr4.text()), reasonCode,
            Trim(txtMessage1.text()), Trim(txtMessage2.text()), status, mRemainderNo, mFDestination, mark) == 1;
    if (!inserted) {
        Say("Transaction Failed. Please Try Again.");
    } else {
        Say(gNDAction == "Remainder" ? "Successfully Remainder Saved...." : "Successfully Saved...");
        mContinueEntry = true;
        lblReferenceValue.setCaption(reference);
    }
    NewEntry();
    cmdNew.setEnabled(true);
    cmdEdit.setEnabled(true);
    cmdSave.setEnabled(false);
}

} // namespace despatchly::nondelivery
