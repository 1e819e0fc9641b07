// The older return POD entry's scan: the code's tests, the run sheet test,
// the new line under its serial with the run sheet line set delivered, the
// edit of a line (F2), its delete (F5) with the renumbering, and the grid.

#include "pod/frm_return_pod_check.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/lost_commit.h"
#include "pod/ret_pod_legend.h"
#include "pod/ret_pod_values.h"
#include "runsheet/entry/consignment_code.h"

namespace despatchly::pod {

using namespace common;
using ui::key::Escape;
using ui::key::Return;
using ui::key::Up;

namespace {

constexpr int kCodeLength = 20;

constexpr std::string_view kOnRunsheet =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetDate = ?";
// The lock of a run sheet, return date and delivery area, or of a return
// date: the row is made the first time, then each writer updates it first.
constexpr std::string_view kTakeLock =
    "INSERT INTO ReturnPODLock (LockName, Taken) VALUES (?, 1) "
    "ON CONFLICT (LockName) DO UPDATE SET Taken = ReturnPODLock.Taken + 1";
constexpr std::string_view kRecorded =
    "SELECT COUNT(*) FROM ReturnPOD WHERE ConsignmentNo = ? AND Origin = ? AND ReturnDate = ?";
constexpr std::string_view kMaxSerial =
    "SELECT COALESCE(MAX(SerialNo), 0) FROM ReturnPOD WHERE RunSheetNo = ? AND ReturnDate = ? AND DelyId = ?";
constexpr std::string_view kInsertLine =
    "INSERT INTO ReturnPOD (ReturnDate, ManifestBy, DelyId, StaffName, RunAreaCode, TotalDocs, Origin, RunSheetNo, "
    "ConsignmentNo, SerialNo, EntryTime, MachineId, CreateUser, CreateDate) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW())";
constexpr std::string_view kMarkDelivered =
    "UPDATE RunsheetDetails SET DeliveryStatus = 'D', ReasonCode = 'DE' "
    "WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetDate = ?";
constexpr std::string_view kEditLine =
    "UPDATE ReturnPOD SET Origin = ?, ConsignmentNo = ?, DelyId = ?, RunAreaCode = ?, StaffName = ?, ManifestBy = ?, "
    "TotalDocs = ?, RunSheetNo = ?, SerialNo = ? "
    "WHERE ReturnDate = ? AND Origin = ? AND ConsignmentNo = ? AND SerialNo = ?";
// A line as a scan or an edit leaves it, for a commit whose answer was
// lost: under its serial of the run sheet, date and area.
constexpr std::string_view kLineThere =
    "SELECT 1 FROM ReturnPOD WHERE ReturnDate = ? AND RunSheetNo = ? AND DelyId = ? AND SerialNo = ? AND Origin = ? "
    "AND ConsignmentNo = ?";
// A deleted line: its consignment gone from the date.
constexpr std::string_view kLineGone =
    "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM ReturnPOD WHERE ConsignmentNo = ? AND Origin = ? AND ReturnDate = ?)";
constexpr std::string_view kGridLines =
    "SELECT SerialNo, Origin, ConsignmentNo FROM ReturnPOD WHERE RunSheetNo = ? AND ReturnDate = ? AND DelyId = ? "
    "ORDER BY SerialNo";
constexpr std::string_view kDeleteLine =
    "DELETE FROM ReturnPOD WHERE ConsignmentNo = ? AND Origin = ? AND ReturnDate = ? AND SerialNo = ?";
// Every later line of the run sheet, date and area one down, closing the
// gap the delete left.
constexpr std::string_view kCloseGap =
    "UPDATE ReturnPOD SET SerialNo = SerialNo - 1 "
    "WHERE ReturnDate = ? AND RunSheetNo = ? AND DelyId = ? AND SerialNo > ?";

std::string DayText(const db::DateTime& day) { return DateTimeText(day).substr(0, 10); }

db::Connection::Statement SheetLock(const db::DateTime& day, std::int64_t runsheetNo, std::int64_t delyId) {
    const std::string name = "Sheet " + DayText(day) + " " + std::to_string(runsheetNo) + " " + std::to_string(delyId);
    return {kTakeLock, {name}, true};
}

db::Connection::Statement DayLock(const db::DateTime& day) { return {kTakeLock, {"Day " + DayText(day)}, true}; }

} // namespace

void frmReturnPODCheck::WireScan() {
    txtConsignmentNo.onGotFocus = [this] {
        HighlightText(txtConsignmentNo);
        lblSelectGrid.setVisible(true);
    };
    txtConsignmentNo.onKeyPress = [this](int& keyAscii) {
        keyAscii = FilterCodeKey(txtConsignmentNo, keyAscii, kCodeLength);
        if (keyAscii == ui::ascii::Return) {
            keyAscii = 0;
            ScanEntered();
        }
    };
    txtConsignmentNo.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::F1) {
            lblNew.setVisible(false);
            StartEntry();
            Grid_Format();
        } else if (keyCode == ui::key::F3) {
            SelectGrid();
        } else if (keyCode == Up) {
            txtRunSheetNo.setFocus();
        } else if (keyCode == Escape) {
            Cancel();
        }
    };
    msgGrid.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::F2) EditRow();
        if (keyCode == ui::key::F5) DeleteRow();
        if (keyCode == Escape) LeaveGrid();
    };
}

