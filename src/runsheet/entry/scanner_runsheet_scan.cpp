// The scanner run sheet screen's scans: Enter in the consignment box tests
// the header and the code, then the consignment itself, and stores it at
// once as a pending line of this PC (or replaces the line taken with F2).

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/frm_scanner_runsheet.h"
#include "runsheet/entry/scan_checks.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

// In pickup-centre mode the run sheet is saved as soon as it holds this many
// lines.
constexpr int kPickupCentreLines = 100;

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return text;
}

} // namespace

void frmScannerRunSheet::ConsignmentKeyDown(int& keyCode) {
    switch (keyCode) {
    case ui::key::Up:
        Focus(txtCODAmount);
        break;
    case ui::key::F1:
        keyCode = 0;
        SelectGrid();
        break;
    case ui::key::F3:
        keyCode = 0;
        cboDeliveryType.setEnabled(true);
        Focus(cboDeliveryType);
        break;
    case ui::key::F6:
        keyCode = 0;
        txtCODAmount.setText("");
        contact_.Start(TrimBlanks(txtStaffCode.text()));
        break;
    default:
        break;
    }
}

// The header and line boxes, in the order the operator is sent back to
// them; false after the message of the first that is missing or wrong.
bool frmScannerRunSheet::HeaderReady() {
    if (TrimBlanks(cboDeliveryType.text()).empty()) {
        Say("Select Delivery Type");
        cboDeliveryType.setEnabled(true);
        Focus(cboDeliveryType);
        return false;
    }
    const std::string pieces = TrimBlanks(txtPieces.text());
    if (pieces.empty() || BoxNumber(pieces) > kMaxLinePieces) {
        Say(pieces.empty() ? "Enter No. Of Pieces" : "Enter Correct No. Of Pieces");
        txtPieces.setText("1");
        Focus(txtPieces);
        return false;
    }
    if (TrimBlanks(txtStaffCode.text()).empty()) {
        Say("Enter Staff Name");
        Focus(txtStaffCode);
        return false;
    }
    const std::string area = TrimBlanks(txtAreaCode.text());
    if (area.empty()) {
        Say("Enter Area Code");
        Focus(txtAreaCode);
        return false;
    }
    if (TrimBlanks(lblAreaNameValue.caption()).empty()) {
        Say("Enter Correct Area Code");
        txtAreaCode.setText("");
        Focus(txtAreaCode);
        return false;
    }
    const double weight = BoxNumber(txtWeight.text());
    if (weight > kMaxLineWeight) {
        Say("Weight is Greater than 2000 kg. Enter Correct Weight.");
        Focus(txtWeight);
        return false;
    }
    if (!headerArea_.Found(area, gUserBranchCode)) {
        Say("Area Code Not Found. Select Correct Branch Code");
        txtAreaCode.setText("");
        Focus(txtAreaCode);
        return false;
    }
    if (TrimBlanks(txtWeight.text()).empty() || weight == 0) {
        Say("Enter weight");
        Focus(txtWeight);
        return false;
    }
    if (TrimBlanks(cboVehicleType.text()).empty()) {
        Say("Select Vehicle Type");
        Focus(cboVehicleType);
        return false;
    }
    return true;
}

void frmScannerRunSheet::ConsignmentEntered() {
    lblMessage.setCaption("");
    if (!HeaderReady())
        return;
    const std::string scanned = TrimBlanks(txtConsignmentNo.text());
    const CheckedCode code = CheckConsignmentCode(scanned, kScannerCodeRules);
    if (code.verdict != CodeVerdict::Accepted) {
        if (code.verdict == CodeVerdict::WrongOrigin)
            Say("Enter Correct Origin");
        txtConsignmentNo.setText("");
        Focus(txtConsignmentNo);
        return;
    }
    if (code.origin == kCodOrigin) {
        if (code.number.size() < kCodNumberDigits) {
            Say("Enter Correct 10 Digit COD Consignment No.");
            Focus(txtConsignmentNo);
            return;
        }
        if (BoxNumber(txtCODAmount.text()) == 0) {
            Say("Enter COD Amount");
            Focus(txtCODAmount);
            return;
        }
    }
    // The server's clock, the booking, the manifest line and the checks go
    // to the engine together; their answers are weighed in the screen's
    // order. Every line of the run sheet goes under its working date, also
    // one scanned after midnight; `now` only stamps the scan.
    const bool booked = HasStationBooking(code.origin);
    std::vector<db::Connection::Statement> reads{{shell::kServerNowQuery, {}}};
    if (booked)
        reads.push_back(BookingLookup(code.consignmentNo));
    reads.push_back(ManifestLineLookup(scanned, code.consignmentNo));
    const std::size_t checksAt = reads.size();
    for (db::Connection::Statement& check : ConsignmentChecks(code, Owner().day, gLocalManifestCheck))
        reads.push_back(std::move(check));
    std::vector<db::Recordset> answers = gMainConnection->send(reads);
    const db::DateTime now = shell::KeepServerDate(answers.front());
    if (auto refusal =
            RefusalOf(code, std::span(answers).subspan(checksAt), gLocalManifestCheck, SameDayRule::Scanner)) {
        Refuse(refusal->text);
        return;
    }
    StorePendingLine(code, booked ? BookingOf(answers[1]) : std::nullopt, ManifestLineOf(answers[checksAt - 1]),
                     now);
}

