// The scan of the bulk reminder entry: each consignment code checked, its
// action of the previous working day looked up for the reminder number and
// addresses, its reason taken from its run sheet, and the reminder saved at
// once; and the origin and reminder number fields beside it.

#include "nondelivery/frm_non_del_remainder.h"

#include "common/database_failure.h"
#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/action_days.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/consignment_lookups.h"
#include "nondelivery/reminder_store.h"
#include "platform/db/command.h"
#include "platform/db/error.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"

#include <charconv>
#include <chrono>
#include <optional>

namespace despatchly::nondelivery {

using namespace common;
using namespace std::chrono;
namespace key = ui::key;

namespace {

constexpr int kLastReminder = 4;

// The whole number of a text of digits; 0 for any other text.
long long NumberOf(const std::string& text) {
    long long number = 0;
    const std::string digits = Trim(text);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

} // namespace

void frmNonDelRemainder::WireConsignment() {
    WireConsignmentFocus();
    txtConsign.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == key::Up) {
            mBranch.reentry = true;
            lstReasonCode.setVisible(true);
            lstReasonCode.setEnabled(true);
            txtReasonCode.setFocus();
        } else if (keyCode == key::F2) {
            OpenFindFrame(true);
        } else if (keyCode == key::Escape) {
            LeaveEntry();
        }
    };
    txtConsign.onKeyPress = [this](int& keyAscii) {
        CodeKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        if (Trim(txtConsign.text()).size() > 3) ScanConsignment();
    };
}

void frmNonDelRemainder::ScanConsignment() {
    const std::optional<runsheet::CheckedCode> accepted = AcceptConsignmentCode(txtConsign);
    if (!accepted) return;
    const runsheet::CheckedCode& checked = *accepted;

    const local_days ndDay = dtpDate.date();
    const std::string number = std::to_string(checked.consignmentNo);
    if (RefusedAsRecorded(txtConsign, number)) return;

    dtpBookingDate.setValue(local_seconds{DefaultBookingDay(ndDay)});
    strToAddr1 = gCompanyCity;
    strFromAddr1.clear();
    const local_days searched = PreviousWorkingDay(ndDay);
    const std::string destination = Trim(txtDestination.text());
    std::optional<db::Recordset> previous;
    for (local_days day : {searched, searched - days{1}}) {
        previous = gNonDelivery().GetActionRecords("tab_NonDelivery", "NDDate", DayOf(day), "ConsignNo", number, "",
                                                   "", "Destination", destination);
        if (previous && !previous->eof()) break;
        previous.reset();
    }
    if (previous)
        TakePreviousAction(*previous);
    else
        txtRNo.setText("1");

    mRunsheetLineFound = GetRunsheetSerial(DayOf(ndDay), checked.consignmentNo, Trim(txtDestCode.text()));

    db::Command details(*gMainConnection, "SP_NON_DELIVERY_DETAILS");
    details.addInput("Origin", db::Value::Kind::Text, mOrigin)
        .addInput("ConsignNo", db::Value::Kind::Text, mConsignmentNo);
    db::Recordset reason = details.execute();
    if (reason.eof()) {
        app().msgBox("There is No Runsheet Details", ui::MsgIcon::Information, gAppTitle);
        txtReasonCode.setFocus();
        return;
    }
    txtReasonCode.setText(TextOf(reason["ReasonCode"]));
    txtReasonName.setText(TextOf(reason["ReasonName"]));

    if (NumberOf(txtRNo.text()) > kLastReminder) {
        app().msgBox("Invalid Remainder No ......!", ui::MsgIcon::Critical, gCompanyName);
        txtRNo.setEnabled(true);
        txtRNo.setText({});
        txtRNo.setFocus();
        return;
    }
    SaveReminderEntry();
    txtConsign.setText({});
    txtConsign.setFocus();
}

// The previous action's booking date, From address,
// To address and reminder number; a column without a value leaves what the
// scan had without a previous action.
void frmNonDelRemainder::TakePreviousAction(const db::Recordset& row) {
    ShowBookingDateOf(row);
    // The origin city stays the city of the origin code, so letters and the
    // duplicate test still find the row; the From address goes on.
    if (const std::string from = Trim(TextOf(row["FromAddr1"])); !from.empty()) strFromAddr1 = from;
    if (const std::string to = TextOf(row["ToAddr1"]); !Trim(to).empty()) strToAddr1 = to;
    mReason.reentry = true;
    const long long remainder = row["RemainderNo"].isNull() ? 0 : row["RemainderNo"].asInteger();
    txtRNo.setText(std::to_string(remainder + 1));
}

// The register row and the run sheet line's mark commit together; the
// reference number drawn for a reminder that is not stored stays unused.
void frmNonDelRemainder::SaveReminderEntry() {
    if (Blank(txtReasonCode)) {
        app().msgBox("Select Reason Code", ui::MsgIcon::Information, gAppTitle);
        txtReasonCode.setFocus();
        return;
    }
    if (Blank(txtReasonName)) {
        app().msgBox("Select Reason Name", ui::MsgIcon::Information, gAppTitle);
        txtReasonCode.setFocus();
        return;
    }
    try {
        const std::string reference = GetReferenceNo();
        txtRNo.setEnabled(true);
        txtRNo.setFocus();
        ReminderRow row{.referenceNo = NumberOf(reference),
                        .ndDate = PickerDayOf(dtpDate),
                        .consignNo = NumberOf(mConsignmentNo),
                        .destination = Trim(txtDestination.text()),
                        .branchCode = Trim(txtBranchCode.text()),
                        .bookingDate = PickerDayOf(dtpBookingDate),
                        .fromAddr1 = strFromAddr1.empty() ? Trim(txtDestination.text()) : strFromAddr1,
                        .toAddr1 = strToAddr1,
                        .reasonCode = Trim(txtReasonCode.text()),
                        .status = gNDAction,
                        .remainderNo = int(NumberOf(txtRNo.text())),
                        .createUser = gUserName};
        std::optional<MarkedLine> line;
        if (mRunsheetLineFound)
            line = MarkedLine{mRunsheetNo, mRunsheetSerialNo, gUserName,
                              runsheet::FromLocal(floor<seconds>(app().clock().now()))};
        if (StoreReminder(*gMainConnection, row, line) == ReminderStored::AlreadyExists) {
            // Another PC stored it since the scan's own test.
            Say("Consignment No : " + Trim(mConsignmentNo) + " Already Exist.");
            return;
        }
        blnSaved = true;
        lblReferenceValue.setCaption(reference);
    } catch (const db::DbError& error) {
        common::TellDatabaseFailure(app(), error);
        return;
    }
    txtConsign.setText({});
    txtConsign.setFocus();
}

void frmNonDelRemainder::WireRemainderNo() {
    txtRNo.onGotFocus = [this] { HighlightTextGreen(txtRNo); };
    txtRNo.onLostFocus = [this] { UnhighlightTextWhite(txtRNo); };
    txtRNo.onKeyPress = [](int& keyAscii) {
        if (!FilterDigitKey(keyAscii)) keyAscii = 0;
    };
    txtRNo.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == key::Escape) LeaveEntry(false);
    };
}

} // namespace despatchly::nondelivery
