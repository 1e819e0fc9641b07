#include "masters/frm_dly_area_master.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "printing/text_print.h"

namespace despatchly::masters {

using common::gMainConnection;
using common::Trim;
using common::TrimName;

namespace {

constexpr const char* kSelectBranches = "SELECT BranchName, BranchCode FROM BranchMaster ORDER BY BranchName";
constexpr const char* kSelectList = "SELECT DelyId, BranchCode, DelyAreaName FROM DelyAreaMaster ORDER BY DelyAreaName";
constexpr const char* kSelectPrint =
    "SELECT BranchCode, DelyAreaName FROM DelyAreaMaster ORDER BY BranchCode, DelyAreaName";
// The next DelyId is taken by the insert itself, inside the save's
// transaction, so no other save can come between the read and the write.
constexpr const char* kInsert =
    "INSERT INTO DelyAreaMaster (DelyId, BranchCode, DelyAreaName) "
    "SELECT COALESCE(MAX(DelyId), 0) + 1, ?, ? FROM DelyAreaMaster";
constexpr const char* kUpdate = "UPDATE DelyAreaMaster SET BranchCode = ?, DelyAreaName = ? WHERE DelyId = ?";
constexpr const char* kDelete = "DELETE FROM DelyAreaMaster WHERE DelyId = ?";
constexpr const char* kSelectId = "SELECT 1 FROM DelyAreaMaster WHERE DelyId = ?";
constexpr const char* kStored = "SELECT 1 FROM DelyAreaMaster WHERE BranchCode = ? AND DelyAreaName = ?";
// An area named by a return-POD line stays.
constexpr const char* kInUse = "SELECT 1 FROM ReturnPOD WHERE DelyId = ?";

constexpr std::size_t kNameWidth = 30, kCodeWidth = 10;
const std::string kIndent(10, ' ');

std::string lastField(std::string_view item) {
    const std::size_t length = ui::charCount(item);
    return Trim(ui::substrChars(item, length > kCodeWidth ? length - kCodeWidth : 0, kCodeWidth));
}

} // namespace

frmDlyAreaMaster::frmDlyAreaMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : MasterFrame(app, printers, std::move(programFolder),
                  Settings{"frmDlyAreaMaster", "Area Master Entry", true,
                           {"Printer not connected contact ur Administrator", true, ui::MsgIcon::Information},
                           true}),
      lstAreaMaster(add<ui::ListBox>("lstAreaMaster")),
      cboBranchName(add<ui::ComboBox>("cboBranchName")),
      txtDelyAreaName(add<ui::TextBox>("txtDelyAreaName")),
      lblBranchName(add<ui::Label>("lblBranchName")),
      lblDlyAreaName(add<ui::Label>("lblDlyAreaName")),
      lblView(add<ui::Label>("lblView")),
      lblCancel(add<ui::Label>("lblCancel")) {
    lblTitle.setCaption("Dely Area Name Creation");
    lblBranchName.setCaption("Branch Name");
    lblDlyAreaName.setCaption("Dely. Area  Name");
    lblView.setCaption("F3 - View");
    lblCancel.setCaption("Esc - Cancel");
    lblBranchName.move(600, 840, 1800, 300);
    lblDlyAreaName.move(600, 1320, 1800, 300);
    cboBranchName.move(2520, 780, 4200, 345);
    cboBranchName.setStyle(ui::ComboStyle::DropDownList);
    txtDelyAreaName.move(2520, 1260, 3600, 345);
    txtDelyAreaName.setMaxLength(30);
    lblView.move(6900, 840, 1500, 300);
    lblCancel.move(6900, 1200, 1500, 300);
    lstAreaMaster.setFontName("Courier New");
    lstAreaMaster.move(600, 600, 7800, 4500);
    lstAreaMaster.setVisible(false);
    cboBranchName.setTabIndex(0);
    txtDelyAreaName.setTabIndex(1);
    wireEvents();
}

void frmDlyAreaMaster::wireEvents() {
    onLoad = [this] {
        lblView.setVisible(false);
        lblCancel.setVisible(false);
        cmdPrint.setEnabled(true);
        loadFrame();
        LoadBranchNames();
        cboBranchName.setEnabled(false);
        txtDelyAreaName.setEnabled(false);
    };
    onActivate = [this] {
        clearEntry();
        cmdNew.setFocus();
    };
    cmdNew.onClick = [this] {
        setMode(kModeNew);
        SetButtonState(false);
        cmdSave.setEnabled(false);
        lstAreaMaster.setVisible(false);
        cboBranchName.setEnabled(true);
        txtDelyAreaName.setEnabled(true);
        cboBranchName.setListIndex(-1);
        txtDelyAreaName.setText({});
        cboBranchName.setFocus();
    };
    const auto choose = [this](std::string_view mode) {
        setMode(mode);
        clearEntry();
        ShowDeliveryAreaList();
    };
    cmdEdit.onClick = [choose] { choose(kModeEdit); };
    cmdDelete.onClick = [choose] { choose(kModeDelete); };
    cmdPrint.onClick = [this] { printRows(kSelectPrint, printLayout()); };
    cmdSave.onClick = [this] {
        if (saveRow() != SaveOutcome::Saved) return;
        txtDelyAreaName.setEnabled(false);
        cboBranchName.setEnabled(false);
        toBrowse();
    };
    cmdSave.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Escape) toBrowse();
    };
    cmdSave.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up && editing()) txtDelyAreaName.setFocus();
    };

    cboBranchName.onGotFocus = [this] {
        lblView.setVisible(true);
        lblCancel.setVisible(true);
    };
    cboBranchName.onLostFocus = [this] {
        lblView.setVisible(false);
        lblCancel.setVisible(false);
    };
    cboBranchName.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::F3) ShowDeliveryAreaList();
    };
    cboBranchName.onKeyPress = [this](int& keyAscii) {
        ToUpperKey(keyAscii);
        if (keyAscii == ui::ascii::Escape) {
            toBrowse();
        } else if (keyAscii == ui::ascii::Return) {
            keyAscii = 0;
            if (editing() && cboBranchName.listIndex() >= 0) txtDelyAreaName.setFocus();
        }
    };

    txtDelyAreaName.onGotFocus = [this] {
        common::HighlightText(txtDelyAreaName);
        lblView.setVisible(true);
    };
    txtDelyAreaName.onLostFocus = [this] {
        common::UnhighlightText(txtDelyAreaName);
        lblView.setVisible(false);
    };
    txtDelyAreaName.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up) cboBranchName.setFocus();
    };
    txtDelyAreaName.onKeyPress = [this](int& keyAscii) {
        ToUpperKey(keyAscii);
        if (keyAscii == '\'') {
            keyAscii = 0;
        } else if (keyAscii == ui::ascii::Escape) {
            toBrowse();
        } else if (keyAscii == ui::ascii::Return) {
            keyAscii = 0;
            if (Trim(txtDelyAreaName.text()).empty()) return;
            SetButtonState(false);
            cmdSave.setEnabled(true);
            cmdSave.setFocus();
        }
    };

    lstAreaMaster.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Return) {
            listEnter();
        } else if (keyAscii == ui::ascii::Escape) {
            lstAreaMaster.setVisible(false);
            SetButtonState(true);
            if (inMode(kModeNew)) cboBranchName.setFocus();
            else cmdNew.setFocus();
        }
    };
}

