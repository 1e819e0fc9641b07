#include "manifests/machine_lines.h"

#include "common/deletion_log.h"
#include "platform/db/lost_commit.h"
#include "shell/server_values.h"

namespace despatchly::manifests {

namespace {

constexpr int kListedLines = 100;

std::optional<MachineSave> FindDuplicate(db::Connection& connection, const db::DateTime& day,
                                         const MachineLine& line) {
    db::Recordset rows =
        connection.query("SELECT ManifestNo FROM Run_Manifest WHERE ConsignmentNo = ? AND Origin = ? AND "
                         "ManifestDate = ?",
                         {line.consignmentNo, line.origin, day});
    if (rows.eof())
        return std::nullopt;
    MachineSave duplicate;
    duplicate.result = MachineSave::Result::Duplicate;
    if (!rows.field(0).isNull())
        duplicate.manifestNo = rows.field(0).asInteger();
    return duplicate;
}

// The line a grid row shows, on this workstation.
constexpr std::string_view kRowLine =
    " WHERE ManifestDate = ? AND Origin = ? AND ConsignmentNo = ? AND SerialNo = ? AND MachineId = ?";

db::Params RowLineParams(const LineRef& line, const std::string& machine) {
    return {ManifestDay(line.key.date), line.origin, line.consignmentNo, line.key.serialNo, machine};
}

const std::string kEditedLine = "SELECT SerialNo FROM Run_Manifest" + std::string(kRowLine) +
                                " AND Weight = ? AND Status = ? AND Remarks = ? AND ModiUser = ?";
const std::string kDeletedLine = "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM Run_Manifest" + std::string(kRowLine) + ")";

} // namespace

std::optional<ParcelValues> ParcelLineOf(db::Connection& connection, const db::DateTime& date,
                                         const std::string& origin, std::int64_t consignmentNo) {
    db::Recordset rows = connection.query(
        "SELECT Weight, Status, Remarks FROM Run_HOTCManifest WHERE ConsignmentNo = ? AND Origin = ? AND "
        "ManifestDate = ?",
        {consignmentNo, origin, ManifestDay(date)});
    if (rows.eof())
        return std::nullopt;
    ParcelValues values;
    values.weight = rows.field(0).isNull() ? db::Decimal(0, 3) : rows.field(0).asDecimal(3);
    values.status = rows.field(1).isNull() ? "" : rows.field(1).asText();
    values.remarks = rows.field(2).isNull() ? "" : rows.field(2).asText();
    return values;
}

int NextMachineSerialNo(db::Connection& connection, const db::DateTime& date, const std::string& machine) {
    db::Recordset rows = connection.query(
        "SELECT MAX(SerialNo) FROM Run_Manifest WHERE ManifestDate = ? AND MachineId = ?", {ManifestDay(date), machine});
    return (rows.eof() || rows.field(0).isNull() ? 0 : int(rows.field(0).asInteger())) + 1;
}

db::Recordset MachineEntryLines(db::Connection& connection, const db::DateTime& date, const std::string& machine) {
    return connection.query(
        "SELECT SerialNo, Origin, ConsignmentNo, Weight, Status, Remarks FROM Run_Manifest WHERE ManifestDate = ? "
        "AND MachineId = ? ORDER BY SerialNo DESC, ManifestNo DESC LIMIT ?",
        {ManifestDay(date), machine, kListedLines});
}

MachineSave InsertMachineLine(db::Connection& connection, const db::DateTime& date, const MachineLine& line) {
    const db::DateTime day = ManifestDay(date);
    const db::DateTime now = shell::GetServerDate();
    db::Transaction transaction(connection);
    LockManifestLines(connection, ManifestKind::Document);
    if (auto duplicate = FindDuplicate(connection, day, line))
        return *duplicate;
    MachineSave save;
    save.serialNo = NextMachineSerialNo(connection, day, line.machineId);
    connection.execute(
        "INSERT INTO Run_Manifest (ManifestDate, Weight, Destination, Origin, ConsignmentNo, SerialNo, Remarks, "
        "Status, EntryTime, ManifestBy, MachineId, CreateUser, CreateDate) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {day, line.weight, line.origin.substr(0, 10), line.origin, line.consignmentNo, save.serialNo, line.remarks,
         line.status, line.entryTime, line.manifestBy, line.machineId, line.user, now});
    // A commit whose answer was lost is made once this PC's line is there
    // (the consignment stands once on the date's manifests).
    const std::string stored = "SELECT 1 FROM Run_Manifest" + std::string(kRowLine);
    db::CommitOrReadBack(connection, {stored, {day, line.origin, line.consignmentNo, save.serialNo, line.machineId}},
                         [&] { transaction.commit(); });
    return save;
}

