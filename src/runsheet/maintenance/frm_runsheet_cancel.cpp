#include "runsheet/maintenance/frm_runsheet_cancel.h"

#include "common/focus_colors.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "platform/db/error.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/screen_guard.h"
#include "runsheet/maintenance/runsheet_cancel.h"
#include "runsheet/maintenance/saved_line_checks.h"
#include "runsheet/print/preview_keys.h"

#include <chrono>
#include <cmath>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNoArea = "There is No Area Code Exists!";
constexpr const char* kNoRunsheets = "There is no Runsheet No.";
constexpr const char* kNoSuchRunsheet = "There is no Such Runsheet No Available on this Date";
constexpr const char* kQuestion = "Are You Sure to Delete";
constexpr const char* kDeleted = "Successfully Deleted...";
constexpr const char* kBlankStaff = "Enter Staff Name";
constexpr const char* kChanged = "Successfully Changed..........!";
constexpr const char* kClash = "Runsheet No Already Exists on this Date";

constexpr int kCompactWidth = 5310, kFoundWidth = 5910, kCompactHeight = 3630;
constexpr int kListWidth = 7935, kListHeight = 5910;

std::chrono::local_seconds Today(ui::Application& app) {
    return std::chrono::floor<std::chrono::days>(std::chrono::floor<std::chrono::seconds>(app.clock().now()));
}

} // namespace

