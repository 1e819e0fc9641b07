/*
 * Records when a run sheet goes out and comes back, through one save path shared by both entry
 * types. An out entry runs from the number box to PagesEntered and saves there; an in entry goes
 * through delivery points and the non-delivered count, and saves at once for zero or after
 * ConsignmentScanned finds as many stored scans as the count says. The steps take number and date
 * from the boxes, so a box has to be filled before the loads that read it. SaveDrsTime repeats the
 * checks and looks at the recorded times before InsertDrsScanTime writes.
 */
#include "runsheet/closing/frm_drs_time_entry.h"

#include "grid/property_bag.h"

#include "common/decimal_fields.h"
#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/form_inputs.h"
#include "common/help_windows.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "common/wait_pointer.h"
#include "platform/db/command.h"
#include "runsheet/closing/pc_date.h"
#include "runsheet/closing/runsheet_box.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/entry_boxes.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kDrsOut = "DRS-OUT";
constexpr const char* kDrsIn = "DRS-IN";

constexpr const char* kEnterRunsheet = "Enter Runsheet No";
constexpr const char* kNoRunsheet = "There is No Runsheet Details. Enter Correct RunsheetNo";
constexpr const char* kEnterPages = "Enter Total No.Of Pages";
constexpr const char* kNoRunsheetOfDate = "There is No Runsheet Details";
constexpr const char* kPagesMismatch = "Total No.Of Pages Mismatched. Enter Correct Last Page No";
constexpr const char* kEnterCount = "Enter Non Delivery Docs Count";
constexpr const char* kNotOnRunsheet = "This Consignment No. is Not Found";
constexpr const char* kAlreadyScanned = "This Consignment No is Already Scanned.";
constexpr const char* kSavePages = "Enter Total No. Of Pages";
constexpr const char* kSaveCount = "Enter Total No. Of Non delivery Docs Count";
constexpr const char* kSavePoints = "Enter Delivery Points";
constexpr const char* kWrongRunsheet = "Enter Correct Runsheet No";
constexpr const char* kAlreadyOut = "This Runsheet is Already Scanned in DRS-Out. Please Select Correct Entry Type";
constexpr const char* kNotOut = "This Runsheet No. is NOT Scanned in DRS-OUT. Please Select Correct Entry Type";
// An entry without a type would record nothing: it is told, not dropped.
constexpr const char* kNoEntryType = "Select the Entry Type: DRS OutTime or DRS InTime";

// Users below these see and record only their own branch's run sheets; only
// they may change the run sheet date.
bool SeesEveryBranch() { return gUserCategory == "Supervisior" || gUserCategory == "Administrator"; }

// The run sheet's lines and last page on that date.
constexpr std::string_view kRunsheetOfDate =
    "SELECT TOT_DOCS, TOT_PAGES FROM VW_RUNSHEET_DETAILS WHERE RUNSHEETNO = ? AND RUNSHEETDATE = ?";
// In these, "? = 1" lifts the branch condition for the users who see every
// branch.
constexpr std::string_view kRunsheetState =
    "SELECT v.BRANCHCODE, v.RUNSHEETNO, v.TOT_DOCS, t.ENTRYTYPE, t.OUTTIME, t.INTIME "
    "FROM VW_RUNSHEET_DETAILS v LEFT JOIN TBL_DRS_TIME_DETAILS t "
    "ON t.RS_DATE = v.RUNSHEETDATE AND t.RUNSHEETNO = v.RUNSHEETNO "
    "WHERE v.RUNSHEETDATE = ? AND (? = 1 OR v.BRANCHCODE = ?) AND v.RUNSHEETNO = ?";
// Run sheets of the day with no out time yet. In both find queries the day is bound twice, before
// and after the branch values, so Find can pass one parameter list to either.
constexpr std::string_view kFindOut =
    "SELECT RUNSHEETNO AS RunsheetNo, RUNSHEETNO AS DRSNo, TOT_DOCS FROM VW_RUNSHEET_DETAILS "
    "WHERE RUNSHEETDATE = ? AND (? = 1 OR BRANCHCODE = ?) AND RUNSHEETNO NOT IN "
    "(SELECT RUNSHEETNO FROM TBL_DRS_TIME_DETAILS WHERE RS_DATE = ? AND OUTTIME IS NOT NULL) "
    "ORDER BY BRANCHCODE, RUNSHEETNO";
