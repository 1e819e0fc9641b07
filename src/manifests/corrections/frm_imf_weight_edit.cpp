/*
 * Runs a short entry sequence: New clears the screen, Enter in the code box calls LookUp, and
 * Enter then moves through weight and pieces until Change is enabled. LookUp keeps the key of the
 * line it found in found_, and Change updates by that key, not by what the boxes hold at that
 * moment. The manifest kind chosen at look-up selects one of two parallel tables for both the read
 * and the write. Because New and each new search empty found_, a change needs a look-up that
 * succeeded. Branch codes come through gAdminConnection, manifest lines through gMainConnection.
 */
#include "manifests/corrections/frm_imf_weight_edit.h"

#include "common/decimal_fields.h"
#include "common/field_rows.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "manifests/entry_helpers.h"
#include "manifests/scan_code.h"
#include "runsheet/entry/consignment_code.h"
#include "shell/server_values.h"

#include <cstdio>

namespace despatchly::manifests {

using namespace common;
using ui::key::Escape;
using ui::key::Return;

namespace {

// DISTINCT gives a code one entry in the list, however many rows carry it.
constexpr const char* kSelectBranches = "SELECT DISTINCT BranchCode FROM BranchMaster ORDER BY BranchCode";

// LookUp reads weight, pieces and branch as fields 0, 1 and 2, so this SELECT and the parcel one
// must keep the same column order.
constexpr const char* kSelectDocumentLine =
    "SELECT Weight, NOOFPCS, BranchCode FROM Run_Manifest WHERE ManifestDate = ? AND Origin = ? AND ConsignmentNo = ?";
constexpr const char* kSelectParcelLine =
    "SELECT Weight, NOOFPCS, BranchCode FROM Run_HOTCManifest WHERE ManifestDate = ? AND Origin = ? AND "
    "ConsignmentNo = ?";
// Parameters go by position: the three new values, then the date, origin and number of the found
// line. Every row sharing those three is changed, although LookUp shows just the first.
constexpr const char* kUpdateDocumentLines =
    "UPDATE Run_Manifest SET Weight = ?, NOOFPCS = ?, BranchCode = ? WHERE ManifestDate = ? AND Origin = ? AND "
    "ConsignmentNo = ?";
constexpr const char* kUpdateParcelLines =
    "UPDATE Run_HOTCManifest SET Weight = ?, NOOFPCS = ?, BranchCode = ? WHERE ManifestDate = ? AND Origin = ? AND "
    "ConsignmentNo = ?";

// Above this WeightEntered warns but lets the entry go on; exactly 2000 gives no message.
constexpr double kHeavyWeight = 2000;
// The manifest lines keep weights below ten thousand tonnes.
constexpr double kWeightLimit = 1e7;

} // namespace

// References can only be bound in the initializer list, so the controls are created there. LayOut
// and WireEvents come last because they use those controls.
frmIMFWeightEdit::frmIMFWeightEdit(ui::Application& app)
    : Form(app, "frmIMFWeightEdit"),
      lblTitle(add<ui::Label>("lblTitle")),
      optManifest(add<ui::OptionButton>("optManifest")),
      optHotc(add<ui::OptionButton>("optHotc")),
      dtpMFDate(add<ui::DatePicker>("dtpMFDate")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      txtNoOfPcs(add<ui::TextBox>("txtNoOfPcs")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdChange(add<ui::CommandButton>("cmdChange")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    setCaption("Incoming Manifest Weight Edit");
    lblTitle.setCaption("Incoming Manifest Weight Edit");
    optManifest.setCaption("&Doc Manifest");
    optHotc.setCaption("&Hotc Manifest");
    dtpMFDate.setFormat(ui::DateFormat::Custom);
    dtpMFDate.setCustomFormat("dd-MMM-yyyy");
    // Eleven characters fit the largest weight below kWeightLimit: 9999999.999 is 7 digits, a
    // point and 3 decimals.
    txtWeight.setMaxLength(11);
    txtNoOfPcs.setMaxLength(6);
    cboBranch.setStyle(ui::ComboStyle::DropDownList);
    cmdNew.setCaption("&New");
    cmdChange.setCaption("&Change");
    cmdExit.setCaption("E&xit");
    // New first: the screen opens with the focus on it.
    ui::SetTabOrder({&cmdNew, &optManifest, &optHotc, &dtpMFDate, &txtConsignmentNo, &txtWeight, &txtNoOfPcs,
                     &cboBranch, &cmdChange, &cmdExit});
    LayOut();
    WireEvents();
}

void frmIMFWeightEdit::LayOut() {
    constexpr int kMargin = 240, kGap = 120, kFieldLeft = 1800, kRowHeight = 420, kBoxHeight = 330;
    constexpr int kFieldWidth = 2400, kButtonWidth = 1215, kButtonHeight = 450;
    lblTitle.move(kMargin, 120, 4200, 375);
    optManifest.move(kMargin, 600, 1800, kBoxHeight);
    optHotc.move(kMargin + 1800 + kGap, 600, 1800, kBoxHeight);
    const FieldRow rows[] = {{"lblMFDate", "In Manifest Date", &dtpMFDate, kFieldWidth},
                             {"lblConsignmentNo", "Consignment No.", &txtConsignmentNo, kFieldWidth},
                             {"lblWeight", "Weight", &txtWeight, 1200},
                             {"lblNoOfPcs", "No. Of Pcs", &txtNoOfPcs, 1200},
                             {"lblBranch", "Branch", &cboBranch, kFieldWidth}};
    // The rows start below the option buttons at 600 + 420 + 120 = 1140; the bottom they return,
    // plus one gap, is where the buttons go.
    const int top = PlaceFieldRows(*this, {kMargin, kFieldLeft, kRowHeight, kBoxHeight}, 600 + kRowHeight + kGap, rows)
                        .bottom +
                    kGap;
    int left = kMargin;
    for (ui::CommandButton* button : {&cmdNew, &cmdChange, &cmdExit}) {
        button->move(left, top, kButtonWidth, kButtonHeight);
        left += kButtonWidth + kGap;
    }
    // The wider of the button row and the field column sets the width. Here the buttons end at 240
    // + 3 * 1335 = 4245 and the fields at 1800 + 2400 + 120 = 4320, so the form is 4320 + 240 =
    // 4560 wide.
    move(0, 0, std::max(left, kFieldLeft + kFieldWidth + kGap) + kMargin, top + kButtonHeight + 2 * kMargin);
}

void frmIMFWeightEdit::WireEvents() {
    ui::Application& application = app();
    onLoad = [this] {
        // The default day is the server's, without its time part, so it does not depend on the
        // workstation's clock.
        SetPickerDay(dtpMFDate, shell::GetServerDate().dateOnly());
        LoadWeightEditBranches();
    };
    cmdNew.onClick = [this] {
        // Dropping the found line first keeps Change from writing to the previous consignment
        // until another look-up succeeds. New itself then stays disabled until LeaveEntry or
        // EndCorrection enables it again.
        found_.reset();
        optManifest.setValue(true);
        cmdChange.setEnabled(false);
        cmdNew.setEnabled(false);
        txtConsignmentNo.setText("");
        txtWeight.setText("");
        cboBranch.setListIndex(-1);
        FocusOn(dtpMFDate);
    };
    for (ui::OptionButton* option : {&optManifest, &optHotc})
        OnGuardedKeyDown(application, *option, [this](int& keyCode) {
            if (keyCode == Return)
                FocusOn(dtpMFDate);
            else if (keyCode == Escape)
                FocusOn(cmdExit);
        });
    OnGuardedKeyDown(application, dtpMFDate, [this](int& keyCode) {
        if (keyCode == Return)
            FocusOn(txtConsignmentNo);
        else if (keyCode == Escape)
            LeaveEntry();
    });
    // Enter and Esc of a box, the other keys through its filter.
    auto keys = [this](ui::TextBox& box, std::function<void()> enter, int decimals) {
        // A negative decimals means free text, as for the consignment code: the filter is skipped
        // and other keys pass as typed. Capturing box by reference works after WireEvents returns
        // because it refers to the form's control, not to a local.
        box.onKeyPress = [this, &box, enter = std::move(enter), decimals](int& key) {
            if (key == ui::ascii::Return) {
                // Zero cancels the keystroke, so the box does not handle Enter as well.
                key = 0;
                enter();
            } else if (key == ui::ascii::Escape) {
                key = 0;
                LeaveEntry();
            } else if (decimals >= 0) {
                FilterDecimalKey(key, box, decimals);
            }
        };
    };
    keys(txtConsignmentNo, [this] { LookUp(); }, -1);
    keys(txtWeight, [this] { WeightEntered(); }, 3);
    keys(txtNoOfPcs,
         [this] {
             // A count that reads as zero keeps the focus here; any other enables Change, which
             // New had switched off.
             if (LeadingNumber(txtNoOfPcs.text()) == 0)
                 return;
             cmdChange.setEnabled(true);
             FocusOn(cmdChange);
         },
         0);
    // The decimals match those of the key filters above: 3 for the weight, 0 for the pieces. The
    // handlers copy the pointer and the number, since the pairs are gone after the loop.
    for (auto [box, decimals] : {std::pair{&txtWeight, 3}, std::pair{&txtNoOfPcs, 0}}) {
        box->onGotFocus = [box, decimals] { FocusDecimalField(*box, decimals); };
        box->onLostFocus = [box, decimals] { FormatDecimalField(*box, decimals); };
    }
    cmdChange.onClick = [this] { Change(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmIMFWeightEdit::LoadWeightEditBranches() {
    db::Recordset rows = gAdminConnection->query(kSelectBranches);
    // Returning before clear() leaves the list as it was when no branch comes back.
    if (rows.eof())
        return;
    cboBranch.clear();
    for (; !rows.eof(); rows.moveNext())
        cboBranch.addItem(rows.field(0).asText());
}

// Esc ends the entry without clearing it: the texts and found_ stay, but Change is off until Enter
// in the pieces box enables it again.
void frmIMFWeightEdit::LeaveEntry() {
    cmdChange.setEnabled(false);
    cmdNew.setEnabled(true);
    FocusOn(cmdExit);
}

void frmIMFWeightEdit::EndCorrection(ui::Control& focus) {
    // New is enabled before the focus moves, because Change may pass cmdNew as the target and a
    // disabled control cannot take the focus.
    cmdNew.setEnabled(true);
    cmdChange.setEnabled(false);
    txtConsignmentNo.setText("");
    txtWeight.setText("");
    cboBranch.setListIndex(-1);
    FocusOn(focus);
}

void frmIMFWeightEdit::SelectBranch(const std::string& code) {
    // A branch the list lacks shows none, so Change asks for one.
    cboBranch.setListIndex(-1);
    // The list entries are trimmed here, while the caller passes a code already trimmed; the first
    // match wins.
    for (int i = 0; i < cboBranch.listCount(); ++i)
        if (Trim(cboBranch.list(i)) == code) {
            cboBranch.setListIndex(i);
            return;
        }
}

// Splits the typed code into origin and number, searches the table of the chosen kind and fills
// the boxes from the first row. found_ is set only when a row came back, with the same values the
// query used.
void frmIMFWeightEdit::LookUp() {
    if (Trim(txtConsignmentNo.text()).empty()) {
        app().msgBox("Enter Consignment No", ui::MsgIcon::Information);
        FocusOn(txtConsignmentNo);
        return;
    }
    // Emptied before the checks below can return, so a search that fails does not leave Change
    // pointing at the former consignment.
    found_.reset();
    // Without a chosen manifest kind there is nothing to search.
    if (!optManifest.value() && !optHotc.value())
        return;
    const bool parcel = optHotc.value();
    const runsheet::CheckedCode code =
        runsheet::CheckConsignmentCode(txtConsignmentNo.text(), runsheet::kManualCodeRules);
    if (code.verdict != runsheet::CodeVerdict::Accepted) {
        txtConsignmentNo.setText("");
        FocusOn(txtConsignmentNo);
        return;
    }
    // Read once, so that the query and found_ carry the same day.
    const db::DateTime date = PickerDay(dtpMFDate);
    db::Recordset rows = gMainConnection->query(parcel ? kSelectParcelLine : kSelectDocumentLine,
                                                {date, code.origin, code.consignmentNo});
    if (rows.eof()) {
        app().msgBox("This Consignment No is not Found", ui::MsgIcon::Information);
        txtConsignmentNo.setText("");
        txtWeight.setText("");
        txtNoOfPcs.setText("");
        cboBranch.setListIndex(-1);
        FocusOn(txtConsignmentNo);
        return;
    }
    found_ = FoundLine{parcel, date, code.origin, code.consignmentNo};
    SelectBranch(Trim(rows.field(2).asText()));
    char weight[32];
    // Three decimals, as the weight box uses: 12.5 is shown as 12.500.
    std::snprintf(weight, sizeof weight, "%.3f", rows.field(0).asDouble());
    txtWeight.setText(weight);
    // A null count is shown as 1, and Change writes the box back, so that 1 is stored unless the
    // user alters it.
    txtNoOfPcs.setText(rows.field(1).isNull() ? "1" : rows.field(1).asText());
    FocusOn(txtWeight);
}

void frmIMFWeightEdit::WeightEntered() {
    if (Trim(txtWeight.text()).empty()) {
        app().msgBox("Enter weight", ui::MsgIcon::Information);
        FocusOn(txtWeight);
        return;
    }
    const double weight = LeadingNumber(txtWeight.text());
    // Only a warning: 2500 brings the message and the focus still moves to the pieces. The hard
    // limit is tested in Change.
    if (weight > kHeavyWeight)
        app().msgBox("Weight is above 2000 Kg. Please Check it.", ui::MsgIcon::Information);
    if (weight == 0)
        return;
    FocusOn(txtNoOfPcs);
}

// Asks first, then checks pieces, branch, weight and the found line in that order. A failed box
// check keeps the entry and moves the focus to that box; a refusal or a missing found line ends
// the correction through EndCorrection.
void frmIMFWeightEdit::Change() {
    if (app().msgBox("Do you want to Change the Weight", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo) !=
        ui::MsgResult::Yes) {
        EndCorrection(cmdExit);
        return;
    }
    if (Trim(txtNoOfPcs.text()).empty()) {
        app().msgBox("Enter No. Of Pieces", ui::MsgIcon::Information);
        FocusOn(txtNoOfPcs);
        return;
    }
    const std::string branch = Trim(cboBranch.text());
    if (branch.empty()) {
        app().msgBox("Select Correct Branch Code", ui::MsgIcon::Information);
        FocusOn(cboBranch);
        return;
    }
    const double weight = LeadingNumber(txtWeight.text());
    // Tested again because the weight can be edited after Enter was pressed in its box. The limit
    // is exclusive: 9999999.999 passes, 10000000 does not.
    if (weight == 0 || weight >= kWeightLimit) {
        app().msgBox("Enter Correct Weight", ui::MsgIcon::Information);
        FocusOn(txtWeight);
        return;
    }
    if (!found_) {
        app().msgBox("Enter Consignment No", ui::MsgIcon::Information);
        EndCorrection(txtConsignmentNo);
        return;
    }
    // The table follows the kind stored at look-up, not the option buttons. The list must keep the
    // order of the placeholders, which both updates share; the cast cuts the count to a whole
    // number.
    gMainConnection->execute(found_->parcel ? kUpdateParcelLines : kUpdateDocumentLines,
                             {weight, static_cast<std::int64_t>(LeadingNumber(txtNoOfPcs.text())), branch,
                              found_->date, found_->origin, found_->consignmentNo});
    app().msgBox("Successfully Updated...", ui::MsgIcon::Information);
    EndCorrection(cmdNew);
}

} // namespace despatchly::manifests
