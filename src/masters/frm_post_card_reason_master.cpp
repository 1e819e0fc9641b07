#include "masters/frm_post_card_reason_master.h"

#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "masters/reason_list.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"

#include <chrono>

namespace despatchly::masters {

using common::gUserName;
using common::CodeText;
using common::Trim;
using common::TrimName;

namespace {

constexpr const char* kSelectList = "SELECT ReasonCode, ReasonName FROM PostCardReasonMaster ORDER BY ReasonName";
constexpr const char* kSelectCode = "SELECT ReasonCode FROM PostCardReasonMaster WHERE ReasonCode = ?";
constexpr const char* kSelectPrint = "SELECT ReasonCode, ReasonName FROM PostCardReasonMaster";
constexpr const char* kInsert =
    "INSERT INTO PostCardReasonMaster (ReasonCode, ReasonName, CreateUser, CreateDate) VALUES (?, ?, ?, ?)";
constexpr const char* kUpdate =
    "UPDATE PostCardReasonMaster SET ReasonCode = ?, ReasonName = ?, ModiUser = ?, ModiDate = ? WHERE ReasonCode = ?";
constexpr const char* kDelete = "DELETE FROM PostCardReasonMaster WHERE ReasonCode = ?";
constexpr const char* kStored = "SELECT 1 FROM PostCardReasonMaster WHERE ReasonCode = ? AND ReasonName = ?";

ListMasterFrame::Layout postCardReasonLayout() {
    ListMasterFrame::Layout layout = ReasonListLayout();
    layout.frame.formName = "frmPostCardReasonMaster";
    layout.frame.title = "Post Card Reason Master";
    layout.frame.companyInCaption = false;
    layout.frame.editRefusalIsDuplicate = true;
    layout.titleLabel = "Post Card Reason Creation ";
    layout.nameLabel = "Reason ";
    layout.listSql = kSelectList;
    layout.existsSql = kSelectCode;
    layout.deleteSql = kDelete;
    layout.printSql = kSelectPrint;
    return layout;
}

// The PC's date and time as the table keeps it: "12/31/2024 05:07:09 PM".
std::string stampText(const ui::Application& app) {
    return ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app.clock().now()), "MM/dd/yyyy hh:mm:ss tt");
}

} // namespace

frmPostCardReasonMaster::frmPostCardReasonMaster(ui::Application& app, gfx::Printers& printers,
                                                 std::filesystem::path programFolder)
    : ListMasterFrame(app, printers, std::move(programFolder), postCardReasonLayout()),
      lstReasonMaster(list),
      txtReasonCode(codeBox),
      txtReasonName(nameBox) {
    lblCode.move(600, 1560, 1800, 300);
    lblName.move(600, 2280, 1800, 300);
    txtReasonCode.move(2520, 1500, 1800, 345);
    txtReasonName.move(2520, 2220, 3600, 345);
    txtReasonCode.setTabIndex(0);
    txtReasonName.setTabIndex(1);

    txtReasonName.onKeyPress = [this](int& keyAscii) {
        if (cancelled(keyAscii)) return;
        ToUpperKey(keyAscii);
        if (common::FilterRequiredTextKey(keyAscii, txtReasonName, cmdSave)) {
            SetButtonState(false);
            cmdSave.setFocus();
        } else {
            SetButtonState(true);
        }
    };
}

void frmPostCardReasonMaster::startNew() { StartNewReason(txtReasonCode, txtReasonName); }

MasterPrintLayout frmPostCardReasonMaster::printLayout() const { return ReasonPrintLayout(); }

void frmPostCardReasonMaster::insertRow(db::Connection& connection) {
    connection.execute(kInsert,
                       {CodeText(txtReasonCode.text()), TrimName(txtReasonName.text()), gUserName, stampText(app())});
}

void frmPostCardReasonMaster::updateRow(db::Connection& connection) {
    connection.execute(kUpdate,
                       {CodeText(txtReasonCode.text()), TrimName(txtReasonName.text()), gUserName, stampText(app()),
                        oldCode()});
}

db::StoredQuery frmPostCardReasonMaster::storedRow() const {
    return {kStored, {CodeText(txtReasonCode.text()), TrimName(txtReasonName.text())}};
}

} // namespace despatchly::masters
