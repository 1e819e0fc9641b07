// The older return POD entry: its controls, the header with its key flow,
// the branch and area lists and the run sheet number's look-up and reuse
// test.

#include "pod/frm_return_pod_check.h"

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

#include <chrono>

namespace despatchly::pod {

using namespace common;
using namespace std::chrono;
using ui::key::Escape;
using ui::key::Return;
using ui::key::Up;

namespace {

// The run sheet's area is looked for under the form's return date, not under a run sheet date of
// its own. The inner join gives no row when the area code is missing from Run_AreaMaster, so
// LookUpHeader treats such a run sheet like an unknown one.
constexpr std::string_view kRunsheetHeader =
    "SELECT m.AreaCode, a.AreaName FROM RunsheetMaster m JOIN Run_AreaMaster a ON a.AreaCode = m.AreaCode "
    "WHERE m.RunsheetDate = ? AND m.RunsheetNo = ?";
// Lines already stored under the same return date don't block the number, so that entry can be
// continued. With the earliest date first, the message in RunsheetEntered names the first other
// date the number was used on.
constexpr std::string_view kUsedOnOtherDate =
    "SELECT ReturnDate FROM ReturnPOD WHERE RunSheetNo = ? AND ReturnDate <> ? ORDER BY ReturnDate";

} // namespace

// Each add hands back the reference its member keeps. Members are initialised in the order the
// class declares them, whatever the order written here, so the order in which the controls are
// made is changed in the header. Handlers are wired here, while the screen's first state waits for
// onLoad.
frmReturnPODCheck::frmReturnPODCheck(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmReturnPODCheck"),
      lblRtnDate(add<ui::Label>("lblRtnDate")),
      dtpRtnDate(add<ui::DatePicker>("dtpRtnDate")),
      lblBranch(add<ui::Label>("lblBranch")),
      txtBranchCode(add<ui::TextBox>("txtBranchCode")),
      lblManifestBy(add<ui::Label>("lblManifestBy")),
      txtManifestBy(add<ui::TextBox>("txtManifestBy")),
      lblStaff(add<ui::Label>("lblStaff")),
      txtStaffName(add<ui::TextBox>("txtStaffName")),
      lblArea(add<ui::Label>("lblArea")),
      txtAreaCode(add<ui::TextBox>("txtAreaCode")),
      lblTotal(add<ui::Label>("lblTotal")),
      txtTotalDocs(add<ui::TextBox>("txtTotalDocs")),
      lblRunSheet(add<ui::Label>("lblRunSheet")),
      txtRunSheetNo(add<ui::TextBox>("txtRunSheetNo")),
      lblPickCaption(add<ui::Label>("lblPickCaption")),
      lblPickCenter(add<ui::Label>("lblPickCenter")),
      lblConsignment(add<ui::Label>("lblConsignment")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      lblSerialCaption(add<ui::Label>("lblSerialCaption")),
      lblSerialNo(add<ui::Label>("lblSerialNo")),
      lblMessage(add<ui::Label>("lblMessage")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      lblNew(add<ui::Label>("lblNew")),
      lblEscape(add<ui::Label>("lblEscape")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      lstBranchCode(add<ui::ListBox>("lstBranchCode")),
      lstAreaCode(add<ui::ListBox>("lstAreaCode")),
      programFolder_(std::move(programFolder)) {
    setCaption("Return POD Entry - Consign No. Check Runsheet.");
    LayOut();
    WireHeader();
    WireScan();
    onLoad = [this] { Opening(); };
}

// The header down the left, the scan below it; the serial, the grid and the
// key hints on the right.
void frmReturnPODCheck::LayOut() {
    move(0, 0, 10700, 7200);
    HeaderRows rows(2100, 1750);
    rows.Row(lblRtnDate, "Return POD Date", dtpRtnDate, 1700);
    PlaceBranchToRunsheetRows(rows, *this, "Manifest By", "Area Name", 3300);
    rows.Row(lblPickCaption, "Pick Up Center", lblPickCenter, 3300);
    rows.Gap();
    rows.Row(lblConsignment, "Consignment No.", txtConsignmentNo, 2400);
    rows.MessageLine(lblMessage, 5200);

    // The right column starts at 5700: the grid, 4650 wide, ends at 10350, inside the form's
    // 10700. Its foot at 720 + 3900 = 4620 leaves 120 above the key hints, so a taller grid needs
    // the frame moved down too.
    const int right = 5700;
    lblSerialCaption.setCaption("Serial No.");
    lblSerialCaption.move(right, 300, 1300, HeaderRows::kBoxHeight);
    lblSerialNo.move(right + 1350, 300, 1000, HeaderRows::kBoxHeight);
    msgGrid.move(right, 720, 4650, 3900);
    fraIndicator.move(right, 4740, 1900, 1050);
    PlaceKeyLegend(fraIndicator,
                   {{&lblSelectGrid, "F3 - Select Grid"}, {&lblEdit, "F2 - Edit"}, {&lblDelete, "F5 - Delete"}}, 60,
                   1700, lblNew, lblEscape, 200, 1600);

    PlaceButtons(6200, {{&cmdNew, "&New ", 1100}, {&cmdExit, "E&xit", 1100}});

    dtpRtnDate.setFormat(ui::DateFormat::Custom);
    dtpRtnDate.setCustomFormat("dd-MMM-yyyy");
    txtManifestBy.setMaxLength(30);
    txtBranchCode.setMaxLength(40);
    txtStaffName.setMaxLength(50);
    txtAreaCode.setMaxLength(40);
    txtTotalDocs.setMaxLength(4);
    txtRunSheetNo.setMaxLength(10);
    for (ui::ListBox* list : {&lstBranchCode, &lstAreaCode}) HidePickList(*list);
}

// Enter carries the entry down the header: date, branch, manifest by, staff, area, total, run
// sheet number and then the scan. The branch and area boxes go on through their pick lists rather
// than straight to the next box.
void frmReturnPODCheck::WireHeader() {
    cmdNew.onClick = [this] { StartEntry(); };
    cmdExit.onClick = [this] { unload(); };
    runsheet::WireHighlight({&txtBranchCode, &txtManifestBy, &txtStaffName, &txtAreaCode, &txtTotalDocs,
                             &txtRunSheetNo, &txtConsignmentNo});
    dtpRtnDate.onGotFocus = [this] { DefaultPickerDate(dtpRtnDate); };
    dtpRtnDate.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) DateEntered();
        if (keyCode == Escape) cmdExit.setFocus();
    };
    txtBranchCode.onKeyPress = UpperKey;
    // Enter is used up here, so a cancel that focuses "&New " does not press it.
    txtBranchCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode != Return) return;
        keyCode = 0;
        Load_BranchCodes();
    };
    WirePickList(lstBranchCode, txtBranchCode, [this] { BranchPicked(); });
    // A box that moves on to the next only when its text passes.
    auto flow = [this](ui::TextBox& box, ui::Control& back, ui::Control& next, auto passes) {
        // The handler runs after flow has returned, so it holds the controls by reference, which
        // live as long as the form, and its own copy of passes.
        box.onKeyDown = [this, &box, &back, &next, passes](int& keyCode, int) {
            if (keyCode == Return && passes(box.text())) next.setFocus();
            if (keyCode == Up) back.setFocus();
            if (keyCode == Escape) Cancel();
        };
    };
    auto named = [](const std::string& text) { return !Trim(text).empty(); };
    txtManifestBy.onKeyPress = NameKey;
    flow(txtManifestBy, txtBranchCode, txtStaffName, named);
    txtStaffName.onKeyPress = NameKey;
    flow(txtStaffName, txtManifestBy, txtAreaCode, named);
    txtAreaCode.onKeyPress = AreaSearchKey;
    txtAreaCode.onKeyDown = [this](int& keyCode, int) {
        // The key is cleared for the same reason as in the branch box: Cancel focuses cmdNew,
        // which this Enter would press. Enter that brings no area list gives up the entry, while
        // F3 ignores the result and cancels nothing.
        if (keyCode == Return) {
            keyCode = 0;
            if (!Load_AreaNames()) Cancel();
        } else if (keyCode == ui::key::F3) {
            Load_AreaNames();
        } else if (keyCode == Up) {
            txtStaffName.setFocus();
        } else if (keyCode == Escape) {
            mEditArmed = false;
            Control_Clear();
            cmdNew.setEnabled(true);
            cmdNew.setFocus();
        }
    };
    WirePickList(lstAreaCode, txtAreaCode, [this] { AreaPicked(); });
    txtTotalDocs.onKeyPress = CountKey;
    flow(txtTotalDocs, txtAreaCode, txtRunSheetNo, [](const std::string& text) { return LeadingNumber(text) > 0; });
    txtRunSheetNo.onKeyPress = CountKey;
    txtRunSheetNo.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) RunsheetEntered();
        if (keyCode == Up) txtTotalDocs.setFocus();
        if (keyCode == Escape) Cancel();
    };
}

