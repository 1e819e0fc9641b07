// The manual run sheet screen: its controls, its opening, New R.Sheet and
// the header (date, the number typed from the paper sheet, area and staff),
// and the consignee boxes of each line with their keys and lists.

#include "runsheet/entry/frm_manual_runsheet.h"

#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/manual_sheet.h"
#include "runsheet/entry/screen_guard.h"

#include <chrono>

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

constexpr const char* kTitle = "Manual Runsheet Entry";

} // namespace

frmManualRunSheet::frmManualRunSheet(ui::Application& app, std::filesystem::path programFolder)
    : RunsheetEntryFrame(app, std::move(programFolder),
                         {.formName = "frmManualRunSheet",
                          .title = kTitle,
                          .areaOrder = AreaOrder::ByName,
                          .areaRules = {.branch = {}, .typedAsListed = true, .listsEveryBranch = true, .noAreas = {}},
                          .codeRules = kManualCodeRules,
                          .columns = {},
                          .contactNameFilter = FilterNameKey,
                          .contactNumberFilter = FilterStaffMobileKey}),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      lstStaffCode(add<ui::ListBox>("lstStaffCode")),
      lblStaffNameValue(add<ui::Label>("lblStaffNameValue")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      txtPartyCode(add<ui::TextBox>("txtPartyCode")),
      lstPartyCode(add<ui::ListBox>("lstPartyCode")),
      txtConsigneeName(add<ui::TextBox>("txtConsigneeName")),
      txtAddress2(add<ui::TextBox>("txtAddress2")),
      txtAddress3(add<ui::TextBox>("txtAddress3")),
      editor_(*this, txtOrigin, {},
              {.columnWidths = {1200, 1500, 4000, 4000, 4000},
               .namesOtherPcs = false,
               .remarksWithRunsheetNo = true,
               .localManifestTest = false,
               .emptiesScanBox = false,
               .digitsOnlyDeleteBox = true},
              [this] {
                  --documentCount_;
                  lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
              }),
      party_(txtPartyCode, lstPartyCode, txtConsigneeName, txtAddress2, txtAddress3, txtConsigneeName,
             {.ofUserBranch = false, .mobile = nullptr, .noParties = [this] {
                  txtPartyCode.setText("");
                  Focus(txtPartyCode);
              }}),
      staff_(txtStaffCode, lblStaffNameValue, lstStaffCode, txtOrigin, [this] { unload(); }) {
    SetTabOrder({&dtpRunsheetDate, &txtRunsheetNo, &txtAreaCode, &lstAreaCode, &txtStaffCode, &lstStaffCode,
                 &txtOrigin, &txtConsignmentNo, &txtPartyCode, &lstPartyCode, &txtConsigneeName, &txtAddress2,
                 &txtAddress3, &cmdNew, &cmdReturn, &editor_.DGDRUNSHEET, &editor_.txtFrameConsignmentNo,
                 &editor_.cboFrameOrigin, &editor_.cmdDelete, &editor_.cmdCancel, &txtWeight, &msgGrid, &fraContact,
                 &txtContact, &txtMobile});
    LayOut();
    WireEvents();
    WireHeaderKeys();
    WireLineKeys();
}

// The header and the line's boxes in one column on the left, in the order
// Enter walks them; the key hints on the right, where the edit frame opens
// over the screen.
void frmManualRunSheet::LayOut() {
    move(0, 0, 16200, 8400);
    lblTitle.move(240, 120, 5700, 375);
    constexpr FieldColumn kColumn{240, 2280, 420, 330};
    const FieldRow rows[] = {
        {"lblRunSheetDate", "RunShet Date :", &dtpRunsheetDate, 1800},
        {"lblRunSheetNo", "Run Sheet No:", &txtRunsheetNo, 1500},
        {"lblAreaCode", "Area Code  :", &txtAreaCode, 1500},
        {"lblAreaName", "Area Name  :", &lblAreaNameValue, 4200},
        {"lblStaffCode", "Staff Code  :", &txtStaffCode, 1500},
        {"lblStaffName", "Staff Name  :", &lblStaffNameValue, 4200},
        {"lblOrigin", "Origin   :", &txtOrigin, 1000},
        {"lblConsignmentNo", "Consignment No :", &txtConsignmentNo, 2400},
        {"lblPartyCode", "PartyCode :", &txtPartyCode, 1500},
        {"lblConsigneeName", "Consignee Name :", &txtConsigneeName, 4200},
        {"lblAddress", "Address :", &txtAddress2, 4200},
        {nullptr, nullptr, &txtAddress3, 4200},
        {"lblNoOfDocuments", "No. Of Documents", &lblNoOfDocumentsValue, 1000},
    };
    const int bottom = PlaceFieldRows(*this, kColumn, 720, rows).bottom;
    dtpRunsheetDate.setFormat(ui::DateFormat::Custom);
    dtpRunsheetDate.setCustomFormat("dd-MMM-yyyy");
    PlaceTypedEntryControls(kColumn.labelLeft, kColumn.fieldLeft, kColumn.boxHeight, bottom,
                            {{&lstAreaCode, &txtAreaCode}, {&lstStaffCode, &txtStaffCode}, {&lstPartyCode, &txtPartyCode}});
    txtOrigin.setMaxLength(10);
    txtPartyCode.setMaxLength(10);
    for (ui::TextBox* box : {&txtConsigneeName, &txtAddress2, &txtAddress3})
        box->setMaxLength(30);
}

void frmManualRunSheet::WireEvents() {
    WireHighlight({&txtRunsheetNo, &txtAreaCode, &txtStaffCode, &txtOrigin, &txtConsignmentNo, &txtPartyCode,
                   &txtConsigneeName, &txtAddress2, &txtAddress3});
    dtpRunsheetDate.onGotFocus = [this] { DefaultPickerDate(dtpRunsheetDate); };
    WirePickList(lstStaffCode, txtStaffCode, [this] { staff_.Picked(); });
    WirePickList(lstPartyCode, txtPartyCode, [this] { PartyPicked(); });
}

// Enter checks a header field and moves on; Esc in any of them ends the
// entry; F3 opens a field's list.
void frmManualRunSheet::WireHeaderKeys() {
    dtpRunsheetDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            DateEntered();
        } else if (key == ui::key::Escape) {
            key = 0;
            LeaveEntry();
            dtpRunsheetDate.setEnabled(false);
        }
    };
    WireHeaderBox(txtRunsheetNo, FilterRunsheetNoKey, [this] { RunsheetNoEntered(); }, OnEsc::Nothing);
    WireUp(txtRunsheetNo, dtpRunsheetDate, [this] { dtpRunsheetDate.setEnabled(true); });
    WireHeaderBox(txtAreaCode, FilterCodeBoxKey, [this] { area_.Entered(); }, OnEsc::Nothing);
    txtAreaCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            RunGuarded(app(), [this] { area_.ShowList(); });
    };
    WireHeaderBox(txtStaffCode, FilterStaffCodeKey, [this] { staff_.Entered(); }, OnEsc::Nothing);
    txtStaffCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            RunGuarded(app(), [this] { staff_.ShowList(); });
    };
    WireHeaderBox(txtPartyCode, FilterCodeBoxKey, [this] { PartyEntered(); }, OnEsc::Nothing);
    party_.WireCodeKeys(txtConsignmentNo);
    WireHeaderBox(txtConsigneeName, [this](int& key) { FilterConsigneeKey(key, txtConsigneeName); },
                  [this] { ConsigneeEntered(); }, OnEsc::Nothing);
    WireUp(txtConsigneeName, txtPartyCode, [this] { party_.ForgetCreate(); });
    WireHeaderBox(txtAddress2, Capitalise, [this] { Address2Entered(); }, OnEsc::Nothing, &txtConsigneeName);
    // Esc in every box of the entry ends it; the keys above leave Esc alone.
    for (ui::TextBox* box : {&txtRunsheetNo, &txtAreaCode, &txtStaffCode, &txtPartyCode, &txtConsigneeName,
                             &txtAddress2}) {
        auto typed = std::move(box->onKeyPress);
        box->onKeyPress = [this, typed = std::move(typed)](int& key) {
            if (key == Escape) {
                key = 0;
                EndEntry();
                return;
            }
            typed(key);
        };
    }
}

