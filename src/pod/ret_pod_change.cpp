// The frame "Change Runsheet Details" of the return POD entry: a returned
// DRS chosen by its run sheet date, branch, area and number is moved to
// another date, branch, area and number, or has its return-POD details
// cleared.

#include "pod/frm_ret_pod_check_entry.h"

#include "common/decimal_fields.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/date_format.h"
#include "pod/ret_pod_values.h"

namespace despatchly::pod {

using namespace common;
using ui::key::Escape;
using ui::key::Return;
using ui::key::Up;

namespace {

// DRSNo IS NOT NULL picks the lines that belong to a DRS. kClearDrs sets it to NULL, so a cleared
// DRS drops out of this list and the two below.
constexpr std::string_view kBranches =
    "SELECT DISTINCT BranchCode FROM RunsheetDetails WHERE RunsheetDate = ? AND DRSNo IS NOT NULL AND "
    "BranchCode IS NOT NULL AND BranchCode <> '' ORDER BY BranchCode";
constexpr std::string_view kAreas =
    "SELECT DISTINCT AreaName FROM RunsheetDetails WHERE RunsheetDate = ? AND BranchCode = ? AND DRSNo IS NOT NULL "
    "ORDER BY AreaName";
constexpr std::string_view kDrsNumbers =
    "SELECT DISTINCT DRSNo FROM RunsheetDetails WHERE RunsheetDate = ? AND BranchCode = ? AND AreaName = ? AND "
    "DRSNo IS NOT NULL ORDER BY DRSNo";
constexpr std::string_view kBranchNames = "SELECT BranchName FROM BranchMaster ORDER BY BranchName";
constexpr std::string_view kBranchCodesOfName = "SELECT DISTINCT BranchCode FROM BranchMaster WHERE BranchName = ?";
constexpr std::string_view kDeliveryAreas =
    "SELECT DISTINCT DelyAreaName FROM DelyAreaMaster WHERE BranchCode = ? ORDER BY DelyAreaName";
// Asks across all dates and branches, so a new number has to be unused in the whole table. With no
// ORDER BY, the date shown in the message is that of whichever line comes first.
constexpr std::string_view kDrsInUse = "SELECT RunsheetDate FROM RunsheetDetails WHERE DRSNo = ?";
// Takes the new date, branch, area and number first, then the old ones with the number ahead of
// branch and area. The other statements on a DRS put the number last, so ChangeAction lists the
// old values anew for this one.
constexpr std::string_view kMoveDrs =
    "UPDATE RunsheetDetails SET RunsheetDate = ?, BranchCode = ?, AreaName = ?, DRSNo = ? "
    "WHERE RunsheetDate = ? AND DRSNo = ? AND BranchCode = ? AND AreaName = ?";
// The DRS as a change or a delete leaves it, for a commit whose answer was
// lost: none of its lines left where it was, and after a change, its lines
// under the new date, branch, area and number.
constexpr std::string_view kDrsLinesThere =
    "SELECT 1 FROM RunsheetDetails WHERE RunsheetDate = ? AND BranchCode = ? AND AreaName = ? AND DRSNo = ?";
// Gives one row once none of the DRS's lines is left in place. It has to stand above kDrsMoved,
// which copies its text, as these strings are initialised from top to bottom.
const std::string kDrsGone = "SELECT 1 WHERE NOT EXISTS (" + std::string(kDrsLinesThere) + ")";
// Needs eight parameters: the old date, branch, area and number, then the new ones in the same
// order.
const std::string kDrsMoved = kDrsGone + " AND EXISTS (" + std::string(kDrsLinesThere) + ")";
// The lines stay in the table and keep their RunsheetDate; the return details go and the status is
// set to 'D'.
constexpr std::string_view kClearDrs =
    "UPDATE RunsheetDetails SET ReturnPODDate = NULL, BranchCode = NULL, AreaName = NULL, DRSNo = NULL, "
    "DRSSlNo = NULL, ReasonCode = NULL, DeliveryStatus = 'D' "
    "WHERE RunsheetDate = ? AND BranchCode = ? AND AreaName = ? AND DRSNo = ?";

} // namespace

void frmRetPODCheckEntry::LayOutChangeFrame() {
    fraDRSNo.setCaption("Change Runsheet Details");
    fraDRSNo.move(1200, 1200, 7400, 5000);
    // Positions inside the frame.
    constexpr int kLabel = 200, kField = 3100, kBox = 330, kRow = 480;
    // The top moves down 480 a row: the first field sits at 400, the second at 880, and after
    // eight rows top is 4240. The buttons then take 4300 to 4750 of the frame's 5000, so one more
    // row needs a taller frame.
    int top = 400;
    auto row = [&](ui::Label& label, const char* caption, ui::Control& field, int width) {
        label.setContainer(&fraDRSNo);
        field.setContainer(&fraDRSNo);
        label.setCaption(caption);
        label.move(kLabel, top + 30, 2800, kBox);
        field.move(kField, top, width, kBox);
        top += kRow;
    };
    row(lblCRunsheet, "Runsheet Date", dtpCRunsheet, 1700);
    row(lblCboBranch, "Branch Name", cboBranch, 3600);
    row(lblCboArea, " Delivery Area Name", cboAreaName, 3600);
    row(lblCboDRS, " DRS No", cboDRSNo, 1700);
    row(lblCRunsheetDate, "Change Runsheet Date", dtpCRunsheetDate, 1700);
    row(lblCboCBranch, "Change Branch Name", cboCBranch, 3600);
    row(lblCboCArea, "Change Delivery Area Name", cboCAreaName, 3600);
    row(lblChDRSNo, " Change DRS No", txtChDRSNo, 1700);
    cmdCChange.setContainer(&fraDRSNo);
    cmdCExit.setContainer(&fraDRSNo);
    cmdCChange.move(kField, top + 60, 1400, 450);
    cmdCExit.setCaption("Re&turn");
    cmdCExit.move(kField + 1520, top + 60, 1400, 450);
    for (ui::DatePicker* picker : {&dtpCRunsheet, &dtpCRunsheetDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    for (ui::ComboBox* list : {&cboBranch, &cboAreaName, &cboDRSNo, &cboCBranch, &cboCAreaName})
        list->setStyle(ui::ComboStyle::DropDownList);
    txtChDRSNo.setMaxLength(10);
}

// Enter walks down the frame: run sheet date, branch, area and DRS, each list narrowed by the
// choices before it, then for a change the new date, branch, area and number. cmdCChange is
// enabled at the end of that walk.
void frmRetPODCheckEntry::WireChangeFrame() {
    cmdChange.onClick = [this] { OpenChangeFrame(false); };
    cmdDelete.onClick = [this] { OpenChangeFrame(true); };
    cmdCChange.onClick = [this] { ChangeAction(); };
    // The new date is turned on again because a delete had it off and ChangeFrameEnable doesn't
    // touch it.
    cmdCExit.onClick = [this] {
        fraDRSNo.setVisible(false);
        dtpCRunsheetDate.setEnabled(true);
    };
    auto toReturn = [this] { cmdCExit.setFocus(); };
    auto disableToReturn = [this] {
        ChangeFrameEnable(false);
        cmdCExit.setFocus();
    };
    dtpCRunsheet.onKeyDown = [this, disableToReturn](int& keyCode, int) {
        if (keyCode == Escape) disableToReturn();
        if (keyCode != Return) return;
        // The date is moved first, so that the branches are looked up for the day that ends up in
        // the picker. The clear then drops the choices made for an earlier date.
        if (gMainOffice) MoveIntoWorkingMonth(dtpCRunsheet);
        ChangeFrame_Clear();
        if (FillList(cboBranch, kBranches, {DayOf(dtpCRunsheet.value())})) cboBranch.setFocus();
    };
    cboBranch.onKeyDown = [this, toReturn](int& keyCode, int) {
        if (keyCode == Escape) toReturn();
        if (keyCode == Return && !Trim(cboBranch.text()).empty() &&
            FillList(cboAreaName, kAreas, {DayOf(dtpCRunsheet.value()), Trim(cboBranch.text())}))
            cboAreaName.setFocus();
    };
    cboAreaName.onKeyDown = [this, toReturn](int& keyCode, int) {
        if (keyCode == Escape) toReturn();
        // Up leaves the list only from its first entry; further down it is left to the list
        // itself.
        if (keyCode == Up && cboAreaName.listIndex() == 0) cboBranch.setFocus();
        if (keyCode == Return && !Trim(cboAreaName.text()).empty() &&
            FillList(cboDRSNo, kDrsNumbers,
                     {DayOf(dtpCRunsheet.value()), Trim(cboBranch.text()), Trim(cboAreaName.text())}))
            cboDRSNo.setFocus();
    };
    cboDRSNo.onKeyDown = [this, toReturn](int& keyCode, int) {
        if (keyCode == Escape) toReturn();
        if (keyCode == Up && cboDRSNo.listIndex() == 0) cboAreaName.setFocus();
        if (keyCode != Return || Trim(cboDRSNo.text()).empty()) return;
        // The Enter ends here, not on the button it brings the focus to.
        keyCode = 0;
        // A delete needs no new place, so the button is ready as soon as the DRS is chosen; a
        // change still has to pass NewDrsNoEntered.
        if (mChangeMode == "Delete") {
            cmdCChange.setEnabled(true);
            cmdCChange.setFocus();
        } else {
            dtpCRunsheetDate.setFocus();
        }
    };
    dtpCRunsheetDate.onKeyDown = [this, disableToReturn](int& keyCode, int) {
        if (keyCode == Escape) disableToReturn();
        if (keyCode != Return) return;
        if (gMainOffice) MoveIntoWorkingMonth(dtpCRunsheetDate);
        // Filled here rather than by FillList, which asks gMainConnection; the branch names come
        // from gAdminConnection.
        cboCBranch.clear();
        db::Recordset names = gAdminConnection->query(kBranchNames);
        for (; !names.eof(); names.moveNext()) cboCBranch.addItem(Trim(names.field(0).asText()));
        if (cboCBranch.listCount() == 0) {
            app().msgBox("Record Not Found", ui::MsgIcon::Information);
            dtpCRunsheet.setFocus();
            return;
        }
        cboCBranch.setListIndex(0);
        cboCBranch.setFocus();
    };
    cboCBranch.onKeyDown = [this, toReturn](int& keyCode, int) {
        if (keyCode == Escape) toReturn();
        if (keyCode == Up && cboCBranch.listIndex() == 0) dtpCRunsheetDate.setFocus();
        if (keyCode != Return || Trim(cboCBranch.text()).empty()) return;
        db::Recordset codes = gAdminConnection->query(kBranchCodesOfName, {Trim(cboCBranch.text())});
        if (codes.eof()) {
            app().msgBox("Record Not Found", ui::MsgIcon::Information);
            return;
        }
        cboCAreaName.clear();
        // One branch name can stand for several codes. The areas of each code are added one after
        // another, so an area name found under two of them is listed twice.
        for (; !codes.eof(); codes.moveNext()) {
            db::Recordset areas = gMainConnection->query(kDeliveryAreas, {codes.field(0).asText()});
            for (; !areas.eof(); areas.moveNext()) cboCAreaName.addItem(Trim(areas.field(0).asText()));
        }
        if (cboCAreaName.listCount() > 0) cboCAreaName.setListIndex(0);
        cboCAreaName.setFocus();
    };
    cboCAreaName.onKeyDown = [this, toReturn](int& keyCode, int) {
        if (keyCode == Escape) toReturn();
        if (keyCode == Up && cboCAreaName.listIndex() == 0) cboCBranch.setFocus();
        if (keyCode == Return && !Trim(cboCAreaName.text()).empty()) txtChDRSNo.setFocus();
    };
    txtChDRSNo.onKeyPress = [](int& keyAscii) {
        const bool passes = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ui::ascii::Back ||
                            keyAscii == ui::ascii::Return || keyAscii == Escape;
        if (!passes) keyAscii = 0;
    };
    txtChDRSNo.onKeyDown = [this, disableToReturn](int& keyCode, int) {
        if (keyCode == Escape) disableToReturn();
        if (keyCode == Up) cboCAreaName.setFocus();
        if (keyCode == Return) {
            // Cleared for the same reason as in cboDRSNo: NewDrsNoEntered may focus cmdCChange,
            // which this Enter would otherwise press.
            keyCode = 0;
            NewDrsNoEntered();
        }
    };
}

// cmdChange and cmdDelete share the frame, and mChangeMode tells the handlers which is meant. The
// button stays off until the choices are complete. The new date is switched here by itself, as
// ChangeFrameEnable leaves it out.
void frmRetPODCheckEntry::OpenChangeFrame(bool deleteMode) {
    mChangeMode = deleteMode ? "Delete" : "";
    cmdCChange.setCaption(deleteMode ? "Delete" : " C&hange");
    dtpCRunsheetDate.setEnabled(!deleteMode);
    fraDRSNo.setVisible(true);
    ChangeFrame_Clear();
    ChangeFrameEnable(true);
    cmdCChange.setEnabled(false);
    dtpCRunsheet.setFocus();
}

void frmRetPODCheckEntry::ChangeFrameEnable(bool on) {
    for (ui::Control* control : std::initializer_list<ui::Control*>{&dtpCRunsheet, &cboBranch, &cboAreaName, &cboDRSNo,
                                                                    &cboCBranch, &cboCAreaName, &txtChDRSNo})
        control->setEnabled(on);
}

void frmRetPODCheckEntry::ChangeFrame_Clear() {
    for (ui::ComboBox* list : {&cboBranch, &cboAreaName, &cboDRSNo, &cboCBranch, &cboCAreaName}) list->clear();
    txtChDRSNo.setText({});
}

// When no row is found the list keeps its former entries. Otherwise the first entry is selected,
// so the next Enter has a text to go on with.
bool frmRetPODCheckEntry::FillList(ui::ComboBox& list, std::string_view sql, const db::Params& params) {
    db::Recordset rows = gMainConnection->query(sql, params);
    if (rows.eof()) {
        app().msgBox("Record Not Found", ui::MsgIcon::Information);
        return false;
    }
    list.clear();
    for (; !rows.eof(); rows.moveNext()) list.addItem(Trim(rows.field(0).asText()));
    list.setListIndex(0);
    return true;
}

// Blank or 0 empties the box without a message; a number beyond the limit or in use elsewhere gets
// one. In a change, passing here is what enables cmdCChange.
void frmRetPODCheckEntry::NewDrsNoEntered() {
    const double number = LeadingNumber(txtChDRSNo.text());
    if (Trim(txtChDRSNo.text()).empty() || number == 0) {
        txtChDRSNo.setText({});
        return;
    }
    // The box takes more digits than a DRS number keeps.
    if (!LeadingWithin(txtChDRSNo.text(), kWholeColumnMax)) {
        app().msgBox(WholeTooLargeText("Change DRS No"), ui::MsgIcon::Information);
        txtChDRSNo.setText({});
        return;
    }
    // Keeping the number is allowed: DRS 120 moved to another date as 120 would find its own lines
    // in kDrsInUse and be refused. Changing 120 to 340 is refused when any line holds 340,
    // whatever its date.
    if (number != LeadingNumber(cboDRSNo.text())) {
        db::Recordset inUse = gMainConnection->query(kDrsInUse, {LeadingWhole(txtChDRSNo.text())});
        if (!inUse.eof()) {
            const db::DateTime day = inUse.field(0).asDateTime();
            const auto shown = std::chrono::local_days{std::chrono::year{day.year} / day.month / day.day};
            app().msgBox("DRSNo Already Exist in " +
                             ui::formatDateTime(std::chrono::local_seconds{shown}, "dd-MMM-yy") +
                             ". Please Enter Another DRSNo!",
                         ui::MsgIcon::Information);
            txtChDRSNo.setText({});
            return;
        }
    }
    cmdCChange.setEnabled(true);
    cmdCChange.setFocus();
}

void frmRetPODCheckEntry::ChangeAction() {
    const bool deleteMode = mChangeMode == "Delete";
    const bool yes = app().msgBox(deleteMode ? "Do U Wish to Delete?" : "Do U Wish to Change DRSNo?",
                                  ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2) == ui::MsgResult::Yes;
    if (!yes) {
        app().msgBox(deleteMode ? "Updated Process Aborted ........ ! " : "Update Process Aborted ........!",
                     ui::MsgIcon::Information);
    } else {
        const db::DateTime day = DayOf(dtpCRunsheet.value());
        const auto drs = LeadingWhole(cboDRSNo.text());
        const std::string branch = Trim(cboBranch.text()), area = Trim(cboAreaName.text());
        const db::Params from{day, branch, area, drs};
        const db::Params to{DayOf(dtpCRunsheetDate.value()), Trim(cboCBranch.text()), Trim(cboCAreaName.text()),
                            LeadingWhole(txtChDRSNo.text())};
        // Old place followed by new place, the eight values kDrsMoved asks for.
        db::Params moved = from;
        moved.insert(moved.end(), to.begin(), to.end());
        long long changed = 0;
        {
            // The block ends the transaction's scope before the message box below, so it isn't
            // held while the user reads; changed is declared outside because the message depends
            // on it.
            db::Transaction transaction(*gMainConnection);
            if (deleteMode) {
                changed = gMainConnection->execute(kClearDrs, from);
            } else {
                // For DRS 120 moved to 340 the list reads new date, branch, area, 340, then old
                // date, 120, branch, area, in step with kMoveDrs.
                db::Params params = to;
                params.insert(params.end(), {day, drs, branch, area});
                changed = gMainConnection->execute(kMoveDrs, params);
            }
            // A DRS "moved" where it stands is made once its lines are there.
            const db::Connection::Statement stored = deleteMode ? db::Connection::Statement{kDrsGone, from}
                                                     : to == from ? db::Connection::Statement{kDrsLinesThere, to}
                                                                  : db::Connection::Statement{kDrsMoved, moved};
            // The query in stored shows whether the update took hold when the commit's answer is
            // lost. It has to match the UPDATE run above, or a finished change could be taken for
            // a failed one.
            db::CommitOrReadBack(*gMainConnection, stored, [&] { transaction.commit(); });
        }
        // No line changed means the DRS was no longer where the lists had found it, for instance
        // because another user moved it after they were filled.
        app().msgBox(changed == 0 ? "Record Not Found"
                     : deleteMode ? "Successfully Deleted "
                                  : "Successfully Updated .........!",
                     ui::MsgIcon::Information);
    }
    // Reached after Yes and No alike. The button goes off along with the choices, so the next
    // change or delete walks from the run sheet date again; the frame stays open in the same mode.
    cmdCChange.setEnabled(false);
    ChangeFrame_Clear();
    dtpCRunsheet.setFocus();
}

} // namespace despatchly::pod
