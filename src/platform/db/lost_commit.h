#pragma once

// A commit whose answer the lost connection took with it
// (DbError::Code::OutcomeUnknown): the work's own rows, read back on the
// connection opened again, tell whether it was made.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace despatchly::db {

// Called with the OutcomeUnknown error: `stored` (a select that finds a row
// only once the work was committed) runs on a new connection. It returns
// what it found when the work was made; when it was not, it throws
// ConnectionLost saying nothing was saved; when the read fails too, `lost`
// is thrown again.
Recordset SettleLostCommit(Connection& connection, const DbError& lost, const Connection::Statement& stored);

// Runs `commit`; an answer it lost is settled by `stored` as above, and the
// rows read back are returned then (the commit was made, its answers are
// gone). Nothing when `commit` answered.
template <class Commit>
std::optional<Recordset> CommitOrReadRows(Connection& connection, const Connection::Statement& stored,
                                          Commit&& commit) {
    try {
        commit();
        return std::nullopt;
    } catch (const DbError& error) {
        if (error.code() != DbError::Code::OutcomeUnknown)
            throw;
        return SettleLostCommit(connection, error, stored);
    }
}

// As CommitOrReadRows: true when `commit` answered, false when its lost
// answer was settled as made.
template <class Commit>
bool CommitOrReadBack(Connection& connection, const Connection::Statement& stored, Commit&& commit) {
    return !CommitOrReadRows(connection, stored, std::forward<Commit>(commit));
}

// A select, owning its text, for the read-back of a lost commit.
struct StoredQuery {
    std::string sql;
    Params params;
    Connection::Statement statement() const { return {sql, params}; }
};

// The read-back of a save of many rows: a select that finds a row once every
// `held` row is in `table` and no `gone` row is, among the rows of `scope`
// (a condition with its own parameters). Each row is picked by `match`, a
// condition on its key ("Origin = ? AND ConsignmentNo = ?") with the row's
// parameters.
StoredQuery RowsHeld(std::string_view table, std::string_view scope, Params scopeParams, std::string_view match,
                     const std::vector<Params>& held, const std::vector<Params>& gone = {});

// What a screen tells of a save that failed: `failed` ("The run sheet could
// not be saved: ") and `after` around the error's text. A commit whose
// answer was lost, and could not be read back, may have been made: it is
// told by its own text alone.
std::string FailedSaveText(std::string_view failed, const DbError& error, std::string_view after = {});

} // namespace despatchly::db
