#include "masters/frm_status_master.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

#include <algorithm>
#include <cctype>

namespace despatchly::masters {

using common::gCompanyName;
using common::gMainConnection;
using common::gStatusMasterKind;
using common::Trim;
using common::TrimName;

namespace {

const StatusKind kStatus{"Status",
                         "StatusMaster",
                         "StatusName",
                         "Status Master Entry",
                         "SELECT StatusName FROM StatusMaster ORDER BY StatusId",
                         "There is No Status Name Exists!",
                         "Status Master",
                         "Status Master Report",
                         "Status Name"};
const StatusKind kRemarks{"Remarks",
                          "RemarksMaster",
                          "Remarks",
                          "Remarks Master Entry",
                          "SELECT Remarks FROM RemarksMaster ORDER BY Remarks",
                          "There is NoRemarks Name Exists!",
                          "Remarks Master",
                          "Remarks Master Report",
                          "Remarks Name"};

// The statements of one kind; table and column names come only from the two
// fixed kinds above, never from input.
std::string idSql(const StatusKind& k) { return "SELECT StatusId FROM " + k.table + " WHERE StatusId = ?"; }
std::string nameSql(const StatusKind& k) {
    return "SELECT StatusId FROM " + k.table + " WHERE " + k.nameColumn + " = ?";
}
std::string printSql(const StatusKind& k) {
    return "SELECT " + k.nameColumn + " FROM " + k.table + " ORDER BY " + k.nameColumn;
}

// A whole number of digits only (blanks around it ignored); -1 otherwise,
// and -2 for one beyond what the id column keeps.
long long wholeNumber(const std::string& text) {
    const std::string digits = Trim(text);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return -1;
    return common::TypedWhole(digits, common::kWholeColumnMax).value_or(-2);
}

const std::string kIndent(10, ' ');

} // namespace

const StatusKind& CurrentStatusKind() { return gStatusMasterKind == "Remarks" ? kRemarks : kStatus; }

frmStatusMaster::frmStatusMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : MasterFrame(app, printers, std::move(programFolder),
                  Settings{"frmStatusMaster",
                           kStatus.title,
                           false,
                           {"Printer Not Connected Contact ur Administraor", true}}),
      lstStatusMaster(add<ui::ListBox>("lstStatusMaster")),
      lblStatusID(add<ui::Label>("lblStatusID")),
      lblStatusName(add<ui::Label>("lblStatusName")),
      lblView(add<ui::Label>("lblView")),
      lblCancel(add<ui::Label>("lblCancel")),
      txtStatusId(add<ui::TextBox>("txtStatusId")),
      txtStatusName(add<ui::TextBox>("txtStatusName")) {
    lblStatusID.setCaption("Status ID");
    lblView.setCaption("F3-View");
    lblCancel.setCaption("Esc-Cancel");
    lblStatusID.move(600, 840, 1800, 300);
    lblStatusName.move(600, 1320, 1800, 300);
    txtStatusId.move(2520, 780, 1800, 345);
    txtStatusName.move(2520, 1260, 3600, 345);
    lblView.move(6600, 1320, 1500, 300);
    lblCancel.move(6600, 1680, 1500, 300);
    lstStatusMaster.setFontName("Courier New");
    lstStatusMaster.move(1200, 600, 6000, 4500);
    lstStatusMaster.setVisible(false);
    txtStatusId.setTabIndex(0);
    txtStatusName.setTabIndex(1);
    wireEvents();
}

void frmStatusMaster::wireEvents() {
    onLoad = [this] {
        lblView.setVisible(false);
        lblCancel.setVisible(false);
        loadFrame();
        followKind();
        cmdPrint.setEnabled(true);
    };
    // Shown again from the other menu item: the screen follows the kind.
    onActivate = [this] {
        if (shownKind_ != CurrentStatusKind().kind) followKind();
    };
    cmdNew.onClick = [this] {
        setMode(kModeNew);
        SetButtonState(false);
        cmdSave.setEnabled(false);
        lstStatusMaster.setVisible(false);
        txtStatusId.setEnabled(true);
        txtStatusId.setText({});
        txtStatusId.setFocus();
    };
    cmdEdit.onClick = [this] {
        setMode(kModeEdit);
        txtStatusName.setText({});
        txtStatusId.setEnabled(false);
        cmdSave.setEnabled(false);
        ShowList();
    };
    cmdDelete.onClick = [this] {
        setMode(kModeDelete);
        txtStatusName.setText({});
        txtStatusId.setText({});
        txtStatusId.setEnabled(false);
        cmdSave.setEnabled(false);
        ShowList();
    };
    cmdPrint.onClick = [this] { printRows(printSql(CurrentStatusKind()), printLayout()); };
    cmdSave.onClick = [this] {
        // The kind changed under an entry begun for the other list: nothing
        // is saved, and the screen shows the list it now works on.
        if (shownKind_ != CurrentStatusKind().kind) {
            followKind();
            cmdNew.setFocus();
            return;
        }
        if (saveRow() != SaveOutcome::Saved) return;
        txtStatusName.setEnabled(false);
        toBrowse();
    };
    cmdSave.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Escape) toBrowse();
    };
    cmdSave.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up && editing()) txtStatusName.setFocus();
    };

    txtStatusId.onGotFocus = [this] { common::HighlightText(txtStatusId); };
    txtStatusId.onLostFocus = [this] { common::UnhighlightText(txtStatusId); };
    txtStatusId.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Escape) {
            toBrowse();
        } else if (keyAscii == ui::ascii::Return) {
            keyAscii = 0;
            idEntered();
        } else {
            ToUpperKey(keyAscii);
        }
    };
    txtStatusName.onGotFocus = [this] {
        common::HighlightText(txtStatusName);
        lblView.setVisible(true);
    };
    txtStatusName.onLostFocus = [this] {
        common::UnhighlightText(txtStatusName);
        lblView.setVisible(false);
    };
    txtStatusName.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::F3) ShowList();
    };
    txtStatusName.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Escape) {
            toBrowse();
        } else if (keyAscii == ui::ascii::Return) {
            keyAscii = 0;
            nameEntered();
        } else {
            ToUpperKey(keyAscii);
        }
    };

    lstStatusMaster.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Return) {
            listEnter();
        } else if (keyAscii == ui::ascii::Escape) {
            lstStatusMaster.setVisible(false);
            SetButtonState(true);
            if (inMode(kModeNew)) txtStatusName.setFocus();
            else cmdNew.setFocus();
        }
    };
}