frmRunsheetCancel::frmRunsheetCancel(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmRunsheetCancel"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      cmdEnter(add<ui::CommandButton>("cmdEnter")),
      cmdDelete(add<ui::CommandButton>("cmdDelete")),
      cmdChange(add<ui::CommandButton>("cmdChange")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      fraRunsheetNo(add<ui::Frame>("fraRunsheetNo")),
      lstRunsheetClose(add<ui::ListBox>("lstRunsheetClose")),
      fraChange(add<ui::Frame>("fraChange")),
      lblFrameTitle(add<ui::Label>("lblFrameTitle")),
      dtpRsdate(add<ui::DatePicker>("dtpRsdate")),
      cboAreaName(add<ui::ComboBox>("cboAreaName")),
      txtStaffName(add<ui::TextBox>("txtStaffName")),
      cmdOk(add<ui::CommandButton>("cmdOk")),
      cmdCancel(add<ui::CommandButton>("cmdCancel")),
      programFolder_(std::move(programFolder)) {
    LayOut();
    Wire();
    onLoad = [this] { RunGuarded(this->app(), [this] { FormLoad(); }); };
    onActivate = [this] { FocusIfPossible(cmdEnter); };
}

// Date and number over the buttons ("&Delete" and "&Change" share a place,
// one of them shown); the run sheet list and the change frame below them,
// shown at the larger size.
void frmRunsheetCancel::LayOut() {
    setCaption("Runsheet Cancel form.");
    lblTitle.setCaption("RunSheet Cancel");
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    lblTitle.move(600, 180, 4000, 375);
    auto label = [this](const char* name, const char* caption, ui::Frame* frame, int left, int top, int width) {
        ui::Label& l = add<ui::Label>(name);
        l.setContainer(frame);
        l.setCaption(caption);
        l.move(left, top, width, 285);
    };
    label("lblRunsheetDate", "Runsheet Date", nullptr, 480, 840, 1500);
    dtpRunsheetDate.setFormat(ui::DateFormat::Custom);
    dtpRunsheetDate.setCustomFormat("dd-MMM-yyyy");
    dtpRunsheetDate.move(2160, 800, 2160, 345);
    label("lblRunsheetNo", "Runsheet No.", nullptr, 480, 1380, 1500);
    txtRunsheetNo.move(2160, 1340, 2160, 345);
    cmdEnter.setCaption("&Enter");
    cmdEnter.move(480, 2280, 1215, 450);
    cmdDelete.setCaption("&Delete");
    cmdDelete.move(1860, 2280, 1215, 450);
    cmdChange.setCaption("&Change");
    cmdChange.move(1860, 2280, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(3240, 2280, 1215, 450);

    fraRunsheetNo.move(120, 2880, 7560, 2520);
    label("lblListRunsheetNo", "Runsheet No", &fraRunsheetNo, 120, 120, 1500);
    label("lblListAreaName", "Area Name", &fraRunsheetNo, 1680, 120, 3000);
    lstRunsheetClose.setContainer(&fraRunsheetNo);
    lstRunsheetClose.setFontName("Courier New");
    lstRunsheetClose.move(120, 420, 7320, 1980);

    fraChange.move(120, 2880, 7560, 2520);
    lblFrameTitle.setContainer(&fraChange);
    lblFrameTitle.setCaption("RunSheet Change");
    lblFrameTitle.setFontBold(true);
    lblFrameTitle.move(120, 120, 3000, 285);
    label("lblRsdate", "Runsheet Date", &fraChange, 120, 540, 1500);
    dtpRsdate.setContainer(&fraChange);
    dtpRsdate.setFormat(ui::DateFormat::Custom);
    dtpRsdate.setCustomFormat("dd-MMM-yyyy");
    dtpRsdate.move(1800, 500, 2160, 345);
    label("lblAreaName", "Area Name", &fraChange, 120, 960, 1500);
    cboAreaName.setContainer(&fraChange);
    cboAreaName.setStyle(ui::ComboStyle::DropDownList);
    cboAreaName.setFontName("Courier New");
    cboAreaName.move(1800, 920, 5640, 345);
    label("lblStaffName", "Staff Name", &fraChange, 120, 1380, 1500);
    txtStaffName.setContainer(&fraChange);
    txtStaffName.setMaxLength(30);
    txtStaffName.move(1800, 1340, 3000, 345);
    cmdOk.setContainer(&fraChange);
    cmdOk.setCaption("&Ok");
    cmdOk.move(1800, 1920, 1215, 450);
    cmdCancel.setContainer(&fraChange);
    cmdCancel.setCaption("Cance&l");
    cmdCancel.move(3180, 1920, 1215, 450);
    int tab = 0;
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &dtpRunsheetDate, &txtRunsheetNo, &cmdEnter, &cmdDelete, &cmdChange, &cmdExit, &lstRunsheetClose,
             &dtpRsdate, &cboAreaName, &txtStaffName, &cmdOk, &cmdCancel})
        control->setTabIndex(tab++);
}

void frmRunsheetCancel::Wire() {
    ui::Application& application = app();
    cmdEnter.onClick = [this] {
        ControlEnable(true);
        DefaultControlStatus(true);
        dtpRunsheetDate.setValue(Today(this->app()));
        txtRunsheetNo.setText("");
        dtpRunsheetDate.setFocus();
    };
    dtpRunsheetDate.onGotFocus = [this] { DefaultPickerDate(dtpRunsheetDate); };
    dtpRunsheetDate.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return && !HoldInWorkingMonth(dtpRunsheetDate, true)) {
            dtpRunsheetDate.setEnabled(false);
            txtRunsheetNo.setFocus();
        } else if (key == ui::key::Escape) {
            cmdEnter.setEnabled(true);
            cmdEnter.setFocus();
        }
    };
    txtRunsheetNo.onGotFocus = [this] { HighlightText(txtRunsheetNo); };
    txtRunsheetNo.onLostFocus = [this] { UnhighlightText(txtRunsheetNo); };
    txtRunsheetNo.onKeyPress = [](int& keyAscii) { NumberFieldKey(keyAscii); };
    txtRunsheetNo.onKeyDown = [this, &application](int& keyCode, int) {
        RunGuarded(application, [this, &keyCode] { NumberKey(keyCode); });
    };
    lstRunsheetClose.onKeyDown = [this](int& keyCode, int) { ListKey(keyCode); };
    cmdDelete.onClick = Guarded(application, [this] { Cancel(); });
    cmdChange.onClick = [this] { OpenChange(); };
    cmdExit.onClick = [this] { unload(); };

    dtpRsdate.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return && !HoldInWorkingMonth(dtpRsdate, true))
            cboAreaName.setFocus();
        else if (key == ui::key::Escape)
            CloseChange();
    };
    cboAreaName.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return && !TrimBlanks(cboAreaName.text()).empty())
            txtStaffName.setFocus();
        else if (key == ui::key::Escape)
            CloseChange();
    };
    txtStaffName.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return && !TrimBlanks(txtStaffName.text()).empty())
            cmdOk.setFocus();
        else if (key == ui::key::Escape)
            CloseChange();
    };
    cmdOk.onClick = Guarded(application, [this] { Change(); });
    cmdCancel.onClick = [this] { CloseChange(); };
}

