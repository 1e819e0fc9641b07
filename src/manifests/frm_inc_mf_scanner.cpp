/*
 * Turns scanned documents into stored lines for one machine and day, each scan saved at once. Scan
 * drives the work: it tests the weight, has CutPasses split the code into origin and number,
 * builds a MachineLine from the entry boxes, then updates the line under edit or inserts a new
 * one. The frame's scanOrigin_ and scanNumber_ carry the split code between these steps, and
 * edited_ decides between update and insert. After a save the grid is read again; listedDate_, set
 * by that reading, gives the day for the row keys.
 */
#include "manifests/frm_inc_mf_scanner.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "manifests/machine_lines.h"
#include "manifests/scan_code.h"
#include "platform/ui/text.h"
#include "shell/server_values.h"

#include <algorithm>

namespace despatchly::manifests {

using namespace common;

namespace {

constexpr int kScrollAfter = 29;
// What the Origin and Destination columns hold.
constexpr std::size_t kOriginColumn = 10;
// The digits the Weight column keeps before its point (10 with 3 decimals).
constexpr int kWeightWholeDigits = 7;

} // namespace

frmIncMFScanner::frmIncMFScanner(ui::Application& app, std::filesystem::path programFolder)
    : DocumentScanFrame(app, std::move(programFolder), "frmIncMFScanner",
                        {"", "S.No", "Origin", "Con.No.", "Weight", "Status", "Remarks"},
                        {0, 650, 850, 1800, 1100, 1200, 1700}) {
    ui::SetTabOrder({&dtpManifestDate, &txtOrigin, &txtManifestBy, &cboRemarks, &cboStatus, &txtWeight,
                     &txtConsignmentNo, &cmdNew, &cmdReturn, &msgGrid});
    LayOut({{"lblDate", "Inc.MF Date", &dtpManifestDate, 1800},
            {"lblOrigin", "M.F. Origin", &txtOrigin, 1500},
            {"lblManifestBy", "Manifest By", &txtManifestBy, 2400},
            {"lblRemarks", "Remarks", &cboRemarks, 3000},
            {"lblStatus", "Status", &cboStatus, 3000},
            {"lblWeight", "Weight", &txtWeight, 1200},
            {"lblConsignmentNo", "Con. No.", &txtConsignmentNo, 2400},
            {"lblSerialNo", "Serial No.", &lblSerialNoValue, 900}},
           {{&lblNew, 1380}, {&lblRem, 1260}, {&Label1, 1200}}, {});
    // The frame's fields this screen has no use for.
    for (ui::Control* unused : std::initializer_list<ui::Control*>{&cboBranch, &txtManifestNo, &txtNoOfPcs, &chkLock,
                                                                   &chkLoadLate, &chkGrid})
        unused->setVisible(false);
    WireHeaderKeys();
}

void frmIncMFScanner::WireHeaderKeys() {
    // The date keeps its value when it gets the focus.
    dtpManifestDate.onGotFocus = nullptr;
    // A missing origin does not stop the entry here, because Scan fills txtOrigin from the code
    // itself.
    WireOriginKeys([this] { FocusOn(txtManifestBy); }, txtManifestBy);
    // The focus moves on before the box is disabled, since a disabled control can't hold it.
    WireManifestByKeys(nullptr, [this] {
        FocusOn(cboRemarks);
        txtManifestBy.setEnabled(false);
    });
    // A weight of zero leaves the focus where it is without a message; one too large is reported
    // by WeightFits.
    WireFieldKeys(txtWeight, {EscGoes::Cancel, &cboStatus, [this] {
                                  if (LeadingNumber(txtWeight.text()) != 0 && WeightFits())
                                      FocusOn(txtConsignmentNo);
                              }});
}

// Entering the status puts the weight back to 0.250, so a weight typed earlier is lost. The blank
// test comes last so that BackToStatus has the final word over the move to the weight box.
void frmIncMFScanner::StatusEntered() {
    lblNew.setVisible(true);
    txtWeight.setText("0.250");
    FocusOn(txtWeight);
    if (Trim(cboStatus.text()).empty())
        BackToStatus("Select Any One in Status ComboBox");
}

void frmIncMFScanner::Opening() { OpenDocumentEntry(); }

// The edit state goes first, so that the next scan inserts a line instead of updating the one
// picked before.
void frmIncMFScanner::StartWithNew() {
    ClearEditState();
    ClearManifestEntry();
    EnableManifestEntry(true);
    cmdNew.setEnabled(false);
    FocusOn(dtpManifestDate);
}

// The day is kept as read, because the picker can be moved while the grid still shows the old
// lines.
db::Recordset frmIncMFScanner::GridLines() {
    listedDate_ = PickerDay(dtpManifestDate);
    return MachineEntryLines(*gMainConnection, listedDate_, gMachineId);
}

// The row plays no part: every listed line shares the day, and the manifest number and station
// keep their defaults.
LineKey frmIncMFScanner::RowManifest(int) const {
    LineKey key;
    key.date = listedDate_;
    return key;
}

// Row 1 holds the newest line; the grid keeps its scroll position.
void frmIncMFScanner::SelectGridKey() {
    if (listedLineCount_ <= 0)
        return;
    const int top = msgGrid.topRow();
    msgGrid.setRow(1);
    msgGrid.setTopRow(top);
    FocusOn(msgGrid);
    ShowGridHints(true);
    lblNew.setVisible(false);
}

// Leaves the split code in scanOrigin_ and scanNumber_ for Scan. "ABC00123" gives origin "ABC" and
// a number that must be all digits and not zero. Scan dereferences StoredNumber(scanNumber_)
// without a test, relying on this check.
bool frmIncMFScanner::CutPasses(const std::string& code) {
    CutScan(code);
    // The origin as scanned, nothing taken out: a sign, a blank or another
    // script's letter in it makes no code of this screen's kind.
    if (!IsAllDigits(code))
        scanOrigin_ = Trim(std::string(code.begin(), std::ranges::find_if(code, [](char c) {
                                           return c >= '0' && c <= '9';
                                       })));
    return IsStationLetters(scanOrigin_) && IsAllDigits(scanNumber_) && StoredNumber(scanNumber_).value_or(0) != 0 &&
           ui::charCount(scanOrigin_) <= kOriginColumn;
}

// Selects the first RETURN or RTN entry when the origin is this station. It must run before Scan
// copies cboStatus into the line; with no such entry the chosen status stays.
void frmIncMFScanner::ReturnStatusForHomeStation() {
    if (scanOrigin_ != gStationCode)
        return;
    for (int i = 0; i < cboStatus.listCount(); ++i) {
        const std::string status = Trim(cboStatus.list(i));
        if (status == "RETURN" || status == "RTN") {
            cboStatus.setListIndex(i);
            return;
        }
    }
}

// Sets the boxes and the line together, since the line was already filled from the boxes. A status
// missing from the list is therefore still stored. Blank parcel remarks leave the typed ones in
// place.
void frmIncMFScanner::TakeOverParcelLine(MachineLine& line) {
    const auto parcel = ParcelLineOf(*gMainConnection, PickerDay(dtpManifestDate), line.origin, line.consignmentNo);
    if (!parcel)
        return;
    // The document line takes the parcel line's values as they are; the
    // lists show them where they hold them.
    txtWeight.setText(parcel->weight.rescaled(3).toString());
    line.weight = parcel->weight.rescaled(3);
    SelectEqualItem(cboStatus, parcel->status);
    line.status = Trim(parcel->status);
    if (!Trim(parcel->remarks).empty()) {
        SelectEqualItem(cboRemarks, parcel->remarks);
        line.remarks = Trim(parcel->remarks);
    }
}

// Scan repeats this test because the weight can be changed after Enter was pressed in its box.
bool frmIncMFScanner::WeightFits() {
    if (FitsColumn(LeadingNumber(txtWeight.text()), kWeightWholeDigits))
        return true;
    Say(TooLargeText("Weight", kWeightWholeDigits));
    FocusOn(txtWeight);
    return false;
}

void frmIncMFScanner::Scan() {
    lblMessage.setCaption("");
    if (!WeightFits())
        return;
    const std::string code = Trim(txtConsignmentNo.text());
    if (code.empty() || !CutPasses(code)) {
        RejectScan();
        return;
    }
    txtOrigin.setText(ui::substrChars(scanOrigin_, 0, kOriginColumn));
    ReturnStatusForHomeStation();
    MachineLine line;
    line.origin = scanOrigin_;
    line.consignmentNo = *StoredNumber(scanNumber_);
    line.weight = db::Decimal::fromDouble(LeadingNumber(txtWeight.text()), 3);
    line.remarks = Trim(cboRemarks.text());
    line.status = Trim(cboStatus.text());
    line.manifestBy = Trim(txtManifestBy.text());
    line.machineId = gMachineId;
    line.user = gUserName;
    // False for a new line too, so AfterSave then resets the status.
    const bool keepsCode = edited_ && edited_->origin == line.origin && edited_->consignmentNo == line.consignmentNo;
    MachineSave save;
    if (edited_) {
        save = UpdateMachineLine(*gMainConnection, *edited_, gMachineId, line, !keepsCode);
    } else {
        // Only a new line takes the parcel's values; an edit stores what the boxes hold, or
        // corrections would be overwritten.
        TakeOverParcelLine(line);
        line.entryTime = shell::GetServerTime();
        save = InsertMachineLine(*gMainConnection, PickerDay(dtpManifestDate), line);
    }
    // Leaves before ClearEditState and AfterSave, so nothing is reset here as after a save.
    if (save.result == MachineSave::Result::Duplicate) {
        lblMessage.setCaption("Cons. No." + scanNumber_ + " Already Exists in M.F No." +
                              (save.manifestNo ? std::to_string(*save.manifestNo) : std::string()));
        RejectScan();
        return;
    }
    if (save.result == MachineSave::Result::Gone)
        SayLineChanged();
    else if (!edited_)
        lblSerialNoValue.setCaption(std::to_string(save.serialNo));
    ClearEditState();
    AfterSave(keepsCode);
}

// The grid shown again and the entry made ready for the next document; an
// edit saved with its own consignment keeps the status.
void frmIncMFScanner::AfterSave(bool keepStatus) {
    LoadManifestEntryGrid();
    if (listedLineCount_ >= kScrollAfter)
        msgGrid.setTopRow(1);
    txtConsignmentNo.setText("");
    // An empty status list is left alone, as it has no first entry to select.
    if (!keepStatus && cboStatus.listCount() > 0)
        cboStatus.setListIndex(0);
    cboRemarks.setListIndex(-1);
    txtWeight.setText("0.250");
    FocusOn(txtConsignmentNo);
}

bool frmIncMFScanner::DeleteListedLine(const LineRef& line) {
    return DeleteMachineLine(*gMainConnection, line, gMachineId, kEntryType);
}

void frmIncMFScanner::ShowAfterDelete() {
    LoadManifestEntryGrid();
    // Counted from the lines left in the grid, not from stored serials: 5 lines show 6, none show
    // 0.
    lblSerialNoValue.setCaption(std::to_string(listedLineCount_ > 0 ? listedLineCount_ + 1 : 0));
    if (listedLineCount_ >= kScrollAfter) {
        msgGrid.setRow(listedLineCount_ + 1);
        msgGrid.setTopRow(1);
    }
}

} // namespace despatchly::manifests
