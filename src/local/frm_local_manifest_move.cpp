// The edit frame of frmLocalManifest, which moves a consignment to another
// branch.

#include "common/field_rows.h"
#include "common/help_windows.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "local/frm_local_manifest.h"
#include "local/local_code.h"
#include "local/local_manifest_corrections.h"
#include "runsheet/entry/box_values.h"
#include "shell/server_values.h"

namespace despatchly::local {

using namespace common;
using runsheet::BoxNumber;
using runsheet::TrimBlanks;

namespace {

constexpr const char* kBranchLookup =
    "SELECT BranchCode, BranchName, BranchSlNo FROM VERURORAZIRIRE..BranchMaster ORDER BY BranchCode";

bool MayMove() { return gUserCategory == "Super Administrator" || gUserCategory == "Administrator"; }

} // namespace

// The branch move: its three fields and buttons in a frame of their own.
void frmLocalManifest::LayOutEditFrame(int left, int top) {
    fraEdit.move(left, top, 4380, 2400);
    dtpEditDate.setFormat(ui::DateFormat::Custom);
    dtpEditDate.setCustomFormat("dd-MMM-yyyy");
    const FieldRow rows[] = {
        {"lblEditDate", "LMF Date", &dtpEditDate, 1600},
        {"lblEditConNo", "Con. No.", &txtEditConNo, 1800},
        {"lblEditBranch", "Branch Code", &txtEditBranch, 1400, &cmdFind, 400},
    };
    // PlaceFieldRows returns where the three rows end, and both buttons go 120 below that. Across,
    // Update ends at 600 + 1400 = 2000 and Cancel runs from 2200 to 3600, inside the frame's width
    // of 4380.
    const int bottom = PlaceFieldRows(*this, {120, 1440, 420, 330, &fraEdit}, 300, rows).bottom;
    cmdFind.setCaption("...");
    // The rows get the frame as their container through PlaceFieldRows; the two buttons are placed
    // by hand and need it set here to be hidden and shown along with the frame.
    cmdUpdate.setContainer(&fraEdit);
    cmdUpdate.setCaption("&Update");
    cmdUpdate.move(600, bottom + 120, 1400, 420);
    cmdCancel.setContainer(&fraEdit);
    cmdCancel.setCaption("&Cancel");
    cmdCancel.move(2200, bottom + 120, 1400, 420);
}

// Return leads from the date to the consignment box and then into the search; Escape on the date
// goes to Cancel without closing the frame.
void frmLocalManifest::WireEditFrame() {
    cmdEdit.onClick = [this] { OpenEditFrame(); };
    dtpEditDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            txtEditConNo.setEnabled(true);
            txtEditConNo.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            cmdCancel.setFocus();
        }
    };
    txtEditConNo.onKeyPress = [this](int& key) {
        // The filter runs first and Return is looked for in its answer, so it has to let Return
        // through for the search to start.
        key = FilterCodeKey(txtEditConNo, key, 20);
        if (key != ui::ascii::Return)
            return;
        key = 0;
        FindEditConsignment();
    };
    cmdFind.onClick = [this] { PickEditBranch(); };
    cmdUpdate.onClick = [this] { MoveEditConsignment(); };
    cmdCancel.onClick = [this] {
        fraEdit.setVisible(false);
        cmdExit.setFocus();
    };
}

void frmLocalManifest::OpenEditFrame() {
    if (!MayMove()) {
        app().msgBox("Edit Option is not available. Contact Main Office", ui::MsgIcon::Information);
        cmdExit.setFocus();
        return;
    }
    fraEdit.setVisible(true);
    fraEdit.setEnabled(true);
    txtEditConNo.setText("");
    txtEditBranch.setText("");
    // Find opens once a consignment is found and Update once a branch is picked, which leads the
    // user through the steps in that order.
    cmdFind.setEnabled(false);
    cmdUpdate.setEnabled(false);
    // Today by the server's clock, not the PC's.
    dtpEditDate.setValue(runsheet::ToLocal(shell::GetServerDate().dateOnly()));
    dtpEditDate.setFocus();
}

void frmLocalManifest::FindEditConsignment() {
    const runsheet::CheckedCode code = CheckLocalCode(txtEditConNo.text());
    // WrongOrigin gets a message of its own and then falls into the general refusal below, which
    // clears the box; the other refusals clear it silently.
    if (code.verdict == runsheet::CodeVerdict::WrongOrigin)
        app().msgBox("Enter Correct Origin", ui::MsgIcon::Information);
    if (code.verdict != runsheet::CodeVerdict::Accepted) {
        txtEditConNo.setText("");
        txtEditConNo.setFocus();
        return;
    }
    const std::optional<std::string> branch =
        ConsignmentBranch(*gMainConnection, runsheet::FromLocal(dtpEditDate.value()), code.origin, code.consignmentNo);
    if (!branch) {
        app().msgBox("Enter Correct Consignment No.", ui::MsgIcon::Information);
        txtEditConNo.setText("");
        txtEditConNo.setFocus();
        return;
    }
    // Kept for MoveEditConsignment, which passes these two and not the box text. Both are set once
    // the code is accepted and its branch found.
    editOrigin_ = code.origin;
    editNumber_ = code.consignmentNo;
    txtEditBranch.setText(*branch);
    cmdFind.setEnabled(true);
    cmdFind.setFocus();
}

void frmLocalManifest::PickEditBranch() {
    // GridExecute has no result that is read here; the choice is taken from gLookupValue1.
    // Emptying it beforehand makes a blank value mean that nothing was chosen.
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    FrmhelpNew help(app());
    help.GridExecute(kBranchLookup, {}, "BranchCode", "BranchName", "BranchSlNo", "Branch Master", "Branch Code",
                     "Branch Name", "SlNo", 1300, 3000, 1300, "BranchMaster");
    if (TrimBlanks(gLookupValue1).empty())
        return;
    txtEditBranch.setText(gLookupValue1);
    cmdUpdate.setEnabled(true);
    cmdUpdate.setFocus();
}

void frmLocalManifest::MoveEditConsignment() {
    if (TrimBlanks(txtEditConNo.text()).empty()) {
        txtEditConNo.setText("");
        txtEditConNo.setFocus();
        return;
    }
    if (TrimBlanks(txtEditBranch.text()).empty()) {
        app().msgBox("Select Correct Branch Code", ui::MsgIcon::Information);
        cmdFind.setFocus();
        return;
    }
    // The date is cut to the day, and the branch is trimmed just as it was for the test above.
    MoveConsignmentToBranch(*gMainConnection, runsheet::FromLocal(dtpEditDate.value()).dateOnly(), editOrigin_,
                            editNumber_, TrimBlanks(txtEditBranch.text()));
    app().msgBox("Successfully Updated", ui::MsgIcon::Information);
}

} // namespace despatchly::local
