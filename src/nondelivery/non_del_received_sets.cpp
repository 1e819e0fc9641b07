#include "nondelivery/non_del_received_sets.h"

#include "platform/db/recordset.h"
#include "server/routines/received_sets.h"

namespace despatchly::nondelivery {

namespace {

const std::string& notReceivedSql() {
    static const std::string sql = std::string("SELECT d.Origin, d.ConsignmentNo, d.ReasonCode, m.BranchCode, "
                                               "d.RunsheetNo, d.DRSNo ") +
                                   server::received::kLinesWithHeader +
                                   "WHERE d.RunsheetDate = ? AND m.BranchCode = ?" +
                                   server::received::NotReceivedConditions() + " ORDER BY d.Origin, d.ConsignmentNo";
    return sql;
}

constexpr const char* kReceiptColumns =
    "SELECT r.SerialNo, r.Origin, r.ConsignmentNo, r.ReceivedBy, r.Remarks, r.Doc_Status "
    "FROM Run_NonDel_Received_Details r WHERE r.Received_Date = ? AND r.BranchCode = ?";

std::vector<ListedReceipt> receipts(db::Connection& month, const std::string& sql, const db::DateTime& date,
                                    const std::string& branch) {
    std::vector<ListedReceipt> listed;
    for (db::Recordset rows = month.query(sql, {date.dateOnly(), branch}); !rows.eof(); rows.moveNext())
        listed.push_back({static_cast<int>(rows.field(0).asInteger()), rows.field(1).asText(), rows.field(2).asText(),
                          rows.field(3).asText(), rows.field(4).asText(), rows.field(5).asText()});
    return listed;
}

} // namespace

std::vector<NotReceivedLine> NotReceivedLines(db::Connection& month, const db::DateTime& date,
                                              const std::string& branch) {
    std::vector<NotReceivedLine> lines;
    for (db::Recordset rows = month.query(notReceivedSql(), {date.dateOnly(), branch}); !rows.eof(); rows.moveNext())
        lines.push_back({rows.field(0).asText(), rows.field(1).asText(), rows.field(2).asText(),
                         rows.field(3).asText(), rows.field(4).asText(), rows.field(5).asText()});
    return lines;
}

std::vector<ListedReceipt> ExcessReceipts(db::Connection& month, const db::DateTime& date, const std::string& branch) {
    static const std::string sql =
        std::string(kReceiptColumns) + server::received::ExcessConditions() + " ORDER BY r.SerialNo";
    return receipts(month, sql, date, branch);
}

std::vector<ListedReceipt> ReturnedReceipts(db::Connection& month, const db::DateTime& date,
                                            const std::string& branch) {
    static const std::string sql = std::string(kReceiptColumns) + " AND r.Doc_Status = 'Return' ORDER BY r.SerialNo";
    return receipts(month, sql, date, branch);
}

} // namespace despatchly::nondelivery
