#include "platform/db/lost_commit.h"

namespace despatchly::db {

void SettleLostCommit(Connection& connection, const DbError& lost, const Connection::Statement& stored) {
    bool found = false;
    try {
        found = !connection.query(stored.sql, stored.params).eof();
    } catch (const DbError&) {
        throw lost;
    }
    if (!found)
        throw DbError(DbError::Code::ConnectionLost, kLostNothingSaved);
}

} // namespace despatchly::db
