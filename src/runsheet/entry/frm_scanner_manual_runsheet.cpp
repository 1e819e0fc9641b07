// The scanner manual run sheet screen: its controls, its opening and lists,
// the header fields with their keys, the area, New and Exit with the check
// that the typed number has been saved.

#include "runsheet/entry/frm_scanner_manual_runsheet.h"

#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "shell/screen_guard.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

#include <chrono>
#include <climits>

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Back;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

constexpr std::string_view kBranches =
    "SELECT BranchCode FROM VERURORAZIRIRE..BranchMaster ORDER BY MainBranch DESC, BranchCode";
constexpr std::string_view kUserBranch = "SELECT BranchCode FROM VERURORAZIRIRE..BranchMaster WHERE BranchCode = ?";
constexpr std::string_view kReasons = "SELECT ReasonName, ReasonCode FROM Run_ReasonMaster ORDER BY ReasonName";

// Area codes: letters, the six characters from "[" to the grave accent,
// blank, Backspace, Enter and Esc; no digits.
void FilterAreaKey(int& key) {
    FilterUpperKey(key);
    if (!((key >= 'A' && key <= 'Z') || (key >= 91 && key <= 96) || key == ' ' || key == Back || key == Return ||
          key == Escape))
        key = 0;
}

} // namespace

std::int64_t LeadingNumber(std::string_view text) {
    std::int64_t number = 0;
    for (char c : text) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9' || number > (INT64_MAX - 9) / 10)
            break;
        number = number * 10 + (c - '0');
    }
    return number;
}

