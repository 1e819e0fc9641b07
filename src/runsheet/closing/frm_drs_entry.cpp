/*
 * Runs the form on which a returned run sheet is chosen and closed. New opens the fields, Enter on
 * the date leads to the number box, and Enter there runs RunsheetEntered, which checks the
 * recorded in time and the open lines, stores the run sheet in admitted_ and fills labels and
 * grid. CloseRunsheet takes number, date and branch from admitted_, after AdmittedInBox has
 * confirmed that the number box still shows that run sheet. It refuses while COD lines or scanned
 * non-delivery rows are open, then calls CloseDeliveredLines.
 */
#include "runsheet/closing/frm_drs_entry.h"

#include "common/lookup_statement.h"
#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "runsheet/closing/drs_entry_store.h"
#include "runsheet/closing/pc_date.h"
#include "runsheet/closing/runsheet_box.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kEnterRunsheet = "Enter Runsheet No";
constexpr const char* kNoTimes = "DRS Out/In Time Entry is Not Found. Enter DRS OUT/IN Time.";
constexpr const char* kNoInTime = "DRS In Time Entry is Not Found. Enter DRS IN Time.";
constexpr const char* kNotOpen = "This Runsheet No. is not Exist! Or Closed. Enter Correct Runsheet No.";
constexpr const char* kCloseQuestion = "Are You Sure to Close the Runsheet";
constexpr const char* kOpenCod = " COD Documents in this Runsheet. Kindly Close the COD Consignments One By One.";
constexpr const char* kOpenScans =
    "Some Non Delivery Documents Found in this Runsheet. Kindly Close the all Non Delivery Documents";

constexpr std::string_view kInTime = "SELECT INTIME FROM TBL_DRS_TIME_DETAILS WHERE RS_DATE = ? AND RUNSHEETNO = ?";
// A run sheet of that number and date with a line still without a reason:
// at the main office ("? = 1") any branch's, at a branch its own or one of an
// area mapped to it for delivery.
constexpr std::string_view kOpenRunsheet =
    "SELECT AreaCode, StaffCode, BranchCode FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? "
    "AND EXISTS (SELECT 1 FROM RunsheetDetails d WHERE d.RunsheetNo = RunsheetMaster.RunsheetNo "
    "AND d.RunsheetDate = RunsheetMaster.RunsheetDate AND (d.ReasonCode IS NULL OR d.ReasonCode = '')) "
    "AND (? = 1 OR BranchCode = ? OR AreaCode IN "
    "(SELECT AreaCode FROM Run_AutoDelivery_DRS_Mapping WHERE DRSBranch = ?))";
constexpr std::string_view kCountDocs =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ?";
// A null ReasonCode makes the comparison unknown, so neither null nor empty lines count. Of four
// lines with DE, null, empty and another code, the result is 1.
constexpr std::string_view kCountNonDelivered =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ? "
    "AND ReasonCode <> 'DE' AND ReasonCode <> ''";
constexpr std::string_view kLines =
    "SELECT SerialNo, Origin, ConsignmentNo, ReasonCode, Mobile_No FROM RunsheetDetails "
    "WHERE RunsheetDate = ? AND RunsheetNo = ? ORDER BY SerialNo";
// The null test is needed because null <> 'DE' is not true in SQL. Open lines therefore stay in
// the list: of lines with DE, null, empty and another code, three are returned, while
// kCountNonDelivered counts one.
constexpr std::string_view kNonDeliveredLines =
    "SELECT SerialNo, Origin, ConsignmentNo, ReasonCode, Mobile_No FROM RunsheetDetails "
    "WHERE RunsheetDate = ? AND RunsheetNo = ? AND (ReasonCode IS NULL OR ReasonCode <> 'DE') ORDER BY SerialNo";
// The number is bound after the date, as in kOpenScanRows, so CloseRunsheet can use one parameter
// list for both.
constexpr std::string_view kOpenCodLines =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetDate = ? AND Origin = 'COD' "
    "AND (ReasonCode IS NULL OR ReasonCode = '') AND RunsheetNo = ?";
