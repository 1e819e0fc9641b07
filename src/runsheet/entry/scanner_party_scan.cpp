// The scanner party screen's scans: Enter in the consignment box tests the
// header and the code, completes the consignment from the COD master, the
// booking and the incoming manifest, and stores it at once as a pending line
// of this PC in the consignee's group.

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/frm_scanner_party.h"
#include "runsheet/entry/party_lines.h"
#include "runsheet/entry/scan_checks.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

void frmScannerParty::ConsignmentKeyDown(int& keyCode) {
    switch (keyCode) {
    case ui::key::F1:
        keyCode = 0;
        for (ui::TextBox* box : {&txtPartyCode, &txtConsigneeName, &txtAddress2, &txtAddress3, &txtMobileNo})
            box->setText("");
        Focus(txtPartyCode);
        break;
    case ui::key::F2:
        keyCode = 0;
        editor_.Open({Owner(), lblRunSheetDateValue.caption(), lblAreaNameValue.caption(),
                      TrimBlanks(txtStaffCode.text()), lblTitle.caption()});
        break;
    case ui::key::F6:
        keyCode = 0;
        if (gRunsheetMode != "ScannerParty") {
            Say("No Records Found");
            break;
        }
        StartContact();
        break;
    case ui::key::Up:
        Focus(txtWeight);
        break;
    default:
        break;
    }
}

void frmScannerParty::ConsignmentEntered() {
    const std::optional<std::string> ready = ReadyScan();
    if (!ready)
        return;
    const std::string& scanned = *ready;
    if (scanned.empty()) {
        txtConsignmentNo.setText("");
        Focus(txtConsignmentNo);
        return;
    }
    CreatePartyWhenAsked();
    const std::optional<CheckedCode> code = SplitScan(scanned);
    if (!code || !FillFromMasters(*code, scanned) || !CodAmountGiven(*code) || !WeightFits())
        return;
    const std::string consignee = TrimBlanks(txtConsigneeName.text());
    if (consignee.empty()) {
        Say("Enter Consignee Name");
        Focus(txtConsigneeName);
        return;
    }
    // A new consignee starts a new group. After lines were taken up, the
    // first scan compares with the last group taken up.
    if (!strResumedConsignee.empty()) {
        if (consignee != TrimBlanks(strResumedConsignee)) {
            ++intGroupNo;
            strResumedConsignee.clear();
        }
    } else if (consignee != strLastConsignee) {
        ++intGroupNo;
    }
    for (ui::TextBox* box : {&txtConsigneeName, &txtAddress2, &txtAddress3})
        box->setText(TrimBlanks(box->text()));
    // The manifest line, the server's clock (for a line to store) and the
    // checks go to the engine together; their answers are weighed in the
    // screen's order.
    const bool stores = gRunsheetMode == "ScannerParty";
    const ScanLookup lookup = LookUpScan(*code, scanned, stores, false);
    if (lookup.refusal) {
        Refuse(*lookup.refusal);
        return;
    }
    AddPartyConsignment(*code, lookup.manifest, lookup.now);
}

// A party needs its code and name; until both are there it is made with a
// later scan. One another PC made meanwhile is not made again.
void frmScannerParty::CreatePartyWhenAsked() {
    if (!party_.CreateWanted())
        return;
    const Party party{TrimBlanks(txtPartyCode.text()), TrimBlanks(txtConsigneeName.text()),
                      TrimBlanks(txtAddress2.text()), TrimBlanks(txtAddress3.text()), TrimBlanks(txtMobileNo.text())};
    if (party.code.empty() || FindParty(*gMainConnection, party.code)) {
        party_.ForgetCreate();
    } else if (!party.name.empty()) {
        CreateParty(*gMainConnection, party, gUserBranchCode, gUserName);
        Say("New Party Created", gCompanyName);
        party_.ForgetCreate();
    }
}

// The COD master and the station's bookings complete the boxes; false when
// the consignment is refused.
bool frmScannerParty::FillFromMasters(const CheckedCode& code, const std::string& scanned) {
    if (!CodNumberComplete(code))
        return false;
    if (code.origin == kCodOrigin) {
        if (const std::optional<CodConsignment> cod = FindCodConsignment(*gMainConnection, scanned)) {
            txtCODAmount.setText(cod->amount.rescaled(2).toString());
            txtWeight.setText(cod->weight.rescaled(3).toString());
            txtMobileNo.setText(cod->phone);
            txtConsigneeName.setText(cod->consignee);
            txtAddress2.setText(cod->address1);
            txtAddress3.setText(cod->address2);
        }
    }
    if (HasStationBooking(code.origin)) {
        if (const std::optional<Booking> booking = FindBooking(*gMainConnection, code.consignmentNo)) {
            if (booking->cancelled) {
                Refuse("This Consignment is Cancelled!. Kindly Check ConsignmentNo");
                return false;
            }
            txtWeight.setText(booking->weight.rescaled(3).toString());
            txtMobileNo.setText(booking->mobile);
        }
    }
    return true;
}

void frmScannerParty::AddPartyConsignment(const CheckedCode& code, const std::optional<ManifestLine>& manifest,
                                          const std::optional<db::DateTime>& now) {
    const std::optional<std::string> mobile = LineMobile();
    if (!mobile)
        return;
    const db::Decimal weight = TakeManifestWeight(manifest);
    if (!now)
        return;
    if (code.origin != kCodOrigin)
        txtCODAmount.setText("0");

    ScannedValues values = ScanValues(code, *now);
    values.weight = weight;
    values.mobile = *mobile;
    values.consignee = TrimBlanks(txtConsigneeName.text());
    values.cod = code.origin == kCodOrigin ? BoxDecimal(txtCODAmount.text(), 2, kCodAmountWholeDigits).value_or(db::Decimal(0, 2))
                                                 : db::Decimal(0, 2);
    NewPendingLine line = LineOf(values);
    line.groupNo = intGroupNo;
    line.address1 = TrimBlanks(txtAddress2.text());
    line.address2 = TrimBlanks(txtAddress3.text());
    line.partyCode = TrimBlanks(txtPartyCode.text());
    if (auto refusal = StoreLine(code, line)) {
        Refuse(*refusal);
        return;
    }

    PendingLine shown;
    shown.origin = code.origin;
    shown.weight = weight.toString();
    shown.mobile = *mobile;
    shown.consignee = values.consignee;
    shown.pieces = TrimBlanks(txtPieces.text());
    ShowStoredLine(shown, code.number, blnGridRebuilt);

    txtWeight.setText(Fixed(gDefaultWeight, 3));
    txtPieces.setText("1");
    txtConsignmentNo.setText("");
    strLastConsignee = values.consignee;
    Focus(txtConsignmentNo);
}

} // namespace despatchly::runsheet
