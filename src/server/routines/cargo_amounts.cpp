// Cargo_Amount_Calculation: the cargo consignments a branch delivered on a
// run sheet date, for the cargo amount calculation to price. It replaces
// the rows of cargo_temp of the PC that runs it only.

#include "platform/db/connection.h"
#include "server/routines/routines.h"

#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kBranchRoutine = "Cargo_Amount_Calculation";

constexpr std::string_view kClearBranch = "DELETE FROM cargo_temp WHERE MACHINE_NAME = CLIENT_HOST()";

// The delivered lines of the date's run sheets that came on an incoming
// parcel manifest line of at least the least weight, one row per
// consignment. Its rate set: "Others" for an origin classed so; else the
// active mapping of the run sheet's area; else the branch's own rate type
// when it names one set; else "Local".
const std::string& fillBranch() {
    static const std::string sql =
        "INSERT INTO cargo_temp (MACHINE_NAME, origin, ConsignmentNo, Weight, CargoType) "
        "SELECT CLIENT_HOST(), d.Origin, d.ConsignmentNo, MAX(h.Weight), "
        "CASE WHEN EXISTS (SELECT 1 FROM CargoOtherDestination o WHERE o.Origin = d.Origin) THEN 'Others' "
        "ELSE COALESCE(MIN(trim(a.CargoType)), "
        "(SELECT MIN(trim(c.Type)) FROM CargoMaster c WHERE c.BranchCode = m.BranchCode "
        "AND trim(c.Type) IN ('Local', 'Others')), 'Local') END "
        "FROM RunsheetDetails d "
        "JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo AND m.RunsheetDate = d.RunsheetDate "
        "JOIN Run_HOTCManifest h ON h.Origin = d.Origin AND h.ConsignmentNo = d.ConsignmentNo "
        "LEFT JOIN Cargo_Area_Mapping a ON a.AreaCode = m.AreaCode AND a.ActiveStatus = 1 "
        "AND trim(a.CargoType) IN ('Local', 'Others') "
        "WHERE m.BranchCode = ? AND d.RunsheetDate = ? AND d.ReasonCode = 'DE' AND h.Weight >= ? "
        "GROUP BY d.Origin, d.ConsignmentNo, m.BranchCode";
    return sql;
}

db::Recordset branchCargo(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kBranchRoutine, p, 3);
    const std::string branch = optionalTextInput(p, 0);
    const db::DateTime date = dateInput(kBranchRoutine, p, 1).dateOnly();
    const double leastWeight = realInput(kBranchRoutine, p, 2);
    db::Transaction transaction(connection, db::Transaction::Mode::JoinOpen);
    connection.execute(kClearBranch);
    connection.execute(fillBranch(), {branch, date, leastWeight});
    transaction.commit();
    return {};
}

} // namespace

void installCargoRoutines(db::RoutineRegistry& registry) { registry.add(kBranchRoutine, branchCargo); }

} // namespace despatchly::server
