// The computer run sheet screen: its controls, its opening, the header
// fields with their keys and lists, and New R.Sheet with the resume or drop
// of this PC's unsaved lines.

#include "runsheet/entry/frm_computer_runsheet.h"

#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/entry_header.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/party_lines.h"
#include "runsheet/entry/screen_guard.h"

#include <chrono>

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

constexpr const char* kTitle = "Delivery RunSheet Entry";
constexpr const char* kManualTitle = "Manual Runsheet Entry";
constexpr const char* kResumeQuestion =
    "There is some Documents which are not have been Printed, Do you want to continue with it ?";

} // namespace

frmComputerRunSheet::frmComputerRunSheet(ui::Application& app, gfx::Printers& printers,
                                         std::filesystem::path programFolder)
    : RunsheetEntryFrame(app, std::move(programFolder),
                         {.formName = "frmComputerRunSheet",
                          .title = kTitle,
                          .areaOrder = AreaOrder::ByName,
                          .areaRules = {.branch = {}, .typedAsListed = true, .noAreas = [] {}},
                          .codeRules = kManualCodeRules,
                          .columns = {},
                          .contactNameFilter = FilterNameKey,
                          .contactNumberFilter = FilterStaffMobileKey}),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      lblRunSheetDateValue(add<ui::Label>("lblRunSheetDateValue")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      lblRunSheetNoValue(add<ui::Label>("lblRunSheetNoValue")),
      lstStaffCode(add<ui::ListBox>("lstStaffCode")),
      lblStaffNameValue(add<ui::Label>("lblStaffNameValue")),
      txtPartyCode(add<ui::TextBox>("txtPartyCode")),
      lstPartyCode(add<ui::ListBox>("lstPartyCode")),
      txtConsigneeName(add<ui::TextBox>("txtConsigneeName")),
      txtAddress2(add<ui::TextBox>("txtAddress2")),
      txtAddress3(add<ui::TextBox>("txtAddress3")),
      printers_(printers),
      editor_(*this, txtConsignmentNo, {},
              {.columnWidths = {1200, 1500, 4000, 4000, 4000}, .namesOtherPcs = false, .remarksWithRunsheetNo = false},
              [this] {
                  --documentCount_;
                  lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
              }),
      party_(txtPartyCode, lstPartyCode, txtConsigneeName, txtAddress2, txtAddress3, txtConsigneeName,
             {.ofUserBranch = false, .mobile = nullptr, .noParties = [this] {
                  cmdNew.setEnabled(true);
                  Focus(cmdNew);
              }}),
      staff_(txtStaffCode, lblStaffNameValue, lstStaffCode, txtConsignmentNo, [this] {
          cmdNew.setEnabled(true);
          Focus(cmdNew);
      }) {
    setCaption("Delivery Run Sheet Entry Form");
    SetTabOrder({&dtpRunsheetDate, &txtRunsheetNo, &txtAreaCode, &lstAreaCode, &txtStaffCode, &lstStaffCode,
                 &txtConsignmentNo, &txtPartyCode, &lstPartyCode, &txtConsigneeName, &txtAddress2, &txtAddress3,
                 &cmdNew, &cmdReturn, &editor_.DGDRUNSHEET, &editor_.txtFrameConsignmentNo, &editor_.cboFrameOrigin,
                 &editor_.cmdDelete, &editor_.cmdCancel, &txtWeight, &msgGrid, &fraContact, &txtContact, &txtMobile});
    LayOut();
    WireEvents();
    WireHeaderKeys();
    WireLineKeys();
}

// The header and the line's boxes in one column on the left, in the order
// Enter walks them; the key hints on the right, where the edit frame opens
// over the screen.
void frmComputerRunSheet::LayOut() {
    move(0, 0, 16200, 8400);
    lblTitle.move(240, 120, 5700, 375);
    constexpr FieldColumn kColumn{240, 2280, 420, 330};
    const FieldRow rows[] = {
        {"lblRunSheetDate", "RunSheetDate  :", &lblRunSheetDateValue, 1800},
        {"lblRunSheetNo", "Run Sheet No:", &lblRunSheetNoValue, 1500},
        {"lblAreaCode", "Area Code  :", &txtAreaCode, 1500},
        {"lblAreaName", "Area Name  :", &lblAreaNameValue, 4200},
        {"lblStaffCode", "Staff Code  :", &txtStaffCode, 1500},
        {"lblStaffName", "Staff Name  :", &lblStaffNameValue, 4200},
        {"lblConsignmentNo", "Cons. No :", &txtConsignmentNo, 2400},
        {"lblPartyCode", "PartyCode :", &txtPartyCode, 1500},
        {"lblConsigneeName", "Consignee Name :", &txtConsigneeName, 4200},
        {"lblAddress", "Address :", &txtAddress2, 4200},
        {nullptr, nullptr, &txtAddress3, 4200},
        {"lblNoOfDocuments", "No. Of Documents", &lblNoOfDocumentsValue, 1000},
    };
    const int bottom = PlaceFieldRows(*this, kColumn, 720, rows).bottom;
    // The picker and the number box stand where "ScannerParty" shows its
    // labels.
    dtpRunsheetDate.move(lblRunSheetDateValue.left(), lblRunSheetDateValue.top(), 1800, kColumn.boxHeight);
    txtRunsheetNo.move(lblRunSheetNoValue.left(), lblRunSheetNoValue.top(), 1500, kColumn.boxHeight);
    dtpRunsheetDate.setFormat(ui::DateFormat::Custom);
    dtpRunsheetDate.setCustomFormat("dd-MMM-yyyy");
    PlaceTypedEntryControls(kColumn.labelLeft, kColumn.fieldLeft, kColumn.boxHeight, bottom,
                            {{&lstAreaCode, &txtAreaCode}, {&lstStaffCode, &txtStaffCode}, {&lstPartyCode, &txtPartyCode}});
    txtRunsheetNo.setMaxLength(9);
    txtPartyCode.setMaxLength(10);
    for (ui::TextBox* box : {&txtConsigneeName, &txtAddress2, &txtAddress3})
        box->setMaxLength(30);
}

void frmComputerRunSheet::WireEvents() {
    WireHighlight({&txtAreaCode, &txtStaffCode, &txtConsignmentNo, &txtPartyCode, &txtConsigneeName, &txtAddress2,
                   &txtAddress3, &txtRunsheetNo});
    dtpRunsheetDate.onGotFocus = [this] { DefaultPickerDate(dtpRunsheetDate); };
    WirePickList(lstStaffCode, txtStaffCode, [this] { staff_.Picked(); });
    WirePickList(lstPartyCode, txtPartyCode, [this] { party_.Picked(); });
}

// Enter checks a header field and moves on; Esc cancels the header back to
// New; F3 opens a field's list.
void frmComputerRunSheet::WireHeaderKeys() {
    dtpRunsheetDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            DateEntered();
        } else if (key == ui::key::Escape) {
            key = 0;
            cmdNew.setEnabled(true);
            Focus(cmdNew);
        }
    };
    txtRunsheetNo.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            RunGuarded(app(), [this] { RunsheetNoEntered(); });
        } else if (key == Escape) {
            key = 0;
            txtRunsheetNo.setText("");
            cmdNew.setEnabled(true);
            Focus(cmdNew);
        } else {
            FilterRunsheetNoKey(key);
        }
    };
    txtRunsheetNo.onKeyDown = [this](int& key, int) {
        if (key != ui::key::Up)
            return;
        dtpRunsheetDate.setEnabled(true);
        Focus(dtpRunsheetDate);
    };
    WireHeaderBox(txtAreaCode, FilterCodeBoxKey, [this] { area_.Entered(); }, OnEsc::EmptyAndLeave);
    txtAreaCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            RunGuarded(app(), [this] { area_.ShowList(); });
    };
    WireHeaderBox(txtStaffCode, FilterStaffCodeKey, [this] { staff_.Entered(); }, OnEsc::EmptyAndLeave);
    txtStaffCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            RunGuarded(app(), [this] { staff_.ShowList(); });
    };
}