void frmManualRunSheet::Opening() {
    // The frame's weight, grid and contact boxes have no place on this
    // screen.
    OpenBlank({&lstStaffCode, &lstPartyCode, &txtWeight, &txtContact, &txtMobile});
    editor_.lblPressF5.setVisible(true);
    editor_.lblEscCancel.setVisible(true);
    strLastConsignee.clear();
    lblStaffNameValue.setCaption("");
    dtpRunsheetDate.setValue(std::chrono::floor<std::chrono::seconds>(app().clock().now()));
    lblTitle.setCaption(kTitle);
    EnableControls(false);
    dtpRunsheetDate.setEnabled(false);
}

void frmManualRunSheet::RunSheetControlsClear() {
    RunsheetEntryFrame::RunSheetControlsClear();
    lblStaffNameValue.setCaption("");
}

void frmManualRunSheet::EachDocumentControlClear() {
    for (ui::TextBox* box : {&txtOrigin, &txtAddress2, &txtAddress3, &txtConsignmentNo, &txtConsigneeName})
        box->setText("");
}

// The macro, a party to be created and the last consignee outlive a new
// sheet.
void frmManualRunSheet::NewRunsheet() {
    EachDocumentControlClear();
    RunSheetControlsClear();
    txtPartyCode.setText("");
    EnableControls(true);
    dtpRunsheetDate.setEnabled(true);
    documentCount_ = 0;
    intGroupNo = 1;
    sheet_.reset();
    accepted_.reset();
    if (gRunsheetMode != "Manual")
        return;
    cmdNew.setEnabled(false);
    txtRunsheetNo.setText("");
    dtpRunsheetDate.setValue(std::chrono::floor<std::chrono::seconds>(app().clock().now()));
    Focus(dtpRunsheetDate);
}

