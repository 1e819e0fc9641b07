// The run sheet lines of a period against the incoming manifests.
// IMF_Runsheet_Wgt_Mismatch: each line beside the weight of its
// consignment on the incoming manifests, document lines first, then parcel
// lines. RUNSHEET_IMF_MISMATCH_DETAILS: the lines whose consignment stands
// on no incoming manifest line of the month. Each replaces the rows of the
// run of the program that runs it only (work_rows.h), so two PCs comparing
// different periods each read their own.

#include "platform/db/connection.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"

#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kRoutine = "IMF_Runsheet_Wgt_Mismatch";
constexpr std::string_view kMissingRoutine = "RUNSHEET_IMF_MISMATCH_DETAILS";

constexpr std::string_view kPairs = "IMF_TEMP";
constexpr std::string_view kMissing = "tbl_Runsheet_IMF_Mismatch_Temp";

// The manifest line's origin against the run sheet line's, both trimmed and
// compared as the columns compare.
std::string sameOrigin(const db::Dialect& dialect) {
    return dialect.asTextColumn("trim(i.Origin)") + " = " + dialect.asTextColumn("trim(d.Origin)");
}

std::string onManifest(const db::Dialect& dialect, const char* table) {
    return std::string("EXISTS (SELECT 1 FROM ") + table + " i WHERE i.ConsignmentNo = d.ConsignmentNo AND " +
           sameOrigin(dialect) + ")";
}

std::string fillMissing(const db::Dialect& dialect) {
    return "INSERT INTO tbl_Runsheet_IMF_Mismatch_Temp (MachineName, RunKey, FilledAt, RunsheetDate, AreaCode, "
           "StaffCode, Origin, ConsignmentNo, Weight, RUNSHEETNO, Bar_RSNo, PageNo, BranchCode) "
           "SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), d.RunsheetDate, COALESCE(d.AreaCode, ''), "
           "COALESCE(d.StaffCode, ''), d.Origin, "
           "d.ConsignmentNo, COALESCE(d.Weight, 0), d.RunsheetNo, d.Bar_RSNo, d.PageNo, d.BranchCode "
           "FROM RunsheetDetails d WHERE d.RunsheetDate >= ? AND d.RunsheetDate <= ? AND NOT " +
           onManifest(dialect, "Run_Manifest") + " AND NOT " + onManifest(dialect, "Run_HOTCManifest");
}

// The weight of the consignment's lines in one manifest table: the largest,
// where it stands on several.
std::string manifestWeight(const db::Dialect& dialect, const char* table) {
    return std::string("(SELECT MAX(i.Weight) FROM ") + table + " i WHERE i.ConsignmentNo = d.ConsignmentNo AND " +
           sameOrigin(dialect) + ")";
}

std::string fill(const db::Dialect& dialect) {
    const std::string doc = manifestWeight(dialect, "Run_Manifest");
    const std::string hotc = manifestWeight(dialect, "Run_HOTCManifest");
    return "INSERT INTO IMF_TEMP (MachineName, RunKey, FilledAt, ROrigin, BranchCode, Runsheetdate, RUNSHEETNO, "
           "AreaCode, ConNo, DocType, Run_Weight, IMF_Weight) "
           "SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), d.Origin, COALESCE(m.BranchCode, d.BranchCode), "
           "d.RunsheetDate, d.RunsheetNo, "
           "d.AreaCode, trim(d.Origin) || CAST(d.ConsignmentNo AS TEXT), "
           "CASE WHEN " + doc + " IS NOT NULL THEN 'DOC' WHEN " + hotc + " IS NOT NULL THEN 'HOTC' END, "
           "COALESCE(d.Weight, 0), COALESCE(" + doc + ", " + hotc + ", 0) "
           "FROM RunsheetDetails d LEFT JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo "
           "AND m.RunsheetDate = d.RunsheetDate WHERE d.RunsheetDate >= ? AND d.RunsheetDate <= ?";
}

// Replaces this run's rows of `table` by those `fill` selects from the
// period of the two parameters.
db::Recordset refill(std::string_view routine, std::string_view table, const std::string& fill,
                     db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(routine, p, 2);
    const db::DateTime from = dateInput(routine, p, 0).dateOnly();
    const db::DateTime to = dateInput(routine, p, 1).dateOnly();
    RefillRunRows(connection, table, [&] { connection.execute(fill, {from, to}); });
    return {};
}

} // namespace

void installWeightMismatchRoutines(db::RoutineRegistry& registry) {
    registry.add(kRoutine, [](db::Connection& connection, std::vector<db::Parameter>& p) {
        return refill(kRoutine, kPairs, fill(connection.dialect()), connection, p);
    });
    registry.add(kMissingRoutine, [](db::Connection& connection, std::vector<db::Parameter>& p) {
        return refill(kMissingRoutine, kMissing, fillMissing(connection.dialect()), connection, p);
    });
}

} // namespace despatchly::server
