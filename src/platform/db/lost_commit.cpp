/*
 * Finds out whether a commit without an answer was made, by looking for the rows it would have
 * left. RowsHeld builds the select for a save of many rows, and SettleLostCommit runs such a
 * select and turns its answer into rows or an error. FailedSaveText words what is still unsettled
 * after that.
 */
#include "platform/db/lost_commit.h"

#include <cstdint>
#include <iterator>

namespace despatchly::db {

Recordset SettleLostCommit(Connection& connection, const DbError& lost, const Connection::Statement& stored) {
    Recordset found;
    try {
        found = connection.query(stored.sql, stored.params);
    } catch (const DbError&) {
        // The read's own error could claim that nothing was changed, which is not known here.
        throw lost;
    }
    if (found.eof())
        throw DbError(DbError::Code::ConnectionLost, kLostNothingSaved);
    return found;
}

namespace {

// "SUM(...)" of the rows `match` picks for each of `rows`, the parameters
// added in order.
std::string CountOf(std::string_view match, const std::vector<Params>& rows, Params& params) {
    std::string any;
    for (const Params& row : rows) {
        any += (any.empty() ? "(" : " OR (") + std::string(match) + ")";
        params.insert(params.end(), row.begin(), row.end());
    }
    // With no rows to pick, "1 = 0" keeps the CASE valid and counts 0. SUM over an empty scope is
    // Null, which would fail `gone = 0`, hence the COALESCE.
    return "COALESCE(SUM(CASE WHEN " + (any.empty() ? std::string("1 = 0") : any) + " THEN 1 ELSE 0 END), 0)";
}

} // namespace

StoredQuery RowsHeld(std::string_view table, std::string_view scope, Params scopeParams, std::string_view match,
                     const std::vector<Params>& held, const std::vector<Params>& gone) {
    // The counts' parameters come before the scope's in the text.
    Params params;
    std::string counts = CountOf(match, held, params) + " AS held, ";
    counts += CountOf(match, gone, params) + " AS gone";
    params.insert(params.end(), std::make_move_iterator(scopeParams.begin()),
                  std::make_move_iterator(scopeParams.end()));
    // Each `held` entry must pick one row of its own within the scope: the same key given twice
    // counts 1 against a size of 2, and the select finds nothing.
    params.emplace_back(static_cast<std::int64_t>(held.size()));
    return {"SELECT 1 FROM (SELECT " + counts + " FROM " + std::string(table) + " WHERE " + std::string(scope) +
                ") c WHERE held = ? AND gone = 0",
            std::move(params)};
}

std::string FailedSaveText(std::string_view failed, const DbError& error, std::string_view after) {
    if (error.code() == DbError::Code::OutcomeUnknown)
        return error.what();
    return std::string(failed) + error.what() + std::string(after);
}

} // namespace despatchly::db
