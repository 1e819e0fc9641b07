#include "platform/db/lost_commit.h"

namespace despatchly::db {

Recordset SettleLostCommit(Connection& connection, const DbError& lost, const Connection::Statement& stored) {
    Recordset found;
    try {
        found = connection.query(stored.sql, stored.params);
    } catch (const DbError&) {
        throw lost;
    }
    if (found.eof())
        throw DbError(DbError::Code::ConnectionLost, kLostNothingSaved);
    return found;
}

std::string FailedSaveText(std::string_view failed, const DbError& error, std::string_view after) {
    if (error.code() == DbError::Code::OutcomeUnknown)
        return error.what();
    return std::string(failed) + error.what() + std::string(after);
}

} // namespace despatchly::db