frmScannerManualRunSheet::frmScannerManualRunSheet(ui::Application& app, std::filesystem::path programFolder)
    : RunsheetEntryFrame(app, std::move(programFolder),
                         {.formName = "frmScannerManualRunSheet",
                          .title = "Scanner Manual RunSheet",
                          .areaOrder = AreaOrder::ByName,
                          .areaRules = {.branch = [this] { return Branch(); },
                                        .typedAsListed = true,
                                        .noAreas = [this] { ExitScreen(); }},
                          .codeRules = kManualCodeRules,
                          .columns = {{LineColumn::Serial, "S.No", 800},
                                      {LineColumn::Origin, "Origin", 1500},
                                      {LineColumn::ConsignmentNo, "Consign.No", 1800},
                                      {LineColumn::Weight, "Weight", 1300},
                                      {LineColumn::Reason, "Reason", 1500}},
                          .gridRows = 2,
                          .contactNameFilter = FilterNameKey,
                          .contactNumberFilter = FilterStaffMobileKey}),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")),
      dtpRunSheetDateValue(add<ui::DatePicker>("dtpRunSheetDateValue")),
      txtRunSheetNoValue(add<ui::TextBox>("txtRunSheetNoValue")),
      txtRemarks(add<ui::TextBox>("txtRemarks")),
      cboReason(add<ui::ComboBox>("cboReason")),
      lblSelection(add<ui::Label>("lblSelection")),
      lblSave(add<ui::Label>("lblSave")),
      lstStaffCode(add<ui::ListBox>("lstStaffCode")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblEscape(add<ui::Label>("lblEscape")),
      Frame1(add<ui::Frame>("Frame1")),
      txtDelvyRunsheetNo(add<ui::TextBox>("txtDelvyRunsheetNo")),
      txtDBranch(add<ui::TextBox>("txtDBranch")),
      txtDAreaName(add<ui::TextBox>("txtDAreaName")),
      txtDStaffName(add<ui::TextBox>("txtDStaffName")),
      dtpDDate(add<ui::DatePicker>("dtpDDate")),
      cboFraReason(add<ui::ComboBox>("cboFraReason")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      cmdDCancel(add<ui::CommandButton>("cmdDCancel")),
      legend_(fraIndicator, lblSelectGrid, lblEdit, lblDelete, lblEscape) {
    ui::SetTabOrder({&cboBranchCode, &dtpRunSheetDateValue, &txtRunSheetNoValue, &txtAreaCode, &lstAreaCode,
                     &txtStaffCode, &txtRemarks, &txtWeight, &cboReason, &txtConsignmentNo, &cmdNew, &cmdReturn,
                     &msgGrid, &fraIndicator, &fraContact, &txtContact, &txtMobile, &Frame1, &cboFraReason, &cmdUpdate,
                     &cmdDCancel, &txtDelvyRunsheetNo, &txtDBranch, &txtDAreaName, &txtDStaffName, &dtpDDate,
                     &lstStaffCode});
    setCaption("Scanner Manual RunSheet");
    AddCaptions();
    LayOut();
    WireEvents();
    WireHeaderKeys();
    WireStatusFrame();
}

void frmScannerManualRunSheet::AddCaptions() {
    for (ui::DatePicker* picker : {&dtpRunSheetDateValue, &dtpDDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    for (ui::ComboBox* list : {&cboBranchCode, &cboReason, &cboFraReason}) {
        list->setStyle(ui::ComboStyle::DropDownList);
        list->setFontName("Courier New");
    }
    txtRunSheetNoValue.setMaxLength(10);
    txtRemarks.setMaxLength(20);
    lblSelection.setCaption("F3 - Selection");
    lblSave.setCaption("F6 - Save");
    Frame1.setCaption("Delivery Status Update");
    cmdUpdate.setCaption("Update");
    cmdDCancel.setCaption("&Cancel");
}

// The header in one column on the left, in the order it is filled; the
// grid on the right, the contact and status frames popping up over it.
void frmScannerManualRunSheet::LayOut() {
    move(0, 0, 15000, 7800);
    lblTitle.move(240, 120, 5700, 375);
    constexpr FieldColumn kColumn{240, 2040, 390, 330};
    const FieldRow rows[] = {
        {"lblBranchCode", "Branch Code", &cboBranchCode, 1500},
        {"lblRunSheetDate", "RunSheet Date", &dtpRunSheetDateValue, 1800},
        {"lblRunSheetNo", "Run Sheet No", &txtRunSheetNoValue, 1500},
        {"lblAreaCode", "Area Code", &txtAreaCode, 1500},
        {"lblAreaName", "Area Name", &lblAreaNameValue, 3900},
        {"lblStaffCode", "Staff Name", &txtStaffCode, 3900},
        {"lblRemarks", "Remarks", &txtRemarks, 3000},
        {"lblWeight", "Weight", &txtWeight, 1000},
        {"lblReason", "Reason", &cboReason, 3900},
        {"lblConsignmentNo", "Consignment No", &txtConsignmentNo, 2400},
        {"lblNoOfDocuments", "No. Of Documents", &lblNoOfDocumentsValue, 1000},
    };
    const int bottom = PlaceFieldRows(*this, kColumn, 600, rows).bottom;
    lblSelection.move(kColumn.fieldLeft + 1620, txtAreaCode.top() + 30, 1500, kColumn.boxHeight - 30);
    for (ui::ListBox* list : {&lstAreaCode, &lstStaffCode}) {
        list->setFontName("Courier New");
        list->move(kColumn.fieldLeft, txtAreaCode.top() + kColumn.boxHeight, 4500, 2700);
    }
    cmdNew.move(kColumn.labelLeft, bottom + 120, 1500, 450);
    cmdReturn.move(kColumn.labelLeft + 1680, bottom + 120, 1215, 450);

    constexpr int kGridLeft = 6600, kLegendTop = 540;
    lblSave.move(kGridLeft, kLegendTop + 120, 1200, 300);
    fraIndicator.move(kGridLeft + 1320, kLegendTop, 4200, 450);
    lblSelectGrid.move(120, 120, 1500, 300);
    lblEdit.move(1740, 120, 1080, 300);
    lblDelete.move(2940, 120, 1140, 300);
    lblEscape.move(kGridLeft + 5640, kLegendTop + 120, 1500, 300);
    msgGrid.move(kGridLeft, 1080, 7260, bottom - 1080);

    fraContact.move(kGridLeft + 600, 2400, 5100, 1500);
    const FieldRow contactRows[] = {{"lblContact", "Contact Name", &txtContact, 3240},
                                    {"lblMobile", "Mobile No.", &txtMobile, 3240}};
    PlaceFieldRows(*this, {120, 1680, 480, kColumn.boxHeight, &fraContact}, 360, contactRows);

    Frame1.move(kGridLeft + 300, 1500, 6600, 3600);
    const FieldRow statusRows[] = {{"lblDelvyRunsheetNo", "Runsheet No.", &txtDelvyRunsheetNo, 1500},
                                   {"lblDBranch", "Branch", &txtDBranch, 1500},
                                   {"lblDAreaName", "Area Name", &txtDAreaName, 3900},
                                   {"lblDStaffName", "Staff Name", &txtDStaffName, 3900},
                                   {"lblDDate", "DRS Date", &dtpDDate, 1800},
                                   {"lblFraReason", "Reason", &cboFraReason, 4500}};
    const int statusBottom = PlaceFieldRows(*this, {120, 1680, 420, kColumn.boxHeight, &Frame1}, 300, statusRows).bottom;
    cmdUpdate.setContainer(&Frame1);
    cmdDCancel.setContainer(&Frame1);
    cmdUpdate.move(1680, statusBottom + 60, 1215, 400);
    cmdDCancel.move(3015, statusBottom + 60, 1215, 400);
}

void frmScannerManualRunSheet::WireEvents() {
    cmdReturn.onClick = [this] { ExitScreen(); };
    // The window's close box leaves as Exit does: not while a typed number is unsaved.
    onQueryUnload = [this](bool& cancel, ui::UnloadMode mode) {
        if (mode == ui::UnloadMode::ControlMenu)
            cancel = !TypedNumberSaved();
    };
    WireGridKeys(msgGrid, txtConsignmentNo, legend_, [this] { EditSelectedRow(); }, [this] { DeleteSelectedRow(); });
    WireHighlight({&txtRunSheetNoValue, &txtAreaCode, &txtStaffCode, &txtRemarks, &txtContact, &txtMobile});
    txtConsignmentNo.onGotFocus = [this] { HighlightText(txtConsignmentNo); };
    txtConsignmentNo.onLostFocus = [this] { UnhighlightText(txtConsignmentNo); };
    txtConsignmentNo.onKeyPress = [this](int& key) {
        FilterUpperKey(key);
        if (key == ' ')
            key = 0;
        if (key == Return) {
            key = 0;
            shell::RunGuarded(app(), [this] { TakeLine([this] { ConsignmentEntered(); }); });
            SelectKeptCode(txtConsignmentNo);
        }
    };
}

// Enter moves on through the header; Up goes back where the screen says
// so; Esc ends the entry, emptying the field where it says so.
void frmScannerManualRunSheet::WireHeaderKeys() {
    // Esc in a list or the picker: the entry ends, the picker (and the grid)
    // disabled as the field says.
    auto onList = [this](ui::Control& field, std::function<void()> enter, std::function<void()> esc) {
        field.onKeyDown = [this, enter = std::move(enter), esc = std::move(esc)](int& key, int) {
            if (key == ui::key::Return) {
                key = 0;
                enter();
            } else if (key == ui::key::Escape) {
                key = 0;
                esc();
            }
        };
    };
    onList(cboBranchCode,
           [this] {
               if (Branch().empty())
                   Say("Select Branch Code");
               else
                   Aim(txtAreaCode);
           },
           [this] { EndEntry(true, false); });
    onList(dtpRunSheetDateValue, [this] { Aim(txtRunSheetNoValue); }, [this] { EndEntry(true, true); });
    onList(cboReason,
           [this] {
               if (cboReason.listIndex() < 0)
                   Say("Select Correct Reason Code");
               else
                   Aim(txtConsignmentNo);
           },
           [this] {
               cboReason.setListIndex(-1);
               EndEntry(false, false);
           });

    txtRunSheetNoValue.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            RunsheetNoEntered();
        } else if (key == Escape) {
            key = 0;
            EndEntry(true, true);
        } else {
            BlockSymbolKeys(key);
        }
    };
    WireUp(txtRunSheetNoValue, dtpRunSheetDateValue);
    txtAreaCode.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            AreaEntered();
        } else if (key == Escape) {
            key = 0;
            EndEntry(true, false);
        } else {
            FilterAreaKey(key);
        }
    };
    txtAreaCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            area_.ShowList();
    };
    txtStaffCode.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            if (TrimBlanks(txtStaffCode.text()).empty())
                Say("Enter Staff Name");
            else
                Aim(txtRemarks);
        } else if (key == Escape) {
            key = 0;
            txtStaffCode.setText("");
            EndEntry(true, false);
        } else {
            FilterNameKey(key);
        }
    };
    WireHeaderBox(txtRemarks,
                  [](int& key) {
                      FilterUpperKey(key);
                      if (key == '\'')
                          key = 0;
                  },
                  [this] {
                      txtWeight.setText(Fixed(gDefaultWeight, 3));
                      Aim(txtWeight);
                  },
                  OnEsc::EmptyAndLeave, &txtStaffCode);
    WireNumberBox(txtWeight, 3, [this] { Aim(cboReason); }, txtWeight, &txtRemarks);
}

