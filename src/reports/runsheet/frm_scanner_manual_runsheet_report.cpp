/*
 * Looks up one run sheet of a date, by typed number or from a list, and shows its lines in a grid
 * that can be searched for a consignment. The Enter button starts a round that goes through date,
 * number and Screen. A typed number is looked up by numberEntered, one from the list is taken over
 * by listPicked, and both end with Screen enabled. ShowRunsheetLines then fills the grid, and
 * find() searches the grid's cells without another query. Number, date and the shared
 * gRunsheetMode together select the run sheet.
 */
#include "reports/runsheet/frm_scanner_manual_runsheet_report.h"

#include <array>

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/decimal_fields.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;

namespace {

// Reads RunsheetMaster alone, so a typed number is accepted even when its area has no row in
// Run_AreaMaster. The inner join of kRunsheets keeps such a run sheet out of the list.
constexpr const char* kRunsheet =
    "SELECT RunsheetNo FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? AND RunsheetMode = ?";
// The placeholders are mode, then date, whereas kRunsheet and kLines take number, date and mode;
// the argument lists must keep to these orders.
constexpr const char* kRunsheets =
    "SELECT m.RunsheetNo, a.AreaName FROM RunsheetMaster m JOIN Run_AreaMaster a ON a.AreaCode = m.AreaCode "
    "WHERE m.RunsheetMode = ? AND m.RunsheetDate = ? ORDER BY m.RunsheetNo";
constexpr const char* kLines =
    "SELECT AreaCode, StaffCode, SerialNo, Origin, ConsignmentNo FROM RunsheetDetails "
    "WHERE RunsheetNo = ? AND RunsheetDate = ? AND RunsheetMode = ? ORDER BY SerialNo";
constexpr const char* kAreaName = "SELECT AreaName FROM Run_AreaMaster WHERE AreaCode = ?";
constexpr const char* kNumberLabel = "Runsheet No.";

std::string textOf(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

// Backspace, Return and Escape have to be let through along with the digits, because the key press
// handler drops whatever is refused here. Point and space pass too; the text as a whole is judged
// later by numberFits.
bool numberKey(int keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == ' ' ||
           keyAscii == ui::key::Back || keyAscii == ui::key::Return || keyAscii == ui::key::Escape;
}

} // namespace

frmScannerManualRunsheetReport::frmScannerManualRunsheetReport(ui::Application& app, gfx::Printers& printers,
                                                               std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmScannerManualRunsheetReport"),
      lblTitle(add<ui::Label>("lblTitle")),
      cmdEnter(add<ui::CommandButton>("cmdEnter")),
      lblRunsheetDate(add<ui::Label>("lblRunsheetDate")),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      lblRunsheetNo(add<ui::Label>("lblRunsheetNo")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      cmdScreen(add<ui::CommandButton>("cmdScreen")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      fraRunsheetNo(add<ui::Frame>("fraRunsheetNo")),
      lstRunsheetClose(add<ui::ListBox>("lstRunsheetClose")),
      fraRunSheet(add<ui::Frame>("fraRunSheet")),
      msgRunSheet(add<ui::FlexGrid>("msgRunSheet")),
      lblfraAreaCodeValue(add<ui::Label>("lblfraAreaCodeValue")),
      lblfraStaffCodeValue(add<ui::Label>("lblfraStaffCodeValue")),
      lblFind(add<ui::Label>("lblFind")),
      fraFind(add<ui::Frame>("fraFind")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      cmdFraFind(add<ui::CommandButton>("cmdFraFind")),
      cmdFraCancel(add<ui::CommandButton>("cmdFraCancel")) {
    build();
    // The resting state: Enter and Exit can be used, the date, the number and Screen cannot, and
    // the three frames are hidden.
    onLoad = [this] {
        loadBackground();
        setToday({&dtpRunsheetDate});
        cmdScreen.setEnabled(false);
        txtRunsheetNo.setText("");
        fraRunsheetNo.setVisible(false);
        ControlEnable(false);
        DefaultControlStatus(true);
        fraRunSheet.setVisible(false);
        fraFind.setVisible(false);
    };
    onActivate = [this] { focusFirst({&cmdEnter}); };
    wireKeys();
    // Begins a new round whatever the last one left behind: the date returns to today and the old
    // number is cleared.
    cmdEnter.onClick = [this] {
        ControlEnable(true);
        DefaultControlStatus(true);
        setToday({&dtpRunsheetDate});
        txtRunsheetNo.setText("");
        dtpRunsheetDate.setFocus();
    };
    cmdScreen.onClick = [this] {
        // Checked again because a typed number can still be edited after numberEntered has enabled
        // Screen.
        if (!numberFits()) return;
        DefaultControlStatus(true);
        // The frame is shown ahead of the focus change below, since the grid inside it cannot take
        // the focus while hidden.
        fraRunSheet.setVisible(true);
        guarded([this] { ShowRunsheetLines(); });
        msgRunSheet.setColSel(3);
        msgRunSheet.setFocus();
    };
    cmdFraFind.onClick = [this] { find(); };
    // The typed values may stay, because F3 in the grid empties both boxes whenever it opens the
    // frame.
    cmdFraCancel.onClick = [this] {
        fraFind.setVisible(false);
        msgRunSheet.setFocus();
    };
    cmdExit.onClick = [this] { unload(); };
}

void frmScannerManualRunsheetReport::build() {
    setCaption("Scanner Manual RunSheet Report");
    move(0, 0, 10200, 8400);
    lblTitle.setCaption("Scanner Manual RunSheet Report");
    lblTitle.move(2880, 120, 4440, 360);
    cmdEnter.setCaption("&Enter");
    cmdEnter.move(480, 660, 1215, 450);
    lblRunsheetDate.setCaption("Runsheet Date");
    lblRunsheetDate.move(1920, 720, 1320, 300);
    dtpRunsheetDate.move(3240, 660, 1800, 360);
    ShowDayMonthYear({&dtpRunsheetDate});
    lblRunsheetNo.setCaption(kNumberLabel);
    lblRunsheetNo.move(5280, 720, 1200, 300);
    txtRunsheetNo.move(6480, 660, 1440, 360);
    cmdScreen.setCaption("&Screen");
    cmdScreen.move(8160, 660, 1215, 450);
    fraRunsheetNo.setCaption("Runsheet No    Area Name");
    fraRunsheetNo.move(5280, 1200, 4560, 3000);
    lstRunsheetClose.setContainer(&fraRunsheetNo);
    // A fixed-width font keeps the blank-padded number and area name of the entries in straight
    // columns.
    lstRunsheetClose.setFontName("Courier New");
    lstRunsheetClose.move(120, 360, 4320, 2520);
    fraRunSheet.move(360, 1320, 9480, 5880);
    // Once contained, the children are placed relative to the frame: the grid at 120, 660 lies
    // inside fraRunSheet and not at the edge of the form. They also show and hide with it, which
    // is why the handlers switch only the frames.
    for (ui::Control* child : std::array<ui::Control*, 4>{&msgRunSheet, &lblfraAreaCodeValue, &lblfraStaffCodeValue,
                                                          &lblFind})
        child->setContainer(&fraRunSheet);
    lblfraAreaCodeValue.move(1320, 240, 3000, 300);
    lblfraStaffCodeValue.move(6000, 240, 3000, 300);
    msgRunSheet.move(120, 660, 9240, 4560);
    lblFind.setCaption("F3 - Find");
    lblFind.move(120, 5340, 1500, 300);
    fraFind.setCaption("Find Fast");
    fraFind.move(2400, 2400, 5040, 2160);
    for (ui::Control* child : std::array<ui::Control*, 4>{&txtConsignmentNo, &txtOrigin, &cmdFraFind, &cmdFraCancel})
        child->setContainer(&fraFind);
    txtConsignmentNo.move(1800, 360, 2400, 360);
    txtOrigin.move(1800, 840, 1200, 360);
    cmdFraFind.setCaption("&Find");
    cmdFraFind.move(1200, 1440, 1215, 450);
    cmdFraCancel.setCaption("&Cancel");
    cmdFraCancel.move(2640, 1440, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(8160, 7440, 1215, 450);
    ui::SetTabOrder({&cmdEnter, &dtpRunsheetDate, &txtRunsheetNo, &cmdScreen, &cmdExit});
    FormatRunsheetGrid();
}

void frmScannerManualRunsheetReport::wireKeys() {
    defaultOnFocus(dtpRunsheetDate);
    OnKeyDown(dtpRunsheetDate, {{ui::key::Return,
                                 [this] {
                                     if (!inWorkingMonth(dtpRunsheetDate, WorkingDay::Picked)) return;
                                     // Keeps the accepted date from changing while a number is
                                     // chosen, as the later queries read it from the picker again.
                                     // Up in the number box enables it again.
                                     dtpRunsheetDate.setEnabled(false);
                                     txtRunsheetNo.setFocus();
                                 }},
                                {ui::key::Escape, [this] {
                                     cmdEnter.setEnabled(true);
                                     cmdEnter.setFocus();
                                 }}});
    // box is captured by value because the loop variable is gone by the time the handlers run.
    for (ui::TextBox* box : {&txtRunsheetNo, &txtConsignmentNo, &txtOrigin}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    txtRunsheetNo.onKeyPress = [](int& keyAscii) {
        // A key code of 0 discards the key.
        if (!numberKey(keyAscii)) keyAscii = 0;
    };
    // Shared by F3 and by Enter without a number. The handlers keep their own copies, and those
    // hold nothing but this, so they remain valid after wireKeys returns.
    const auto showList = [this] { guarded([this] { LoadRunsheetNo(lstRunsheetClose); }); };
    OnKeyDown(txtRunsheetNo, {{ui::key::Return,
                               [this, showList] {
                                   // An empty box or a 0 asks for the list; another number is
                                   // looked up directly.
                                   if (ui::leadingNumber(txtRunsheetNo.text()) != 0)
                                       guarded([this] { numberEntered(); });
                                   else
                                       showList();
                               }},
                              {ui::key::F3, showList},
                              {ui::key::Up,
                               [this] {
                                   dtpRunsheetDate.setEnabled(true);
                                   dtpRunsheetDate.setFocus();
                               }},
                              {ui::key::Escape, [this] {
                                   fraRunsheetNo.setVisible(false);
                                   DefaultControlStatus(true);
                                   cmdEnter.setEnabled(true);
                                   cmdEnter.setFocus();
                               }}});
    OnKeyDown(lstRunsheetClose, {{ui::key::Return, [this] { listPicked(); }},
                                 {ui::key::Escape, [this] {
                                      fraRunsheetNo.setVisible(false);
                                      txtRunsheetNo.setText("");
                                      txtRunsheetNo.setEnabled(true);
                                      txtRunsheetNo.setFocus();
                                  }}});
    OnKeyDown(msgRunSheet, {{ui::key::F3,
                             [this] {
                                 fraFind.setVisible(true);
                                 // Emptied on opening, so that a value left from the previous
                                 // search does not narrow the next one.
                                 txtConsignmentNo.setText("");
                                 txtOrigin.setText("");
                                 txtConsignmentNo.setFocus();
                             }},
                            {ui::key::Escape, [this] {
                                 fraRunSheet.setVisible(false);
                                 cmdExit.setFocus();
                             }}});
    txtConsignmentNo.onKeyPress = [](int& keyAscii) { BlockSymbolKeys(keyAscii); };
    txtOrigin.onKeyPress = [](int& keyAscii) {
        // Capitals are made before the filter sees the key: "d" is 100, less 32 gives 68, "D".
        // find() compares origins exactly, so a small letter would miss an origin stored in
        // capitals.
        if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
        keyAscii = FilterLetterKey(keyAscii);
    };
    OnKeyDown(txtConsignmentNo,
              {{ui::key::Return, [this] { txtOrigin.setFocus(); }}, {ui::key::Escape, [this] { closeFind(true); }}});
    OnKeyDown(txtOrigin, {{ui::key::Up, [this] { txtConsignmentNo.setFocus(); }},
                          {ui::key::Return, [this] { cmdFraFind.setFocus(); }},
                          {ui::key::Escape, [this] { closeFind(true); }}});
}

void frmScannerManualRunsheetReport::ControlEnable(bool on) {
    dtpRunsheetDate.setEnabled(on);
    txtRunsheetNo.setEnabled(on);
}

// Enter and Screen are set as opposites: true is the state before a number is accepted, false the
// one after it. A caller that wants both enabled has to switch on the other one afterwards, as
// listPicked does. Exit stays enabled either way.
void frmScannerManualRunsheetReport::DefaultControlStatus(bool on) {
    cmdEnter.setEnabled(on);
    cmdScreen.setEnabled(!on);
    cmdExit.setEnabled(true);
}

// Only whether BoxWhole gives a value counts here. The value is dropped, and the queries read the
// box again.
bool frmScannerManualRunsheetReport::numberFits() {
    return BoxWhole(txtRunsheetNo, kNumberLabel, kWholeColumnMax).has_value();
}

void frmScannerManualRunsheetReport::numberEntered() {
    if (!numberFits()) return;
    // The box's numeric value as it stands: one with a fraction is no run
    // sheet's number.
    const db::Recordset found = gMainConnection->query(
        kRunsheet, {ui::leadingNumber(txtRunsheetNo.text()), dateOf(dtpRunsheetDate), gRunsheetMode});
    // The number may exist under another date or mode and still end here. The box is cleared and
    // the focus goes to Enter for a new round.
    if (found.eof()) {
        tellNoRows("There is no Such Runsheet No Available on this Date");
        txtRunsheetNo.setText("");
        DefaultControlStatus(true);
        cmdEnter.setFocus();
        return;
    }
    // Set one by one because DefaultControlStatus would switch one of the two off; the user may go
    // on to the lines or start again.
    cmdEnter.setEnabled(true);
    cmdScreen.setEnabled(true);
    cmdScreen.setFocus();
}

void frmScannerManualRunsheetReport::LoadRunsheetNo(ui::ListBox& list) {
    // Shown first because the list must be visible to take the focus at the end; without entries
    // the frame is hidden again before the message.
    fraRunsheetNo.setVisible(true);
    list.clear();
    // An entry is the number padded to 10, four blanks and the area name padded to 30, 44
    // characters in all. listPicked cuts the number out of the first 10, so that width must be
    // changed in both places.
    for (db::Recordset rows = gMainConnection->query(kRunsheets, {gRunsheetMode, dateOf(dtpRunsheetDate)});
         !rows.eof(); rows.moveNext())
        list.addItem(LeftField(textOf(rows["RunsheetNo"]), 10) + "    " + LeftField(textOf(rows["AreaName"]), 30));
    if (list.listCount() == 0) {
        fraRunsheetNo.setVisible(false);
        tellNoRows("There is no Runsheet No.", "Alert Message");
        // With nothing to choose from, date and number are switched off and the way on leads
        // through Enter, which enables them again.
        ControlEnable(false);
        DefaultControlStatus(true);
        cmdEnter.setFocus();
        return;
    }
    // The first entry is selected in advance, so Enter alone picks it.
    list.setListIndex(0);
    list.setFocus();
}

void frmScannerManualRunsheetReport::listPicked() {
    // The index is negative when no entry is selected, and then there is no text to cut.
    if (lstRunsheetClose.listIndex() < 0) return;
    const std::string item = lstRunsheetClose.list(lstRunsheetClose.listIndex());
    // For run sheet 1204 the first ten characters are the number and six blanks, and Trim leaves
    // "1204". No lookup follows, because the list was read for the same date and mode.
    txtRunsheetNo.setText(Trim(item.substr(0, 10)));
    txtRunsheetNo.setLocked(true);
    txtRunsheetNo.setEnabled(false);
    fraRunsheetNo.setVisible(false);
    // Enables Screen, which must happen before it is given the focus, but turns Enter off; the
    // next line turns that on again.
    DefaultControlStatus(false);
    cmdEnter.setEnabled(true);
    cmdScreen.setFocus();
}

void frmScannerManualRunsheetReport::FormatRunsheetGrid() {
    msgRunSheet.setEnabled(true);
    msgRunSheet.setVisible(true);
    // Column 0 has no width and is fixed, so the visible data begin in column 1. find() relies on
    // the consignment number being in column 2 and the origin in column 3.
    const std::array<GridColumn, 4> columns = {GridColumn{"", 0}, GridColumn{"SlNo.", 2500},
                                               GridColumn{"Con.No", 2000}, GridColumn{"Origin", 2000}};
    LayoutGrid(msgRunSheet, columns);
    msgRunSheet.setFixedCols(1);
    for (int c = 1; c < 4; ++c) msgRunSheet.setColAlignment(c, ui::CellAlign::LeftCenter);
    // The dashes remain when no lines are found, so the area and staff of an earlier run sheet do
    // not linger.
    lblfraAreaCodeValue.setCaption("-");
    lblfraStaffCodeValue.setCaption("-");
}

void frmScannerManualRunsheetReport::ShowRunsheetLines() {
    FormatRunsheetGrid();
    db::Recordset lines = gMainConnection->query(
        kLines, {TypedKey(txtRunsheetNo.text()), dateOf(dtpRunsheetDate), gRunsheetMode});
    if (lines.eof()) {
        tellNoRows("No Record Found", "Kimbrelo");
        cmdEnter.setFocus();
        return;
    }
    // Area and staff come from the first line and stand for the whole run sheet. They must be read
    // before the loop moves the recordset to its end.
    const std::string area = textOf(lines["AreaCode"]);
    lblfraStaffCodeValue.setCaption(textOf(lines["StaffCode"]));
    GridRows rows(msgRunSheet);
    for (; !lines.eof(); lines.moveNext())
        rows.add({"", textOf(lines["SerialNo"]), textOf(lines["ConsignmentNo"]), textOf(lines["Origin"])});
    const db::Recordset name = gMainConnection->query(kAreaName, {area});
    // An area without a row in Run_AreaMaster is shown by its code; a row with a null name gives
    // an empty caption.
    lblfraAreaCodeValue.setCaption(name.eof() ? area : textOf(name["AreaName"]));
}

void frmScannerManualRunsheetReport::closeFind(bool emptyBoxes) {
    fraFind.setVisible(false);
    if (emptyBoxes) {
        txtConsignmentNo.setText("");
        txtOrigin.setText("");
    }
    // Back in the grid, F3 opens the search again and Escape closes the run sheet.
    msgRunSheet.setFocus();
}

// Goes through the grid from the top and stops at the first line that meets the conditions. An
// empty box sets no condition; if both are empty the loop does not run and the message for no
// match appears.
void frmScannerManualRunsheetReport::find() {
    const std::string number = Trim(txtConsignmentNo.text());
    const std::string origin = Trim(txtOrigin.text());
    const double wanted = ui::leadingNumber(number);
    // Leaves out the heading row and the row after the last line: a grid of 12 rows has its lines
    // in rows 1 to 10.
    const int lines = msgRunSheet.rows() - 2;
    int found = 0;
    for (int r = 1; r <= lines && found == 0 && !(number.empty() && origin.empty()); ++r) {
        // Compared as numbers, so 0045 finds 45. The origin is compared as text and must be equal
        // apart from outer blanks.
        const bool numberMatches = ui::leadingNumber(Trim(msgRunSheet.textMatrix(r, 2))) == wanted;
        const bool originMatches = Trim(msgRunSheet.textMatrix(r, 3)) == origin;
        if ((number.empty() || numberMatches) && (origin.empty() || originMatches)) found = r;
    }
    fraFind.setVisible(false);
    if (found == 0) {
        tellNoRows("No Matches Found, Try Again");
        msgRunSheet.setFocus();
        return;
    }
    // Brings the line into view, then makes column 1 current and extends the selection to column
    // 3, so that the visible line is marked as a whole.
    msgRunSheet.setTopRow(found);
    msgRunSheet.setRow(found);
    msgRunSheet.setCol(1);
    msgRunSheet.setRowSel(found);
    msgRunSheet.setColSel(3);
    msgRunSheet.setFocus();
}

} // namespace despatchly::reports
