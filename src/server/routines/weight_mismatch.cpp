// IMF_Runsheet_Wgt_Mismatch: each run sheet line of a period beside the
// weight of its consignment on the incoming manifests, document lines
// first, then parcel lines. It replaces the rows of the PC that runs it
// only, in one transaction, so two PCs pairing different periods each read
// their own.

#include "platform/db/connection.h"
#include "server/routines/routines.h"

#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kRoutine = "IMF_Runsheet_Wgt_Mismatch";

constexpr std::string_view kClear = "DELETE FROM IMF_TEMP WHERE MachineName = CLIENT_HOST()";

// The weight of the consignment's lines in one manifest table: the largest,
// where it stands on several.
std::string manifestWeight(const char* table) {
    return std::string("(SELECT MAX(i.Weight) FROM ") + table +
           " i WHERE i.ConsignmentNo = d.ConsignmentNo AND trim(i.Origin) = trim(d.Origin))";
}

const std::string& fill() {
    static const std::string doc = manifestWeight("Run_Manifest");
    static const std::string hotc = manifestWeight("Run_HOTCManifest");
    static const std::string sql =
        "INSERT INTO IMF_TEMP (MachineName, ROrigin, BranchCode, Runsheetdate, RUNSHEETNO, AreaCode, ConNo, DocType, "
        "Run_Weight, IMF_Weight) "
        "SELECT CLIENT_HOST(), d.Origin, COALESCE(m.BranchCode, d.BranchCode), d.RunsheetDate, d.RunsheetNo, "
        "d.AreaCode, trim(d.Origin) || CAST(d.ConsignmentNo AS TEXT), "
        "CASE WHEN " + doc + " IS NOT NULL THEN 'DOC' WHEN " + hotc + " IS NOT NULL THEN 'HOTC' END, "
        "COALESCE(d.Weight, 0), COALESCE(" + doc + ", " + hotc + ", 0) "
        "FROM RunsheetDetails d LEFT JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo "
        "AND m.RunsheetDate = d.RunsheetDate WHERE d.RunsheetDate >= ? AND d.RunsheetDate <= ?";
    return sql;
}

db::Recordset pairWeights(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kRoutine, p, 2);
    const db::DateTime from = dateInput(kRoutine, p, 0).dateOnly();
    const db::DateTime to = dateInput(kRoutine, p, 1).dateOnly();
    db::Transaction transaction(connection, db::Transaction::Mode::JoinOpen);
    connection.execute(kClear);
    connection.execute(fill(), {from, to});
    transaction.commit();
    return {};
}

} // namespace

void installWeightMismatchRoutines(db::RoutineRegistry& registry) { registry.add(kRoutine, pairWeights); }

} // namespace despatchly::server
