#include "manifests/frm_inc_manifest_scanner.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "manifests/document_lines.h"
#include "manifests/scan_code.h"
#include "platform/ui/text.h"
#include "shell/server_values.h"

namespace despatchly::manifests {

using namespace common;

namespace {

// The day's newest lines of a branch, with the number of all its lines of
// the day: each line's place among all of them (serials repeat across
// manifests, so the station and number break ties the same way every time)
// follows from its row, and only the lines shown are read. A scan's new
// line is then put in its place without reading them again.
constexpr std::string_view kLinesOfBranch =
    "SELECT SerialNo, Origin, ConsignmentNo, Weight, Status, Remarks, BranchCode, "
    "(SELECT COUNT(*) FROM Run_Manifest WHERE ManifestDate = ? AND BranchCode = ?) AS Day_Lines, ManifestNo, "
    "Destination FROM Run_Manifest WHERE ManifestDate = ? AND BranchCode = ? "
    "ORDER BY SerialNo DESC, Destination DESC, ManifestNo DESC LIMIT ?";

constexpr int kGridLines = 20;
constexpr int kAllLines = 1000000;
constexpr int kScrollAfter = 29;
constexpr double kMaxScanWeight = 2000;
constexpr double kMaxHeaderWeight = 300;
constexpr std::size_t kMaxNumberDigits = 12;
constexpr std::size_t kOriginLength = 3;

// Grid columns after the shared ones: 7 and 8 as shown; 9 and 10 carry
// each line's manifest number and sending station, so a row always
// addresses its own line.
enum Col { Branch = 7, BrSNo = 8, MfNo = 9, MfOrigin = 10 };

} // namespace

frmIncManifestScanner::frmIncManifestScanner(ui::Application& app, std::filesystem::path programFolder)
    : DocumentScanFrame(app, std::move(programFolder), "frmIncManifestScanner",
                        {"", "S.No", "Origin", "Con.No.", "Weight", "Status", "Remarks", "Branch", "Br.SNo"},
                        {0, 650, 850, 1800, 1100, 1200, 1700, 1100, 1100, 0, 0}),
      txtNoDocs(add<ui::TextBox>("txtNoDocs")),
      lblTotalCount(add<ui::Label>("lblTotalCount")),
      chkDisplayAll(add<ui::CheckBox>("chkDisplayAll")) {
    ui::SetTabOrder({&dtpManifestDate, &cboBranch, &txtOrigin, &txtManifestNo, &txtManifestBy, &txtNoDocs, &txtWeight,
                     &cboRemarks, &cboStatus, &txtNoOfPcs, &chkLock, &txtConsignmentNo, &chkLoadLate, &cmdNew,
                     &cmdReturn, &chkGrid, &chkDisplayAll, &msgGrid});
    AlsoInEntry({&txtNoDocs});
    txtManifestNo.setMaxLength(9);
    txtNoDocs.setMaxLength(16);
    txtNoOfPcs.setMaxLength(6);
    chkDisplayAll.setCaption("Display All Con Nos");
    LayOut({{"lblDate", "Inc.MF Date", &dtpManifestDate, 1800},
            {"lblBranch", "Branch", &cboBranch, 1500},
            {"lblOrigin", "M.F. Origin", &txtOrigin, 1500},
            {"lblManifestNo", "Manifest No.", &txtManifestNo, 1500},
            {"lblManifestBy", "Manifest By", &txtManifestBy, 2400},
            {"lblNoDocs", "Total No Docs", &txtNoDocs, 1500},
            {"lblWeight", "Weight", &txtWeight, 1200},
            {"lblRemarks", "Remarks", &cboRemarks, 3000},
            {"lblStatus", "Status", &cboStatus, 3000},
            {"lblNoOfPcs", "No. of Pcs", &txtNoOfPcs, 900, &chkLock, kCheckWidth},
            {"lblConsignmentNo", "Con. No.", &txtConsignmentNo, 2400},
            {"lblSerialNo", "Serial No.", &lblSerialNoValue, 900, &chkLoadLate, kCheckWidth},
            {"lblTotal", "Total Count", &lblTotalCount, 900}},
           {{&lblNew, 1380}, {&lblRem, 1260}, {&Label1, 1200}}, {&chkGrid, &chkDisplayAll});
    HighlightWhileFocused({&txtNoDocs});
    WireHeaderKeys();
}

void frmIncManifestScanner::WireHeaderKeys() {
    WireOriginKeys(
        [this] {
            app().msgBox("Origin Should Not be Blank", ui::MsgIcon::Information, gCompanyName);
            txtOrigin.setText("");
        },
        txtManifestNo);
    WireFieldKeys(txtManifestNo, {EscGoes::Cancel, &txtOrigin, [this] { ContinueTypedManifest(); }});
    WireFieldKeys(cboBranch, {EscGoes::ToNew, nullptr, [this] {
                                  if (cboBranch.listIndex() < 0)
                                      Say("Select Branch Code");
                                  else
                                      FocusOn(txtManifestBy);
                              }});
    WireManifestByKeys(&txtManifestNo, [this] { FocusOn(txtNoDocs); });
    txtNoDocs.onKeyPress = FilterNumberKey;
    WireFieldKeys(txtNoDocs, {EscGoes::Cancel, &txtManifestBy, [this] {
                                  if (LeadingNumber(txtNoDocs.text()) == 0) {
                                      app().msgBox("Enter Valid Manifest Number", ui::MsgIcon::Information,
                                                   gCompanyName);
                                      txtNoDocs.setText("");
                                  } else {
                                      txtNoDocs.setEnabled(false);
                                      FocusOn(txtWeight);
                                  }
                              }});
    WireFieldKeys(txtWeight, {EscGoes::Cancel, &txtManifestNo, [this] { WeightEntered(); }});
}

void frmIncManifestScanner::Opening() {
    OpenDocumentEntry();
    FillBranchList(cboBranch);
    chkGrid.setChecked(true);
    txtOrigin.setEnabled(false);
    txtManifestNo.setEnabled(false);
    lblTotalCount.setCaption("***");
}

db::Recordset frmIncManifestScanner::GridLines() {
    listedDate_ = PickerDay(dtpManifestDate);
    const std::string branch = Trim(cboBranch.text());
    return gMainConnection->query(kLinesOfBranch, {listedDate_, branch, listedDate_, branch,
                                                   chkDisplayAll.checked() ? kAllLines : kGridLines});
}

void frmIncManifestScanner::ShowOwnColumns(int row, const std::vector<db::Value>& line) {
    msgGrid.setTextMatrix(row, Branch, line[6].asText());
    // Row 1 holds the newest line, the last of all the day's.
    msgGrid.setTextMatrix(row, BrSNo, std::to_string(line[7].asInteger() - row + 1));
    msgGrid.setTextMatrix(row, MfNo, line[8].asText());
    msgGrid.setTextMatrix(row, MfOrigin, line[9].asText());
}

std::string frmIncManifestScanner::GridSelection() const {
    return DayText(PickerDay(dtpManifestDate)) + "\n" + Trim(cboBranch.text()) + "\n" +
           (chkDisplayAll.checked() ? "all" : "newest");
}

// The rows run from the highest serial down, then by station and number
// (as the grid's query orders them); each row's place counts the day's lines
// from its own upwards, so the new line's is one more than the row under it
// (1 with none under it), and every row above it moves one place up. A line
// that goes under every listed row is listed only while the grid lists the
// whole day.
void frmIncManifestScanner::ListScannedLine(const DocumentSave& save, const DocumentLine& line) {
    const auto above = [&](int row) {
        const long long serial = StoredNumber(Trim(msgGrid.textMatrix(row, SNo))).value_or(0);
        if (serial != save.serialNo)
            return serial > save.serialNo;
        const std::string& station = msgGrid.textMatrix(row, MfOrigin);
        if (station != save.destination)
            return station > save.destination;
        return StoredNumber(Trim(msgGrid.textMatrix(row, MfNo))).value_or(0) > save.manifestNo;
    };
    const auto placeOf = [&](int row) { return StoredNumber(Trim(msgGrid.textMatrix(row, BrSNo))).value_or(0); };
    const int mostListed = chkDisplayAll.checked() ? kAllLines : kGridLines;
    int row = 1;
    for (; row <= listedLineCount_ && above(row); ++row)
        msgGrid.setTextMatrix(row, BrSNo, std::to_string(placeOf(row) + 1));
    if (row > listedLineCount_ && listedLineCount_ >= mostListed)
        return;
    const long long place = row <= listedLineCount_ ? placeOf(row) + 1 : 1;
    ListNewLine(row,
                {save.serialNo, line.origin, line.consignmentNo, line.weight, line.status, line.remarks, line.branch,
                 place + row - 1, save.manifestNo, save.destination},
                mostListed);
}

void frmIncManifestScanner::StartWithNew() {
    if (!BeginNewEntry())
        return;
    txtOrigin.setEnabled(false);
    txtManifestNo.setEnabled(false);
    txtWeight.setText("0.250");
    FocusOn(cboBranch);
}

void frmIncManifestScanner::ContinueTypedManifest() {
    if (!ManifestNoFits(txtManifestNo))
        return;
    const std::int64_t number = ManifestNo();
    if (number == 0) {
        app().msgBox("Enter Valid Manifest Number", ui::MsgIcon::Information, gCompanyName);
        txtManifestNo.setText("");
        return;
    }
    if (ContinueExistingManifest(number, txtNoDocs))
        return;
    txtWeight.setText("0.250");
    FocusOn(txtManifestBy);
}

void frmIncManifestScanner::WeightEntered() {
    const double weight = LeadingNumber(txtWeight.text());
    if (weight == 0)
        return;
    if (weight > kMaxHeaderWeight) {
        Say("Kindly Check Consignment Weight");
        txtWeight.setText("0.250");
        return;
    }
    FocusOn(cboRemarks);
}

void frmIncManifestScanner::StatusEntered() {
    lblNew.setVisible(true);
    txtNoOfPcs.setText("1");
    FocusOn(txtConsignmentNo);
    if (cboStatus.text().empty())
        BackToStatus("Select Any One in Status ComboBox");
}

void frmIncManifestScanner::HoldScan() { FocusOn(txtConsignmentNo); }

frmIncManifestScanner::ScanReads frmIncManifestScanner::ReadForScan(const std::string& code) {
    std::vector<db::Connection::Statement> statements{{shell::kServerNowQuery, {}}};
    CutScan(code);
    const std::optional<std::int64_t> number = StoredNumber(scanNumber_);
    const bool cut = !scanOrigin_.empty() && number;
    if (cut) {
        statements.push_back(CityCodeLookup(scanOrigin_));
        for (db::Connection::Statement& lookup : DocumentScanLookups(PickerDay(dtpManifestDate), scanOrigin_, *number))
            statements.push_back(std::move(lookup));
    }
    std::vector<db::Recordset> answers = gMainConnection->send(statements);
    ScanReads reads;
    reads.now = shell::KeepServerDate(answers[0]);
    if (cut) {
        reads.city = !answers[1].eof();
        reads.lookups.assign(std::make_move_iterator(answers.begin() + 2), std::make_move_iterator(answers.end()));
    }
    return reads;
}

// The tests before anything is looked up in the manifests, on what the
// scan's first trip read.
bool frmIncManifestScanner::ScanTestsPass(const std::string& code, const ScanReads& reads) {
    lblMessage.setCaption("");
    if (!ManifestDateIsServerDay(reads.now))
        return false;
    if (Trim(txtNoOfPcs.text()).empty())
        txtNoOfPcs.setText("1");
    const double weight = LeadingNumber(txtWeight.text());
    if (weight <= 0 || weight > kMaxScanWeight) {
        Say(weight <= 0 ? "Weight is Negative Value. Enter Correct Weight"
                        : "Weight is Greater Than 2000 Kg. Enter Correct Weight");
        FocusOn(txtWeight);
        return false;
    }
    if (!BranchChosen())
        return false;
    if (code.empty()) {
        RejectScan();
        return false;
    }
    if (ui::charCount(code) > std::size_t(gMaxConsignmentLength)) {
        Say("Consignment No. Length is High. Enter Correct Consignment No.");
        RejectScan();
        return false;
    }
    CutScan(code);
    if (scanOrigin_.empty() || !IsAllDigits(scanNumber_) || LeadingNumber(scanNumber_) == 0 ||
        IsAllDigits(scanOrigin_)) {
        RejectScan();
        return false;
    }
    if (ui::charCount(scanOrigin_) != kOriginLength) {
        Say("Consignment Origin Must be 3 Characters. Please Check Consignment Origin Code");
        HoldScan();
        return false;
    }
    if (scanNumber_.size() > kMaxNumberDigits) {
        Say("Consignment Number Length is High (Above 12 Digits. Enter Correct Consignment No.");
        HoldScan();
        return false;
    }
    if (!(reads.city ? *reads.city : IsCityCode(scanOrigin_))) {
        Say("Enter Correct Consignment Origin Code");
        RejectScan();
        return false;
    }
    return true;
}

void frmIncManifestScanner::ShowManifest(const std::string& origin, std::int64_t manifestNo) {
    txtOrigin.setText(origin);
    txtManifestNo.setText(std::to_string(manifestNo));
}

void frmIncManifestScanner::Scan() {
    const std::string code = Trim(txtConsignmentNo.text());
    // One trip reads what the tests and a new line's look-ups need; the
    // tests then take it in their order.
    const ScanReads reads = ReadForScan(code);
    if (!ScanTestsPass(code, reads))
        return;
    DocumentLine line = LineFromEntry<DocumentLine>();
    line.totalDocs = LeadingNumber(txtNoDocs.text());
    line.entryTime = shell::TimeOfDayText(serverNow_);
    // The name this workstation gives the server for its connection.
    line.machineId = app().computerName();
    db::Connection& connection = *gMainConnection;
    const bool keepsCode = edited_ && edited_->origin == line.origin && edited_->consignmentNo == line.consignmentNo;
    if (keepsCode) {
        const DocumentSave save = UpdateDocumentLine(connection, *edited_, line);
        if (save.manifestNo != 0)
            ShowManifest(save.destination, save.manifestNo);
        if (save.serialNo == 0)
            SayLineChanged();
        ClearEditState();
        AfterSave(true);
        return;
    }
    const DocumentSave save = edited_ ? RewriteDocumentLine(connection, *edited_, line)
                                      : InsertDocumentScan(connection, PickerDay(dtpManifestDate), line, reads.lookups);
    // The header names the scanned origin's manifest whatever comes of the
    // scan after it was found.
    if (save.manifestNo != 0)
        ShowManifest(save.destination, save.manifestNo);
    switch (save.result) {
    case DocumentSave::Result::SeriesNotSetUp:
        SaySeriesNotSetUp();
        return;
    case DocumentSave::Result::Duplicate:
        lblMessage.setCaption("Cons. No." + scanNumber_ + " Already Exists in Run " + save.existing.kind +
                              " Manifest M.F No." + std::to_string(save.existing.manifestNo));
        RejectScan();
        return;
    case DocumentSave::Result::Saved: break;
    }
    if (edited_ && save.serialNo == 0)
        SayLineChanged();
    // A new line on the grid as it stands takes its place there; anything
    // else lists the day again.
    const bool listed = !edited_ && chkGrid.checked() && GridListsSelection() && listedTurn_ != 0 &&
                        save.lockTurn == listedTurn_ + 1;
    listedTurn_ = edited_ ? 0 : save.lockTurn;
    if (listed)
        ListScannedLine(save, line);
    if (!edited_) {
        txtManifestBy.setEnabled(true);
        lblSerialNoValue.setCaption(std::to_string(save.serialNo));
        lblTotalCount.setCaption(std::to_string(save.totalCount));
    }
    ClearEditState();
    AfterSave(false, listed);
}

// The grid shown again and the entry made ready for the next document; an
// edit saved with its own consignment keeps weight, status and pieces.
void frmIncManifestScanner::AfterSave(bool keepWeightAndStatus, bool listed) {
    if (!chkGrid.checked())
        listedSelection_.reset();
    else if (!listed)
        LoadManifestEntryGrid();
    if (listedLineCount_ > kScrollAfter)
        msgGrid.setTopRow(listedLineCount_);
    txtConsignmentNo.setText("");
    if (!chkLock.checked())
        cboRemarks.setListIndex(-1);
    if (!keepWeightAndStatus) {
        if (cboStatus.listCount() > 0)
            cboStatus.setListIndex(0);
        txtWeight.setText("0.250");
        txtNoOfPcs.setText("1");
    }
    FocusOn(txtConsignmentNo);
}

LineKey frmIncManifestScanner::RowManifest(int row) const {
    LineKey key;
    key.date = listedDate_;
    key.manifestNo = StoredNumber(Trim(msgGrid.textMatrix(row, MfNo))).value_or(0);
    key.destination = msgGrid.textMatrix(row, MfOrigin);
    return key;
}

void frmIncManifestScanner::TakeOwnColumns(int row) { SelectEqualItem(cboBranch, msgGrid.textMatrix(row, Branch)); }

// The grid lists lines of several manifests: only a deletion on the edited
// line's own manifest gives its edit up.
void frmIncManifestScanner::EndEditAfterDelete(const LineRef& deleted) {
    if (edited_ && edited_->key.destination == deleted.key.destination &&
        edited_->key.manifestNo == deleted.key.manifestNo)
        ClearEditState();
}

} // namespace despatchly::manifests
