// Cargo_Amount_Calculation: the cargo consignments a branch delivered on a
// run sheet date, for the cargo amount calculation to price, in cargo_temp;
// Cargo_Amount_Calculation_Type: those of every branch of the date of one
// rate set, in cargo_Calc_temp. Each replaces the rows of the run of the
// program that runs it only (work_rows.h).

#include "platform/db/connection.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"

#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kBranchRoutine = "Cargo_Amount_Calculation";

constexpr std::string_view kTypeRoutine = "Cargo_Amount_Calculation_Type";

constexpr std::string_view kBranchTable = "cargo_temp";
constexpr std::string_view kByTypeTable = "cargo_Calc_temp";

// The delivered lines of a date's run sheets that came on an incoming
// parcel manifest line of at least the least weight, one row per
// consignment and run sheet branch: origin, number, weight, branch and the
// rate set it is priced at: "Others" for an origin classed so; else the
// active mapping of the run sheet's area; else the branch's own rate type
// when it names one set; else "Local". Parameters: [branch,] date, least
// weight.
std::string cargoOfTheDay(bool oneBranch) {
    return "SELECT d.Origin AS Origin, d.ConsignmentNo AS ConsignmentNo, MAX(h.Weight) AS Weight, "
           "m.BranchCode AS BranchCode, "
           "CASE WHEN EXISTS (SELECT 1 FROM CargoOtherDestination o WHERE o.Origin = d.Origin) THEN 'Others' "
           "ELSE COALESCE(MIN(trim(a.CargoType)), "
           "(SELECT MIN(trim(c.Type)) FROM CargoMaster c WHERE c.BranchCode = m.BranchCode "
           "AND trim(c.Type) IN ('Local', 'Others')), 'Local') END AS CargoType "
           "FROM RunsheetDetails d "
           "JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo AND m.RunsheetDate = d.RunsheetDate "
           "JOIN Run_HOTCManifest h ON h.Origin = d.Origin AND h.ConsignmentNo = d.ConsignmentNo "
           "LEFT JOIN Cargo_Area_Mapping a ON a.AreaCode = m.AreaCode AND a.ActiveStatus = 1 "
           "AND trim(a.CargoType) IN ('Local', 'Others') "
           "WHERE " + std::string(oneBranch ? "m.BranchCode = ? AND " : "") +
           "d.RunsheetDate = ? AND d.ReasonCode = 'DE' AND h.Weight >= ? "
           "GROUP BY d.Origin, d.ConsignmentNo, m.BranchCode";
}

const std::string& fillBranch() {
    static const std::string sql = "INSERT INTO cargo_temp (MACHINE_NAME, RunKey, FilledAt, origin, ConsignmentNo, "
                                   "Weight, CargoType) SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), t.Origin, "
                                   "t.ConsignmentNo, t.Weight, t.CargoType FROM (" +
                                   cargoOfTheDay(true) + ") t";
    return sql;
}

// Every branch's cargo of the day of one rate set (all when the rate type
// is empty).
const std::string& fillByType() {
    static const std::string sql =
        "INSERT INTO cargo_Calc_temp (MACHINE_NAME, RunKey, FilledAt, origin, ConsignmentNo, Weight, BranchCode, "
        "CargoType) SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), t.Origin, t.ConsignmentNo, t.Weight, "
        "t.BranchCode, t.CargoType FROM (" +
        cargoOfTheDay(false) + ") t WHERE ? = '' OR t.CargoType = ?";
    return sql;
}

db::Recordset branchCargo(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kBranchRoutine, p, 3);
    const std::string branch = optionalTextInput(p, 0);
    const db::DateTime date = dateInput(kBranchRoutine, p, 1).dateOnly();
    const db::Decimal leastWeight = decimalInput(kBranchRoutine, p, 2);
    RefillRunRows(connection, kBranchTable, [&] { connection.execute(fillBranch(), {branch, date, leastWeight}); });
    return {};
}

db::Recordset cargoByType(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kTypeRoutine, p, 3);
    const std::string type = optionalTextInput(p, 0);
    const db::DateTime date = dateInput(kTypeRoutine, p, 1).dateOnly();
    const db::Decimal leastWeight = decimalInput(kTypeRoutine, p, 2);
    RefillRunRows(connection, kByTypeTable, [&] { connection.execute(fillByType(), {date, leastWeight, type, type}); });
    return {};
}

} // namespace

void installCargoRoutines(db::RoutineRegistry& registry) {
    registry.add(kBranchRoutine, branchCargo);
    registry.add(kTypeRoutine, cargoByType);
}

} // namespace despatchly::server