// Only run sheets that are out and not back; one whose in time is recorded is no longer offered.
constexpr std::string_view kFindIn =
    "SELECT RUNSHEETNO AS RunsheetNo, RUNSHEETNO AS DRSNo, TOT_DOCS FROM VW_RUNSHEET_DETAILS "
    "WHERE RUNSHEETDATE = ? AND (? = 1 OR BRANCHCODE = ?) AND RUNSHEETNO IN "
    "(SELECT RUNSHEETNO FROM TBL_DRS_TIME_DETAILS WHERE RS_DATE = ? AND OUTTIME IS NOT NULL AND INTIME IS NULL) "
    "ORDER BY BRANCHCODE, RUNSHEETNO";
// Looks for the code split into origin and number, whereas the scan rows below keep it whole.
constexpr std::string_view kLineOfRunsheet =
    "SELECT 1 FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetNo = ? AND RunsheetDate = ?";
// A scan is stored only on a free key: of two PCs scanning one consignment
// at once, one stores it and the other is told it is already scanned.
constexpr std::string_view kInsertScan =
    "INSERT INTO tbl_DRS_TIME_NON_DELVY_CONNO (DRS_DATE, RS_NO, CONSIGNMENTNO, CANCELSTATUS, CREATEUSER, CREATEDATE, "
    "CREATEMACHINE) VALUES (?, ?, ?, 0, ?, SERVER_NOW(), CLIENT_HOST()) ON CONFLICT DO NOTHING";
constexpr std::string_view kDeleteScan =
    "DELETE FROM tbl_DRS_TIME_NON_DELVY_CONNO WHERE DRS_DATE = ? AND RS_NO = ? AND CONSIGNMENTNO = ?";
constexpr std::string_view kScans =
    "SELECT CONSIGNMENTNO FROM tbl_DRS_TIME_NON_DELVY_CONNO WHERE DRS_DATE = ? AND RS_NO = ? "
    "ORDER BY CONSIGNMENTNO DESC";
constexpr std::string_view kDeliveryPoints =
    "UPDATE RunsheetMaster SET DELVYPOINT = ? WHERE RunsheetNo = ? AND RunsheetDate = ?";
// The branch condition is not lifted here: the grid lists the run sheets of the user's own branch,
// newest entry first.
constexpr std::string_view kTimeRows =
    "SELECT RUNSHEETNO, OUTTIME, INTIME, TOT_DOCS, TOT_NDOCS FROM TBL_DRS_TIME_DETAILS WHERE RS_DATE = ? "
    "AND RUNSHEETNO IN (SELECT RunsheetNo FROM RunsheetMaster WHERE RunsheetDate = ? AND BranchCode = ?) "
    "ORDER BY CreateDate DESC";

bool Blank(const ui::TextBox& box) { return TrimBlanks(box.text()).empty(); }

// The labels of the count and page boxes, as their refusals name them.
constexpr std::string_view kPagesLabel = "Tot No.Of Pages";
constexpr std::string_view kPointsLabel = "Delivery Points";
constexpr std::string_view kNonDeliveredLabel = "Total ND Docs";

// A count or page box's value as the server routine takes it, once
// FitsColumn passed it (a blank box reads 0).
std::int32_t CountOf(const ui::TextBox& box) {
    // The cast cannot cut anything off, because TypedWhole is given the 32-bit limit. Text it does
    // not accept also reads 0, which is why FitsColumn has to run first for typed boxes.
    return static_cast<std::int32_t>(TypedWhole(box.text(), kWholeColumnMax).value_or(0));
}

// A count or page box holds a number its 32-bit column keeps; otherwise it is
// refused at the box.
bool FitsColumn(ui::TextBox& box, std::string_view label) {
    return BoxWhole(box, label, kWholeColumnMax).has_value();
}

// A time not recorded yet shows as an empty cell.
std::string TimeCell(const db::Value& moment) {
    return moment.isNull() ? std::string{} : shell::TimeOfDayText(moment.asDateTime());
}

} // namespace

