#pragma once

#include "platform/db/dialect.h"
#include "platform/db/recordset.h"
#include "platform/db/server_settings.h"
#include "platform/db/sql_function.h"
#include "platform/db/statement_text.h"
#include "platform/db/value.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::db {

// One open connection to one database of the station: the administration
// database or a monthly database. Statements are constant texts with "?"
// placeholders; values travel beside them as bound parameters and never
// become part of the text. Trailing blanks of bound text are dropped, so
// text compares as the original server did: without regard to case or to
// trailing blanks (the schema's text columns compare case-insensitively).
class Connection {
public:
    // The statements this connection has sent, each one trip to the engine
    // and back: reads (statements returning rows), writes (statements
    // changing rows), transactions (begin, commit, rollback) and prepares
    // (a statement text readied on the server the first time it is used).
    struct RoundTrips {
        long long reads = 0;
        long long writes = 0;
        long long transactions = 0;
        long long prepares = 0;
        long long total() const { return reads + writes + transactions + prepares; }
    };

    // Opens an existing database; throws DbError (MissingDatabase when it
    // does not exist, Connect when the server cannot be reached in time).
    static std::unique_ptr<Connection> open(const ServerSettings& settings, std::string_view database,
                                            std::chrono::seconds timeout);

    virtual ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Engine engine() const { return dialect_.engine(); }
    const Dialect& dialect() const { return dialect_; }
    const std::string& database() const { return database_; }

    // Runs a statement and returns the number of rows it changed.
    long long execute(std::string_view sql, const Params& params = {});
    // Runs a statement and returns its rows.
    Recordset query(std::string_view sql, const Params& params = {});
    // Runs a statement and hands its rows to `reader` one at a time as they
    // are read, so no record set holds them all (a report's grid filled
    // from a month's rows). The reader runs no statement on this
    // connection: one it tries throws DbError. Returns the statement's
    // column names and how many rows it gave.
    using RowReader = std::function<void(const Row&)>;
    struct RowsRead {
        std::vector<std::string> columns;
        long long rows = 0;
    };
    RowsRead queryRows(std::string_view sql, const Params& params, const RowReader& reader);

    // Statements sent together in one round trip where the engine allows it
    // (PostgreSQL's pipeline; the embedded engine runs them in turn). Their
    // results come back in order; the first that fails throws, and those
    // after it are not run. The trip counts as a write when any statement
    // changes rows.
    struct Statement {
        std::string_view sql;
        Params params;
        bool changesRows = false;
    };
    std::vector<Recordset> send(const std::vector<Statement>& statements);

    // When a transaction takes its write locks. AtBegin: at its begin, on
    // every database the connection writes (on SQLite the administration and
    // accounts files attached beside its own). AtFirstWrite: with its first
    // statement that reads or writes a table, which must be a write to this
    // connection's own database, the only one the transaction writes; all its
    // reads then come under that lock, so two PCs' transactions neither wait
    // on each other in a circle nor find the other's commit between a read and
    // a write. On SQLite a statement of such a transaction that breaks this
    // throws DbError (Usage) once it has run, and the transaction rolls back.
    enum class Locking { AtBegin, AtFirstWrite };

    // One transaction at a time, as the screens use them. BeginTrans while
    // one is open, or Commit/Rollback without one, throws DbError. Where the
    // engine sends statements together, the begin travels with the
    // transaction's first statement.
    void BeginTrans(Locking locking = Locking::AtBegin);
    void CommitTrans();
    // Sends the statements and the commit in one round trip.
    std::vector<Recordset> CommitTransWith(const std::vector<Statement>& statements);
    void RollbackTrans();
    bool inTransaction() const { return inTransaction_; }

    bool tableExists(std::string_view table);

    // Makes a function callable in this connection's statements and views:
    // PostgreSQL keeps it in the connection's database, for every connection
    // to it; SQLite registers it on this connection (every SQLite connection
    // registers the process's functions, sqlFunctions(), as it opens).
    // Throws DbError when its query's placeholders do not match its
    // parameters.
    void createFunction(const SqlFunction& function);

    const RoundTrips& roundTrips() const { return roundTrips_; }
    // The work the engine has done for this connection's statements, in the
    // engine's own steps, where it counts them (SQLite's virtual machine
    // steps); nothing elsewhere. A statement that reads by index takes about
    // as many steps however large its tables grow.
    virtual std::optional<long long> engineSteps() const { return std::nullopt; }

