/*
 * Runs the screen on which the documents of one date and branch are scanned into a numbered list.
 * Control passes from New to the date, the branch, the remarks and then the consignment box, where
 * a scan either adds a document or changes the one held in picked_. The grid is a view: after an
 * add, an edit or a delete it is read again from the table, and documents_ is counted from that
 * reading. Table(), EntryDate() and BranchCode() together decide which documents are meant, and
 * they are worked out afresh at each use.
 */
#include "pending/frm_pending_doc_entry.h"

#include "common/entry_branch.h"
#include "common/entry_grid_rows.h"
#include "common/entry_keys.h"
#include "common/field_rows.h"
#include "common/key_actions.h"
#include "common/focus_colors.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "local/branch_list.h"
#include "local/branch_name_box.h"
#include "local/entry_key_legend.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"

namespace despatchly::pending {

using namespace common;
using runsheet::TrimBlanks;

namespace {

// Only the letters a to z change, "a" (97) to "A" (65); Return and the other control keys pass
// through as they are.
int upperKey(int key) { return key >= 'a' && key <= 'z' ? key - 32 : key; }

// The odd spelling is the value compared, and Table() uses the same word as a table name; changing
// it in one place alone breaks the match.
bool Miscellaneous() { return gDocKind == "Misscellaneous"; }

} // namespace

frmPendingDocEntry::frmPendingDocEntry(ui::Application& app)
    : Form(app, "frmPendingDocEntry"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpManifestDate(add<ui::DatePicker>("dtpManifestDate")),
      txtBranchName(add<ui::TextBox>("txtBranchName")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      lstBranchName(add<ui::ListBox>("lstBranchName")),
      txtRemarks(add<ui::TextBox>("txtRemarks")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      lblSerialNoValue(add<ui::Label>("lblSerialNoValue")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblEscape(add<ui::Label>("lblEscape")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")) {
    LayOut();
    Wire();
    // The form starts idle, with an empty grid and its fields disabled, so entry begins through
    // StartEntry().
    ClearPendingEntry();
    EnablePendingEntry(false);
    lstBranchName.setVisible(false);
    fraIndicator.setVisible(false);
}

void frmPendingDocEntry::LayOut() {
    setCaption("Pending Documents Entry.");
    move(0, 0, 11600, 9000);
    lblTitle.setFontBold(true);
    lblTitle.move(240, 120, 4200, 375);
    dtpManifestDate.setFormat(ui::DateFormat::Custom);
    dtpManifestDate.setCustomFormat("dd-MMM-yyyy");
    txtBranchName.setMaxLength(15);
    txtRemarks.setMaxLength(15);
    txtConsignmentNo.setMaxLength(20);
    lstBranchName.setFontName("Courier New");
    const FieldRow fields[] = {
        {"lblDate", "Date", &dtpManifestDate, 1600},
        {"lblBranch", "Branch Name", &txtBranchName, 2400},
        {"lblBrCode", "Branch Code", &lblBranchCode, 1600},
        {"lblRemarks", "Remarks", &txtRemarks, 2400},
        {"lblConsignmentNo", "Con. No.", &txtConsignmentNo, 2400},
    };
    // top runs on from the fields to the legend frame, the grid and the buttons, so whatever is
    // put between them has to add its height here as well.
    int top = PlaceFieldRows(*this, {240, 1560, 400, 330}, 600, fields).bottom + 60;
    const FieldRow serial[] = {{"lblSerialNo", "Serial No.", &lblSerialNoValue, 1000}};
    PlaceFieldRows(*this, {6300, 7500, 400, 330}, 600, serial);
    lstBranchName.move(6300, 1080, 4800, 1560);
    fraIndicator.move(240, top, 10800, 420);
    local::PlaceKeyLegend({fraIndicator, lblSelectGrid, lblEdit, lblDelete, lblEscape});
    top += 480;
    msgGrid.move(240, top, 10800, 4200);
    top += 4320;
    int left = 240;
    for (auto [button, caption] : {std::pair{&cmdNew, "&New"}, {&cmdReturn, "E&xit"}}) {
        button->setCaption(caption);
        button->move(left, top, 1800, 450);
        // The step is the button width of 1800 plus a gap of 240, so the second button starts at
        // 2280.
        left += 2040;
    }
}

// Every read, add, edit and delete on this form takes its table from here, so a change of gDocKind
// takes effect at the next call.
DocumentTable frmPendingDocEntry::Table() const { return {Miscellaneous() ? "Misscellaneous" : "PendingDoc"}; }

std::string frmPendingDocEntry::TitleText() const {
    return Miscellaneous() ? "Misscellaneous Docs. Entry" : "Pending Documents Entry ";
}

db::DateTime frmPendingDocEntry::EntryDate() const {
    return runsheet::FromLocal(dtpManifestDate.value()).dateOnly();
}

// The branch is what the label shows, not what is typed in the name box. It is blank after
// ClearPendingEntry(), and Scan() ignores codes until it is filled.
std::string frmPendingDocEntry::BranchCode() const { return TrimBlanks(lblBranchCode.caption()); }

void frmPendingDocEntry::Wire() {
    // The title is set on each activation rather than once in the constructor, because it depends
    // on the document kind at that moment.
    onActivate = [this] {
        lblTitle.setCaption(TitleText());
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
    };
    cmdNew.onClick = [this] { StartEntry(); };
    cmdReturn.onClick = [this] { unload(); };
    dtpManifestDate.onGotFocus = [this] { DefaultPickerDate(dtpManifestDate); };
    WireEntryDateKeys(dtpManifestDate, [this] { ConfirmDate(); },
                      [this] { CancelPendingEntry(); });
    for (ui::TextBox* box : {&txtBranchName, &txtRemarks, &txtConsignmentNo}) {
        // The handlers copy the pointer; a reference to the loop variable would be dead by the
        // time they run.
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    local::WireBranchNameBox(*this, {txtBranchName, lstBranchName, lblBranchCode, txtRemarks},
                             {.leave =
                                  [this] {
                                      EnablePendingEntry(false);
                                      cmdNew.setEnabled(true);
                                      cmdNew.setFocus();
                                  },
                              .listBranches = [this] { return LoadPendingBranchList(); }});
    WireBranchListKeys(lstBranchName, [this] { ChooseListedBranch(); },
                       [this] { txtBranchName.setFocus(); });
    // Letters are handed back as capitals through the reference. Return is handed back as 0 and
    // moves on to the consignment box, showing the key legend on the way.
    txtRemarks.onKeyPress = [this](int& key) {
        key = upperKey(key);
        if (key == ui::ascii::Return) {
            key = 0;
            fraIndicator.setVisible(true);
            txtConsignmentNo.setFocus();
        }
    };
    // Up yields no character, so it is caught on key down and not in the key press handler above.
    txtRemarks.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Up) {
            key = 0;
            txtBranchName.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            CancelPendingEntry();
        }
    };
    WireScanBoxEnter(txtConsignmentNo, [this] { Scan(); });
    txtConsignmentNo.onKeyDown = KeyActions({
        {ui::key::F1,
         [this] {
             fraIndicator.setVisible(false);
             // F1 drops the list on the screen and any edit under way, since StartEntry() clears
             // everything first; stored documents are not touched.
             StartEntry();
         }},
        {ui::key::F3,
         [this] {
             // Without documents the row set below would be 0, the heading. With three documents
             // it is 3, the last filled row.
             if (documents_ == 0)
                 return;
             msgGrid.setRow(documents_);
             msgGrid.setFocus();
             ShowHints(true);
         }},
        {ui::key::Up,
         [this] {
             fraIndicator.setVisible(false);
             txtRemarks.setFocus();
         }},
        {ui::key::Escape, [this] { CancelPendingEntry(); }},
    });
    WireEntryGridKeys(msgGrid, txtConsignmentNo,
                      {.edit = [this] { TakeUpRow(); },
                       .remove = [this] { DeleteRow(); },
                       .hideKeys = [this] { ShowHints(false); }});
}

void frmPendingDocEntry::ClearPendingEntry() {
    for (ui::TextBox* box : {&txtBranchName, &txtRemarks, &txtConsignmentNo})
        box->setText("");
    lblSerialNoValue.setCaption("");
    lblBranchCode.setCaption("");
    picked_.reset();
    // Flooring the clock to days gives midnight of today, so the picker starts without a time of
    // day.
    dtpManifestDate.setValue(floor<std::chrono::days>(app().clock().now()));
    ResetPendingGrid();
}

void frmPendingDocEntry::EnablePendingEntry(bool on) {
    // The element type is spelled out because text boxes, picker and grid have no common type the
    // compiler could deduce.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&txtBranchName, &txtRemarks, &txtConsignmentNo,
                                                                    &dtpManifestDate, &msgGrid})
        control->setEnabled(on);
}

void frmPendingDocEntry::ResetPendingGrid() {
    msgGrid.clear();
    // One heading row and one blank row: LoadPendingGrid() fills the blank one first and then adds
    // the next.
    msgGrid.setRows(2);
    msgGrid.setCols(6);
    msgGrid.setFixedRows(1);
    msgGrid.setFixedCols(1);
    const char* headings[] = {"", "S.No", "Origin", "Con.No.", "Brn.Code", "Remarks"};
    // Column 0 is the fixed column and has no width. TakeUpRow() and DeleteRow() read columns 1 to
    // 5 by number, so the order here must match theirs.
    const int widths[] = {0, 500, 850, 1800, 1000, 1700};
    for (int col = 0; col < 6; ++col) {
        msgGrid.setTextMatrix(0, col, headings[col]);
        msgGrid.setColWidth(col, widths[col]);
    }
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    for (ui::Label* label : {&lblEscape, &lblEdit, &lblDelete})
        label->setVisible(false);
    // The count goes back together with the rows, otherwise F3 would jump to a row that is gone.
    documents_ = 0;
}

// An edit not saved by then ends here, so a later scan adds a row.
void frmPendingDocEntry::CancelPendingEntry() {
    picked_.reset();
    EnablePendingEntry(false);
    fraIndicator.setVisible(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

// Clearing comes before enabling, and the focus last, since the date picker is disabled until
// then. New stays disabled until the entry is cancelled or left.
void frmPendingDocEntry::StartEntry() {
    ClearPendingEntry();
    EnablePendingEntry(true);
    cmdNew.setEnabled(false);
    dtpManifestDate.setFocus();
}

void frmPendingDocEntry::ConfirmDate() {
    // A true result ends the step before the branches are read, so the date has to be confirmed
    // again.
    if (MoveIntoWorkingMonth(dtpManifestDate))
        return;
    ListBranchesOfDate(app(), {dtpManifestDate, txtBranchName, cmdReturn, [this] { return LoadPendingBranchList(); },
                               [this] { CancelPendingEntry(); }});
}

// The main office gets every branch, any other station just its own. Both queries return the same
// three columns because FillBranchList() takes either result.
bool frmPendingDocEntry::LoadPendingBranchList() {
    db::Recordset rows = gMainOffice ? gAdminConnection->query("SELECT BranchCode, BranchName, MainBranch FROM "
                                                               "BranchMaster ORDER BY BranchCode")
                                     : gAdminConnection->query("SELECT BranchCode, BranchName, MainBranch FROM "
                                                               "BranchMaster WHERE BranchCode = ?",
                                                               {gUserBranchCode});
    return local::FillBranchList(app(), lstBranchName, txtBranchName, std::move(rows));
}

void frmPendingDocEntry::ChooseListedBranch() {
    // This has to come first: BranchCode() reads the label filled here, and the lookup of the
    // highest serial below depends on it.
    if (!local::TakeSelectedBranch(lstBranchName, txtBranchName, lblBranchCode))
        return;
    txtRemarks.setFocus();
    ResetPendingGrid();
    lblSerialNoValue.setCaption("");
    const int highest = HighestSerialNo(Table(), *gMainConnection, EntryDate(), BranchCode());
    // 0 means that nothing is stored for this date and branch, so the grid stays empty and entry
    // goes on from the remarks.
    if (highest == 0)
        return;
    const std::string n = " " + std::to_string(highest);
    // A refusal leaves the grid and the serial number blank; the stored documents are loaded only
    // after a yes.
    if (!ContinueWithEntered(app(), lstBranchName, n))
        return;
    lblSerialNoValue.setCaption(n);
    LoadPendingGrid();
    txtRemarks.setFocus();
}

// Shows the name and also tells whether the code was found; TakeUpRow() relies on the result to
// refuse a row.
bool frmPendingDocEntry::getBranchName(const std::string& branchCode) {
    return ShowBranchName(txtBranchName, branchCode);
}

void frmPendingDocEntry::Scan() {
    // The text is copied before the box is emptied. The box is then ready for the next scan even
    // when this one is refused below, which happens without a message.
    const std::string typed = txtConsignmentNo.text();
    txtConsignmentNo.setText("");
    txtConsignmentNo.setFocus();
    if (TrimBlanks(typed).empty() || BranchCode().empty())
        return;
    const runsheet::CodeParts parts = runsheet::SeparateFunction(typed);
    // A number part of 15 characters or more stops here; one of 14 goes on to the full check.
    if (parts.number.size() >= 15)
        return;
    const runsheet::CheckedCode code = runsheet::CheckConsignmentCode(typed, runsheet::kManualCodeRules);
    if (code.verdict != runsheet::CodeVerdict::Accepted)
        return;
    db::Connection& month = *gMainConnection;
    // The serial is 0 because a scan has none yet: AddDocument() returns the one given, and an
    // edit names its row by the picked serial.
    const PendingDocument scanned{0, code.origin, code.consignmentNo, BranchCode(), txtRemarks.text()};
    if (picked_) {
        const TakenUpRow row = *picked_;
        // Cleared before the edit is attempted, so whatever comes of it, the next scan adds a
        // document instead of changing the same one again.
        picked_.reset();
        // Only origin and number count as a changed code. Scanning the same code again after
        // altering the remarks gives false, and the new remarks still travel in scanned.
        const bool changed = code.origin != row.origin || code.number != row.number;
        const PendingDocument picked{row.serialNo, row.origin, std::stoll(row.number), row.branch, ""};
        // Stored, or dropped (a code already on the date, a document another
        // PC deleted): the list shows what is stored now.
        EditDocument(Table(), month, EntryDate(), picked, scanned, changed, gUserName);
        LoadPendingGrid();
        return;
    }
    const int serial = AddDocument(Table(), month, EntryDate(), scanned, gMachineId, gUserName);
    // 0 means that nothing was added, so the grid and the last serial shown stay as they were.
    if (serial == 0)
        return;
    lblSerialNoValue.setCaption(std::to_string(serial));
    LoadPendingGrid();
}

void frmPendingDocEntry::LoadPendingGrid() {
    ResetPendingGrid();
    int row = 1;
    for (const PendingDocument& document : DocumentsOf(Table(), *gMainConnection, EntryDate(), BranchCode())) {
        msgGrid.setTextMatrix(row, 1, std::to_string(document.serialNo));
        msgGrid.setTextMatrix(row, 2, document.origin);
        msgGrid.setTextMatrix(row, 3, std::to_string(document.consignmentNo));
        msgGrid.setTextMatrix(row, 4, document.branch);
        msgGrid.setTextMatrix(row, 5, document.remarks);
        // After the first document row is 2 and the grid has 3 rows: heading, document and a blank
        // one for the next.
        msgGrid.setRows(++row + 1);
    }
    // row ends on the blank row, so three documents leave it at 4 and the count at 3.
    documents_ = row - 1;
}

void frmPendingDocEntry::ShowHints(bool gridMode) {
    local::ShowKeyLegend({fraIndicator, lblSelectGrid, lblEdit, lblDelete, lblEscape}, gridMode);
}

// An F2 refused for its branch opens no edit.
void frmPendingDocEntry::TakeUpRow() {
    const int row = msgGrid.row();
    // A blank serial marks the empty last row, which holds no document.
    if (TrimBlanks(msgGrid.textMatrix(row, 1)).empty())
        return;
    const std::string branch = TrimBlanks(msgGrid.textMatrix(row, 4));
    if (!getBranchName(branch)) {
        picked_.reset();
        app().msgBox("Invalid Branch Code ......", ui::MsgIcon::Information);
        return;
    }
    picked_ = TakeUpGridRow(msgGrid, row, branch, txtConsignmentNo, lblBranchCode);
    // Scan() stores whatever the remarks box holds, so the row's own remarks are put there;
    // otherwise an edit of the code alone would replace them.
    txtRemarks.setText(msgGrid.textMatrix(row, 5));
    ShowHints(false);
    txtConsignmentNo.setFocus();
}

void frmPendingDocEntry::DeleteRow() {
    const int row = msgGrid.row();
    if (TrimBlanks(msgGrid.textMatrix(row, 1)).empty())
        return;
    if (!ConfirmRecordDelete(app()))
        return;
    // The document is rebuilt from the grid's text. The blank row was turned away above, so the
    // number columns hold what LoadPendingGrid() wrote with to_string.
    const PendingDocument document{std::stoi(msgGrid.textMatrix(row, 1)), msgGrid.textMatrix(row, 2),
                                   std::stoll(msgGrid.textMatrix(row, 3)), TrimBlanks(msgGrid.textMatrix(row, 4)), ""};
    DeleteDocument(Table(), *gMainConnection, EntryDate(), document, lblTitle.caption());
    // Serials have moved: a row taken up before names another row now.
    picked_.reset();
    LoadPendingGrid();
    // Must follow the reload, which sets documents_ to the number of rows left.
    ShowRowsLeft(msgGrid, lblSerialNoValue, txtConsignmentNo, documents_);
    ShowHints(false);
}

} // namespace despatchly::pending