void frmDlyAreaMaster::clearEntry() {
    cboBranchName.setListIndex(-1);
    txtDelyAreaName.setText({});
    cmdSave.setEnabled(false);
}

void frmDlyAreaMaster::LoadBranchNames() {
    cboBranchName.clear();
    for (db::Recordset rows = common::gAdminConnection->query(kSelectBranches); !rows.eof(); rows.moveNext())
        cboBranchName.addItem(printing::LeftField(rows["BranchName"].asText(), kNameWidth) + " " +
                              printing::LeftField(rows["BranchCode"].asText(), kCodeWidth));
}

std::string frmDlyAreaMaster::chosenBranch() const {
    return cboBranchName.listIndex() < 0 ? std::string{} : lastField(cboBranchName.list(cboBranchName.listIndex()));
}

void frmDlyAreaMaster::ShowDeliveryAreaList() {
    common::gRecordset = gMainConnection->query(kSelectList);
    lstAreaMaster.clear();
    if (common::gRecordset.recordCount() == 0) {
        common::gRecordset = {};
        app().msgBox("There is No Area Code Exists!", ui::MsgIcon::Information, "Area Master");
        lstAreaMaster.setVisible(false);
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
        return;
    }
    for (; !common::gRecordset.eof(); common::gRecordset.moveNext())
        lstAreaMaster.addItem(printing::LeftField(common::gRecordset["DelyAreaName"].asText(), kNameWidth) + " " +
                              printing::LeftField(common::gRecordset["BranchCode"].asText(), kCodeWidth) + " " +
                              printing::LeftField(common::gRecordset["DelyId"].asText(), kCodeWidth));
    common::gRecordset = {};
    lstAreaMaster.setVisible(true);
    lstAreaMaster.setListIndex(0);
    lstAreaMaster.setFocus();
}

