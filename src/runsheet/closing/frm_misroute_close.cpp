/*
 * Writes one reason code to the lines of a single run sheet, chosen by date, branch and number.
 * Entry runs as a chain of key handlers: New opens the date, Return on the date loads the
 * branches, Return on the branch opens the run sheet box, and there a number is typed or picked
 * from a list. ReasonUpdate then checks the boxes again and makes the one database write. The
 * boxes hold the state between steps, so each step reads what earlier ones left and enables what
 * the next one needs.
 */
#include "runsheet/closing/frm_misroute_close.h"

#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "runsheet/closing/pc_date.h"
#include "runsheet/closing/reason_list.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNoBranches = "There is No Branch Details";
constexpr const char* kSelectBranch = "Select Branch";
constexpr const char* kNoSuchRunsheet = "There is no Such Runsheet No Available on this Date/Branch";
constexpr const char* kNoRunsheets = "There is no Runsheet No.";
constexpr const char* kSelectBranchCode = "Select Branch Code";
constexpr const char* kEnterRunsheet = "Enter Runsheet No.";
constexpr const char* kEnterReason = "Enter Reason Code";
constexpr const char* kQuestion = "Are You Sure To Runsheet Bulk Reason Close";
constexpr const char* kUpdated = "Successfully Updated.";

constexpr ui::Color kListBack = gfx::rgb(255, 224, 192);

// The three run sheet lookups share the test on 'Manual' and must agree on it, or a branch could
// be offered whose run sheets are then refused. In SQL a NULL RunsheetMode fails this test too, so
// such rows are left out.
constexpr std::string_view kBranches =
    "SELECT DISTINCT BranchCode FROM RunsheetMaster WHERE RunsheetDate = ? AND RunsheetMode <> 'Manual'";
constexpr std::string_view kRunsheet =
    "SELECT 1 FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? AND RunsheetMode <> 'Manual' "
    "AND BranchCode = ?";
// Run sheets none of whose lines is left with an empty reason.
constexpr std::string_view kRunsheets =
    "SELECT m.RunsheetNo, a.AreaName FROM RunsheetMaster m JOIN Run_AreaMaster a ON a.AreaCode = m.AreaCode "
    "WHERE m.RunsheetMode <> 'Manual' AND m.BranchCode = ? AND m.RunsheetDate = ? AND m.RunsheetNo NOT IN "
    "(SELECT RunsheetNo FROM RunsheetDetails WHERE ReasonCode = '') ORDER BY m.RunsheetNo";
constexpr std::string_view kKnownReason = "SELECT 1 FROM Run_ReasonMaster WHERE ReasonCode = ?";
// BranchCode is a value written to the lines here; the rows are selected by date and number alone.
// The parameters in ReasonUpdate must keep the order of these question marks.
constexpr std::string_view kBulkReason =
    "UPDATE RunsheetDetails SET DeliveryStatus = ?, RCode = ?, ReasonCode = ?, BranchCode = ?, ModiUser = ?, "
    "ModiDate = SERVER_NOW() WHERE RunsheetDate = ? AND RunsheetNo = ?";

} // namespace

