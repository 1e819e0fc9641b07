// The consignment field of the return and misroute screen: the code split
// and checked, an action already recorded refused, the screen filled from
// the consignment's latest not-delivered run sheet line and a reminder of
// the day or two before, and its run sheet line of the ND date located.

#include "nondelivery/frm_non_del.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/consignment_lookups.h"
#include "runsheet/entry/consignment_code.h"

#include <chrono>

namespace despatchly::nondelivery {

using namespace common;
using namespace std::chrono;
using ui::key::Escape;

db::DateTime PickerDayOf(const ui::DatePicker& picker) { return DayOf(picker.date()); }

void frmNonDel::WireConsignment() {
    txtConsignNo.onGotFocus = [this] {
        // The branch list is laid over the entry rows below the branch boxes, so it is hidden as
        // soon as the field takes the focus.
        lstBranchName.setVisible(false);
        HighlightTextGreen(txtConsignNo);
    };
    txtConsignNo.onLostFocus = [this] { UnhighlightTextWhite(txtConsignNo); };
    txtConsignNo.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up) {
            if (ReturnMode())
                txtBranchCode.setFocus();
            else
                dtpDate.setFocus();
        } else if (keyCode == Escape) {
            CancelEntry();
        }
    };
    txtConsignNo.onKeyPress = [this](int& keyAscii) {
        // The key is upper-cased and filtered before the Enter test, so the test relies on the
        // filter letting Return through.
        CodeKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        const std::string code = Trim(txtConsignNo.text());
        // A trimmed code of three characters or fewer is ignored without a message: "ABC" does
        // nothing on Enter, while "ABC1" goes on to the check.
        if (code.size() > 3) ConsignmentEntered();
    };
}

// The reason list shows the name of the reason code; `otherwise` is the
// entry taken when no entry has that name.
void frmNonDel::SelectReasonOfCode(const std::string& reasonCode, int otherwise) {
    // With an empty list there is no entry to select, so not even `otherwise` is applied.
    if (cmbReason.listCount() == 0) return;
    std::string name;
    // An unknown reason code leaves the name empty. The loop then matches nothing but a blank
    // entry, and the choice falls through to `otherwise`.
    if (auto reason = gMaster().GetRecordInfo("Run_ReasonMaster", "", "ReasonCode", reasonCode); reason && !reason->eof())
        name = Trim(TextOf((*reason)["ReasonName"]));
    for (int i = 0; i < cmbReason.listCount(); ++i) {
        // The comparison is exact, case included, and the first of several equal names wins.
        if (cmbReason.list(i) == name) {
            cmbReason.setListIndex(i);
            return;
        }
    }
    cmbReason.setListIndex(otherwise);
}

// Compares the reason now shown with the one brought from earlier records. It answers true without
// asking outside return mode, when no reason was brought, or when both are the same. False means
// the user declined and the brought reason has been looked up in the list again.
bool frmNonDel::ReasonChangeConfirmed() {
    const std::string shown = Trim(cmbReason.text());
    if (!ReturnMode() || reasonBrought_.empty() || shown == reasonBrought_) return true;
    if (app().msgBox("The reason of this consignment is " + reasonBrought_ + ". Change it to " + shown + "?",
                     ui::MsgIcon::Question, "Kimbrelo", ui::MsgButtons::YesNo, 2) == ui::MsgResult::Yes) {
        // The confirmed reason becomes the brought one, so a later call with the same choice does
        // not ask again.
        reasonBrought_ = shown;
        return true;
    }
    for (int i = 0; i < cmbReason.listCount(); ++i)
        if (cmbReason.list(i) == reasonBrought_) cmbReason.setListIndex(i);
    return false;
}

void frmNonDel::ConsignmentEntered() {
    // Cleared before the code is checked, so a refused code cannot leave the previous
    // consignment's reason behind for ReasonChangeConfirmed to compare with.
    reasonBrought_.clear();
    const std::optional<runsheet::CheckedCode> accepted = AcceptConsignmentCode(txtConsignNo);
    if (!accepted) return;
    const runsheet::CheckedCode& checked = *accepted;
    // Read after the code is accepted, because AcceptConsignmentCode is what writes the origin
    // part of the code into txtDestCode.
    const std::string origin = Trim(txtDestCode.text());
    const std::string number = std::to_string(checked.consignmentNo);
    SetBookingDate();

    // Stays -1 when the consignment has no not-delivered line, which the reminder step below tells
    // apart from a real list index.
    int latestReason = -1;
    db::Recordset latest = gMainConnection->query(kLatestNotDelivered, {origin, checked.consignmentNo});
    if (!latest.eof()) {
        SelectReasonOfCode(Trim(TextOf(latest["ReasonCode"])), 0);
        latestReason = cmbReason.listIndex();
        reasonBrought_ = Trim(cmbReason.text());
    }

    const std::string destination = Trim(txtDestination.text());
    const local_days ndDay = dtpDate.date();
    // A refusal has already forgotten the consignment and emptied the field, so leaving here skips
    // the run sheet lookup and the acceptance at the end.
    if (RefusedAsRecorded(txtConsignNo, number)) return;

    std::optional<db::Recordset> reminder;
    // The nearer day wins: for an ND date of 1 March 2025 the loop tries 28 February, then 27
    // February, and stops at the first day with a row. Subtracting days from local_days takes care
    // of month and year ends.
    for (int back : {1, 2}) {
        reminder = gNonDelivery().GetActionRecords("tab_NonDelivery", "NDDate", DayOf(ndDay - days{back}), "ConsignNo",
                                                   number, "", "", "Status", "Remainder", "Destination", destination);
        if (reminder && !reminder->eof()) break;
        // An empty result is dropped, so that after the loop a value in `reminder` means there is
        // a row to read.
        reminder.reset();
    }
    if (!reminder) {
        dtpBookingDate.setFocus();
    } else {
        const db::Recordset& row = *reminder;
        ShowBookingDateOf(row);
        ShowAddressLinesOf(row);
        // A reminder whose reason is not in the list keeps the choice made from the run sheet
        // line: a latestReason of 4 stays 4, and -1 becomes the first entry, 0.
        SelectReasonOfCode(Trim(TextOf(row["ReasonCode"])), latestReason < 0 ? 0 : latestReason);
        reasonBrought_ = Trim(cmbReason.text());
        if (!ReturnMode()) txtFDestination.setText(TextOf(row["FDestination"]));
        txtMessage1.setText(TextOf(row["Remarks1"]));
        txtMessage2.setText(TextOf(row["Remarks2"]));
        if (ReturnMode())
            cmbReason.setFocus();
        else
            txtFDestCode.setFocus();
    }

    // A missing run sheet line does not refuse the consignment. The result is kept beside the
    // acceptance for the save to read.
    mRunsheetLineFound = GetRunsheetSerial(DayOf(dtpDate.date()), checked.consignmentNo, origin);
    consignmentAccepted_ = true;
}

} // namespace despatchly::nondelivery
