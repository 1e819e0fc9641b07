// The manual run sheet screen: its controls, its opening, New R.Sheet and
// the header (date, the number typed from the paper sheet, area and staff),
// and the consignee boxes of each line with their keys and lists.

#include "runsheet/entry/frm_manual_runsheet.h"

#include "common/field_rows.h"
#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/manual_sheet.h"

#include <chrono>

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

constexpr const char* kTitle = "Manual Runsheet Entry";

} // namespace

frmManualRunSheet::frmManualRunSheet(ui::Application& app, std::filesystem::path programFolder)
    : TypedEntryFrame(app, std::move(programFolder),
                      {.formName = "frmManualRunSheet",
                       .title = kTitle,
                       .areaOrder = AreaOrder::ByName,
                       .areaRules = {.branch = {}, .typedAsListed = true, .listsEveryBranch = true, .noAreas = {}},
                       .codeRules = kManualCodeRules,
                       .columns = {},
                       .contactNameFilter = FilterNameKey,
                       .contactNumberFilter = FilterStaffMobileKey},
                      {.originBox = true,
                       .noParties =
                           [this] {
                               txtPartyCode.setText("");
                               Focus(txtPartyCode);
                           },
                       .noStaff = [this] { unload(); }}),
      txtOrigin(*origin_),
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
              }) {
    SetColumnTabOrder(editor_);
    LayOut();
    WireTypedBoxes();
    WireHeaderKeys();
    WireLineKeys();
}

// The header and the line's boxes in one column on the left, in the order
// Enter walks them; the key hints on the right, where the edit frame opens
// over the screen.
void frmManualRunSheet::LayOut() {
    LayOutColumn({"lblRunSheetDate", "RunShet Date :", &dtpRunsheetDate, 1800},
                 {"lblRunSheetNo", "Run Sheet No:", &txtRunsheetNo, 1500},
                 {{"lblOrigin", "Origin   :", &txtOrigin, 1000},
                  {"lblConsignmentNo", "Consignment No :", &txtConsignmentNo, 2400}});
    txtOrigin.setMaxLength(10);
}

// Enter checks a header field and moves on; Esc in any of them ends the
// entry; F3 opens a field's list.
void frmManualRunSheet::WireHeaderKeys() {
    WireDateKeys();
    WireHeaderBox(txtRunsheetNo, FilterRunsheetNoKey, [this] { RunsheetNoEntered(); }, OnEsc::Nothing);
    WireUp(txtRunsheetNo, dtpRunsheetDate, [this] { dtpRunsheetDate.setEnabled(true); });
    WireAreaAndStaff(OnEsc::Nothing);
    WirePartyAndConsignee();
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

// The macro, a party to be created and the last consignee outlive a new
// sheet.
void frmManualRunSheet::NewRunsheet() {
    ClearSheet();
    dtpRunsheetDate.setEnabled(true);
    documentCount_ = 0;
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
    ShowTakenUpHeader(sheet.date, sheet.area, sheet.areaName, sheet.staff, sheet.staffName, sheet.serial);
    Focus(txtOrigin);
}

// As a sheet taken up, it goes on after its highest serial number.
void frmManualRunSheet::ShowStoredLines() {
    if (!sheet_)
        return;
    documentCount_ = CheckSheetNumber(*gMainConnection, sheet_->number, sheet_->date).serial;
    lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
}

PendingOwner frmManualRunSheet::Owner() const {
    PendingOwner owner{gMachineId, "Manual", sheet_ ? sheet_->date : PickerDay(), sheet_ ? sheet_->number : 0};
    owner.everyMachine = true;
    return owner;
}

db::DateTime frmManualRunSheet::PickerDay() const { return FromLocal(dtpRunsheetDate.value()).dateOnly(); }

} // namespace despatchly::runsheet
