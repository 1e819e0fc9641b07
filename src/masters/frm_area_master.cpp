#include "masters/frm_area_master.h"

#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "printing/text_print.h"

#include <cstdlib>

namespace despatchly::masters {

using common::gMainConnection;
using common::gUserName;
using common::CodeText;
using common::Trim;
using common::TrimName;

namespace {

constexpr const char* kSelectGrid =
    "SELECT AreaCode, AreaName, BranchCode, ActiveStatus, Area_TypeID FROM Run_AreaMaster "
    "ORDER BY BranchCode, AreaCode";
constexpr const char* kSelectTypes = "SELECT Area_TypeID, Area_Type FROM Area_Type_Master ORDER BY Area_TypeID";
constexpr const char* kSelectCode = "SELECT AreaCode FROM Run_AreaMaster WHERE AreaCode = ?";
constexpr const char* kSelectPrint = "SELECT AreaCode, AreaName, BranchCode FROM Run_AreaMaster ORDER BY AreaCode";
constexpr const char* kInsert =
    "INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, CreateUser, CreateDate, ActiveStatus, Area_TypeID) "
    "VALUES (?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kUpdate =
    "UPDATE Run_AreaMaster SET AreaCode = ?, AreaName = ?, BranchCode = ?, ModiUser = ?, ModiDate = ?, "
    "ActiveStatus = ?, Area_TypeID = ? WHERE AreaCode = ?";
constexpr const char* kDelete = "DELETE FROM Run_AreaMaster WHERE AreaCode = ?";
constexpr const char* kStored =
    "SELECT 1 FROM Run_AreaMaster WHERE AreaCode = ? AND AreaName = ? AND BranchCode = ? AND ActiveStatus = ? AND "
    "Area_TypeID = ?";

constexpr std::size_t kTypeIdWidth = 10, kTypeNameWidth = 30;

GridMasterFrame::Layout areaLayout() {
    GridMasterFrame::Layout layout;
    layout.frame.formName = "frmAreaMaster";
    layout.frame.title = "Area Master Entry";
    layout.frame.printMessages.notConnected = "Printer not connected contact ur Administrator";
    layout.titleLabel = "Area Code Creation";
    layout.codeBoxName = "txtAreaCode";
    layout.nameBoxName = "txtAreaName";
    layout.codeLabel = "Area Code";
    layout.nameLabel = "Area Name";
    layout.serialWidth = 600;
    layout.columns = {{"Area Code", 1300},
                      {"Area Name", 3000},
                      {"Branch", 1200},
                      {"A Status", 1200, ui::CellAlign::General},
                      {"Area Type", 1200, ui::CellAlign::General}};
    layout.duplicateMessage = " Area Code Already Exists, Try Again";
    layout.gridSql = kSelectGrid;
    layout.printSql = kSelectPrint;
    layout.existsSql = kSelectCode;
    layout.deleteSql = kDelete;
    layout.reportTitle = "Area Master Report";
    layout.codeHeading = "AreaCode";
    layout.nameHeading = "AreaName";
    layout.codeColumn = "AreaCode";
    layout.nameColumn = "AreaName";
    return layout;
}

// A stored status reads as true when it is "True" or a number other than 0.
bool statusIsTrue(std::string_view text) {
    const std::string trimmed = Trim(text);
    return trimmed == "True" || std::atoll(trimmed.c_str()) != 0;
}

} // namespace

frmAreaMaster::frmAreaMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : GridMasterFrame(app, printers, std::move(programFolder), areaLayout()),
      txtAreaCode(codeBox),
      txtAreaName(nameBox),
      lblAreaType(add<ui::Label>("lblAreaType")),
      cboAreaType(add<ui::ComboBox>("cboAreaType")),
      chkStatus(add<ui::CheckBox>("chkStatus")) {
    lblAreaType.setCaption("Area Type");
    lblAreaType.move(600, 2280, 1800, 300);
    cboAreaType.setStyle(ui::ComboStyle::DropDownList);
    cboAreaType.move(2520, 2220, 3600, 315);
    cboAreaType.setFontName("Courier New");
    chkStatus.setCaption("Active Status");
    chkStatus.move(2520, 2700, 1800, 300);
    cboAreaType.setTabIndex(3);
    chkStatus.setTabIndex(4);

    cboAreaType.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return && cboBCode.listIndex() >= 0) {
            keyCode = 0;
            chkStatus.setFocus();
        } else if (keyCode == ui::key::Escape) SetButtonState(true);
    };
    chkStatus.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return && cboBCode.listIndex() >= 0) {
            keyCode = 0;  // the key is used up: it must not click "&Save"
            readyToSave();
        } else if (keyCode == ui::key::Escape) {
            SetButtonState(true);
            cboBCode.setFocus();
        }
    };
}

