// Non-delivery reference numbers: sp_GetReferenceLimit gives the station's
// range, sp_AutoReferenceNo the next number of a range.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "server/routines/routines.h"

namespace despatchly::server {

namespace {

constexpr std::string_view kLimit = "sp_GetReferenceLimit";
constexpr std::string_view kNext = "sp_AutoReferenceNo";

constexpr std::string_view kReadLimit =
    "SELECT ReferenceStartNo, ReferenceEndNo FROM VERURORAZIRIRE..ReferenceNoMaster ORDER BY ReferenceStartNo";
// The last number is kept with the range in the administration database, so
// numbers stay unique across PCs and months; the UPDATE takes the row (or
// SQLite's write lock) for the rest of the transaction.
constexpr std::string_view kTakeReferenceNo =
    "UPDATE VERURORAZIRIRE..ReferenceNoMaster "
    "SET LastReferenceNo = CASE WHEN COALESCE(LastReferenceNo, 0) >= ? THEN LastReferenceNo + 1 ELSE ? END "
    "WHERE ReferenceStartNo = ? AND ReferenceEndNo = ? "
    "AND (CASE WHEN COALESCE(LastReferenceNo, 0) >= ? THEN LastReferenceNo + 1 ELSE ? END) <= ? "
    "RETURNING LastReferenceNo";
// A number the month's register already holds, or one typed by hand into the
// register of any month, is passed over, so the new action never collides
// with it.
constexpr std::string_view kNumberInRegister =
    "SELECT 1 FROM tab_NonDelivery WHERE ReferenceNo = ? "
    "UNION ALL SELECT 1 FROM VERURORAZIRIRE..ReferenceNoTyped WHERE ReferenceNo = ?";

// Out: the first and last number of the station's reference range. A
// station without one cannot hand out reference numbers: an error.
db::Recordset referenceLimit(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kLimit, p, 2);
    db::Recordset range = connection.query(kReadLimit);
    if (range.eof())
        throw db::DbError(db::DbError::Code::General,
                          "There is no non-delivery reference number range: ReferenceNoMaster is empty.");
    p[0].value = range.field(0).asDouble();
    p[1].value = range.field(1).asDouble();
    return {};
}

// Out: the next number of the range that no earlier call received. A range
// used up, or one that is not the station's, is an error: a number is never
// handed out twice.
db::Recordset nextReferenceNo(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kNext, p, 3);
    std::int64_t start = integerInput(kNext, p, 1);
    std::int64_t end = integerInput(kNext, p, 2);
    const std::int64_t number = TakeSeriesNumber(kNext, connection, [&] {
        for (;;) {
            db::Recordset taken = connection.query(kTakeReferenceNo, {start, start, start, end, start, start, end});
            if (taken.eof())
                throw db::DbError(db::DbError::Code::General,
                                  "The non-delivery reference numbers " + std::to_string(start) + " to " +
                                      std::to_string(end) + " are used up. Please Contact Your Administrator.");
            const std::int64_t candidate = taken.field(0).asInteger();
            if (connection.query(kNumberInRegister, {candidate, candidate}).eof()) return candidate;
        }
    });
    p[0].value = double(number);
    return {};
}

} // namespace

void installReferenceNumberRoutines(db::RoutineRegistry& registry) {
    registry.add(kLimit, referenceLimit);
    registry.add(kNext, nextReferenceNo);
}

} // namespace despatchly::server
