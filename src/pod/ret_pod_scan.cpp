// The return POD entry's lower half: delivery points, reason with its list,
// mobile number, the scan of each returned consignment with its writes, and
// the grid's edit and delete keys.

#include "pod/frm_ret_pod_check_entry.h"

#include "common/focus_colors.h"
#include "common/lookup_statement.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/lost_commit.h"
#include "pod/ret_pod_legend.h"
#include "pod/ret_pod_values.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/scan_checks.h"
#include "printing/text_print.h"
#include "platform/sys/utf8.h"

#include <algorithm>

namespace despatchly::pod {

using namespace common;
using ui::key::Escape;
using ui::key::Return;
using ui::key::Up;

namespace {

constexpr std::string_view kReasons = "SELECT ReasonCode, ReasonName FROM Run_ReasonMaster WHERE ReasonCode LIKE ? ESCAPE '!'";
// The status is a parameter because ScanEntered asks twice: first for a "D" line, then for an "N"
// line to explain why the first was not found.
constexpr std::string_view kFindLine =
    "SELECT LineId, DRSNo, BranchCode FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND "
    "RunsheetDate = ? AND RunsheetNo = ? AND DeliveryStatus = ?";
constexpr std::string_view kServerNow = "SELECT SERVER_NOW()";
// COALESCE turns the NULL of a DRS without lines into 0, so its first serial becomes 1.
constexpr std::string_view kLastSerial =
    "SELECT COALESCE(MAX(DRSSlNo), 0) FROM RunsheetDetails WHERE RunsheetDate = ? AND DRSNo = ?";
// Only a line not scanned since the look-up takes the return POD.
constexpr std::string_view kMarkLine =
    "UPDATE RunsheetDetails SET DeliveryStatus = ?, BranchCode = ?, ReasonCode = ?, ReturnPODDate = ?, AreaName = ?, "
    "DRSNo = ?, DRSSlNo = ?, PODScanTime = ?, Mobile_No = ?, SMS_STATUS = ?, SMS_SENT = 0 "
    "WHERE RunsheetDate = ? AND ConsignmentNo = ? AND Origin = ? AND DeliveryStatus = 'D' AND DRSNo IS NULL";
constexpr std::string_view kClearEditLine =
    "UPDATE RunsheetDetails SET BranchCode = '', ReasonCode = '', ReturnPODDate = NULL, AreaName = '', "
    "PODScanTime = '', Mobile_No = '-', SMS_STATUS = 0, SMS_SENT = 0, DRSNo = NULL, DRSSlNo = 0, "
    "ND_Transfer_Status = 0 WHERE LineId = ? AND DeliveryStatus = 'D'";
constexpr std::string_view kMarkEditedLine =
    "UPDATE RunsheetDetails SET BranchCode = ?, ReasonCode = ?, ReturnPODDate = ?, AreaName = ?, DRSNo = ?, "
    "DRSSlNo = ?, PODScanTime = ?, ND_Transfer_Status = 0, Mobile_No = ?, SMS_STATUS = ?, SMS_SENT = 0 "
    "WHERE RunsheetDate = ? AND ConsignmentNo = ? AND Origin = ? AND DeliveryStatus = 'D'";
// The line as a scan leaves it, for a commit whose answer was lost: under
// its DRS and serial, stamped with the scan's time.
constexpr std::string_view kScannedLine =
    "SELECT 1 FROM RunsheetDetails WHERE RunsheetDate = ? AND ConsignmentNo = ? AND Origin = ? AND DRSNo = ? "
    "AND DRSSlNo = ? AND PODScanTime = ?";
constexpr std::string_view kHeaderCount = "SELECT COUNT(*) FROM tab_ReturnPODMaster WHERE RSNo = ?";
constexpr std::string_view kRunsheetDelivery =
    "UPDATE RunsheetMaster SET LastDelvyTime = ?, DelvyPoint = ? WHERE RunsheetNo = ? AND RunsheetDate = ?";
constexpr std::string_view kInsertHeader =
    "INSERT INTO tab_ReturnPODMaster (ReturnPODDate, RunsheetDate, BranchCode, StaffName, DlyAreaName, TotDocs, RSNo, "
    "ManifestBy, MachineId, CreateUser, CreateDate, LastDelvyTime, DelvyPoint) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// The serial must still be the one the grid showed; a line that was given another serial since the
// grid was loaded is left alone.
constexpr std::string_view kRemoveLine =
    "UPDATE RunsheetDetails SET ReturnPODDate = NULL, BranchCode = '', AreaName = '', PODScanTime = '', DRSNo = NULL, "
    "DRSSlNo = 0 WHERE LineId = ? AND DRSSlNo = ?";
// Matches the state kRemoveLine leaves behind, for a delete whose commit got no answer.
constexpr std::string_view kRemovedLine =
    "SELECT 1 FROM RunsheetDetails WHERE LineId = ? AND DRSNo IS NULL AND DRSSlNo = 0 AND ReturnPODDate IS NULL";

// Decides two things: whether a scan is stored as "D" or "N", and whether the operator is led past
// the mobile number. The comparison needs capitals, which the reason box's key filter supplies for
// typed letters.
bool IsDelivered(const std::string& reason) { return reason == "DE" || reason == "DEL"; }

// The scan's time as the line keeps it: hh:mm:ss:mmm.
std::string ScanTimeText(const db::DateTime& now) {
    // Fixed widths with leading zeros: 9:05:07 and 42 milliseconds becomes "09:05:07:042".
    return FormatText("%02d:%02d:%02d:%03d", now.hour, now.minute, now.second, now.millisecond);
}

} // namespace

// Sets the handlers for the lower half of the screen. It has to run before GuardHandlers, since a
// handler assigned afterwards would replace the guarded one. Handlers capture `this` or the
// address of a member box, so the form must stay where it is while they are set.
void frmRetPODCheckEntry::WireScan() {
    for (ui::TextBox* box : {&txtDelvyPoints, &txtMobileNo, &txtConsignmentNo}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    // Replaces the handler the loop has just given this box, which is why the highlighting is
    // repeated here.
    txtConsignmentNo.onGotFocus = [this] {
        HighlightText(txtConsignmentNo);
        lblSelectGrid.setVisible(true);
    };
    txtDelvyPoints.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Up) dtpPTime.setFocus();
    };
    txtDelvyPoints.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Return) {
            // The key is used up before the step runs, so it stays used whichever way the step
            // returns.
            keyAscii = 0;
            DelvyPointsEntered();
        } else if (keyAscii == Escape) {
            keyAscii = 0;
            Reset();
        }
    };
    txtReasonCode.onKeyPress = [](int& keyAscii) {
        if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 32;
        const bool passes = keyAscii == Escape || (keyAscii >= 65 && keyAscii <= 122) ||
                            (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ' ' ||
                            keyAscii == ui::ascii::Back || keyAscii == ui::ascii::Return;
        if (!passes) keyAscii = 0;
    };
    // The list is refilled on key up because by then the box already holds the typed character; on
    // key press the search would lag one character behind.
    txtReasonCode.onKeyUp = [this](int&, int) { ShowReasonList(); };
    txtReasonCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) {
            ReasonEntered();
        } else if (keyCode == Up) {
            lstReasonCode.setVisible(false);
            txtRunSheetNo.setFocus();
        } else if (keyCode == Escape) {
            // Esc gives the whole entry up: the boxes are emptied and closed, and New is opened
            // again as the way back in.
            lstReasonCode.setVisible(false);
            Control_Clear();
            ControlEnable(false);
            cmdNew.setEnabled(true);
            cmdExit.setFocus();
        }
    };
    // Filters single characters only; length and number format are checked for the whole text in
    // MobileOfScan.
    txtMobileNo.onKeyPress = [](int& keyAscii) {
        const bool passes = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ui::ascii::Back ||
                            keyAscii == ui::ascii::Return || keyAscii == '\'';
        if (!passes) keyAscii = 0;
    };
    txtMobileNo.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) MobileEntered();
        if (keyCode == Up) txtReasonCode.setFocus();
        if (keyCode == Escape) cmdExit.setFocus();
    };
    txtConsignmentNo.onKeyPress = [this](int& keyAscii) {
        if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 32;
        if (keyAscii == ' ') keyAscii = 0;
        if (keyAscii == ui::ascii::Return) {
            keyAscii = 0;
            ScanEntered();
        }
    };
    txtConsignmentNo.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::F1) {
            fraIndicator.setVisible(false);
            lblNew.setVisible(false);
            // Edit mode is dropped along with the old entry. If it stayed on, the first scan of
            // the new entry would go to EditWrite and clear the line chosen earlier with F2.
            mEntryMode = "Normal";
            Control_Clear();
            ControlEnable(true);
            dtpRSDate.setEnabled(true);
            cmdNew.setEnabled(false);
            Grid_Format();
            dtpRtnDate.setFocus();
        } else if (keyCode == ui::key::F3) {
            SelectGrid();
        } else if (keyCode == Up) {
            txtMobileNo.setFocus();
        } else if (keyCode == Escape) {
            mEntryMode = "Normal";
            Reset();
        }
    };
    msgGrid.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::F2) EditRow();
        if (keyCode == ui::key::F5) DeleteRow();
        if (keyCode == Escape) LeaveGrid();
    };
}

