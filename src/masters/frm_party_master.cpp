#include "masters/frm_party_master.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

namespace despatchly::masters {

using common::gMainConnection;
using common::gUserName;
using common::CodeText;
using common::Trim;
using common::TrimName;

namespace {

constexpr const char* kSelectList = "SELECT PartyCode, PartyName FROM Run_PartyMaster ORDER BY PartyName";
constexpr const char* kSelectCode =
    "SELECT PartyCode, Address1, Address2, MobileNo, BranchCode FROM Run_PartyMaster WHERE PartyCode = ?";
constexpr const char* kSelectPrint =
    "SELECT PartyCode, PartyName, Address1, Address2, MobileNo FROM Run_PartyMaster ORDER BY BranchCode, PartyCode";
constexpr const char* kInsert =
    "INSERT INTO Run_PartyMaster (PartyCode, PartyName, Address1, Address2, MobileNo, BranchCode, CreateUser, "
    "CreateDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kUpdate =
    "UPDATE Run_PartyMaster SET PartyCode = ?, PartyName = ?, Address1 = ?, Address2 = ?, MobileNo = ?, "
    "BranchCode = ?, ModiUser = ?, ModiDate = ? WHERE PartyCode = ?";
constexpr const char* kDelete = "DELETE FROM Run_PartyMaster WHERE PartyCode = ?";
constexpr const char* kStored =
    "SELECT 1 FROM Run_PartyMaster WHERE PartyCode = ? AND PartyName = ? AND Address1 = ? AND Address2 = ? AND "
    "MobileNo = ? AND BranchCode = ?";

constexpr int kPartiesPerPage = 18;

ListMasterFrame::Layout partyLayout() {
    ListMasterFrame::Layout layout;
    layout.frame.formName = "frmPartyMaster";
    layout.frame.title = "Party Master Entry";
    layout.frame.printMessages.notConnected = "Printer Not connected contact ur Administrator";
    layout.titleLabel = "Party Master";
    layout.listName = "lstPartyMaster";
    layout.codeBoxName = "txtPartyCode";
    layout.nameBoxName = "txtPartyName";
    layout.codeLabel = "Party Code";
    layout.nameLabel = "Party Name";
    layout.emptyMessage = "There is No Party Code Exists!";
    layout.emptyTitle = "Party Master";
    layout.duplicateMessage = " Party Code Already Exists, Try Again";
    layout.listSql = kSelectList;
    layout.existsSql = kSelectCode;
    layout.deleteSql = kDelete;
    layout.printSql = kSelectPrint;
    layout.codeColumn = "PartyCode";
    layout.nameColumn = "PartyName";
    return layout;
}

bool mobileKey(int keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ui::ascii::Space || keyAscii == ui::ascii::Back ||
           keyAscii == ui::ascii::Return || keyAscii == ui::ascii::Escape;
}

} // namespace

bool MobileNumberAccepted(std::string_view text) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty() || text.size() >= 10) return true;
    for (char c : trimmed)
        if (c != '0' && c != ' ') return false;
    return true;
}

frmPartyMaster::frmPartyMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ListMasterFrame(app, printers, std::move(programFolder), partyLayout()),
      lstPartyMaster(list),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      txtPartyCode(codeBox),
      txtPartyName(nameBox),
      lblAddress(add<ui::Label>("lblAddress")),
      txtAddress1(add<ui::TextBox>("txtAddress1")),
      txtAddress2(add<ui::TextBox>("txtAddress2")),
      lblMobileNo(add<ui::Label>("lblMobileNo")),
      txtMobileNo(add<ui::TextBox>("txtMobileNo")) {
    lblBranch.setCaption(" Branch Code");
    lblBranch.move(600, 840, 1800, 300);
    cboBCode.setStyle(ui::ComboStyle::DropDownList);
    cboBCode.move(2520, 780, 1800, 315);
    lblCode.move(600, 1320, 1800, 300);
    txtPartyCode.move(2520, 1260, 1800, 345);
    lblName.move(600, 1800, 1800, 300);
    txtPartyName.move(2520, 1740, 3600, 345);
    lblAddress.setCaption("Address");
    lblAddress.move(600, 2280, 1800, 300);
    txtAddress1.move(2520, 2220, 3600, 345);
    txtAddress2.move(2520, 2700, 3600, 345);
    lblMobileNo.setCaption("Mobile No.");
    lblMobileNo.move(600, 3240, 1800, 300);
    txtMobileNo.move(2520, 3180, 1800, 345);
    for (ui::TextBox* box : {&txtAddress1, &txtAddress2}) box->setMaxLength(30);
    txtMobileNo.setMaxLength(10);
    ui::SetTabOrder({&cboBCode, &txtPartyCode, &txtPartyName, &txtAddress1, &txtAddress2, &txtMobileNo});
    for (ui::TextBox* box : {&txtAddress1, &txtAddress2, &txtMobileNo}) box->setEnabled(false);
    onLoad = [this, frameLoad = onLoad] {
        frameLoad();
        fillBranchCodes(cboBCode);
    };
    wireFieldChain();
}

