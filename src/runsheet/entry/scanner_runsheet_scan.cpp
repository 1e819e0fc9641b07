// The scanner run sheet screen's scans: Enter in the consignment box tests
// the header and the code, then the consignment itself, and stores it at
// once as a pending line of this PC (or replaces the line taken with F2).

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/frm_scanner_runsheet.h"
#include "runsheet/entry/scan_checks.h"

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
    case ui::key::F6:
        keyCode = 0;
        txtCODAmount.setText("");
        StartContact();
        break;
    default:
        break;
    }
}

void frmScannerRunSheet::ConsignmentEntered() {
    const std::optional<std::string> ready = ReadyScan();
    if (!ready)
        return;
    const std::string& scanned = *ready;
    const std::optional<CheckedCode> code = SplitScan(scanned);
    if (!code || !CodNumberComplete(*code) || !CodAmountGiven(*code) || !WeightFits())
        return;
    // The server's clock, the booking, the manifest line and the checks go
    // to the engine together; their answers are weighed in the screen's
    // order. Every line of the run sheet goes under its date, also one
    // scanned after midnight; `now` only stamps the scan.
    const ScanLookup lookup = LookUpScan(*code, scanned, true, HasStationBooking(code->origin));
    if (lookup.refusal) {
        Refuse(lookup.refusal->text);
        return;
    }
    StorePendingLine(*code, lookup.booking, lookup.manifest, *lookup.now);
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
    const std::optional<std::string> mobile = LineMobile();
    if (!mobile)
        return;
    const db::Decimal weight = TakeManifestWeight(manifest);
    if (!editMode_ && code.origin != kCodOrigin)
        txtCODAmount.setText("0");

    ScannedValues values = ScanValues(code, now);
    values.mobile = *mobile;
    values.smsFlag = !mobile->empty();
    values.weight = weight;
    values.consignee = TrimBlanks(txtCustName.text());
    values.cod = BoxDecimal(txtCODAmount.text(), 2, kCodAmountWholeDigits).value_or(db::Decimal(0, 2));

    PendingLine shown;
    shown.weight = values.weight.toString();
    shown.mobile = values.mobile;
    shown.consignee = values.consignee;
    shown.cod = values.cod.toString();
    shown.pieces = std::to_string(values.pieces);

    if (editMode_) {
        const int serial = BoxCount(msgGrid.textMatrix(editRow_, 1));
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
        legend_.ShowEntry();
        return;
    }

    NewPendingLine line = LineOf(values);
    line.remarks = TrimBlanks(txtRemarks.text());
    if (auto refusal = StoreLine(code, line)) {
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
        SaveRunsheet();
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
