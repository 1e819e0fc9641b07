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
#include "runsheet/entry/screen_guard.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

bool isLetter(int key) { return key >= 'A' && key <= 'Z'; }

// Names: upper case letters, blank, "." and "/"; Backspace, Enter and Esc.
void FilterNameKey(int& key) {
    FilterUpperKey(key);
    if (!(isLetter(key) || key == ' ' || key == '.' || key == '/' || key == ui::ascii::Back || key == Return ||
          key == Escape))
        key = 0;
}

// The consignee's mobile number: digits, blank, Backspace, Enter and Esc.
void FilterMobileKey(int& key) {
    if (!((key >= '0' && key <= '9') || key == ' ' || key == ui::ascii::Back || key == Return || key == Escape))
        key = 0;
}

// The staff mobile number: no letters, blank, apostrophe, "." or "/".
void FilterStaffMobileKey(int& key) {
    FilterUpperKey(key);
    if (isLetter(key) || key == ' ' || key == '\'' || key == '.' || key == '/')
        key = 0;
}

} // namespace

frmScannerRunSheet::frmScannerRunSheet(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmScannerRunSheet"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblRunSheetDateValue(add<ui::Label>("lblRunSheetDateValue")),
      dtpRunSheetDate(add<ui::DatePicker>("dtpRunSheetDate")),
      lblRunSheetNoValue(add<ui::Label>("lblRunSheetNoValue")),
      txtRSNo(add<ui::TextBox>("txtRSNo")),
      txtAreaCode(add<ui::TextBox>("txtAreaCode")),
      lblAreaNameValue(add<ui::Label>("lblAreaNameValue")),
      txtStaffCode(add<ui::TextBox>("txtStaffCode")),
      txtRemarks(add<ui::TextBox>("txtRemarks")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      txtPieces(add<ui::TextBox>("txtPieces")),
      cboVehicleType(add<ui::ComboBox>("cboVehicleType")),
      cboDeliveryType(add<ui::ComboBox>("cboDeliveryType")),
      txtCustName(add<ui::TextBox>("txtCustName")),
      txtMobileNo(add<ui::TextBox>("txtMobileNo")),
      txtCODAmount(add<ui::TextBox>("txtCODAmount")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      lblNoOfDocumentsValue(add<ui::Label>("lblNoOfDocumentsValue")),
      lblMessage(add<ui::Label>("lblMessage")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")),
      lblSave(add<ui::Label>("lblSave")),
      lblKeyValueStatus(add<ui::Label>("lblKeyValueStatus")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblEscape(add<ui::Label>("lblEscape")),
      lstAreaCode(add<ui::ListBox>("lstAreaCode")),
      fraContact(add<ui::Frame>("fraContact")),
      txtContact(add<ui::TextBox>("txtContact")),
      txtMobile(add<ui::TextBox>("txtMobile")),
      programFolder_(std::move(programFolder)),
      area_(txtAreaCode, lblAreaNameValue, lstAreaCode, txtStaffCode, cmdNew, AreaOrder::ByCode),
      contact_(fraContact, txtContact, txtMobile, [this] { SaveAndPrintRunsheet(); }) {
    setCaption("The Tarvolan - Delivery Run Sheet Entry Form");
    AddCaptions();
    LayOut();
    WireEvents();
    WireHeaderKeys();
    WireContactKeys();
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
    PlaceFieldRows(*this, {120, 1680, 480, kColumn.boxHeight, &fraContact}, 270, contactRows);
}

void frmScannerRunSheet::AddCaptions() {
    lblTitle.setCaption("Scanner Runsheet Entry");
    dtpRunSheetDate.setFormat(ui::DateFormat::Custom);
    dtpRunSheetDate.setCustomFormat("dd-MMM-yyyy");
    lstAreaCode.setFontName("Courier New");
    cboVehicleType.setStyle(ui::ComboStyle::DropDownList);
    cboDeliveryType.setStyle(ui::ComboStyle::DropDownList);
    txtRSNo.setMaxLength(20);
    txtAreaCode.setMaxLength(10);
    txtStaffCode.setMaxLength(30);
    txtRemarks.setMaxLength(20);
    txtCustName.setMaxLength(30);
    txtMobileNo.setMaxLength(10);
    txtConsignmentNo.setMaxLength(20);
    txtMobile.setMaxLength(10);
    fraContact.setCaption("Contact");
    cmdNew.setCaption("&New R.Sheet");
    cmdReturn.setCaption("E&xit");
    lblSave.setCaption("F6 - Save && Print");
    lblKeyValueStatus.setCaption("F3 - Change Delvy Type");
    lblSelectGrid.setCaption("F1 - Select Grid");
    lblEdit.setCaption("F2 - Edit");
    lblDelete.setCaption("F5 - Delete");
    lblEscape.setCaption("Esc - Cancel");
    for (ui::Label* hint : {&lblSelectGrid, &lblEdit, &lblDelete})
        hint->setContainer(&fraIndicator);
}

void frmScannerRunSheet::WireEvents() {
    onLoad = Guarded(app(), [this] { Opening(); });
    onActivate = [this] {
        if (focusNewOnShow_) {
            focusNewOnShow_ = false;
            Focus(cmdNew);
        }
    };
    cmdNew.onClick = Guarded(app(), [this] { NewRunsheet(); });
    cmdReturn.onClick = [this] { unload(); };

    WireHighlight({&txtAreaCode, &txtStaffCode, &txtRemarks, &txtCustName, &txtMobileNo, &txtContact, &txtMobile});
    WireDecimalBox(txtPieces, 0);
    WireDecimalBox(txtWeight, 3);
    WireDecimalBox(txtCODAmount, 2);
    WireScanBox(txtConsignmentNo, lblKeyValueStatus, FilterUpperKey, [this] { ConsignmentEntered(); });
    txtConsignmentNo.onKeyDown = [this](int& key, int) { RunGuarded(app(), [this, &key] { ConsignmentKeyDown(key); }); };
    msgGrid.onKeyDown = [this](int& key, int) { RunGuarded(app(), [this, &key] { GridKeyDown(key); }); };
}

// Enter moves on through the header, Up goes back, Esc abandons the entry
// (emptying the box first where it says so).
void frmScannerRunSheet::WireHeaderKeys() {
    auto onKeys = [this](ui::TextBox& box, std::function<void(int&)> filter, std::function<void()> enter,
                         bool escEmpties, ui::Control* up) {
        box.onKeyPress = [this, &box, filter, enter, escEmpties](int& key) {
            if (key == Escape) {
                if (escEmpties)
                    box.setText("");
                AbandonEntry();
                key = 0;
                return;
            }
            if (key == Return) {
                key = 0;
                RunGuarded(app(), enter);
                return;
            }
            if (filter)
                filter(key);
        };
        if (up)
            box.onKeyDown = [this, up](int& key, int) {
                if (key == ui::key::Up)
                    Focus(*up);
            };
    };
    onKeys(txtAreaCode, FilterUpperKey, [this] { area_.Entered(); }, true, nullptr);
    txtAreaCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            RunGuarded(app(), [this] { area_.ShowList(); });
    };
    onKeys(txtStaffCode, FilterNameKey,
           [this] {
               if (TrimBlanks(txtStaffCode.text()).empty())
                   Say("Enter Staff Name");
               else
                   Focus(txtRemarks);
           },
           true, nullptr);
    onKeys(txtRemarks,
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
           true, &txtStaffCode);
    onKeys(txtWeight, [this](int& key) { FilterDecimalKey(key, txtWeight, 3); },
           [this] {
               if (BoxNumber(txtWeight.text()) != 0)
                   Focus(cboVehicleType);
           },
           true, nullptr);
    onKeys(txtCustName, FilterNameKey, [this] { Focus(txtMobileNo); }, true, &txtWeight);
    onKeys(txtMobileNo, FilterMobileKey,
           [this] {
               const std::string mobile = TrimBlanks(txtMobileNo.text());
               if (!mobile.empty() && BoxNumber(mobile) != 0 && mobile.size() < kMobileDigits)
                   Say("Enter Correct 10 digit Mobile No");
               else
                   Focus(txtConsignmentNo);
           },
           false, &txtCustName);
    onKeys(txtCODAmount, [this](int& key) { FilterDecimalKey(key, txtCODAmount, 2); },
           [this] {
               if (BoxNumber(txtCODAmount.text()) != 0)
                   Focus(txtConsignmentNo);
           },
           true, &txtMobileNo);
    // Esc in the pieces empties the weight, not the pieces.
    txtPieces.onKeyPress = [this](int& key) {
        if (key == Escape) {
            txtWeight.setText("");
            AbandonEntry();
            key = 0;
        } else if (key == Return) {
            key = 0;
            if (BoxNumber(txtPieces.text()) != 0) {
                txtWeight.setText(Fixed(gDefaultWeight, 3));
                Focus(txtWeight);
            }
        } else {
            FilterDecimalKey(key, txtPieces, 0);
        }
    };
    cboVehicleType.onKeyPress = [this](int& key) {
        if (key == Escape) {
            AbandonEntry();
            key = 0;
        } else if (key == Return) {
            key = 0;
            if (TrimBlanks(cboVehicleType.text()).empty())
                Say("Select Vehicle Type");
            else
                Focus(txtCustName);
        }
    };
    lstAreaCode.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            area_.Picked();
        } else if (key == Escape) {
            key = 0;
            lstAreaCode.setVisible(false);
            Focus(txtAreaCode);
        }
    };
    cboDeliveryType.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            DeliveryTypeEntered();
        } else if (key == Escape) {
            key = 0;
            unload();
        }
    };
}

