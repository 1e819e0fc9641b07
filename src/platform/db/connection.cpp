#include "platform/db/connection.h"

#include "platform/db/engines.h"
#include "platform/db/error.h"

namespace despatchly::db {

Connection::Connection(const Dialect& dialect, std::string database, StatementText text)
    : dialect_(dialect), database_(std::move(database)), text_(std::move(text)) {}

std::unique_ptr<Connection> Connection::open(const ServerSettings& settings, std::string_view database,
                                             std::chrono::seconds timeout) {
    requireValidDatabaseName(database);
    requireValidDatabaseName(settings.adminDatabase);
    if (settings.engine == Engine::Sqlite)
        return detail::openSqlite(settings, database, timeout);
    return detail::openPostgres(settings, database, timeout);
}

Connection::Result Connection::prepareAndRun(std::string_view sql, const Params& params, long long& trips) {
    StatementText::Rewritten r = text_.rewrite(sql);
    if (r.placeholders != params.size())
        throw DbError(DbError::Code::Usage, "the statement has " + std::to_string(r.placeholders) +
                                                " placeholders but " + std::to_string(params.size()) +
                                                " values were given");
    ++trips;
    return run(r.sql, params);
}

long long Connection::execute(std::string_view sql, const Params& params) {
    return prepareAndRun(sql, params, roundTrips_.writes).affected;
}

Recordset Connection::query(std::string_view sql, const Params& params) {
    Result r = prepareAndRun(sql, params, roundTrips_.reads);
    return Recordset(std::move(r.columns), std::move(r.rows));
}

void Connection::BeginTrans() {
    if (inTransaction_)
        throw DbError(DbError::Code::Usage, "a transaction is already open on the " + database_ + " connection");
    ++roundTrips_.transactions;
    run(std::string(dialect_.beginTransaction()), {});
    inTransaction_ = true;
}

void Connection::CommitTrans() {
    if (!inTransaction_)
        throw DbError(DbError::Code::Usage, "no transaction is open on the " + database_ + " connection");
    ++roundTrips_.transactions;
    try {
        run("COMMIT", {});
    } catch (...) {
        // A failed commit leaves nothing committed; end the transaction so
        // the connection stays usable.
        try {
            ++roundTrips_.transactions;
            run("ROLLBACK", {});
        } catch (...) {
        }
        inTransaction_ = false;
        throw;
    }
    inTransaction_ = false;
}

void Connection::RollbackTrans() {
    if (!inTransaction_)
        throw DbError(DbError::Code::Usage, "no transaction is open on the " + database_ + " connection");
    inTransaction_ = false;
    ++roundTrips_.transactions;
    run("ROLLBACK", {});
}

bool Connection::tableExists(std::string_view table) {
    return query(dialect_.tableExistsQuery(), {std::string(table)}).recordCount() > 0;
}

Transaction::Transaction(Connection& connection, Mode mode) : connection_(connection) {
    if (mode == Mode::JoinOpen && connection.inTransaction())
        return;
    connection_.BeginTrans();
    owns_ = true;
}

Transaction::~Transaction() {
    if (owns_ && !done_ && connection_.inTransaction()) {
        try {
            connection_.RollbackTrans();
        } catch (...) {
            // Nothing more can be done in a destructor; the engine drops an
            // unfinished transaction when the connection closes.
        }
    }
}

void Transaction::commit() {
    if (done_)
        throw DbError(DbError::Code::Usage, "the transaction was already committed");
    done_ = true;
    if (owns_)
        connection_.CommitTrans();
}

bool databaseExists(const ServerSettings& settings, std::string_view database) {
    if (!isValidDatabaseName(database))
        return false;
    if (settings.engine == Engine::Sqlite)
        return detail::sqliteDatabaseExists(settings, database);
    return detail::postgresDatabaseExists(settings, database);
}

void createEmptyDatabase(const ServerSettings& settings, std::string_view database) {
    requireValidDatabaseName(database);
    if (settings.engine == Engine::Sqlite)
        detail::createSqliteDatabase(settings, database);
    else
        detail::createPostgresDatabase(settings, database);
}

void dropDatabase(const ServerSettings& settings, std::string_view database) {
    requireValidDatabaseName(database);
    if (settings.engine == Engine::Sqlite)
        detail::dropSqliteDatabase(settings, database);
    else
        detail::dropPostgresDatabase(settings, database);
}

} // namespace despatchly::db