// The screen starts with the date and run sheet boxes disabled and Reason Update off, so that work
// begins at New, which also takes the focus whenever the form is activated.
frmMisrouteClose::frmMisrouteClose(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmMisrouteClose"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      fraRunsheetNo(add<ui::Frame>("fraRunsheetNo")),
      lblfraRunsheetNo(add<ui::Label>("lblfraRunsheetNo")),
      lblfraAreaName(add<ui::Label>("lblfraAreaName")),
      lstRunsheetClose(add<ui::ListBox>("lstRunsheetClose")),
      txtReasonCode(add<ui::TextBox>("txtReasonCode")),
      txtReasonName(add<ui::TextBox>("txtReasonName")),
      lstReasonCode(add<ui::ListBox>("lstReasonCode")),
      cmdEnter(add<ui::CommandButton>("cmdEnter")),
      cmdScreen(add<ui::CommandButton>("cmdScreen")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    dtpRunsheetDate.setValue(PcToday(app));
    cmdScreen.setEnabled(false);
    txtRunsheetNo.setText("");
    fraRunsheetNo.setVisible(false);
    lstReasonCode.setVisible(false);
    ControlEnable(false);
    DefaultControlStatus(true);
    onActivate = [this] { FocusIfPossible(cmdEnter); };
}

// The fields on the left; the run sheet list and the reason list on the
// right, each shown only while it is offered; the buttons at the foot.
void frmMisrouteClose::LayOut() {
    setCaption("Runsheet - Misroute Docs Close.");
    move(0, 0, 11040, 5280);
    lblTitle.setCaption("Runsheet Bulk Close");
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    lblTitle.move(240, 120, 4800, 420);
    dtpRunsheetDate.setFormat(ui::DateFormat::Custom);
    dtpRunsheetDate.setCustomFormat("dd-MMM-yyyy");
    cboBranch.setStyle(ui::ComboStyle::DropDownList);
    txtReasonCode.setMaxLength(10);
    txtReasonName.setMaxLength(40);
    const FieldRow fields[] = {
        {"lblRunsheetDate", "Runsheet Date", &dtpRunsheetDate, 1700},
        {"Label1", "Branch  Code", &cboBranch, 1700},
        {"lblRunsheetNo", "Runsheet No.", &txtRunsheetNo, 1700},
        {"lblReason", "Reason Code", &txtReasonCode, 1000},
        {nullptr, "", &txtReasonName, 3000},
    };
    PlaceFieldRows(*this, {240, 1680, 480, 330}, 720, fields);
    fraRunsheetNo.move(4920, 720, 5880, 2040);
    lblfraRunsheetNo.setCaption("Runsheet No");
    // Positions inside the frame count from the frame's own corner. The list ends at 120 + 5640 =
    // 5760 across and 540 + 1380 = 1920 down, within the frame's 5880 by 2040.
    lblfraRunsheetNo.setContainer(&fraRunsheetNo);
    lblfraRunsheetNo.move(120, 240, 1500, 255);
    lblfraAreaName.setCaption("Area Name");
    lblfraAreaName.setContainer(&fraRunsheetNo);
    lblfraAreaName.move(1800, 240, 2400, 255);
    lstRunsheetClose.setContainer(&fraRunsheetNo);
    lstRunsheetClose.move(120, 540, 5640, 1380);
    lstReasonCode.move(4920, 2880, 5880, 1320);
    // The fixed-width font keeps the columns of the run sheet list straight, since LoadRunsheetNo
    // lines them up with blanks alone.
    for (ui::ListBox* list : {&lstRunsheetClose, &lstReasonCode}) {
        list->setFontName("Courier New");
        list->setFontBold(true);
        list->setBackColor(kListBack);
    }
    cmdEnter.setCaption("&New");
    cmdEnter.move(5400, 4440, 1215, 450);
    cmdScreen.setCaption("&Reason Update");
    cmdScreen.move(6720, 4440, 1695, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(8520, 4440, 1215, 450);
    ui::SetTabOrder({&cmdEnter, &dtpRunsheetDate, &cboBranch, &txtRunsheetNo, &lstRunsheetClose, &txtReasonCode,
                     &txtReasonName, &lstReasonCode, &cmdScreen, &cmdExit});
}

// Leaves the branch box as it is; only the date and the run sheet number are switched.
void frmMisrouteClose::ControlEnable(bool on) {
    dtpRunsheetDate.setEnabled(on);
    txtRunsheetNo.setEnabled(on);
}

// New and Reason Update are set to opposite states: true offers New, false offers Reason Update.
// Callers that want both must enable the other one afterwards, as RunsheetEntered does.
void frmMisrouteClose::DefaultControlStatus(bool on) {
    cmdEnter.setEnabled(on);
    cmdScreen.setEnabled(!on);
    cmdExit.setEnabled(true);
}

void frmMisrouteClose::FocusRunsheetBox() {
    if (txtRunsheetNo.canFocusNow())
        txtRunsheetNo.setFocus();
}

void frmMisrouteClose::Wire() {
    cmdEnter.onClick = [this] { New(); };
    cmdScreen.onClick = [this] { ReasonUpdate(); };
    cmdExit.onClick = [this] { unload(); };
    dtpRunsheetDate.onGotFocus = [this] { DefaultPickerDate(dtpRunsheetDate); };
    dtpRunsheetDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            DateEntered();
        } else if (key == ui::key::Escape) {
            key = 0;
            cmdEnter.setEnabled(true);
            cmdEnter.setFocus();
        }
    };
    cboBranch.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            if (TrimBlanks(cboBranch.text()).empty()) {
                app().msgBox(kSelectBranch, ui::MsgIcon::Information);
                return;
            }
            // The box can still be disabled from an earlier pick, and FocusRunsheetBox would then
            // pass it by.
            txtRunsheetNo.setEnabled(true);
            FocusRunsheetBox();
        } else if (key == ui::key::Escape) {
            key = 0;
            cmdExit.setFocus();
        }
    };
    WireHighlight({&txtRunsheetNo, &txtReasonCode});
    // Digits, a point, blanks and Backspace get through. Return and Escape are cancelled here
    // because onKeyDown already acts on them.
    txtRunsheetNo.onKeyPress = [](int& key) {
        const bool passes = (key >= '0' && key <= '9') || key == '.' || key == ' ' || key == ui::ascii::Back ||
                            key == ui::ascii::Return || key == ui::ascii::Escape;
        if (!passes || key == ui::ascii::Return || key == ui::ascii::Escape)
            key = 0;
    };
    txtRunsheetNo.onKeyDown = [this](int& key, int) {
        switch (key) {
        case ui::key::Return:
            key = 0;
            RunsheetEntered();
            break;
        // F3 offers the list whatever the box holds, while Return does so only when the box reads
        // as zero.
        case ui::key::F3:
            key = 0;
            LoadRunsheetNo(lstRunsheetClose);
            break;
        case ui::key::Up:
            key = 0;
            // DateEntered disabled the date once it was accepted, so it has to be enabled before
            // it can take the focus.
            dtpRunsheetDate.setEnabled(true);
            dtpRunsheetDate.setFocus();
            break;
        case ui::key::Escape:
            key = 0;
            fraRunsheetNo.setVisible(false);
            DefaultControlStatus(true);
            cmdEnter.setEnabled(true);
            cmdEnter.setFocus();
            break;
        default:
            break;
        }
    };
    lstRunsheetClose.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            RunsheetPicked();
        } else if (key == ui::key::Escape) {
            key = 0;
            fraRunsheetNo.setVisible(false);
            // Leaving the list without a choice also drops any number typed before, so the box
            // starts empty again.
            txtRunsheetNo.setText("");
            txtRunsheetNo.setEnabled(true);
            txtRunsheetNo.setFocus();
        }
    };
    txtReasonCode.onKeyPress = [](int& key) { key = ReasonCodeKey(key); };
    txtReasonName.onKeyPress = [](int& key) { key = ReasonCodeKey(key); };
    // The list follows the text at each key release, so that Return can take the entry selected in
    // it without leaving the box.
    txtReasonCode.onKeyUp = [this](int&, int) {
        FillReasonList(lstReasonCode, txtReasonCode.text());
    };
    txtReasonCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            // With no entry selected the typed code is cleared rather than accepted; a code gets
            // past this point only through ReasonPicked.
            if (lstReasonCode.listCount() == 0 || lstReasonCode.listIndex() < 0)
                txtReasonCode.setText("");
            else
                ReasonPicked();
        } else if (key == ui::key::Up) {
            key = 0;
            lstReasonCode.setVisible(false);
            FocusRunsheetBox();
        } else if (key == ui::key::Escape) {
            key = 0;
            lstReasonCode.setVisible(false);
            ControlEnable(false);
            cmdExit.setFocus();
        }
    };
    lstReasonCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return && lstReasonCode.listIndex() >= 0) {
            key = 0;
            ReasonPicked();
        }
    };
}