// Areas for which a delivery points count of zero is accepted. The comparison is exact, so the
// area box must hold the name in capitals and with a single blank.
bool frmRetPODCheckEntry::NeedsNoDelvyPoints() const {
    const std::string area = Trim(txtAreaCode.text());
    return area == "OFFICE DELIVERY" || area == "MISROUTE";
}

void frmRetPODCheckEntry::DelvyPointsEntered() {
    if (Trim(txtDelvyPoints.text()).empty() || LeadingNumber(txtDelvyPoints.text()) == 0) {
        // With `mLoadDetails` at 2 a blank or zero count is taken as 0 without a message.
        // ScanEntered makes the same exception, so the two must be changed together.
        if (mLoadDetails == 2) {
            txtDelvyPoints.setText("0");
            FocusOrHeader(txtReasonCode);
            return;
        }
        if (!NeedsNoDelvyPoints()) {
            Say("Enter Delivery Points");
            return;
        }
    }
    // An equal count passes: 10 points for 10 documents are accepted, 11 are refused and the box
    // is emptied. A zero let through for an exempt area passes here as well.
    if (LeadingNumber(txtDelvyPoints.text()) > LeadingNumber(txtTotalDocs.text())) {
        Say("Delivery Points is Greater than Total Documents. Please check Delivery Points");
        txtDelvyPoints.setText({});
        return;
    }
    FocusOrHeader(txtReasonCode);
}

