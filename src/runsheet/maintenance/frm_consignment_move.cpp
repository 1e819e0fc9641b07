/*
 * Moves one saved consignment line from the run sheet it stands on to another run sheet of the
 * same day. Control runs from New to Return in the consignment box (ConsignmentEntered), then
 * FindTarget, then Move, each step giving the focus to the control the next one starts from.
 * ConsignmentEntered leaves the split code in origin_ and number_ and FindTarget leaves the chosen
 * header in target_. Move joins these with the run sheet numbers shown in the boxes and hands them
 * to MoveConsignment.
 */
#include "runsheet/maintenance/frm_consignment_move.h"

#include "common/database_failure.h"
#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "platform/db/error.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/maintenance/saved_line_checks.h"

#include <chrono>
#include <cmath>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kTitle = "Runsheet Consignment - Area / Runsheet No. Change";
constexpr const char* kNotFound = "Consignment No. is not Found";
// The longest origin SeparateFunction lets through: 10 characters pass, 11 are refused before the
// database is asked.
constexpr std::size_t kOriginWidth = 10;

} // namespace

// Opens idle: the fields, the find button and "&Move" are disabled, so the work starts with
// "&New".
frmConsignmentMove::frmConsignmentMove(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmConsignmentMove"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpRSDate(add<ui::DatePicker>("dtpRSDate")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      txtRSNo(add<ui::TextBox>("txtRSNo")),
      txtAName(add<ui::TextBox>("txtAName")),
      txtCName(add<ui::TextBox>("txtCName")),
      txtMNo(add<ui::TextBox>("txtMNo")),
      lblChange(add<ui::Label>("lblChange")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      txtAreaName(add<ui::TextBox>("txtAreaName")),
      txtContactName(add<ui::TextBox>("txtContactName")),
      txtMobileNo(add<ui::TextBox>("txtMobileNo")),
      cmdMove(add<ui::CommandButton>("cmdMove")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    // The time of day is cut off, so a clock reading of 14:35:20 gives 00:00 of that day.
    dtpRSDate.setValue(std::chrono::floor<std::chrono::days>(std::chrono::floor<std::chrono::seconds>(app.clock().now())));
    EnableAll(false);
    cmdFind.setEnabled(false);
    cmdMove.setEnabled(false);
}

// The consignment and the run sheet it stands on on the left, the run sheet
// it moves to on the right, the buttons under both.
void frmConsignmentMove::LayOut() {
    setCaption(kTitle);
    move(0, 0, 10200, 4500);
    lblTitle.setCaption(kTitle);
    lblTitle.setFontBold(true);
    lblTitle.move(240, 120, 6000, 375);
    dtpRSDate.setFormat(ui::DateFormat::Custom);
    dtpRSDate.setCustomFormat("dd-MMM-yyyy");
    // EnableAll later enables these boxes together with the consignment box; the lock is what
    // keeps them display-only.
    for (ui::TextBox* box : {&txtRSNo, &txtAName, &txtCName, &txtMNo, &txtRunsheetNo, &txtAreaName, &txtContactName,
                             &txtMobileNo})
        box->setLocked(true);
    const FieldRow left[] = {{"lblRSDate", "RS Date", &dtpRSDate, 1800},
                             {"lblConsignmentNo", "Consignment No.", &txtConsignmentNo, 2400},
                             {"lblRSNo", "Runsheet No.", &txtRSNo, 1500},
                             {"lblAName", "Area Name", &txtAName, 2400},
                             {"lblCName", "Contact Name", &txtCName, 2400},
                             {"lblMNo", "Mobile No.", &txtMNo, 2400}};
    const int bottom = PlaceFieldRows(*this, {240, 1800, 420, 330}, 720, left).bottom;
    lblChange.setCaption("Change Runsheet Details");
    lblChange.setFontBold(true);
    lblChange.move(5040, 720, 3600, 330);
    cmdFind.setCaption("...");
    const FieldRow right[] = {{"lblRunsheetNo", "Runsheet No.", &txtRunsheetNo, 1500, &cmdFind, 450},
                              {"lblAreaName", "Area Name", &txtAreaName, 2400},
                              {"lblContactName", "Contact Name", &txtContactName, 2400},
                              {"lblMobileNo", "Mobile No.", &txtMobileNo, 2400}};
    // The top of 1560 is 720 + 2 * 420, level with the third row on the left, so the two "Runsheet
    // No." fields stand side by side.
    PlaceFieldRows(*this, {5040, 6600, 420, 330}, 1560, right);
    cmdMove.setCaption("&Move");
    cmdMove.move(2880, bottom + 120, 1215, 450);
    cmdNew.setCaption("&New");
    cmdNew.move(4320, bottom + 120, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(5760, bottom + 120, 1215, 450);
}

void frmConsignmentMove::Wire() {
    WireHighlight({&txtConsignmentNo});
    txtConsignmentNo.onKeyPress = [this](int& key) {
        // The filter runs first and may change the key, so the test for Return looks at what the
        // filter left.
        FilterConsignmentKey(key);
        if (key != ui::ascii::Return)
            return;
        // The Return is used up here, so the text box does not handle it as well.
        key = 0;
        ConsignmentEntered();
    };
    cmdNew.onClick = [this] { New(); };
    cmdFind.onClick = [this] { FindTarget(); };
    cmdMove.onClick = [this] { Move(); };
    cmdExit.onClick = [this] { unload(); };
}

// Leaves out cmdFind and cmdMove; callers set those two separately, as each depends on how far the
// move has come.
void frmConsignmentMove::EnableAll(bool enable) {
    dtpRSDate.setEnabled(enable);
    for (ui::TextBox* box : {&txtConsignmentNo, &txtRSNo, &txtAName, &txtCName, &txtMNo, &txtRunsheetNo, &txtAreaName,
                             &txtContactName, &txtMobileNo})
        box->setEnabled(enable);
}

db::DateTime frmConsignmentMove::Day() const { return PickerDay(dtpRSDate); }

void frmConsignmentMove::New() {
    dtpRSDate.setValue(std::chrono::floor<std::chrono::days>(std::chrono::floor<std::chrono::seconds>(app().clock().now())));
    EnableAll(true);
    for (ui::TextBox* box : {&txtConsignmentNo, &txtRSNo, &txtAName, &txtCName, &txtMNo, &txtRunsheetNo, &txtAreaName,
                             &txtContactName, &txtMobileNo})
        box->setText("");
    // A run sheet picked for an earlier consignment must not remain as the target of the next one.
    target_.reset();
    cmdFind.setEnabled(true);
    txtConsignmentNo.setFocus();
}

bool frmConsignmentMove::SeparateFunction(const ui::TextBox& box) {
    // Cleared before the check, so a refused code leaves an empty origin and number 0 instead of
    // the parts of the previous code.
    origin_.clear();
    number_ = 0;
    const CheckedCode code = CheckConsignmentCode(box.text(), kManualCodeRules);
    // An origin too long for its column is no consignment code either.
    if (code.verdict != CodeVerdict::Accepted || code.origin.size() > kOriginWidth)
        return false;
    origin_ = code.origin;
    number_ = code.consignmentNo;
    return true;
}

void frmConsignmentMove::ConsignmentEntered() {
    auto refuse = [this] {
        txtConsignmentNo.setText("");
        txtConsignmentNo.setFocus();
    };
    if (!SeparateFunction(txtConsignmentNo))
        return refuse();
    // The lookup gives the run sheet the line stands on now. Its number goes into txtRSNo, from
    // where FindTarget and Move read it back as the sheet to move from.
    const std::optional<LineRunsheet> line = FindConsignmentRunsheet(*gMainConnection, Day(), origin_, number_);
    if (!line) {
        app().msgBox(kNotFound, ui::MsgIcon::Information);
        return refuse();
    }
    txtRSNo.setText(std::to_string(line->runsheetNo));
    txtAName.setText(line->areaName);
    txtCName.setText(line->contactName);
    txtMNo.setText(line->contactNo);
    cmdFind.setEnabled(true);
    cmdFind.setFocus();
}

void frmConsignmentMove::FindTarget() {
    // The help window hands its pick back through these globals, so they are emptied first; a
    // value still blank after it closes means nothing was picked.
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    for (ui::TextBox* box : {&txtRunsheetNo, &txtAreaName, &txtContactName, &txtMobileNo})
        box->setText("");
    // The old target is dropped before the window opens, so closing it without a pick leaves no
    // target at all.
    target_.reset();
    frmHelp3 help(app());
    // The query gets the day and the number of the consignment's present run sheet.
    help.GridExecute(kMoveTargets, {Day(), TypedKey(txtRSNo.text())}, "RunsheetNo", "AM.AREANAME",
                     "STAFFCODE", "Runsheet Details", "Runsheet No", "Area Name", "Staff Name", "RunsheetDetails");
    if (TrimBlanks(gLookupValue1).empty())
        return;
    txtRunsheetNo.setText(gLookupValue1);
    txtAreaName.setText(gLookupValue2);
    // The pick brings just the number and area name. The header read here adds the contact details
    // shown on screen and the area and staff codes that Move needs.
    target_ = FindTargetHeader(*gMainConnection, TypedKey(gLookupValue1), Day());
    if (target_) {
        txtContactName.setText(target_->contactName);
        txtMobileNo.setText(target_->contactNo);
    }
    cmdMove.setEnabled(true);
    cmdMove.setFocus();
}

void frmConsignmentMove::Move() {
    if (app().msgBox("Are You Sure to Change Consignment", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 1) !=
        ui::MsgResult::Yes)
        return;
    ConsignmentMove move;
    move.day = Day();
    move.origin = origin_;
    move.number = number_;
    // Both run sheet numbers are taken from locked boxes, so they are the ones the lookups put
    // there.
    move.from = TypedKey(txtRSNo.text());
    move.to = TypedKey(txtRunsheetNo.text());
    // The empty codes merely fill the structure when there is no target; the check below returns
    // before they could be stored.
    move.areaCode = target_ ? target_->areaCode : "";
    move.staffCode = target_ ? target_->staffCode : "";
    move.user = gUserName;
    try {
        // Without a target the || stops before MoveConsignment is called. Here and after a
        // database failure the screen stays enabled with its values, so the user can pick again or
        // retry.
        if (!target_ || !MoveConsignment(*gMainConnection, move)) {
            app().msgBox(kNotFound, ui::MsgIcon::Information);
            return;
        }
    } catch (const db::DbError& error) {
        common::TellDatabaseFailure(app(), error);
        return;
    }
    app().msgBox("Successfully Consignment moved to Selected Runsheet", ui::MsgIcon::Information);
    // The boxes keep their text, so the finished move stays readable until "&New" clears it.
    EnableAll(false);
    cmdMove.setEnabled(false);
    cmdNew.setFocus();
}

} // namespace despatchly::runsheet
