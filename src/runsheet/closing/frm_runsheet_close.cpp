/*
 * Marks the open lines of one area and run sheet date as delivered with a single UPDATE, after
 * narrowing the choice step by step. Leaving the run sheet date fills the branch list, Enter on a
 * branch fetches its name and fills the area list, and Update writes the chosen area and then
 * refreshes the lists. Both lists and the UPDATE select by the run sheet date, while the branch
 * name passes from load_BranchName to Update in branchName_.
 */
#include "runsheet/closing/frm_runsheet_close.h"

#include "common/field_rows.h"
#include "common/shared_state.h"
#include "runsheet/closing/pc_date.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kSelectBranch = "Select Branch Code";
constexpr const char* kNoArea = "There is No Area Code";
constexpr const char* kLaterRunsheet = "Runsheet Date is greater than POD Date";
constexpr const char* kUpdated = " Records have been updated";

// Looks at the reason alone, whereas kAreas also wants BranchCode and ReturnPODDate to be NULL. A
// branch can therefore be offered here and still yield no area, which BranchEntered reports with
// kNoArea.
constexpr std::string_view kBranches =
    "SELECT DISTINCT a.BranchCode FROM Run_AreaMaster a JOIN RunsheetDetails d ON d.AreaCode = a.AreaCode "
    "WHERE d.RunsheetDate = ? AND d.ReasonCode IS NULL ORDER BY a.BranchCode";
constexpr std::string_view kBranchName = "SELECT BranchName FROM BranchMaster WHERE BranchCode = ?";
constexpr std::string_view kAreas =
    "SELECT DISTINCT d.AreaCode FROM RunsheetDetails d JOIN Run_AreaMaster a ON a.AreaCode = d.AreaCode "
    "WHERE d.RunsheetDate = ? AND d.BranchCode IS NULL AND d.ReturnPODDate IS NULL AND d.ReasonCode IS NULL "
    "AND a.BranchCode = ? ORDER BY d.AreaCode";
// Only lines still without a reason are closed; one with a non-delivery
// reason keeps it.
constexpr std::string_view kCloseArea =
    "UPDATE RunsheetDetails SET ReasonCode = 'DE', BranchCode = ?, ReturnPODDate = ?, PODScanTime = ?, DRSNo = 0, "
    "AreaName = '' WHERE RunsheetDate = ? AND AreaCode = ? AND BranchCode IS NULL AND ReturnPODDate IS NULL "
    "AND (ReasonCode IS NULL OR ReasonCode = '')";

// RunsheetDate is compared with =, so the picker's time of day has to go before the value is
// bound.
db::DateTime DayOf(const ui::DatePicker& picker) { return FromLocal(picker.value()).dateOnly(); }

} // namespace

frmRunsheetClose::frmRunsheetClose(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmRunsheetClose"),
      lblHeading(add<ui::Label>("lblHeading")),
      fraDisplay(add<ui::Frame>("fraDisplay")),
      dtpPDate(add<ui::DatePicker>("dtpPDate")),
      dtpRDate(add<ui::DatePicker>("dtpRDate")),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      lblBranchName(add<ui::Label>("lblBranchName")),
      CboACode(add<ui::ComboBox>("CboACode")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      cmdClose(add<ui::CommandButton>("cmdClose")) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    // Both pickers start on the same day, which passes the date check in Update.
    const auto today = PcToday(app);
    dtpPDate.setValue(today);
    dtpRDate.setValue(today);
    onActivate = [this] { FocusIfPossible(dtpPDate); };
}

void frmRunsheetClose::LayOut() {
    setCaption("Runsheet Close.");
    move(0, 0, 6960, 4680);
    lblHeading.setCaption("Delivery Consignment Update");
    lblHeading.setFontBold(true);
    lblHeading.setFontSize(12);
    lblHeading.move(240, 120, 4800, 420);
    fraDisplay.move(240, 600, 6360, 3480);
    for (ui::DatePicker* picker : {&dtpPDate, &dtpRDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    cboBCode.setStyle(ui::ComboStyle::DropDownList);
    CboACode.setStyle(ui::ComboStyle::DropDownList);
    lblBranchName.setCaption("Branch Name :");
    const FieldRow fields[] = {
        {"lblPDate", "Return POD Date :", &dtpPDate, 1800},
        {"lblRDate", "Runsheet Date :", &dtpRDate, 1800},
        {"lblBCode", "Branch Code :", &cboBCode, 1800},
        {"lblBName", "Branch Name :", &lblBranchName, 3600},
        {"lblACode", "Area :", &CboACode, 1800},
    };
    // The buttons are placed 120 below the bottom that PlaceFieldRows returns, so they follow when
    // a row is added to the table.
    const int bottom = PlaceFieldRows(*this, {240, 2160, 480, 330, &fraDisplay}, 300, fields).bottom;
    for (ui::Control* control : std::initializer_list<ui::Control*>{&cmdUpdate, &cmdClose})
        control->setContainer(&fraDisplay);
    cmdUpdate.setCaption("&Update");
    cmdUpdate.move(2160, bottom + 120, 1215, 450);
    cmdClose.setCaption("&Close");
    cmdClose.move(3600, bottom + 120, 1215, 450);
    ui::SetTabOrder({&dtpPDate, &dtpRDate, &cboBCode, &CboACode, &cmdUpdate, &cmdClose});
}

void frmRunsheetClose::Wire() {
    dtpPDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            dtpRDate.setFocus();
        }
    };
    dtpRDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            cboBCode.setFocus();
        }
    };
    // Enter above moves the focus to the branch box and so ends here too, as does leaving by Tab
    // or mouse: the branches are read for the date finally chosen.
    dtpRDate.onLostFocus = [this] { Load_BranchCode(); };
    cboBCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            BranchEntered();
        }
    };
    CboACode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            cmdUpdate.setFocus();
        }
    };
    cmdUpdate.onClick = [this] { Update(); };
    cmdClose.onClick = [this] { unload(); };
}