// Resets the date and the number but keeps the branch and the reason from the previous round. The
// branches are loaded afresh once Return is pressed on the date.
void frmMisrouteClose::New() {
    ControlEnable(true);
    DefaultControlStatus(true);
    dtpRunsheetDate.setValue(PcToday(app()));
    txtRunsheetNo.setText("");
    dtpRunsheetDate.setFocus();
}

// Stops at once when MoveIntoWorkingMonth returns true, leaving the date open for another Return.
// Otherwise the date is closed while the branches that have run sheets on it are loaded, and it is
// opened again if there are none.
void frmMisrouteClose::DateEntered() {
    if (MoveIntoWorkingMonth(dtpRunsheetDate))
        return;
    dtpRunsheetDate.setEnabled(false);
    cboBranch.clear();
    for (db::Recordset rows =
             gMainConnection->query(kBranches, {FromLocal(dtpRunsheetDate.value()).dateOnly()});
         !rows.eof(); rows.moveNext())
        cboBranch.addItem(rows.field(0).asText());
    if (cboBranch.listCount() == 0) {
        app().msgBox(kNoBranches, ui::MsgIcon::Information);
        dtpRunsheetDate.setEnabled(true);
        dtpRunsheetDate.setFocus();
        return;
    }
    cboBranch.setFocus();
}

// A number that reads as zero leads to the list instead of an error. A typed number must match
// date and branch, but the reasons on its lines are not looked at, so it may be accepted even when
// the list leaves it out.
void frmMisrouteClose::RunsheetEntered() {
    const double number = BoxNumber(txtRunsheetNo.text());
    if (number == 0) {
        LoadRunsheetNo(lstRunsheetClose);
        return;
    }
    if (gMainConnection
            ->query(kRunsheet, {TypedKey(txtRunsheetNo.text()), FromLocal(dtpRunsheetDate.value()).dateOnly(),
                                TrimBlanks(cboBranch.text())})
            .eof()) {
        app().msgBox(kNoSuchRunsheet, ui::MsgIcon::Information, gCompanyName);
        txtRunsheetNo.setText("");
        DefaultControlStatus(true);
        cmdEnter.setFocus();
        return;
    }
    // This call turns New off, and the next line turns it on again, so the user can either start
    // over or go on. The focus goes to Reason Update; with no reason entered yet, ReasonUpdate
    // sends it to the reason box.
    DefaultControlStatus(false);
    cmdEnter.setEnabled(true);
    cmdScreen.setFocus();
}