void frmReturnPODCheck::Grid_Format() {
    msgGrid.clear();
    mLineCount = 0;
    fraIndicator.setVisible(true);
    lblDelete.setVisible(false);
    lblEdit.setVisible(false);
    lblEscape.setVisible(false);
    msgGrid.setVisible(true);
    msgGrid.setCols(4);
    msgGrid.setRows(3);
    msgGrid.setFixedRows(1);
    msgGrid.setFixedCols(0);
    constexpr std::pair<const char*, int> kColumns[] = {{"", 0}, {"S.No", 850}, {"Origin", 1500}, {"Consign.No", 1900}};
    for (int col = 0; col < 4; ++col) {
        msgGrid.setTextMatrix(0, col, kColumns[col].first);
        msgGrid.setColWidth(col, kColumns[col].second);
    }
}

void frmReturnPODCheck::LoadReturnPODGrid() {
    Grid_Format();
    int count = 0;
    for (db::Recordset lines = gMainConnection->query(kGridLines, {RunsheetNo(), ReturnDay(), mDelyId});
         !lines.eof(); lines.moveNext()) {
        ++count;
        msgGrid.setTextMatrix(count, 1, std::to_string(lines["SerialNo"].asInteger()));
        msgGrid.setTextMatrix(count, 2, Trim(lines["Origin"].asText()));
        msgGrid.setTextMatrix(count, 3, std::to_string(lines["ConsignmentNo"].asInteger()));
        msgGrid.setRows(count + 3);
        mLineCount = count;
    }
}

void frmReturnPODCheck::ScrollToLastLine() {
    if (mLineCount > 0) msgGrid.setTopRow(mLineCount);
}

void frmReturnPODCheck::ScanEntered() {
    lblMessage.setCaption({});
    const runsheet::CheckedCode code =
        runsheet::CheckConsignmentCode(txtConsignmentNo.text(), runsheet::kManualCodeRules);
    if (code.verdict != runsheet::CodeVerdict::Accepted) {
        txtConsignmentNo.setText({});
        txtConsignmentNo.setFocus();
        return;
    }
    if (gMainConnection->query(kOnRunsheet, {code.consignmentNo, code.origin, ReturnDay()}).field(0).asInteger() == 0) {
        app().msgBox("This Consignment No. Not Found in Runsheet", ui::MsgIcon::Information);
        txtConsignmentNo.setText({});
        txtConsignmentNo.setFocus();
        return;
    }
    const bool edit = mEditArmed;
    mEditArmed = false;
    const bool written = edit ? EditLine(code) : RecordScan(code);
    if (!written) lblMessage.setCaption("Cons. No : " + code.number + " Already Exists......!");
    LoadReturnPODGrid();
    ScrollToLastLine();
    txtConsignmentNo.setText({});
    txtConsignmentNo.setFocus();
}

// The duplicate test, the serial and the line with its run sheet line set
// delivered, in one transaction under the locks of the run sheet, date and
// area and of the date; false, with nothing written, when the consignment
// already has a line on the date.
bool frmReturnPODCheck::RecordScan(const runsheet::CheckedCode& code) {
    const db::DateTime day = ReturnDay();
    const std::int64_t runsheetNo = RunsheetNo();
    db::Transaction transaction(*gMainConnection);
    std::vector<db::Recordset> answers = gMainConnection->send(
        {SheetLock(day, runsheetNo, mDelyId), DayLock(day),
         {kRecorded, {code.consignmentNo, code.origin, day}},
         {kMaxSerial, {runsheetNo, day, mDelyId}}});
    if (answers[2].field(0).asInteger() > 0) return false;
    const std::int64_t serial = answers[3].field(0).asInteger() + 1;
    db::CommitOrReadBack(
        *gMainConnection, {kLineThere, {day, runsheetNo, mDelyId, serial, code.origin, code.consignmentNo}}, [&] {
            transaction.commitWith(
                {{kInsertLine,
                  {day, Trim(txtManifestBy.text()), mDelyId, txtStaffName.text(), mRunAreaCode,
                   LeadingWhole(txtTotalDocs.text()), code.origin, runsheetNo,
                   code.consignmentNo, serial, TimeText(std::chrono::floor<std::chrono::seconds>(app().clock().now())),
                   gMachineId, gUserName},
                  true},
                 {kMarkDelivered, {code.consignmentNo, code.origin, day}, true}});
        });
    lblSerialNo.setCaption(std::to_string(serial));
    return true;
}

