#include "local/local_manifest_lines.h"

#include "platform/db/recordset.h"

namespace despatchly::local {

namespace {

constexpr std::string_view kTakeLock =
    "INSERT INTO Run_LocalManifestLock (LockName, Taken) VALUES (?, 1) "
    "ON CONFLICT (LockName) DO UPDATE SET Taken = Run_LocalManifestLock.Taken + 1";

std::string lockName(const db::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return std::string("LMF ") + text;
}

} // namespace

void LockManifestDate(db::Connection& month, const db::DateTime& date) {
    month.execute(kTakeLock, {lockName(date)});
}

bool OnLocalManifest(db::Connection& month, const db::DateTime& date, const std::string& origin,
                     std::int64_t consignmentNo) {
    db::Recordset rows =
        month.query("SELECT COUNT(*) FROM Run_LocalManifest WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?",
                    {consignmentNo, origin, date.dateOnly()});
    return rows.field(0).asInteger() > 0;
}

int HighestSerialNo(db::Connection& month, const db::DateTime& date, const std::string& branch) {
    db::Recordset rows = month.query(
        "SELECT MAX(SerialNo) FROM Run_LocalManifest WHERE ManifestDate = ? AND BranchCode = ?",
        {date.dateOnly(), branch});
    return rows.eof() || rows.field(0).isNull() ? 0 : static_cast<int>(rows.field(0).asInteger());
}

long long CountLines(db::Connection& month, const db::DateTime& date, const std::string& branch) {
    db::Recordset rows = month.query("SELECT COUNT(*) FROM Run_LocalManifest WHERE ManifestDate = ? AND BranchCode = ?",
                                     {date.dateOnly(), branch});
    return rows.field(0).asInteger();
}

std::optional<int> NewestSerialOfMachine(db::Connection& month, const db::DateTime& date, const std::string& branch,
                                         const std::string& machineId) {
    db::Recordset rows = month.query(
        "SELECT MAX(SerialNo) FROM Run_LocalManifest WHERE ManifestDate = ? AND BranchCode = ? AND MachineId = ?",
        {date.dateOnly(), branch, machineId});
    if (rows.eof() || rows.field(0).isNull())
        return std::nullopt;
    return static_cast<int>(rows.field(0).asInteger());
}

std::vector<ListedLine> MachineLines(db::Connection& month, const db::DateTime& date, const std::string& branch,
                                     const std::string& machineId, int limit) {
    std::string sql =
        "SELECT SerialNo, Origin, ConsignmentNo, BranchCode, Weight, Remarks, DOC_STATUS FROM Run_LocalManifest "
        "WHERE ManifestDate = ? AND BranchCode = ? AND MachineId = ? ORDER BY SerialNo DESC";
    db::Params params{date.dateOnly(), branch, machineId};
    if (limit > 0) {
        sql += " LIMIT ?";
        params.push_back(limit);
    }
    std::vector<ListedLine> lines;
    for (db::Recordset rows = month.query(sql, params); !rows.eof(); rows.moveNext())
        lines.push_back({static_cast<int>(rows.field(0).asInteger()), rows.field(1).asText(),
                         rows.field(2).asInteger(), rows.field(3).asText(),
                         rows.field(4).isNull() ? 0.0 : rows.field(4).asDouble(), rows.field(5).asText(),
                         rows.field(6).asText()});
    return lines;
}

std::optional<int> AddLocalManifestLine(db::Connection& month, const LocalManifestLine& line,
                                        const std::string& machineId, const std::string& user,
                                        const db::DateTime& now) {
    db::Transaction transaction(month);
    LockManifestDate(month, line.date);
    if (OnLocalManifest(month, line.date, line.origin, line.consignmentNo))
        return std::nullopt;
    const int serial = HighestSerialNo(month, line.date, line.branch) + 1;
    month.execute("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, Weight, "
                  "Remarks, MachineId, CreateUser, CreateDate, DOC_STATUS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {line.date.dateOnly(), line.origin, line.consignmentNo, line.branch, serial,
                   db::Decimal::fromDouble(line.weight, 3), line.remarks, machineId, user, now, line.status});
    transaction.commit();
    return serial;
}

} // namespace despatchly::local