// A row stops counting once WriteDrsLineOutcome sets its SCAN_STATUS to 1 for a scanned
// consignment.
constexpr std::string_view kOpenScanRows =
    "SELECT COUNT(*) FROM tbl_DRS_TIME_NON_DELVY_CONNO WHERE DRS_DATE = ? AND RS_NO = ? AND SCAN_STATUS = 0 "
    "AND CANCELSTATUS = 0";

struct GridColumn {
    const char* heading;
    int width;
};
// Column 0 has no heading and no width. Columns 1 to 5 follow the field order of kLines and
// kNonDeliveredLines, so a change to either select list must be matched here and in the loops that
// fill the grid.
constexpr GridColumn kGridColumns[] = {{"", 0},        {"S.No", 500},         {"Origin", 850},
                                       {"Con.No.", 1800}, {"Reason Code", 1500}, {"Mobile No", 1500}};

} // namespace

frmDRSEntry::frmDRSEntry(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmDRSEntry"),
      lblHeading(add<ui::Label>("lblHeading")),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      lblAreaCode(add<ui::Label>("lblAreaCode")),
      lblStaffCode(add<ui::Label>("lblStaffCode")),
      lblDocs(add<ui::Label>("lblDocs")),
      lblNDDocs(add<ui::Label>("lblNDDocs")),
      dtpDRSDate(add<ui::DatePicker>("dtpDRSDate")),
      txtReceivedBy(add<ui::TextBox>("txtReceivedBy")),
      txtReasonCode(add<ui::TextBox>("txtReasonCode")),
      txtReasonName(add<ui::TextBox>("txtReasonName")),
      txtMobileNo(add<ui::TextBox>("txtMobileNo")),
      txtCODAmt(add<ui::TextBox>("txtCODAmt")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      chkConNo(add<ui::CheckBox>("chkConNo")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblEscape(add<ui::Label>("lblEscape")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      lstReasonCode(add<ui::ListBox>("lstReasonCode")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdComplete(add<ui::CommandButton>("cmdComplete")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")) {
    LayOut();
    Wire();
    WireOutcomeFields();
    LoadBackground(*this, programFolder);
    ClearEntry();
    SetEntryEnabled(false);
    lstReasonCode.setVisible(false);
}

// The run sheet and the outcome fields in one column on the left; the grid
// of the run sheet's lines on the right with its key help and the reason
// list under it; the buttons at the foot.
void frmDRSEntry::LayOut() {
    setCaption("Pending Documents Entry.");
    move(0, 0, 12480, 7800);
    lblHeading.setCaption("Delivery Runsheet Entry - Runsheet wise");
    lblHeading.setFontBold(true);
    lblHeading.setFontSize(12);
    lblHeading.move(240, 120, 6000, 420);
    for (ui::DatePicker* picker : {&dtpRunsheetDate, &dtpDRSDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    constexpr int kRowHeight = 420, kBoxHeight = 330;
    const FieldRow fields[] = {
        {"lblRunsheetDate", "RS Date", &dtpRunsheetDate, 1700},
        {"lblRunsheetNo", "Runsheet No", &txtRunsheetNo, 1700},
        {"lblAreaCodeCaption", "Area Code", &lblAreaCode, 1700},
        {"lblStaffCodeCaption", "Staff Code", &lblStaffCode, 1700},
        {"lblDocsCaption", "Tot. No. Docs", &lblDocs, 1000},
        {"lblNDDocsCaption", "Tot. NDelvy  Docs", &lblNDDocs, 1000},
        {"lblDRSDate", "DRS Date", &dtpDRSDate, 1700},
        {"lblReceivedBy", "Received By", &txtReceivedBy, 3000},
        {"lblReasonCode", "Reason Code", &txtReasonCode, 900, &txtReasonName, 2400},
        {"lblMobileNo", "Mobile No.", &txtMobileNo, 1700},
        {"lblCODAmt", "COD Amount", &txtCODAmt, 1200},
        {"lblConsignmentNo", "Con. No.", &txtConsignmentNo, 2200},
    };
    const int fieldsBottom = PlaceFieldRows(*this, {240, 1800, kRowHeight, kBoxHeight}, 720, fields).bottom;
    txtReasonName.setLocked(true);
    // The beginning of a reason code it lists the reasons by.
    txtReasonCode.setMaxLength(TextColumnWidth("Run_ReasonMaster", "ReasonCode"));
    chkConNo.setCaption("Display ND Docs Only");
    chkConNo.move(1800, fieldsBottom, 2600, 300);

    msgGrid.move(5760, 720, 6480, 3960);
    fraIndicator.move(5760, 4800, 6480, 540);
    const std::pair<ui::Label*, const char*> hints[] = {
        {&lblEscape, "Esc - Cancel"}, {&lblEdit, "F2 - Edit"}, {&lblSelectGrid, "F3 - Select Grid"}};
    int left = 240;
    for (const auto& [label, caption] : hints) {
        label->setCaption(caption);
        label->setContainer(&fraIndicator);
        label->move(left, 210, 1800, 255);
        left += 2040;
    }
    lstReasonCode.setFontName("Courier New");
    lstReasonCode.move(5760, 5400, 6480, 1200);

    const int buttons = 6840;
    cmdNew.setCaption("&New");
    cmdNew.move(7560, buttons, 1215, 450);
    cmdComplete.setCaption("Runsheet &Close");
    cmdComplete.move(8880, buttons, 1695, 450);
    cmdReturn.setCaption("E&xit");
    cmdReturn.move(10680, buttons, 1215, 450);
}

void frmDRSEntry::Wire() {
    // SetEntryEnabled leaves the DRS date alone, so New does not reopen it and it keeps the PC
    // date that ClearEntry put in. Close stays off until RunsheetEntered admits a run sheet.
    onActivate = [this] {
        dtpDRSDate.setEnabled(false);
        cmdComplete.setEnabled(false);
        cmdNew.setEnabled(true);
        FocusIfPossible(cmdNew);
    };
    cmdNew.onClick = [this] {
        ClearEntry();
        SetEntryEnabled(true);
        cmdNew.setEnabled(false);
        dtpRunsheetDate.setFocus();
    };
    cmdReturn.onClick = [this] { unload(); };
    cmdComplete.onClick = [this] { CloseRunsheet(); };
    dtpRunsheetDate.onGotFocus = [this] { DefaultPickerDate(dtpRunsheetDate); };
    dtpRunsheetDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            DateEntered();
        } else if (key == ui::key::Escape) {
            key = 0;
            CancelEntry();
        }
    };
    WireHighlight({&txtRunsheetNo, &txtReceivedBy});
    txtRunsheetNo.onKeyPress = [this](int& key) {
        BlockSymbolKeys(key);
        if (key == ui::ascii::Return) {
            key = 0;
            RunsheetEntered();
        } else if (key == ui::ascii::Escape) {
            key = 0;
            txtRunsheetNo.setText("");
            SetEntryEnabled(false);
            cmdNew.setEnabled(true);
            cmdNew.setFocus();
        }
    };
}

// Empties the entry without changing which controls are enabled; callers follow it with
// SetEntryEnabled. Resetting admitted_ matters most, since it keeps a close from acting on the run
// sheet of the previous entry.
void frmDRSEntry::ClearEntry() {
    for (ui::TextBox* box : {&txtRunsheetNo, &txtReceivedBy, &txtReasonCode, &txtReasonName, &txtMobileNo, &txtCODAmt,
                             &txtConsignmentNo})
        box->setText("");
    for (ui::Label* label : {&lblDocs, &lblAreaCode, &lblStaffCode})
        label->setCaption("");
    dtpDRSDate.setValue(PcToday(app()));
    dtpRunsheetDate.setValue(PcToday(app()));
    FormatEntryGrid();
    admitted_.reset();
    picked_.reset();
    editMode_ = false;
}

// Covers the input boxes, the run sheet date and the grid. The buttons and the DRS date are left
// to the caller.
void frmDRSEntry::SetEntryEnabled(bool on) {
    for (ui::TextBox* box : {&txtRunsheetNo, &txtReceivedBy, &txtReasonCode, &txtReasonName, &txtMobileNo, &txtCODAmt,
                             &txtConsignmentNo})
        box->setEnabled(on);
    dtpRunsheetDate.setEnabled(on);
    msgGrid.setEnabled(on);
}

void frmDRSEntry::CancelEntry() {
    SetEntryEnabled(false);
    fraIndicator.setVisible(false);
    lstReasonCode.setVisible(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

// Shrinking to the heading row before growing to two drops the rows of an earlier load. The clear
// then empties what remains, which is why the headings are written again after it. The two key
// hints are hidden along with the old rows.
void frmDRSEntry::FormatEntryGrid() {
    msgGrid.setRows(1);
    msgGrid.setRows(2);
    msgGrid.setCols(6);
    msgGrid.clear();
    for (int col = 0; col < 6; ++col) {
        msgGrid.setTextMatrix(0, col, kGridColumns[col].heading);
        msgGrid.setColWidth(col, kGridColumns[col].width);
    }
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    msgGrid.setColSel(5);
    lblEdit.setVisible(false);
    lblEscape.setVisible(false);
}

// Needs admitted_ to be set. COUNT(*) returns a row even when no line matches, so the field is
// read without an end test.
void frmDRSEntry::CountRunsheetDocs() {
    lblDocs.setCaption(
        gMainConnection->query(kCountDocs, {admitted_->date, admitted_->runsheetNo}).field(0).asText());
}

void frmDRSEntry::CountNonDeliveredDocs() {
    lblNDDocs.setCaption(
        gMainConnection->query(kCountNonDelivered, {admitted_->date, admitted_->runsheetNo}).field(0).asText());
}

void frmDRSEntry::LoadOpenConsignments() {
    FormatEntryGrid();
    loadedRows_ = 0;
    for (db::Recordset rows = gMainConnection->query(chkConNo.checked() ? kNonDeliveredLines : kLines,
                                                     {admitted_->date, admitted_->runsheetNo});
         !rows.eof(); rows.moveNext()) {
        // The grid keeps one blank row after the data. The first record goes to row 1 and the grid
        // grows to 3 rows; after three records it has 5, with row 4 blank and loadedRows_ at 3.
        const int row = ++loadedRows_;
        for (int col = 1; col <= 5; ++col)
            msgGrid.setTextMatrix(row, col, rows.field(static_cast<std::size_t>(col - 1)).asText());
        msgGrid.setRows(row + 2);
    }
}

// Only the main office runs the working-month step; when that returns true, the date stays open
// and the number box is not reached. Otherwise the date is locked, so the number that follows is
// checked against a date the user can no longer change.
void frmDRSEntry::DateEntered() {
    if (gMainOffice && MoveIntoWorkingMonth(dtpRunsheetDate))
        return;
    dtpRunsheetDate.setEnabled(false);
    txtRunsheetNo.setEnabled(true);
    txtRunsheetNo.setFocus();
}

void frmDRSEntry::RunsheetEntered() {
    if (TrimBlanks(txtRunsheetNo.text()).empty() || BoxNumber(txtRunsheetNo.text()) == 0) {
        app().msgBox(kEnterRunsheet, ui::MsgIcon::Information);
        return;
    }
    // A number that is found replaces what was typed, so the later comparison in AdmittedInBox
    // sees the run sheet's own number. When none is found, the typed text goes on to the queries,
    // which decide.
    if (const std::optional<std::int32_t> found = FindRunsheetNumber(*gMainConnection, txtRunsheetNo.text()))
        txtRunsheetNo.setText(std::to_string(*found));
    const auto runsheetNo = TypedKey(txtRunsheetNo.text());
    const db::DateTime date = FromLocal(dtpRunsheetDate.value()).dateOnly();
    const db::Recordset times = gMainConnection->query(kInTime, {date, runsheetNo});
    // No row means no times were recorded for the run sheet; a row with a blank INTIME means only
    // the in time is lacking. The two cases get different messages.
    if (times.eof() || TrimBlanks(times.field(0).asText()).empty()) {
        app().msgBox(times.eof() ? kNoTimes : kNoInTime, ui::MsgIcon::Information);
        txtRunsheetNo.setText("");
        return;
    }
    // The number is bound before the date here, the reverse of kInTime. With the main office flag
    // at 1 the two branch values no longer matter; at 0 the branch or its area mapping has to
    // match.
    const db::Recordset header = gMainConnection->query(
        kOpenRunsheet, {runsheetNo, date, gMainOffice ? 1 : 0, gUserBranchCode, gUserBranchCode});
    if (header.eof()) {
        app().msgBox(kNotOpen, ui::MsgIcon::Information, gCompanyName);
        txtRunsheetNo.setText("");
        for (ui::Label* label : {&lblAreaCode, &lblStaffCode, &lblDocs})
            label->setCaption("");
        admitted_.reset();
        txtRunsheetNo.setFocus();
        return;
    }
    lblAreaCode.setCaption(header.field("AreaCode").asText());
    lblStaffCode.setCaption(header.field("StaffCode").asText());
    // The branch comes from the run sheet, not from the user, and the close writes it to the
    // lines. This must be set before the counts and the grid, which read admitted_.
    admitted_ = Admitted{static_cast<std::int32_t>(runsheetNo), date, header.field("BranchCode").asText()};
    CountRunsheetDocs();
    CountNonDeliveredDocs();
    LoadOpenConsignments();
    txtReceivedBy.setEnabled(true);
    cmdComplete.setEnabled(true);
    txtReceivedBy.setFocus();
}

// Compares numbers, not text: with 1205 admitted and 1206 now in the box, the user is told and
// null is returned. The pointer leads into admitted_ and is good only until that is reset or
// assigned again.
const frmDRSEntry::Admitted* frmDRSEntry::AdmittedInBox() {
    if (admitted_ && !TrimBlanks(txtRunsheetNo.text()).empty() &&
        BoxNumber(txtRunsheetNo.text()) == admitted_->runsheetNo)
        return &*admitted_;
    app().msgBox(kEnterRunsheet, ui::MsgIcon::Information);
    FocusIfPossible(txtRunsheetNo);
    return nullptr;
}

// Checks open COD lines first, then open scan rows, and stops at either, because
// CloseDeliveredLines gives DE to every line still without a reason, whatever its origin.
void frmDRSEntry::CloseRunsheet() {
    const Admitted* runsheet = AdmittedInBox();
    if (!runsheet)
        return;
    // Any answer but Yes starts a new entry. ClearEntry resets admitted_, so runsheet must not be
    // used after it.
    if (app().msgBox(kCloseQuestion, ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2) != ui::MsgResult::Yes) {
        ClearEntry();
        SetEntryEnabled(true);
        cmdNew.setEnabled(false);
        dtpRunsheetDate.setFocus();
        return;
    }
    const db::Params key{runsheet->date, runsheet->runsheetNo};
    const std::int64_t openCod = gMainConnection->query(kOpenCodLines, key).field(0).asInteger();
    if (openCod != 0) {
        app().msgBox(std::to_string(openCod) + kOpenCod, ui::MsgIcon::Information);
        FocusIfPossible(txtConsignmentNo);
        return;
    }
    if (gMainConnection->query(kOpenScanRows, key).field(0).asInteger() != 0) {
        app().msgBox(kOpenScans, ui::MsgIcon::Information);
        FocusIfPossible(txtConsignmentNo);
        return;
    }
    const std::string scanTime = shell::GetServerTime();
    CloseDeliveredLines(*gMainConnection, runsheet->runsheetNo, runsheet->date,
                        FromLocal(dtpDRSDate.value()).dateOnly(), scanTime, TrimBlanks(txtReceivedBy.text()),
                        runsheet->branch);
    // Read again to show the new DE reasons. With the ND check box ticked, the lines just closed
    // drop out of the list.
    LoadOpenConsignments();
    SetEntryEnabled(false);
    cmdNew.setEnabled(true);
    // Disabled because admitted_ is still set and the number box is unchanged; AdmittedInBox alone
    // would let the same close run again.
    cmdComplete.setEnabled(false);
    cmdNew.setFocus();
}

} // namespace despatchly::runsheet