void frmScannerRunSheet::WireContactKeys() {
    txtContact.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            contact_.NameEntered();
            return;
        }
        FilterNameKey(key);
    };
    txtMobile.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            RunGuarded(app(), [this] { contact_.NumberEntered(); });
            return;
        }
        FilterStaffMobileKey(key);
    };
}

void frmScannerRunSheet::Opening() {
    LoadBackground(*this, programFolder_);
    ShowWorkingDate(shell::GetServerDate());
    lblAreaNameValue.setCaption("");
    lblRunSheetNoValue.setCaption("");
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&lstAreaCode, &msgGrid, &fraIndicator, &fraContact,
                                                                   &lblKeyValueStatus, &lblEscape})
        hidden->setVisible(false);
    EnableControls(false);
    cboDeliveryType.setEnabled(false);
    LoadVehicleTypes(app(), cboVehicleType);
    focusNewOnShow_ = true;
}

void frmScannerRunSheet::EnableControls(bool on) {
    for (const auto& control : controls())
        if (control->kind() == ui::ControlKind::TextBox)
            control->setEnabled(on);
    cboVehicleType.setEnabled(on);
}

void frmScannerRunSheet::RunSheetControlsClear() {
    txtAreaCode.setText("");
    txtStaffCode.setText("");
    lblAreaNameValue.setCaption("");
    lblRunSheetNoValue.setCaption("");
    lblNoOfDocumentsValue.setCaption("");
    documentCount_ = 0;
    cboVehicleType.setListIndex(-1);
}

