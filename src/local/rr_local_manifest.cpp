/*
 * Lists the documents a branch sent back with reason RR, and turns them into local manifest lines
 * for that branch. Both functions pick the documents by the same status and reason constants. The
 * generating step shares the register lock and the serial numbering with the other code that
 * writes manifest lines, so its lines continue the branch's existing sequence.
 */
#include "local/rr_local_manifest.h"

#include "local/local_manifest_lines.h"
#include "platform/db/lost_commit.h"

namespace despatchly::local {

namespace {

constexpr const char* kToBranch = "To Branch";
constexpr const char* kReturnReason = "RR";
constexpr double kWeightWithoutLine = 0.25;

} // namespace

db::Recordset RrDocuments(db::Connection& month, const db::DateTime& receivedDate, const std::string& branch) {
    // ROW_NUMBER uses the same order as the closing ORDER BY, so SlNo runs 1, 2, 3 down the
    // result.
    std::string sql = "SELECT ROW_NUMBER() OVER (ORDER BY BranchCode, Origin, ConsignmentNo) AS \"SlNo\", "
                      "Origin AS \"Origin\", ConsignmentNo AS \"Con_No\", Doc_Status AS \"Doc_Status\", "
                      "ReasonCode AS \"ReasonCode\" FROM Run_NonDel_Received_Details "
                      "WHERE Received_Date = ? AND Doc_Status = ? AND ReasonCode = ?";
    db::Params params{receivedDate.dateOnly(), kToBranch, kReturnReason};
    // The extra condition and its parameter are added together, and last, because the parameters
    // fill the question marks in order.
    if (!branch.empty()) {
        sql += " AND BranchCode = ?";
        params.push_back(branch);
    }
    sql += " ORDER BY BranchCode, Origin, ConsignmentNo";
    return month.query(sql, params);
}

int GenerateRrLocalManifest(db::Connection& month, const db::DateTime& receivedDate,
                            const db::DateTime& manifestDate, const std::string& branch,
                            const std::string& machineId, const std::string& user, const db::DateTime& now) {
    db::Transaction transaction(month);
    // Taken inside the transaction and before the query, so no other holder of the lock can add a
    // line between the NOT EXISTS test and the inserts.
    LockRegisterDate(kManifestLines, month, manifestDate);
    // DISTINCT makes one line of a document received twice that day. NOT EXISTS looks at every
    // branch, so a second run for the same dates skips what the first one wrote. The first two
    // parameters are both the received date, one for the run sheet weight and one for the
    // receipts.
    db::Recordset documents = month.query(
        "SELECT r.Origin, r.ConsignmentNo, (SELECT d.Weight FROM RunsheetDetails d WHERE d.RunsheetDate = ? "
        "AND d.Origin = r.Origin AND d.ConsignmentNo = r.ConsignmentNo ORDER BY d.RunsheetNo LIMIT 1) "
        "FROM (SELECT DISTINCT Origin, ConsignmentNo FROM Run_NonDel_Received_Details WHERE Received_Date = ? "
        "AND Doc_Status = ? AND ReasonCode = ? AND BranchCode = ?) r "
        "WHERE NOT EXISTS (SELECT 1 FROM Run_LocalManifest m WHERE m.ManifestDate = ? AND m.Origin = r.Origin "
        "AND m.ConsignmentNo = r.ConsignmentNo) ORDER BY r.Origin, r.ConsignmentNo",
        {receivedDate.dateOnly(), receivedDate.dateOnly(), kToBranch, kReturnReason, branch, manifestDate.dateOnly()});
    int written = 0;
    for (; !documents.eof(); documents.moveNext()) {
        // Null both when no run sheet line was found and when the line found has no weight.
        const db::Value& weight = documents.field(2);
        // Read again for each document, as the transaction sees its own inserts: from a highest
        // serial of 7 the lines get 8 and 9, and an empty branch starts at 1.
        const int serial = HighestSerialNo(kManifestLines, month, manifestDate, branch) + 1;
        month.execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, "
                      "Weight, Remarks, MachineId, CreateUser, CreateDate, DOC_STATUS) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {manifestDate.dateOnly(), documents.field(0).asText(), documents.field(1), branch, serial,
                       db::Decimal::fromDouble(weight.isNull() ? kWeightWithoutLine : weight.asDouble(), 3),
                       "Automation", machineId, user, now, "Normal"});
        ++written;
    }
    // A commit whose answer was lost is made once one of these lines is
    // there: they are written together or not at all.
    const db::Connection::Statement stored{
        "SELECT 1 FROM Run_LocalManifest WHERE ManifestDate = ? AND BranchCode = ? AND MachineId = ? "
        "AND CreateDate = ? AND Remarks = 'Automation'",
        {manifestDate.dateOnly(), branch, machineId, now}};
    // With nothing written there is no line to look for afterwards, so the commit is made without
    // the read-back.
    if (written > 0)
        db::CommitOrReadBack(month, stored, [&] { transaction.commit(); });
    else
        transaction.commit();
    return written;
}

} // namespace despatchly::local