void frmScannerRunSheet::Refuse(const std::string& status) {
    lblMessage.setCaption(status);
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
}

void frmScannerRunSheet::StorePendingLine(const CheckedCode& code, const std::optional<Booking>& booking,
                                          const std::optional<ManifestLine>& manifest, const db::DateTime& now) {
    if (booking) {
        if (booking->cancelled) {
            Refuse("This Consignment is Cancelled!. Kindly Check ConsignmentNo");
            return;
        }
        txtMobileNo.setText(booking->mobile);
        txtCustName.setText(booking->consignee);
        txtWeight.setText(booking->weight.rescaled(3).toString());
    }
    ScannedValues values;
    const std::string mobile = TrimBlanks(txtMobileNo.text());
    if (!mobile.empty() && BoxNumber(mobile) != 0) {
        if (mobile.size() < kMobileDigits) {
            Say("Enter Correct 10 digit Mobile No");
            Focus(txtMobileNo);
            return;
        }
        values.mobile = mobile;
        values.smsFlag = true;
    }
    if (manifest) {
        txtWeight.setText(manifest->weight.rescaled(3).toString());
        txtPieces.setText(manifest->pieces);
        values.weight = manifest->weight.rescaled(3);
    } else {
        values.weight = BoxDecimal(txtWeight.text(), 3);
    }
    if (!editMode_ && code.origin != kCodOrigin)
        txtCODAmount.setText("0");

    values.origin = code.origin;
    values.consignmentNo = code.consignmentNo;
    values.staff = TrimBlanks(txtStaffCode.text());
    values.consignee = TrimBlanks(txtCustName.text());
    values.cod = BoxDecimal(txtCODAmount.text(), 2);
    values.pieces = static_cast<int>(BoxNumber(txtPieces.text()));
    values.deliveryType = DeliveryTypeCode();
    values.entryTime = shell::TimeOfDayText(now);
    values.stamp = now;

    PendingLine shown;
    shown.weight = values.weight.toString();
    shown.mobile = values.mobile;
    shown.consignee = values.consignee;
    shown.cod = values.cod.toString();
    shown.pieces = std::to_string(values.pieces);

    if (editMode_) {
        const int serial = static_cast<int>(BoxNumber(msgGrid.textMatrix(editRow_, 1)));
        const std::optional<ScanRefusal> refusal = ReplaceAcceptedLine(
            *gMainConnection, code, gLocalManifestCheck, Owner(), TrimBlanks(txtAreaCode.text()), serial, values,
            gUserName);
        // Refused by the checks (another PC stored the consignment since):
        // as any refusal, the screen stays in edit mode.
        if (refusal && refusal->kind != RefusalKind::LineGone) {
            Refuse(refusal->text);
            return;
        }
        editMode_ = false;
        if (refusal) {
            Say(refusal->text, gCompanyName);
        } else {
            shown.serial = serial;
            shown.origin = code.origin;
            ShowLine(editRow_, shown);
            msgGrid.setTextMatrix(editRow_, 3, code.number);
        }
        txtConsignmentNo.setText("");
        txtCODAmount.setText("");
        txtWeight.setText(Fixed(gDefaultWeight, 3));
        txtPieces.setText("1");
        Focus(txtConsignmentNo);
        ShowEntryLegend();
        return;
    }

    NewPendingLine line;
    line.area = TrimBlanks(txtAreaCode.text());
    line.serial = documentCount_ + 1;
    line.loadNo = gLoadNo;
    line.remarks = TrimBlanks(txtRemarks.text());
    line.user = gUserName;
    line.version = gAppVersion;
    line.values = values;
    if (auto refusal = StoreAcceptedLine(*gMainConnection, code, gLocalManifestCheck, Owner(), line)) {
        Refuse(refusal->text);
        return;
    }

    if (documentCount_ == 0)
        Grid_Format();
    ++documentCount_;
    msgGrid.setRows(documentCount_ + 1);
    shown.serial = documentCount_;
    shown.origin = upper(code.origin);
    shown.consignmentNo = code.consignmentNo;
    ShowLine(documentCount_, shown);
    lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
    msgGrid.setTopRow(documentCount_);
    if (gPickupCenter && documentCount_ == kPickupCentreLines) {
        SaveAndPrintRunsheet();
        return;
    }
    AfterStoredLine();
}

void frmScannerRunSheet::AfterStoredLine() {
    txtPieces.setText("1");
    txtWeight.setText(Fixed(gDefaultWeight, 3));
    for (ui::TextBox* box : {&txtConsignmentNo, &txtMobileNo, &txtCustName, &txtCODAmount})
        box->setText("");
    Focus(txtConsignmentNo);
}

} // namespace despatchly::runsheet