std::vector<std::string> frmAreaMaster::gridCells(const db::Recordset& row) const {
    const db::Value& status = row["ActiveStatus"];
    return {row["AreaCode"].asText(), row["AreaName"].asText(), row["BranchCode"].asText(),
            status.isNull() ? std::string("True") : status.asText(), row["Area_TypeID"].asText()};
}

void frmAreaMaster::pickRow(int row) {
    oldAreaCode_ = Trim(msgArea.textMatrix(row, 1));
    const std::string type = Trim(msgArea.textMatrix(row, 5));
    for (int i = 0; i < cboAreaType.listCount(); ++i) {
        if (Trim(ui::substrChars(cboAreaType.list(i), 0, kTypeIdWidth)) == type) {
            cboAreaType.setListIndex(i);
            break;
        }
    }
    chkStatus.setChecked(statusIsTrue(msgArea.textMatrix(row, 4)));
}

void frmAreaMaster::codeKey(int& keyAscii) { keyAscii = common::FilterCodeKey(txtAreaCode, keyAscii, 10); }

void frmAreaMaster::nameKey(int& keyAscii) {
    keyAscii = common::FilterCodeKey(txtAreaName, keyAscii, 30);
    if (keyAscii == ui::ascii::Return && !Trim(txtAreaName.text()).empty()) cboBCode.setFocus();
}

void frmAreaMaster::codeEntered() {
    if (inMode(kModeNew)) CheckAreaCodeExists();
    else if (inMode(kModeEdit)) txtAreaName.setFocus();
}

void frmAreaMaster::CheckAreaCodeExists() {
    if (codeExists(*gMainConnection, CodeText(txtAreaCode.text()))) {
        inform(layout().duplicateMessage);
        txtAreaCode.setText({});
        txtAreaCode.setFocus();
    } else {
        txtAreaName.setFocus();
    }
}

void frmAreaMaster::LoadAreaTypes() {
    cboAreaType.clear();
    db::Recordset types = gMainConnection->query(kSelectTypes);
    if (types.recordCount() == 0) {
        app().msgBox("There is No Area Type Exists!", ui::MsgIcon::Information, "Area Type Master");
        return;
    }
    for (; !types.eof(); types.moveNext())
        cboAreaType.addItem(printing::LeftField(types["Area_TypeID"].asText(), kTypeIdWidth) + "-" +
                            printing::LeftField(types["Area_Type"].asText(), kTypeNameWidth));
}

int frmAreaMaster::pickedAreaType() const {
    if (cboAreaType.listIndex() < 0) return 0;
    return std::atoi(Trim(ui::substrChars(cboAreaType.text(), 0, kTypeIdWidth)).c_str());
}

void frmAreaMaster::insertRow(db::Connection& connection) {
    connection.execute(kInsert, {CodeText(txtAreaCode.text()), TrimName(txtAreaName.text()), CurrentEntry(cboBCode),
                                 gUserName, StampNow(app()), chkStatus.checked() ? 1 : 0, pickedAreaType()});
}

void frmAreaMaster::updateRow(db::Connection& connection) {
    connection.execute(kUpdate, {CodeText(txtAreaCode.text()), TrimName(txtAreaName.text()), CurrentEntry(cboBCode),
                                 gUserName, StampNow(app()), chkStatus.checked() ? 1 : 0, pickedAreaType(),
                                 oldAreaCode_});
}

db::StoredQuery frmAreaMaster::storedRow() const {
    return {kStored, {CodeText(txtAreaCode.text()), TrimName(txtAreaName.text()), CurrentEntry(cboBCode),
                      chkStatus.checked() ? 1 : 0, pickedAreaType()}};
}

} // namespace despatchly::masters