void frmRunsheetClose::Load_BranchCode() {
    const db::Recordset rows = gMainConnection->query(kBranches, {DayOf(dtpRDate)});
    if (rows.eof())
        return;
    cboBCode.clear();
    for (db::Recordset row = rows; !row.eof(); row.moveNext())
        cboBCode.addItem(row.field(0).asText());
    cboBCode.setListIndex(0);
}

// Reads through gAdminConnection, unlike the run sheet queries. The name is kept in branchName_
// because kCloseArea stores the name, not the code, in the BranchCode column.
void frmRunsheetClose::load_BranchName() {
    const db::Recordset branch = gAdminConnection->query(kBranchName, {TrimBlanks(cboBCode.text())});
    if (branch.eof())
        return;
    branchName_ = branch.field(0).asText();
    lblBranchName.setCaption(*branchName_);
}

// Clears before it reads, so a list count of 0 means that no area is open; BranchEntered and
// Update both test it after the call.
void frmRunsheetClose::Load_AreaCode() {
    CboACode.clear();
    for (db::Recordset rows = gMainConnection->query(kAreas, {DayOf(dtpRDate), TrimBlanks(cboBCode.text())});
         !rows.eof(); rows.moveNext())
        CboACode.addItem(rows.field(0).asText());
    if (CboACode.listCount() > 0)
        CboACode.setListIndex(0);
}

void frmRunsheetClose::BranchEntered() {
    if (TrimBlanks(cboBCode.text()).empty()) {
        app().msgBox(kSelectBranch, ui::MsgIcon::Information);
        return;
    }
    load_BranchName();
    Load_AreaCode();
    if (CboACode.listCount() == 0) {
        app().msgBox(kNoArea, ui::MsgIcon::Information);
        return;
    }
    CboACode.setFocus();
}

void frmRunsheetClose::Update() {
    // Equal days pass: with a POD date of the 5th, a run sheet of the 5th can be closed and one of
    // the 6th is refused.
    if (dtpRDate.date() > dtpPDate.date()) {
        app().msgBox(kLaterRunsheet);
        dtpRDate.setFocus();
        return;
    }
    if (!branchName_) {
        app().msgBox(kSelectBranch, ui::MsgIcon::Information);
        cboBCode.setFocus();
        return;
    }
    // The values follow the order of the question marks in kCloseArea: three to set, then the two
    // that pick the lines. The scan time is the server's, while both dates come from the pickers.
    const long long closed = gMainConnection->execute(
        kCloseArea, {*branchName_, DayOf(dtpPDate), shell::GetServerTime(), DayOf(dtpRDate),
                     TrimBlanks(CboACode.text())});
    app().msgBox(std::to_string(closed) + kUpdated);
    // The lines just closed now have a reason, a branch and a POD date, so kAreas drops their
    // area. While areas remain the user goes on with the next one; otherwise the branches are read
    // again.
    Load_AreaCode();
    if (CboACode.listCount() == 0) {
        Load_BranchCode();
        cboBCode.setFocus();
    } else {
        CboACode.setFocus();
    }
}

} // namespace despatchly::runsheet
