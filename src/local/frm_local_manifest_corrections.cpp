// The corrections of frmLocalManifest: the grid keys (F3, F2, F5, Esc), the
// edit of a taken-up line saved through the scan box, and the edit frame
// that moves a consignment to another branch.

#include "common/help_windows.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "local/frm_local_manifest.h"
#include "local/local_code.h"
#include "local/local_manifest_corrections.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/screen_guard.h"
#include "shell/server_values.h"

namespace despatchly::local {

using namespace common;
using runsheet::BoxNumber;
using runsheet::TrimBlanks;

namespace {

constexpr const char* kEntryType = "Local Manifest Entry";
// BranchCode has to stay the first column: PickEditBranch takes gLookupValue1 as the branch code.
constexpr const char* kBranchLookup =
    "SELECT BranchCode, BranchName, BranchSlNo FROM VERURORAZIRIRE..BranchMaster ORDER BY BranchCode";

// Deleting needs both the main office and one of these two categories. The texts are compared
// whole, so "Super Administrator" passes MayMove but not this test.
bool MayDelete() { return gMainOffice && (gUserCategory == "Supervisior" || gUserCategory == "Administrator"); }
bool MayMove() { return gUserCategory == "Super Administrator" || gUserCategory == "Administrator"; }

} // namespace

// A handled key is set to 0 through the reference, and other keys pass unchanged. F2 and F5 reach
// the database and run inside RunGuarded; Escape just returns to the scan box.
void frmLocalManifest::WireGrid() {
    ui::Application& application = app();
    msgGrid.onKeyDown = [this, &application](int& key, int) {
        switch (key) {
        case ui::key::Escape:
            key = 0;
            ShowLegend(false);
            txtConsignmentNo.setFocus();
            break;
        case ui::key::F2:
            key = 0;
            runsheet::RunGuarded(application, [this] { TakeUpLine(); });
            break;
        case ui::key::F5:
            key = 0;
            runsheet::RunGuarded(application, [this] { DeleteGridLine(); });
            break;
        default:
            break;
        }
    };
}

void frmLocalManifest::SelectGrid() {
    // The count of listed lines doubles as the row of the last one: with 3 lines the selection
    // starts on row 3. The caller needs at least one line.
    msgGrid.setRow(listedLines_);
    msgGrid.setFocus();
    ShowLegend(true);
}

// Writes txtBranchName as a side effect, but just when the code is found; on false the box keeps
// its text.
bool frmLocalManifest::getBranchName(const std::string& branchCode) {
    db::Recordset rows = gAdminConnection->query("SELECT BranchName FROM BranchMaster WHERE BranchCode = ?", {branchCode});
    if (rows.eof())
        return false;
    txtBranchName.setText(rows.field(0).asText());
    return true;
}

void frmLocalManifest::TakeUpLine() {
    const int row = msgGrid.row();
    // A blank serial marks a row without a line. Leaving here also keeps the empty text from
    // std::stoi below, which would throw.
    if (TrimBlanks(msgGrid.textMatrix(row, 1)).empty())
        return;
    const std::string branch = msgGrid.textMatrix(row, 4);
    // Tested before edited_ and the other boxes change, so a code with no branch row leaves an
    // earlier take-up as it was.
    if (!getBranchName(branch)) {
        app().msgBox("Invalid Branch Code ......", ui::MsgIcon::Information);
        return;
    }
    // Serial and branch are the address SaveEdit updates under; origin and number are what it
    // compares with the saved code. The branch is copied because lblBranchCode may show another
    // one by the time of the save.
    edited_ = EditedLine{std::stoi(msgGrid.textMatrix(row, 1)), TrimBlanks(msgGrid.textMatrix(row, 2)),
                         TrimBlanks(msgGrid.textMatrix(row, 3)), branch};
    txtConsignmentNo.setText(edited_->origin + edited_->number);
    lblBranchCode.setCaption(branch);
    txtWeight.setText(msgGrid.textMatrix(row, 5));
    txtRemarks.setText(msgGrid.textMatrix(row, 6));
    // The line's own status, so a save without touching the box keeps it.
    const std::string status = msgGrid.textMatrix(row, 7);
    // Entry 0 stands when the line's status is not in the list. If it is the third entry, the loop
    // ends with index 2.
    int index = 0;
    for (int i = 0; i < cboStatus.listCount(); ++i)
        if (cboStatus.list(i) == status)
            index = i;
    cboStatus.setListIndex(index);
    ShowLegend(false);
    txtConsignmentNo.setFocus();
}

void frmLocalManifest::SaveEdit(const runsheet::CheckedCode& code) {
    // Needs edited_ to be set, since it is read without a test.
    const EditedLine line = *edited_;
    // Cleared before the update, so the edit is over even if it is refused as a duplicate or
    // throws; the line must then be taken up again.
    edited_.reset();
    // Compared as text, part by part; a new weight, remark, status or branch alone leaves this
    // false.
    const bool changed = code.origin != line.origin || code.number != line.number;
    const LocalManifestLine values{ManifestDate(),
                                   code.origin,
                                   code.consignmentNo,
                                   BranchCode(),
                                   BoxNumber(txtWeight.text()),
                                   txtRemarks.text(),
                                   TrimBlanks(cboStatus.listIndex() < 0 ? "" : cboStatus.text())};
    // The address names the stored line by its old branch and serial, while the values carry the
    // branch now on screen. EditedLine holds no date, so the picker must still show the date the
    // line was listed under.
    const EditResult result = EditLocalManifestLine(*gMainConnection, {ManifestDate(), line.branch, line.serialNo},
                                                    values, changed, gUserName, shell::GetServerDate());
    if (result == EditResult::Duplicate) {
        lblDisplay.setCaption("Consignment No. " + code.origin + " " + code.number + " Already Exists!");
        return RefuseScan();
    }
    if (changed)
        return AfterStoredLine();
    // With the code unchanged the grid is reloaded and the boxes are cleared here; txtWeight is
    // not set on this path.
    LoadManifestGrid();
    txtRemarks.setText("");
    txtConsignmentNo.setText("");
    cboStatus.setListIndex(0);
    txtConsignmentNo.setFocus();
}

void frmLocalManifest::DeleteGridLine() {
    const int row = msgGrid.row();
    if (TrimBlanks(msgGrid.textMatrix(row, 1)).empty())
        return;
    if (!MayDelete())
        return ShowLegend(false);
    const ui::MsgResult answer = app().msgBox("Are u Sure to Delete this Record", ui::MsgIcon::Question, gCompanyName,
                                              ui::MsgButtons::YesNo, 2);
    if (answer != ui::MsgResult::Yes) {
        app().msgBox("Delete Process is Not Possible. Kindly Contact Head Office", ui::MsgIcon::Information);
        return;
    }
    // Read from the grid before the reload rewrites the rows. The consignment number goes through
    // std::stoll because 14 digits, such as 12345678901234, overflow an int.
    const LineAddress address{ManifestDate(), msgGrid.textMatrix(row, 4), std::stoi(msgGrid.textMatrix(row, 1))};
    DeleteLocalManifestLine(*gMainConnection, address, msgGrid.textMatrix(row, 2),
                            std::stoll(msgGrid.textMatrix(row, 3)), kEntryType);
    // Serials have moved: a line taken up before names another line now.
    edited_.reset();
    LoadManifestGrid();
    // listedLines_ is the count after the reload. With the last line gone it is 0, and the row is
    // then left alone.
    lblSerialNoValue.setCaption(std::to_string(listedLines_));
    if (listedLines_ > 0)
        msgGrid.setRow(listedLines_);
    txtConsignmentNo.setFocus();
    ShowLegend(false);
}

void frmLocalManifest::WireEditFrame() {
    ui::Application& application = app();
    cmdEdit.onClick = runsheet::Guarded(application, [this] { OpenEditFrame(); });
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
    txtEditConNo.onKeyPress = [this, &application](int& key) {
        key = FilterCodeKey(txtEditConNo, key, 20);
        if (key != ui::ascii::Return)
            return;
        key = 0;
        runsheet::RunGuarded(application, [this] { FindEditConsignment(); });
    };
    cmdFind.onClick = runsheet::Guarded(application, [this] { PickEditBranch(); });
    cmdUpdate.onClick = runsheet::Guarded(application, [this] { MoveEditConsignment(); });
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
    cmdFind.setEnabled(false);
    cmdUpdate.setEnabled(false);
    dtpEditDate.setValue(runsheet::ToLocal(shell::GetServerDate().dateOnly()));
    dtpEditDate.setFocus();
}

void frmLocalManifest::FindEditConsignment() {
    const runsheet::CheckedCode code = CheckLocalCode(txtEditConNo.text());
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
    // MoveEditConsignment moves the consignment named by these members, not by the box text, so
    // they are set after both tests have passed.
    editOrigin_ = code.origin;
    editNumber_ = code.consignmentNo;
    txtEditBranch.setText(*branch);
    cmdFind.setEnabled(true);
    cmdFind.setFocus();
}

void frmLocalManifest::PickEditBranch() {
    // The look-up window answers through these shared globals. They are cleared first, or closing
    // it without a choice would take up the value of an earlier look-up.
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
    MoveConsignmentToBranch(*gMainConnection, runsheet::FromLocal(dtpEditDate.value()).dateOnly(), editOrigin_,
                            editNumber_, TrimBlanks(txtEditBranch.text()));
    app().msgBox("Successfully Updated", ui::MsgIcon::Information);
}

} // namespace despatchly::local
