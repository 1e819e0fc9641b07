#include "masters/frm_staff_master.h"

#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"

#include <stdexcept>

namespace despatchly::masters {

using common::gMainConnection;
using common::gUserName;
using common::Trim;
using common::TrimName;

namespace {

constexpr const char* kSelectGrid = "SELECT StaffCode, StaffName, BranchCode FROM Run_StaffMaster ORDER BY StaffCode";
constexpr const char* kSelectCode = "SELECT StaffCode FROM Run_StaffMaster WHERE StaffCode = ?";
constexpr const char* kInsert =
    "INSERT INTO Run_StaffMaster (StaffCode, StaffName, BranchCode, CreateUser, CreateDate) VALUES (?, ?, ?, ?, ?)";
constexpr const char* kUpdate =
    "UPDATE Run_StaffMaster SET StaffCode = ?, StaffName = ?, BranchCode = ?, ModiUser = ?, ModiDate = ? "
    "WHERE StaffCode = ?";
constexpr const char* kDelete = "DELETE FROM Run_StaffMaster WHERE StaffCode = ?";
constexpr const char* kStored =
    "SELECT 1 FROM Run_StaffMaster WHERE StaffCode = ? AND StaffName = ? AND BranchCode = ?";

constexpr std::size_t kMaxDigits = 10;

GridMasterFrame::Layout staffLayout() {
    GridMasterFrame::Layout layout;
    layout.frame.formName = "frmStaffMaster";
    layout.frame.title = "Staff Master Entry";
    layout.frame.printMessages.notConnected = "Printer not connected contact ur Administrator";
    layout.frame.editRefusalIsDuplicate = true;
    layout.frame.backgroundPicture = false;
    layout.titleLabel = "Runsheet Staff Master Creation";
    layout.codeBoxName = "txtStaffCode";
    layout.nameBoxName = "txtStaffName";
    layout.codeLabel = "Staff Code";
    layout.nameLabel = "Staff Name";
    layout.serialWidth = 800;
    layout.columns = {{"Staff Code", 1300}, {"Staff Name", 2500}, {"Branch Code", 1500}};
    layout.duplicateMessage = "Staff Code Already Exists, Try Again";
    layout.gridSql = kSelectGrid;
    layout.printSql = kSelectGrid;
    layout.existsSql = kSelectCode;
    layout.deleteSql = kDelete;
    layout.reportTitle = "Staff Master Report";
    layout.codeHeading = "StaffCode";
    layout.nameHeading = "StaffName";
    layout.codeColumn = "StaffCode";
    layout.nameColumn = "StaffName";
    return layout;
}

} // namespace

std::optional<long long> ParseStaffCode(std::string_view text) {
    const std::string digits = Trim(text);
    if (digits.empty() || digits.size() > kMaxDigits) return std::nullopt;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

frmStaffMaster::frmStaffMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : GridMasterFrame(app, printers, std::move(programFolder), staffLayout()),
      txtStaffCode(codeBox),
      txtStaffName(nameBox) {}

std::vector<std::string> frmStaffMaster::gridCells(const db::Recordset& row) const {
    return {row["StaffCode"].asText(), row["StaffName"].asText(), row["BranchCode"].asText()};
}

db::Value frmStaffMaster::keyValue(const std::string& code) const {
    const std::optional<long long> value = ParseStaffCode(code);
    if (!value) throw std::invalid_argument("not a staff code: " + code);
    return *value;
}

void frmStaffMaster::pickRow(int row) { oldStaffCode_ = ParseStaffCode(msgArea.textMatrix(row, 1)).value_or(0); }

void frmStaffMaster::codeKey(int& keyAscii) { common::BlockSymbolKeys(keyAscii); }

void frmStaffMaster::nameKey(int& keyAscii) {
    if (common::FilterRequiredTextKey(keyAscii, txtStaffName, cmdSave)) cboBCode.setFocus();
}

std::optional<long long> frmStaffMaster::typedCode() {
    const std::optional<long long> code = ParseStaffCode(txtStaffCode.text());
    if (!code) {
        inform("Staff Code should be a whole number");
        txtStaffCode.setText({});
        txtStaffCode.setFocus();
    }
    return code;
}

void frmStaffMaster::codeEntered() {
    const std::optional<long long> code = typedCode();
    if (!code) return;
    if (inMode(kModeNew)) {
        CheckStaffCodeExists();
    } else if (inMode(kModeEdit)) {
        if (*code != oldStaffCode_) CheckStaffCodeExists();
        txtStaffName.setFocus();
    }
}

void frmStaffMaster::CheckStaffCodeExists() {
    if (codeExists(*gMainConnection, Trim(txtStaffCode.text()))) keyTakenAtSave();
    else txtStaffName.setFocus();
}

void frmStaffMaster::keyTakenAtSave() {
    inform(layout().duplicateMessage);
    txtStaffCode.setText(inMode(kModeEdit) ? std::to_string(oldStaffCode_) : std::string{});
    txtStaffCode.setFocus();
}

bool frmStaffMaster::readyForSave() { return typedCode().has_value(); }

void frmStaffMaster::insertRow(db::Connection& connection) {
    connection.execute(kInsert, {keyValue(txtStaffCode.text()), TrimName(txtStaffName.text()), CurrentEntry(cboBCode),
                                 gUserName, StampNow(app())});
}

void frmStaffMaster::updateRow(db::Connection& connection) {
    connection.execute(kUpdate, {keyValue(txtStaffCode.text()), TrimName(txtStaffName.text()), CurrentEntry(cboBCode),
                                 gUserName, StampNow(app()), oldStaffCode_});
}

db::StoredQuery frmStaffMaster::storedRow() const {
    return {kStored, {keyValue(txtStaffCode.text()), TrimName(txtStaffName.text()), CurrentEntry(cboBCode)}};
}

} // namespace despatchly::masters
