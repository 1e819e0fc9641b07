/*
 * Runs statements on a connection, counts their trips and keeps the transaction state, while the
 * derived engine classes do the actual sending through run and runAll. Each SQL text passes
 * through a cache that rewrites its placeholders and is checked against the number of values
 * before it is sent. Where the engine sends statements together, a begin is only noted in
 * beginWaiting_ and goes out ahead of the next statement, so commit and rollback must first see
 * whether it ever left. Transaction wraps this state in a scope, and the free functions at the end
 * pick the engine for work on whole databases.
 */
#include "platform/db/connection.h"

#include "platform/db/engines.h"
#include "platform/db/error.h"

namespace despatchly::db {

Connection::Connection(const Dialect& dialect, std::string database, StatementText text)
    : dialect_(dialect), database_(std::move(database)), texts_(std::move(text)) {}

std::unique_ptr<Connection> Connection::open(const ServerSettings& settings, std::string_view database,
                                             std::chrono::seconds timeout) {
    // The names are checked before either engine is chosen, the two from the settings included, so
    // a bad one fails here whichever database is being opened.
    requireValidDatabaseName(database);
    requireValidDatabaseName(settings.adminDatabase);
    requireValidDatabaseName(settings.accountsDatabase);
    if (settings.engine == Engine::Sqlite)
        return detail::openSqlite(settings, database, timeout);
    return detail::openPostgres(settings, database, timeout);
}

const std::string& Connection::rewritten(std::string_view sql, const Params& params) {
    const StatementText::Rewritten& r = texts_.of(sql);
    // A text with two placeholders and one value is refused here, before any trip is counted or
    // sent.
    if (r.placeholders != params.size())
        throw DbError(DbError::Code::Usage, "the statement has " + std::to_string(r.placeholders) +
                                                " placeholders but " + std::to_string(params.size()) +
                                                " values were given");
    return r.sql;
}

Connection::Result Connection::prepareAndRun(std::string_view sql, const Params& params, long long& trips) {
    // Tested first, so a statement tried from inside a row reader changes neither the counters nor
    // a waiting begin.
    if (inReader_)
        throw DbError(DbError::Code::Usage, "no statement can run while another statement's rows are read");
    const std::string& text = rewritten(sql, params);
    ++trips;
    if (!beginWaiting_)
        return run(text, params);
    // Cleared before sending: if the send fails, the begin may already have reached the engine,
    // and RollbackTrans must then send a real ROLLBACK.
    beginWaiting_ = false;
    static const Params kNone;
    std::vector<Result> results = runAll({{std::string(beginText()), &kNone}, {text, &params}});
    // The begin's result comes first and is dropped; the caller gets the result of its own
    // statement.
    return std::move(results.back());
}

std::vector<Connection::Result> Connection::runAll(const std::vector<Rewritten>& statements) {
    std::vector<Result> results;
    results.reserve(statements.size());
    for (const Rewritten& statement : statements)
        results.push_back(run(statement.sql, *statement.params));
    return results;
}

// With a begin waiting, two statements and a commit, four texts go out and four results come back.
// The first and last are removed so that the two left line up with the caller's statements.
std::vector<Connection::Result> Connection::sendAll(const std::vector<Statement>& statements, bool commit) {
    static const Params kNone;
    std::vector<Rewritten> texts;
    const bool begin = beginWaiting_;
    if (begin)
        texts.push_back({std::string(beginText()), &kNone});
    bool changes = false;
    for (const Statement& statement : statements) {
        texts.push_back({rewritten(statement.sql, statement.params), &statement.params});
        changes = changes || statement.changesRows;
    }
    if (commit)
        texts.push_back({"COMMIT", &kNone});
    // One trip is counted however many texts it carries; a begin or commit riding along adds
    // nothing to the transactions count.
    ++(changes ? roundTrips_.writes : roundTrips_.reads);
    // Comes after the loop on purpose. If a placeholder check throws there, the begin is still
    // marked as unsent and a failed commit knows it has nothing to roll back.
    beginWaiting_ = false;
    std::vector<Result> results = runAll(texts);
    if (begin)
        results.erase(results.begin());
    if (commit)
        results.pop_back();
    return results;
}

long long Connection::execute(std::string_view sql, const Params& params) {
    return prepareAndRun(sql, params, roundTrips_.writes).affected;
}

Recordset Connection::query(std::string_view sql, const Params& params) {
    Result r = prepareAndRun(sql, params, roundTrips_.reads);
    return Recordset(std::move(r.columns), std::move(r.rows));
}

Connection::RowsRead Connection::queryRows(std::string_view sql, const Params& params, const RowReader& reader) {
    // Clears the reader on every way out, exceptions included; otherwise the next plain query
    // would hand its rows to a reader that no longer exists.
    struct Reading {
        Connection& c;
        ~Reading() { c.reader_ = nullptr; }
    } reading{*this};
    reader_ = &reader;
    rowsRead_ = 0;
    Result r = prepareAndRun(sql, params, roundTrips_.reads);
    return {std::move(r.columns), rowsRead_};
}

void Connection::takeRow(Result& result, std::vector<Value>& row) {
    if (!reader_) {
        result.rows.push_back(std::move(row));
        return;
    }
    // Lowers the flag even when the reader throws, so the connection does not go on refusing
    // statements.
    struct InReader {
        bool& flag;
        ~InReader() { flag = false; }
    } inReader{inReader_};
    inReader_ = true;
    // The column index is built at the first row, when the columns are known, and reused for the
    // rest. A result without rows never builds it.
    if (rowsRead_++ == 0)
        readerIndex_ = ColumnIndex(result.columns);
    (*reader_)(Row(result.columns, readerIndex_, row));
}

std::vector<Recordset> Connection::recordsetsOf(std::vector<Result> results) {
    std::vector<Recordset> sets;
    sets.reserve(results.size());
    for (Result& r : results)
        sets.emplace_back(std::move(r.columns), std::move(r.rows));
    return sets;
}

std::vector<Recordset> Connection::send(const std::vector<Statement>& statements) {
    return recordsetsOf(sendAll(statements, false));
}

// On SQLite this gives "BEGIN IMMEDIATE" for AtBegin and "BEGIN" for AtFirstWrite; on PostgreSQL
// both give "BEGIN".
std::string_view Connection::beginText() const {
    // A plain begin takes no lock on either engine.
    return locking_ == Locking::AtFirstWrite ? "BEGIN" : dialect_.beginTransaction();
}

void Connection::BeginTrans(Locking locking) {
    if (inTransaction_)
        throw DbError(DbError::Code::Usage, "a transaction is already open on the " + database_ + " connection");
    // Stored before the begin is sent or put off, because beginText reads it, possibly not until
    // the first statement.
    locking_ = locking;
    if (sendsTogether()) {
        beginWaiting_ = true;
    } else {
        ++roundTrips_.transactions;
        run(std::string(beginText()), {});
    }
    // Set last, so a begin that throws leaves the connection outside any transaction.
    inTransaction_ = true;
}

void Connection::endTransactionAfterFailedCommit() {
    // A failed commit leaves nothing committed; end the transaction so the
    // connection stays usable. A begin never sent needs no rollback.
    inTransaction_ = false;
    if (beginWaiting_) {
        beginWaiting_ = false;
        return;
    }
    // An error from this rollback is swallowed so that the callers can rethrow the commit's own
    // error, which tells what went wrong.
    try {
        ++roundTrips_.transactions;
        run("ROLLBACK", {});
    } catch (...) {
    }
}

void Connection::CommitTrans() {
    if (!inTransaction_)
        throw DbError(DbError::Code::Usage, "no transaction is open on the " + database_ + " connection");
    if (beginWaiting_) {
        // Nothing was sent in the transaction: nothing to commit.
        beginWaiting_ = false;
        inTransaction_ = false;
        return;
    }
    ++roundTrips_.transactions;
    try {
        run("COMMIT", {});
    } catch (...) {
        endTransactionAfterFailedCommit();
        throw;
    }
    inTransaction_ = false;
}

std::vector<Recordset> Connection::CommitTransWith(const std::vector<Statement>& statements) {
    if (!inTransaction_)
        throw DbError(DbError::Code::Usage, "no transaction is open on the " + database_ + " connection");
    std::vector<Result> results;
    try {
        results = sendAll(statements, true);
    } catch (...) {
        endTransactionAfterFailedCommit();
        throw;
    }
    inTransaction_ = false;
    return recordsetsOf(std::move(results));
}

void Connection::RollbackTrans() {
    if (!inTransaction_)
        throw DbError(DbError::Code::Usage, "no transaction is open on the " + database_ + " connection");
    // Cleared before the ROLLBACK is sent, so even if that throws, the connection counts as free
    // and a new BeginTrans is accepted.
    inTransaction_ = false;
    if (beginWaiting_) {
        beginWaiting_ = false;
        return;
    }
    ++roundTrips_.transactions;
    run("ROLLBACK", {});
}

void Connection::createFunction(const SqlFunction& function) {
    const StatementText::Rewritten query = texts_.of(function.query);
    if (query.placeholders != function.parameters.size())
        throw DbError(DbError::Code::Usage, "the function " + function.name + " takes " +
                                                std::to_string(function.parameters.size()) +
                                                " values but its query has " + std::to_string(query.placeholders) +
                                                " placeholders");
    defineFunction(function, query.sql);
}

// The fallback for an engine class that does not override it.
void Connection::defineFunction(const SqlFunction& function, const std::string&) {
    throw DbError(DbError::Code::Usage, "the function " + function.name + " cannot be defined on this connection");
}

bool Connection::tableExists(std::string_view table) {
    return query(dialect_.tableExistsQuery(), {std::string(table)}).recordCount() > 0;
}

// A joined transaction leaves owns_ false, so this object neither commits nor rolls back what the
// caller began. In Mode::New an already open transaction makes BeginTrans throw.
Transaction::Transaction(Connection& connection, Mode mode, Connection::Locking locking) : connection_(connection) {
    if (mode == Mode::JoinOpen && connection.inTransaction())
        return;
    connection_.BeginTrans(locking);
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
    // Marked before the commit runs: should it fail, CommitTrans has already ended the
    // transaction, and the destructor has nothing left to undo.
    done_ = true;
    if (owns_)
        connection_.CommitTrans();
}

// On a joined transaction this only marks the object as finished; the caller's transaction stays
// open with its changes.
void Transaction::rollback() {
    if (done_)
        throw DbError(DbError::Code::Usage, "the transaction was already ended");
    done_ = true;
    if (owns_ && connection_.inTransaction())
        connection_.RollbackTrans();
}

std::vector<Recordset> Transaction::commitWith(const std::vector<Connection::Statement>& statements) {
    if (done_)
        throw DbError(DbError::Code::Usage, "the transaction was already committed");
    done_ = true;
    if (owns_)
        return connection_.CommitTransWith(statements);
    // When joined, the statements are sent without a commit, and their effect waits on the
    // caller's own commit.
    return connection_.send(statements);
}

bool databaseExists(const ServerSettings& settings, std::string_view database) {
    // An invalid name is answered with false here, whereas creating or dropping under such a name
    // throws.
    if (!isValidDatabaseName(database))
        return false;
    if (settings.engine == Engine::Sqlite)
        return detail::sqliteDatabaseExists(settings, database);
    return detail::postgresDatabaseExists(settings, database);
}

std::string textEncoding(const ServerSettings& settings) {
    return settings.engine == Engine::Sqlite ? "UTF8" : detail::postgresTextEncoding(settings);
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