void frmScannerRunSheet::EachDocumentControlClear() { txtConsignmentNo.setText(""); }

void frmScannerRunSheet::AbandonEntry() {
    EnableControls(false);
    cmdNew.setEnabled(true);
    Focus(cmdNew);
}

void frmScannerRunSheet::DeliveryTypeEntered() {
    if (TrimBlanks(cboDeliveryType.text()).empty()) {
        Say("Select Delivery Type");
        return;
    }
    cboDeliveryType.setEnabled(false);
    Focus(txtAreaCode);
}

void frmScannerRunSheet::ShowWorkingDate(const db::DateTime& date) {
    workingDate_ = date.dateOnly();
    dtpRunSheetDate.setValue(ToLocal(workingDate_));
    lblRunSheetDateValue.setCaption(ui::formatDateTime(ToLocal(workingDate_), "dd-MMM-yyyy"));
}

PendingOwner frmScannerRunSheet::Owner() const { return {gMachineId, gRunsheetMode, workingDate_}; }

std::string frmScannerRunSheet::DeliveryTypeCode() const { return PickedCode(cboDeliveryType.text()); }

void frmScannerRunSheet::Say(const std::string& prompt, const std::string& title) {
    app().msgBox(prompt, ui::MsgIcon::Information, title);
}

void frmScannerRunSheet::Focus(ui::Control& control) { FocusIfPossible(control); }

} // namespace despatchly::runsheet