void frmRunsheetCancel::FormLoad() {
    changeMode_ = gNDAction == "Change";
    LoadBackground(*this, programFolder_);
    cmdDelete.setVisible(!changeMode_);
    cmdChange.setVisible(changeMode_);
    fraChange.setVisible(false);
    if (changeMode_)
        LoadActiveAreas();
    cmdChange.setEnabled(false);
    dtpRunsheetDate.setValue(Today(app()));
    dtpRsdate.setValue(Today(app()));
    txtRunsheetNo.setText("");
    fraRunsheetNo.setVisible(false);
    ControlEnable(false);
    DefaultControlStatus(true);
    Compact();
}

bool frmRunsheetCancel::LoadActiveAreas() {
    cboAreaName.clear();
    for (const ActiveArea& area : ActiveAreas(*gMainConnection))
        cboAreaName.addItem(PadOrCut(area.name, 40) + " " + PadOrCut(area.code, 10));
    if (cboAreaName.listCount() > 0) {
        cboAreaName.setListIndex(0);
        return true;
    }
    app().msgBox(kNoArea, ui::MsgIcon::Information, "Area Master");
    fraChange.setVisible(false);
    FocusIfPossible(cmdEnter);
    return false;
}

void frmRunsheetCancel::ControlEnable(bool flag) {
    dtpRunsheetDate.setEnabled(flag);
    txtRunsheetNo.setEnabled(flag);
}

void frmRunsheetCancel::DefaultControlStatus(bool flag) {
    cmdEnter.setEnabled(flag);
    cmdDelete.setEnabled(!flag);
    cmdExit.setEnabled(true);
}

void frmRunsheetCancel::Compact() {
    setWidth(kCompactWidth);
    setHeight(kCompactHeight);
}

void frmRunsheetCancel::ListSize() {
    setWidth(kListWidth);
    setHeight(kListHeight);
}

void frmRunsheetCancel::NumberKey(int& keyCode) {
    const int key = ConsumeEnterAndEsc(keyCode);
    if (key == ui::key::F3) {
        ListSize();
        LoadRunsheetNo(lstRunsheetClose);
    } else if (key == ui::key::Up) {
        Compact();
        dtpRunsheetDate.setEnabled(true);
        dtpRunsheetDate.setFocus();
    } else if (key == ui::key::Return) {
        NumberEntered();
    } else if (key == ui::key::Escape) {
        fraRunsheetNo.setVisible(false);
        Compact();
        DefaultControlStatus(true);
        cmdEnter.setFocus();
    }
}

// A typed number must be a run sheet of the user's branch, as the list offers.
void frmRunsheetCancel::NumberEntered() {
    const std::int64_t number = std::llround(FieldNumber(txtRunsheetNo.text()));
    if (number == 0) {
        ListSize();
        LoadRunsheetNo(lstRunsheetClose);
        return;
    }
    if (!RunsheetOfBranchExists(*gMainConnection, number, PickerDay(dtpRunsheetDate), gUserBranchCode)) {
        app().msgBox(kNoSuchRunsheet, ui::MsgIcon::Information, gCompanyName);
        Compact();
        txtRunsheetNo.setText("");
        DefaultControlStatus(true);
    } else {
        setWidth(kFoundWidth);
        cmdDelete.setEnabled(true);
        cmdEnter.setEnabled(true);
        cmdChange.setEnabled(ChangeMode());
    }
    cmdEnter.setFocus();
}

void frmRunsheetCancel::LoadRunsheetNo(ui::ListBox& list) {
    fraRunsheetNo.setVisible(true);
    list.clear();
    for (const RunsheetOfDay& runsheet :
         RunsheetsOfBranch(*gMainConnection, PickerDay(dtpRunsheetDate), gUserBranchCode))
        list.addItem(PadOrCut(std::to_string(runsheet.number), 10) + "    " + PadOrCut(runsheet.areaName, 30));
    if (list.listCount() == 0) {
        // The focus leaves the list before the frame goes.
        cmdEnter.setEnabled(true);
        cmdEnter.setFocus();
        fraRunsheetNo.setVisible(false);
        app().msgBox(kNoRunsheets, ui::MsgIcon::Information, "Alert Message");
        Compact();
        ControlEnable(false);
        DefaultControlStatus(true);
        cmdEnter.setFocus();
        return;
    }
    list.setListIndex(0);
    list.setFocus();
}

