// PostcardEntryCount: the post cards of a period counted by reason, local
// (the consignment's origin is the station's own branch code) and other.
// It replaces the rows of the PC that runs it only.

#include "platform/db/connection.h"
#include "server/routines/routines.h"

#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kRoutine = "PostcardEntryCount";

constexpr std::string_view kClear = "DELETE FROM PostcardEntryCount_temp WHERE PCName = CLIENT_HOST()";

const std::string& fill() {
    static const std::string cards = "SELECT COUNT(*) FROM PostCardEntry p WHERE p.PostCardReason = r.ReasonName "
                                     "AND p.EntryDate >= ? AND p.EntryDate <= ? AND ";
    static const std::string local = "EXISTS (SELECT 1 FROM VERURORAZIRIRE..BranchMaster b "
                                     "WHERE b.MainBranch = 1 AND b.BranchCode = p.Orgin)";
    static const std::string sql = "INSERT INTO PostcardEntryCount_temp (PCName, Reason, Locals, Others) "
                                   "SELECT CLIENT_HOST(), r.ReasonName, (" +
                                   cards + local + "), (" + cards + "NOT " + local +
                                   ") FROM (SELECT DISTINCT ReasonName FROM PostCardReasonMaster) r";
    return sql;
}

db::Recordset postCardCounts(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kRoutine, p, 2);
    const db::DateTime from = dateInput(kRoutine, p, 0).dateOnly();
    const db::DateTime to = dateInput(kRoutine, p, 1).dateOnly();
    db::Transaction transaction(connection, db::Transaction::Mode::JoinOpen);
    connection.execute(kClear);
    connection.execute(fill(), {from, to, from, to});
    transaction.commit();
    return {};
}

} // namespace

void installPostCardRoutines(db::RoutineRegistry& registry) { registry.add(kRoutine, postCardCounts); }

} // namespace despatchly::server