void frmScannerManualRunSheet::Opening() {
    OpenBlank({&Frame1, &lstStaffCode, &fraIndicator, &lblEscape});
    dtpRunSheetDateValue.setValue(std::chrono::floor<std::chrono::seconds>(app().clock().now()));
    txtRunSheetNoValue.setText("");
    Frame1.setEnabled(false);
    EnableControls(false);
    LoadBranchCodes();
    LoadReasonCodes();
    LoadStatusReasons();
}

void frmScannerManualRunSheet::LoadBranchCodes() {
    cboBranchCode.clear();
    db::Recordset rows = gMainOffice ? gMainConnection->query(kBranches)
                                     : gMainConnection->query(kUserBranch, {gUserBranchCode});
    if (rows.eof()) {
        Say("There is No Branch Details");
        return;
    }
    for (; !rows.eof(); rows.moveNext())
        cboBranchCode.addItem(rows.field(0).asText());
    cboBranchCode.setListIndex(0);
}

void frmScannerManualRunSheet::LoadReasonCodes() {
    cboReason.clear();
    db::Recordset rows = gMainConnection->query(kReasons);
    if (rows.eof()) {
        Say("There is No Reason Details");
        return;
    }
    for (; !rows.eof(); rows.moveNext())
        cboReason.addItem(printing::LeftField(rows.field(0).asText(), kReasonNameWidth) + "|" +
                          printing::LeftField(rows.field(1).asText(), kReasonCodeWidth));
}

