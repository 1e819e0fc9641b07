#include "local/local_manifest_corrections.h"

#include "common/deletion_log.h"
#include "platform/db/recordset.h"

namespace despatchly::local {

namespace {

// Every later line of the date and branch one serial down.
void closeUp(db::Connection& month, const db::DateTime& date, const std::string& branch, int serialNo) {
    month.execute("UPDATE Run_LocalManifest SET SerialNo = SerialNo - 1 WHERE ManifestDate = ? AND BranchCode = ? "
                  "AND SerialNo > ?",
                  {date.dateOnly(), branch, serialNo});
}

} // namespace

EditResult EditLocalManifestLine(db::Connection& month, const LineAddress& line, const LocalManifestLine& values,
                                 bool codeChanged, const std::string& user, const db::DateTime& now) {
    db::Transaction transaction(month);
    LockManifestDate(month, line.date);
    if (codeChanged && OnLocalManifest(month, line.date, values.origin, values.consignmentNo))
        return EditResult::Duplicate;
    const long long changed = month.execute(
        "UPDATE Run_LocalManifest SET Origin = ?, ConsignmentNo = ?, Weight = ?, Remarks = ?, BranchCode = ?, "
        "DOC_STATUS = ?, ModiUser = ?, ModiDate = ? WHERE ManifestDate = ? AND BranchCode = ? AND SerialNo = ?",
        {values.origin, values.consignmentNo, db::Decimal::fromDouble(values.weight, 3), values.remarks,
         values.branch, values.status, user, now, line.date.dateOnly(), line.branch, line.serialNo});
    if (changed == 0)
        return EditResult::Gone;
    transaction.commit();
    return EditResult::Saved;
}

bool DeleteLocalManifestLine(db::Connection& month, const LineAddress& line, const std::string& origin,
                             std::int64_t consignmentNo, const std::string& entryType) {
    db::Transaction transaction(month);
    LockManifestDate(month, line.date);
    common::LogDeletedConsignment(line.date.dateOnly(), origin, static_cast<double>(consignmentNo), "", entryType);
    if (month.execute("DELETE FROM Run_LocalManifest WHERE ManifestDate = ? AND BranchCode = ? AND SerialNo = ?",
                      {line.date.dateOnly(), line.branch, line.serialNo}) == 0)
        return false;
    closeUp(month, line.date, line.branch, line.serialNo);
    transaction.commit();
    return true;
}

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
    LockManifestDate(month, date);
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
        const int serial = HighestSerialNo(month, date, branch) + 1;
        month.execute("UPDATE Run_LocalManifest SET BranchCode = ?, SerialNo = ? WHERE ManifestDate = ? "
                      "AND BranchCode = ? AND SerialNo = ?",
                      {branch, serial, date.dateOnly(), line.branch, line.serialNo});
        closeUp(month, date, line.branch, line.serialNo);
        ++moved;
    }
    transaction.commit();
    return moved;
}

} // namespace despatchly::local
