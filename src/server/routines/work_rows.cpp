#include "server/routines/work_rows.h"

#include <string>

namespace despatchly::server {

void RefillRunRows(db::Connection& connection, std::string_view table, const std::function<void()>& fill) {
    // The table's name is one of the program's own.
    const std::string from = "DELETE FROM " + std::string(table);
    connection.execute(from + " WHERE FilledAt < (SELECT ADD_DAYS(SERVER_NOW(), -1))");
    db::Transaction transaction(connection, db::Transaction::Mode::JoinOpen);
    connection.execute(from + " WHERE RunKey = CLIENT_RUN()");
    fill();
    transaction.commit();
}

} // namespace despatchly::server
