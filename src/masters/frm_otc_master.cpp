#include "masters/frm_otc_master.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

namespace despatchly::masters {

using common::gMainConnection;
using common::Trim;
using common::TrimName;

namespace {

constexpr const char* kSelectList = "SELECT VehicleName FROM OTCMaster ORDER BY VehicleName";
constexpr const char* kSelectName = "SELECT VehicleName FROM OTCMaster WHERE VehicleName = ?";
constexpr const char* kSelectPrint = "SELECT VehicleName FROM OTCMaster";
constexpr const char* kInUse = "SELECT OTCVehicle FROM Run_HOTCManifest WHERE OTCVehicle = ?";
constexpr const char* kInsert = "INSERT INTO OTCMaster (VehicleName) VALUES (?)";
constexpr const char* kUpdate = "UPDATE OTCMaster SET VehicleName = ? WHERE VehicleName = ?";
constexpr const char* kDelete = "DELETE FROM OTCMaster WHERE VehicleName = ?";
constexpr const char* kDuplicate = " OTC Name Already Exists, Try Again";

const std::string kIndent(10, ' ');

// "-", ".", "/", the digits, the letters (and the few signs between them),
// the blank and the editing keys; the apostrophe and the comma never pass.
bool allowedKey(int keyAscii) {
    return (keyAscii >= 45 && keyAscii <= 57) || (keyAscii >= 65 && keyAscii <= 122) || keyAscii == ' ' ||
           keyAscii == ui::ascii::Back || keyAscii == ui::ascii::Return || keyAscii == ui::ascii::Escape;
}

} // namespace

frmOTCMaster::frmOTCMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : MasterFrame(app, printers, std::move(programFolder),
                  Settings{"frmOTCMaster", "OTC Master Entry", true,
                           {"Printer not connected contact ur Administrator", true}}),
      lblAreaName(add<ui::Label>("lblAreaName")),
      lblView(add<ui::Label>("lblView")),
      lblCancel(add<ui::Label>("lblCancel")),
      txtOTCName(add<ui::TextBox>("txtOTCName")),
      lstOTCName(add<ui::ListBox>("lstOTCName")) {
    setCaption("OTC Master Entry.");
    lblTitle.setCaption("OTC Master");
    lblAreaName.setCaption("Vehicle Name");
    lblView.setCaption("F3 - View");
    lblCancel.setCaption("Esc - Cancel");
    lblAreaName.move(600, 1080, 1800, 300);
    txtOTCName.move(2520, 1020, 3600, 345);
    txtOTCName.setMaxLength(30);
    lblView.move(6600, 1080, 1500, 300);
    lblCancel.move(6600, 1440, 1500, 300);
    lstOTCName.setFontName("Courier New");
    lstOTCName.move(1200, 600, 6000, 4500);
    lstOTCName.setVisible(false);
    wireEvents();
}

void frmOTCMaster::wireEvents() {
    onLoad = [this] {
        lblView.setVisible(false);
        lblCancel.setVisible(false);
        cmdPrint.setEnabled(true);
        loadFrame();
        txtOTCName.setEnabled(false);
    };
    onActivate = [this] {
        txtOTCName.setText({});
        cmdSave.setEnabled(false);
        cmdNew.setFocus();
    };
    cmdNew.onClick = [this] {
        setMode(kModeNew);
        SetButtonState(false);
        cmdSave.setEnabled(false);
        txtOTCName.setEnabled(true);
        txtOTCName.setText({});
        txtOTCName.setFocus();
    };
    const auto choose = [this](std::string_view mode) {
        setMode(mode);
        oldName_.clear();
        txtOTCName.setText({});
        cmdSave.setEnabled(false);
        LoadOtcVehicleList();
    };
    cmdEdit.onClick = [choose] { choose(kModeEdit); };
    cmdDelete.onClick = [choose] { choose(kModeDelete); };
    cmdPrint.onClick = [this] { printRows(kSelectPrint, printLayout()); };
    cmdSave.onClick = [this] {
        if (saveRow() != SaveOutcome::Saved) return;
        txtOTCName.setEnabled(false);
        toBrowse();
    };
    cmdSave.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Escape) toBrowse();
    };
    cmdSave.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up && editing()) txtOTCName.setFocus();
    };

    txtOTCName.onKeyPress = [this](int& keyAscii) { nameKey(keyAscii); };
    txtOTCName.onGotFocus = [this] {
        common::HighlightText(txtOTCName);
        if (inMode(kModeEdit)) {
            txtOTCName.setSelStart(0);
            txtOTCName.setSelLength(static_cast<int>(Trim(txtOTCName.text()).size()));
        }
        lblView.setVisible(true);
    };
    txtOTCName.onLostFocus = [this] {
        common::UnhighlightText(txtOTCName);
        lblView.setVisible(false);
    };

    lstOTCName.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Return) {
            listEnter();
        } else if (keyAscii == ui::ascii::Escape) {
            lstOTCName.setVisible(false);
            SetButtonState(true);
            if (inMode(kModeNew)) txtOTCName.setFocus();
            else cmdNew.setFocus();
        }
    };
}