// Lists the reasons whose code begins with the typed text. An item holds the code in 10
// characters, a blank and the name in 40, the reverse of PickItem's order, so SplitPickItem does
// not fit it; ReasonEntered does its own cutting.
void frmRetPODCheckEntry::ShowReasonList() {
    lstReasonCode.clear();
    db::Recordset rows = gMainConnection->query(kReasons, {common::PrefixPattern(Trim(txtReasonCode.text()))});
    for (; !rows.eof(); rows.moveNext())
        lstReasonCode.addItem(printing::LeftField(rows["ReasonCode"].asText(), 10) + " " + printing::LeftField(rows["ReasonName"].asText(), 40));
    // The first match is selected so that Enter takes it without a move into the list.
    if (lstReasonCode.listCount() > 0) lstReasonCode.setListIndex(0);
    lstReasonCode.setVisible(true);
}

// Takes the reason from the selected list item, not from the typed text, so ShowReasonList must
// have filled the list first. When nothing matched, the box is emptied and the focus stays put.
void frmRetPODCheckEntry::ReasonEntered() {
    if (lstReasonCode.listCount() == 0) {
        txtReasonCode.setText({});
        return;
    }
    const std::string item = lstReasonCode.text();
    // The code fills characters 0 to 9 and character 10 is the blank, so the name starts at 11. A
    // code "AB" is followed by eight blanks of padding and the separating one; Trim removes them.
    txtReasonCode.setText(Trim(sys::utf8Substr(item, 0, 10)));
    txtReasonName.setText(Trim(sys::utf8Substr(item, 11, std::string::npos)));
    lstReasonCode.setVisible(false);
    if (IsDelivered(Trim(txtReasonCode.text()))) {
        txtConsignmentNo.setFocus();
    } else {
        // Opened before it gets the focus, as the box may still be closed at this point.
        txtMobileNo.setEnabled(true);
        txtMobileNo.setFocus();
    }
}

