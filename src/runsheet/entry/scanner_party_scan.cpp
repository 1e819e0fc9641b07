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
    case ui::key::F3:
        keyCode = 0;
        cboDeliveryType.setEnabled(true);
        Focus(cboDeliveryType);
        break;
    case ui::key::F6:
        keyCode = 0;
        if (gRunsheetMode != "ScannerParty") {
            Say("No Records Found");
            break;
        }
        contact_.Start(TrimBlanks(txtStaffCode.text()));
        break;
    case ui::key::Up:
        Focus(txtWeight);
        break;
    default:
        break;
    }
}

// The header and line boxes, in the order the operator is sent back to
// them; false after the message of the first that is missing or wrong.
bool frmScannerParty::HeaderReady() {
    if (TrimBlanks(cboDeliveryType.text()).empty()) {
        Say("Select Delivery Type");
        cboDeliveryType.setEnabled(true);
        Focus(cboDeliveryType);
        return false;
    }
    if (TrimBlanks(txtStaffCode.text()).empty()) {
        Say("Enter Staff Name");
        Focus(txtStaffCode);
        return false;
    }
    if (TrimBlanks(txtAreaCode.text()).empty() || TrimBlanks(lblAreaNameValue.caption()).empty()) {
        Say("Enter Area Code");
        Focus(txtAreaCode);
        return false;
    }
    const std::string pieces = TrimBlanks(txtPieces.text());
    if (pieces.empty() || BoxNumber(pieces) > kMaxLinePieces) {
        Say(pieces.empty() ? "Enter No. Of Pieces" : "Enter Correct No. Of Pieces");
        txtPieces.setText("1");
        Focus(txtPieces);
        return false;
    }
    if (BoxNumber(txtWeight.text()) > kMaxLineWeight) {
        Say("Weight is Greater than 2000 kg. Enter Correct Weight.");
        Focus(txtWeight);
        return false;
    }
    if (TrimBlanks(cboVehicleType.text()).empty()) {
        Say("Select Vehicle Type");
        Focus(cboVehicleType);
        return false;
    }
    if (!headerArea_.Found(TrimBlanks(txtAreaCode.text()), gUserBranchCode)) {
        Say("Area Code Not Found. Select Correct Branch Code");
        txtAreaCode.setText("");
        Focus(txtAreaCode);
        return false;
    }
    return true;
}

void frmScannerParty::ConsignmentEntered() {
    lblMessage.setCaption("");
    if (!HeaderReady())
        return;
    const std::string scanned = TrimBlanks(txtConsignmentNo.text());
    if (scanned.empty()) {
        txtConsignmentNo.setText("");
        Focus(txtConsignmentNo);
        return;
    }
    if (blnCreateParty) {
        // A party needs its code and name; until both are there it is made
        // with a later scan. One another PC made meanwhile is not made again.
        const Party party{TrimBlanks(txtPartyCode.text()), TrimBlanks(txtConsigneeName.text()),
                          TrimBlanks(txtAddress2.text()), TrimBlanks(txtAddress3.text()),
                          TrimBlanks(txtMobileNo.text())};
        if (party.code.empty() || FindParty(*gMainConnection, party.code)) {
            blnCreateParty = false;
        } else if (!party.name.empty()) {
            CreateParty(*gMainConnection, party, gUserBranchCode, gUserName);
            Say("New Party Created", gCompanyName);
            blnCreateParty = false;
        }
    }
    const CheckedCode code = CheckConsignmentCode(scanned, kScannerPartyCodeRules);
    if (code.verdict != CodeVerdict::Accepted) {
        if (code.verdict == CodeVerdict::WrongOrigin)
            Say("Enter Correct Origin");
        txtConsignmentNo.setText("");
        Focus(txtConsignmentNo);
        return;
    }
    if (!FillFromMasters(code, scanned))
        return;
    if (code.origin == kCodOrigin && BoxNumber(txtCODAmount.text()) == 0) {
        Say("Enter COD Amount");
        Focus(txtCODAmount);
        return;
    }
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
    std::vector<db::Connection::Statement> reads{ManifestLineLookup(scanned, code.consignmentNo)};
    if (stores)
        reads.push_back({shell::kServerNowQuery, {}});
    const std::size_t checksAt = reads.size();
    for (db::Connection::Statement& check : ConsignmentChecks(code, runsheetDate_, gLocalManifestCheck))
        reads.push_back(std::move(check));
    std::vector<db::Recordset> answers = gMainConnection->send(reads);
    if (auto refusal =
            RefusalOf(code, std::span(answers).subspan(checksAt), gLocalManifestCheck, SameDayRule::Party)) {
        Refuse(*refusal);
        return;
    }
    AddPartyConsignment(code, ManifestLineOf(answers.front()),
                        stores ? std::optional(shell::KeepServerDate(answers[1])) : std::nullopt);
}

