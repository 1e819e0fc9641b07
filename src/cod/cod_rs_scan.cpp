// The COD run sheet screen's scans. Enter in the consignment box (the first
// step) tests the header and the code and fills what the COD master or the
// booking knows; the boxes between complete the consignment; Enter in the
// COD amount (the second step) checks it against the local manifest, the
// delivered lines and the day's run sheets, stores it as a pending line of
// this PC and saves it at once as a run sheet of its own.

#include "cod/cod_scan_checks.h"
#include "cod/frm_cod_rs.h"

#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/party_lines.h"
#include "shell/server_values.h"

namespace despatchly::cod {

using namespace runsheet;
using common::gCompanyName;
using common::gMainConnection;

namespace {

// The beep of a consignment a weight area cannot weigh.
constexpr int kBeepHertz = 1200;
constexpr int kBeepMilliseconds = 1000;

// The first digits a consignee's mobile number may start with.
constexpr std::string_view kMobileStarts = "9876";

// A value the screen puts into a box is cut to the box's length, as typed
// input is.
void put(ui::TextBox& box, const std::string& text) {
    box.setText(box.maxLength() > 0 ? text.substr(0, static_cast<std::size_t>(box.maxLength())) : text);
}

} // namespace

void frmCOD_RS::ConsignmentKeyDown(int& keyCode) {
    switch (keyCode) {
    case ui::key::F1:
        keyCode = 0;
        ChangeBranch();
        break;
    case ui::key::F2:
        keyCode = 0;
        editor_.Open({Owner(), ui::formatDateTime(ToLocal(runsheetDate_), "dd-MMM-yyyy"),
                      TrimBlanks(lblAreaNameValue.caption()), TrimBlanks(txtStaffCode.text()), lblTitle.caption()});
        break;
    case ui::key::F6:
        keyCode = 0;
        if (common::gRunsheetMode != "COD") {
            Say("No Records Found", gCompanyName);
            Focus(txtConsignmentNo);
            break;
        }
        SaveAndPrintCodRunsheet(shell::GetServerDate());
        break;
    case ui::key::Up:
        Focus(txtWeight);
        break;
    default:
        break;
    }
}

void frmCOD_RS::ConsignmentEntered() {
    scannedCode_.reset();
    const std::optional<std::string> ready = ReadyScan();
    if (!ready)
        return;
    if (!IsCodAreaOfBranch(*gMainConnection, TrimBlanks(txtAreaCode.text()), TrimBlanks(txtBranch.text()))) {
        Say("Area Code Not Found. Select Correct Branch Code");
        txtAreaCode.setText("");
        Focus(txtAreaCode);
        return;
    }
    const std::string& scanned = *ready;
    if (scanned.empty()) {
        txtConsignmentNo.setText("");
        Focus(txtConsignmentNo);
        return;
    }
    const std::optional<CheckedCode> code = SplitScan(scanned);
    if (!code || !CodNumberComplete(*code))
        return;
    scannedCode_ = *code;
    if (code->origin == kCodOrigin)
        FillFromCodMaster(scanned);
    if (!HasStationBooking(code->origin)) {
        Focus(txtMobileNo);
        return;
    }
    const std::optional<Booking> booking = FindBooking(*gMainConnection, code->consignmentNo);
    if (!booking)
        return;
    if (booking->cancelled) {
        scannedCode_.reset();
        Refuse("This Consignment is Cancelled!. Kindly Check ConsignmentNo");
        return;
    }
    put(txtWeight, booking->weight.rescaled(3).toString());
    put(txtMobileNo, booking->mobile);
    Focus(txtConsigneeName);
}

// A code the COD master lacks leaves the boxes as they are.
void frmCOD_RS::FillFromCodMaster(const std::string& scanned) {
    const std::optional<CodConsignment> cod = FindCodConsignment(*gMainConnection, scanned);
    if (!cod)
        return;
    put(txtCODAmount, cod->amount.rescaled(2).toString());
    put(txtWeight, cod->weight.rescaled(3).toString());
    put(txtMobileNo, cod->phone);
    put(txtConsigneeName, cod->consignee);
    put(txtAddress2, cod->address1);
    put(txtAddress3, cod->address2);
}

// No number, or 0, passes; a given one has ten digits and starts as a
// mobile number does.
void frmCOD_RS::MobileEntered() {
    const std::string mobile = TrimBlanks(txtMobileNo.text());
    if (!mobile.empty() && BoxNumber(mobile) != 0) {
        if (mobile.size() < kMobileDigits) {
            Say("Enter Correct 10 digit Mobile No");
            return;
        }
        if (kMobileStarts.find(mobile.front()) == std::string_view::npos) {
            Say("Enter Valid Mobile No");
            txtMobileNo.setText("");
            return;
        }
    }
    Focus(txtConsigneeName);
}

void frmCOD_RS::ConsigneeEntered() {
    if (TrimBlanks(txtConsigneeName.text()).empty()) {
        Say("Consignee Name should not be blank", gCompanyName);
        txtConsigneeName.setText("");
        return;
    }
    txtAddress2.setEnabled(true);
    Focus(txtAddress2);
}

// The second step. The day of the checks and of the stored line is the
// server's at this moment.
void frmCOD_RS::CodAmountEntered() {
    if (BoxNumber(txtCODAmount.text()) != 0 && !CodAmountFits())
        return;
    if (!BoxHoldsNumber(txtCODAmount.text(), 2)) {
        Say("Enter COD Amount");
        Focus(txtCODAmount);
        return;
    }
    if (TrimBlanks(txtConsigneeName.text()).empty()) {
        Say("Enter Consignee Name");
        Focus(txtConsigneeName);
        return;
    }
    if (BoxNumber(txtWeight.text()) != 0 && !BoxDecimal(txtWeight.text(), 3, kLineWeightWholeDigits)) {
        Say("Enter Correct Weight");
        Focus(txtWeight);
        return;
    }
    intGroupNo = 1;
    // Without a code accepted by the first step there is nothing to store.
    if (!scannedCode_) {
        txtConsignmentNo.setText("");
        Focus(txtConsignmentNo);
        return;
    }
    AddCodConsignment(*scannedCode_, shell::GetServerDate());
}

void frmCOD_RS::AddCodConsignment(const CheckedCode& code, const db::DateTime& now) {
    const std::string area = TrimBlanks(txtAreaCode.text());
    const CodScanLookup lookup =
        LookUpCodScan(*gMainConnection, code, area, now, common::gLocalManifestCheck, common::gLoadNo);
    if (lookup.refusal) {
        Refuse(*lookup.refusal);
        return;
    }
    const std::optional<std::string> mobile = LineMobile();
    if (!mobile)
        return;
    const db::Decimal weight = lookup.weightArea ? lookup.manifestWeight
                                                  : BoxDecimal(txtWeight.text(), 3, kLineWeightWholeDigits).value_or(db::Decimal(0, 3));
    if (lookup.weightArea && weight.units() == 0) {
        Refuse("Consignment Number Not In Incoming Manifest");
        app().beep(kBeepHertz, kBeepMilliseconds);
        return;
    }
    if (common::gRunsheetMode != "COD")
        return;

    ScannedValues values = ScanValues(code, now);
    values.pieces = 1;
    values.deliveryType.clear();
    values.weight = weight;
    values.mobile = *mobile;
    values.consignee = TrimBlanks(txtConsigneeName.text());
    values.cod = BoxDecimal(txtCODAmount.text(), 2, kCodAmountWholeDigits).value_or(db::Decimal(0, 2));
    NewPendingLine line = LineOf(values);
    line.groupNo = intGroupNo;
    line.address1 = TrimBlanks(txtAddress2.text());
    line.address2 = TrimBlanks(txtAddress3.text());
    line.branch = TrimBlanks(txtBranch.text());
    if (auto refusal = StoreAcceptedLine(*gMainConnection, code, common::gLocalManifestCheck, OwnerOn(now), line,
                                         CodDayRule(common::gLoadNo))) {
        Refuse(*refusal);
        return;
    }
    scannedCode_.reset();

    PendingLine shown;
    shown.origin = code.origin;
    shown.weight = weight.rescaled(3).toString();
    shown.mobile = *mobile;
    shown.consignee = values.consignee;
    ShowStoredLine(shown, code.number, blnGridRefilled);

    SaveAndPrintCodRunsheet(now);

    txtWeight.setText(Fixed(common::gDefaultWeight, 3));
    for (ui::TextBox* box :
         {&txtConsignmentNo, &txtMobileNo, &txtCODAmount, &txtConsigneeName, &txtAddress2, &txtAddress3})
        box->setText("");
    Focus(txtConsignmentNo);
}

} // namespace despatchly::cod