void frmReturnPODCheck::Opening() {
    ShowBackScreen(*this, programFolder_);
    lblMessage.setCaption({});
    lblSerialNo.setCaption({});
    lblPickCenter.setCaption({});
    Grid_Format();
    Control_Clear();
    ControlEnable(false);
}

// New, and F1 in the consignment box: a fresh header, any armed edit
// dropped.
void frmReturnPODCheck::StartEntry() {
    mEditArmed = false;
    cmdNew.setEnabled(false);
    Control_Clear();
    // Turned on before the focus is set, because DateEntered may have left the date box disabled
    // in the entry before.
    ControlEnable(true);
    dtpRtnDate.setFocus();
}

// Puts the form back to rest: no edit armed, boxes empty and off. cmdNew is enabled before it gets
// the focus, as StartEntry disabled it.
void frmReturnPODCheck::Cancel() {
    mEditArmed = false;
    Control_Clear();
    ControlEnable(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

// Empties just the boxes; mBranchCode, mDelyId and mRunAreaCode keep their values until the next
// pick or look-up replaces them, and the grid is left alone.
void frmReturnPODCheck::Control_Clear() {
    // The time of day is cut off: 14:35 today becomes today at 00:00.
    dtpRtnDate.setValue(local_seconds{floor<days>(app().clock().now())});
    for (ui::TextBox* box : {&txtBranchCode, &txtManifestBy, &txtStaffName, &txtAreaCode, &txtTotalDocs,
                             &txtRunSheetNo, &txtConsignmentNo})
        box->setText({});
}

void frmReturnPODCheck::ControlEnable(bool on) {
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &dtpRtnDate, &txtBranchCode, &txtManifestBy, &txtStaffName, &txtAreaCode, &txtTotalDocs, &txtRunSheetNo,
             &txtConsignmentNo})
        control->setEnabled(on);
}