void frmManualRunSheet::EndEntry() {
    LeaveEntry();
    dtpRunsheetDate.setEnabled(false);
}

// At the main office a date outside the working month is moved into it
// first.
void frmManualRunSheet::DateEntered() {
    if (gMainOffice && MoveIntoWorkingMonth(dtpRunsheetDate))
        return;
    txtRunsheetNo.setEnabled(true);
    Focus(txtRunsheetNo);
}

void frmManualRunSheet::RunsheetNoEntered() {
    const std::optional<std::int64_t> number = TypedRunsheetNo(TrimBlanks(txtRunsheetNo.text()));
    if (!number) {
        Say("Enter Valid Runsheet Number", gCompanyName);
        return;
    }
    const db::DateTime day = PickerDay();
    const SheetNumber found = CheckSheetNumber(*gMainConnection, *number, day);
    switch (found.verdict) {
    case SheetNumber::Verdict::New:
        sheet_ = Sheet{*number, day};
        txtRunsheetNo.setEnabled(false);
        txtAreaCode.setText("");
        Focus(txtAreaCode);
        return;
    case SheetNumber::Verdict::InUse:
        Say("RunsheetNo Already Exists, Try Again", gCompanyName);
        txtRunsheetNo.setText("");
        return;
    case SheetNumber::Verdict::TakeUp:
        TakeUp(*number, found);
        return;
    }
}

// The sheet goes on under its stored header; the group number and the last
// consignee stay as New R.Sheet left them.
void frmManualRunSheet::TakeUp(std::int64_t number, const SheetNumber& sheet) {
    const std::string question = "This RunsheetNo: " + std::to_string(number) + " has " +
                                 std::to_string(sheet.serial) + " Documents. Do you want to continue?";
    if (app().msgBox(question, ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 1) != ui::MsgResult::Yes) {
        txtRunsheetNo.setText("");
        return;
    }
    sheet_ = Sheet{number, sheet.date};
    dtpRunsheetDate.setValue(ToLocal(sheet.date));
    txtAreaCode.setText(sheet.area);
    lblAreaNameValue.setCaption(sheet.areaName);
    txtStaffCode.setText(sheet.staff);
    lblStaffNameValue.setCaption(sheet.staffName);
    documentCount_ = sheet.serial;
    lblNoOfDocumentsValue.setCaption(std::to_string(sheet.serial));
    Focus(txtOrigin);
}

void frmManualRunSheet::PartyEntered() {
    if (blnMacro)
        strMacroValues[1] = txtPartyCode.text();
    party_.Entered();
}

void frmManualRunSheet::PartyPicked() {
    party_.Picked();
    if (blnMacro)
        strMacroValues[1] = TrimBlanks(txtPartyCode.text());
}

void frmManualRunSheet::ConsigneeEntered() {
    const std::string name = TrimBlanks(txtConsigneeName.text());
    if (name.empty()) {
        Say("Consignee Name should not be blank", gCompanyName);
        txtConsigneeName.setText("");
        return;
    }
    if (blnMacro)
        strMacroValues[2] = name;
    if (documentCount_ == 0)
        strLastConsignee = name;
    txtAddress2.setEnabled(true);
    Focus(txtAddress2);
}

void frmManualRunSheet::Address2Entered() {
    if (blnMacro)
        strMacroValues[3] = TrimBlanks(txtAddress2.text());
    Focus(txtAddress3);
}

PendingOwner frmManualRunSheet::Owner() const {
    PendingOwner owner{gMachineId, "Manual", sheet_ ? sheet_->date : PickerDay(), sheet_ ? sheet_->number : 0};
    owner.everyMachine = true;
    return owner;
}

db::DateTime frmManualRunSheet::PickerDay() const { return FromLocal(dtpRunsheetDate.value()).dateOnly(); }

} // namespace despatchly::runsheet
