#include "runsheet/print/frm_runsheet_no_select.h"

#include "common/focus_colors.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/print/preview_keys.h"
#include "shell/screen_registry.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace despatchly::runsheet {

using namespace common;

namespace {

// The date's run sheets of the user's branch, of the mode unless it is
// "Add" or "Edit".
constexpr const char* kListOfMode =
    "SELECT RunsheetMaster.RunsheetNo, Run_AreaMaster.AreaName FROM RunsheetMaster "
    "INNER JOIN Run_AreaMaster ON RunsheetMaster.AreaCode = Run_AreaMaster.AreaCode "
    "WHERE RunsheetMaster.RunsheetDate = ? AND RunsheetMaster.BranchCode = ? AND RunsheetMaster.RunsheetMode = ? "
    "ORDER BY RunsheetMaster.RunsheetNo";
constexpr const char* kListOfEveryMode =
    "SELECT RunsheetMaster.RunsheetNo, Run_AreaMaster.AreaName FROM RunsheetMaster "
    "INNER JOIN Run_AreaMaster ON RunsheetMaster.AreaCode = Run_AreaMaster.AreaCode "
    "WHERE RunsheetMaster.RunsheetDate = ? AND RunsheetMaster.BranchCode = ? "
    "ORDER BY RunsheetMaster.RunsheetNo";
// A typed number: a run sheet of the user's branch, as the list offers.
constexpr const char* kCheckOfMode =
    "SELECT RunsheetNo FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? AND BranchCode = ? "
    "AND RunsheetMode = ?";
constexpr const char* kCheckNotManual =
    "SELECT RunsheetNo FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? AND BranchCode = ? "
    "AND RunsheetMode <> 'Manual'";
// Lines, and lines without a barcode DRS number.
constexpr const char* kBarcodeNumbers =
    "SELECT COUNT(*) AS Lines, SUM(CASE WHEN Bar_RSNo IS NULL THEN 1 ELSE 0 END) AS Missing "
    "FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ?";

constexpr const char* kAllocatedMessage =
    "Consignment No ADD/EDIT Operation is Not Possible. Delivery Runsheet No is Allocated(Display Only)";

constexpr int kSmallWidth = 5310, kSmallHeight = 3630;
constexpr int kLargeWidth = 7935, kLargeHeight = 5910;

bool MaintenanceMode() { return gRunsheetMode == "Add" || gRunsheetMode == "Edit"; }

db::DateTime PickerDate(const ui::DatePicker& picker) { return FromLocal(picker.value()).dateOnly(); }

std::chrono::local_seconds Today(ui::Application& app) {
    return std::chrono::floor<std::chrono::days>(std::chrono::floor<std::chrono::seconds>(app.clock().now()));
}

// Whether the picked date lies in the working month of gMonthDatabase.
bool InWorkingMonth(const ui::DatePicker& picker) {
    std::string month = ui::formatDateTime(picker.value(), "MMM");
    std::transform(month.begin(), month.end(), month.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string year = ui::formatDateTime(picker.value(), "yy");
    return gMonthDatabase.size() >= 8 && gMonthDatabase.substr(3, 3) == month && gMonthDatabase.substr(6, 2) == year;
}

} // namespace

frmRunsheetNoSelect::frmRunsheetNoSelect(ui::Application& app, std::filesystem::path programFolder)
    : frmRunsheetNoSelect(app, std::move(programFolder), "frmRunsheetNoSelect") {}

frmRunsheetNoSelect::frmRunsheetNoSelect(ui::Application& app, std::filesystem::path programFolder,
                                         std::string formName)
    : ui::Form(app, std::move(formName)),
      lblTitle(add<ui::Label>("lblTitle")),
      lblRunsheetDate(add<ui::Label>("lblRunsheetDate")),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      lblRunsheetNo(add<ui::Label>("lblRunsheetNo")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      fraRunsheetNo(add<ui::Frame>("fraRunsheetNo")),
      lblListRunsheetNo(add<ui::Label>("lblListRunsheetNo")),
      lblListAreaName(add<ui::Label>("lblListAreaName")),
      lstRunsheetClose(add<ui::ListBox>("lstRunsheetClose")),
      cmdEnter(add<ui::CommandButton>("cmdEnter")),
      cmdScreen(add<ui::CommandButton>("cmdScreen")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      programFolder_(std::move(programFolder)) {
    build();
    onLoad = [this] { formLoad(); };
    onActivate = [this] {
        if (cmdEnter.canFocusNow()) cmdEnter.setFocus();
    };
    cmdEnter.onClick = [this] {
        ControlEnable(true);
        DefaultControlStatus(true);
        dtpRunsheetDate.setValue(Today(this->app()));
        txtRunsheetNo.setLocked(false);
        txtRunsheetNo.setText("");
        dtpRunsheetDate.setFocus();
    };
    dtpRunsheetDate.onGotFocus = [this] { DefaultPickerDate(dtpRunsheetDate); };
    dtpRunsheetDate.onKeyDown = [this](int& keyCode, int) { pickerKey(keyCode); };
    txtRunsheetNo.onGotFocus = [this] { HighlightText(txtRunsheetNo); };
    txtRunsheetNo.onLostFocus = [this] { UnhighlightText(txtRunsheetNo); };
    txtRunsheetNo.onKeyPress = [](int& keyAscii) { NumberFieldKey(keyAscii); };
    txtRunsheetNo.onKeyDown = [this](int& keyCode, int) { numberKey(keyCode); };
    lstRunsheetClose.onKeyDown = [this](int& keyCode, int) { listKey(keyCode); };
    cmdScreen.onClick = [this] { OpenRunsheet(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRunsheetNoSelect::build() {
    setCaption("The Tarvolan  -  Runsheet Printing           ");
    lblTitle.setCaption("Delivery RunSheet Printing");
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    lblTitle.move(600, 180, 4000, 375);
    lblRunsheetDate.setCaption("Runsheet Date");
    lblRunsheetDate.move(480, 840, 1500, 285);
    dtpRunsheetDate.setFormat(ui::DateFormat::Custom);
    dtpRunsheetDate.setCustomFormat("dd-MMM-yyyy");
    dtpRunsheetDate.move(2160, 800, 2160, 345);
    lblRunsheetNo.setCaption("Runsheet No.");
    lblRunsheetNo.move(480, 1380, 1500, 285);
    txtRunsheetNo.move(2160, 1340, 2160, 345);
    cmdEnter.setCaption("&Enter");
    cmdEnter.move(480, 2280, 1215, 450);
    cmdScreen.setCaption("&Screen");
    cmdScreen.move(1860, 2280, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(3240, 2280, 1215, 450);
    // Controls in a frame stand relative to it.
    fraRunsheetNo.move(120, 2880, 7560, 2520);
    lblListRunsheetNo.setContainer(&fraRunsheetNo);
    lblListRunsheetNo.setCaption("Runsheet No");
    lblListRunsheetNo.move(120, 120, 1500, 285);
    lblListAreaName.setContainer(&fraRunsheetNo);
    lblListAreaName.setCaption("Area Name");
    lblListAreaName.move(1680, 120, 3000, 285);
    lstRunsheetClose.setContainer(&fraRunsheetNo);
    lstRunsheetClose.setFontName("Courier New");
    lstRunsheetClose.move(120, 420, 7320, 1980);
    int tab = 0;
    for (ui::Control* control : std::initializer_list<ui::Control*>{&dtpRunsheetDate, &txtRunsheetNo, &cmdEnter,
                                                                     &cmdScreen, &cmdExit, &lstRunsheetClose})
        control->setTabIndex(tab++);
}

void frmRunsheetNoSelect::formLoad() {
    LoadBackground(*this, programFolder_);
    dtpRunsheetDate.setValue(Today(app()));
    cmdScreen.setEnabled(false);
    txtRunsheetNo.setText("");
    fraRunsheetNo.setVisible(false);
    ControlEnable(false);
    DefaultControlStatus(true);
    small();
    if (gRunsheetMode == "Edit") cmdScreen.setCaption("&Edit");
}

void frmRunsheetNoSelect::ControlEnable(bool on) {
    dtpRunsheetDate.setEnabled(on);
    txtRunsheetNo.setEnabled(on);
}

void frmRunsheetNoSelect::DefaultControlStatus(bool on) {
    cmdEnter.setEnabled(on);
    cmdScreen.setEnabled(!on);
    cmdExit.setEnabled(true);
}

void frmRunsheetNoSelect::small() {
    setWidth(kSmallWidth);
    setHeight(kSmallHeight);
}

void frmRunsheetNoSelect::large() {
    setWidth(kLargeWidth);
    setHeight(kLargeHeight);
}

void frmRunsheetNoSelect::pickerKey(int& keyCode) {
    const int key = ConsumeEnterAndEsc(keyCode);
    if (key == ui::key::Return) {
        // The main office works in the month of its monthly database.
        if (gMainOffice && !InWorkingMonth(dtpRunsheetDate)) {
            DefaultPickerDate(dtpRunsheetDate);
            return;
        }
        dtpRunsheetDate.setEnabled(false);
        txtRunsheetNo.setFocus();
    } else if (key == ui::key::Escape) {
        cmdEnter.setEnabled(true);
        cmdEnter.setFocus();
    }
}

void frmRunsheetNoSelect::numberKey(int& keyCode) {
    const int key = ConsumeEnterAndEsc(keyCode);
    if (key == ui::key::F3) {
        large();
        LoadRunsheetNo(lstRunsheetClose);
    } else if (key == ui::key::Up) {
        small();
        dtpRunsheetDate.setEnabled(true);
        dtpRunsheetDate.setFocus();
    } else if (key == ui::key::Return) {
        const double number = FieldNumber(txtRunsheetNo.text());
        if (number != 0) {
            checkRunsheet(std::llround(number));
        } else {
            large();
            LoadRunsheetNo(lstRunsheetClose);
        }
    } else if (key == ui::key::Escape) {
        fraRunsheetNo.setVisible(false);
        small();
        DefaultControlStatus(true);
        cmdEnter.setEnabled(true);
        cmdEnter.setFocus();
    }
}

void frmRunsheetNoSelect::LoadRunsheetNo(ui::ListBox& list) {
    fraRunsheetNo.setVisible(true);
    list.clear();
    db::Recordset rows = ListRows(PickerDate(dtpRunsheetDate));
    for (; !rows.eof(); rows.moveNext())
        list.addItem(printing::LeftField(rows["RunsheetNo"].asText(), 10) + "    " +
                     printing::LeftField(rows["AreaName"].asText(), 30));
    if (list.listCount() == 0) {
        // The focus leaves the list before the panel goes.
        cmdEnter.setEnabled(true);
        cmdEnter.setFocus();
        fraRunsheetNo.setVisible(false);
        app().msgBox("There is no Runsheet No.", ui::MsgIcon::Information, "Alert Message");
        small();
        ControlEnable(false);
        DefaultControlStatus(true);
        cmdEnter.setFocus();
        return;
    }
    list.setListIndex(0);
    list.setFocus();
}

void frmRunsheetNoSelect::listKey(int& keyCode) {
    const int key = ConsumeEnterAndEsc(keyCode);
    if (key == ui::key::Return && lstRunsheetClose.listIndex() >= 0) {
        const std::string entry = lstRunsheetClose.list(lstRunsheetClose.listIndex());
        txtRunsheetNo.setText(Trim(entry.substr(0, std::min<std::size_t>(10, entry.size()))));
        txtRunsheetNo.setLocked(true);
        txtRunsheetNo.setEnabled(false);
        DefaultControlStatus(false);
        cmdEnter.setEnabled(true);
        cmdScreen.setFocus();
        fraRunsheetNo.setVisible(false);
        small();
    } else if (key == ui::key::Escape) {
        txtRunsheetNo.setText("");
        txtRunsheetNo.setEnabled(true);
        txtRunsheetNo.setFocus();
        fraRunsheetNo.setVisible(false);
        small();
    }
}

db::Recordset frmRunsheetNoSelect::ListRows(const db::DateTime& date) {
    return MaintenanceMode() ? gMainConnection->query(kListOfEveryMode, {date, gUserBranchCode})
                             : gMainConnection->query(kListOfMode, {date, gUserBranchCode, gRunsheetMode});
}

bool frmRunsheetNoSelect::RunsheetFound(long long number, const db::DateTime& date) {
    return !(MaintenanceMode()
                 ? gMainConnection->query(kCheckNotManual, {number, date, gUserBranchCode})
                 : gMainConnection->query(kCheckOfMode, {number, date, gUserBranchCode, gRunsheetMode}))
                .eof();
}

void frmRunsheetNoSelect::checkRunsheet(long long number) {
    const bool found = RunsheetFound(number, PickerDate(dtpRunsheetDate));
    small();
    if (found) {
        DefaultControlStatus(false);
        cmdEnter.setEnabled(true);
        cmdScreen.setFocus();
        return;
    }
    app().msgBox("There is no Such Runsheet No Available on this Date", ui::MsgIcon::Information, gCompanyName);
    txtRunsheetNo.setText("");
    DefaultControlStatus(true);
    cmdEnter.setFocus();
}

void frmRunsheetNoSelect::OpenRunsheet() {
    gSelectedRunsheetDate = PickerDate(dtpRunsheetDate);
    DefaultControlStatus(true);
    gSelectedRunsheetNo = static_cast<long>(std::llround(FieldNumber(txtRunsheetNo.text())));
    // Allocated when every line carries a barcode DRS number; a run sheet
    // without lines has none allocated.
    db::Recordset lines = gMainConnection->query(
        kBarcodeNumbers, {gSelectedRunsheetDate, static_cast<std::int64_t>(gSelectedRunsheetNo)});
    const long long count = lines["Lines"].isNull() ? 0 : lines["Lines"].asInteger();
    const long long missing = lines["Missing"].isNull() ? 0 : lines["Missing"].asInteger();
    const bool allocated = count > 0 && missing == 0;
    const bool mainOffice = gBranchCode == "MO";
    const char* preview = gNDReprintKind == "LASER" ? "frmRunsheetReportPreprint" : "frmRunsheetReport";
    const char* next = preview;
    if (!allocated || mainOffice) {
        if (gRunsheetMode == "Edit") next = "frmRunsheetEdit";
        else if (gRunsheetMode == "Add") next = "frmRunsheetAdd";
    }
    ui::Application& application = app();
    unload();
    if (allocated && !mainOffice) application.msgBox(kAllocatedMessage, ui::MsgIcon::Information, application.title());
    shell::Screens::Of(application).open(next, ui::ShowMode::Modal);
}

} // namespace despatchly::runsheet
