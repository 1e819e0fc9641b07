/*
 * Corrects the stored lines of one consignment, cell by cell, in a grid. The user picks a date, a
 * consignment and a load; ConsignmentEntered keeps the split code and lists the loads, and
 * LoadEntered shows the header and fills the grid. From then on the grid's events drive the work:
 * the value before a change is kept in previous_, and AfterColUpdate passes the change to
 * ChangeConsignmentLines, then reloads the lines or puts the old value back. The header has to be
 * read before a cell can be stored, because the change is written for headerDay_.
 */
#include "runsheet/maintenance/frm_edit_runsheet.h"

#include "common/database_failure.h"
#include "common/field_rows.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "platform/db/error.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/maintenance/field_keys.h"
#include "runsheet/maintenance/line_pick.h"
#include "runsheet/maintenance/saved_line_checks.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNotShown = " -";
constexpr const char* kHeaderDateFormat = "dd-MMM-yyyy";

// One grid column: the caption shown, the name of the field it is bound to and its width.
struct GridHeading {
    const char* caption;
    const char* field;
    int width;  // twips
};
// An entry's position is its column number, so the order must match kLineOrigin, kLineNumber and
// the other line columns. Fewer than kLineColumns entries would still compile, leaving null
// captions. The widths add up to 11000, which fits the grid's 11760.
constexpr std::array<GridHeading, kLineColumns> kHeadings = {{{"Origin", "Origin", 1200},
                                                              {"Consign.No", "ConsignmentNo", 1800},
                                                              {"Consignee Name", "ConsigneeName", 2700},
                                                              {"Address1", "ConsigneeAddress1", 2800},
                                                              {"Address2", "ConsigneeAddress2", 2500}}};

} // namespace

