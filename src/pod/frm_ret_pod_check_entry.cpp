// The return POD entry screen: its controls, the header with its key flow,
// the branch and area lists, the run sheet checks, the grid of the lines
// already entered on the DRS and the last delivery time.

#include "pod/frm_ret_pod_check_entry.h"

#include "common/lookup_statement.h"
#include "common/decimal_fields.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/date_format.h"
#include "pod/ret_pod_header.h"
#include "pod/ret_pod_layout.h"
#include "pod/ret_pod_legend.h"
#include "pod/ret_pod_values.h"
#include "runsheet/entry/entry_boxes.h"

#include <algorithm>
#include <chrono>

namespace despatchly::pod {

using namespace common;
using namespace std::chrono;
using ui::key::Escape;
using ui::key::Return;
using ui::key::Up;

namespace {

constexpr std::string_view kWorkedBranch = "SELECT BranchCode, BranchName FROM BranchMaster WHERE BranchCode = ?";
constexpr std::string_view kUsersRunsheet =
    "SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetDate = ? AND RunsheetNo = ? AND (BranchCode = ? OR AreaCode IN "
    "(SELECT AreaCode FROM Run_AutoDelivery_DRS_Mapping WHERE DRSBranch = ?))";
// A line outside the exception areas without a barcode DRS number.
constexpr std::string_view kUnclosedLines =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ? AND Bar_RSNo IS NULL AND "
    "AreaCode NOT IN (SELECT AreaCode FROM RUN_LED_EXCEPTION_AREA)";
constexpr std::string_view kRunsheetHeader =
    "SELECT m.BranchCode, m.Contact_Name, m.LoadDetails, a.AreaName FROM RunsheetMaster m JOIN Run_AreaMaster a "
    "ON a.AreaCode = m.AreaCode WHERE m.RunsheetDate = ? AND m.RunsheetNo = ? AND a.Area_TypeID IN (1, 3)";
constexpr std::string_view kBranchName = "SELECT BranchName FROM BranchMaster WHERE BranchCode = ?";
constexpr std::string_view kLineCount = "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ?";
// The lines of the number on any date by date, branch and DRS, the group of
// the entered date first.
constexpr std::string_view kDrsGroups =
    "SELECT RunsheetDate, BranchCode, MAX(EntryTime) AS LastEntry, COUNT(*) AS Lines, COALESCE(DRSNo, 0) AS DRS "
    "FROM RunsheetDetails WHERE RunsheetNo = ? GROUP BY RunsheetDate, BranchCode, DRSNo "
    "ORDER BY CASE WHEN RunsheetDate = ? THEN 0 ELSE 1 END, RunsheetDate, BranchCode, DRS";
constexpr std::string_view kDrsLines =
    "SELECT LineId, DRSSlNo, Origin, ConsignmentNo, Mobile_No FROM RunsheetDetails "
    "WHERE RunsheetDate = ? AND DRSNo = ? ORDER BY DRSSlNo, Origin, ConsignmentNo";

// The time of day of an entry time stored with or without its date.
std::string TimeOfEntry(const std::string& stored) {
    if (auto parsed = sys::DateTime::parse(stored); parsed && parsed->hasTime)
        return FormatText("%02d:%02d:%02d", parsed->hour, parsed->minute, parsed->second);
    return SecondsOfDay(stored) >= 0 ? stored.substr(0, 8) : std::string{};
}

} // namespace

frmRetPODCheckEntry::frmRetPODCheckEntry(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmRetPODCheckEntry"),
      lblRtnDate(add<ui::Label>("lblRtnDate")),
      dtpRtnDate(add<ui::DatePicker>("dtpRtnDate")),
      lblRSDate(add<ui::Label>("lblRSDate")),
      dtpRSDate(add<ui::DatePicker>("dtpRSDate")),
      lblManifestBy(add<ui::Label>("lblManifestBy")),
      txtManifestBy(add<ui::TextBox>("txtManifestBy")),
      lblBranch(add<ui::Label>("lblBranch")),
      txtBranchCode(add<ui::TextBox>("txtBranchCode")),
      lblStaff(add<ui::Label>("lblStaff")),
      txtStaffName(add<ui::TextBox>("txtStaffName")),
      lblArea(add<ui::Label>("lblArea")),
      txtAreaCode(add<ui::TextBox>("txtAreaCode")),
      lblTotal(add<ui::Label>("lblTotal")),
      txtTotalDocs(add<ui::TextBox>("txtTotalDocs")),
      lblRunSheet(add<ui::Label>("lblRunSheet")),
      txtRunSheetNo(add<ui::TextBox>("txtRunSheetNo")),
      lblPTime(add<ui::Label>("lblPTime")),
      dtpPTime(add<ui::DatePicker>("dtpPTime")),
      lblLastDrsCaption(add<ui::Label>("lblLastDrsCaption")),
      lblLastDrsTime(add<ui::Label>("lblLastDrsTime")),
      lblTotDocsCaption(add<ui::Label>("lblTotDocsCaption")),
      lblTotDocs(add<ui::Label>("lblTotDocs")),
      lblSerialCaption(add<ui::Label>("lblSerialCaption")),
      lblSerialNo(add<ui::Label>("lblSerialNo")),
      lblMessage(add<ui::Label>("lblMessage")),
      lblDelvyPoints(add<ui::Label>("lblDelvyPoints")),
      txtDelvyPoints(add<ui::TextBox>("txtDelvyPoints")),
      lblReason(add<ui::Label>("lblReason")),
      txtReasonCode(add<ui::TextBox>("txtReasonCode")),
      txtReasonName(add<ui::TextBox>("txtReasonName")),
      lblMobile(add<ui::Label>("lblMobile")),
      txtMobileNo(add<ui::TextBox>("txtMobileNo")),
      lblConsignment(add<ui::Label>("lblConsignment")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      Label3(add<ui::Label>("Label3")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      lblNew(add<ui::Label>("lblNew")),
      lblEscape(add<ui::Label>("lblEscape")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdChange(add<ui::CommandButton>("cmdChange")),
      cmdDelete(add<ui::CommandButton>("cmdDelete")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      cmdLink(add<ui::CommandButton>("cmdLink")),
      fraDRSNo(add<ui::Frame>("fraDRSNo")),
      lblCRunsheet(add<ui::Label>("lblCRunsheet")),
      dtpCRunsheet(add<ui::DatePicker>("dtpCRunsheet")),
      lblCboBranch(add<ui::Label>("lblCboBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      lblCboArea(add<ui::Label>("lblCboArea")),
      cboAreaName(add<ui::ComboBox>("cboAreaName")),
      lblCboDRS(add<ui::Label>("lblCboDRS")),
      cboDRSNo(add<ui::ComboBox>("cboDRSNo")),
      lblCRunsheetDate(add<ui::Label>("lblCRunsheetDate")),
      dtpCRunsheetDate(add<ui::DatePicker>("dtpCRunsheetDate")),
      lblCboCBranch(add<ui::Label>("lblCboCBranch")),
      cboCBranch(add<ui::ComboBox>("cboCBranch")),
      lblCboCArea(add<ui::Label>("lblCboCArea")),
      cboCAreaName(add<ui::ComboBox>("cboCAreaName")),
      lblChDRSNo(add<ui::Label>("lblChDRSNo")),
      txtChDRSNo(add<ui::TextBox>("txtChDRSNo")),
      cmdCChange(add<ui::CommandButton>("cmdCChange")),
      cmdCExit(add<ui::CommandButton>("cmdCExit")),
      lstBranchCode(add<ui::ListBox>("lstBranchCode")),
      lstAreaCode(add<ui::ListBox>("lstAreaCode")),
      lstReasonCode(add<ui::ListBox>("lstReasonCode")),
      programFolder_(std::move(programFolder)) {
    setCaption("Return POD Entry - Consign No. Check Runsheet.");
    LayOut();
    LayOutChangeFrame();
    WireHeader();
    WireScan();
    WireChangeFrame();
    onLoad = [this] { Opening(); };
}

// Two columns: the header on the left, the scan below it, the grid and the
// counts on the right.
void frmRetPODCheckEntry::LayOut() {
    move(0, 0, 11600, 8400);
    constexpr int kBox = HeaderRows::kBoxHeight;
    HeaderRows rows(2300, 1950);
    rows.Row(lblRtnDate, "Return POD Date", dtpRtnDate, 1700);
    rows.Row(lblRSDate, "Runsheet Date", dtpRSDate, 1700);
    PlaceBranchToRunsheetRows(rows, *this, "DRS scanned By", "Delvy Area Name", 3600);
    rows.Row(lblPTime, "Last Delvy Time", dtpPTime, 1500);
    rows.Gap();
    rows.Row(lblDelvyPoints, "Delivery Points", txtDelvyPoints, 700);
    rows.Row(lblReason, "Reason Code", txtReasonCode, 900);
    // The beginning of a reason code it lists the reasons by.
    txtReasonCode.setMaxLength(TextColumnWidth("Run_ReasonMaster", "ReasonCode"));
    txtReasonName.move(rows.FieldLeft() + 960, rows.Top() - HeaderRows::kRowHeight, 2700, kBox);
    rows.DropList(lstReasonCode, 6000);
    rows.Row(lblMobile, "Mobile No.", txtMobileNo, 1800);
    rows.Row(lblConsignment, "Consignment No. ", txtConsignmentNo, 2400);
    rows.MessageLine(lblMessage, 5700);

    const int right = 6100;
    lblLastDrsCaption.setCaption("DRS Last Entry Time");
    lblLastDrsCaption.move(right, 300, 2200, kBox);
    lblLastDrsTime.move(right + 2250, 300, 1400, kBox);
    lblTotDocsCaption.setCaption("Total No.Docs .");
    lblTotDocsCaption.move(right, 720, 2200, kBox);
    lblTotDocs.move(right + 2250, 720, 1400, kBox);
    lblSerialCaption.setCaption("Serial No.");
    lblSerialCaption.move(right, 1140, 2200, kBox);
    lblSerialNo.move(right + 2250, 1140, 1400, kBox);
    msgGrid.move(right, 1560, 5350, 4200);
    fraIndicator.move(right, 5880, 2300, 1150);
    PlaceKeyLegend(fraIndicator,
                   {{&Label3, "F5 - Delete"}, {&lblEdit, "F2 - Edit"}, {&lblSelectGrid, "F3 - Select Grid"}}, 120,
                   2000, lblNew, lblEscape, 150, 2000);

    PlaceButtons(7500, {{&cmdNew, "&New ", 1100},
                        {&cmdChange, "&Change", 1100},
                        {&cmdDelete, "&Delete", 1100},
                        {&cmdExit, "E&xit", 1100},
                        {&cmdLink, "&Runsheet barcode scanning", 3000}});
    cmdDelete.setEnabled(false);

    for (ui::DatePicker* picker : {&dtpRtnDate, &dtpRSDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    dtpPTime.setFormat(ui::DateFormat::Custom);
    dtpPTime.setCustomFormat("HH:mm:ss");
    txtManifestBy.setMaxLength(10);
    txtBranchCode.setMaxLength(40);
    txtStaffName.setMaxLength(15);
    txtAreaCode.setMaxLength(40);
    txtTotalDocs.setMaxLength(3);
    txtRunSheetNo.setMaxLength(10);
    txtConsignmentNo.setMaxLength(20);
    txtMobileNo.setMaxLength(10);
    txtReasonName.setLocked(true);
    for (ui::ListBox* list : {&lstBranchCode, &lstAreaCode, &lstReasonCode}) HidePickList(*list);
    lblLastDrsTime.setCaption("*");
    lblTotDocs.setCaption("A");
    lblSerialNo.setCaption("A");
}

void frmRetPODCheckEntry::WireHeader() {
    cmdNew.onClick = [this] { New(); };
    cmdExit.onClick = [this] { unload(); };
    cmdLink.onClick = [] {};
    runsheet::WireHighlight(
        {&txtManifestBy, &txtBranchCode, &txtStaffName, &txtAreaCode, &txtTotalDocs, &txtRunSheetNo});
    dtpRtnDate.onGotFocus = [this] { DefaultPickerDate(dtpRtnDate); };
    dtpRtnDate.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) DateEntered(dtpRtnDate, dtpRSDate);
        if (keyCode == Escape) cmdExit.setFocus();
    };
    dtpRSDate.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) DateEntered(dtpRSDate, txtManifestBy);
        if (keyCode == Escape) cmdExit.setFocus();
    };
    txtManifestBy.onKeyPress = NameKey;
    txtStaffName.onKeyPress = NameKey;
    txtBranchCode.onKeyPress = UpperKey;
    txtManifestBy.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return && !Trim(txtManifestBy.text()).empty()) txtRunSheetNo.setFocus();
        if (keyCode == Up) txtBranchCode.setFocus();
        if (keyCode == Escape) Reset();
    };
    txtBranchCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) Load_BranchCodes();
    };
    txtStaffName.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return && !Trim(txtStaffName.text()).empty()) txtAreaCode.setFocus();
        if (keyCode == Up) txtManifestBy.setFocus();
        if (keyCode == Escape) Reset();
    };
    txtAreaCode.onKeyPress = AreaSearchKey;
    txtAreaCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) {
            keyCode = 0;
            if (!Load_AreaNames()) {
                Say("There is No Delivery Area Details");
                Reset();
            }
        } else if (keyCode == ui::key::F3) {
            Load_AreaNames();
        } else if (keyCode == Up) {
            txtStaffName.setFocus();
        } else if (keyCode == Escape) {
            txtAreaCode.setText({});
            Control_Clear();
            cmdNew.setEnabled(true);
            cmdNew.setFocus();
        }
    };
    txtTotalDocs.onKeyPress = CountKey;
    txtTotalDocs.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return && LeadingNumber(txtTotalDocs.text()) > 0) txtRunSheetNo.setFocus();
        if (keyCode == Up) txtAreaCode.setFocus();
        if (keyCode == Escape) Reset();
    };
    txtRunSheetNo.onKeyPress = [](int& keyAscii) {
        if ((keyAscii >= 38 && keyAscii <= 47) || (keyAscii >= 58 && keyAscii <= 121)) keyAscii = 0;
    };
    txtRunSheetNo.onKeyDown = [this](int& keyCode, int) {
        Grid_Format();
        if (keyCode == Return && !Trim(txtRunSheetNo.text()).empty()) {
            RunsheetChecks();
        } else if (keyCode == Up) {
            txtTotalDocs.setFocus();
        } else if (keyCode == Escape) {
            ControlEnable(false);
            cmdExit.setFocus();
        }
    };
    WirePickList(lstBranchCode, txtBranchCode, [this] { BranchPicked(); });
    WirePickList(lstAreaCode, txtAreaCode, [this] { AreaPicked(); });
    dtpPTime.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) LastTimeEntered();
    };
}

