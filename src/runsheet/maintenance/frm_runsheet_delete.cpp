#include "runsheet/maintenance/frm_runsheet_delete.h"

#include "common/database_failure.h"
#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "platform/db/error.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/maintenance/field_keys.h"
#include "runsheet/maintenance/line_pick.h"
#include "runsheet/maintenance/saved_line_checks.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kEntryType = "Runsheet Entry";
constexpr const char* kNoLoads = "There is No Load Details";
constexpr const char* kQuestion = "Are u Sure to Delete this Record";
constexpr const char* kAborted = "Process Aborted ......................";
constexpr const char* kDeleted = "Successfully Deleted...";
constexpr const char* kNotShown = " -";

} // namespace

frmRunsheetDelete::frmRunsheetDelete(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmRunsheetDelete"),
      lblHeading(add<ui::Label>("lblHeading")),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      cboLoad(add<ui::ComboBox>("cboLoad")),
      txtConsignNo(add<ui::TextBox>("txtConsignNo")),
      lblRunsheet(add<ui::Label>("lblRunsheet")),
      lblStaffCode(add<ui::Label>("lblStaffCode")),
      lblReturnPODDate(add<ui::Label>("lblReturnPODDate")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      lblAreaName(add<ui::Label>("lblAreaName")),
      lblDRS(add<ui::Label>("lblDRS")),
      cmdDelete(add<ui::CommandButton>("cmdDelete")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    ShowToday(app, dtpRunsheetDate);
    cmdDelete.setEnabled(false);
}

// The three selection fields in one column, the six values of the found
// line in a second column beside them, the buttons under both.
void frmRunsheetDelete::LayOut() {
    setCaption("Runsheet Delete.");
    move(0, 0, 9600, 4680);
    LayOutLinePick(lblHeading, "Runsheet Delete", 3000, dtpRunsheetDate, cboLoad);
    constexpr int kRowHeight = 420, kBoxHeight = 330;
    const FieldRow fields[] = {
        {"lblRunsheetDate", "Runsheet Date", &dtpRunsheetDate, 1800},
        {"lblLoad", "Load Details", &cboLoad, 1800},
        {"lblConsignNo", "Consignment No", &txtConsignNo, 1800},
    };
    const int fieldsBottom = PlaceFieldRows(*this, {240, 1800, kRowHeight, kBoxHeight}, 720, fields).bottom;
    const FieldRow values[] = {
        {"lblRunsheetCaption", " RunsheetNo", &lblRunsheet, 2400},
        {"lblStaffCodeCaption", " Staff Code", &lblStaffCode, 2400},
        {"lblReturnPODDateCaption", " ReturnPODDate", &lblReturnPODDate, 2400},
        {"lblBranchCodeCaption", " BranchCode", &lblBranchCode, 2400},
        {"lblAreaNameCaption", " AreaName", &lblAreaName, 2400},
        {"lblDRSCaption", " DRSNo", &lblDRS, 2400},
    };
    const int valuesBottom = PlaceFieldRows(*this, {4080, 5640, kRowHeight, kBoxHeight}, 720, values).bottom;
    for (ui::Label* label : {&lblRunsheet, &lblStaffCode, &lblReturnPODDate, &lblBranchCode, &lblAreaName, &lblDRS})
        label->setCaption(kNotShown);
    const int buttons = std::max(fieldsBottom, valuesBottom) + 240;
    cmdDelete.setCaption("&Delete");
    cmdDelete.move(2400, buttons, 1215, 450);
    cmdNew.setCaption("&New");
    cmdNew.move(3840, buttons, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(5280, buttons, 1215, 450);
}

void frmRunsheetDelete::Wire() {
    const auto escapeToExit = EscapeTo([this] { cmdExit.setFocus(); });
    dtpRunsheetDate.onKeyDown = EnterOrEscape(escapeToExit, [this] { LoadLoads(); });
    cboLoad.onKeyDown = EnterOrEscape(escapeToExit, [this] {
        if (!TrimBlanks(cboLoad.text()).empty())
            txtConsignNo.setFocus();
    });
    txtConsignNo.onGotFocus = [this] { HighlightText(txtConsignNo); };
    txtConsignNo.onLostFocus = [this] { UnhighlightText(txtConsignNo); };
    txtConsignNo.onKeyDown = [escapeToExit](int& key, int) { escapeToExit(key); };
    WireConsignmentBox(txtConsignNo, [this] { LookUp(); });
    cmdDelete.onClick = [this] { DeleteLine(); };
    cmdNew.onClick = [this] { New(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRunsheetDelete::LoadLoads() {
    const std::vector<std::string> loads = LoadsOfDay(*gMainConnection, PickerDay(dtpRunsheetDate));
    if (loads.empty()) {
        app().msgBox(kNoLoads, ui::MsgIcon::Information);
        dtpRunsheetDate.setFocus();
        return;
    }
    ListLoads(cboLoad, loads);
}

void frmRunsheetDelete::RefuseCode() {
    txtConsignNo.setText("");
    txtConsignNo.setFocus();
}

void frmRunsheetDelete::LookUp() {
    const CheckedCode code = CheckConsignmentCode(txtConsignNo.text(), kManualCodeRules);
    if (code.verdict != CodeVerdict::Accepted)
        return RefuseCode();
    const SavedLineKey key{PickerDay(dtpRunsheetDate), code.origin, code.consignmentNo,
                           LoadValue(cboLoad.text())};
    const std::optional<SavedLine> line = FindSavedLine(*gMainConnection, key);
    if (!line) {
        app().msgBox("Consignment Number : " + code.number + " Not in Runsheet.", ui::MsgIcon::Information);
        return RefuseCode();
    }
    ShowValues(&*line);
    found_ = key;
    foundRunsheetNo_ = line->runsheetNo;
    cmdDelete.setEnabled(true);
    cmdDelete.setFocus();
}

void frmRunsheetDelete::ShowValues(const SavedLine* line) {
    lblRunsheet.setCaption(line ? std::to_string(line->runsheetNo) : "");
    lblStaffCode.setCaption(line ? line->staff : "");
    lblReturnPODDate.setCaption(line ? line->returnPodDate : "");
    lblBranchCode.setCaption(line ? line->branch : "");
    lblAreaName.setCaption(line ? line->areaName : "");
    lblDRS.setCaption(line ? line->drsNo : "");
}

void frmRunsheetDelete::DeleteLine() {
    const ui::MsgResult answer = app().msgBox(kQuestion, ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 2);
    cmdDelete.setEnabled(false);
    if (answer != ui::MsgResult::Yes) {
        app().msgBox(kAborted, ui::MsgIcon::Information);
        txtConsignNo.setFocus();
        return;
    }
    try {
        if (DeleteRunsheetLines(*gMainConnection, found_, foundRunsheetNo_, kEntryType) == 0) {
            app().msgBox("Consignment Number : " + std::to_string(found_.number) + " Not in Runsheet.",
                         ui::MsgIcon::Information);
            return RefuseCode();
        }
    } catch (const db::DbError& error) {
        common::TellDatabaseFailure(app(), error);
        txtConsignNo.setFocus();
        return;
    }
    app().msgBox(kDeleted, ui::MsgIcon::Information);
    ShowValues(nullptr);
    RefuseCode();
}

void frmRunsheetDelete::New() {
    txtConsignNo.setText("");
    cboLoad.clear();
    ShowValues(nullptr);
    cmdDelete.setEnabled(false);
    dtpRunsheetDate.setFocus();
}

} // namespace despatchly::runsheet
