#include "manifests/frm_inc_manifest_scanner.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "manifests/document_lines.h"
#include "manifests/scan_code.h"
#include "platform/ui/text.h"
#include "shell/server_values.h"

namespace despatchly::manifests {

using namespace common;
using ui::key::Escape;
using ui::key::Return;
using ui::key::Up;

namespace {

constexpr const char* kEntryType = "Incoming Manifest - Scanner";
constexpr const char* kStatuses = "SELECT StatusName FROM StatusMaster ORDER BY StatusId";
constexpr const char* kRemarks = "SELECT Remarks FROM RemarksMaster ORDER BY StatusId";
constexpr std::string_view kIsCityCode = "SELECT CityCode FROM CityMaster WHERE CityCode = ?";
constexpr std::string_view kLinesOfManifest =
    "SELECT SerialNo FROM Run_Manifest WHERE ManifestNo = ? AND Destination = ? AND ManifestDate = ? "
    "ORDER BY SerialNo DESC";
// The day's lines of a branch, newest first, each with its place among all
// of them (serials repeat across manifests, so the station and number break
// ties the same way every time).
constexpr std::string_view kLinesOfBranch =
    "SELECT SerialNo, Origin, ConsignmentNo, Weight, Status, Remarks, BranchCode, Branch_SlNo, ManifestNo, "
    "Destination FROM (SELECT SerialNo, Origin, ConsignmentNo, Weight, Status, Remarks, BranchCode, ManifestNo, "
    "Destination, ROW_NUMBER() OVER (ORDER BY SerialNo, Destination, ManifestNo) AS Branch_SlNo "
    "FROM Run_Manifest WHERE ManifestDate = ? AND BranchCode = ?) AS lines "
    "ORDER BY SerialNo DESC, Destination DESC, ManifestNo DESC LIMIT ?";

constexpr int kGridLines = 20;
constexpr int kAllLines = 1000000;
constexpr int kScrollAfter = 29;
constexpr double kMaxScanWeight = 2000;
constexpr double kMaxHeaderWeight = 300;
constexpr std::size_t kMaxNumberDigits = 12;
constexpr std::size_t kOriginLength = 3;

// Grid columns: 1 to 8 as shown; 9 and 10 carry each line's manifest
// number and sending station, so a row always addresses its own line.
enum Col { SNo = 1, Origin = 2, ConNo = 3, Weight = 4, Status = 5, Remarks = 6, Branch = 7, BrSNo = 8, MfNo = 9,
           MfOrigin = 10, ColCount = 11 };

} // namespace

frmIncManifestScanner::frmIncManifestScanner(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmIncManifestScanner"),
      lblHeading(add<ui::Label>("lblHeading")),
      dtpManifestDate(add<ui::DatePicker>("dtpManifestDate")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      txtManifestNo(add<ui::TextBox>("txtManifestNo")),
      txtManifestBy(add<ui::TextBox>("txtManifestBy")),
      txtNoDocs(add<ui::TextBox>("txtNoDocs")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      cboRemarks(add<ui::ComboBox>("cboRemarks")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      txtNoOfPcs(add<ui::TextBox>("txtNoOfPcs")),
      chkLock(add<ui::CheckBox>("chkLock")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      lblSerialNoValue(add<ui::Label>("lblSerialNoValue")),
      chkLoadLate(add<ui::CheckBox>("chkLoadLate")),
      lblTotalCount(add<ui::Label>("lblTotalCount")),
      lblNew(add<ui::Label>("lblNew")),
      lblRem(add<ui::Label>("lblRem")),
      Label1(add<ui::Label>("Label1")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")),
      lblMessage(add<ui::Label>("lblMessage")),
      chkGrid(add<ui::CheckBox>("chkGrid")),
      chkDisplayAll(add<ui::CheckBox>("chkDisplayAll")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblEscape(add<ui::Label>("lblEscape")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      programFolder_(std::move(programFolder)) {
    setCaption("Incoming Manifest Entry - Scanner");
    AddCaptions();
    lateArrival_ = std::make_unique<LateArrivalBox>(chkLoadLate);
    WireEvents();
    WireHeaderKeys();
}

void frmIncManifestScanner::AddCaptions() {
    lblHeading.setCaption("Incoming Manifest - Scanner");
    const std::pair<const char*, const char*> labels[] = {
        {"lblDate", "Inc.MF Date"},   {"lblBranch", "Branch"},         {"lblOrigin", "M.F. Origin"},
        {"lblManifestNo", "Manifest No."}, {"lblManifestBy", "Manifest By"}, {"lblNoDocs", "Total No Docs"},
        {"lblWeight", "Weight"},      {"lblRemarks", "Remarks"},       {"lblStatus", "Status"},
        {"lblNoOfPcs", "No. of Pcs"}, {"lblConsignmentNo", "Con. No."}, {"lblSerialNo", "Serial No."},
        {"lblTotal", "Total Count"}};
    for (const auto& [name, caption] : labels)
        add<ui::Label>(name).setCaption(caption);
    dtpManifestDate.setFormat(ui::DateFormat::Custom);
    dtpManifestDate.setCustomFormat("dd-MMM-yyyy");
    for (ui::ComboBox* list : {&cboBranch, &cboRemarks, &cboStatus})
        list->setStyle(ui::ComboStyle::DropDownList);
    txtOrigin.setMaxLength(10);
    txtManifestNo.setMaxLength(9);
    txtNoDocs.setMaxLength(16);
    txtWeight.setMaxLength(16);
    txtNoOfPcs.setMaxLength(6);
    txtConsignmentNo.setMaxLength(20);
    chkLock.setCaption("&Remarks Lock");
    chkLoadLate.setCaption("Load Late Arrival");
    chkGrid.setCaption("Display Con Nos");
    chkDisplayAll.setCaption("Display All Con Nos");
    cmdNew.setCaption("&New");
    cmdReturn.setCaption("E&xit");
    lblNew.setCaption("F1 - New Entry");
    lblRem.setCaption("F4 - Remarks");
    Label1.setCaption("F2 - Weight");
    lblEscape.setCaption("Esc - Cancel");
    lblEdit.setCaption("F2 - Edit");
    lblDelete.setCaption("F5 - Delete");
    lblSelectGrid.setCaption("F3 - Select Grid");
    for (ui::Label* hint : {&lblEscape, &lblEdit, &lblDelete, &lblSelectGrid})
        hint->setContainer(&fraIndicator);
    lblMessage.setCaption("-");
}

void frmIncManifestScanner::WireEvents() {
    ui::Application& application = app();
    onLoad = Guarded(application, [this] { Opening(); });
    onActivate = [this] {
        cmdNew.setEnabled(true);
        if (cmdNew.canFocusNow())
            cmdNew.setFocus();
    };
    cmdNew.onClick = Guarded(application, [this] { StartWithNew(); });
    cmdReturn.onClick = [this] { unload(); };

    for (ui::TextBox* box : {&txtOrigin, &txtManifestNo, &txtManifestBy, &txtNoDocs, &txtNoOfPcs}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    txtWeight.onGotFocus = [this] {
        HighlightText(txtWeight);
        FocusDecimalField(txtWeight, 3);
    };
    txtWeight.onLostFocus = [this] {
        UnhighlightText(txtWeight);
        FormatDecimalField(txtWeight, 3);
    };
    txtWeight.onKeyPress = [this](int& key) { FilterDecimalKey(key, txtWeight, 3); };
    txtConsignmentNo.onGotFocus = [this] {
        HighlightText(txtConsignmentNo);
        lblRem.setVisible(true);
        fraIndicator.setVisible(true);
    };
    txtConsignmentNo.onLostFocus = [this] {
        UnhighlightText(txtConsignmentNo);
        lblRem.setVisible(false);
    };
    txtConsignmentNo.onKeyPress = [this](int& key) { key = FilterCodeKey(txtConsignmentNo, key, 20); };
    OnGuardedKeyDown(application, txtConsignmentNo, [this](int& keyCode) { ConsignmentKeyDown(keyCode); });
    dtpManifestDate.onGotFocus = [this] { DefaultPickerDate(dtpManifestDate); };
    OnGuardedKeyDown(application, msgGrid, [this](int& keyCode) { GridKeyDown(keyCode); });
}

void frmIncManifestScanner::WireHeaderKeys() {
    ui::Application& application = app();
    OnGuardedKeyDown(application, dtpManifestDate, [this](int& keyCode) {
        if (keyCode == Escape)
            CancelManifestEntry();
        if (keyCode != Return || MoveIntoWorkingMonth(dtpManifestDate))
            return;
        dtpManifestDate.setEnabled(false);
        FocusOn(txtOrigin);
    });
    txtOrigin.onKeyPress = FilterStationKey;
    OnGuardedKeyDown(application, txtOrigin, [this](int& keyCode) {
        if (keyCode == Escape)
            CancelManifestEntry();
        else if (keyCode == Up)
            FocusOn(dtpManifestDate);
        if (keyCode != Return)
            return;
        const std::string origin = Trim(txtOrigin.text());
        if (origin.empty()) {
            app().msgBox("Origin Should Not be Blank", ui::MsgIcon::Information, gCompanyName);
            txtOrigin.setText("");
        } else if (gMainConnection->query(kIsCityCode, {origin}).eof()) {
            app().msgBox("Enter Correct Origin Code", ui::MsgIcon::Information);
            txtOrigin.setText("");
        } else {
            txtOrigin.setEnabled(false);
            FocusOn(txtManifestNo);
        }
    });
    txtManifestNo.onKeyPress = FilterNumberKey;
    OnGuardedKeyDown(application, txtManifestNo, [this](int& keyCode) {
        if (keyCode == Escape)
            CancelManifestEntry();
        else if (keyCode == Up)
            FocusOn(txtOrigin);
        else if (keyCode == Return)
            ContinueTypedManifest();
    });
    OnGuardedKeyDown(application, cboBranch, [this](int& keyCode) {
        if (keyCode == Escape) {
            FocusOn(cmdNew);
        } else if (keyCode == Return) {
            if (cboBranch.listIndex() < 0)
                app().msgBox("Select Branch Code", ui::MsgIcon::Information);
            else
                FocusOn(txtManifestBy);
        }
    });
    txtManifestBy.onKeyPress = FilterStationKey;
    OnGuardedKeyDown(application, txtManifestBy, [this](int& keyCode) {
        if (keyCode == Escape)
            CancelManifestEntry();
        else if (keyCode == Up)
            FocusOn(txtManifestNo);
        if (keyCode != Return)
            return;
        if (Trim(txtManifestBy.text()).empty()) {
            app().msgBox("Manifest By Should Not be Blank", ui::MsgIcon::Information, gCompanyName);
            txtManifestBy.setText("");
        } else {
            FocusOn(txtNoDocs);
        }
    });
    txtNoDocs.onKeyPress = FilterNumberKey;
    OnGuardedKeyDown(application, txtNoDocs, [this](int& keyCode) {
        if (keyCode == Escape)
            CancelManifestEntry();
        else if (keyCode == Up)
            FocusOn(txtManifestBy);
        if (keyCode != Return)
            return;
        if (LeadingNumber(txtNoDocs.text()) == 0) {
            app().msgBox("Enter Valid Manifest Number", ui::MsgIcon::Information, gCompanyName);
            txtNoDocs.setText("");
        } else {
            txtNoDocs.setEnabled(false);
            FocusOn(txtWeight);
        }
    });
    OnGuardedKeyDown(application, txtWeight, [this](int& keyCode) {
        if (keyCode == Escape)
            CancelManifestEntry();
        else if (keyCode == Up)
            FocusOn(txtManifestNo);
        else if (keyCode == Return)
            WeightEntered();
    });
    OnGuardedKeyDown(application, cboRemarks, [this](int& keyCode) {
        if (keyCode == Escape) {
            FocusOn(cmdNew);
        } else if (keyCode == Return) {
            FocusOn(cboStatus);
        } else if (keyCode == Up && OnFirstItem(cboRemarks)) {
            keyCode = 0;
            FocusOn(txtWeight);
        }
    });
    OnGuardedKeyDown(application, cboStatus, [this](int& keyCode) {
        if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Return) {
            StatusEntered();
        } else if (keyCode == ui::key::F4) {
            lblRem.setVisible(false);
        } else if (keyCode == Up && OnFirstItem(cboStatus)) {
            keyCode = 0;
            FocusOn(cboRemarks);
        }
    });
    cboStatus.onLostFocus = [this] { lblRem.setVisible(false); };
    txtNoOfPcs.onKeyPress = FilterPiecesKey;
    OnGuardedKeyDown(application, txtNoOfPcs, [this](int& keyCode) {
        if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Return) {
            if (Trim(txtNoOfPcs.text()).empty())
                txtNoOfPcs.setText("1");
            else
                FocusOn(txtConsignmentNo);
        }
    });
}

void frmIncManifestScanner::Opening() {
    const auto background = programFolder_ / "backScreen.jpg";
    if (!programFolder_.empty() && std::filesystem::is_regular_file(background))
        loadPicture(background.string());
    ClearManifestEntry();
    EnableManifestEntry(false);
    FillListFromTable(cboStatus, kStatuses, "There is no information", false);
    FillListFromTable(cboRemarks, kRemarks, "There is no information", false);
    FillBranchList(cboBranch);
    SetPickerDay(dtpManifestDate, shell::GetServerDate());
    fraIndicator.setVisible(false);
    lblNew.setVisible(false);
    lblRem.setVisible(false);
    chkGrid.setChecked(true);
    txtOrigin.setEnabled(false);
    txtManifestNo.setEnabled(false);
    lblTotalCount.setCaption("***");
}

void frmIncManifestScanner::ClearManifestEntry() {
    for (ui::TextBox* box : {&txtOrigin, &txtManifestNo, &txtManifestBy, &txtNoDocs, &txtWeight, &txtNoOfPcs,
                             &txtConsignmentNo})
        box->setText("");
    lblSerialNoValue.setCaption("");
    const auto today = std::chrono::floor<std::chrono::days>(app().clock().now());
    dtpManifestDate.setValue(std::chrono::local_seconds{today});
    cboStatus.setListIndex(-1);
    cboRemarks.setListIndex(-1);
    FormatManifestGrid();
}

void frmIncManifestScanner::EnableManifestEntry(bool on) {
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &txtOrigin, &txtManifestNo, &txtManifestBy, &txtNoDocs, &txtWeight, &txtNoOfPcs, &txtConsignmentNo,
             &dtpManifestDate, &cboStatus, &cboRemarks, &msgGrid})
        control->setEnabled(on);
}

void frmIncManifestScanner::FormatManifestGrid() {
    msgGrid.clear();
    msgGrid.setCols(ColCount);
    msgGrid.setRows(2);
    msgGrid.setFixedRows(1);
    msgGrid.setFixedCols(1);
    const char* headings[] = {"", "S.No", "Origin", "Con.No.", "Weight", "Status", "Remarks", "Branch", "Br.SNo"};
    const int widths[] = {0, 650, 850, 1800, 1100, 1200, 1700, 1100, 1100, 0, 0};
    for (int col = 0; col < ColCount; ++col) {
        if (col <= BrSNo)
            msgGrid.setTextMatrix(0, col, headings[col]);
        msgGrid.setColWidth(col, widths[col]);
    }
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    listedLineCount_ = 0;
    fraIndicator.setVisible(true);
    for (ui::Label* hint : {&lblDelete, &lblEdit, &lblEscape})
        hint->setVisible(false);
}

void frmIncManifestScanner::ClearEditState() { edited_.reset(); }

void frmIncManifestScanner::CancelManifestEntry() {
    ClearEditState();
    EnableManifestEntry(false);
    lblNew.setVisible(false);
    fraIndicator.setVisible(false);
    FocusOn(cmdNew);
}

void frmIncManifestScanner::LoadManifestEntryGrid() {
    FormatManifestGrid();
    listedDate_ = PickerDay(dtpManifestDate);
    db::Recordset lines = gMainConnection->query(
        kLinesOfBranch,
        {listedDate_, Trim(cboBranch.text()), chkDisplayAll.checked() ? kAllLines : kGridLines});
    const auto& rows = lines.rows();
    msgGrid.setRows(int(rows.size()) + 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& line = rows[i];
        const int row = int(i) + 1;
        msgGrid.setTextMatrix(row, SNo, line[0].asText());
        msgGrid.setTextMatrix(row, Origin, line[1].asText());
        msgGrid.setTextMatrix(row, ConNo, line[2].asText());
        msgGrid.setTextMatrix(row, Weight, line[3].isNull() ? "" : FormatWeight(line[3].asDouble()));
        msgGrid.setTextMatrix(row, Status, line[4].asText());
        msgGrid.setTextMatrix(row, Remarks, line[5].asText());
        msgGrid.setTextMatrix(row, Branch, line[6].asText());
        msgGrid.setTextMatrix(row, BrSNo, line[7].asText());
        msgGrid.setTextMatrix(row, MfNo, line[8].asText());
        msgGrid.setTextMatrix(row, MfOrigin, line[9].asText());
    }
    listedLineCount_ = int(rows.size());
}

void frmIncManifestScanner::StartWithNew() {
    ClearEditState();
    ClearManifestEntry();
    EnableManifestEntry(true);
    cmdNew.setEnabled(false);
    if (MoveIntoWorkingMonth(dtpManifestDate))
        return;
    dtpManifestDate.setEnabled(false);
    txtOrigin.setEnabled(false);
    txtManifestNo.setEnabled(false);
    txtWeight.setText("0.250");
    FocusOn(cboBranch);
}

void frmIncManifestScanner::StartWithF1() {
    ClearEditState();
    fraIndicator.setVisible(false);
    lblNew.setVisible(false);
    ClearManifestEntry();
    EnableManifestEntry(true);
    cmdNew.setEnabled(false);
    FormatManifestGrid();
    FocusOn(dtpManifestDate);
}

void frmIncManifestScanner::ContinueTypedManifest() {
    const auto number = std::int64_t(LeadingNumber(txtManifestNo.text()));
    if (number == 0) {
        app().msgBox("Enter Valid Manifest Number", ui::MsgIcon::Information, gCompanyName);
        txtManifestNo.setText("");
        return;
    }
    db::Recordset lines = gMainConnection->query(
        kLinesOfManifest, {number, Trim(txtOrigin.text()), PickerDay(dtpManifestDate)});
    if (lines.eof()) {
        txtWeight.setText("0.250");
        FocusOn(txtManifestBy);
        return;
    }
    const std::string highest = lines.field(0).asText();
    if (app().msgBox("Manifest No:" + std::to_string(number) + " Already have " + highest + " Do U want to Continue",
                     ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 2) != ui::MsgResult::Yes) {
        txtManifestNo.setText("");
        return;
    }
    lblSerialNoValue.setCaption(highest);
    if (cboStatus.listCount() > 0)
        cboStatus.setListIndex(0);
    txtManifestNo.setEnabled(false);
    txtOrigin.setEnabled(false);
    if (chkGrid.checked())
        LoadManifestEntryGrid();
    txtWeight.setText("0.250");
    FocusOn(txtNoDocs);
}

void frmIncManifestScanner::WeightEntered() {
    const double weight = LeadingNumber(txtWeight.text());
    if (weight == 0)
        return;
    if (weight > kMaxHeaderWeight) {
        app().msgBox("Kindly Check Consignment Weight", ui::MsgIcon::Information);
        txtWeight.setText("0.250");
        return;
    }
    FocusOn(cboRemarks);
}

void frmIncManifestScanner::StatusEntered() {
    lblNew.setVisible(true);
    txtNoOfPcs.setText("1");
    FocusOn(txtConsignmentNo);
    if (cboStatus.text().empty()) {
        app().msgBox("Select Any One in Status ComboBox", ui::MsgIcon::Information);
        FocusOn(cboStatus);
        if (cboStatus.listCount() > 0)
            cboStatus.setListIndex(0);
    }
}

void frmIncManifestScanner::ConsignmentKeyDown(int& keyCode) {
    switch (keyCode) {
    case Escape: CancelManifestEntry(); break;
    case Up:
        lblRem.setVisible(true);
        lblNew.setVisible(false);
        fraIndicator.setVisible(false);
        FocusOn(cboStatus);
        break;
    case ui::key::F1: StartWithF1(); break;
    case ui::key::F2: FocusOn(txtWeight); break;
    case ui::key::F3: SelectGrid(); break;
    case ui::key::F4:
        FocusOn(cboRemarks);
        lblRem.setVisible(false);
        break;
    case Return: Scan(); break;
    default: break;
    }
}

void frmIncManifestScanner::SayLineChanged() {
    app().msgBox(kLineChangedMessage, ui::MsgIcon::Information);
}

void frmIncManifestScanner::RejectScan() {
    ClearEditState();
    txtConsignmentNo.setText("");
    FocusOn(txtConsignmentNo);
}

void frmIncManifestScanner::HoldScan() { FocusOn(txtConsignmentNo); }

// S1 to S14: the tests before anything is looked up in the manifests.
bool frmIncManifestScanner::ScanTestsPass(const std::string& code) {
    auto say = [this](const std::string& text) { app().msgBox(text, ui::MsgIcon::Information); };
    lblMessage.setCaption("");
    const db::DateTime server = shell::GetServerDate();
    if (DayText(PickerDay(dtpManifestDate)) != DayText(server)) {
        say("Server Date and Manifest Mismatched. Select Correct Incoming Date");
        SetPickerDay(dtpManifestDate, server);
        HoldScan();
        return false;
    }
    if (Trim(txtNoOfPcs.text()).empty())
        txtNoOfPcs.setText("1");
    const double weight = LeadingNumber(txtWeight.text());
    if (weight <= 0 || weight > kMaxScanWeight) {
        say(weight <= 0 ? "Weight is Negative Value. Enter Correct Weight"
                        : "Weight is Greater Than 2000 Kg. Enter Correct Weight");
        FocusOn(txtWeight);
        return false;
    }
    if (cboBranch.listIndex() < 0) {
        say("Select Branch Code");
        FocusOn(cboBranch);
        return false;
    }
    if (code.empty()) {
        RejectScan();
        return false;
    }
    if (ui::charCount(code) > std::size_t(gMaxConsignmentLength)) {
        say("Consignment No. Length is High. Enter Correct Consignment No.");
        RejectScan();
        return false;
    }
    const ScannedCode cut = CutScannedCode(code, txtOrigin.text());
    scanOrigin_ = Trim(cut.origin);
    scanNumber_ = cut.number;
    if (scanOrigin_.empty() || !IsAllDigits(scanNumber_) || LeadingNumber(scanNumber_) == 0 ||
        IsAllDigits(scanOrigin_)) {
        RejectScan();
        return false;
    }
    if (scanOrigin_.size() != kOriginLength) {
        say("Consignment Origin Must be 3 Characters. Please Check Consignment Origin Code");
        HoldScan();
        return false;
    }
    if (scanNumber_.size() > kMaxNumberDigits) {
        say("Consignment Number Length is High (Above 12 Digits. Enter Correct Consignment No.");
        HoldScan();
        return false;
    }
    if (gMainConnection->query(kIsCityCode, {scanOrigin_}).eof()) {
        say("Enter Correct Consignment Origin Code");
        RejectScan();
        return false;
    }
    return true;
}

DocumentLine frmIncManifestScanner::LineFromScreen() const {
    DocumentLine line;
    line.origin = scanOrigin_;
    line.consignmentNo = std::stoll(scanNumber_);
    line.remarks = Trim(cboRemarks.text());
    line.status = Trim(cboStatus.text());
    line.weight = db::Decimal::fromDouble(LeadingNumber(txtWeight.text()), 3);
    line.totalDocs = LeadingNumber(txtNoDocs.text());
    line.entryTime = shell::GetServerTime().substr(0, 12);
    line.manifestBy = Trim(txtManifestBy.text());
    // The name this workstation gives the server for its connection.
    line.machineId = app().computerName();
    line.createUser = gUserName;
    line.modiUser = gUserName;
    line.pieces = std::max(1, int(LeadingNumber(txtNoOfPcs.text())));
    line.branch = Trim(cboBranch.text());
    line.lateArrival = chkLoadLate.checked();
    line.hub = gUserBranchCode;
    return line;
}

void frmIncManifestScanner::ShowManifest(const std::string& origin, std::int64_t manifestNo) {
    txtOrigin.setText(origin);
    txtManifestNo.setText(std::to_string(manifestNo));
}

void frmIncManifestScanner::Scan() {
    const std::string code = Trim(txtConsignmentNo.text());
    if (!ScanTestsPass(code))
        return;
    const DocumentLine line = LineFromScreen();
    db::Connection& connection = *gMainConnection;
    const bool keepsCode = edited_ && edited_->origin == line.origin && edited_->consignmentNo == line.consignmentNo;
    if (keepsCode) {
        if (!UpdateDocumentLine(connection, *edited_, line))
            SayLineChanged();
        ClearEditState();
        AfterSave(true);
        return;
    }
    const DocumentSave save = edited_ ? RewriteDocumentLine(connection, *edited_, line)
                                      : InsertDocumentScan(connection, PickerDay(dtpManifestDate), line);
    switch (save.result) {
    case DocumentSave::Result::SeriesNotSetUp:
        app().msgBox("There is No Starting and Ending Number Settings for Incoming Doc Manifest. Kindly Contact "
                     "Administrator",
                     ui::MsgIcon::Information);
        FocusOn(cmdReturn);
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
    if (save.manifestNo != 0)
        ShowManifest(save.destination, save.manifestNo);
    if (!edited_) {
        txtManifestBy.setEnabled(true);
        lblSerialNoValue.setCaption(std::to_string(save.serialNo));
        lblTotalCount.setCaption(std::to_string(save.totalCount));
    }
    ClearEditState();
    AfterSave(false);
}

// S18 and S19: the grid shown again and the entry made ready for the next
// document; an edit saved with its own consignment keeps weight, status and
// pieces.
void frmIncManifestScanner::AfterSave(bool keepWeightAndStatus) {
    if (chkGrid.checked())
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

void frmIncManifestScanner::ShowGridHints(bool gridHasFocus) {
    for (ui::Label* hint : {&lblEscape, &lblEdit, &lblDelete})
        hint->setVisible(gridHasFocus);
    lblSelectGrid.setVisible(!gridHasFocus);
}

void frmIncManifestScanner::SelectGrid() {
    if (listedLineCount_ <= 0)
        return;
    msgGrid.setRow(listedLineCount_);
    msgGrid.setTopRow(listedLineCount_);
    FocusOn(msgGrid);
    ShowGridHints(true);
    lblNew.setVisible(false);
}

std::optional<LineRef> frmIncManifestScanner::RowLine(int row) const {
    if (row < 1 || row >= msgGrid.rows() || Trim(msgGrid.textMatrix(row, SNo)).empty())
        return std::nullopt;
    LineRef line;
    line.key.date = listedDate_;
    line.key.manifestNo = std::stoll(msgGrid.textMatrix(row, MfNo));
    line.key.destination = msgGrid.textMatrix(row, MfOrigin);
    line.key.serialNo = std::stoi(msgGrid.textMatrix(row, SNo));
    line.origin = Trim(msgGrid.textMatrix(row, Origin));
    line.consignmentNo = std::stoll(msgGrid.textMatrix(row, ConNo));
    return line;
}

void frmIncManifestScanner::GridKeyDown(int& keyCode) {
    if (keyCode == ui::key::F2) {
        TakeRowForEdit(msgGrid.row());
    } else if (keyCode == ui::key::F5) {
        DeleteRow(msgGrid.row());
    } else if (keyCode == Escape) {
        ShowGridHints(false);
        lblNew.setVisible(true);
        FocusOn(txtConsignmentNo);
    }
}

void frmIncManifestScanner::TakeRowForEdit(int row) {
    const auto line = RowLine(row);
    if (!line)
        return;
    edited_ = line;
    txtConsignmentNo.setText(line->origin + Trim(msgGrid.textMatrix(row, ConNo)));
    txtWeight.setText(FormatWeight(LeadingNumber(msgGrid.textMatrix(row, Weight))));
    SelectEqualItem(cboRemarks, msgGrid.textMatrix(row, Remarks));
    SelectEqualItem(cboStatus, msgGrid.textMatrix(row, Status));
    SelectEqualItem(cboBranch, msgGrid.textMatrix(row, Branch));
    ShowGridHints(false);
    FocusOn(txtConsignmentNo);
    lblNew.setVisible(true);
}

void frmIncManifestScanner::DeleteRow(int row) {
    const auto line = RowLine(row);
    if (!line)
        return;
    if (app().msgBox("Are u Sure to Delete this Record", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo,
                     2) != ui::MsgResult::Yes) {
        ShowGridHints(false);
        return;
    }
    if (!DeleteLine(*gMainConnection, ManifestKind::Document, *line, kEntryType))
        SayLineChanged();
    if (edited_ && edited_->key.destination == line->key.destination && edited_->key.manifestNo == line->key.manifestNo)
        ClearEditState();
    if (chkGrid.checked())
        LoadManifestEntryGrid();
    lblSerialNoValue.setCaption(std::to_string(listedLineCount_));
    if (listedLineCount_ > 0) {
        msgGrid.setRow(listedLineCount_);
        msgGrid.setTopRow(listedLineCount_);
    }
    ShowGridHints(false);
    FocusOn(txtConsignmentNo);
    lblNew.setVisible(true);
}

} // namespace despatchly::manifests