void frmPartyMaster::wireFieldChain() {
    cboBCode.onKeyPress = [this](int& keyAscii) {
        if (cancelled(keyAscii)) return;
        if (keyAscii != ui::ascii::Return) return;
        if (Trim(cboBCode.text()).empty()) askFor("Select Branch Code", cboBCode);
        else txtPartyCode.setFocus();
    };
    txtPartyName.onKeyPress = [this](int& keyAscii) {
        if (cancelled(keyAscii)) return;
        cmdSave.setEnabled(true);
        ToUpperKey(keyAscii);
        if (common::FilterRequiredTextKey(keyAscii, txtPartyName, cmdSave)) {
            SetButtonState(false);
            txtAddress1.setEnabled(true);
            txtAddress1.setFocus();
        } else {
            SetButtonState(true);
        }
    };
    txtAddress1.onKeyPress = [this](int& keyAscii) {
        if (cancelled(keyAscii)) return;
        ToUpperKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        if (Trim(txtAddress1.text()).empty()) {
            inform("Address Field Should not be Blank");
            txtAddress1.setText({});
            txtAddress1.setFocus();
        } else {
            txtAddress2.setEnabled(true);
            txtAddress2.setFocus();
        }
    };
    txtAddress2.onKeyPress = [this](int& keyAscii) {
        if (cancelled(keyAscii)) return;
        ToUpperKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        txtMobileNo.setEnabled(true);
        txtMobileNo.setFocus();
    };
    txtMobileNo.onKeyPress = [this](int& keyAscii) {
        if (cancelled(keyAscii)) return;
        if (!mobileKey(keyAscii)) {
            keyAscii = 0;
            return;
        }
        if (keyAscii != ui::ascii::Return) return;
        if (MobileNumberAccepted(txtMobileNo.text())) {
            SetButtonState(false);
            cmdSave.setFocus();
        } else {
            app().msgBox("Enter Correct 10 digit Mobile No", ui::MsgIcon::Information, common::gAppTitle);
        }
    };
    txtAddress1.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up) txtPartyName.setFocus();
    };
    txtAddress2.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up) txtAddress1.setFocus();
    };
    showHintsWhileFocused(txtAddress1, false, true);
    showHintsWhileFocused(txtAddress2, false, true);
    txtMobileNo.onGotFocus = [this] { common::HighlightText(txtMobileNo); };
    txtMobileNo.onLostFocus = [this] { common::UnhighlightText(txtMobileNo); };
}

void frmPartyMaster::startNew() {
    for (ui::TextBox* box : {&txtPartyCode, &txtPartyName, &txtAddress1, &txtAddress2, &txtMobileNo})
        box->setEnabled(true);
    for (ui::TextBox* box : {&txtPartyCode, &txtPartyName, &txtAddress1, &txtAddress2}) box->setText({});
    cboBCode.setFocus();
}

void frmPartyMaster::pickRow(const std::string& code) {
    txtAddress1.setEnabled(true);
    txtAddress2.setEnabled(true);
    common::gRecordset = gMainConnection->query(kSelectCode, {code});
    if (!common::gRecordset.eof()) {
        txtAddress1.setText(common::gRecordset["Address1"].asText());
        txtAddress2.setText(common::gRecordset["Address2"].asText());
        txtMobileNo.setText(common::gRecordset["MobileNo"].asText());
        // A branch that is not listed leaves none chosen, so the save asks
        // for one instead of storing another branch.
        cboBCode.setListIndex(-1);
        SelectEntry(cboBCode, Trim(common::gRecordset["BranchCode"].asText()));
    }
    common::gRecordset = {};
}

std::vector<MasterFrame::Required> frmPartyMaster::requiredFields() {
    return {{cboBCode, cboBCode.text(), "Select Branch Code"},
            {txtPartyCode, txtPartyCode.text(), "Enter Party Code", true},
            {txtPartyName, txtPartyName.text(), "Enter Party Name"},
            {txtAddress1, txtAddress1.text(), "Enter Address1"},
            {txtAddress2, txtAddress2.text(), "Enter Address 2"}};
}

db::Params frmPartyMaster::rowValues() const {
    return {CodeText(txtPartyCode.text()), TrimName(txtPartyName.text()), Trim(txtAddress1.text()),
            Trim(txtAddress2.text()),  Trim(txtMobileNo.text()),      Trim(cboBCode.text()),
            gUserName,                 StampNow(app())};
}

void frmPartyMaster::insertRow(db::Connection& connection) { connection.execute(kInsert, rowValues()); }

void frmPartyMaster::updateRow(db::Connection& connection) {
    db::Params values = rowValues();
    values.emplace_back(oldCode());
    connection.execute(kUpdate, values);
}

MasterPrintLayout frmPartyMaster::printLayout() const {
    MasterPrintLayout print;
    print.title = "Party Details Report";
    print.titleIndent = 10;
    print.compactHeader = true;
    print.rule = std::string(119, '-');
    print.closingRule = std::string(84, '-');
    print.headingLine = "S.No  Party Code  Party Name" + std::string(22, ' ') + "Address" + std::string(13, ' ') +
                        "Mobile No";
    print.entriesPerPage = kPartiesPerPage;
    print.entryLines = [](long long counter, const db::Recordset& row) {
        return std::vector<std::string>{
            printing::NumberField(counter, 3) + "   " + printing::LeftField(row["PartyCode"].asText(), 10) + "  " +
                printing::LeftField(row["PartyName"].asText(), 30) + "  " + printing::LeftField(row["Address1"].asText(), 30) + " " +
                printing::LeftField(row["MobileNo"].asText(), 10),
            std::string(50, ' ') + printing::LeftField(row["Address2"].asText(), 30), std::string{}};
    };
    return print;
}

db::StoredQuery frmPartyMaster::storedRow() const {
    db::Params values = rowValues();
    values.resize(6);  // the stamps are the save's own
    return {kStored, values};
}

} // namespace despatchly::masters