void frmComputerRunSheet::Opening() {
    // The frame's weight and contact boxes have no place on this screen.
    OpenBlank({&lstStaffCode, &lstPartyCode, &txtWeight, &txtContact, &txtMobile});
    lblRunSheetDateValue.setCaption(ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app().clock().now()),
                                                       "dd-MMM-yyyy"));
    lblStaffNameValue.setCaption("");
    lblRunSheetNoValue.setCaption("");
    strPreviousConsignee.clear();
    const bool manual = ManualMode();
    dtpRunsheetDate.setVisible(manual);
    txtRunsheetNo.setVisible(manual);
    lblRunSheetDateValue.setVisible(!manual);
    lblRunSheetNoValue.setVisible(!manual);
    lblTitle.setCaption(manual ? kManualTitle : kTitle);
    if (manual)
        dtpRunsheetDate.setValue(std::chrono::floor<std::chrono::seconds>(app().clock().now()));
    // The boxes wait for New R.Sheet.
    EnableControls(false);
}

void frmComputerRunSheet::RunSheetControlsClear() {
    RunsheetEntryFrame::RunSheetControlsClear();
    lblStaffNameValue.setCaption("");
    lblRunSheetNoValue.setCaption("");
}

void frmComputerRunSheet::EachDocumentControlClear() {
    for (ui::TextBox* box : {&txtAddress2, &txtAddress3, &txtConsignmentNo, &txtConsigneeName})
        box->setText("");
}