void frmRunsheetCancel::ListKey(int& keyCode) {
    const int key = ConsumeEnterAndEsc(keyCode);
    if (key == ui::key::Return && lstRunsheetClose.listIndex() >= 0) {
        const std::string entry = lstRunsheetClose.list(lstRunsheetClose.listIndex());
        txtRunsheetNo.setText(TrimBlanks(entry.substr(0, std::min<std::size_t>(10, entry.size()))));
        txtRunsheetNo.setLocked(true);
        cmdDelete.setEnabled(true);
        cmdEnter.setEnabled(true);
        if (ChangeMode()) {
            cmdChange.setEnabled(true);
            cmdChange.setFocus();
        } else {
            cmdDelete.setFocus();
        }
        txtRunsheetNo.setEnabled(false);
        fraRunsheetNo.setVisible(false);
        Compact();
    } else if (key == ui::key::Escape) {
        txtRunsheetNo.setText("");
        txtRunsheetNo.setEnabled(true);
        txtRunsheetNo.setFocus();
        fraRunsheetNo.setVisible(false);
    }
}

void frmRunsheetCancel::Cancel() {
    const ui::MsgResult answer =
        app().msgBox(kQuestion, ui::MsgIcon::Question, app().title(), ui::MsgButtons::YesNo, 2);
    if (answer == ui::MsgResult::Yes) {
        const std::int64_t number = std::llround(FieldNumber(txtRunsheetNo.text()));
        try {
            const bool deleted =
                CancelRunsheet(*gMainConnection, number, PickerDay(dtpRunsheetDate), lblTitle.caption());
            if (deleted)
                app().msgBox(kDeleted, ui::MsgIcon::Information, app().title());
            else
                app().msgBox(kNoSuchRunsheet, ui::MsgIcon::Information, gCompanyName);
        } catch (const db::DbError& error) {
            app().msgBox(error.what(), ui::MsgIcon::Critical);
        }
    }
    cmdDelete.setEnabled(false);
    cmdEnter.setFocus();
}

void frmRunsheetCancel::OpenChange() {
    ListSize();
    fraChange.setVisible(true);
    dtpRsdate.setFocus();
}

void frmRunsheetCancel::CloseChange() {
    fraChange.setVisible(false);
    cmdEnter.setFocus();
}

void frmRunsheetCancel::Change() {
    const std::string staff = TrimBlanks(txtStaffName.text());
    if (staff.empty()) {
        app().msgBox(kBlankStaff, ui::MsgIcon::Information, app().title());
        txtStaffName.setFocus();
        return;
    }
    const std::string entry = cboAreaName.text();
    RunsheetMove move;
    move.number = std::llround(FieldNumber(txtRunsheetNo.text()));
    move.from = PickerDay(dtpRunsheetDate);
    move.to = PickerDay(dtpRsdate);
    move.areaCode = TrimBlanks(entry.size() > 10 ? entry.substr(entry.size() - 10) : entry);
    move.staffCode = staff;
    move.user = gUserName;
    MoveResult result;
    try {
        result = MoveRunsheet(*gMainConnection, move);
    } catch (const db::DbError& error) {
        app().msgBox(error.what(), ui::MsgIcon::Critical);
        return;
    }
    switch (result) {
    case MoveResult::Moved:
        app().msgBox(kChanged, ui::MsgIcon::Information, gCompanyName);
        cmdCancel.setFocus();
        break;
    case MoveResult::NotFound:
        app().msgBox(kNoSuchRunsheet, ui::MsgIcon::Information, gCompanyName);
        break;
    case MoveResult::Clash:
        app().msgBox(kClash, ui::MsgIcon::Information, gCompanyName);
        dtpRsdate.setFocus();
        break;
    }
}

} // namespace despatchly::runsheet