void frmScannerManualRunSheet::RunSheetControlsClear() {
    RunsheetEntryFrame::RunSheetControlsClear();
    txtRunSheetNoValue.setText("");
}

void frmScannerManualRunSheet::EachDocumentControlClear() { txtConsignmentNo.setText(""); }

void frmScannerManualRunSheet::Grid_Format() {
    RunsheetEntryFrame::Grid_Format();
    legend_.Formatted();
}

void frmScannerManualRunSheet::NewRunsheet() {
    if (!TypedNumberSaved())
        return;
    EachDocumentControlClear();
    RunSheetControlsClear();
    EnableControls(true);
    dtpRunSheetDateValue.setEnabled(true);
    msgGrid.setEnabled(true);
    Grid_Format();
    checked_.reset();
    editSerial_ = 0;
    cmdNew.setEnabled(false);
    Focus(dtpRunSheetDateValue);
    contact_.Clear();
}

void frmScannerManualRunSheet::ExitScreen() {
    if (TypedNumberSaved())
        unload();
}

bool frmScannerManualRunSheet::TypedNumberSaved() {
    if (TrimBlanks(txtRunSheetNoValue.text()).empty() || ManualNumberSaved(*gMainConnection, TypedNumber()))
        return true;
    Say("Runsheet is Not Saved. Kindly Complete the Save Process!");
    contact_.Start("");
    txtContact.setEnabled(true);
    txtMobile.setEnabled(true);
    Focus(txtContact);
    return false;
}

void frmScannerManualRunSheet::AreaEntered() {
    if (Branch().empty()) {
        Say("Select Branch Code");
        Focus(cboBranchCode);
        return;
    }
    area_.Entered();
}

// Esc in a header field: the entry ends; what was typed and stored stays.
void frmScannerManualRunSheet::EndEntry(bool pickerOff, bool gridOff) {
    LeaveEntry();
    if (pickerOff)
        dtpRunSheetDateValue.setEnabled(false);
    if (gridOff)
        msgGrid.setEnabled(false);
}

std::int64_t frmScannerManualRunSheet::TypedNumber() const { return LeadingNumber(txtRunSheetNoValue.text()); }

std::string frmScannerManualRunSheet::ReasonCode() const {
    const std::string item = cboReason.text();
    return TrimBlanks(sys::utf8Last(item, kReasonCodeWidth));
}

std::string frmScannerManualRunSheet::Branch() const { return TrimBlanks(cboBranchCode.text()); }

ManualRunsheet frmScannerManualRunSheet::Sheet() const {
    return {TypedNumber(), FromLocal(dtpRunSheetDateValue.value()).dateOnly(), gRunsheetMode};
}

void frmScannerManualRunSheet::Aim(ui::Control& control) {
    control.setEnabled(true);
    Focus(control);
}

} // namespace despatchly::runsheet