// The mobile box's number: "-" with SMS status 0 when none was typed; false
// (after its message, the box emptied and focused) when it is no number.
bool frmRetPODCheckEntry::MobileOfScan(std::string& mobile, int& smsStatus) {
    const std::string typed = Trim(txtMobileNo.text());
    // A text that counts as zero, such as "000", is treated like an empty box and not refused.
    if (typed.empty() || LeadingNumber(typed) == 0) {
        txtMobileNo.setText({});
        mobile = "-";
        smsStatus = 0;
        return true;
    }
    // Length is tested first: "98765" gets the message about 10 digits, and ten characters that do
    // not read as a number get the second one. A null `refusal` means the number is accepted.
    const char* refusal = typed.size() != 10    ? "Enter 10 Digits Mobile No."
                          : !ReadsAsNumber(typed) ? "Enter Mobile No. (10 digits)"
                                                  : nullptr;
    if (refusal) {
        Say(refusal);
        txtMobileNo.setText({});
        txtMobileNo.setFocus();
        return false;
    }
    mobile = typed;
    smsStatus = 1;
    return true;
}

// Only the verdict of MobileOfScan is used here; its number and status are discarded. ScanEntered
// calls it again for the write, since the box can change or be passed over before the scan.
void frmRetPODCheckEntry::MobileEntered() {
    if (IsDelivered(Trim(txtReasonCode.text()))) {
        txtMobileNo.setText({});
        txtConsignmentNo.setFocus();
        return;
    }
    std::string mobile;
    int smsStatus = 0;
    if (MobileOfScan(mobile, smsStatus)) txtConsignmentNo.setFocus();
}

// Where a step sends the focus to a box the screen keeps closed at that
// moment: the delivery points box opens with the last delivery time, so a
// scan stopped by the delivery points before that keeps its code in the
// consignment box and the operator is sent to the first header entry still
// to be made; once the entry was given up (Esc), to New.
void frmRetPODCheckEntry::FocusOrHeader(ui::Control& box) {
    if (box.canFocusNow()) {
        box.setFocus();
        return;
    }
    // A closed run sheet box is taken as the sign that the entry was given up, which leaves New as
    // the place to go.
    if (!txtRunSheetNo.enabled()) {
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
        return;
    }
    // A negative result means the caption holds no last delivery time yet, so the run sheet does
    // not count as accepted. Midnight gives 0 and does count.
    const bool accepted = SecondsOfDay(lblLastDrsTime.caption()) >= 0;
    // The tests follow the order of entry and the first open step wins. With both dates closed,
    // "manifest by" filled and a run sheet number typed but not accepted, the focus goes to the
    // run sheet box.
    if (dtpRtnDate.enabled())
        dtpRtnDate.setFocus();
    else if (dtpRSDate.enabled())
        dtpRSDate.setFocus();
    else if (Trim(txtManifestBy.text()).empty())
        txtManifestBy.setFocus();
    else if (Trim(txtRunSheetNo.text()).empty() || !accepted)
        txtRunSheetNo.setFocus();
    else
        dtpPTime.setFocus();
}

