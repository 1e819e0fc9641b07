/*
 * Shows a branch's delivery areas as a check list and stores the ticks as marks in
 * tbl_IMF_Weight_Update_Area. New fills the branch box, Return in that box loads the areas with
 * their stored ticks, and Save writes a mark for each line of the list. The list keeps no separate
 * key: the area code is read back out of the line's text, so the functions that build and read a
 * line depend on the same code width.
 */
#include "manifests/corrections/frm_imf_weight.h"

#include "common/field_rows.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "manifests/entry_helpers.h"
#include "printing/text_print.h"
#include "platform/sys/utf8.h"

namespace despatchly::manifests {

using namespace common;
using ui::key::Escape;
using ui::key::Return;

namespace {

// A branch is offered as long as at least one of its areas is active.
constexpr const char* kSelectBranches = "SELECT DISTINCT BranchCode FROM Run_AreaMaster WHERE ActiveStatus = 1";
// Every delivery area of the branch, active or not, with the mark of its
// area code.
constexpr const char* kSelectAreas =
    "SELECT a.AreaCode, a.AreaName, w.Wgt_Status FROM Run_AreaMaster a LEFT JOIN tbl_IMF_Weight_Update_Area w "
    "ON w.AreaCode = a.AreaCode WHERE a.BranchCode = ? AND a.Area_TypeID IN (1, 3) ORDER BY a.AreaCode";
constexpr const char* kFindMark = "SELECT 1 FROM tbl_IMF_Weight_Update_Area WHERE BranchCode = ? AND AreaCode = ?";
// The values go in by position, so the table's columns must stay in the order branch, area, mark.
constexpr const char* kInsertMark = "INSERT INTO tbl_IMF_Weight_Update_Area VALUES (?, ?, 1)";
// The mark comes first among the parameters here, ahead of the branch and the area.
constexpr const char* kSetMark =
    "UPDATE tbl_IMF_Weight_Update_Area SET Wgt_Status = ? WHERE BranchCode = ? AND AreaCode = ?";

// The code width is used both to build a line and to cut the code out again, so the two change
// together.
constexpr std::size_t kCodeWidth = 10, kNameWidth = 30;

} // namespace

// Code "A12" takes 10 columns with its padding, then come the dash and the name, 41 columns in
// all.
std::string WeightAreaLine(const std::string& code, const std::string& name) {
    return printing::LeftField(code, kCodeWidth) + "-" + printing::LeftField(name, kNameWidth);
}

// Cuts by position and does not search for the dash, so a code such as "A-12" comes back whole.
// Trim takes off the padding.
std::string WeightAreaCode(const std::string& line) { return Trim(sys::utf8Substr(line, 0, kCodeWidth)); }

frmImfWeight::frmImfWeight(ui::Application& app)
    : Form(app, "frmImfWeight"),
      lblTitle(add<ui::Label>("lblTitle")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      lstArea(add<ui::ListBox>("lstArea")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    setCaption("Incoming Manifest Weight Update");
    lblTitle.setCaption("Incoming MF Weight Update");
    // This style also lets the user type a code, which is why the handlers trim the text and test
    // it for empty.
    cboBranch.setStyle(ui::ComboStyle::DropDownCombo);
    lstArea.setStyle(ui::ListStyle::CheckBox);
    // A fixed-width font keeps the dashes and names of all lines in one column.
    lstArea.setFontName("Courier New");
    cmdNew.setCaption("&New");
    cmdSave.setCaption("&Save");
    cmdExit.setCaption("E&xit");
    // New first: the screen opens with the focus on it.
    ui::SetTabOrder({&cmdNew, &cboBranch, &lstArea, &cmdSave, &cmdExit});
    LayOut();
    WireEvents();
}

void frmImfWeight::LayOut() {
    constexpr int kMargin = 240, kGap = 120, kFieldLeft = 1200, kRowHeight = 420, kBoxHeight = 330;
    constexpr int kListWidth = 5400, kListHeight = 3600, kButtonWidth = 1215, kButtonHeight = 450;
    lblTitle.move(kMargin, 120, 4200, 375);
    const FieldRow rows[] = {{"lblBranch", "Branch", &cboBranch, 2000}};
    int top = PlaceFieldRows(*this, {kMargin, kFieldLeft, kRowHeight, kBoxHeight}, 600, rows).bottom + kGap;
    lstArea.move(kMargin, top, kListWidth, kListHeight);
    top += kListHeight + kGap;
    int left = kMargin;
    for (ui::CommandButton* button : {&cmdNew, &cmdSave, &cmdExit}) {
        button->move(left, top, kButtonWidth, kButtonHeight);
        left += kButtonWidth + kGap;
    }
    // The window is sized from what was placed: 240 + 5400 + 480 gives a width of 6120, and the
    // height follows from where the button row ends.
    move(0, 0, kMargin + kListWidth + 2 * kMargin, top + kButtonHeight + 2 * kMargin);
}

void frmImfWeight::WireEvents() {
    ui::Application& application = app();
    // Clearing first keeps a second press from listing the branches twice. The focus moves on only
    // if there is a branch to choose.
    cmdNew.onClick = [this] {
        cboBranch.clear();
        for (db::Recordset rows = gMainConnection->query(kSelectBranches); !rows.eof(); rows.moveNext())
            cboBranch.addItem(rows.field(0).asText());
        if (cboBranch.listCount() > 0)
            FocusOn(cboBranch);
    };
    OnGuardedKeyDown(application, cboBranch, [this](int& keyCode) {
        if (keyCode == Escape) {
            FocusOn(cmdExit);
        } else if (keyCode == Return) {
            const std::string branch = Trim(cboBranch.text());
            if (branch.empty())
                app().msgBox("Select Branch Code", ui::MsgIcon::Information);
            else
                LoadWeightUpdateAreas(branch);
        }
    });
    OnGuardedKeyDown(application, lstArea, [this](int& keyCode) {
        if (keyCode == Return)
            FocusOn(cmdSave);
        else if (keyCode == Escape)
            FocusOn(cmdExit);
    });
    cmdSave.onClick = [this] { Save(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmImfWeight::LoadWeightUpdateAreas(const std::string& branch) {
    // Cleared before the query, so a branch without areas leaves an empty list and not the lines
    // of the branch before.
    lstArea.clear();
    db::Recordset rows = gMainConnection->query(kSelectAreas, {branch});
    if (rows.eof()) {
        app().msgBox("There is No Area Details", ui::MsgIcon::Information);
        FocusOn(cboBranch);
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        lstArea.addItem(WeightAreaLine(rows.field(0).asText(), rows.field(1).asText()));
        const db::Value status = rows.field(2);
        // The status is null for an area that has no mark row yet; it shows unticked, just like a
        // stored 0. The line just added is the last one, hence listCount() - 1.
        if (!status.isNull() && status.asDouble() != 0)
            lstArea.setSelected(lstArea.listCount() - 1, true);
    }
}

void frmImfWeight::Save() {
    const std::string branch = Trim(cboBranch.text());
    if (branch.empty()) {
        app().msgBox("Select Branch Code", ui::MsgIcon::Information);
        FocusOn(cboBranch);
        return;
    }
    db::Connection& connection = *gMainConnection;
    for (int i = 0; i < lstArea.listCount(); ++i) {
        lstArea.setListIndex(i);
        const std::string area = WeightAreaCode(lstArea.list(i));
        const bool ticked = lstArea.selected(i);
        // Looked up at saving time, so the choice between insert and update follows the table as
        // it is now. A ticked area without a row gets one, an area with a row is set to 1 or 0,
        // and an unticked area without a row is left alone because it loads as unticked anyway.
        const bool marked = !connection.query(kFindMark, {branch, area}).eof();
        // An untick is kept too: the area's row is cleared, none is made.
        if (ticked && !marked)
            connection.execute(kInsertMark, {branch, area});
        else if (marked)
            connection.execute(kSetMark, {ticked ? 1 : 0, branch, area});
    }
}

} // namespace despatchly::manifests