void frmRetPODCheckEntry::Say(const std::string& prompt, const std::string& title) {
    app().msgBox(prompt, ui::MsgIcon::Information, title);
}

void frmRetPODCheckEntry::Opening() {
    ShowBackScreen(*this, programFolder_);
    lblMessage.setCaption("-");
    msgGrid.setEnabled(false);
    fraDRSNo.setVisible(false);
    fraIndicator.setVisible(true);
    lblEdit.setVisible(false);
    lblEscape.setVisible(false);
    lblSelectGrid.setVisible(false);
    lblNew.setVisible(false);
    dtpPTime.setEnabled(true);
    txtDelvyPoints.setEnabled(false);
    Grid_Format();
    Control_Clear();
    ControlEnable(false);
}

void frmRetPODCheckEntry::New() {
    mEntryMode = "Normal";
    cmdNew.setEnabled(false);
    Control_Clear();
    ControlEnable(true);
    dtpRSDate.setEnabled(true);
    lblMessage.setCaption("-");
    dtpPTime.setValue(floor<seconds>(app().clock().now()));
    dtpRtnDate.setFocus();
}

void frmRetPODCheckEntry::Reset() {
    Control_Clear();
    ControlEnable(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

void frmRetPODCheckEntry::Grid_Format() {
    msgGrid.setRows(2);
    msgGrid.setCols(4);
    msgGrid.setFixedRows(1);
    msgGrid.setFixedCols(0);
    constexpr std::tuple<const char*, int, ui::CellAlign> kColumns[] = {
        {"S.No", 600, ui::CellAlign::RightCenter},
        {"Origin", 1000, ui::CellAlign::LeftCenter},
        {"Con. No", 2500, ui::CellAlign::RightCenter},
        {"Mobile No", 1500, ui::CellAlign::RightCenter}};
    for (int col = 0; col < 4; ++col) {
        const auto& [heading, width, align] = kColumns[col];
        msgGrid.setTextMatrix(0, col, heading);
        msgGrid.setTextMatrix(1, col, {});
        msgGrid.setColWidth(col, width);
        msgGrid.setColAlignment(col, align);
    }
    rowLineIds_.clear();
    rowSerials_.clear();
    msgGrid.setVisible(true);
}

// The DRS's lines, each row showing its stored serial.
void frmRetPODCheckEntry::LoadDRSGrid() {
    Grid_Format();
    db::Recordset lines = gMainConnection->query(
        kDrsLines, {DayOf(dtpRSDate.value()), LeadingWhole(txtRunSheetNo.text())});
    int count = 0;
    for (; !lines.eof(); lines.moveNext()) {
        ++count;
        msgGrid.setTextMatrix(count, 0, std::to_string(lines["DRSSlNo"].asInteger()));
        msgGrid.setTextMatrix(count, 1, Trim(lines["Origin"].asText()));
        msgGrid.setTextMatrix(count, 2, std::to_string(lines["ConsignmentNo"].asInteger()));
        msgGrid.setTextMatrix(count, 3, Trim(lines["Mobile_No"].asText()));
        rowLineIds_.push_back(lines["LineId"].asInteger());
        rowSerials_.push_back(static_cast<std::int32_t>(lines["DRSSlNo"].asInteger()));
        msgGrid.setRows(count + 2);
        msgGrid.setTopRow(count);
    }
    if (count > 0) {
        mScannedCount = static_cast<std::int16_t>(count);
        lblSerialNo.setCaption(std::to_string(count));
        lblTotDocs.setCaption(std::to_string(count));
    } else {
        mScannedCount = 1;
    }
}

void frmRetPODCheckEntry::ControlEnable(bool on) {
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &dtpRtnDate, &txtBranchCode, &txtManifestBy, &txtStaffName, &txtAreaCode, &txtTotalDocs,
             &txtRunSheetNo, &txtReasonCode, &txtReasonName, &txtConsignmentNo, &txtMobileNo})
        control->setEnabled(on);
}