MachineSave UpdateMachineLine(db::Connection& connection, const LineRef& edited, const std::string& machine,
                              const MachineLine& line, bool testDuplicate) {
    const db::DateTime day = ManifestDay(edited.key.date);
    const db::DateTime now = shell::GetServerDate();
    db::Transaction transaction(connection);
    LockManifestLines(connection, ManifestKind::Document);
    if (testDuplicate)
        if (auto duplicate = FindDuplicate(connection, day, line))
            return *duplicate;
    db::Params params{line.weight, line.origin, line.consignmentNo, line.status, line.remarks, line.user, now};
    const db::Params key = RowLineParams(edited, machine);
    params.insert(params.end(), key.begin(), key.end());
    MachineSave save;
    if (connection.execute("UPDATE Run_Manifest SET Weight = ?, Origin = ?, ConsignmentNo = ?, Status = ?, "
                           "Remarks = ?, ModiUser = ?, ModiDate = ?" +
                               std::string(kRowLine),
                           params) != 1) {
        save.result = MachineSave::Result::Gone;
        return save;
    }
    save.serialNo = edited.key.serialNo;
    // A commit whose answer was lost is made once the line holds what the
    // edit wrote.
    LineRef stored = edited;
    stored.origin = line.origin;
    stored.consignmentNo = line.consignmentNo;
    db::Params written = RowLineParams(stored, machine);
    written.insert(written.end(), {line.weight, line.status, line.remarks, line.user});
    db::CommitOrReadBack(connection, {kEditedLine, written}, [&] { transaction.commit(); });
    return save;
}

bool DeleteMachineLine(db::Connection& connection, const LineRef& line, const std::string& machine,
                       const std::string& entryType) {
    const db::DateTime day = ManifestDay(line.key.date);
    db::Transaction transaction(connection);
    LockManifestLines(connection, ManifestKind::Document);
    if (connection.execute("DELETE FROM Run_Manifest" + std::string(kRowLine), RowLineParams(line, machine)) == 0)
        return false;
    common::LogDeletedConsignment(day, line.origin, double(line.consignmentNo),
                                  "Consignment No " + std::to_string(line.consignmentNo), entryType);
    // Only this screen's lines (those without a manifest number) close up:
    // the document screen's lines keep the serials of their manifests.
    db::Recordset highest = connection.query("SELECT MAX(SerialNo) FROM Run_Manifest WHERE ManifestDate = ? AND "
                                             "MachineId = ? AND ManifestNo IS NULL",
                                             {day, machine});
    const int top = highest.eof() || highest.field(0).isNull() ? 0 : int(highest.field(0).asInteger());
    // Upwards, so no two lines ever share a serial on the way.
    for (int serial = line.key.serialNo + 1; serial <= top; ++serial)
        connection.execute("UPDATE Run_Manifest SET SerialNo = ? WHERE ManifestDate = ? AND MachineId = ? AND "
                           "ManifestNo IS NULL AND SerialNo = ?",
                           {serial - 1, day, machine, serial});
    // A commit whose answer was lost is made once the line is gone.
    db::CommitOrReadBack(connection, {kDeletedLine, RowLineParams(line, machine)}, [&] { transaction.commit(); });
    return true;
}

} // namespace despatchly::manifests