// Opens idle: the date, consignment and load fields are disabled and the line frame is hidden
// until "&Edit" and a chosen load bring them into use.
frmEditRunsheet::frmEditRunsheet(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmEditRunsheet"),
      lblHeading(add<ui::Label>("lblHeading")),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      cboLoad(add<ui::ComboBox>("cboLoad")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      fraConNo(add<ui::Frame>("fraConNo")),
      lblRSDate(add<ui::Label>("lblRSDate")),
      lblRSNo(add<ui::Label>("lblRSNo")),
      lblAreaCode(add<ui::Label>("lblAreaCode")),
      lblStaffCode(add<ui::Label>("lblStaffCode")),
      lblRunsheetMode(add<ui::Label>("lblRunsheetMode")),
      lblLoadDetails(add<ui::Label>("lblLoadDetails")),
      dgdRunsheet(add<ui::DataGrid>("dgdRunsheet")),
      lblEscCancel(add<ui::Label>("lblEscCancel")) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    ShowToday(app, dtpRunsheetDate);
    ControlEnable(false);
    DefaultControlStatus(true);
    fraConNo.setVisible(false);
    txtConsignmentNo.setEnabled(false);
    cboLoad.setEnabled(false);
}

// The three selection fields in a column with the buttons under them; the
// line frame below, its header labels in three pairs of rows over the grid.
void frmEditRunsheet::LayOut() {
    setCaption("The Tarvolan  -  ConsignmentNo wise Edit ");
    move(0, 0, 12600, 7200);
    LayOutLinePick(lblHeading, "ConsignmentNo wise Edit", 3600, dtpRunsheetDate, cboLoad);
    constexpr int kRowHeight = 420, kBoxHeight = 330;
    const FieldRow fields[] = {
        {"lblRunsheetDate", "Runsheet Date", &dtpRunsheetDate, 1800},
        {"lblConsignmentNo", "ConsignmentNo.", &txtConsignmentNo, 2400},
        {"lblLoad", " Load Details ", &cboLoad, 1800},
    };
    const int bottom = PlaceFieldRows(*this, {240, 1800, kRowHeight, kBoxHeight}, 600, fields).bottom;
    cmdEdit.setCaption(" &Edit");
    cmdEdit.move(4680, 600, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(4680, 1200, 1215, 450);

    // The frame hangs 120 under the selection fields, and its contents are placed relative to it.
    // Two header rows of 360 from 240 end at 960, the grid runs from 1080 to 3960 and the Esc
    // label from 4020 to 4320, inside the height of 4440.
    fraConNo.move(240, bottom + 120, 12000, 4440);
    const FieldRow left[] = {{"lblRSDateCaption", " Runsheet Date :", &lblRSDate, 1800},
                             {"lblRSNoCaption", " RunsheetNo  :", &lblRSNo, 1800}};
    const FieldRow middle[] = {{"lblAreaCodeCaption", " AreaCode  :", &lblAreaCode, 1800},
                               {"lblStaffCodeCaption", " Staff Code  :", &lblStaffCode, 1800}};
    const FieldRow right[] = {{"lblRunsheetModeCaption", " Runsheet Mode  :", &lblRunsheetMode, 1800},
                              {"lblLoadDetailsCaption", " Load Details  : ", &lblLoadDetails, 1800}};
    PlaceFieldRows(*this, {120, 1800, 360, 300, &fraConNo}, 240, left);
    PlaceFieldRows(*this, {3840, 5280, 360, 300, &fraConNo}, 240, middle);
    PlaceFieldRows(*this, {7320, 9000, 360, 300, &fraConNo}, 240, right);
    for (ui::Label* label : {&lblRSDate, &lblRSNo, &lblAreaCode, &lblStaffCode, &lblRunsheetMode, &lblLoadDetails})
        label->setCaption(kNotShown);
    dgdRunsheet.setContainer(&fraConNo);
    dgdRunsheet.move(120, 1080, 11760, 2880);
    lblEscCancel.setContainer(&fraConNo);
    lblEscCancel.setCaption("Esc-Cancel");
    lblEscCancel.move(120, 4020, 1500, 300);
}

void frmEditRunsheet::Wire() {
    // The handlers below take copies of this one, since the local variable is gone once Wire
    // returns.
    const auto escapeToIdle = EscapeTo([this] { ToIdle(cmdExit); });
    cmdEdit.onClick = [this] { Edit(); };
    cmdExit.onClick = [this] { unload(); };
    dtpRunsheetDate.onGotFocus = [this] { DefaultPickerDate(dtpRunsheetDate); };
    dtpRunsheetDate.onKeyDown = EnterOrEscape(escapeToIdle, [this] { DateEntered(); });
    txtConsignmentNo.onKeyDown = [escapeToIdle](int& key, int) { escapeToIdle(key); };
    WireConsignmentBox(txtConsignmentNo, [this] { ConsignmentEntered(); });
    // Enter on a blank load does nothing, so the grid is not filled before a load has been chosen.
    cboLoad.onKeyDown = EnterOrEscape(escapeToIdle, [this] {
        if (!TrimBlanks(cboLoad.text()).empty())
            LoadEntered();
    });
    dgdRunsheet.onKeyDown = [this](int& key, int) {
        if (key != ui::key::Escape)
            return;
        key = 0;
        // An unfinished cell edit is dropped before the frame is hidden and the focus leaves the
        // grid. Unlike Escape in the selection fields, which goes to "E&xit", this returns to
        // "&Edit" for the next consignment.
        dgdRunsheet.cancelEdit();
        fraConNo.setVisible(false);
        ToIdle(cmdEdit);
    };
    dgdRunsheet.onKeyPress = [this](int& key) { GridKeyPress(key); };
    // Runs before the new text goes into the row and is the one point where the old value can be
    // caught. The range check comes first because at() throws on an index outside the array.
    dgdRunsheet.onBeforeColUpdate = [this](int col, const std::string& oldValue, bool&) {
        if (col >= 0 && col < kLineColumns)
            previous_.at(static_cast<std::size_t>(col)) = oldValue;
    };
    dgdRunsheet.onAfterColUpdate = [this](int col) {
        AfterColUpdate(col);
    };
}

void frmEditRunsheet::ControlEnable(bool enable) { dtpRunsheetDate.setEnabled(enable); }

// The flag is ignored: "E&xit" is enabled whichever value is passed.
void frmEditRunsheet::DefaultControlStatus(bool) { cmdExit.setEnabled(true); }

// Starts a new selection: the three fields are enabled, the consignment and the load list emptied
// and the date set to today.
void frmEditRunsheet::Edit() {
    ControlEnable(true);
    txtConsignmentNo.setEnabled(true);
    cboLoad.setEnabled(true);
    dtpRunsheetDate.setFocus();
    txtConsignmentNo.setText("");
    cboLoad.clear();
    ShowToday(app(), dtpRunsheetDate);
}

// Disables the three selection fields and leaves the focus on the control the caller names.
void frmEditRunsheet::ToIdle(ui::Control& focus) {
    ControlEnable(false);
    txtConsignmentNo.setEnabled(false);
    cboLoad.setEnabled(false);
    focus.setFocus();
}

// A branch works on its own days; the main office only in the month of its
// monthly database.
void frmEditRunsheet::DateEntered() {
    if (!gMainOffice || !InWorkingMonth(dtpRunsheetDate))
        return;
    // The date is locked once it is accepted here, because later steps read the day from the
    // picker again.
    ControlEnable(false);
    txtConsignmentNo.setFocus();
}

void frmEditRunsheet::ConsignmentEntered() {
    auto refuse = [this] {
        txtConsignmentNo.setText("");
        txtConsignmentNo.setFocus();
    };
    const CheckedCode code = CheckConsignmentCode(txtConsignmentNo.text(), kManualCodeRules);
    if (code.verdict != CodeVerdict::Accepted)
        return refuse();
    origin_ = code.origin;
    number_ = code.consignmentNo;
    // The load is still to be chosen, so its field is filled with 0 and the search goes by day,
    // origin and number.
    const std::vector<std::string> loads =
        LoadsOfConsignment(*gMainConnection, {PickerDay(dtpRunsheetDate), origin_, number_, 0});
    if (loads.empty()) {
        // The message uses code.number, the text form of the number; consignmentNo is its integer
        // form.
        app().msgBox("Consignmentno : " + code.number + "  Not Found in Runsheet", ui::MsgIcon::Information);
        return refuse();
    }
    ListLoads(cboLoad, loads);
}

// Built from the last accepted code, not from the text now in the consignment box, while the day
// and the load are read from their controls at each call.
ConsignmentLines frmEditRunsheet::Selected() const {
    return {PickerDay(dtpRunsheetDate), origin_, number_, LoadValue(cboLoad.text())};
}

void frmEditRunsheet::LoadEntered() {
    fraConNo.setVisible(true);
    dgdRunsheet.setEnabled(true);
    // The header comes before the grid, as it sets the headerDay_ that AfterColUpdate needs.
    ShowLineHeader();
    LoadGrid(Selected());
}

void frmEditRunsheet::ShowLineHeader() {
    const std::optional<LineHeader> header = FindLineHeader(*gMainConnection, Selected());
    if (!header)
        return;
    // Kept as a date besides the caption, so that a change is written with the value read from the
    // database and not with one parsed back from text.
    headerDay_ = header->runsheetDate;
    lblRSDate.setCaption(FormatDay(header->runsheetDate, kHeaderDateFormat));
    lblRSNo.setCaption(header->runsheetNo);
    lblAreaCode.setCaption(header->areaCode);
    lblStaffCode.setCaption(header->staffCode);
    lblRunsheetMode.setCaption(header->runsheetMode);
    lblLoadDetails.setCaption(header->loadDetails);
}

// Takes the lines to show as a parameter instead of calling Selected, because a stored change of
// origin or number can leave the line under a different code, which AfterColUpdate passes in.
void frmEditRunsheet::LoadGrid(const ConsignmentLines& lines) {
    rows_ = std::make_shared<ConsignmentLineRows>(*gMainConnection, lines);
    dgdRunsheet.setRowSource(rows_);
    // The last line becomes the current one; with no lines the row would be -1, so it is left
    // alone.
    if (rows_->rowCount() > 0)
        dgdRunsheet.setRow(rows_->rowCount() - 1);
    GridFormat();
    dgdRunsheet.setFocus();
}

void frmEditRunsheet::GridFormat() {
    fraConNo.setVisible(true);
    dgdRunsheet.setColumnCount(kLineColumns);
    for (int col = 0; col < kLineColumns; ++col) {
        const GridHeading& heading = kHeadings[static_cast<std::size_t>(col)];
        ui::DataGridColumn column;
        column.caption = heading.caption;
        column.dataField = heading.field;
        column.width = heading.width;
        dgdRunsheet.setColumn(col, std::move(column));
    }
}

void frmEditRunsheet::GridKeyPress(int& key) {
    if (key == ui::ascii::Escape) {
        key = 0;  // the key going down has closed the frame
        return;
    }
    // Which characters are let through depends on the column being edited.
    FilterLineCellKey(dgdRunsheet.col(), key);
}

// Stores one changed cell. The row already holds the new text here: if number 1001 is overtyped
// with 1002, rowNumber and text are both "1002", and previous alone still says "1001".
void frmEditRunsheet::AfterColUpdate(int col) {
    const int row = dgdRunsheet.row();
    // Nothing is written without loaded rows, a current row, a column in range and a header day.
    if (!rows_ || row < 0 || col < 0 || col >= kLineColumns || !headerDay_)
        return;
    CellChange change;
    change.day = *headerDay_;
    change.load = LoadValue(cboLoad.text());
    change.rowOrigin = rows_->value(row, kLineOrigin).value_or("");
    change.rowNumber = rows_->value(row, kLineNumber).value_or("");
    change.column = col;
    change.previous = previous_.at(static_cast<std::size_t>(col));
    change.text = rows_->value(row, col).value_or("");
    // The lines read again as stored show the cell's previous value.
    auto putBack = [this] { dgdRunsheet.refresh(); };
    // Declared outside the try block because the switch after it needs the result.
    ChangeOutcome outcome;
    try {
        outcome = ChangeConsignmentLines(*gMainConnection, change, gLocalManifestCheck);
    } catch (const db::DbError& error) {
        putBack();
        common::TellDatabaseFailure(app(), error);
        return;
    }
    switch (outcome.result) {
    case ChangeResult::Stored:
        // The lines are read again by the key the change returned.
        LoadGrid(outcome.reload);
        break;
    case ChangeResult::Refused:
        putBack();
        break;
    case ChangeResult::NotOnLocalManifest:
        // The old value is back in the grid before the message opens, so the user does not see the
        // refused text behind it.
        putBack();
        app().msgBox(NotInLocalManifestText(outcome.number));
        break;
    case ChangeResult::AlreadyExists:
        putBack();
        app().msgBox(col == kLineNumber ? "ConsignmentNo Already Exists" : "Already Exists", ui::MsgIcon::Information,
                     gCompanyName);
        break;
    }
}

} // namespace despatchly::runsheet
