/*
 * Stands between the code under test and the administration connection, answering the server-time
 * query itself and passing other statements to the real connection. ServerClock swaps the wrapper
 * into gAdminConnection and its destructor puts the real connection back.
 */
#include "server_clock.h"

#include "common/shared_state.h"

#include <cctype>
#include <string_view>

namespace despatchly::testing {

namespace {

constexpr std::string_view kServerNow = "SELECT SERVER_NOW()";

// The word must be given in upper case, since only the statement's letters are raised before
// comparing.
bool startsWithWord(const std::string& sql, std::string_view word) {
    if (sql.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(sql[i])) != word[i]) return false;
    return true;
}

} // namespace

// The statement text reaches run() unchanged (no admin name is rewritten,
// "?" stays) and the real connection rewrites it for its engine.
ServerClockConnection::ServerClockConnection(std::unique_ptr<db::Connection> real)
    : Connection(real->dialect(), real->database(), db::StatementText(db::Engine::Sqlite, "NOADMIN", "noadmin")),
      real_(std::move(real)) {}

db::Connection::Result ServerClockConnection::run(const std::string& sql, const db::Params& params) {
    Result result;
    // Until setNow is called, the real server answers. The text must match exactly.
    if (now_ && sql == kServerNow) {
        result.columns = {"SERVER_NOW()"};
        result.rows = {{db::Value(*now_)}};
        return result;
    }
    // Transaction statements become calls on the real connection, so it opens and ends the
    // transaction itself.
    if (sql == dialect().beginTransaction()) {
        real_->BeginTrans();
    } else if (sql == "COMMIT") {
        real_->CommitTrans();
    } else if (sql == "ROLLBACK") {
        real_->RollbackTrans();
    } else if (startsWithWord(sql, "SELECT") || startsWithWord(sql, "WITH")) {
        db::Recordset rows = real_->query(sql, params);
        for (std::size_t i = 0; i < rows.fieldCount(); ++i) result.columns.push_back(rows.fieldName(i));
        result.rows = rows.rows();
    } else {
        result.affected = real_->execute(sql, params);
    }
    return result;
}

ServerClock::ServerClock() {
    auto clock = std::make_unique<ServerClockConnection>(std::move(common::gAdminConnection));
    // The raw pointer is taken before the move; it stays valid because moving a unique_ptr leaves
    // the object where it is.
    connection_ = clock.get();
    common::gAdminConnection = std::move(clock);
}

// The real connection is moved out first; the assignment then destroys the wrapper.
ServerClock::~ServerClock() { common::gAdminConnection = connection_->release(); }

} // namespace despatchly::testing
