// Incoming_Cargo_OverAll_Report: the incoming parcel (HOTC) manifest lines
// of a period at or above a least weight, for the cargo cumulative report to
// price, in Incoming_Cargo_Cum_Rpt. It replaces the rows of the run of the
// program that runs it only (work_rows.h).

#include "platform/db/connection.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"

#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kRoutine = "Incoming_Cargo_OverAll_Report";

constexpr std::string_view kTable = "Incoming_Cargo_Cum_Rpt";

// An origin classed as an others destination is delivered at the outer
// rate, any other at the local one. Parameters: from, to, least weight.
constexpr std::string_view kFill =
    "INSERT INTO Incoming_Cargo_Cum_Rpt (MachineName, RunKey, FilledAt, ManifestDate, Origin, ConsignmentNo, Weight, "
    "Delvy_Type, NOPCS) SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), h.ManifestDate, h.Origin, "
    "h.ConsignmentNo, h.Weight, "
    "CASE WHEN EXISTS (SELECT 1 FROM CargoOtherDestination o WHERE trim(o.Origin) = trim(h.Origin)) "
    "THEN 'OUTER' ELSE 'LOCAL' END, h.NOOFPCS "
    "FROM Run_HOTCManifest h WHERE h.ManifestDate >= ? AND h.ManifestDate <= ? AND h.Weight >= ?";

db::Recordset incomingCargo(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kRoutine, p, 3);
    const db::DateTime from = dateInput(kRoutine, p, 0).dateOnly();
    const db::DateTime to = dateInput(kRoutine, p, 1).dateOnly();
    const db::Decimal leastWeight = decimalInput(kRoutine, p, 2);
    RefillRunRows(connection, kTable, [&] { connection.execute(kFill, {from, to, leastWeight}); });
    return {};
}

} // namespace

void installIncomingCargoRoutines(db::RoutineRegistry& registry) { registry.add(kRoutine, incomingCargo); }

} // namespace despatchly::server
