#pragma once

// A commit whose answer the lost connection took with it
// (DbError::Code::OutcomeUnknown): the work's own rows, read back on the
// connection opened again, tell whether it was made.

#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace despatchly::db {

// Called with the OutcomeUnknown error: `stored` (a select that finds a row
// only once the work was committed) runs on a new connection. It returns
// when the work was made; when it was not, it throws ConnectionLost saying
// nothing was saved; when the read fails too, `lost` is thrown again.
void SettleLostCommit(Connection& connection, const DbError& lost, const Connection::Statement& stored);

// Runs `commit`; an answer it lost is settled by `stored` as above, and
// false is returned then (the commit was made, its answers are gone). True
// when `commit` answered.
template <class Commit>
bool CommitOrReadBack(Connection& connection, const Connection::Statement& stored, Commit&& commit) {
    try {
        commit();
        return true;
    } catch (const DbError& error) {
        if (error.code() != DbError::Code::OutcomeUnknown)
            throw;
        SettleLostCommit(connection, error, stored);
        return false;
    }
}

} // namespace despatchly::db