// The COD master and the station's bookings complete the boxes; false when
// the consignment is refused.
bool frmScannerParty::FillFromMasters(const CheckedCode& code, const std::string& scanned) {
    if (code.origin == kCodOrigin) {
        if (code.number.size() < kCodNumberDigits) {
            Say("Enter Correct 10 Digit COD Consignment No.");
            Focus(txtConsignmentNo);
            return false;
        }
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

void frmScannerParty::Refuse(const std::string& text, bool inMessageBox) {
    if (inMessageBox)
        Say(text);
    else
        lblMessage.setCaption(text);
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
}

// A consignment missing from the local manifest is told in a message box;
// the other refusals stand on the status line.
void frmScannerParty::Refuse(const ScanRefusal& refusal) {
    Refuse(refusal.text, refusal.kind == RefusalKind::NotOnLocalManifest);
}

void frmScannerParty::AddPartyConsignment(const CheckedCode& code, const std::optional<ManifestLine>& manifest,
                                          const std::optional<db::DateTime>& now) {
    std::string lineMobileNo;
    const std::string mobile = TrimBlanks(txtMobileNo.text());
    if (!mobile.empty() && BoxNumber(mobile) != 0) {
        if (mobile.size() < kMobileDigits) {
            Say("Enter Correct 10 digit Mobile No");
            Focus(txtMobileNo);
            return;
        }
        lineMobileNo = mobile;
    }
    db::Decimal weight = BoxDecimal(txtWeight.text(), 3);
    if (manifest) {
        txtWeight.setText(manifest->weight.rescaled(3).toString());
        txtPieces.setText(manifest->pieces);
        weight = manifest->weight.rescaled(3);
    }
    if (!now)
        return;
    if (code.origin != kCodOrigin)
        txtCODAmount.setText("0");

    NewPendingLine line;
    line.area = TrimBlanks(txtAreaCode.text());
    line.serial = intDocumentCount + 1;
    line.groupNo = intGroupNo;
    line.loadNo = gLoadNo;
    line.user = gUserName;
    line.version = gAppVersion;
    line.address1 = TrimBlanks(txtAddress2.text());
    line.address2 = TrimBlanks(txtAddress3.text());
    line.partyCode = TrimBlanks(txtPartyCode.text());
    ScannedValues& values = line.values;
    values.origin = code.origin;
    values.consignmentNo = code.consignmentNo;
    values.staff = TrimBlanks(txtStaffCode.text());
    values.weight = weight;
    values.mobile = lineMobileNo;
    values.consignee = TrimBlanks(txtConsigneeName.text());
    values.cod = code.origin == kCodOrigin ? BoxDecimal(txtCODAmount.text(), 2) : db::Decimal(0, 2);
    values.pieces = static_cast<int>(BoxNumber(txtPieces.text()));
    values.deliveryType = PickedCode(cboDeliveryType.text());
    values.entryTime = shell::TimeOfDayText(*now);
    values.stamp = *now;
    if (auto refusal = StoreAcceptedLine(*gMainConnection, code, gLocalManifestCheck, Owner(), line,
                                         SameDayRule::Party)) {
        Refuse(*refusal);
        return;
    }

    if (blnGridRebuilt) {
        msgGrid.setRows(msgGrid.rows() + 1);
        blnGridRebuilt = false;
    }
    if (intDocumentCount == 0)
        Grid_Format();
    msgGrid.setRows(msgGrid.rows() + 1);
    const int row = intDocumentCount + 1;
    const std::string cells[] = {std::to_string(row), code.origin, code.number, weight.toString(), lineMobileNo,
                                 values.consignee, TrimBlanks(txtPieces.text())};
    for (int col = 1; col <= 7; ++col)
        msgGrid.setTextMatrix(row, col, cells[col - 1]);
    ++intDocumentCount;
    lblNoOfDocumentsValue.setCaption(std::to_string(intDocumentCount));
    msgGrid.setTopRow(row);

    txtWeight.setText(Fixed(gDefaultWeight, 3));
    txtPieces.setText("1");
    txtConsignmentNo.setText("");
    strLastConsignee = values.consignee;
    Focus(txtConsignmentNo);
}

} // namespace despatchly::runsheet