void frmComputerRunSheet::Grid_Format() { editor_.GridFormat(); }

void frmComputerRunSheet::NewRunsheet() {
    EachDocumentControlClear();
    RunSheetControlsClear();
    txtPartyCode.setText("");
    txtRunsheetNo.setText("");
    EnableControls(true);
    intGroupNo = 1;
    accepted_.reset();
    party_.ForgetCreate();
    checkedNumber_.reset();
    if (gRunsheetMode != "ScannerParty")
        return;
    intPrintStatus = 0;
    cmdNew.setEnabled(false);
    const PendingOwner owner = Owner();
    const std::vector<PendingLine> lines = ReadPendingLines(*gMainConnection, owner);
    documentCount_ = static_cast<int>(lines.size());
    if (!lines.empty()) {
        lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
        if (app().msgBox(kResumeQuestion, ui::MsgIcon::None, gCompanyName, ui::MsgButtons::YesNo, 1) ==
            ui::MsgResult::Yes) {
            ResumeLines(lines);
            return;
        }
        DropPendingLines(*gMainConnection, owner);
        documentCount_ = 0;
        lblNoOfDocumentsValue.setCaption("");
    }
    Focus(txtAreaCode);
}

// The header of the first unsaved line; the staff's code stands for its name.
void frmComputerRunSheet::ResumeLines(const std::vector<PendingLine>& lines) {
    const PendingLine& first = lines.front();
    txtAreaCode.setText(first.area);
    if (!first.areaName.empty())
        lblAreaNameValue.setCaption(first.areaName);
    txtStaffCode.setText(first.staff);
    lblStaffNameValue.setCaption(first.staff);
    intGroupNo = LastConsigneeGroup(*gMainConnection, Owner()).groupNo;
    EachDocumentControlClear();
    Focus(txtConsignmentNo);
}

// At the main office a date outside the working month is moved into it
// first.
void frmComputerRunSheet::DateEntered() {
    if (gMainOffice && MoveIntoWorkingMonth(dtpRunsheetDate))
        return;
    txtRunsheetNo.setEnabled(true);
    Focus(txtRunsheetNo);
}

bool frmComputerRunSheet::ManualMode() const { return gRunsheetMode == "Manual"; }

PendingOwner frmComputerRunSheet::Owner() const {
    return {gMachineId, gRunsheetMode, Today(), ManualMode() ? checkedNumber_.value_or(0) : 0};
}

db::DateTime frmComputerRunSheet::Today() const {
    return FromLocal(std::chrono::floor<std::chrono::seconds>(app().clock().now())).dateOnly();
}

} // namespace despatchly::runsheet
