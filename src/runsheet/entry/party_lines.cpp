/*
 * Runs the SQL for party look-ups, the party pick list, party creation, the COD master and the
 * unsaved lines a PC left behind. Party codes pass through common::CodeText both when searched for
 * and when stored, so the two sides compare in one form. The three single-party queries select the
 * same five columns in the same order, because partyOf reads them by position. DropStaleLines
 * opens a transaction of its own; the other functions leave that to their caller.
 */
#include "runsheet/entry/party_lines.h"

#include "common/deletion_log.h"
#include "common/text_fields.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_lists.h"

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kBranchParty =
    "SELECT PartyCode, PartyName, Address1, Address2, MobileNo FROM Run_PartyMaster WHERE PartyCode = ? "
    "AND BranchCode = ?";
constexpr std::string_view kParty =
    "SELECT PartyCode, PartyName, Address1, Address2, MobileNo FROM Run_PartyMaster WHERE PartyCode = ?";
constexpr std::string_view kNamedParty =
    "SELECT PartyCode, PartyName, Address1, Address2, MobileNo FROM Run_PartyMaster WHERE PartyName = ? "
    "ORDER BY PartyCode LIMIT 1";
constexpr std::string_view kPartyList =
    "SELECT PartyName, PartyCode FROM Run_PartyMaster WHERE BranchCode = ? ORDER BY PartyName, PartyCode";
constexpr std::string_view kAllParties =
    "SELECT PartyName, PartyCode FROM Run_PartyMaster ORDER BY PartyName, PartyCode";
constexpr std::string_view kCreatePlainParty =
    "INSERT INTO Run_PartyMaster (PartyCode, PartyName, Address1, Address2, CreateUser, CreateDate) "
    "VALUES (?, ?, ?, ?, ?, SERVER_NOW())";
constexpr std::string_view kCreateParty =
    "INSERT INTO Run_PartyMaster (PartyCode, PartyName, Address1, Address2, CreateUser, CreateDate, MobileNo, "
    "BranchCode) VALUES (?, ?, ?, ?, ?, SERVER_NOW(), ?, ?)";
// The first row a code was loaded with answers for it.
constexpr std::string_view kCodConsignment =
    "SELECT CONS_VALUE, ACT_WEIGHT, CONSIGNEE_PHONE, CONSIGNEE_NAME, CONSIGNEE_ADDRESS1, CONSIGNEE_ADDRESS2 "
    "FROM VERURORAZIRIRE..TBL_PRO_COD_MASTER WHERE CONSIGNMENT_NO = ? ORDER BY CodRowId LIMIT 1";
// RunsheetNo 0 with print status 0 picks the unsaved lines. The date is tested for being
// different, so a line dated after the given day matches as well.
constexpr std::string_view kStaleLines =
    "SELECT LineId, RunsheetDate, Origin, ConsignmentNo FROM RunsheetDetails WHERE MachineId = ? "
    "AND RunsheetMode = ? AND RunsheetDate <> ? AND RunsheetNo = 0 AND RunsheetPrintStatus = 0 ORDER BY LineId";
constexpr std::string_view kDropLine = "DELETE FROM RunsheetDetails WHERE LineId = ?";
// When the fourth parameter is 1 the run sheet number is not tested. Within the highest group the
// line with the highest serial number supplies the consignee.
constexpr std::string_view kLastGroup =
    "SELECT GroupNo, ConsigneeName FROM RunsheetDetails WHERE MachineId = ? AND RunsheetMode = ? "
    "AND RunsheetDate = ? AND (? = 1 OR RunsheetNo = ?) AND RunsheetPrintStatus = 0 "
    "ORDER BY GroupNo DESC, SerialNo DESC LIMIT 1";
// The remarks every deletion log entry of an unsaved line carries.
constexpr const char* kUnsavedRemarks = "RunsheetNo 0";

// Party and CodConsignment keep plain strings, so a null column and an empty one look the same to
// callers.
std::string text(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

// Reads only the current row, by column position; a change to the select lists of the party
// queries has to be matched here.
std::optional<Party> partyOf(db::Recordset row) {
    if (row.eof())
        return std::nullopt;
    return Party{text(row.field(0)), text(row.field(1)), text(row.field(2)), text(row.field(3)), text(row.field(4))};
}

} // namespace