// The armed line takes the scanned code and the header's values, keeping its
// serial; a code other than the line's own that already has a line on the
// date is refused as a new scan is (false). The run sheet lines keep their
// status.
bool frmReturnPODCheck::EditLine(const runsheet::CheckedCode& code) {
    const db::DateTime day = ReturnDay();
    const std::int64_t runsheetNo = RunsheetNo();
    const bool sameCode = code.origin == mEditOrigin && code.consignmentNo == mEditConsignmentNo;
    db::Transaction transaction(*gMainConnection);
    std::vector<db::Recordset> answers = gMainConnection->send(
        {SheetLock(day, runsheetNo, mDelyId), DayLock(day), {kRecorded, {code.consignmentNo, code.origin, day}}});
    if (!sameCode && answers[2].field(0).asInteger() > 0) return false;
    db::CommitOrReadBack(
        *gMainConnection, {kLineThere, {day, runsheetNo, mDelyId, mEditSerialNo, code.origin, code.consignmentNo}},
        [&] {
            transaction.commitWith(
                {{kEditLine,
                  {code.origin, code.consignmentNo, mDelyId, mRunAreaCode, txtStaffName.text(),
                   Trim(txtManifestBy.text()), LeadingWhole(txtTotalDocs.text()),
                   runsheetNo, mEditSerialNo, day, mEditOrigin, mEditConsignmentNo, mEditSerialNo},
                  true}});
        });
    return true;
}

void frmReturnPODCheck::ShowGridLegend(bool inGrid) {
    ShowKeyLegend(inGrid, {&lblEscape, &lblEdit, &lblDelete}, lblSelectGrid, lblNew);
}

void frmReturnPODCheck::SelectGrid() {
    if (mLineCount <= 0) return;
    msgGrid.setRow(mLineCount);
    msgGrid.setTopRow(mLineCount);
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    msgGrid.setCol(1);
    msgGrid.setColSel(3);
    msgGrid.setFocus();
    ShowGridLegend(true);
}

// Esc in the grid: back to the scan, any armed edit dropped.
void frmReturnPODCheck::LeaveGrid() {
    mEditArmed = false;
    txtConsignmentNo.setText({});
    txtConsignmentNo.setFocus();
    ShowGridLegend(false);
}

void frmReturnPODCheck::EditRow() {
    const int row = msgGrid.row();
    mEditArmed = true;
    mEditSerialNo = LeadingWhole(msgGrid.textMatrix(row, 1));
    mEditOrigin = Trim(msgGrid.textMatrix(row, 2));
    mEditConsignmentNo = LeadingWhole(msgGrid.textMatrix(row, 3));
    txtConsignmentNo.setText(mEditOrigin + Trim(msgGrid.textMatrix(row, 3)));
    txtConsignmentNo.setFocus();
}

void frmReturnPODCheck::DeleteRow() {
    mEditArmed = false;
    const int row = msgGrid.row();
    if (Trim(msgGrid.textMatrix(row, 3)).empty()) {
        app().msgBox("Select Data Item", ui::MsgIcon::Information, "Kimbrelo");
        txtConsignmentNo.setFocus();
        return;
    }
    if (app().msgBox("Do You Want to Delete this Record", ui::MsgIcon::Question, "Delete Option",
                     ui::MsgButtons::YesNo, 2) != ui::MsgResult::Yes) {
        msgGrid.setFocus();
        ShowGridLegend(true);
        return;
    }
    const db::DateTime day = ReturnDay();
    const std::int64_t runsheetNo = RunsheetNo();
    const auto serial = LeadingWhole(msgGrid.textMatrix(row, 1));
    const auto consignmentNo = LeadingWhole(msgGrid.textMatrix(row, 3));
    const std::string origin = Trim(msgGrid.textMatrix(row, 2));
    db::Transaction transaction(*gMainConnection);
    db::CommitOrReadBack(*gMainConnection, {kLineGone, {consignmentNo, origin, day}}, [&] {
        transaction.commitWith({SheetLock(day, runsheetNo, mDelyId),
                                {kDeleteLine, {consignmentNo, origin, day, serial}, true},
                                {kCloseGap, {day, runsheetNo, mDelyId, serial}, true}});
    });
    LoadReturnPODGrid();
    txtConsignmentNo.setFocus();
}

} // namespace despatchly::pod
