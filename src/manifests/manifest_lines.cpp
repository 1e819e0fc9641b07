#include "manifests/manifest_lines.h"

#include "common/deletion_log.h"
#include "platform/db/command.h"
#include "platform/db/lost_commit.h"

namespace despatchly::manifests {

namespace {

// The lock row of each kind; the upsert holds the row (PostgreSQL) or the
// transaction already holds the database's write lock (SQLite).
constexpr std::string_view kTakeLock =
    "INSERT INTO Run_ManifestLock (LockName, Taken) VALUES (?, 1) "
    "ON CONFLICT (LockName) DO UPDATE SET Taken = Run_ManifestLock.Taken + 1";
const std::string kTakeLockForTurn = std::string(kTakeLock) + " RETURNING Taken";

constexpr std::string_view kOnAnyManifest =
    "SELECT IMF_Type, ManifestNo, BranchCode FROM VW_IMF_DOC_HOTC_DETAILS "
    "WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?";

// The day's manifest of a sending station, read from its first line alone
// (every line of it carries the number).
constexpr const char* kFirstManifestOfStation =
    " WHERE ManifestDate = ? AND Destination = ? AND ManifestNo IS NOT NULL ORDER BY ManifestNo LIMIT 1";

constexpr const char* kSeriesRoutine = "VERURORAZIRIRE..sp_Auto_LASER_INVOICENO";
constexpr const char* kSeriesBranch = "MO";

std::string table(ManifestKind kind) { return ManifestTable(kind); }

std::optional<ExistingLine> existingOf(const db::Recordset& rows) {
    if (rows.eof())
        return std::nullopt;
    return ExistingLine{rows.field(0).asText(), rows.field(1).isNull() ? 0 : rows.field(1).asInteger(),
                        rows.field(2).asText()};
}

// The WHERE condition that finds a LineRef's line, and its values in order.
std::string LineRefCondition() {
    return " WHERE ManifestDate = ? AND ManifestNo = ? AND Destination = ? AND SerialNo = ? AND Origin = ? "
           "AND ConsignmentNo = ?";
}

db::Params LineRefParams(const LineRef& line) {
    return {ManifestDay(line.key.date), line.key.manifestNo, line.key.destination, line.key.serialNo, line.origin,
            line.consignmentNo};
}

} // namespace

const char* ManifestTable(ManifestKind kind) {
    return kind == ManifestKind::Document ? "Run_Manifest" : "Run_HOTCManifest";
}

const char* ManifestSeries(ManifestKind kind) {
    return kind == ManifestKind::Document ? "RUN-DOC-MANIFEST" : "HOTC-MANIFEST";
}

db::DateTime ManifestDay(const db::DateTime& date) { return date.dateOnly(); }

void LockManifestLines(db::Connection& connection, ManifestKind kind) {
    connection.execute(kTakeLock, {ManifestTable(kind)});
}

db::Connection::Statement ManifestLock(ManifestKind kind) { return {kTakeLockForTurn, {ManifestTable(kind)}, true}; }

std::int64_t LockTurnOf(const db::Recordset& answer) { return answer.eof() ? 0 : answer.field(0).asInteger(); }

db::Connection::Statement ManifestNoLookup(ManifestKind kind, const db::DateTime& date, const std::string& destination) {
    static const std::string texts[] = {
        "SELECT ManifestNo FROM " + table(ManifestKind::Document) + kFirstManifestOfStation,
        "SELECT ManifestNo FROM " + table(ManifestKind::Parcel) + kFirstManifestOfStation};
    return {texts[kind == ManifestKind::Document ? 0 : 1], {ManifestDay(date), destination}};
}

std::optional<std::int64_t> ManifestNoOf(const db::Recordset& rows) {
    if (rows.eof())
        return std::nullopt;
    return rows.field(0).asInteger();
}

std::optional<std::int64_t> FindManifestNo(db::Connection& connection, ManifestKind kind, const db::DateTime& date,
                                           const std::string& destination) {
    const db::Connection::Statement lookup = ManifestNoLookup(kind, date, destination);
    return ManifestNoOf(connection.query(lookup.sql, lookup.params));
}

std::int64_t TakeManifestNumber(db::Connection& connection, ManifestKind kind) {
    db::Command series(connection, kSeriesRoutine);
    series.addInput("Branch", db::Value::Kind::Text, kSeriesBranch)
        .addInput("Series", db::Value::Kind::Text, ManifestSeries(kind));
    db::Recordset result = series.execute();
    return result.eof() || result.field(0).isNull() ? 0 : result.field(0).asInteger();
}

db::Connection::Statement HighestSerialLookup(ManifestKind kind, const db::DateTime& date, std::int64_t manifestNo,
                                              const std::string& destination) {
    static const std::string texts[] = {
        "SELECT MAX(SerialNo) FROM " + table(ManifestKind::Document) +
            " WHERE ManifestNo = ? AND Destination = ? AND ManifestDate = ?",
        "SELECT MAX(SerialNo) FROM " + table(ManifestKind::Parcel) +
            " WHERE ManifestNo = ? AND Destination = ? AND ManifestDate = ?"};
    return {texts[kind == ManifestKind::Document ? 0 : 1], {manifestNo, destination, ManifestDay(date)}};
}

int HighestSerialOf(const db::Recordset& rows) {
    return rows.eof() || rows.field(0).isNull() ? 0 : int(rows.field(0).asInteger());
}

int HighestSerialNo(db::Connection& connection, ManifestKind kind, const db::DateTime& date, std::int64_t manifestNo,
                    const std::string& destination) {
    const db::Connection::Statement lookup = HighestSerialLookup(kind, date, manifestNo, destination);
    return HighestSerialOf(connection.query(lookup.sql, lookup.params));
}

db::Connection::Statement OnAnyManifestLookup(const db::DateTime& date, const std::string& origin,
                                              std::int64_t consignmentNo) {
    return {kOnAnyManifest, {consignmentNo, origin, ManifestDay(date)}};
}

std::optional<ExistingLine> ExistingLineOf(const db::Recordset& rows) { return existingOf(rows); }

std::optional<ExistingLine> FindOnAnyManifest(db::Connection& connection, const db::DateTime& date,
                                              const std::string& origin, std::int64_t consignmentNo) {
    return existingOf(connection.query(kOnAnyManifest, {consignmentNo, origin, ManifestDay(date)}));
}

db::Connection::Statement OnManifestOfKindLookup(ManifestKind kind, const db::DateTime& date,
                                                 const std::string& origin, std::int64_t consignmentNo) {
    static const std::string texts[] = {
        "SELECT 'DOC', ManifestNo, BranchCode FROM " + table(ManifestKind::Document) +
            " WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?",
        "SELECT 'HOTC', ManifestNo, BranchCode FROM " + table(ManifestKind::Parcel) +
            " WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?"};
    return {texts[kind == ManifestKind::Document ? 0 : 1], {consignmentNo, origin, ManifestDay(date)}};
}

std::optional<ExistingLine> FindOnManifestOfKind(db::Connection& connection, ManifestKind kind,
                                                 const db::DateTime& date, const std::string& origin,
                                                 std::int64_t consignmentNo) {
    const db::Connection::Statement lookup = OnManifestOfKindLookup(kind, date, origin, consignmentNo);
    return existingOf(connection.query(lookup.sql, lookup.params));
}

long long UpdateLine(db::Connection& connection, std::string_view update, db::Params values, const LineRef& line) {
    const db::Params key = LineRefParams(line);
    values.insert(values.end(), key.begin(), key.end());
    return connection.execute(std::string(update) + LineRefCondition(), values);
}

std::string EditedLineText(ManifestKind kind, std::string_view written) {
    return "SELECT SerialNo FROM " + table(kind) + LineRefCondition() + " AND " + std::string(written);
}

db::Connection::Statement EditedLineLookup(std::string_view text, const LineRef& edited, const std::string& origin,
                                           std::int64_t consignmentNo, db::Params written) {
    LineRef now = edited;
    now.origin = origin;
    now.consignmentNo = consignmentNo;
    db::Params params = LineRefParams(now);
    params.insert(params.end(), written.begin(), written.end());
    return {text, std::move(params)};
}

bool DeleteLine(db::Connection& connection, ManifestKind kind, const LineRef& line, const std::string& entryType) {
    db::Transaction transaction(connection);
    LockManifestLines(connection, kind);
    const LineKey& key = line.key;
    const db::DateTime day = ManifestDay(key.date);
    if (connection.execute("DELETE FROM " + table(kind) + LineRefCondition(), LineRefParams(line)) == 0)
        return false;
    common::LogDeletedConsignment(day, line.origin, double(line.consignmentNo),
                                  "ManifestNo " + std::to_string(key.manifestNo), entryType);
    const int highest = HighestSerialNo(connection, kind, day, key.manifestNo, key.destination);
    const std::string move = "UPDATE " + table(kind) +
                             " SET SerialNo = ? WHERE ManifestDate = ? AND ManifestNo = ? AND Destination = ? "
                             "AND SerialNo = ?";
    // Upwards, so no two lines ever share a serial on the way.
    for (int serial = key.serialNo + 1; serial <= highest; ++serial)
        connection.execute(move, {serial - 1, day, key.manifestNo, key.destination, serial});
    // A commit whose answer was lost is made once the line is gone.
    static const std::string gone[] = {
        "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM " + table(ManifestKind::Document) + LineRefCondition() + ")",
        "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM " + table(ManifestKind::Parcel) + LineRefCondition() + ")"};
    db::CommitOrReadBack(connection, {gone[kind == ManifestKind::Document ? 0 : 1], LineRefParams(line)},
                         [&] { transaction.commit(); });
    return true;
}

} // namespace despatchly::manifests
