#include "runsheet/maintenance/frm_runsheet_cancel.h"

#include "common/database_failure.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "platform/db/error.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/maintenance/runsheet_cancel.h"
#include "runsheet/maintenance/saved_line_checks.h"
#include "runsheet/print/preview_keys.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

#include <cmath>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNoArea = "There is No Area Code Exists!";
constexpr const char* kNoSuchRunsheet = "There is no Such Runsheet No Available on this Date";
constexpr const char* kQuestion = "Are You Sure to Delete";
constexpr const char* kDeleted = "Successfully Deleted...";
constexpr const char* kBlankStaff = "Enter Staff Name";
constexpr const char* kChanged = "Successfully Changed..........!";
constexpr const char* kClash = "Runsheet No Already Exists on this Date";

constexpr int kFoundWidth = 5910;

} // namespace

frmRunsheetCancel::frmRunsheetCancel(ui::Application& app, std::filesystem::path programFolder)
    : RunsheetNoFrame(app, "frmRunsheetCancel", std::move(programFolder),
                      {.form = "Runsheet Cancel form.",
                       .title = "RunSheet Cancel",
                       .actionName = "cmdDelete",
                       .action = "&Delete"}),
      cmdDelete(action_),
      cmdChange(add<ui::CommandButton>("cmdChange")),
      fraChange(add<ui::Frame>("fraChange")),
      lblFrameTitle(add<ui::Label>("lblFrameTitle")),
      dtpRsdate(add<ui::DatePicker>("dtpRsdate")),
      cboAreaName(add<ui::ComboBox>("cboAreaName")),
      txtStaffName(add<ui::TextBox>("txtStaffName")),
      cmdOk(add<ui::CommandButton>("cmdOk")),
      cmdCancel(add<ui::CommandButton>("cmdCancel")) {
    LayOut();
    Wire();
    onLoad = [this] { FormLoad(); };
}

// "&Change" shares the place of "&Delete", one of them shown; the change
// frame stands where the list does, shown at the larger size.
void frmRunsheetCancel::LayOut() {
    cmdChange.setCaption("&Change");
    cmdChange.move(1860, 2280, 1215, 450);
    auto label = [this](const char* name, const char* caption, int top) {
        ui::Label& l = add<ui::Label>(name);
        l.setContainer(&fraChange);
        l.setCaption(caption);
        l.move(120, top, 1500, 285);
    };
    fraChange.move(120, 2880, 7560, 2520);
    lblFrameTitle.setContainer(&fraChange);
    lblFrameTitle.setCaption("RunSheet Change");
    lblFrameTitle.setFontBold(true);
    lblFrameTitle.move(120, 120, 3000, 285);
    label("lblRsdate", "Runsheet Date", 540);
    dtpRsdate.setContainer(&fraChange);
    dtpRsdate.setFormat(ui::DateFormat::Custom);
    dtpRsdate.setCustomFormat("dd-MMM-yyyy");
    dtpRsdate.move(1800, 500, 2160, 345);
    label("lblAreaName", "Area Name", 960);
    cboAreaName.setContainer(&fraChange);
    cboAreaName.setStyle(ui::ComboStyle::DropDownList);
    cboAreaName.setFontName("Courier New");
    cboAreaName.move(1800, 920, 5640, 345);
    label("lblStaffName", "Staff Name", 1380);
    txtStaffName.setContainer(&fraChange);
    txtStaffName.setMaxLength(30);
    txtStaffName.move(1800, 1340, 3000, 345);
    cmdOk.setContainer(&fraChange);
    cmdOk.setCaption("&Ok");
    cmdOk.move(1800, 1920, 1215, 450);
    cmdCancel.setContainer(&fraChange);
    cmdCancel.setCaption("Cance&l");
    cmdCancel.move(3180, 1920, 1215, 450);
    SetTabOrder({&cmdDelete, &cmdChange}, {&dtpRsdate, &cboAreaName, &txtStaffName, &cmdOk, &cmdCancel});
}

void frmRunsheetCancel::Wire() {
    cmdEnter.onClick = [this] { StartChoice(); };
    cmdDelete.onClick = [this] { Cancel(); };
    cmdChange.onClick = [this] { OpenChange(); };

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
    cmdOk.onClick = [this] { Change(); };
    cmdCancel.onClick = [this] { CloseChange(); };
}

void frmRunsheetCancel::FormLoad() {
    changeMode_ = gNDAction == "Change";
    ShowBlank();
    // The change starts from today, as the choice does.
    dtpRsdate.setValue(dtpRunsheetDate.value());
    cmdDelete.setVisible(!changeMode_);
    cmdChange.setVisible(changeMode_);
    fraChange.setVisible(false);
    if (changeMode_)
        LoadActiveAreas();
    cmdChange.setEnabled(false);
}

bool frmRunsheetCancel::LoadActiveAreas() {
    cboAreaName.clear();
    for (const ActiveArea& area : ActiveAreas(*gMainConnection))
        cboAreaName.addItem(printing::LeftField(area.name, 40) + " " + printing::LeftField(area.code, 10));
    if (cboAreaName.listCount() > 0) {
        cboAreaName.setListIndex(0);
        return true;
    }
    app().msgBox(kNoArea, ui::MsgIcon::Information, "Area Master");
    fraChange.setVisible(false);
    FocusIfPossible(cmdEnter);
    return false;
}

std::vector<RunsheetNoFrame::ListedRunsheet> frmRunsheetCancel::ListedRunsheets() {
    std::vector<ListedRunsheet> listed;
    for (const RunsheetOfDay& runsheet :
         RunsheetsOfBranch(*gMainConnection, PickerDay(dtpRunsheetDate), gUserBranchCode))
        listed.push_back({std::to_string(runsheet.number), runsheet.areaName});
    return listed;
}

bool frmRunsheetCancel::HoldDate() { return HoldInWorkingMonth(dtpRunsheetDate, true); }

void frmRunsheetCancel::NumberEntered(double typed) {
    const std::int64_t number = std::llround(typed);
    if (number == 0) {
        OfferList();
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

void frmRunsheetCancel::RunsheetPicked() {
    cmdDelete.setEnabled(true);
    cmdEnter.setEnabled(true);
    if (ChangeMode()) {
        cmdChange.setEnabled(true);
        cmdChange.setFocus();
    } else {
        cmdDelete.setFocus();
    }
}

void frmRunsheetCancel::Cancel() {
    const ui::MsgResult answer =
        app().msgBox(kQuestion, ui::MsgIcon::Question, app().title(), ui::MsgButtons::YesNo, 2);
    if (answer == ui::MsgResult::Yes) {
        const std::int64_t number = TypedKey(txtRunsheetNo.text());
        try {
            const bool deleted =
                CancelRunsheet(*gMainConnection, number, PickerDay(dtpRunsheetDate), lblTitle.caption());
            if (deleted)
                app().msgBox(kDeleted, ui::MsgIcon::Information, app().title());
            else
                app().msgBox(kNoSuchRunsheet, ui::MsgIcon::Information, gCompanyName);
        } catch (const db::DbError& error) {
            common::TellDatabaseFailure(app(), error);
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
    move.number = TypedKey(txtRunsheetNo.text());
    move.from = PickerDay(dtpRunsheetDate);
    move.to = PickerDay(dtpRsdate);
    move.areaCode = TrimBlanks(sys::utf8Last(entry, 10));
    move.staffCode = staff;
    move.user = gUserName;
    MoveResult result;
    try {
        result = MoveRunsheet(*gMainConnection, move);
    } catch (const db::DbError& error) {
        common::TellDatabaseFailure(app(), error);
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