void frmRetPODCheckEntry::Control_Clear() {
    const auto today = local_seconds{floor<days>(app().clock().now())};
    dtpRtnDate.setValue(today);
    dtpRSDate.setValue(today);
    dtpCRunsheet.setValue(today);
    dtpCRunsheetDate.setValue(today);
    for (ui::TextBox* box : {&txtBranchCode, &txtManifestBy, &txtStaffName, &txtAreaCode, &txtTotalDocs,
                             &txtRunSheetNo, &txtReasonCode, &txtReasonName, &txtConsignmentNo, &txtMobileNo})
        box->setText({});
}

void frmRetPODCheckEntry::DateEntered(ui::DatePicker& picker, ui::Control& next) {
    if (gMainOffice) MoveIntoWorkingMonth(picker);
    picker.setEnabled(false);
    next.setEnabled(true);
    next.setFocus();
}

void frmRetPODCheckEntry::Load_BranchCodes() {
    lstBranchCode.clear();
    if (gMainOffice) {
        FillBranchList(lstBranchCode, *gAdminConnection, Trim(txtBranchCode.text()));
    } else {
        db::Recordset rows = gAdminConnection->query(kWorkedBranch, {gBranchCode});
        for (; !rows.eof(); rows.moveNext())
            lstBranchCode.addItem(PickItem(rows["BranchName"].asText(), rows["BranchCode"].asText()));
    }
    if (lstBranchCode.listCount() == 0) {
        Say("Branch Codes Not Exist.......!", gCompanyName);
        Reset();
        return;
    }
    lstBranchCode.setListIndex(0);
    OfferPickList(lstBranchCode);
}