void frmOTCMaster::nameKey(int& keyAscii) {
    ToUpperKey(keyAscii);
    // A change in mode "Edit" is saved only for a name chosen from the list.
    if (!(inMode(kModeEdit) && oldName_.empty())) cmdSave.setEnabled(true);
    if (!allowedKey(keyAscii)) {
        keyAscii = 0;
        return;
    }
    if (keyAscii == ui::ascii::Escape) {
        keyAscii = 0;
        toBrowse();
    } else if (keyAscii == ui::ascii::Return) {
        keyAscii = 0;
        if (Trim(txtOTCName.text()).empty()) return;  // a blank name is never stored
        if (inMode(kModeNew)) {
            CheckOtcNameExists();
        } else if (!(inMode(kModeEdit) && oldName_.empty())) {
            SetButtonState(false);
            cmdSave.setFocus();
        }
    }
}

void frmOTCMaster::LoadOtcVehicleList() {
    common::gRecordset = gMainConnection->query(kSelectList);
    lstOTCName.clear();
    if (common::gRecordset.recordCount() == 0) {
        common::gRecordset = {};
        app().msgBox("There is No OTC Vehicle Name Exists!", ui::MsgIcon::Information, "OTC Master");
        lstOTCName.setVisible(false);
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
        return;
    }
    for (; !common::gRecordset.eof(); common::gRecordset.moveNext())
        lstOTCName.addItem(common::gRecordset.field(0).asText());
    common::gRecordset = {};
    lstOTCName.setVisible(true);
    lstOTCName.setListIndex(0);
    lstOTCName.setFocus();
}

bool frmOTCMaster::nameExists(db::Connection& connection) const {
    return connection.query(kSelectName, {TrimName(txtOTCName.text())}).recordCount() > 0;
}

void frmOTCMaster::CheckOtcNameExists() {
    if (nameExists(*gMainConnection)) {
        keyTakenAtSave();
        return;
    }
    SetButtonState(false);
    cmdSave.setFocus();
}

void frmOTCMaster::listEnter() {
    if (lstOTCName.listIndex() < 0) return;
    const std::string entry = lstOTCName.list(lstOTCName.listIndex());
    if (inMode(kModeEdit)) {
        lstOTCName.setVisible(false);
        oldName_ = entry;
        txtOTCName.setText(entry);
        txtOTCName.setEnabled(true);
        txtOTCName.setFocus();
    } else if (inMode(kModeDelete)) {
        deletePicked(Trim(entry));
    }
}

void frmOTCMaster::deletePicked(const std::string& name) {
    const ui::MsgResult answer = app().msgBox("Are you Sure You want to Delete " + name + " ?",
                                              ui::MsgIcon::Information, "Confirmation", ui::MsgButtons::YesNo, 2);
    if (answer != ui::MsgResult::Yes) {
        lstOTCName.setVisible(false);
        toBrowse();
        return;
    }
    if (gMainConnection->query(kInUse, {name}).recordCount() > 0)
        app().msgBox("OTC Vehicle Name is Under Usage You Cannot Delete it", ui::MsgIcon::Critical,
                     common::gCompanyName);
    else if (deleteRow(kDelete, kSelectName, {name}))
        inform("Record Deleted Successfully");
    LoadOtcVehicleList();
}

bool frmOTCMaster::readyForSave() {
    // An edit with no name picked to change.
    if (!(inMode(kModeEdit) && oldName_.empty())) return true;
    txtOTCName.setFocus();
    return false;
}

void frmOTCMaster::insertRow(db::Connection& connection) { connection.execute(kInsert, {TrimName(txtOTCName.text())}); }

void frmOTCMaster::updateRow(db::Connection& connection) {
    connection.execute(kUpdate, {TrimName(txtOTCName.text()), oldName_});
}

void frmOTCMaster::keyTakenAtSave() {
    inform(kDuplicate);
    txtOTCName.setText({});
    txtOTCName.setFocus();
}

MasterPrintLayout frmOTCMaster::printLayout() const {
    MasterPrintLayout print;
    print.title = "OTC Master";
    print.titleIndent = 10;
    print.rule = kIndent + std::string(57, '-');
    print.closingRule = print.rule;
    print.headingLine = kIndent + "S.No" + "  " + "OTC Vehicle Name";
    print.entryLines = [](long long counter, const db::Recordset& row) {
        return std::vector<std::string>{kIndent + printing::NumberField(counter, 3) + "   " +
                                        printing::LeftField(row.field(0).asText(), 25)};
    };
    return print;
}

db::StoredQuery frmOTCMaster::storedRow() const { return {kSelectName, {TrimName(txtOTCName.text())}}; }

} // namespace despatchly::masters
