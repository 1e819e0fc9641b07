// The computer run sheet screen: its controls, its opening, the header
// fields with their keys and lists, and New R.Sheet with the resume or drop
// of this PC's unsaved lines.

#include "runsheet/entry/frm_computer_runsheet.h"

#include "common/field_rows.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/entry_header.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/party_lines.h"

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
    : TypedEntryFrame(app, std::move(programFolder),
                      {.formName = "frmComputerRunSheet",
                       .title = kTitle,
                       .areaOrder = AreaOrder::ByName,
                       .areaRules = {.branch = {}, .typedAsListed = true, .noAreas = [] {}},
                       .codeRules = kManualCodeRules,
                       .columns = {},
                       .contactNameFilter = FilterNameKey,
                       .contactNumberFilter = FilterStaffMobileKey},
                      {.originBox = false, .noParties = [this] { LeaveHeader(); }, .noStaff = [this] { LeaveHeader(); }}),
      lblRunSheetDateValue(add<ui::Label>("lblRunSheetDateValue")),
      lblRunSheetNoValue(add<ui::Label>("lblRunSheetNoValue")),
      printers_(printers),
      editor_(*this, txtConsignmentNo, {},
              {.columnWidths = {1200, 1500, 4000, 4000, 4000},
               .namesOtherPcs = false,
               .remarksWithRunsheetNo = false,
               .dateCaption = "RunSheete Date :"},
              [this] {
                  --documentCount_;
                  lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
              }) {
    setCaption("Delivery Run Sheet Entry Form");
    SetColumnTabOrder(editor_);
    LayOut();
    WireTypedBoxes();
    WireHeaderKeys();
    WireLineKeys();
}

// The header and the line's boxes in one column on the left, in the order
// Enter walks them; the key hints on the right, where the edit frame opens
// over the screen. The picker and the number box stand where "ScannerParty"
// shows its labels.
void frmComputerRunSheet::LayOut() {
    LayOutColumn({"lblRunSheetDate", "RunSheetDate  :", &lblRunSheetDateValue, 1800},
                 {"lblRunSheetNo", "Run Sheet No:", &lblRunSheetNoValue, 1500},
                 {{"lblConsignmentNo", "Cons. No :", &txtConsignmentNo, 2400}});
    dtpRunsheetDate.move(lblRunSheetDateValue.left(), lblRunSheetDateValue.top(), 1800, kColumn.boxHeight);
    txtRunsheetNo.move(lblRunSheetNoValue.left(), lblRunSheetNoValue.top(), 1500, kColumn.boxHeight);
    txtRunsheetNo.setMaxLength(9);
}

// Enter checks a header field and moves on; Esc cancels the header back to
// New; F3 opens a field's list.
void frmComputerRunSheet::WireHeaderKeys() {
    WireDateKeys();
    txtRunsheetNo.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            RunsheetNoEntered();
        } else if (key == Escape) {
            key = 0;
            txtRunsheetNo.setText("");
            LeaveHeader();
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
    WireAreaAndStaff(OnEsc::EmptyAndLeave);
}

void frmComputerRunSheet::LeaveHeader() {
    cmdNew.setEnabled(true);
    Focus(cmdNew);
}

void frmComputerRunSheet::Opening() {
    // The frame's weight and contact boxes have no place on this screen.
    OpenBlank({&lstStaffCode, &lstPartyCode, &txtWeight, &txtContact, &txtMobile});
    lblRunSheetDateValue.setCaption(ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app().clock().now()),
                                                       "dd-MMM-yyyy"));
    lblStaffNameValue.setCaption("");
    lblRunSheetNoValue.setCaption("");
    strLastConsignee.clear();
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
    TypedEntryFrame::RunSheetControlsClear();
    lblRunSheetNoValue.setCaption("");
}

void frmComputerRunSheet::Grid_Format() { editor_.GridFormat(); }

void frmComputerRunSheet::NewRunsheet() {
    ClearSheet();
    txtRunsheetNo.setText("");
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

bool frmComputerRunSheet::ManualMode() const { return gRunsheetMode == "Manual"; }

PendingOwner frmComputerRunSheet::Owner() const {
    return {gMachineId, gRunsheetMode, Today(), ManualMode() ? checkedNumber_.value_or(0) : 0};
}

db::DateTime frmComputerRunSheet::Today() const {
    return FromLocal(std::chrono::floor<std::chrono::seconds>(app().clock().now())).dateOnly();
}

} // namespace despatchly::runsheet