// Runs each scan through its checks in a fixed order: code, delivery points, reason, mobile
// number, then the line in the database. A failed check returns before anything is written; a scan
// that passes ends in EditWrite or NormalWrite.
void frmRetPODCheckEntry::ScanEntered() {
    const runsheet::CheckedCode code =
        runsheet::CheckConsignmentCode(Trim(txtConsignmentNo.text()), runsheet::kManualCodeRules);
    if (code.verdict != runsheet::CodeVerdict::Accepted) {
        txtConsignmentNo.setText({});
        return;
    }
    // Kept in members because NormalWrite and EditWrite read the scanned code from there, not from
    // the box.
    mOrigin = code.origin;
    mConsignmentNo = code.number;
    // The delivery points are checked again because the consignment box can be reached without
    // pressing Enter in the points box, and the total may have changed since.
    if (LeadingNumber(txtDelvyPoints.text()) > LeadingNumber(txtTotalDocs.text())) {
        Say("Delivery Points is Greater than Total Documents. Please check Delivery Points");
        txtDelvyPoints.setText({});
        FocusOrHeader(txtDelvyPoints);
        return;
    }
    if (Trim(txtDelvyPoints.text()).empty() || LeadingNumber(txtDelvyPoints.text()) == 0) {
        if (!NeedsNoDelvyPoints() && mLoadDetails != 2) {
            Say("Enter Delivery Points");
            FocusOrHeader(txtDelvyPoints);
            return;
        }
        txtDelvyPoints.setText("0");
    }
    // A line marked not delivered always carries its reason.
    if (Trim(txtReasonCode.text()).empty()) {
        Say("Select Reason Code");
        txtReasonCode.setFocus();
        return;
    }
    std::string mobile;
    int smsStatus = 0;
    if (!MobileOfScan(mobile, smsStatus)) return;

    // std::stoll throws on text that does not start with a number or does not fit 64 bits, so this
    // relies on the code having been accepted above.
    const std::int64_t number = std::stoll(mConsignmentNo);
    const auto runsheetNo = LeadingWhole(txtRunSheetNo.text());
    const db::DateTime day = DayOf(dtpRSDate.value());
    // A line with status "D" is either still open or already scanned as delivered; its DRSNo,
    // tested further down, tells the two apart. A line scanned as not delivered has status "N" and
    // is found by the second query.
    db::Recordset line = gMainConnection->query(kFindLine, {number, mOrigin, day, runsheetNo, "D"});
    if (line.eof()) {
        db::Recordset other = gMainConnection->query(kFindLine, {number, mOrigin, day, runsheetNo, "N"});
        const std::string code = mOrigin + mConsignmentNo;
        // No "N" line either means the consignment is not on this run sheet for that day.
        // Otherwise the message names the branch and DRS that hold it, with the number left blank
        // when DRSNo is NULL.
        lblMessage.setCaption(other.eof() ? code + " Not Found In Runsheet"
                                          : code + " AlReady Scanned in " + other["BranchCode"].asText() +
                                                " RunsheetNo : " +
                                                (other["DRSNo"].isNull() ? std::string{}
                                                                         : std::to_string(other["DRSNo"].asInteger())));
        txtConsignmentNo.setText({});
        txtConsignmentNo.setFocus();
        return;
    }
    // Edit mode branches off before the DRSNo test, because the line being edited already has a
    // DRS and would be refused as scanned.
    if (IsEditMode()) {
        EditWrite(mobile, smsStatus);
        return;
    }
    if (!line["DRSNo"].isNull()) {
        lblMessage.setCaption("This Consignment No. Already Scanned...");
        txtConsignmentNo.setText({});
        txtConsignmentNo.setFocus();
        return;
    }
    NormalWrite(mobile, smsStatus);
}

