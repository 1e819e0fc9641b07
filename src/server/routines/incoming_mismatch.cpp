// Incoming_Mismatch_Rpt: the incoming manifest lines, documents and
// parcels, of one manifest date whose consignment stands neither on a run
// sheet line of the run sheet period nor on an outgoing manifest line of the
// outgoing manifest period. It replaces the rows of the run of the program
// that runs it only (work_rows.h).

#include "platform/db/connection.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"

#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kRoutine = "Incoming_Mismatch_Rpt";

constexpr std::string_view kTable = "Run_IMF_Mismatch";

// The lines of one manifest table; the dates bound in the order IMF date,
// run sheet from and to, outgoing manifest from and to.
std::string linesOf(const db::Dialect& dialect, const char* table) {
    const std::string origin = dialect.asTextColumn("trim(i.Origin)");
    return std::string("SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), i.ManifestDate, "
                       "COALESCE(i.Destination, ''), i.SerialNo, i.Origin, "
                       "i.ConsignmentNo, COALESCE(i.Weight, 0), i.Status, i.Remarks, i.MachineId, "
                       "COALESCE(i.ManifestBy, i.CreateUser), i.CreateDate FROM ") +
           table +
           " i WHERE i.ManifestDate = ? AND NOT EXISTS (SELECT 1 FROM RunsheetDetails r WHERE r.ConsignmentNo = "
           "i.ConsignmentNo AND " +
           dialect.asTextColumn("trim(r.Origin)") + " = " + origin +
           " AND r.RunsheetDate >= ? AND r.RunsheetDate <= ?) "
           "AND NOT EXISTS (SELECT 1 FROM Manifest o WHERE o.ConsignmentNo = i.ConsignmentNo AND " +
           dialect.asTextColumn("trim(o.Origin)") + " = " + origin +
           " AND o.ManifestDate >= ? AND o.ManifestDate <= ?)";
}

std::string fill(const db::Dialect& dialect) {
    return "INSERT INTO Run_IMF_Mismatch (MachineName, RunKey, FilledAt, ManifestDate, Destination, SerialNo, "
           "Origin, ConsignmentNo, Weight, Status, Remarks, MachineId, CreateUser, EntryTime) " +
           linesOf(dialect, "Run_Manifest") + " UNION ALL " + linesOf(dialect, "Run_HOTCManifest");
}

db::Recordset incomingMismatch(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kRoutine, p, 5);
    db::Params dates;
    for (std::size_t i = 0; i < 5; ++i) dates.emplace_back(dateInput(kRoutine, p, i).dateOnly());
    db::Params both = dates;
    both.insert(both.end(), dates.begin(), dates.end());
    RefillRunRows(connection, kTable, [&] { connection.execute(fill(connection.dialect()), both); });
    return {};
}

} // namespace

void installIncomingMismatchRoutines(db::RoutineRegistry& registry) { registry.add(kRoutine, incomingMismatch); }

} // namespace despatchly::server
