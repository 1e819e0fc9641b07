// The scanner run sheet screen: its controls, its opening and the header
// fields with their lists, the contact frame and abandoning the entry.

#include "runsheet/entry/frm_scanner_runsheet.h"

#include "common/decimal_fields.h"
#include "common/field_rows.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/entry_lists.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

// The consignee's mobile number: digits, blank, Backspace, Enter and Esc.
void FilterMobileKey(int& key) {
    if (!((key >= '0' && key <= '9') || key == ' ' || key == ui::ascii::Back || key == Return || key == Escape))
        key = 0;
}

} // namespace

frmScannerRunSheet::frmScannerRunSheet(ui::Application& app, std::filesystem::path programFolder)
    : ScannerEntryFrame(app, std::move(programFolder),
                        {.formName = "frmScannerRunSheet",
                         .title = "Scanner Runsheet Entry",
                         .areaOrder = AreaOrder::ByCode,
                         .codeRules = kScannerCodeRules,
                         .columns = {{LineColumn::Serial, "S.No", 750},
                                     {LineColumn::Origin, "Origin", 1000},
                                     {LineColumn::ConsignmentNo, "Consign.No", 1700},
                                     {LineColumn::Weight, "Weight", 900},
                                     {LineColumn::Mobile, "Mobile No", 1700},
                                     {LineColumn::Consignee, "Consignee Name", 2800},
                                     {LineColumn::Cod, "COD Amount", 1000},
                                     {LineColumn::Pieces, "NoOfPcs", 1000}},
                         .contactNameFilter = FilterNameKey,
                         .contactNumberFilter = FilterStaffMobileKey},
                        {.sameDayRule = SameDayRule::Scanner,
                         .scanKeyFilter = FilterUpperKey,
                         .headerChecks = {HeaderCheck::DeliveryType, HeaderCheck::Pieces, HeaderCheck::Staff,
                                          HeaderCheck::AreaCode, HeaderCheck::AreaName, HeaderCheck::WeightLimit,
                                          HeaderCheck::AreaInBranch, HeaderCheck::Weight, HeaderCheck::VehicleType},
                         .vehicleClearedWithHeader = true,
                         .disabledAfterSave = true}),
      txtRemarks(add<ui::TextBox>("txtRemarks")),
      txtCustName(add<ui::TextBox>("txtCustName")),
      lblSave(add<ui::Label>("lblSave")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblEscape(add<ui::Label>("lblEscape")),
      legend_(fraIndicator, lblSelectGrid, lblEdit, lblDelete, lblEscape) {
    ui::SetTabOrder({&lblTitle, &lblRunSheetDateValue, &dtpRunSheetDate, &lblRunSheetNoValue, &txtRSNo, &txtAreaCode,
                     &lblAreaNameValue, &txtStaffCode, &txtRemarks, &txtWeight, &txtPieces, &cboVehicleType,
                     &cboDeliveryType, &txtCustName, &txtMobileNo, &txtCODAmount, &txtConsignmentNo,
                     &lblNoOfDocumentsValue, &lblMessage, &cmdNew, &cmdReturn, &lblSave, &lblKeyValueStatus, &msgGrid,
                     &fraIndicator, &lblSelectGrid, &lblEdit, &lblDelete, &lblEscape, &lstAreaCode, &fraContact,
                     &txtContact, &txtMobile});
    AddCaptions();
    LayOut();
    WireEvents();
    WireHeaderKeys();
}

// The header stands in one column on the left, each field with its label,
// in the order the operator fills it; the line grid fills the right side
// under its key legend.
void frmScannerRunSheet::LayOut() {
    move(0, 0, 18120, 8400);
    lblTitle.move(240, 120, 5700, 375);
    constexpr FieldColumn kColumn{240, 2040, 390, 330};
    constexpr int kWide = 3900;
    const FieldRow rows[] = {
        {"lblDeliveryType", "Delivery Type", &cboDeliveryType, kWide},
        {"lblRunSheetDate", "RunSheet Date", &lblRunSheetDateValue, 1500},
        {"lblRunSheetNo", "Run Sheet No", &lblRunSheetNoValue, 1500},
        {"lblRSNo", "Barcode DRS No", &txtRSNo, 2400},
        {"lblAreaCode", "Area Code", &txtAreaCode, 1500},
        {"lblAreaName", "Area Name", &lblAreaNameValue, kWide},
        {"lblStaffCode", "Staff Name", &txtStaffCode, kWide},
        {"lblRemarks", "Remarks", &txtRemarks, 3000},
        {"lblPieces", "No. Of Pcs", &txtPieces, 1000},
        {"lblWeight", "Weight", &txtWeight, 1000},
        {"lblVehicleType", "Vehicle Type", &cboVehicleType, 2400},
        {"lblCustName", "Consignee Name", &txtCustName, kWide},
        {"lblMobileNo", "Cust Mobile No.", &txtMobileNo, 1500},
        {"lblCODAmount", "COD Amount", &txtCODAmount, 1500},
        {"lblConsignmentNo", "Consignment No", &txtConsignmentNo, 2400},
        {"lblNoOfDocuments", "No. Of Documents", &lblNoOfDocumentsValue, 1000},
    };
    const int bottom = PlaceFieldRows(*this, kColumn, 600, rows).bottom;
    // The picker stands where the date label is and shows the same date, so
    // the label is kept out of sight under it.
    dtpRunSheetDate.move(kColumn.fieldLeft, lblRunSheetDateValue.top(), 1800, kColumn.boxHeight);
    lblRunSheetDateValue.setVisible(false);
    lblKeyValueStatus.move(kColumn.fieldLeft + 2520, txtConsignmentNo.top() + 30, 1920, kColumn.boxHeight - 30);
    lstAreaCode.move(kColumn.fieldLeft, txtAreaCode.top() + kColumn.boxHeight, 4500, 2700);
    cmdNew.move(kColumn.labelLeft, bottom + 120, 1500, 450);
    cmdReturn.move(kColumn.labelLeft + 1680, bottom + 120, 1215, 450);
    lblMessage.move(kColumn.labelLeft, bottom + 690, 17640, 330);

    constexpr int kGridLeft = 6600, kGridWidth = 11280, kLegendTop = 540;
    lblSave.move(kGridLeft, kLegendTop + 120, 1800, 300);
    fraIndicator.move(kGridLeft + 1920, kLegendTop, 4200, 450);
    lblSelectGrid.move(120, 120, 1500, 300);
    lblEdit.move(1740, 120, 1080, 300);
    lblDelete.move(2940, 120, 1140, 300);
    lblEscape.move(kGridLeft + 6240, kLegendTop + 120, 1500, 300);
    msgGrid.move(kGridLeft, 1080, kGridWidth, bottom - 1080);

    // The contact frame pops up over the grid.
    fraContact.move(kGridLeft + 1800, 3000, 5100, 1500);
    const FieldRow contactRows[] = {{"lblContact", "Contact Name", &txtContact, 3240},
                                    {"lblMobile", "Staff Mobile No.", &txtMobile, 3240}};
    PlaceFieldRows(*this, {120, 1680, 480, kColumn.boxHeight, &fraContact}, 360, contactRows);
}

void frmScannerRunSheet::AddCaptions() {
    txtRemarks.setMaxLength(20);
    txtCustName.setMaxLength(30);
    lblSave.setCaption("F6 - Save && Print");
}

void frmScannerRunSheet::WireEvents() {
    WireHighlight({&txtAreaCode, &txtStaffCode, &txtRemarks, &txtCustName, &txtMobileNo, &txtContact, &txtMobile});
    WireGridKeys(msgGrid, txtConsignmentNo, legend_, [this] { EditSelectedRow(); }, [this] { DeleteSelectedRow(); });
}

// Enter moves on through the header, Up goes back, Esc abandons the entry
// (emptying the box first where it says so).
void frmScannerRunSheet::WireHeaderKeys() {
    WireHeaderBox(txtAreaCode, FilterUpperKey, [this] { area_.Entered(); }, OnEsc::EmptyAndLeave);
    txtAreaCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            area_.ShowList();
    };
    WireHeaderBox(txtStaffCode, FilterNameKey,
                  [this] {
                      if (TrimBlanks(txtStaffCode.text()).empty())
                          Say("Enter Staff Name");
                      else
                          Focus(txtRemarks);
                  },
                  OnEsc::EmptyAndLeave);
    WireHeaderBox(txtRemarks,
                  [](int& key) {
                      FilterUpperKey(key);
                      if (key == '\'')
                          key = 0;
                  },
                  [this] {
                      txtPieces.setText("1");
                      txtWeight.setText(Fixed(gDefaultWeight, 3));
                      Focus(txtWeight);
                  },
                  OnEsc::EmptyAndLeave, &txtStaffCode);
    WireNumberBox(txtWeight, 3, [this] { Focus(cboVehicleType); }, txtWeight);
    WireHeaderBox(txtCustName, FilterNameKey, [this] { Focus(txtMobileNo); }, OnEsc::EmptyAndLeave, &txtWeight);
    WireHeaderBox(txtMobileNo, FilterMobileKey,
                  [this] {
                      const std::string mobile = TrimBlanks(txtMobileNo.text());
                      if (!mobile.empty() && BoxNumber(mobile) != 0 && mobile.size() < kMobileDigits)
                          Say("Enter Correct 10 digit Mobile No");
                      else
                          Focus(txtConsignmentNo);
                  },
                  OnEsc::Leave, &txtCustName);
    WireNumberBox(txtCODAmount, 2, [this] { Focus(txtConsignmentNo); }, txtCODAmount, &txtMobileNo);
    // Esc in the pieces empties the weight, not the pieces.
    WireNumberBox(txtPieces, 0,
                  [this] {
                      txtWeight.setText(Fixed(gDefaultWeight, 3));
                      Focus(txtWeight);
                  },
                  txtWeight);
    WireVehicleType(txtCustName);
}

void frmScannerRunSheet::Opening() {
    OpenFrame({&fraIndicator, &lblEscape});
    EnableControls(false);
    cboDeliveryType.setEnabled(false);
}

void frmScannerRunSheet::EachDocumentControlClear() { txtConsignmentNo.setText(""); }

} // namespace despatchly::runsheet