void frmStatusMaster::followKind() {
    const StatusKind& kind = CurrentStatusKind();
    shownKind_ = kind.kind;
    setCaption(gCompanyName + " - " + kind.title);
    lblTitle.setCaption(kind.title);
    lblStatusName.setCaption(kind.kind + " Name");
    toIdle();
}

void frmStatusMaster::toIdle() {
    setMode({});
    lstStatusMaster.setVisible(false);
    txtStatusId.setEnabled(true);
    txtStatusId.setText({});
    txtStatusName.setText({});
    txtStatusName.setEnabled(false);
    SetButtonState(true);
}

void frmStatusMaster::ShowList() {
    const StatusKind& kind = CurrentStatusKind();
    common::gRecordset = gMainConnection->query(kind.listSql);
    lstStatusMaster.clear();
    if (common::gRecordset.recordCount() == 0) {
        common::gRecordset = {};
        app().msgBox(kind.emptyMessage, ui::MsgIcon::Information, kind.emptyTitle);
        lstStatusMaster.setVisible(false);
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
        return;
    }
    for (; !common::gRecordset.eof(); common::gRecordset.moveNext())
        lstStatusMaster.addItem(common::gRecordset.field(0).asText());
    common::gRecordset = {};
    lstStatusMaster.setVisible(true);
    lstStatusMaster.setListIndex(0);
    lstStatusMaster.setFocus();
}

void frmStatusMaster::listEnter() {
    if (lstStatusMaster.listIndex() < 0) return;
    const std::string name = Trim(lstStatusMaster.list(lstStatusMaster.listIndex()));
    if (inMode(kModeEdit)) {
        lstStatusMaster.setVisible(false);
        currentName_ = name;
        txtStatusName.setText(name);
        txtStatusName.setEnabled(true);
        txtStatusId.setEnabled(false);
        LoadStatusId(name);
        txtStatusName.setFocus();
    } else if (inMode(kModeDelete)) {
        deletePicked(name);
    } else {
        lstStatusMaster.setVisible(false);
    }
}

void frmStatusMaster::deletePicked(const std::string& name) {
    const ui::MsgResult answer = app().msgBox("Are you Sure You want to Delete " + name + " ?",
                                              ui::MsgIcon::Information, "Confirmation", ui::MsgButtons::YesNo, 2);
    lstStatusMaster.setVisible(false);
    if (answer != ui::MsgResult::Yes) {
        toBrowse();
        return;
    }
    const StatusKind& kind = CurrentStatusKind();
    if (deleteRow("DELETE FROM " + kind.table + " WHERE " + kind.nameColumn + " = ?", nameSql(kind), {name}))
        inform(kind.kind + " : " + name + " Deleted Successfully");
    ShowList();
    lstStatusMaster.setVisible(false);
}

