// sp_Auto_LASER_INVOICENO: the next number of a named number series of the
// administration database (manifest, dummy POD, manual run sheet and invoice
// numbers).

#include "platform/db/connection.h"
#include "server/routines/routines.h"

namespace despatchly::server {

namespace {

constexpr std::string_view kName = "sp_Auto_LASER_INVOICENO";

// One statement takes the next number and writes it back: PostgreSQL locks
// the counter row for the rest of the transaction and SQLite's transaction
// holds the write lock from its start, so no two calls on any PC get the
// same number. A series that is not set up (no row, a 0 range) or is used up
// changes nothing and gives no row.
constexpr std::string_view kTakeNextNumber =
    "UPDATE VERURORAZIRIRE..NumberSeriesMaster "
    "SET LastNo = COALESCE(LastNo, StartNo - 1) + 1 "
    "WHERE BranchCode = ? AND SeriesName = ? AND StartNo > 0 AND COALESCE(LastNo, StartNo - 1) < EndNo "
    "RETURNING LastNo";

// Inputs: the branch argument ("MO") and the series name. One row whose
// first column is the number; 0 when the series has no number left.
db::Recordset nextSeriesNumber(db::Connection& connection, std::vector<db::Parameter>& parameters) {
    requireParameterCount(kName, parameters, 2);
    std::string branch = textInput(kName, parameters, 0);
    std::string series = textInput(kName, parameters, 1);
    const std::int64_t number = TakeSeriesNumber(kName, connection, [&] {
        db::Recordset taken = connection.query(kTakeNextNumber, {branch, series});
        return taken.eof() ? std::int64_t(0) : taken.field(0).asInteger();
    });
    return db::Recordset({"NextNo"}, {{db::Value(number)}});
}

} // namespace

void installNumberSeriesRoutines(db::RoutineRegistry& registry) { registry.add(kName, nextSeriesNumber); }

} // namespace despatchly::server