    // What the operating system holds for this connection's socket to the
    // server: how long bytes sent may go unacknowledged before the
    // connection is given up, and after how much silence an idle one is
    // probed, how often and how many times (zero: not probed). Nothing for
    // an engine without a socket, or a connection that has lost its own.
    struct SocketBounds {
        std::chrono::milliseconds unacknowledged{0};
        std::chrono::seconds keepaliveIdle{0};
        std::chrono::seconds keepaliveInterval{0};
        int keepaliveProbes = 0;
    };
    virtual std::optional<SocketBounds> socketBounds() const { return std::nullopt; }

    // Whether one transaction of this connection commits what it writes to
    // the administration database and to its own database as one. Not so
    // where they are two files (SQLite's monthly file with the
    // administration file attached): there a crash can land between the
    // two, so a number series is committed on its own before its number is
    // used.
    virtual bool commitsWithAdministration() const { return true; }

protected:
    Connection(const Dialect& dialect, std::string database, StatementText text);

    struct Result {
        std::vector<std::string> columns;
        std::vector<std::vector<Value>> rows;
        long long affected = 0;
    };
    virtual Result run(const std::string& sql, const Params& params) = 0;
    // Each row an engine reads goes here, once the result's columns are
    // set: into the result, or to the reader of queryRows (then `row` is
    // left as it was, for the next row to reuse).
    void takeRow(Result& result, std::vector<Value>& row);
    // Whether the statement being run hands its rows to a reader
    // (queryRows) rather than returning them.
    bool rowsGoToReader() const { return reader_ != nullptr; }
    // Runs the statements in order in as few trips as the engine allows;
    // by default one after another.
    struct Rewritten {
        std::string sql;
        const Params* params;
    };
    virtual std::vector<Result> runAll(const std::vector<Rewritten>& statements);
    virtual bool sendsTogether() const { return false; }
    // Defines the function with its query as this engine runs it.
    virtual void defineFunction(const SqlFunction& function, const std::string& query);
    // For an engine that readies a statement on the server before its first run.
    void countPrepare() { ++roundTrips_.prepares; }
    // How the open transaction takes its locks.
    Locking locking() const { return locking_; }

private:
    Result prepareAndRun(std::string_view sql, const Params& params, long long& trips);
    const std::string& rewritten(std::string_view sql, const Params& params);
    std::string_view beginText() const;
    // Sends the statements with the begin still waiting, if any, and with a
    // commit after them when asked; one trip.
    std::vector<Result> sendAll(const std::vector<Statement>& statements, bool commit);
    void endTransactionAfterFailedCommit();
    static std::vector<Recordset> recordsetsOf(std::vector<Result> results);

    const Dialect& dialect_;
    const RowReader* reader_ = nullptr;
    bool inReader_ = false;
    long long rowsRead_ = 0;
    ColumnIndex readerIndex_;  // of the columns queryRows reads
    std::string database_;
    RewrittenTexts texts_;
    bool inTransaction_ = false;
    bool beginWaiting_ = false;
    Locking locking_ = Locking::AtBegin;
    RoundTrips roundTrips_;
};

// A transaction as a scope: begins on construction and rolls back in its
// destructor unless commit() was called, so an early return or an exception
// never leaves half a change behind. JoinOpen joins a transaction the caller
// already holds (then commit() and the destructor leave it to the caller).
class Transaction {
public:
    enum class Mode { New, JoinOpen };
    explicit Transaction(Connection& connection, Mode mode = Mode::New,
                         Connection::Locking locking = Connection::Locking::AtBegin);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    // Commits in the same trip as the statements and returns their rows.
    std::vector<Recordset> commitWith(const std::vector<Connection::Statement>& statements);
    // Undoes it at once, before the caller tells why it refused the work:
    // no message waits for the operator while its locks are held.
    void rollback();

private:
    Connection& connection_;
    bool owns_ = false;
    bool done_ = false;
};

// Whether a database of the station exists (the month change refuses a
// missing month).
bool databaseExists(const ServerSettings& settings, std::string_view database);
// The encoding the station's databases keep their text in, as the engine
// names it: "UTF8" for SQLite's files, the PostgreSQL database's own.
std::string textEncoding(const ServerSettings& settings);
// Creates an empty database (SQLite: the file; PostgreSQL: the schema and
// what every schema needs). Throws DbError when it exists already.
void createEmptyDatabase(const ServerSettings& settings, std::string_view database);
// Removes a database with everything in it; nothing happens when it is missing.
void dropDatabase(const ServerSettings& settings, std::string_view database);

} // namespace despatchly::db