// At the main office a date outside the working month becomes today's day
// in it and the focus stays; otherwise the date is fixed for the entry.
void frmReturnPODCheck::DateEntered() {
    if (HoldInWorkingMonth(dtpRtnDate, true)) return;
    // ReturnDay reads the picker anew at each call, so the lock is what keeps the run sheet
    // look-up and the reuse test on one day.
    dtpRtnDate.setEnabled(false);
    txtBranchCode.setFocus();
}

void frmReturnPODCheck::Load_BranchCodes() {
    if (!FillBranchList(lstBranchCode, *gAdminConnection, Trim(txtBranchCode.text()))) {
        app().msgBox("Branch Codes Not Exist.......!", ui::MsgIcon::Information, gCompanyName);
        Cancel();
        return;
    }
    OfferPickList(lstBranchCode);
}

// The code is kept apart from the box text because Load_AreaNames asks for the areas by it, so the
// branch has to be picked before the areas are offered.
void frmReturnPODCheck::BranchPicked() {
    mBranchCode = TakePickedBranch(lstBranchCode, txtBranchCode, txtManifestBy, gUserName);
}

bool frmReturnPODCheck::Load_AreaNames() {
    return OfferAreaList(lstAreaCode, *gMainConnection, mBranchCode, txtAreaCode.text());
}

void frmReturnPODCheck::AreaPicked() {
    mDelyId = LeadingWhole(TakePickedArea(lstAreaCode, txtAreaCode, txtTotalDocs));
}

// The run sheet header and its area name; a number without both clears
// them, so no line takes the area of an earlier run sheet.
void frmReturnPODCheck::LookUpHeader(std::int64_t runsheetNo) {
    db::Recordset header = gMainConnection->query(kRunsheetHeader, {ReturnDay(), runsheetNo});
    mRunAreaCode = header.eof() ? std::string{} : Trim(header["AreaCode"].asText());
    lblPickCenter.setCaption(header.eof() ? std::string{} : Trim(header["AreaName"].asText()));
}

// Takes the number in steps: limit, header look-up, zero, use on another date, then the grid. A
// number that is too large or used elsewhere is cleared to be keyed again, and the rest of the
// header stays.
void frmReturnPODCheck::RunsheetEntered() {
    // The box takes more digits than a run sheet number keeps.
    if (!LeadingWithin(txtRunSheetNo.text(), kWholeColumnMax)) {
        app().msgBox(WholeTooLargeText("RunSheet No"), ui::MsgIcon::Information, gCompanyName);
        txtRunSheetNo.setText({});
        txtRunSheetNo.setFocus();
        return;
    }
    const std::int64_t runsheetNo = RunsheetNo();
    // Looked up before the test for zero, so the pick-up center shown and mRunAreaCode are renewed
    // even when the number stops at the next line.
    LookUpHeader(runsheetNo);
    if (runsheetNo <= 0) return;
    db::Recordset other = gMainConnection->query(kUsedOnOtherDate, {runsheetNo, ReturnDay()});
    if (!other.eof()) {
        const db::DateTime used = other.field(0).asDateTime();
        const auto shown = local_days{year{used.year} / used.month / used.day};
        app().msgBox("RunSheet No Already Exist On : " + ui::formatDateTime(local_seconds{shown}, "dd-MMM-yy"),
                     ui::MsgIcon::Information, gCompanyName);
        txtRunSheetNo.setText({});
        txtRunSheetNo.setFocus();
        return;
    }
    // Reached when the number is new or was used on this same return date only.
    LoadReturnPODGrid();
    txtConsignmentNo.setFocus();
}

db::DateTime frmReturnPODCheck::ReturnDay() const { return DayOf(dtpRtnDate.value()); }

// Reads the box at each call without testing the limit; RunsheetEntered does that before it calls
// this.
std::int64_t frmReturnPODCheck::RunsheetNo() const {
    return LeadingWhole(txtRunSheetNo.text());
}

} // namespace despatchly::pod
