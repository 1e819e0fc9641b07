// The consignment field of the non-delivery entry screen: the code split and
// checked, the reason of its latest not-delivered run sheet line, an action
// already recorded on the ND date refused, the action of the previous working
// day proposed as the next reminder, and its run sheet line of the day found.

#include "nondelivery/frm_normal_non_del.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/action_days.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/consignment_lookups.h"
#include "nondelivery/pick_lines.h"
#include "runsheet/entry/consignment_code.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace despatchly::nondelivery {

using namespace common;
using namespace std::chrono;
using ui::key::Escape;

namespace {

std::string ReasonNameOf(const std::string& code) {
    auto reason = gMaster().GetRecordInfo("Run_ReasonMaster", "", "ReasonCode", code);
    return reason && !reason->eof() ? Trim(TextOf((*reason)["ReasonName"])) : std::string{};
}

} // namespace

void frmNormalNonDel::WireConsignment() {
    WireConsignmentFocus();
    txtConsign.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up) {
            mBranch.reentry = true;
            ListBranchesByPattern();
            txtBranchCode.setFocus();
        } else if (keyCode == ui::key::F2) {
            OpenFindFrame(true);
        } else if (keyCode == Escape) {
            LeaveFromCodeField();
        }
    };
    txtConsign.onKeyPress = [this](int& keyAscii) {
        UpperCaseKey(keyAscii);
        if (!FilterAlphaNumericKey(keyAscii)) keyAscii = 0;
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        if (Trim(txtConsign.text()).size() > 3) ConsignmentEntered();
    };
}

void frmNormalNonDel::ConsignmentEntered() {
    const std::optional<runsheet::CheckedCode> accepted = AcceptConsignmentCode(txtConsign);
    if (!accepted) return;
    const runsheet::CheckedCode& checked = *accepted;
    const std::string origin = Trim(txtDestCode.text());
    const std::string number = std::to_string(checked.consignmentNo);

    if (db::Recordset latest = gMainConnection->query(kLatestNotDelivered, {mOrigin, checked.consignmentNo});
        !latest.eof()) {
        const std::string code = Trim(TextOf(latest["ReasonCode"]));
        if (gMaster().IsDataExists("Run_ReasonMaster", "ReasonCode", code)) {
            txtReasonCode.setText(code);
            txtReasonName.setText(ReasonNameOf(code));
        }
    }

    const std::string destination = Trim(txtDestination.text());
    const local_days ndDay = dtpDate.date();
    if (RefusedAsRecorded(txtConsign, number)) return;

    dtpBookingDate.setValue(local_seconds{DefaultBookingDay(ndDay)});
    const local_days previous = PreviousWorkingDay(ndDay);
    std::optional<db::Recordset> action;
    for (local_days day : {previous, previous - days{1}}) {
        action = gNonDelivery().GetActionRecords("tab_NonDelivery", "NDDate", DayOf(day), "ConsignNo", number, "", "",
                                                 "Destination", destination);
        if (action && !action->eof()) break;
        action.reset();
    }
    if (!action) {
        txtRNo.setText("1");
        dtpBookingDate.setFocus();
    } else {
        FillPreviousAction(*action);
        mReason.reentry = true;
        mReason.pattern = SearchPattern(Trim(txtReasonCode.text()));
        ListReasonsByPattern();
        txtReasonCode.setFocus();
    }
    mRunsheetLineFound = GetRunsheetSerial(DayOf(ndDay), checked.consignmentNo, origin);
    consignmentAccepted_ = true;
}

// The previous action as the start of the next reminder. A row without a
// booking date keeps the default; one without a reminder number counts as 0.
void frmNormalNonDel::FillPreviousAction(const db::Recordset& row) {
    ShowBookingDateOf(row);
    ShowAddressLinesOf(row);
    const std::string reason = Trim(TextOf(row["ReasonCode"]));
    txtReasonCode.setText(reason);
    txtReasonName.setText(ReasonNameOf(reason));
    const long long remainder = row["RemainderNo"].isNull() ? 0 : row["RemainderNo"].asInteger();
    txtRNo.setText(std::to_string(remainder + 1));
    txtMessage1.setText(TextOf(row["Remarks1"]));
    txtMessage2.setText(TextOf(row["Remarks2"]));
}

} // namespace despatchly::nondelivery
