/*
 * Lets a PC skip a spoiled sheet of its pre-printed stationery and, in a separate frame, lists
 * logged missing numbers. New reads the PC's current number from the database and proposes the
 * next one in locked boxes; Save, enabled only by New, makes that number the current one. The
 * listing frame, opened by View, reads TBL_MISSING_BAR_DRSNO for a date range and an optional
 * branch and writes nothing. The two halves share the main connection and no other state, so
 * either can be used without the other.
 */
#include "runsheet/preprint/screen_dates.h"
#include "common/typed_numbers.h"
#include "runsheet/preprint/frm_missing_no_entry.h"

#include "common/field_rows.h"
#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/barcode_drs_number.h"

#include <chrono>
#include <string>

namespace despatchly::runsheet {

using namespace common;

namespace {

// Only changes a row that exists: a PC without a current number is stopped in New, before Save is
// enabled. The number comes first in the parameters, then the system.
constexpr const char* kSetCurrent = "UPDATE BAR_DRSNO_MASTER SET DRSNO = ? WHERE SYSTEM_ID = ?";
// TranDate as day-month-year text (dd-mm-yyyy).
const std::string kDateText =
    "substr(CAST(TranDate AS TEXT), 9, 2) || '-' || substr(CAST(TranDate AS TEXT), 6, 2) || '-' || "
    "substr(CAST(TranDate AS TEXT), 1, 4)";
const std::string kDatesAndBranches = "SELECT DISTINCT " + kDateText +
                                      " AS TranDate, Branch FROM TBL_MISSING_BAR_DRSNO "
                                      "WHERE TranDate >= ? AND TranDate <= ? ORDER BY 1, 2";
// Show copies fields by position, so these three columns must keep the order of the grid's
// headings. The text ends inside the WHERE clause so that a branch condition can still follow. It
// is built at start-up from kDateText, which has to be defined above it.
const std::string kListing = "SELECT " + kDateText +
                             " AS TranDate, DRSNo, System_Id FROM TBL_MISSING_BAR_DRSNO "
                             "WHERE TranDate >= ? AND TranDate <= ?";
const std::string kAllBranches = kListing + " ORDER BY TranId, TranDate, Branch";
const std::string kOneBranch = kListing + " AND Branch = ? ORDER BY TranId, TranDate, Branch";

} // namespace

frmMissingNoEntry::frmMissingNoEntry(ui::Application& app, const std::filesystem::path& programFolder)
    : ui::Form(app, "frmMissingNoEntry"),
      lblHeading(add<ui::Label>("lblHeading")),
      dtpIssueDate(add<ui::DatePicker>("dtpIssueDate")),
      txtRSNo(add<ui::TextBox>("txtRSNo")),
      txtSystemName(add<ui::TextBox>("txtSystemName")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdView(add<ui::CommandButton>("cmdView")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      Frame1(add<ui::Frame>("Frame1")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      txtBranch(add<ui::TextBox>("txtBranch")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdCancel(add<ui::CommandButton>("cmdCancel")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    onLoad = [this] {
        // Needs this->app(): the bare name would mean the constructor's parameter, which the
        // lambda does not capture.
        dtpIssueDate.setValue(PcToday(this->app()));
        cmdSave.setEnabled(false);
        Frame1.setVisible(false);
    };
}

// The entry fields and their buttons above, the listing frame below.
void frmMissingNoEntry::LayOut() {
    setCaption("Missing/Not Used DRS No. Entry");
    move(0, 0, 6840, 8280);
    lblHeading.setCaption("Damaged/Missing Barcode DRS No. Entry");
    lblHeading.setFontBold(true);
    lblHeading.move(360, 150, 6000, 375);
    for (ui::DatePicker* picker : {&dtpIssueDate, &dtpFromDate, &dtpToDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    const FieldRow entry[] = {
        {"lblIssueDate", "Entry Date", &dtpIssueDate, 1800},
        {"lblRSNo", "Barcode DRS No.", &txtRSNo, 2400},
        {"lblSystemName", "System Name", &txtSystemName, 2400},
    };
    const int entryBottom = PlaceFieldRows(*this, {600, 2400, 450, 330}, 720, entry).bottom;
    txtRSNo.setLocked(true);
    txtSystemName.setLocked(true);
    const int buttons = entryBottom + 120;
    struct Button {
        ui::CommandButton& button;
        const char* caption;
    };
    // Each button is 1215 wide and the step is 1455, which leaves gaps of 240: the lefts are 480,
    // 1935, 3390 and 4845, and the last button ends at 6060 within the form's 6840.
    int left = 480;
    for (const Button& b : {Button{cmdNew, "&New"}, Button{cmdSave, "&Save"}, Button{cmdView, "&View"},
                            Button{cmdExit, "E&xit"}}) {
        b.button.setCaption(b.caption);
        b.button.move(left, buttons, 1215, 450);
        left += 1455;
    }

    Frame1.move(240, buttons + 600, 6240, 5160);
    const FieldRow listing[] = {
        {"lblFromDate", "From Date", &dtpFromDate, 1800},
        {"lblToDate", "To Date", &dtpToDate, 1800},
        {"lblBranch", "Branch", &txtBranch, 1800, &cmdFind, 420},
    };
    const int listingBottom = PlaceFieldRows(*this, {240, 1800, 450, 330, &Frame1}, 300, listing).bottom;
    txtBranch.setMaxLength(15);
    cmdFind.setCaption("...");
    cmdShow.setCaption("S&how");
    cmdCancel.setCaption("&Cancel");
    cmdShow.setContainer(&Frame1);
    cmdCancel.setContainer(&Frame1);
    cmdShow.move(4560, 300, 1215, 450);
    cmdCancel.move(4560, 840, 1215, 450);
    msgGrid.setContainer(&Frame1);
    // The grid starts 120 under the last field row, and the 360 taken off the height covers that
    // 120 and a margin of 240 below, the same as at the sides (240 + 5760 + 240 = 6240).
    msgGrid.move(240, listingBottom + 120, 5760, 5160 - listingBottom - 360);
    FormatMissingNoGrid();

    ui::SetTabOrder({&dtpIssueDate, &txtRSNo, &txtSystemName, &cmdNew, &cmdSave, &cmdView, &cmdExit, &dtpFromDate,
                     &dtpToDate, &txtBranch, &cmdFind, &cmdShow, &cmdCancel, &msgGrid});
}

void frmMissingNoEntry::Wire() {
    cmdNew.onClick = [this] { New(); };
    cmdSave.onClick = [this] { Save(); };
    cmdView.onClick = [this] { View(); };
    cmdExit.onClick = [this] { unload(); };
    // Enter and Esc act here only: the button the focus moves to is not
    // pressed by them as well.
    dtpFromDate.onKeyDown = [this](int& key, int) {
        // Keys other than Enter and Esc return early with their code unchanged, so the picker
        // still gets them.
        if (key == ui::key::Return) dtpToDate.setFocus();
        else if (key == ui::key::Escape) cmdCancel.setFocus();
        else return;
        key = 0;
    };
    dtpToDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) ToDateEntered();
        else if (key == ui::key::Escape) cmdCancel.setFocus();
        else return;
        key = 0;
    };
    cmdFind.onClick = [this] { FindDateAndBranch(); };
    cmdShow.onClick = [this] { Show(); };
    cmdCancel.onClick = [this] {
        Frame1.setVisible(false);
        cmdExit.setFocus();
    };
}

// Show runs this before its query, so a listing that finds nothing leaves an empty grid, not the
// rows of the one before.
void frmMissingNoEntry::FormatMissingNoGrid() {
    msgGrid.clear();
    msgGrid.setCols(3);
    msgGrid.setRows(2);
    msgGrid.setFixedRows(1);
    msgGrid.setFixedCols(0);
    const char* headings[] = {"Tran Date", "DRSNo", "System Name"};
    const int widths[] = {1200, 1400, 2100};
    for (int col = 0; col < 3; ++col) {
        msgGrid.setTextMatrix(0, col, headings[col]);
        msgGrid.setColWidth(col, widths[col]);
    }
    msgGrid.setColAlignment(1, ui::CellAlign::RightCenter);
    msgGrid.setColAlignment(2, ui::CellAlign::LeftCenter);
}

// Proposes the number after the PC's current one: with 5021 current the box shows 5022, and
// nothing is written until Save. cmdNew stays disabled while a proposal is open and comes back at
// once when no current number is found.
void frmMissingNoEntry::New() {
    cmdNew.setEnabled(false);
    dtpIssueDate.setEnabled(false);
    txtRSNo.setText("");
    txtSystemName.setText(gMachineId);
    const std::optional<std::int64_t> current = CurrentDrsNo(*gMainConnection, Trim(txtSystemName.text()));
    if (!current) {
        // Nothing to move on: the PC has printed no pre-printed sheet yet.
        app().msgBox("This DRS No is Not Found", ui::MsgIcon::Information);
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
        return;
    }
    txtRSNo.setText(std::to_string(*current + 1));
    cmdSave.setEnabled(true);
    cmdSave.setFocus();
}

// Both answers end the entry: No writes nothing, yet Save is disabled and New is enabled as after
// Yes. The boxes are locked, so the values written are those New put there.
void frmMissingNoEntry::Save() {
    if (app().msgBox("Are You Sure to Save", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo) == ui::MsgResult::Yes)
        gMainConnection->execute(kSetCurrent, {TypedKey(txtRSNo.text()),
                                               Trim(txtSystemName.text())});
    cmdSave.setEnabled(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

void frmMissingNoEntry::View() {
    const auto today = PcToday(app());
    dtpFromDate.setValue(today);
    dtpToDate.setValue(today);
    Frame1.setVisible(true);
    dtpToDate.setFocus();
}

void frmMissingNoEntry::ToDateEntered() {
    // Equal dates pass, for a listing of one day. Show does not repeat this test; a reversed range
    // there matches no row and ends in its message.
    if (dtpFromDate.date() > dtpToDate.date()) {
        app().msgBox("Select Correct From/To Date", ui::MsgIcon::Information);
        dtpToDate.setFocus();
        return;
    }
    cmdFind.setFocus();
}

void frmMissingNoEntry::FindDateAndBranch() {
    // The help window hands its choice back through these shared strings. They are emptied first
    // because an empty first value is read below as no choice, and an old value would pass for a
    // new one.
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    frmHelp3 help(app());
    help.GridExecute(kDatesAndBranches, {PickedDay(dtpFromDate), PickedDay(dtpToDate)}, "TranDate", "Branch", "",
                     "Missing/Damage DRS No.", "Tran Date", "Branch", "", "TBL_MISSING_BAR_DRSNO");
    if (Trim(gLookupValue1).empty()) return;
    txtBranch.setText(gLookupValue2);
    cmdShow.setFocus();
}

void frmMissingNoEntry::Show() {
    FormatMissingNoGrid();
    const std::string branch = Trim(txtBranch.text());
    const db::DateTime from = PickedDay(dtpFromDate);
    const db::DateTime to = PickedDay(dtpToDate);
    db::Recordset rows = branch.empty() ? gMainConnection->query(kAllBranches, {from, to})
                                        : gMainConnection->query(kOneBranch, {from, to, branch});
    if (rows.eof()) {
        app().msgBox("There is No Records", ui::MsgIcon::Information);
        cmdCancel.setFocus();
        return;
    }
    // One row more than the records, for the headings in row 0: three records make four rows,
    // filled from row 1.
    msgGrid.setRows(static_cast<int>(rows.recordCount()) + 1);
    for (int row = 1; !rows.eof(); rows.moveNext(), ++row)
        for (int col = 0; col < 3; ++col)
            msgGrid.setTextMatrix(row, col, rows.field(static_cast<std::size_t>(col)).asText());
    msgGrid.setRow(1);
    msgGrid.setVisible(true);
}

} // namespace despatchly::runsheet