// The line, and for a DRS without one its header with the run sheet's
// delivery values, in one transaction; the serial follows the DRS's highest,
// read under the scan lock so two PCs never give the same one.
void frmRetPODCheckEntry::NormalWrite(const std::string& mobile, int smsStatus) {
    const auto runsheetNo = LeadingWhole(txtRunSheetNo.text());
    const db::DateTime day = DayOf(dtpRSDate.value());
    const std::string reason = Trim(txtReasonCode.text());
    {
        // The inner block ends the transaction object before the grid is loaded again.
        db::Transaction transaction(*gMainConnection);
        runsheet::TakeScanLock(*gMainConnection);
        // With 7 as the highest serial this scan gets 8. The lock must be taken before this read,
        // not just before the update.
        const std::int64_t serial = gMainConnection->query(kLastSerial, {day, runsheetNo}).field(0).asInteger() + 1;
        // The database server's clock is read once and used for both the scan time and the
        // header's creation date, so differing PC clocks play no part.
        const db::DateTime now = gMainConnection->query(kServerNow).field(0).asDateTime();
        lblSerialNo.setCaption(std::to_string(serial));
        const std::string scanTime = ScanTimeText(now);
        const std::int64_t consignmentNo = std::stoll(mConsignmentNo);
        // Values bind by position: ten for the SET list in its order, then day, consignment number
        // and origin for the WHERE clause.
        gMainConnection->execute(kMarkLine, {IsDelivered(reason) ? "D" : "N", Trim(txtBranchCode.text()), reason,
                                             DayOf(dtpRtnDate.value()), Trim(txtAreaCode.text()), runsheetNo, serial,
                                             scanTime, mobile, smsStatus, day, consignmentNo, mOrigin});
        // The first scan of a DRS creates the header; later scans find it and leave it and the run
        // sheet's delivery values as they are. Counting under the scan lock keeps two PCs from
        // both finding none.
        if (gMainConnection->query(kHeaderCount, {runsheetNo}).field(0).asInteger() == 0) {
            const auto points = LeadingWhole(txtDelvyPoints.text());
            // The first 11 characters of the day's text are kept and the picker's own time is put
            // behind them. Run sheet and header store the same text.
            const std::string lastTime = DateTimeText(DayOf(dtpPTime.value())).substr(0, 11) + TimeText(dtpPTime.value());
            gMainConnection->execute(kRunsheetDelivery, {lastTime, points, runsheetNo, day});
            gMainConnection->execute(
                kInsertHeader,
                {DayOf(dtpRtnDate.value()), day, Trim(txtBranchCode.text()), Trim(txtStaffName.text()),
                 Trim(txtAreaCode.text()), LeadingWhole(txtTotalDocs.text()), runsheetNo,
                 Trim(txtManifestBy.text()), gMachineId, gUserName,
                 DateTimeText(now) + FormatText(".%03d", now.millisecond), lastTime, points});
        }
        // The read-back gets the same values the update wrote. Serial and scan time to the
        // millisecond tie the row it looks for to this scan and not to an earlier one of the same
        // consignment.
        db::CommitOrReadBack(*gMainConnection,
                             {kScannedLine, {day, consignmentNo, mOrigin, runsheetNo, serial, scanTime}},
                             [&] { transaction.commit(); });
    }
    LoadDRSGrid();
    lblMessage.setCaption({});
    AfterWrite();
}

// The line chosen with F2 cleared and the scanned line written under its
// serial, in one transaction.
void frmRetPODCheckEntry::EditWrite(const std::string& mobile, int smsStatus) {
    const auto runsheetNo = LeadingWhole(txtRunSheetNo.text());
    {
        db::Transaction transaction(*gMainConnection);
        runsheet::TakeScanLock(*gMainConnection);
        const db::DateTime now = gMainConnection->query(kServerNow).field(0).asDateTime();
        const std::string scanTime = ScanTimeText(now);
        // The edited row's serial is reused, so the DRS keeps its numbering without a gap or a new
        // highest serial.
        const auto serial = static_cast<std::int64_t>(mEditSerialNo);
        const db::DateTime day = DayOf(dtpRSDate.value());
        const std::int64_t consignmentNo = std::stoll(mConsignmentNo);
        // Clearing must come before marking. If the operator rescans the same consignment, say
        // serial 5, its line is emptied and then written again under 5; the other way round the
        // new values would be wiped. With a different consignment the old line is freed and the
        // new one takes 5.
        gMainConnection->execute(kClearEditLine, {mEditLineId});
        gMainConnection->execute(kMarkEditedLine,
                                 {Trim(txtBranchCode.text()), Trim(txtReasonCode.text()), DayOf(dtpRtnDate.value()),
                                  Trim(txtAreaCode.text()), runsheetNo, serial, scanTime, mobile, smsStatus, day,
                                  consignmentNo, mOrigin});
        db::CommitOrReadBack(*gMainConnection,
                             {kScannedLine, {day, consignmentNo, mOrigin, runsheetNo, serial, scanTime}},
                             [&] { transaction.commit(); });
    }
    // Edit mode ends only after the commit. If the write throws, the mode and the chosen line are
    // still set and the scan can be repeated.
    mEntryMode = "Normal";
    LoadDRSGrid();
    AfterWrite();
}