// Fills the list for the current branch and date, with the number in the first ten characters,
// four blanks, then the area name. RunsheetPicked cuts the number out by position, so the two must
// change together.
void frmMisrouteClose::LoadRunsheetNo(ui::ListBox& list) {
    fraRunsheetNo.setVisible(true);
    list.clear();
    for (db::Recordset rows = gMainConnection->query(
             kRunsheets, {TrimBlanks(cboBranch.text()), FromLocal(dtpRunsheetDate.value()).dateOnly()});
         !rows.eof(); rows.moveNext())
        list.addItem(printing::LeftField(rows.field(0).asText(), 10) + "    " + printing::LeftField(rows.field(1).asText(), 30));
    // With nothing to offer, the frame is hidden again and the screen falls back to New.
    if (list.listCount() == 0) {
        fraRunsheetNo.setVisible(false);
        app().msgBox(kNoRunsheets, ui::MsgIcon::Information, "Alert Message");
        ControlEnable(false);
        DefaultControlStatus(true);
        cmdEnter.setFocus();
        return;
    }
    // Selecting the first entry lets Return pick it straight away.
    list.setListIndex(0);
    list.setFocus();
}

void frmMisrouteClose::RunsheetPicked() {
    const std::string entry = lstRunsheetClose.text();
    // An entry for run sheet 4512 begins with "4512" and six blanks; the first ten characters are
    // trimmed to "4512", read as a number and written back without decimals. No further lookup is
    // made, as the list was already limited to the branch and date.
    txtRunsheetNo.setText(Fixed(BoxNumber(TrimBlanks(sys::utf8Substr(entry, 0, 10))), 0));
    // A picked run sheet stays as picked for the rest of the screen's life.
    txtRunsheetNo.setLocked(true);
    txtRunsheetNo.setEnabled(false);
    fraRunsheetNo.setVisible(false);
    DefaultControlStatus(false);
    txtReasonCode.setFocus();
}

void frmMisrouteClose::ReasonPicked() {
    const ListedReason reason = ReasonOfEntry(lstReasonCode.text());
    txtReasonCode.setText(reason.code);
    txtReasonName.setText(reason.name);
    lstReasonCode.setVisible(false);
    // Enabled before the focus moves, because a reason can be picked while the button is still
    // off.
    cmdScreen.setEnabled(true);
    cmdScreen.setFocus();
}

// Checks branch, run sheet and reason in that order and stops at the first one lacking, with a
// message and the focus on its box. Nothing is written until the user answers Yes.
void frmMisrouteClose::ReasonUpdate() {
    const auto refuse = [this](const char* message, ui::Control& focus) {
        app().msgBox(message, ui::MsgIcon::Information);
        // The box concerned may be disabled, as the run sheet box is after a pick; then only the
        // message is shown.
        if (focus.canFocusNow())
            focus.setFocus();
    };
    const std::string branch = TrimBlanks(cboBranch.text());
    const std::string reason = common::CodeText(txtReasonCode.text());
    if (branch.empty())
        return refuse(kSelectBranchCode, cboBranch);
    if (TrimBlanks(txtRunsheetNo.text()).empty())
        return refuse(kEnterRunsheet, txtRunsheetNo);
    // An empty code is refused without a query; any other must exist in Run_ReasonMaster.
    if (reason.empty() || gMainConnection->query(kKnownReason, {reason}).eof())
        return refuse(kEnterReason, txtReasonCode);
    if (app().msgBox(kQuestion, ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 1) != ui::MsgResult::Yes)
        return;
    {
        // The inner block ends the transaction before the message box waits for the user.
        db::Transaction update(*gMainConnection);
        // Code "DE" stores status "D" and any other code stores "N"; the code itself goes into
        // both RCode and ReasonCode.
        gMainConnection->execute(kBulkReason, {reason == "DE" ? "D" : "N", reason, reason, branch, gUserName,
                                               FromLocal(dtpRunsheetDate.value()).dateOnly(),
                                               TypedKey(txtRunsheetNo.text())});
        update.commit();
    }
    app().msgBox(kUpdated, ui::MsgIcon::Information);
    // With the number gone, a second press of Reason Update is refused instead of repeating the
    // update.
    txtRunsheetNo.setText("");
    // RunsheetPicked leaves New disabled, so it must be enabled before it can take the focus.
    cmdEnter.setEnabled(true);
    cmdEnter.setFocus();
}

} // namespace despatchly::runsheet
