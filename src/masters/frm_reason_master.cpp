#include "masters/frm_reason_master.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "masters/reason_list.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"

namespace despatchly::masters {

using common::gMainConnection;
using common::gUserName;
using common::CodeText;
using common::Trim;
using common::TrimName;

namespace {

constexpr const char* kSelectList = "SELECT ReasonCode, ReasonName FROM Run_ReasonMaster ORDER BY ReasonName";
constexpr const char* kSelectCode = "SELECT ReasonCode, SMS_DESC, DISP_RS_STATUS FROM Run_ReasonMaster WHERE ReasonCode = ?";
constexpr const char* kSelectPrint = "SELECT ReasonCode, ReasonName FROM Run_ReasonMaster ORDER BY ReasonCode";
constexpr const char* kInsert =
    "INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName, CreateUser, CreateDate, SMS_DESC, DISP_RS_STATUS) "
    "VALUES (?, ?, ?, SERVER_NOW(), ?, ?)";
constexpr const char* kUpdate =
    "UPDATE Run_ReasonMaster SET ReasonCode = ?, ReasonName = ?, ModiUser = ?, ModiDate = SERVER_NOW(), "
    "SMS_DESC = ?, DISP_RS_STATUS = ? WHERE ReasonCode = ?";
constexpr const char* kDelete = "DELETE FROM Run_ReasonMaster WHERE ReasonCode = ?";
constexpr const char* kStored =
    "SELECT 1 FROM Run_ReasonMaster WHERE ReasonCode = ? AND ReasonName = ? AND SMS_DESC = ? AND DISP_RS_STATUS = ?";

ListMasterFrame::Layout reasonLayout() {
    ListMasterFrame::Layout layout = ReasonListLayout();
    layout.frame.formName = "frmReasonMaster";
    layout.frame.title = "Reason Master Entry";
    layout.titleLabel = "Reason Creation ";
    layout.nameLabel = "Reason Name";
    layout.listSql = kSelectList;
    layout.existsSql = kSelectCode;
    layout.deleteSql = kDelete;
    layout.printSql = kSelectPrint;
    return layout;
}

} // namespace

frmReasonMaster::frmReasonMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ListMasterFrame(app, printers, std::move(programFolder), reasonLayout()),
      lstReasonMaster(list),
      txtReasonCode(codeBox),
      txtReasonName(nameBox),
      lblSMSDesc(add<ui::Label>("lblSMSDesc")),
      txtSMSDesc(add<ui::TextBox>("txtSMSDesc")),
      chkRunStatus(add<ui::CheckBox>("chkRunStatus")) {
    lblCode.move(600, 840, 1800, 300);
    lblName.move(600, 1320, 1800, 300);
    lblSMSDesc.setCaption("SMS Short Desc");
    lblSMSDesc.move(600, 1800, 1800, 300);
    txtReasonCode.move(2520, 780, 1800, 345);
    txtReasonName.move(2520, 1260, 3600, 345);
    txtSMSDesc.move(2520, 1740, 3600, 345);
    txtSMSDesc.setMaxLength(30);
    txtSMSDesc.setEnabled(false);
    chkRunStatus.setCaption("Display Runsheet");
    chkRunStatus.move(2520, 2220, 2400, 300);
    txtReasonCode.setTabIndex(0);
    txtReasonName.setTabIndex(1);
    txtSMSDesc.setTabIndex(2);
    chkRunStatus.setTabIndex(3);

    txtReasonName.onKeyPress = [this](int& keyAscii) {
        if (cancelled(keyAscii)) return;
        cmdSave.setEnabled(true);
        ToUpperKey(keyAscii);
        if (!common::FilterRequiredTextKey(keyAscii, txtReasonName, txtSMSDesc)) SetButtonState(true);
    };
    txtSMSDesc.onKeyPress = [this](int& keyAscii) {
        if (cancelled(keyAscii)) return;
        cmdSave.setEnabled(true);
        ToUpperKey(keyAscii);
        if (common::FilterRequiredTextKey(keyAscii, txtSMSDesc, chkRunStatus)) {
            SetButtonState(false);
            cmdSave.setFocus();
        } else {
            SetButtonState(true);
        }
    };
    txtSMSDesc.onGotFocus = [this] { common::HighlightText(txtSMSDesc); };
    txtSMSDesc.onLostFocus = [this] { common::UnhighlightText(txtSMSDesc); };
}

void frmReasonMaster::startNew() { StartNewReason(txtReasonCode, txtReasonName); }

void frmReasonMaster::pickRow(const std::string& code) {
    common::gWorkRecordset = gMainConnection->query(kSelectCode, {code});
    if (!common::gWorkRecordset.eof()) {
        txtSMSDesc.setText(common::gWorkRecordset["SMS_DESC"].asText());
        chkRunStatus.setChecked(common::gWorkRecordset["DISP_RS_STATUS"].asBool());
    }
    common::gWorkRecordset = {};
}

MasterPrintLayout frmReasonMaster::printLayout() const { return ReasonPrintLayout(); }

void frmReasonMaster::insertRow(db::Connection& connection) {
    connection.execute(kInsert, {CodeText(txtReasonCode.text()), TrimName(txtReasonName.text()), gUserName,
                                 Trim(txtSMSDesc.text()), chkRunStatus.checked() ? 1 : 0});
}

void frmReasonMaster::updateRow(db::Connection& connection) {
    connection.execute(kUpdate, {CodeText(txtReasonCode.text()), TrimName(txtReasonName.text()), gUserName,
                                 Trim(txtSMSDesc.text()), chkRunStatus.checked() ? 1 : 0, oldCode()});
}

db::StoredQuery frmReasonMaster::storedRow() const {
    return {kStored, {CodeText(txtReasonCode.text()), TrimName(txtReasonName.text()), Trim(txtSMSDesc.text()),
                      chkRunStatus.checked() ? 1 : 0}};
}

} // namespace despatchly::masters
