// PostcardEntryCount: the post cards of a period counted by reason, local
// (the consignment's origin is the station's own branch code) and other.
// It replaces the rows of the run of the program that runs it only
// (work_rows.h).

#include "platform/db/connection.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"

#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kRoutine = "PostcardEntryCount";

constexpr std::string_view kTable = "PostcardEntryCount_temp";

const std::string& fill() {
    static const std::string cards = "SELECT COUNT(*) FROM PostCardEntry p WHERE p.PostCardReason = r.ReasonName "
                                     "AND p.EntryDate >= ? AND p.EntryDate <= ? AND ";
    static const std::string local = "EXISTS (SELECT 1 FROM VERURORAZIRIRE..BranchMaster b "
                                     "WHERE b.MainBranch = 1 AND b.BranchCode = p.Orgin)";
    static const std::string sql = "INSERT INTO PostcardEntryCount_temp (PCName, RunKey, FilledAt, Reason, Locals, "
                                   "Others) SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), r.ReasonName, (" +
                                   cards + local + "), (" + cards + "NOT " + local +
                                   ") FROM (SELECT DISTINCT ReasonName FROM PostCardReasonMaster) r";
    return sql;
}

db::Recordset postCardCounts(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kRoutine, p, 2);
    const db::DateTime from = dateInput(kRoutine, p, 0).dateOnly();
    const db::DateTime to = dateInput(kRoutine, p, 1).dateOnly();
    RefillRunRows(connection, kTable, [&] { connection.execute(fill(), {from, to, from, to}); });
    return {};
}

} // namespace

void installPostCardRoutines(db::RoutineRegistry& registry) { registry.add(kRoutine, postCardCounts); }

} // namespace despatchly::server