void frmRetPODCheckEntry::BranchPicked() {
    mBranchCode = TakePickedBranch(lstBranchCode, txtBranchCode, txtManifestBy, gUserName);
}

bool frmRetPODCheckEntry::Load_AreaNames() {
    return OfferAreaList(lstAreaCode, *gMainConnection, mBranchCode, txtAreaCode.text());
}

void frmRetPODCheckEntry::AreaPicked() { TakePickedArea(lstAreaCode, txtAreaCode, txtTotalDocs); }

bool frmRetPODCheckEntry::IsUsersRunsheet(std::int32_t number, const db::DateTime& day) {
    return gMainConnection->query(kUsersRunsheet, {day, number, gUserBranchCode, gUserBranchCode}).field(0).asInteger() > 0;
}

bool frmRetPODCheckEntry::IsProperlyClosed(std::int32_t number, const db::DateTime& day) {
    return gMainConnection->query(kUnclosedLines, {day, number}).field(0).asInteger() == 0;
}

void frmRetPODCheckEntry::LookUpHeader(std::int32_t number, const db::DateTime& day) {
    mLoadDetails = 0;
    db::Recordset header = gMainConnection->query(kRunsheetHeader, {day, number});
    if (header.eof()) return;
    db::Recordset branch = gAdminConnection->query(kBranchName, {header["BranchCode"].asText()});
    if (branch.eof()) return;
    txtBranchCode.setText(Trim(branch["BranchName"].asText()));
    txtStaffName.setText(Trim(header["Contact_Name"].asText()));
    txtAreaCode.setText(Trim(header["AreaName"].asText()));
    mLoadDetails = static_cast<std::int16_t>(header["LoadDetails"].asInteger());
}

