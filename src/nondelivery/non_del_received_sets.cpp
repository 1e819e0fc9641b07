/*
 * Reads from the month's database the run sheet lines whose documents did not come back, and the
 * receipts that are in excess or returned. Each query is put together from the condition texts of
 * server::received, so the lists share one meaning of a line that is received or not delivered.
 * Rows are copied by column position into plain structs, which ties the order of a SELECT to the
 * order of the struct's fields. The report also matches its lines in memory against the pending
 * entries of the date, which it loads first.
 */
#include "nondelivery/non_del_received_sets.h"

#include "common/text_fields.h"
#include "platform/db/recordset.h"
#include "platform/ui/text.h"
#include "server/routines/received_sets.h"

#include <cstdio>
#include <map>
#include <utility>

namespace despatchly::nondelivery {

namespace {

// Put together on the first call and kept. The placeholders are the date, then the branch, and
// NotReceivedLines reads the six columns by position, so a column added in the middle would shift
// the fields after it.
const std::string& notReceivedSql() {
    static const std::string sql = std::string("SELECT d.Origin, d.ConsignmentNo, d.ReasonCode, m.BranchCode, "
                                               "d.RunsheetNo, d.DRSNo ") +
                                   server::received::kLinesWithHeader +
                                   "WHERE d.RunsheetDate = ? AND m.BranchCode = ?" +
                                   server::received::NotReceivedConditions() + " ORDER BY d.Origin, d.ConsignmentNo";
    return sql;
}

// Ends inside the WHERE clause, so that a caller can append further conditions and its ORDER BY.
// The text added must bring no placeholder of its own, as receipts() binds just the date and the
// branch.
constexpr const char* kReceiptColumns =
    "SELECT r.SerialNo, r.Origin, r.ConsignmentNo, r.ReceivedBy, r.Remarks, r.Doc_Status "
    "FROM Run_NonDel_Received_Details r WHERE r.Received_Date = ? AND r.BranchCode = ?";

std::vector<ListedReceipt> receipts(db::Connection& month, const std::string& sql, const db::DateTime& date,
                                    const std::string& branch) {
    std::vector<ListedReceipt> listed;
    // dateOnly() drops the time of day, since the dates are compared for equality.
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

namespace {

// With a branch the text has a second placeholder, and the sort by branch falls away because one
// branch is left. RS_COUNT has no date condition: a consignment with lines on three days counts 3
// on each of them. The last NOT EXISTS drops a consignment that has a "DE" line on the same date,
// whichever run sheet holds it.
std::string reportSql(bool oneBranch) {
    using namespace server::received;
    return std::string("SELECT d.Origin, d.ConsignmentNo, d.ReasonCode, m.BranchCode, d.RunsheetNo, d.SerialNo, "
                       "d.AreaCode, d.EntryTime, d.PODScanTime, d.DRSNo, (SELECT COUNT(*) FROM RunsheetDetails c "
                       "WHERE c.ConsignmentNo = d.ConsignmentNo AND c.Origin = d.Origin) AS RS_COUNT ") +
           kLinesWithHeader + "WHERE d.RunsheetDate = ?" + (oneBranch ? " AND m.BranchCode = ?" : "") + " AND " +
           NonDeliveryLine("d") + " AND NOT " + kLineReceived +
           " AND NOT EXISTS (SELECT 1 FROM RunsheetDetails x WHERE x.RunsheetDate = d.RunsheetDate "
           "AND x.ConsignmentNo = d.ConsignmentNo AND x.Origin = d.Origin AND x.ReasonCode = 'DE') ORDER BY " +
           (oneBranch ? "" : "m.BranchCode, ") + "d.RunsheetNo, d.Origin, d.ConsignmentNo";
}

// Entries without a CreateDate are left out, as they have no time of day to compare with a line's.
constexpr const char* kPendingEntries =
    "SELECT Origin, ConsignmentNo, CreateDate FROM PendingDoc WHERE PendingDate = ? AND CreateDate IS NOT NULL";

// The time of day as "HH:MM:SS:mmm", the text form entry times are kept in.
std::string timeText(const db::DateTime& time) {
    // The text takes 12 characters and its end mark. Zero padding gives each part a fixed width,
    // so comparing texts compares times: "09:59:00:000" sorts before "10:00:00:000".
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:%03d", time.hour, time.minute, time.second, time.millisecond);
    return text;
}

// Origins compare as the database compares text: without case or trailing
// blanks.
std::string originKey(const std::string& origin) { return ui::asciiUpper(common::Trim(origin)); }

} // namespace

// Works in two passes: the pending entries go into a map by origin and number, then each line
// looks itself up there. This takes one query for the pending entries instead of one per line.
std::vector<ReportedLine> NotReceivedReportLines(db::Connection& month, const db::DateTime& date,
                                                 const std::string& branch) {
    // The latest entry time of day of each consignment's pending entries.
    std::map<std::pair<std::string, std::string>, std::string> pending;
    for (db::Recordset rows = month.query(kPendingEntries, {date.dateOnly()}); !rows.eof(); rows.moveNext()) {
        // A key seen for the first time starts as an empty text, which is less than any time, so
        // its first entry always wins the max below.
        std::string& latest = pending[{originKey(rows.field(0).asText()), rows.field(1).asText()}];
        latest = std::max(latest, timeText(rows.field(2).asDateTime()));
    }
    static const std::string all = reportSql(false), one = reportSql(true);
    // The number of values must match the text chosen below: one for all branches, two when a
    // branch is given.
    db::Params params{date.dateOnly()};
    if (!branch.empty())
        params.push_back(branch);
    std::vector<ReportedLine> lines;
    for (db::Recordset rows = month.query(branch.empty() ? all : one, params); !rows.eof(); rows.moveNext()) {
        ReportedLine line{rows.field(0).asText(), rows.field(1).asText(), rows.field(2).asText(),
                          rows.field(3).asText(), rows.field(4).asText(), rows.field(5).asText(),
                          rows.field(6).asText(), rows.field(7).asText(), rows.field(8).asText(),
                          rows.field(9).asText(), rows.field(10).isNull() ? 0 : rows.field(10).asInteger()};
        const auto entry = pending.find({originKey(line.origin), line.consignmentNo});
        // Both sides are texts of the same form. A pending entry of "14:30:00:000" covers a line
        // entered at "11:15:00:000" but not one entered at "15:00:00:000"; equal times count as
        // covered.
        line.inPendingEntry = entry != pending.end() && entry->second >= line.entryTime;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace despatchly::nondelivery
