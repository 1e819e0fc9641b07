/*
 * Corrects lines already stored in a register, addressing each by date, branch and serial. The
 * edit, the delete and the move each open a transaction and take the date's lock before they test
 * or number anything, so the serials they read stay valid until the commit. Where a line leaves
 * its place, the later serials of that branch are closed up in the same transaction. Edit and
 * delete also hand the commit a query that can tell from the stored rows whether it took effect.
 */
#include "local/local_manifest_corrections.h"

#include "common/deletion_log.h"
#include "platform/db/lost_commit.h"
#include "platform/db/recordset.h"

namespace despatchly::local {

EditResult EditLocalLine(const LineTable& table, db::Connection& month, const LineAddress& line,
                         const LocalManifestLine& values, bool codeChanged, const std::string& user,
                         const db::DateTime& now) {
    db::Transaction transaction(month);
    LockRegisterDate(table, month, line.date);
    // An unchanged code skips the test because the line being edited would itself be counted as
    // the duplicate.
    if (codeChanged &&
        AlreadyListed(table, month, line.date, values.branch, values.origin, values.consignmentNo))
        return EditResult::Duplicate;
    db::Params params{values.origin, values.consignmentNo, db::Decimal::fromDouble(values.weight, 3), values.remarks,
                      values.branch, values.status, user, now};
    std::string sql = "UPDATE ";
    sql += table.name;
    sql += " SET Origin = ?, ConsignmentNo = ?, Weight = ?, Remarks = ?, BranchCode = ?, DOC_STATUS = ?, "
           "ModiUser = ?, ModiDate = ?";
    // The line under its serial holding what the update wrote, for a commit
    // whose answer was lost.
    std::string edited = "SELECT 1 FROM ";
    edited += table.name;
    edited += " WHERE Origin = ? AND ConsignmentNo = ? AND Weight = ? AND Remarks = ? AND BranchCode = ? "
              "AND DOC_STATUS = ? AND ModiUser = ? AND ModiDate = ?";
    // The type goes in as the ninth value of both statements, after the eight common ones and
    // before the address, so the placeholders and the values stay in step.
    if (table.misroute) {
        sql += ", MisrouteType = ?";
        edited += " AND MisrouteType = ?";
        params.push_back(values.type);
    }
    sql += " WHERE ManifestDate = ? AND BranchCode = ? AND SerialNo = ?";
    edited += " AND ManifestDate = ? AND SerialNo = ?";
    // Copied before the address is added, because the two statements end differently. The update
    // finds the line by its old branch, while the read-back already has the new branch among the
    // written values and needs only date and serial.
    db::Params editedParams = params;
    editedParams.insert(editedParams.end(), {line.date.dateOnly(), line.serialNo});
    for (db::Value value : db::Params{line.date.dateOnly(), line.branch, line.serialNo})
        params.push_back(std::move(value));
    const long long changed = month.execute(sql, params);
    if (changed == 0)
        return EditResult::Gone;
    db::CommitOrReadBack(month, {edited, std::move(editedParams)}, [&] { transaction.commit(); });
    return EditResult::Saved;
}

bool DeleteLocalLine(const LineTable& table, db::Connection& month, const LineAddress& line,
                     const std::string& origin, std::int64_t consignmentNo, const std::string& entryType) {
    db::Transaction transaction(month);
    LockRegisterDate(table, month, line.date);
    common::LogDeletedConsignment(line.date.dateOnly(), origin, static_cast<double>(consignmentNo), "", entryType);
    std::string sql = "DELETE FROM ";
    sql += table.name;
    sql += " WHERE ManifestDate = ? AND BranchCode = ? AND SerialNo = ?";
    if (month.execute(sql, {line.date.dateOnly(), line.branch, line.serialNo}) == 0)
        return false;
    // Deleting serial 3 of 1 to 5 turns 4 into 3 and 5 into 4.
    CloseUpSerials(table, month, line.date, line.branch, line.serialNo);
    // The serials closed up, so a lost commit answer is settled by the
    // consignment being gone from the date and branch.
    std::string gone = "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM ";
    gone += table.name;
    gone += " WHERE ManifestDate = ? AND BranchCode = ? AND Origin = ? AND ConsignmentNo = ?)";
    db::CommitOrReadBack(month, {gone, {line.date.dateOnly(), line.branch, origin, consignmentNo}},
                         [&] { transaction.commit(); });
    return true;
}

// Reads the local manifest only. With lines in several branches the lowest branch code wins, then
// the lowest serial; no line gives nullopt.
std::optional<std::string> ConsignmentBranch(db::Connection& month, const db::DateTime& date,
                                             const std::string& origin, std::int64_t consignmentNo) {
    db::Recordset rows = month.query("SELECT BranchCode FROM Run_LocalManifest WHERE ConsignmentNo = ? AND Origin = ? "
                                     "AND ManifestDate = ? ORDER BY BranchCode, SerialNo",
                                     {consignmentNo, origin, date.dateOnly()});
    if (rows.eof())
        return std::nullopt;
    return rows.field(0).asText();
}

int MoveConsignmentToBranch(db::Connection& month, const db::DateTime& date, const std::string& origin,
                            std::int64_t consignmentNo, const std::string& branch) {
    db::Transaction transaction(month);
    LockRegisterDate(kManifestLines, month, date);
    struct Placed {
        std::string branch;
        int serialNo;
    };
    std::vector<Placed> lines;
    for (db::Recordset rows = month.query("SELECT BranchCode, SerialNo FROM Run_LocalManifest WHERE ConsignmentNo = ? "
                                          "AND Origin = ? AND ManifestDate = ? ORDER BY SerialNo DESC",
                                          {consignmentNo, origin, date.dateOnly()});
         !rows.eof(); rows.moveNext())
        lines.push_back({rows.field(0).asText(), static_cast<int>(rows.field(1).asInteger())});
    int moved = 0;
    for (const Placed& line : lines) {
        if (line.branch == branch)
            continue;
        // Read anew for each line, since the previous move raised it. If the target ends at 4, two
        // moved lines become 5 and 6.
        const int serial = HighestSerialNo(kManifestLines, month, date, branch) + 1;
        month.execute("UPDATE Run_LocalManifest SET BranchCode = ?, SerialNo = ? WHERE ManifestDate = ? "
                      "AND BranchCode = ? AND SerialNo = ?",
                      {branch, serial, date.dateOnly(), line.branch, line.serialNo});
        // Must follow the update. Closing up first would bring the next line down to this serial,
        // and the update would then match both.
        CloseUpSerials(kManifestLines, month, date, line.branch, line.serialNo);
        ++moved;
    }
    transaction.commit();
    return moved;
}

} // namespace despatchly::local
