/*
 * Gives the shared entry form LocalEntryForm what is particular to the local manifest: its fields,
 * the branches on offer, the weight lookup, the remarks lock, the running total and the two
 * prints. Most methods are overrides that the base class declares, so control comes in from there,
 * while the print buttons and the lock's keys are wired here. A print that does not fail leads
 * back to StartEntry, which readies the screen for the next manifest.
 */
#include "local/frm_local_manifest.h"

#include "common/field_rows.h"
#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"

namespace despatchly::local {

using namespace common;
using runsheet::Fixed;

namespace {

// The entries go by position. It stands outside the class because the base constructor needs it
// before any member of the form exists.
const LocalEntryKind kManifestKind{kManifestLines,
                                   "cmdExit",
                                   {"Normal", "Open Condition", "Not Received", "Damaged", "WithOut Entry", "Return"},
                                   "Local Manifest Entry",
                                   kLocalManifestSummary};

} // namespace

// The base class is built first, so its boxes can be used in the body. cmdExit is bound to the
// button the base class already has, not added a second time like the others.
frmLocalManifest::frmLocalManifest(ui::Application& app, gfx::Printers& printers)
    : LocalEntryForm(app, "frmLocalManifest", kManifestKind, printers),
      chkLock(add<ui::CheckBox>("chkLock")),
      txtTotalDocs(add<ui::TextBox>("txtTotalDocs")),
      lblPrintKey(add<ui::Label>("lblPrintKey")),
      lblLockKey(add<ui::Label>("lblLockKey")),
      cmdComplete(add<ui::CommandButton>("cmdComplete")),
      cmdSplPrint(add<ui::CommandButton>("cmdSplPrint")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdExit(ExitButton()),
      fraEdit(add<ui::Frame>("fraEdit")),
      dtpEditDate(add<ui::DatePicker>("dtpEditDate")),
      txtEditConNo(add<ui::TextBox>("txtEditConNo")),
      txtEditBranch(add<ui::TextBox>("txtEditBranch")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      cmdCancel(add<ui::CommandButton>("cmdCancel")) {
    if (gDocKind == "LOCAL")
        lblTitle.setCaption("Local Manifest Entry");
    LayOut();
    WireOwnKeys();
    WireEditFrame();
    fraEdit.setVisible(false);
}

// The header and entry fields in one column, the serial and total beside
// them, the branch list to their right, the grid and the buttons below.
void frmLocalManifest::LayOut() {
    setCaption("Local Manifest Entry (HO-Branch)");
    move(0, 0, 15900, 9000);
    lblTitle.move(240, 120, 4200, 375);
    chkLock.setCaption("&Remarks Lock");
    constexpr int kRowHeight = 400, kBoxHeight = 330;
    const FieldRow fields[] = {
        {"lblDate", "Date", &dtpManifestDate, 1600},
        {"lblBranchName", "Branch Name", &txtBranchName, 2400},
        {"lblBranchCodeCaption", "Branch Code", &lblBranchCode, 1600},
        {"lblRemarks", "Remarks", &txtRemarks, 2400, &chkLock, 1700},
        {"lblStatus", "Status", &cboStatus, 2400},
        {"lblConsignmentNo", "Con. No.", &txtConsignmentNo, 2400},
        {"lblWeight", "Weight", &txtWeight, 1200},
    };
    const PlacedRows placed = PlaceFieldRows(*this, {240, 1560, kRowHeight, kBoxHeight}, 600, fields);
    const FieldRow totals[] = {
        {"lblSerialNo", "Serial No.", &lblSerialNoValue, 1000},
        {"lblTotalDocs", "Total Docs", &txtTotalDocs, 1000},
    };
    PlaceFieldRows(*this, {6300, 7500, kRowHeight, kBoxHeight}, 600, totals);
    lblPrintKey.setCaption("F6 - Print");
    lblPrintKey.move(6300, 1440, 2000, 285);
    lblLockKey.setCaption("F4- Remarks Lock/Release");
    lblLockKey.move(8400, 1440, 2700, 285);
    lstBranchName.move(6300, 1800, 4800, 1560);
    LayOutEditFrame(11280, 600);
    // SetUpFrame takes the height below the last field and gives back the one for the buttons, so
    // the button row moves along when a field row is added.
    const int top = SetUpFrame(placed.bottom + 60);
    int left = 240;
    // Five buttons at steps of 2040, from 240 to 8400.
    for (auto [button, caption] : {std::pair{&cmdNew, "&New"}, {&cmdComplete, "&Detail Print"},
                                   {&cmdSplPrint, "&Spl Docs Print"}, {&cmdEdit, "E&dit"}, {&cmdExit, "E&xit"}}) {
        button->setCaption(caption);
        button->move(left, top, 1800, 450);
        left += 2040;
    }
}

void frmLocalManifest::WireOwnKeys() {
    cmdComplete.onClick = [this] { PrintComplete(false); };
    cmdSplPrint.onClick = [this] { PrintComplete(true); };
    // Return goes back to the remarks, the counterpart of RemarksUp, which comes here from them.
    chkLock.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            txtRemarks.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            CancelEntry();
        }
    };
}

// Also runs after a finished print, so it must bring the screen back from any state. New stays
// disabled from here on.
void frmLocalManifest::StartEntry() {
    ClearEntryScreen();
    EnableEntryFields(true);
    cmdNew.setEnabled(false);
    FixManifestDate();
}

// The main office gets all branches, any other user only their own. Both queries give the same
// three columns in the same order, so the caller can read either.
db::Recordset frmLocalManifest::BranchRows() {
    return gMainOffice ? gAdminConnection->query("SELECT BranchCode, BranchName, MainBranch FROM BranchMaster "
                                                 "ORDER BY BranchCode")
                       : gAdminConnection->query("SELECT BranchCode, BranchName, MainBranch FROM BranchMaster "
                                                 "WHERE BranchCode = ?",
                                                 {gUserBranchCode});
}

// Fills the weight with three decimals, so 1.5 shows as 1.500. With no matching row, or a null
// weight, the box keeps what it has.
void frmLocalManifest::LookUpWeight(const runsheet::CheckedCode& code) {
    db::Recordset weight =
        gMainConnection->query("SELECT WEIGHT FROM VW_IMF_DETAILS WHERE ORIGIN = ? AND CONSIGNMENTNO = ? LIMIT 1",
                               {code.origin, code.consignmentNo});
    if (!weight.eof() && !weight.field(0).isNull())
        txtWeight.setText(Fixed(weight.field(0).asDouble(), 3));
}

void frmLocalManifest::RemarksUp() { chkLock.setFocus(); }

// The line's own status, so a save without touching the box keeps it.
void frmLocalManifest::TakeUpExtras(int row) {
    // Column 7 of the grid line holds the status text. A text that matches no entry falls back to
    // the first one, index 0.
    const std::string status = msgGrid.textMatrix(row, 7);
    int index = 0;
    for (int i = 0; i < cboStatus.listCount(); ++i)
        if (cboStatus.list(i) == status)
            index = i;
    cboStatus.setListIndex(index);
}

// Other keys are left untouched for their normal handling. F4 is swallowed even when the lock is
// grayed, a state that it does not change.
void frmLocalManifest::ScanBoxKey(int& key) {
    if (key != ui::key::F4)
        return;
    key = 0;
    if (chkLock.value() != ui::CheckState::Grayed)
        chkLock.setChecked(!chkLock.checked());
}

bool frmLocalManifest::KeepRemarks() const { return chkLock.checked(); }

// The total is counted in the table and not added up on the screen, so lines stored from another
// PC for the same date and branch are included.
void frmLocalManifest::AfterNewLine() {
    txtTotalDocs.setText(std::to_string(CountLines(kManifestLines, *gMainConnection, ManifestDate(), BranchCode())));
}

std::vector<ui::TextBox*> frmLocalManifest::OwnBoxes() { return {&txtTotalDocs, &txtEditConNo, &txtEditBranch}; }

// A completed print (or one with nothing to print) starts a new manifest;
// No or a failure leaves the screen as it is.
void frmLocalManifest::PrintComplete(bool special) {
    // Both prints share this method, and the focus has to go back to the button that was pressed.
    ui::CommandButton& button = special ? cmdSplPrint : cmdComplete;
    const ui::MsgResult answer =
        app().msgBox(special ? "Are You Sure to Complete Spl Docs." : "Are You Sure to Complete", ui::MsgIcon::Question,
                     {}, ui::MsgButtons::YesNo, 2);
    if (answer != ui::MsgResult::Yes) {
        button.setFocus();
        return;
    }
    // The date and branch are read from the screen for the print before StartEntry clears it.
    if (PrintCompletion(app(), printers(), ManifestDate(), BranchCode(), special) != PrintOutcome::Failed)
        StartEntry();
}

} // namespace despatchly::local