void frmStatusMaster::idEntered() {
    if (Trim(txtStatusId.text()).empty()) return;
    if (!IsIdFree()) return;
    txtStatusName.setEnabled(true);
    txtStatusName.setText({});
    txtStatusName.setFocus();
    txtStatusId.setEnabled(false);
}

void frmStatusMaster::nameEntered() {
    if (Trim(txtStatusName.text()).empty()) return;
    if (IsNameFree()) {
        SetButtonState(false);
        cmdSave.setFocus();
    } else {
        txtStatusId.setEnabled(false);
    }
}

bool frmStatusMaster::IsIdFree() {
    // Only a whole number can be stored as the id.
    const long long id = wholeNumber(txtStatusId.text());
    if (id == -2) {
        inform(common::WholeTooLargeText(lblStatusID.caption()));
        txtStatusId.setText({});
        return false;
    }
    if (id < 0) {
        inform(" Status/Remarks Id must be a whole number");
        txtStatusId.setText({});
        return false;
    }
    if (gMainConnection->query(idSql(CurrentStatusKind()), {id}).recordCount() == 0) return true;
    inform(" Status/Remarks Id Already Exists, Try Again");
    txtStatusId.setText({});
    return false;
}

bool frmStatusMaster::IsNameFree() {
    if (gMainConnection->query(nameSql(CurrentStatusKind()), {TrimName(txtStatusName.text())}).recordCount() == 0)
        return true;
    inform(" Status/Remarks Name Already Exists, Try Again");
    txtStatusName.setText({});
    return false;
}

void frmStatusMaster::LoadStatusId(const std::string& name) {
    db::Recordset row = gMainConnection->query(nameSql(CurrentStatusKind()), {name});
    txtStatusId.setText(row.eof() ? std::string{} : row.field(0).asText());
}

void frmStatusMaster::insertRow(db::Connection& connection) {
    const StatusKind& kind = CurrentStatusKind();
    connection.execute("INSERT INTO " + kind.table + " (StatusId, " + kind.nameColumn +
                           ", MachineId, CreateUser, CreateDate) VALUES (?, ?, ?, ?, SERVER_NOW())",
                       {wholeNumber(txtStatusId.text()), TrimName(txtStatusName.text()), common::gMachineId,
                        common::gUserName});
}

void frmStatusMaster::updateRow(db::Connection& connection) {
    const StatusKind& kind = CurrentStatusKind();
    connection.execute("UPDATE " + kind.table + " SET StatusId = ?, " + kind.nameColumn +
                           " = ?, ModiUser = ?, ModiDate = ? WHERE " + kind.nameColumn + " = ?",
                       {wholeNumber(txtStatusId.text()), TrimName(txtStatusName.text()), common::gUserName,
                        StampNow(app()), currentName_});
}

// The table's keys refused an id or name another PC saved meanwhile.
std::vector<MasterFrame::Required> frmStatusMaster::requiredFields() {
    return {{txtStatusId, txtStatusId.text(), "Enter " + lblStatusID.caption(), true},
            {txtStatusName, txtStatusName.text(), "Enter " + lblStatusName.caption()}};
}

void frmStatusMaster::keyTakenAtSave() {
    app().msgBox("Problem in Insert and Update", ui::MsgIcon::Critical, gCompanyName);
}

MasterPrintLayout frmStatusMaster::printLayout() const {
    const StatusKind& kind = CurrentStatusKind();
    MasterPrintLayout print;
    print.title = kind.printTitle;
    print.titleIndent = 10;
    print.rule = kIndent + std::string(57, '-');
    print.closingRule = print.rule;
    print.headingLine = kIndent + "S.No" + "  " + kind.printHeading;
    print.entriesPerPage = 50;
    print.companyLarger = false;
    print.spacedRules = false;
    print.entryLines = [](long long counter, const db::Recordset& row) {
        return std::vector<std::string>{kIndent + printing::NumberField(counter, 3) + "   " +
                                        printing::LeftField(row.field(0).asText(), 30)};
    };
    return print;
}

db::StoredQuery frmStatusMaster::storedRow() const {
    const StatusKind& kind = CurrentStatusKind();
    return {"SELECT 1 FROM " + kind.table + " WHERE StatusId = ? AND " + kind.nameColumn + " = ?",
            {wholeNumber(txtStatusId.text()), TrimName(txtStatusName.text())}};
}

} // namespace despatchly::masters
