#include "masters/frm_post_card_reason_master.h"

#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"

#include <chrono>

namespace despatchly::masters {

using common::gUserName;
using common::Trim;

namespace {

constexpr const char* kSelectList = "SELECT ReasonCode, ReasonName FROM PostCardReasonMaster ORDER BY ReasonName";
constexpr const char* kSelectCode = "SELECT ReasonCode FROM PostCardReasonMaster WHERE ReasonCode = ?";
constexpr const char* kSelectPrint = "SELECT ReasonCode, ReasonName FROM PostCardReasonMaster";
constexpr const char* kInsert =
    "INSERT INTO PostCardReasonMaster (ReasonCode, ReasonName, CreateUser, CreateDate) VALUES (?, ?, ?, ?)";
constexpr const char* kUpdate =
    "UPDATE PostCardReasonMaster SET ReasonCode = ?, ReasonName = ?, ModiUser = ?, ModiDate = ? WHERE ReasonCode = ?";
constexpr const char* kDelete = "DELETE FROM PostCardReasonMaster WHERE ReasonCode = ?";

ListMasterFrame::Layout postCardReasonLayout() {
    ListMasterFrame::Layout layout;
    layout.frame.formName = "frmPostCardReasonMaster";
    layout.frame.title = "Post Card Reason Master";
    layout.frame.companyInCaption = false;
    layout.frame.printFollowsState = false;
    layout.frame.editRefusalIsDuplicate = true;
    layout.frame.printMessages.notConnected = "Printer Not Connected Contact ur Administraor";
    layout.frame.printMessages.showOtherErrors = true;
    layout.titleLabel = "Post Card Reason Creation ";
    layout.listName = "lstReasonMaster";
    layout.codeBoxName = "txtReasonCode";
    layout.nameBoxName = "txtReasonName";
    layout.codeLabel = "Reason Code";
    layout.nameLabel = "Reason ";
    layout.emptyMessage = "There is No Reason Code Exists!";
    layout.emptyTitle = "Reason Master";
    layout.duplicateMessage = " Reason Code Already Exists, Try Again";
    layout.listSql = kSelectList;
    layout.existsSql = kSelectCode;
    layout.deleteSql = kDelete;
    layout.printSql = kSelectPrint;
    layout.codeColumn = "ReasonCode";
    layout.nameColumn = "ReasonName";
    return layout;
}

const std::string kIndent(10, ' ');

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

    txtReasonCode.onKeyPress = [this](int& keyAscii) {
        if (cancelled(keyAscii)) return;
        ToUpperKey(keyAscii);
        if (common::FilterRequiredTextKey(keyAscii, txtReasonCode, txtReasonName)) codeAccepted();
    };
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

void frmPostCardReasonMaster::startNew() {
    txtReasonCode.setEnabled(true);
    txtReasonName.setEnabled(true);
    txtReasonCode.setText({});
    txtReasonName.setText({});
    txtReasonCode.setFocus();
}

MasterPrintLayout frmPostCardReasonMaster::printLayout() const {
    MasterPrintLayout print;
    print.title = "Reason Master Report";
    print.titleIndent = 10;
    print.rule = kIndent + std::string(57, '-');
    print.closingRule = print.rule;
    print.headingLine = kIndent + "S.No" + "  " + "Reason Code  " + std::string(5, ' ') + "Reason Name";
    print.entryLines = [](long long counter, const db::Recordset& row) {
        return std::vector<std::string>{kIndent + RightAligned(std::to_string(counter), 3) + "   " +
                                        LeftAligned(row["ReasonCode"].asText(), 10) + std::string(8, ' ') +
                                        LeftAligned(row["ReasonName"].asText(), 30)};
    };
    return print;
}

void frmPostCardReasonMaster::insertRow(db::Connection& connection) {
    connection.execute(kInsert, {Trim(txtReasonCode.text()), Trim(txtReasonName.text()), gUserName, stampText(app())});
}

void frmPostCardReasonMaster::updateRow(db::Connection& connection) {
    connection.execute(kUpdate,
                       {Trim(txtReasonCode.text()), Trim(txtReasonName.text()), gUserName, stampText(app()), oldCode()});
}

} // namespace despatchly::masters