// Readies the screen for the next consignment. Reason and header stay for a run of scans with the
// same reason, while the mobile number is emptied so that it is not stored with the next one.
void frmRetPODCheckEntry::AfterWrite() {
    txtConsignmentNo.setText({});
    txtMobileNo.setText({});
    txtConsignmentNo.setFocus();
}

void frmRetPODCheckEntry::ShowLegend(bool inGrid) {
    ShowKeyLegend(inGrid, {&lblEscape, &lblEdit}, lblSelectGrid, lblNew);
}

void frmRetPODCheckEntry::SelectGrid() {
    // With nothing scanned there is no row to choose, so the focus stays at the scan.
    if (mScannedCount <= 0) return;
    msgGrid.setEnabled(true);
    // Starts at the last scanned row and scrolls to it. Row 0 is not a data row, so the count is
    // also the last row's number.
    msgGrid.setRow(mScannedCount);
    msgGrid.setTopRow(mScannedCount);
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    msgGrid.setColSel(2);
    msgGrid.setFocus();
    ShowLegend(true);
}

void frmRetPODCheckEntry::EditRow() {
    const int row = msgGrid.row();
    // Grid row n belongs to element n - 1 of `rowLineIds_` and `rowSerials_`, so row 1 reads
    // element 0. The test keeps out row 0 and rows past the loaded lines; it relies on both
    // vectors having the same length.
    if (row < 1 || row > static_cast<int>(rowLineIds_.size())) return;
    mEntryMode = "EditMode";
    mEditLineId = rowLineIds_[row - 1];
    mEditSerialNo = rowSerials_[row - 1];
    // Origin and number are joined again into one code, the form ScanEntered expects. Nothing is
    // written yet: the change happens when the operator confirms the scan box with Enter.
    txtConsignmentNo.setText(Trim(msgGrid.textMatrix(row, 1)) + Trim(msgGrid.textMatrix(row, 2)));
    const std::string mobile = msgGrid.textMatrix(row, 3);
    // "-" is what MobileOfScan stores for no number; it is turned back into an empty box so that
    // the next check does not refuse it as too short.
    txtMobileNo.setText(mobile == "-" ? std::string{} : mobile);
    txtConsignmentNo.setFocus();
}

void frmRetPODCheckEntry::DeleteRow() {
    // Deleting ends an edit begun with F2, even when the question is then answered with No.
    mEntryMode = "Normal";
    const int row = msgGrid.row();
    if (row < 1 || row > static_cast<int>(rowLineIds_.size()) || msgGrid.textMatrix(row, 2).empty()) {
        Say("Select Data Item", "Kimbrelo");
        txtConsignmentNo.setFocus();
        return;
    }
    if (app().msgBox("Do You Want to Delete this Record", ui::MsgIcon::Question, "Delete Option",
                     ui::MsgButtons::YesNo, 2) != ui::MsgResult::Yes) {
        // After No the operator stays in the grid, with its keys still shown.
        msgGrid.setEnabled(true);
        msgGrid.setFocus();
        ShowLegend(true);
        return;
    }
    {
        db::Transaction transaction(*gMainConnection);
        // The line is not deleted from the table; its return POD values are emptied and it leaves
        // the DRS.
        gMainConnection->execute(kRemoveLine, {rowLineIds_[row - 1], static_cast<std::int64_t>(rowSerials_[row - 1])});
        db::CommitOrReadBack(*gMainConnection, {kRemovedLine, {rowLineIds_[row - 1]}}, [&] { transaction.commit(); });
    }
    LoadDRSGrid();
    txtConsignmentNo.setFocus();
}

// Esc in the grid returns to normal scanning. Resetting the mode and emptying the box make sure
// the next code is handled as a new scan, not as a replacement for a line chosen earlier.
void frmRetPODCheckEntry::LeaveGrid() {
    mEntryMode = "Normal";
    txtConsignmentNo.setText({});
    txtConsignmentNo.setFocus();
    ShowLegend(false);
}

} // namespace despatchly::pod