frmDRS_TimeEntry::frmDRS_TimeEntry(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmDRS_TimeEntry"),
      lblHeading(add<ui::Label>("lblHeading")),
      fraEntryType(add<ui::Frame>("fraEntryType")),
      optOutTime(add<ui::OptionButton>("optOutTime")),
      optInTime(add<ui::OptionButton>("optInTime")),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      txtTotDocs(add<ui::TextBox>("txtTotDocs")),
      txtPages(add<ui::TextBox>("txtPages")),
      txtDelvyPoints(add<ui::TextBox>("txtDelvyPoints")),
      txtTotNDocs(add<ui::TextBox>("txtTotNDocs")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      chkDelete(add<ui::CheckBox>("chkDelete")),
      CellGrid1(add<grid::CellGrid>("CellGrid1")),
      CellGrid2(add<grid::CellGrid>("CellGrid2")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    dtpRunsheetDate.setValue(PcToday(app));
    // The inputs stay closed until New. cmdFind is disabled after EnableButtons so that call
    // cannot undo it, and the delete box shows only while the consignment box has the focus.
    EnableInputs(*this, false);
    SetGridsEnabled(false);
    EnableButtons(*this, true);
    SetupScanGridColumns();
    cmdFind.setEnabled(false);
    chkDelete.setVisible(false);
}

// The entry type and the fields on the left, the scan grid under them, the
// day's time grid on the right, the buttons at the foot.
void frmDRS_TimeEntry::LayOut() {
    // Placed by code, the grids have no stored design: each takes the
    // creation values and starts in user mode, with its scroll bars.
    for (grid::CellGrid* g : {&CellGrid1, &CellGrid2}) {
        grid::PropertyBag bag;
        g->InitProperties();
        g->WriteProperties(bag);
        g->ReadProperties(bag, true);
    }
    setCaption("Runsheet Delivery Out-IN Time Entry");
    move(0, 0, 12960, 7560);
    lblHeading.setCaption("Runsheet Sheet - Delivery Time Entry");
    lblHeading.setFontBold(true);
    lblHeading.setFontSize(12);
    lblHeading.move(240, 120, 5400, 420);
    fraEntryType.setCaption("Entry Type");
    fraEntryType.move(240, 600, 4440, 660);
    optOutTime.setCaption("DRS &OutTime");
    optOutTime.setContainer(&fraEntryType);
    optOutTime.move(240, 270, 1900, 300);
    optInTime.setCaption("DRS &InTime");
    optInTime.setContainer(&fraEntryType);
    optInTime.move(2400, 270, 1900, 300);
    dtpRunsheetDate.setFormat(ui::DateFormat::Custom);
    dtpRunsheetDate.setCustomFormat("dd-MMM-yyyy");
    cmdFind.setCaption("...");
    constexpr int kRowHeight = 420, kBoxHeight = 330;
    const FieldRow fields[] = {
        {"lblRunsheetDate", "RS Date", &dtpRunsheetDate, 1700},
        {"lblRunsheetNo", "Runsheet No", &txtRunsheetNo, 1700, &cmdFind, 450},
        {"lblTotDocs", "Total Docs", &txtTotDocs, 1000},
        {"lblPages", "Tot No.Of Pages", &txtPages, 1000},
        {"lblDelvyPoints", "Delivery Points", &txtDelvyPoints, 1000},
        {"lblTotNDocs", "Total ND Docs", &txtTotNDocs, 1000},
        {"lblConsignmentNo", "Con. No.", &txtConsignmentNo, 2200},
    };
    const int fieldsBottom = PlaceFieldRows(*this, {240, 1800, kRowHeight, kBoxHeight}, 1440, fields).bottom;
    chkDelete.setCaption("F5 - Delete Con. No.");
    chkDelete.move(1800, fieldsBottom, 2400, 300);
    // The height gives back what the top takes, so the bottom edge stays at 6280 wherever the
    // fields end: a top of fieldsBottom + 420 plus a height of 7560 - fieldsBottom - 1700.
    CellGrid2.move(240, fieldsBottom + 420, 4440, 7560 - fieldsBottom - 1700);
    CellGrid1.move(4920, 600, 7800, 5880);
    cmdNew.setCaption("&New");
    cmdNew.move(8640, 6600, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(10080, 6600, 1215, 450);
}

void frmDRS_TimeEntry::Wire() {
    ui::Application& application = app();
    // Esc anywhere in the entry goes to Exit; it is taken before any filter.
    const auto escapeToExit = [this](int& key) {
        // Returns true when it took the key, so the callers stop there.
        if (key != ui::key::Escape)
            return false;
        key = 0;
        cmdExit.setFocus();
        return true;
    };
    // The handler copies both callables, because it outlives this call and the locals of Wire.
    const auto onEnter = [&application, escapeToExit](ui::Control& control, std::function<void()> entered) {
        control.onKeyDown = [escapeToExit, entered](int& key, int) {
            if (escapeToExit(key) || key != ui::key::Return)
                return;
            key = 0;
            entered();
        };
    };
    onEnter(dtpRunsheetDate, [this] { FocusIfPossible(optOutTime); });
    onEnter(optOutTime, [this] { FocusIfPossible(txtRunsheetNo); });
    onEnter(optInTime, [this] { FocusIfPossible(txtRunsheetNo); });
    onEnter(txtRunsheetNo, [this] { RunsheetEntered(); });
    onEnter(txtPages, [this] { PagesEntered(); });
    onEnter(txtDelvyPoints, [this] { DeliveryPointsEntered(); });
    onEnter(txtTotNDocs, [this] { NonDeliveredCountEntered(); });
    onEnter(txtConsignmentNo, [this] { ConsignmentScanned(); });
    // Besides Esc and Enter, this box takes F5, which ticks the delete box for the scan. F5 only
    // ticks; pressing it again does not clear the box.
    txtConsignmentNo.onKeyDown = [this, escapeToExit](int& key, int) {
        if (escapeToExit(key))
            return;
        if (key == ui::key::F5) {
            key = 0;
            chkDelete.setChecked(true);
        } else if (key == ui::key::Return) {
            key = 0;
            ConsignmentScanned();
        }
    };

    WireHighlight({&txtRunsheetNo, &txtTotNDocs});
    // The decimal helpers run beside the highlight, and leaving the box formats its text.
    // InsertDrsScanTime takes this into account when it moves the focus before emptying the box.
    txtPages.onGotFocus = [this] {
        HighlightText(txtPages);
        FocusDecimalField(txtPages, 0);
    };
    txtPages.onLostFocus = [this] {
        UnhighlightText(txtPages);
        FormatDecimalField(txtPages, 0);
    };
    txtPages.onKeyPress = [this](int& key) { FilterDecimalKey(key, txtPages, 0); };
    txtDelvyPoints.onGotFocus = [this] {
        HighlightText(txtDelvyPoints);
        FocusDecimalField(txtDelvyPoints, 0);
    };
    // Unlike the page box, this one is not formatted on leaving, so a blank stays blank and
    // SaveDrsTime can still ask for it.
    txtDelvyPoints.onLostFocus = [this] { UnhighlightText(txtDelvyPoints); };
    txtDelvyPoints.onKeyPress = [this](int& key) { FilterDecimalKey(key, txtDelvyPoints, 0); };
    txtConsignmentNo.onGotFocus = [this] {
        HighlightText(txtConsignmentNo);
        chkDelete.setVisible(true);
    };
    txtConsignmentNo.onLostFocus = [this] {
        UnhighlightText(txtConsignmentNo);
        chkDelete.setVisible(false);
    };
    txtConsignmentNo.onKeyPress = [this](int& key) { key = FilterCodeKey(txtConsignmentNo, key, 20); };

    cmdNew.onClick = [this] { New(); };
    cmdFind.onClick = [this] { Find(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmDRS_TimeEntry::SetGridsEnabled(bool on) {
    CellGrid1.setEnabled(on);
    CellGrid2.setEnabled(on);
}

// Takes the date from the server, then opens the inputs before closing the exceptions; in the
// other order they would be opened again. The non-delivered count is enabled later, by the steps
// of an in entry.
void frmDRS_TimeEntry::New() {
    dtpRunsheetDate.setValue(ToLocal(shell::GetServerDate().dateOnly()));
    ClearInputs(*this);
    EnableInputs(*this, true);
    SetGridsEnabled(true);
    cmdFind.setEnabled(true);
    dtpRunsheetDate.setEnabled(SeesEveryBranch());
    txtTotDocs.setEnabled(false);
    txtTotNDocs.setEnabled(false);
    LoadTimeGrid();
    optOutTime.setFocus();
}

// Resolves the typed text to a run sheet number and writes that number back before loading the
// scans, since LoadNonDeliveredScans reads the box. With no entry type chosen the in path is taken
// here, and SaveDrsTime refuses the entry later.
void frmDRS_TimeEntry::RunsheetEntered() {
    if (Blank(txtRunsheetNo)) {
        app().msgBox(kEnterRunsheet, ui::MsgIcon::Information);
        return;
    }
    const std::optional<std::int32_t> runsheetNo = FindRunsheetNumber(*gMainConnection, txtRunsheetNo.text());
    if (!runsheetNo) {
        app().msgBox(kNoRunsheet, ui::MsgIcon::Information);
        txtRunsheetNo.setText("");
        return;
    }
    txtRunsheetNo.setText(std::to_string(*runsheetNo));
    LoadNonDeliveredScans();
    const bool out = optOutTime.value();
    txtPages.setEnabled(out);
    txtTotNDocs.setEnabled(!out);
    FocusIfPossible(out ? txtPages : txtDelvyPoints);
}

// Emptying the shared lookup values first makes a blank gLookupValue1 afterwards mean that nothing
// was chosen, not that an earlier choice is still there.
void frmDRS_TimeEntry::Find() {
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    // With neither option set, the view is empty and no window opens.
    const std::string_view query = optOutTime.value() ? kFindOut : optInTime.value() ? kFindIn : std::string_view{};
    if (query.empty())
        return;
    const db::DateTime day = FromLocal(dtpRunsheetDate.value()).dateOnly();
    frmHelp3 help(app());
    help.GridExecute(std::string(query), {day, SeesEveryBranch() ? 1 : 0, gUserBranchCode, day}, "RunsheetNo",
                     "DRSNo", "TOT_DOCS", "Runsheet Print", "RunsheetNo", "BarCode No", "TOT_DOCS",
                     "VW_RUNSHEET_DETAILS");
    if (TrimBlanks(gLookupValue1).empty())
        return;
    txtRunsheetNo.setText(gLookupValue1);
    txtTotDocs.setText(gLookupValue3);
    LoadTimeGrid();
    LoadNonDeliveredScans();
    if (optOutTime.value()) {
        txtPages.setEnabled(true);
        txtConsignmentNo.setEnabled(false);
        txtTotNDocs.setEnabled(false);
        FocusIfPossible(txtPages);
    } else {
        txtTotNDocs.setEnabled(true);
        txtConsignmentNo.setEnabled(true);
        FocusIfPossible(txtDelvyPoints);
    }
}

// For an out entry this is the last step, and it saves. Any other entry passes straight on to the
// non-delivered count.
void frmDRS_TimeEntry::PagesEntered() {
    if (!optOutTime.value()) {
        txtTotNDocs.setEnabled(true);
        txtTotNDocs.setFocus();
        txtPages.setEnabled(false);
        return;
    }
    if (Blank(txtPages) || BoxNumber(txtPages.text()) == 0) {
        app().msgBox(kEnterPages, ui::MsgIcon::Information);
        return;
    }
    if (!FitsColumn(txtPages, kPagesLabel))
        return;
    // Text that yields no number gets an empty recordset, so it meets the same refusal as a run
    // sheet not found.
    const std::optional<std::int32_t> runsheetNo = RunsheetNumberOf(txtRunsheetNo.text());
    const db::Recordset runsheet =
        runsheetNo ? gMainConnection->query(kRunsheetOfDate, {*runsheetNo, FromLocal(dtpRunsheetDate.value()).dateOnly()})
                   : db::Recordset{};
    if (runsheet.eof()) {
        app().msgBox(kNoRunsheetOfDate, ui::MsgIcon::Information);
        txtPages.setText("");
        FocusIfPossible(txtRunsheetNo);
        return;
    }
    const db::Value& lastPage = runsheet.field("TOT_PAGES");
    // The page number typed must equal the run sheet's last page: with TOT_PAGES at 3, typing 2 is
    // refused and the box emptied. A null TOT_PAGES is refused too.
    if (lastPage.isNull() || lastPage.asDouble() != CountOf(txtPages)) {
        app().msgBox(kPagesMismatch, ui::MsgIcon::Information);
        txtPages.setText("");
        return;
    }
    SaveDrsTime();
}

// Delivery points belong to an in entry; for other types the box is emptied and not checked. A
// blank passes here and is asked for by SaveDrsTime.
void frmDRS_TimeEntry::DeliveryPointsEntered() {
    if (!optInTime.value())
        txtDelvyPoints.setText("");
    else if (!FitsColumn(txtDelvyPoints, kPointsLabel))
        return;
    FocusIfPossible(txtTotNDocs);
}

void frmDRS_TimeEntry::NonDeliveredCountEntered() {
    if (Blank(txtTotNDocs)) {
        app().msgBox(kEnterCount, ui::MsgIcon::Information);
        return;
    }
    if (!FitsColumn(txtTotNDocs, kNonDeliveredLabel))
        return;
    // A count of 4 opens the consignment box and the save waits for the scans; a count of 0 has
    // nothing to scan and saves now.
    if (CountOf(txtTotNDocs) != 0) {
        txtConsignmentNo.setEnabled(true);
        txtConsignmentNo.setFocus();
        return;
    }
    SaveDrsTime();
}

// Handles one scan: split and check the code, confirm that its line is on the run sheet, add or
// delete its scan row, then reload the list and save once the list matches the count. A refused
// code empties the box for the next scan.
void frmDRS_TimeEntry::ConsignmentScanned() {
    const auto keepFocus = [this] { txtConsignmentNo.setText(""); };
    if (Blank(txtConsignmentNo)) {
        if (BoxNumber(txtTotNDocs.text()) == 0)
            FocusIfPossible(txtTotNDocs);
        else
            keepFocus();
        return;
    }
    const CheckedCode code = CheckConsignmentCode(txtConsignmentNo.text(), kManualCodeRules);
    // A code that is not accepted is dropped without a message from this method.
    if (code.verdict != CodeVerdict::Accepted)
        return keepFocus();
    const db::DateTime day = FromLocal(dtpRunsheetDate.value()).dateOnly();
    const std::int32_t runsheetNo = RunsheetNumberOf(txtRunsheetNo.text()).value_or(0);
    if (gMainConnection->query(kLineOfRunsheet, {code.consignmentNo, code.origin, runsheetNo, day}).eof()) {
        app().msgBox(kNotOnRunsheet, ui::MsgIcon::Information);
        return keepFocus();
    }
    // The scan row keeps the code as scanned, not split.
    const std::string scanned = TrimBlanks(txtConsignmentNo.text());
    // With the delete box ticked the delete is tried first, and its row count tells whether the
    // code was stored. The insert runs only when nothing was deleted.
    const bool deleted =
        chkDelete.checked() && gMainConnection->execute(kDeleteScan, {day, runsheetNo, scanned}) > 0;
    if (!deleted &&
        gMainConnection->execute(kInsertScan, {day, runsheetNo, scanned, gUserName}) == 0) {
        app().msgBox(kAlreadyScanned, ui::MsgIcon::Information);
        return keepFocus();
    }
    // Counts the stored rows again instead of adding one, so deletions and scans from another PC
    // are included.
    LoadNonDeliveredScans();
    // Saves on an exact match only. With a count of 3, the second scan clears the box and waits,
    // and the third saves; with 4 rows stored, a delete that brings them to 3 also saves.
    if (BoxNumber(txtTotNDocs.text()) != scanCount_)
        return keepFocus();
    SaveDrsTime();
    FocusIfPossible(txtRunsheetNo);
}

// Both entry types end here, so the checks do not assume which boxes were passed with Enter. Blank
// boxes are refused first, then values their columns cannot keep, and then the run sheet's
// recorded times are compared with the chosen type.
void frmDRS_TimeEntry::SaveDrsTime() {
    const bool out = optOutTime.value(), in = optInTime.value();
    if (Blank(txtRunsheetNo) || BoxNumber(txtRunsheetNo.text()) == 0) {
        app().msgBox(kEnterRunsheet, ui::MsgIcon::Information);
        FocusIfPossible(txtRunsheetNo);
        return;
    }
    // The box is enabled before it gets the focus, as the entry steps may have disabled it.
    const auto refuse = [this](const char* message, ui::TextBox& box) {
        app().msgBox(message, ui::MsgIcon::Information);
        box.setEnabled(true);
        box.setFocus();
    };
    if (out && Blank(txtPages))
        return refuse(kSavePages, txtPages);
    // An in entry may have a count of 0, but it has to be typed; only a blank is refused.
    if (in && Blank(txtTotNDocs))
        return refuse(kSaveCount, txtTotNDocs);
    if (in && Blank(txtDelvyPoints))
        return refuse(kSavePoints, txtDelvyPoints);
    // A box left by a click, not by Enter, has not been checked yet.
    for (auto [box, label] : {std::pair{&txtPages, kPagesLabel}, std::pair{&txtDelvyPoints, kPointsLabel},
                              std::pair{&txtTotNDocs, kNonDeliveredLabel}})
        if (!FitsColumn(*box, label)) {
            box->setEnabled(true);
            FocusIfPossible(*box);
            return;
        }

    const std::optional<std::int32_t> runsheetNo = RunsheetNumberOf(txtRunsheetNo.text());
    // Also finds nothing for a run sheet of another branch when the user may not see every branch.
    const db::Recordset state =
        runsheetNo ? gMainConnection->query(kRunsheetState, {FromLocal(dtpRunsheetDate.value()).dateOnly(),
                                                             SeesEveryBranch() ? 1 : 0, gUserBranchCode, *runsheetNo})
                   : db::Recordset{};
    if (state.eof()) {
        app().msgBox(kWrongRunsheet, ui::MsgIcon::Information);
        for (ui::TextBox* box : {&txtRunsheetNo, &txtTotDocs, &txtTotNDocs})
            box->setText("");
        FocusIfPossible(txtRunsheetNo);
        return;
    }
    // The total is taken from the query again, so an out entry records the view's figure and not
    // whatever the box held.
    txtTotDocs.setText(state.field("TOT_DOCS").asText());
    // A run sheet without a time row comes through the left join with both times null, so both
    // flags are false.
    const bool isOut = !state.field("OUTTIME").isNull(), isIn = !state.field("INTIME").isNull();
    const auto startOver = [this](ui::OptionButton& option) {
        for (ui::TextBox* box : {&txtRunsheetNo, &txtTotDocs, &txtTotNDocs})
            box->setText("");
        FocusIfPossible(option);
    };
    if (out) {
        if (isOut) {
            app().msgBox(kAlreadyOut, ui::MsgIcon::Information);
            startOver(optInTime);
        } else if (!isIn) {
            InsertDrsScanTime(kDrsOut, *runsheetNo, CountOf(txtTotDocs));
        }
    } else if (in) {
        // An in entry is accepted only when a time is already recorded. With none, the user is
        // sent back to the out type.
        if (!isOut && !isIn) {
            app().msgBox(kNotOut, ui::MsgIcon::Information);
            txtRunsheetNo.setText("");
            FocusIfPossible(optOutTime);
            return;
        }
        // A run sheet already in is passed to the routine again; afterwards the focus goes to the
        // out option instead of the number box.
        InsertDrsScanTime(kDrsIn, *runsheetNo, CountOf(txtTotNDocs));
        if (isIn)
            startOver(optOutTime);
    } else {
        app().msgBox(kNoEntryType, ui::MsgIcon::Information);
        FocusIfPossible(optOutTime);
    }
}

// Writes one time through the stored routine, then refreshes the grid and empties the boxes. The
// documents argument is the total for an out entry and the non-delivered count for an in entry,
// though both go in as TOT_DOCS. Pages and delivery points are read from their boxes here, so
// callers must not empty those first.
void frmDRS_TimeEntry::InsertDrsScanTime(const char* entryType, std::int32_t runsheetNo, std::int32_t documents) {
    const db::DateTime day = FromLocal(dtpRunsheetDate.value()).dateOnly();
    db::Command routine(*gMainConnection, "SP_DRS_SCANTIME_INSERT");
    routine.addInput("RS_DATE", db::Value::Kind::DateTime, day)
        .addInput("RUNSHEETNO", db::Value::Kind::Integer, runsheetNo)
        .addInput("ENTRYTYPE", db::Value::Kind::Text, entryType)
        .addInput("TOT_DOCS", db::Value::Kind::Integer, documents)
        .addInput("PAGES", db::Value::Kind::Integer, CountOf(txtPages))
        .addInput("USERNAME", db::Value::Kind::Text, gUserName);
    routine.execute();
    // The view makes this a comparison of text; two plain char pointers would compare addresses.
    if (std::string_view(entryType) == kDrsIn)
        gMainConnection->execute(kDeliveryPoints, {CountOf(txtDelvyPoints), runsheetNo, day});
    LoadTimeGrid();
    // The focus moves first, so the page box is left empty, not zero-filled.
    FocusIfPossible(txtRunsheetNo);
    for (ui::TextBox* box : {&txtConsignmentNo, &txtRunsheetNo, &txtTotDocs, &txtTotNDocs, &txtPages})
        box->setText("");
}

// The column order must match the tab-separated cells that LoadTimeGrid writes.
void frmDRS_TimeEntry::SetupTimeGridColumns() {
    CellGrid1.Clear();
    CellGrid1.AddColumn("DRS No", 1800, 4, 0, "", "", 4, false, 0, true);
    CellGrid1.AddColumn("Out Time", 1500, 4, 0, "", "", 4, false, 0, true);
    // A time of day, like the out time: shown as the text it is.
    CellGrid1.AddColumn("In Time", 1500, 4, 0, "", "", 4, false, 0, true);
    CellGrid1.AddColumn("Tot Docs", 1300, 6, 1, "", "", 4, false, 0, true);
    CellGrid1.AddColumn("Tot NDocs", 1300, 6, 1, "", "", 4, false, 0, true);
    CellGrid1.TotalsLineCaption(2, "Total");
    CellGrid1.TotalsLineShow(true);
    CellGrid1.MinRowHeight(270);
    CellGrid1.Redraw(true);
}

// Rebuilds both columns and rows on each call, for the date now in the picker.
void frmDRS_TimeEntry::LoadTimeGrid() {
    CellGrid1.ClearAll();
    WaitPointer wait(app());
    SetupTimeGridColumns();
    const db::DateTime day = FromLocal(dtpRunsheetDate.value()).dateOnly();
    for (db::Recordset rows = gMainConnection->query(kTimeRows, {day, day, gUserBranchCode}); !rows.eof();
         rows.moveNext()) {
        // Empty cells keep their tabs: a run sheet that is out but not back has nothing between
        // the second and third tab, so Tot Docs still lands in the fourth column.
        CellGrid1.AddItem(rows.field("RUNSHEETNO").asText() + '\t' + TimeCell(rows.field("OUTTIME")) + '\t' +
                          TimeCell(rows.field("INTIME")) + '\t' + rows.field("TOT_DOCS").asText() + '\t' +
                          rows.field("TOT_NDOCS").asText());
    }
    CellGrid1.Redraw(true);
}

// Called once, from the constructor; LoadNonDeliveredScans refills the rows without defining the
// column again.
void frmDRS_TimeEntry::SetupScanGridColumns() {
    CellGrid2.Clear();
    CellGrid2.AddColumn("Consignment No.", 2800, 4, 0, "", "", 4, false, 0, true);
    CellGrid2.MinRowHeight(270);
    CellGrid2.Redraw(true);
}

// Shows the scans of the run sheet in the number box and leaves their number in scanCount_, which
// ConsignmentScanned compares with the typed count. Counting starts from 0 on each call, so a run
// sheet without scans leaves 0.
void frmDRS_TimeEntry::LoadNonDeliveredScans() {
    CellGrid2.Clear();
    WaitPointer wait(app());
    scanCount_ = 0;
    const db::Params key{FromLocal(dtpRunsheetDate.value()).dateOnly(),
                         TypedKey(txtRunsheetNo.text())};
    for (db::Recordset rows = gMainConnection->query(kScans, key); !rows.eof(); rows.moveNext()) {
        CellGrid2.AddItem(rows.field(0).asText());
        ++scanCount_;
    }
    CellGrid2.Redraw(true);
}

} // namespace despatchly::runsheet
