#include "manifests/frm_inc_hotc_manifest.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/form_inputs.h"
#include "common/key_filters.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "manifests/parcel_lines.h"
#include "manifests/scan_code.h"
#include "platform/serial/serial_error.h"
#include "platform/ui/text.h"
#include "shell/server_values.h"

namespace despatchly::manifests {

using namespace common;
using ui::key::Escape;
using ui::key::Return;
using ui::key::Up;

namespace {

constexpr const char* kEntryType = "Incoming HOTC Manifest - Scanner";
// Every list of this screen reports an empty table with the same words.
constexpr const char* kNoListRows = "There is No Delivery Area information";
constexpr std::string_view kVehicles = "SELECT VehicleName FROM OTCMaster ORDER BY VehicleName";
constexpr std::string_view kStatuses = "SELECT StatusName FROM StatusMaster ORDER BY StatusId";
constexpr std::string_view kRemarks = "SELECT Remarks FROM RemarksMaster ORDER BY StatusId";
constexpr std::string_view kAreas =
    "SELECT AreaName FROM Run_AreaMaster WHERE BranchCode = ? AND ActiveStatus = 1 ORDER BY AreaCode";
constexpr std::string_view kIsCityCode = "SELECT CityCode FROM CityMaster WHERE CityCode = ?";
constexpr std::string_view kLinesOfManifest =
    "SELECT SerialNo FROM Run_HOTCManifest WHERE ManifestNo = ? AND Destination = ? AND ManifestDate = ? "
    "ORDER BY SerialNo DESC";
constexpr std::string_view kLastLines =
    "SELECT SerialNo, Origin, ConsignmentNo, Weight, Status, Remarks, NOOFPCS, BranchCode FROM Run_HOTCManifest "
    "WHERE BranchCode = ? AND ManifestNo = ? AND Destination = ? AND ManifestDate = ? ORDER BY SerialNo DESC LIMIT 20";

constexpr double kMaxWeight = 500;
constexpr double kLeastScaleWeight = 0.1;
constexpr int kMaxPieces = 2000;
constexpr std::size_t kLeastOriginLength = 3;
constexpr int kSecond = 1000;

enum Col { SNo = 1, Origin = 2, ConNo = 3, Weight = 4, Status = 5, Remarks = 6, Pieces = 7, BCode = 8, ColCount = 9 };

// The sending station: upper-case letters, codes 65 to 122 other than the
// square brackets, "/", blank and Backspace.
void FilterOriginKey(int& key) {
    if (key >= 'a' && key <= 'z')
        key -= 32;
    const bool passes = (key >= 65 && key <= 122 && key != '[' && key != ']') || key == '/' || key == ' ' ||
                        key == ui::ascii::Back;
    if (!passes)
        key = 0;
}

} // namespace

frmIncHOTCManifest::frmIncHOTCManifest(ui::Application& app, std::filesystem::path programFolder,
                                       serial::PortMap ports)
    : Form(app, "frmIncHOTCManifest"),
      lblHeading(add<ui::Label>("lblHeading")),
      dtpManifestDate(add<ui::DatePicker>("dtpManifestDate")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      cboPickCenter(add<ui::ComboBox>("cboPickCenter")),
      cboOTC(add<ui::ComboBox>("cboOTC")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      txtManifestNo(add<ui::TextBox>("txtManifestNo")),
      txtManifestBy(add<ui::TextBox>("txtManifestBy")),
      cboRemarks(add<ui::ComboBox>("cboRemarks")),
      chkLock(add<ui::CheckBox>("chkLock")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      txtNoOfPcs(add<ui::TextBox>("txtNoOfPcs")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      lblSerialNoValue(add<ui::Label>("lblSerialNoValue")),
      lblMessage(add<ui::Label>("lblMessage")),
      chkLoadLate(add<ui::CheckBox>("chkLoadLate")),
      chkGrid(add<ui::CheckBox>("chkGrid")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")),
      lblNew(add<ui::Label>("lblNew")),
      lblStatusHint(add<ui::Label>("lblStatusHint")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      lblEscape(add<ui::Label>("lblEscape")),
      Timer1(add<ui::Timer>("Timer1")),
      tmrScaleWait(add<ui::Timer>("tmrScaleWait")),
      programFolder_(std::move(programFolder)),
      ports_(std::move(ports)) {
    setCaption("Incoming HOTC Manifest Entry - Scanner.");
    AddCaptions();
    lateArrival_ = std::make_unique<LateArrivalBox>(chkLoadLate);
    WireEvents();
    WireHeaderKeys();
}

void frmIncHOTCManifest::AddCaptions() {
    lblHeading.setCaption("Incoming HOTC Manifest - Scanner");
    const std::pair<const char*, const char*> labels[] = {
        {"lblDate", "Inc.MF.Date"},        {"lblBranch", "Branch"},           {"lblPickCenter", "Delvy Area "},
        {"lblOTC", "OTC Destn"},           {"lblOrigin", "M.F. Origin"},      {"lblManifestNo", "Manifest No."},
        {"lblManifestBy", "Manifest By"},  {"lblRemarks", "Remarks"},         {"lblStatus", "Status"},
        {"lblConsignmentNo", "Con. No."}, {"lblNoOfPcs", "No. of Pcs"},      {"lblWeight", "Weight"},
        {"lblSerialNo", "Serial No."}};
    for (const auto& [name, caption] : labels)
        add<ui::Label>(name).setCaption(caption);
    dtpManifestDate.setFormat(ui::DateFormat::Custom);
    dtpManifestDate.setCustomFormat("dd-MMM-yyyy");
    for (ui::ComboBox* list : {&cboBranch, &cboPickCenter, &cboOTC, &cboRemarks, &cboStatus})
        list->setStyle(ui::ComboStyle::DropDownList);
    txtConsignmentNo.setMaxLength(20);
    chkLock.setCaption("&Remarks Lock");
    chkLoadLate.setCaption("Load Late Arrival");
    chkGrid.setCaption("Display Con Nos");
    cmdNew.setCaption("&New");
    cmdReturn.setCaption("E&xit");
    lblNew.setCaption("F1 - New Entry");
    lblStatusHint.setCaption("F6 - Status  F4 - Remarks Lock/Release");
    lblEdit.setCaption("F2 - Edit");
    lblDelete.setCaption("F5 - Delete");
    lblSelectGrid.setCaption("F3 - Select Grid");
    lblEscape.setCaption("Esc - Cancel");
    for (ui::Label* hint : {&lblEdit, &lblDelete, &lblSelectGrid, &lblEscape})
        hint->setContainer(&fraIndicator);
    Timer1.setInterval(kSecond);
    tmrScaleWait.setInterval(kSecond);
    tmrScaleWait.setEnabled(false);
}

void frmIncHOTCManifest::WireEvents() {
    ui::Application& application = app();
    onLoad = Guarded(application, [this] { Opening(); });
    onActivate = [this] { EnableInputs(*this, true); };
    onDeactivate = [this] { scale_.close(); };
    onUnload = [this](bool&) {
        tmrScaleWait.setEnabled(false);
        scale_.close();
    };
    cmdNew.onClick = Guarded(application, [this] { StartWithNew(); });
    cmdReturn.onClick = [this] { unload(); };
    Timer1.onTimer = Guarded(application, [this] {
        // A tick that comes while a reading waits for its reply is skipped.
        if (scaleReadingOn_ && reading_ == Reading::None)
            StartReading(Reading::OnTick);
    });
    tmrScaleWait.onTimer = Guarded(application, [this] { FinishReading(); });

    for (ui::TextBox* box : {&txtOrigin, &txtManifestNo, &txtManifestBy, &txtConsignmentNo, &txtNoOfPcs}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    txtWeight.onGotFocus = Guarded(application, [this] { WeightGotFocus(); });
    txtWeight.onLostFocus = [this] { WeightLostFocus(); };
    txtWeight.onKeyPress = [this](int& key) {
        if (gScaleEnabled)
            key = key == ui::ascii::Return || key == ui::ascii::Escape ? key : 0;
        else
            FilterDecimalKey(key, txtWeight, 3);
    };
    OnGuardedKeyDown(application, txtWeight, [this](int& keyCode) { WeightKeyDown(keyCode); });
    txtConsignmentNo.onKeyPress = [this](int& key) { key = FilterCodeKey(txtConsignmentNo, key, 20); };
    OnGuardedKeyDown(application, txtConsignmentNo, [this](int& keyCode) { ScanKeyDown(keyCode); });
    dtpManifestDate.onGotFocus = [this] { DefaultPickerDate(dtpManifestDate); };
    OnGuardedKeyDown(application, msgGrid, [this](int& keyCode) { GridKeyDown(keyCode); });
}

void frmIncHOTCManifest::WireHeaderKeys() {
    ui::Application& application = app();
    OnGuardedKeyDown(application, dtpManifestDate, [this](int& keyCode) {
        if (keyCode == Escape)
            CancelManifestEntry();
        if (keyCode != Return || MoveIntoWorkingMonth(dtpManifestDate))
            return;
        dtpManifestDate.setEnabled(false);
        FocusOn(cboOTC);
    });
    OnGuardedKeyDown(application, cboBranch, [this](int& keyCode) {
        if (keyCode == Escape) {
            FocusOn(cmdReturn);
        } else if (keyCode == Return) {
            if (cboBranch.listIndex() < 0) {
                app().msgBox("Select Branch Code", ui::MsgIcon::Information);
                return;
            }
            FillListFromTable(cboPickCenter, kAreas, kNoListRows, true, {Trim(cboBranch.text())});
            FocusOn(cboOTC);
        }
    });
    OnGuardedKeyDown(application, cboOTC, [this](int& keyCode) {
        if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Return && !Trim(cboOTC.text()).empty()) {
            FocusOn(txtOrigin);
        }
    });
    txtOrigin.onKeyPress = FilterOriginKey;
    OnGuardedKeyDown(application, txtOrigin, [this](int& keyCode) {
        if (keyCode == Escape)
            CancelManifestEntry();
        else if (keyCode == Up)
            FocusOn(cboOTC);
        else if (keyCode == Return)
            OriginEntered();
    });
    txtManifestBy.onKeyPress = FilterStationKey;
    OnGuardedKeyDown(application, txtManifestBy, [this](int& keyCode) {
        if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Up) {
            txtManifestBy.setEnabled(false);
            FocusOn(txtManifestNo);
        } else if (keyCode == Return) {
            if (Trim(txtManifestBy.text()).empty()) {
                app().msgBox("Manifest By Should not be blank", ui::MsgIcon::Information);
                return;
            }
            FocusOn(cboRemarks);
            txtManifestBy.setEnabled(false);
        }
    });
    txtManifestNo.onKeyPress = FilterNumberKey;
    OnGuardedKeyDown(application, txtManifestNo, [this](int& keyCode) {
        if (keyCode == Escape)
            FocusOn(cmdNew);
        else if (keyCode == Up)
            FocusOn(txtOrigin);
        else if (keyCode == Return)
            ManifestNoEntered();
    });
    OnGuardedKeyDown(application, cboRemarks, [this](int& keyCode) {
        if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Return) {
            lblStatusHint.setVisible(true);
            FocusOn(cboStatus);
        } else if (keyCode == Up && OnFirstItem(cboRemarks)) {
            keyCode = 0;
            FocusOn(txtManifestNo);
        }
    });
    OnGuardedKeyDown(application, chkLock, [this](int& keyCode) {
        if (keyCode == Escape)
            CancelManifestEntry();
        else if (keyCode == Return)
            FocusOn(cboRemarks);
    });
    OnGuardedKeyDown(application, cboStatus, [this](int& keyCode) {
        if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Return) {
            StatusEntered();
        } else if (keyCode == ui::key::F4 || (keyCode == Up && OnFirstItem(cboStatus))) {
            keyCode = 0;
            FocusOn(cboRemarks);
        }
    });
    OnGuardedKeyDown(application, cboPickCenter, [this](int& keyCode) {
        if (cboPickCenter.listCount() > 0 && OnFirstItem(cboPickCenter) && keyCode != Up && keyCode != Escape) {
            app().msgBox("Pick Up Center Should not be blank", ui::MsgIcon::Information);
            cboPickCenter.setListIndex(0);
            keyCode = 0;
        } else if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Up && OnFirstItem(cboPickCenter)) {
            FocusOn(cboStatus);
        } else if (keyCode == Return) {
            FocusOn(txtWeight);
        }
    });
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

void frmIncHOTCManifest::Opening() {
    const auto background = programFolder_ / "backScreen.jpg";
    if (!programFolder_.empty() && std::filesystem::is_regular_file(background))
        loadPicture(background.string());
    ClearManifestEntry();
    EnableManifestEntry(false);
    FillListFromTable(cboOTC, kVehicles, kNoListRows, true);
    FillListFromTable(cboStatus, kStatuses, kNoListRows, true);
    FillListFromTable(cboRemarks, kRemarks, kNoListRows, true);
    FillBranchList(cboBranch);
    for (ui::Control* hint : std::initializer_list<ui::Control*>{&lblNew, &lblStatusHint, &fraIndicator})
        hint->setVisible(false);
    chkGrid.setChecked(true);
    if (gScaleEnabled) {
        try {
            scale_.open(gScaleComPort, gScaleSettings, ports_);
        } catch (const serial::SerialError&) {
            app().msgBox(" Use Comport - " + std::to_string(gScaleComPort), ui::MsgIcon::Exclamation,
                         " Com-Port Error ");
            unload();
            return;
        }
    }
    cmdNew.setEnabled(true);
}

void frmIncHOTCManifest::ClearManifestEntry() {
    for (ui::TextBox* box : {&txtOrigin, &txtManifestNo, &txtManifestBy, &txtConsignmentNo, &txtNoOfPcs, &txtWeight})
        box->setText("");
    lblSerialNoValue.setCaption("");
    const auto today = std::chrono::floor<std::chrono::days>(app().clock().now());
    dtpManifestDate.setValue(std::chrono::local_seconds{today});
    for (ui::ComboBox* list : {&cboOTC, &cboStatus, &cboRemarks, &cboPickCenter})
        list->setListIndex(-1);
    manifestFromSeries_ = false;
    FormatManifestGrid();
}

void frmIncHOTCManifest::EnableManifestEntry(bool on) {
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &txtOrigin, &txtManifestNo, &txtManifestBy, &txtConsignmentNo, &txtNoOfPcs, &txtWeight,
             &dtpManifestDate, &cboStatus, &cboPickCenter, &cboOTC, &cboRemarks, &msgGrid})
        control->setEnabled(on);
}

void frmIncHOTCManifest::FormatManifestGrid() {
    msgGrid.clear();
    msgGrid.setCols(ColCount);
    msgGrid.setRows(2);
    msgGrid.setFixedRows(1);
    msgGrid.setFixedCols(1);
    const char* headings[] = {"", "S.No", "Origin", "Con.No.", "Weight", "Status", "Remarks", "Pieces", "BCode"};
    const int widths[] = {0, 650, 850, 1900, 1100, 1300, 1800, 1300, 1215};
    for (int col = 0; col < ColCount; ++col) {
        msgGrid.setTextMatrix(0, col, headings[col]);
        msgGrid.setColWidth(col, widths[col]);
    }
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    listedLineCount_ = 0;
    for (ui::Label* hint : {&lblDelete, &lblEdit, &lblEscape})
        hint->setVisible(false);
}

void frmIncHOTCManifest::ClearEditState() { edited_.reset(); }

void frmIncHOTCManifest::CancelManifestEntry() {
    ClearEditState();
    EnableManifestEntry(false);
    lblNew.setVisible(false);
    fraIndicator.setVisible(false);
    FocusOn(cmdNew);
}

// The manifest of the header: its date, number and sending station.
void frmIncHOTCManifest::LoadManifestEntryGrid() {
    FormatManifestGrid();
    db::Recordset lines = gMainConnection->query(
        kLastLines, {Trim(cboBranch.text()), std::int64_t(LeadingNumber(txtManifestNo.text())), Trim(txtOrigin.text()),
                     PickerDay(dtpManifestDate)});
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
        msgGrid.setTextMatrix(row, Pieces, line[6].isNull() ? "1" : line[6].asText());
        msgGrid.setTextMatrix(row, BCode, line[7].asText());
    }
    listedLineCount_ = int(rows.size());
}

void frmIncHOTCManifest::StartWithNew() {
    ClearEditState();
    ClearManifestEntry();
    EnableManifestEntry(true);
    cmdNew.setEnabled(false);
    if (MoveIntoWorkingMonth(dtpManifestDate))
        return;
    dtpManifestDate.setEnabled(false);
    FocusOn(cboBranch);
}

void frmIncHOTCManifest::StartWithF1() {
    ClearEditState();
    fraIndicator.setVisible(false);
    lblNew.setVisible(false);
    ClearManifestEntry();
    EnableManifestEntry(true);
    cmdNew.setEnabled(false);
    FormatManifestGrid();
    FocusOn(dtpManifestDate);
}

void frmIncHOTCManifest::OriginEntered() {
    const std::string origin = Trim(txtOrigin.text());
    if (origin.empty()) {
        app().msgBox("Manifest Origin Should not be blank", ui::MsgIcon::Information);
        return;
    }
    if (origin.size() < kLeastOriginLength) {
        app().msgBox("Enter Correct Manifest Origin", ui::MsgIcon::Information);
        return;
    }
    if (gMainConnection->query(kIsCityCode, {origin}).eof()) {
        app().msgBox("Enter Correct Origin Code", ui::MsgIcon::Information);
        txtOrigin.setText("");
        return;
    }
    txtOrigin.setEnabled(false);
    std::int64_t number = 0;
    if (auto found = FindManifestNo(*gMainConnection, ManifestKind::Parcel, PickerDay(dtpManifestDate), origin)) {
        number = *found;
        manifestFromSeries_ = false;
    } else {
        number = TakeManifestNumber(*gMainConnection, ManifestKind::Parcel);
        if (number == 0) {
            app().msgBox("There is No Starting and Ending Number Settings for HOTC Manifest. Kindly Contact "
                         "Administrator",
                         ui::MsgIcon::Information);
            FocusOn(cmdReturn);
            return;
        }
        manifestFromSeries_ = true;
    }
    txtManifestNo.setText(std::to_string(number));
    FocusOn(txtManifestBy);
}

void frmIncHOTCManifest::ManifestNoEntered() {
    if (Trim(txtManifestNo.text()).empty()) {
        txtManifestNo.setText("0");
        FocusOn(txtManifestBy);
        return;
    }
    const auto number = std::int64_t(LeadingNumber(txtManifestNo.text()));
    db::Recordset lines = gMainConnection->query(kLinesOfManifest,
                                                 {number, Trim(txtOrigin.text()), PickerDay(dtpManifestDate)});
    manifestFromSeries_ = false;
    if (lines.eof()) {
        txtManifestNo.setEnabled(false);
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
    FocusOn(txtManifestBy);
}

void frmIncHOTCManifest::StatusEntered() {
    lblStatusHint.setVisible(false);
    fraIndicator.setVisible(true);
    lblNew.setVisible(true);
    txtWeight.setText("0.250");
    txtNoOfPcs.setText("1");
    FocusOn(txtConsignmentNo);
    if (Trim(cboStatus.text()).empty()) {
        app().msgBox("Status Should not be blank", ui::MsgIcon::Information);
        FocusOn(cboStatus);
        if (cboStatus.listCount() > 0)
            cboStatus.setListIndex(0);
    }
}

void frmIncHOTCManifest::ScanKeyDown(int& keyCode) {
    switch (keyCode) {
    case Up: FocusOn(txtNoOfPcs); break;
    case ui::key::F1: StartWithF1(); break;
    case ui::key::F3: SelectGrid(); break;
    case ui::key::F4:
        lblStatusHint.setVisible(false);
        FocusOn(cboRemarks);
        break;
    case ui::key::F6:
        lblStatusHint.setVisible(false);
        FocusOn(cboStatus);
        break;
    case Return: Scan(); break;
    default: break;
    }
}

void frmIncHOTCManifest::Scan() {
    auto reject = [this](const char* message) {
        if (message)
            app().msgBox(message, ui::MsgIcon::Information);
        scanOrigin_.clear();
        scanNumber_.clear();
        ClearEditState();
        txtConsignmentNo.setText("");
        FocusOn(txtConsignmentNo);
    };
    if (Trim(txtConsignmentNo.text()).empty())
        return reject("Enter Consignment No");
    const ScannedCode cut = CutScannedCode(WithoutBlanks(txtConsignmentNo.text()), txtOrigin.text());
    scanOrigin_ = Trim(cut.origin);
    scanNumber_ = cut.number;
    if (scanOrigin_.size() < kLeastOriginLength)
        return reject("Enter Correct Origin");
    if (IsAllDigits(scanOrigin_) || !IsAllDigits(scanNumber_) || LeadingNumber(scanNumber_) == 0)
        return reject(nullptr);
    if (scanOrigin_ == "COD" && LeadingNumber(txtManifestNo.text()) == 0) {
        app().msgBox("Enter Manifest No. for COD Consignments", ui::MsgIcon::Information);
        FocusOn(txtManifestNo);
        return;
    }
    if (cboBranch.listIndex() < 0) {
        app().msgBox("Select Branch Code", ui::MsgIcon::Information);
        FocusOn(cboBranch);
        return;
    }
    FocusOn(txtWeight);
}

void frmIncHOTCManifest::WeightKeyDown(int& keyCode) {
    switch (keyCode) {
    case Return: Save(); break;
    case Escape: CancelManifestEntry(); break;
    case Up:
        lblStatusHint.setVisible(true);
        fraIndicator.setVisible(false);
        lblNew.setVisible(false);
        FocusOn(txtConsignmentNo);
        break;
    case ui::key::F1: StartWithF1(); break;
    case ui::key::F3: SelectGrid(); break;
    case ui::key::F4:
        lblStatusHint.setVisible(false);
        FocusOn(cboRemarks);
        chkLock.setChecked(!chkLock.checked());
        break;
    case ui::key::F6:
        lblStatusHint.setVisible(false);
        FocusOn(cboStatus);
        break;
    default: break;
    }
}

bool frmIncHOTCManifest::SaveTestsPass() {
    auto say = [this](const std::string& text) { app().msgBox(text, ui::MsgIcon::Information); };
    const db::DateTime server = shell::GetServerDate();
    if (DayText(PickerDay(dtpManifestDate)) != DayText(server)) {
        say("Server Date and Manifest Mismatched. Select Correct Incoming Date");
        SetPickerDay(dtpManifestDate, server);
        FocusOn(txtConsignmentNo);
        return false;
    }
    const std::string code = Trim(txtConsignmentNo.text());
    // The line saved is the code cut by the last Enter in the box; a code
    // typed after it without Enter has not been cut.
    if (code.empty() || scanNumber_.empty()) {
        say("Enter Consignment No");
        FocusOn(txtConsignmentNo);
        return false;
    }
    if (ui::charCount(code) > std::size_t(gMaxConsignmentLength)) {
        say("Consignment No. Length is High. Enter Correct Consignment No.");
        FocusOn(txtConsignmentNo);
        return false;
    }
    if (cboBranch.listIndex() < 0) {
        say("Select Branch Code");
        FocusOn(cboBranch);
        return false;
    }
    if (Trim(txtNoOfPcs.text()).empty())
        txtNoOfPcs.setText("1");
    if (LeadingNumber(txtNoOfPcs.text()) > kMaxPieces) {
        say("Enter Correct No. Of Pieces");
        txtNoOfPcs.setText("1");
        FocusOn(txtNoOfPcs);
        return false;
    }
    const double weight = LeadingNumber(txtWeight.text());
    if (gScaleEnabled && (weight <= 0 || weight < kLeastScaleWeight)) {
        say(weight <= 0 ? "Weight is Negative Values. Check Your Weight Scale"
                        : "Weight is Below 0.100gm. Please Check Consignment Weight Or Consignment Type "
                          "(Document/Parcel)");
        txtWeight.setText("");
        FocusOn(txtWeight);
        return false;
    }
    if (!gScaleEnabled && weight <= 0) {
        say("Weight is Negative Values. Enter Correct Weight");
        FocusOn(txtWeight);
        return false;
    }
    if (weight > kMaxWeight) {
        say("Kindly Check Consignment Weight");
        txtWeight.setText("0.250");
        FocusOn(txtWeight);
        return false;
    }
    return true;
}

ParcelLine frmIncHOTCManifest::LineFromScreen() const {
    ParcelLine line;
    line.origin = scanOrigin_;
    line.consignmentNo = std::stoll(scanNumber_);
    line.remarks = Trim(cboRemarks.text());
    line.status = Trim(cboStatus.text());
    line.weight = db::Decimal::fromDouble(LeadingNumber(txtWeight.text()), 3);
    line.otcVehicle = Trim(cboOTC.text());
    line.manifestBy = Trim(txtManifestBy.text());
    line.machineId = gMachineId;
    line.createUser = gUserName;
    line.modiUser = gUserName;
    line.pieces = std::max(1, int(LeadingNumber(txtNoOfPcs.text())));
    line.branch = Trim(cboBranch.text());
    line.lateArrival = chkLoadLate.checked();
    line.hub = gUserBranchCode;
    return line;
}

void frmIncHOTCManifest::Save() {
    if (!SaveTestsPass())
        return;
    ParcelLine line = LineFromScreen();
    const bool ownConsignment =
        edited_ && edited_->origin == line.origin && edited_->consignmentNo == line.consignmentNo;
    ParcelSave save;
    if (edited_) {
        save = UpdateParcelLine(*gMainConnection, *edited_, line);
    } else {
        line.createDate = shell::GetServerDate();
        ParcelManifest manifest{PickerDay(dtpManifestDate), std::int64_t(LeadingNumber(txtManifestNo.text())),
                                Trim(txtOrigin.text()), manifestFromSeries_};
        save = InsertParcelLine(*gMainConnection, manifest, line);
    }
    ClearEditState();
    switch (save.result) {
    case ParcelSave::Result::Duplicate:
        lblMessage.setCaption("Consignment Number is Already Exists in Branch " + Trim(save.existing.branch));
        scanNumber_.clear();
        txtConsignmentNo.setText("");
        FocusOn(txtConsignmentNo);
        return;
    case ParcelSave::Result::LineChanged:
        app().msgBox(kLineChangedMessage, ui::MsgIcon::Information);
        break;
    case ParcelSave::Result::Saved:
        if (!ownConsignment && txtManifestNo.text() != std::to_string(save.manifestNo))
            txtManifestNo.setText(std::to_string(save.manifestNo));
        manifestFromSeries_ = false;
        lblSerialNoValue.setCaption(std::to_string(save.serialNo));
        break;
    }
    AfterSave(ownConsignment);
}

void frmIncHOTCManifest::AfterSave(bool editWithOwnConsignment) {
    scanNumber_.clear();
    if (chkGrid.checked()) {
        LoadManifestEntryGrid();
        if (listedLineCount_ > 0)
            msgGrid.setTopRow(listedLineCount_);
    }
    txtConsignmentNo.setText("");
    txtWeight.setText("0");
    txtNoOfPcs.setText("1");
    if (editWithOwnConsignment || !chkLock.checked())
        cboRemarks.setListIndex(-1);
    FocusOn(txtConsignmentNo);
}

void frmIncHOTCManifest::StartReading(Reading kind) {
    scale_.request();
    reading_ = kind;
    tmrScaleWait.setEnabled(true);
}

void frmIncHOTCManifest::FinishReading() {
    tmrScaleWait.setEnabled(false);
    const Reading kind = reading_;
    reading_ = Reading::None;
    if (kind == Reading::None)
        return;
    const std::string text = scale_.reply(int(LeadingNumber(gScaleType)));
    if (kind == Reading::OnFocus || ReadsAsNumber(text))
        txtWeight.setText(FormatWeight(LeadingNumber(text)));
    else
        txtWeight.setText(text);
    txtWeight.setSelStart(0);
    txtWeight.setSelLength(int(ui::charCount(txtWeight.text())));
}

void frmIncHOTCManifest::WeightGotFocus() {
    HighlightText(txtWeight);
    lblStatusHint.setVisible(true);
    fraIndicator.setVisible(true);
    if (!gScaleEnabled) {
        FocusDecimalField(txtWeight, 3);
        return;
    }
    StartReading(Reading::OnFocus);
    scaleReadingOn_ = true;
}

void frmIncHOTCManifest::WeightLostFocus() {
    UnhighlightText(txtWeight);
    // A reading still waiting for its reply is dropped with the focus.
    scaleReadingOn_ = false;
    reading_ = Reading::None;
    tmrScaleWait.setEnabled(false);
    FormatDecimalField(txtWeight, 3);
    lblStatusHint.setVisible(false);
}

void frmIncHOTCManifest::ShowGridHints(bool gridHasFocus) {
    for (ui::Label* hint : {&lblEscape, &lblEdit, &lblDelete})
        hint->setVisible(gridHasFocus);
    lblSelectGrid.setVisible(!gridHasFocus);
}

void frmIncHOTCManifest::SelectGrid() {
    if (listedLineCount_ <= 0)
        return;
    msgGrid.setRow(listedLineCount_);
    msgGrid.setTopRow(listedLineCount_);
    msgGrid.setColSel(Status);
    FocusOn(msgGrid);
    ShowGridHints(true);
    lblNew.setVisible(false);
}

std::optional<LineRef> frmIncHOTCManifest::RowLine(int row) const {
    if (row < 1 || row >= msgGrid.rows() || Trim(msgGrid.textMatrix(row, SNo)).empty())
        return std::nullopt;
    LineRef line;
    line.key.date = PickerDay(dtpManifestDate);
    line.key.manifestNo = std::int64_t(LeadingNumber(txtManifestNo.text()));
    line.key.destination = Trim(txtOrigin.text());
    line.key.serialNo = std::stoi(msgGrid.textMatrix(row, SNo));
    line.origin = Trim(msgGrid.textMatrix(row, Origin));
    line.consignmentNo = std::stoll(msgGrid.textMatrix(row, ConNo));
    return line;
}

void frmIncHOTCManifest::GridKeyDown(int& keyCode) {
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

void frmIncHOTCManifest::TakeRowForEdit(int row) {
    const auto line = RowLine(row);
    if (!line)
        return;
    edited_ = line;
    txtConsignmentNo.setText(line->origin + Trim(msgGrid.textMatrix(row, ConNo)));
    SelectEqualItem(cboRemarks, msgGrid.textMatrix(row, Remarks));
    SelectEqualItem(cboStatus, msgGrid.textMatrix(row, Status));
    SelectEqualItem(cboBranch, msgGrid.textMatrix(row, BCode));
    txtWeight.setText(FormatWeight(LeadingNumber(msgGrid.textMatrix(row, Weight))));
    txtNoOfPcs.setText(msgGrid.textMatrix(row, Pieces));
    ShowGridHints(false);
    lblNew.setVisible(true);
    FocusOn(txtConsignmentNo);
}

void frmIncHOTCManifest::DeleteRow(int row) {
    const auto line = RowLine(row);
    if (!line)
        return;
    if (app().msgBox("Are u Sure to Delete this Record", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo,
                     2) != ui::MsgResult::Yes) {
        ShowGridHints(false);
        return;
    }
    if (!DeleteLine(*gMainConnection, ManifestKind::Parcel, *line, kEntryType))
        app().msgBox(kLineChangedMessage, ui::MsgIcon::Information);
    ClearEditState();
    if (chkGrid.checked())
        LoadManifestEntryGrid();
    if (listedLineCount_ > 0) {
        msgGrid.setRow(listedLineCount_);
        msgGrid.setTopRow(listedLineCount_);
    }
    lblSerialNoValue.setCaption(std::to_string(listedLineCount_));
    ShowGridHints(false);
    FocusOn(txtConsignmentNo);
    lblNew.setVisible(true);
}

} // namespace despatchly::manifests