void frmDlyAreaMaster::listEnter() {
    if (lstAreaMaster.listIndex() < 0) return;
    const std::string item = lstAreaMaster.list(lstAreaMaster.listIndex());
    const std::string name = Trim(ui::substrChars(item, 0, kNameWidth));
    if (inMode(kModeEdit)) {
        lstAreaMaster.setVisible(false);
        const std::string branch = Trim(ui::substrChars(item, kNameWidth + 1, kCodeWidth));
        cboBranchName.setListIndex(-1);
        for (int i = 0; i < cboBranchName.listCount(); ++i)
            if (lastField(cboBranchName.list(i)) == branch) {
                cboBranchName.setListIndex(i);
                break;
            }
        txtDelyAreaName.setText(name);
        delyId_ = lastField(item);
        cboBranchName.setEnabled(true);
        txtDelyAreaName.setEnabled(true);
        cboBranchName.setFocus();
    } else if (inMode(kModeDelete)) {
        deletePicked(name, lastField(item));
    }
}

void frmDlyAreaMaster::deletePicked(const std::string& name, const std::string& delyId) {
    const ui::MsgResult answer = app().msgBox("Are you Sure You want to Delete " + name + " ?",
                                              ui::MsgIcon::Information, "Confirmation", ui::MsgButtons::YesNo, 2);
    if (answer != ui::MsgResult::Yes) {
        lstAreaMaster.setVisible(false);
        toBrowse();
        return;
    }
    const long long id = std::stoll(delyId);
    if (!gMainConnection->query(kInUse, {id}).eof())
        app().msgBox("Area Code is Under Usage You Cannot Delete it", ui::MsgIcon::Critical, common::gCompanyName);
    else if (deleteRow(kDelete, kSelectId, {id}))
        inform("Record Deleted Successfully");
    ShowDeliveryAreaList();
}

void frmDlyAreaMaster::insertRow(db::Connection& connection) {
    connection.execute(kInsert, {chosenBranch(), TrimName(txtDelyAreaName.text())});
}

void frmDlyAreaMaster::updateRow(db::Connection& connection) {
    connection.execute(kUpdate, {chosenBranch(), TrimName(txtDelyAreaName.text()), std::stoll(delyId_)});
}

void frmDlyAreaMaster::keyTakenAtSave() { inform("Delivery Area Name Already Exists..........!"); }

MasterPrintLayout frmDlyAreaMaster::printLayout() const {
    MasterPrintLayout print;
    print.title = "Delivery Area Master Report";
    print.titleIndent = 6;
    print.rule = kIndent + std::string(57, '-');
    print.closingRule = print.rule;
    print.headingLine = kIndent + "S.No" + "  " + "BranchCode  " + "   " + "Area Name";
    print.entryLines = [](long long counter, const db::Recordset& row) {
        return std::vector<std::string>{kIndent + printing::NumberField(counter, 3) + "   " +
                                        printing::LeftField(row["BranchCode"].asText(), 10) + std::string(5, ' ') +
                                        printing::LeftField(row["DelyAreaName"].asText(), 30)};
    };
    return print;
}

db::StoredQuery frmDlyAreaMaster::storedRow() const {
    return {kStored, {chosenBranch(), TrimName(txtDelyAreaName.text())}};
}

} // namespace despatchly::masters