void frmRetPODCheckEntry::ClearRunsheetBoxes() {
    for (ui::TextBox* box : {&txtRunSheetNo, &txtBranchCode, &txtStaffName, &txtAreaCode, &txtTotalDocs, &txtDelvyPoints})
        box->setText({});
    txtRunSheetNo.setFocus();
}

void frmRetPODCheckEntry::RunsheetChecks() {
    // The box takes more digits than a run sheet number keeps.
    const std::optional<std::int64_t> typed = LeadingWithin(txtRunSheetNo.text(), kWholeColumnMax);
    if (!typed) {
        Say(WholeTooLargeText("RunSheet No"));
        txtRunSheetNo.setText({});
        txtRunSheetNo.setFocus();
        return;
    }
    const auto number = static_cast<std::int32_t>(*typed);
    const db::DateTime day = DayOf(dtpRSDate.value());
    if (!gMainOffice && !IsUsersRunsheet(number, day)) {
        Say("This Runsheet is Not Your Branch!. Enter Correct Runsheet No");
        txtRunSheetNo.setText({});
        txtRunSheetNo.setFocus();
        return;
    }
    if (!IsProperlyClosed(number, day)) {
        Say("This Runsheet is not Properly Closed.  Kindly print the Runsheet/Allocate Barcode DRS No.");
        txtRunSheetNo.setFocus();
        return;
    }
    LookUpHeader(number, day);
    const std::string count = std::to_string(gMainConnection->query(kLineCount, {day, number}).field(0).asInteger());
    txtTotalDocs.setText(count);
    txtDelvyPoints.setText(count);
    for (ui::TextBox* box : {&txtBranchCode, &txtStaffName, &txtAreaCode, &txtTotalDocs}) box->setEnabled(false);

    db::Recordset groups = gMainConnection->query(kDrsGroups, {number, day});
    if (groups.eof()) {
        Say("This Runsheet No. Not Found. Enter Correct Runsheet No");
        ClearRunsheetBoxes();
        return;
    }
    const db::DateTime groupDay = groups["RunsheetDate"].asDateTime().dateOnly();
    if (!(groupDay == day)) {
        const auto shown = local_days{year{groupDay.year} / groupDay.month / groupDay.day};
        Say("RSNo Already Exist! in " + ui::formatDateTime(local_seconds{shown}, "dd-MMM-yy") + " and BranchCode : " +
            groups["BranchCode"].asText() + " . Please Type New DRSNo");
        ClearRunsheetBoxes();
        return;
    }
    if (groups["DRS"].asInteger() == number &&
        app().msgBox("RSNo Already Exist Do U Wish to Continue", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2) ==
            ui::MsgResult::No) {
        ClearRunsheetBoxes();
        return;
    }
    lblTotDocs.setCaption(std::to_string(groups["Lines"].asInteger()));
    const std::string lastEntry = TimeOfEntry(groups["LastEntry"].asText());
    lblLastDrsTime.setCaption(lastEntry);
    if (const int seconds = SecondsOfDay(lastEntry); seconds >= 0)
        dtpPTime.setValue(local_seconds{floor<days>(app().clock().now())} + std::chrono::seconds{seconds});
    LoadDRSGrid();
    dtpPTime.setFocus();
}

// The last delivery time: after the DRS's last entry, not after now. Before
// a DRS was accepted there is no entry time to pass.
void frmRetPODCheckEntry::LastTimeEntered() {
    const int last = SecondsOfDay(lblLastDrsTime.caption());
    const int chosen = SecondsOfDay(TimeText(dtpPTime.value()));
    const int now = SecondsOfDay(TimeText(floor<seconds>(app().clock().now())));
    if (last < 0 || chosen <= last) {
        Say("Enter Correct Last Delivery Time");
        return;
    }
    if (chosen > now) {
        Say("Delivery Time is Greater than System Time. Select Correct Time");
        dtpPTime.setValue(local_seconds{floor<days>(app().clock().now())} + std::chrono::seconds{last});
        return;
    }
    txtDelvyPoints.setEnabled(true);
    txtDelvyPoints.setFocus();
}

} // namespace despatchly::pod