std::optional<Party> FindBranchParty(db::Connection& month, const std::string& code, const std::string& branch) {
    return partyOf(month.query(kBranchParty, {common::CodeText(code), branch}));
}

std::optional<Party> FindParty(db::Connection& month, const std::string& code) {
    return partyOf(month.query(kParty, {common::CodeText(code)}));
}

// The name is compared as given: unlike a code it is not passed through CodeText, so callers trim
// it themselves.
std::optional<Party> FindNamedParty(db::Connection& month, const std::string& name) {
    return partyOf(month.query(kNamedParty, {name}));
}

int FillPartyList(db::Connection& month, ui::ListBox& list, const std::string& branch) {
    return FillPickList(list, month.query(kPartyList, {branch}));
}

int FillPartyList(db::Connection& month, ui::ListBox& list) { return FillPickList(list, month.query(kAllParties)); }

void CreateParty(db::Connection& month, const Party& party, const std::string& branch, const std::string& user) {
    month.execute(kCreateParty, {common::CodeText(party.code), party.name, party.address1, party.address2, user, party.mobile, branch});
}

// Neither branch nor mobile number is written, so a value in party.mobile is ignored by this
// overload.
void CreateParty(db::Connection& month, const Party& party, const std::string& user) {
    month.execute(kCreatePlainParty, {common::CodeText(party.code), party.name, party.address1, party.address2, user});
}

std::optional<CodConsignment> FindCodConsignment(db::Connection& month, const std::string& scannedCode) {
    db::Recordset row = month.query(kCodConsignment, {scannedCode});
    if (row.eof())
        return std::nullopt;
    CodConsignment cod;
    // A null leaves the default of 0, which has the same number of decimals as the value read
    // here: two for the amount, three for the weight.
    if (!row.field(0).isNull()) cod.amount = row.field(0).asDecimal(2);
    if (!row.field(1).isNull()) cod.weight = row.field(1).asDecimal(3);
    cod.phone = text(row.field(2));
    cod.consignee = text(row.field(3));
    cod.address1 = text(row.field(4));
    cod.address2 = text(row.field(5));
    return cod;
}

// Each stale line is logged and then deleted by its LineId, and the commit comes after the last
// one, so a failure part way through leaves the deletions uncommitted.
long long DropStaleLines(db::Connection& month, const PendingOwner& owner, const std::string& entryType) {
    db::Transaction transaction(month);
    long long dropped = 0;
    for (db::Recordset rows = month.query(kStaleLines, {owner.machine, owner.mode, owner.day.dateOnly()});
         !rows.eof(); rows.moveNext()) {
        common::LogDeletedConsignment(rows.field(1).asDateTime(), text(rows.field(2)),
                                      static_cast<double>(rows.field(3).asInteger()), kUnsavedRemarks, entryType);
        // Adds the rows really deleted: with three stale lines read, one of them already removed
        // by someone else, the result is 2.
        dropped += month.execute(kDropLine, {rows.field(0).asInteger()});
    }
    transaction.commit();
    return dropped;
}

PendingGroup LastConsigneeGroup(db::Connection& month, const PendingOwner& owner) {
    PendingGroup group;
    // The order must follow the placeholders of kLastGroup: machine, mode and day first, then the
    // two values for the run sheet number test that AddOwnerNumber appends.
    db::Params params{owner.machine, owner.mode, owner.day.dateOnly()};
    AddOwnerNumber(params, owner);
    db::Recordset row = month.query(kLastGroup, params);
    // No line and a null group number are treated alike and leave group 1 without a consignee.
    // Lines in groups 1, 2 and 2 give group 2.
    if (!row.eof() && !row.field(0).isNull()) {
        group.groupNo = static_cast<int>(row.field(0).asInteger());
        group.consignee = TrimBlanks(text(row.field(1)));
    }
    return group;
}

} // namespace despatchly::runsheet
