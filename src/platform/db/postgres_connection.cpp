#include "platform/db/engines.h"
#include "platform/db/error.h"
#include "platform/db/work_tables.h"

#include <libpq-fe.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <strings.h>
#include <unordered_map>

namespace despatchly::db::detail {

namespace {

// Type numbers of the built-in PostgreSQL types the layer reads and binds.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
              kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700;

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

struct ConnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using ConnPtr = std::unique_ptr<PGconn, ConnDeleter>;

std::string trimmed(const char* message) {
    std::string m = message ? message : "";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' '))
        m.pop_back();
    return m;
}

// What the user is told, in place of the server's own words, which go to
// the program's log.
constexpr const char* kConnectionLost = kLostNothingSaved;
constexpr const char* kOutcomeUnknown = kLostOutcomeUnknown;
constexpr const char* kUnreachable =
    "The database server cannot be reached. Please check that the server is running and that this computer "
    "is connected to the network, then try again.";
constexpr const char* kServerNotReady =
    "The database server is shutting down or starting up and takes no logins now. Please wait a minute and "
    "try again; if this message comes back, ask your administrator to check the database server.";
constexpr const char* kLoginRefused =
    "The database server refused this station's login. Please ask your administrator to check the "
    "station's database user, its password and its rights on the database.";
constexpr const char* kRightsMissing =
    "The database server refused this: the station's database user lacks the rights for it. Please ask your "
    "administrator to check the user's rights.";

// The program's log: standard error.
void logDetail(const std::string& detail) { std::cerr << "despatchly: database server: " << detail << '\n'; }

DbError errorOf(PGresult* result, PGconn* conn, const std::string& what) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    std::string message = result ? trimmed(PQresultErrorMessage(result)) : "";
    if (message.empty())
        message = trimmed(PQerrorMessage(conn));
    if (state && std::strcmp(state, "42501") == 0) {
        logDetail(what + ": " + message);
        return DbError(DbError::Code::Refused, kRightsMissing);
    }
    // lock_not_available: the session's lock_timeout ran out.
    if (state && std::strcmp(state, "55P03") == 0) {
        logDetail(what + ": " + message);
        return DbError(DbError::Code::LockTimeout, kLockWaitTooLong);
    }
    // numeric_value_out_of_range: a numeric column's detail says "less than
    // 10^N", N the digits it keeps before the point; a whole number's message
    // names its type ("value ... is out of range for type integer",
    // "integer out of range").
    if (state && std::strcmp(state, "22003") == 0) {
        logDetail(what + ": " + message);
        const char* detail = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL);
        const char* power = detail ? std::strstr(detail, "10^") : nullptr;
        if (power)
            return DbError(DbError::Code::TooLarge, TooLargeMessage(std::atoi(power + 3)));
        for (const auto& [type, bits] : {std::pair{"smallint", 16}, {"bigint", 64}, {"integer", 32}})
            if (message.find(type) != std::string::npos)
                return DbError(DbError::Code::TooLarge, WholeNumberTooLargeMessage(bits));
        return DbError(DbError::Code::TooLarge, TooLargeMessage(0));
    }
    // check_violation: the checks of a column's limit are named for it.
    if (state && std::strcmp(state, "23514") == 0) {
        const char* check = PQresultErrorField(result, PG_DIAG_CONSTRAINT_NAME);
        if (std::optional<DbError> refusal = LimitRefusal(check ? check : "")) {
            logDetail(what + ": " + message);
            return *refusal;
        }
    }
    DbError::Code code = state && std::strcmp(state, "23505") == 0 ? DbError::Code::UniqueViolation
                                                                   : DbError::Code::General;
    return DbError(code, what + ": " + message);
}

// A server that answers a login by saying it is stopping, starting or
// recovering ("the database system is shutting down", "... is starting up",
// "... is in recovery mode", "... is not yet accepting connections").
bool serverNotReady(const std::string& detail) {
    return detail.find("FATAL:  the database system is ") != std::string::npos;
}

// A server that is stopping or starting, a login the server refused (a
// wrong password, a user without the right to connect) or a server that
// never answered.
DbError connectErrorOf(PGconn* conn) {
    const std::string detail = conn ? trimmed(PQerrorMessage(conn)) : "out of memory";
    logDetail("cannot connect: " + detail);
    if (serverNotReady(detail))
        return DbError(DbError::Code::Connect, kServerNotReady);
    const bool answered = conn && (PQconnectionUsedPassword(conn) || PQconnectionNeedsPassword(conn) ||
                                   detail.find("FATAL") != std::string::npos);
    return DbError(DbError::Code::Connect, answered ? kLoginRefused : kUnreachable);
}

// The bounds of a session, in milliseconds. The program never waits for a
// person inside a transaction: a scan's lock, checks, write and commit go in
// one trip, a save's statements follow one another at once, so it holds its
// locks for milliseconds.
// - lock_timeout: a statement waits at most 5 seconds for a lock another
//   session holds. A longer wait means that session is not finishing (a PC
//   gone away inside its transaction); the operator is told, the work
//   undone, instead of the screen freezing.
// - idle_in_transaction_session_timeout: the server ends a session that sits
//   30 seconds inside a transaction without a statement, its work undone and
//   its locks given up: a PC gone away in the middle of a save frees what it
//   held within a minute, however long its connection seems open.
// - The TCP user timeout of this side's socket: bytes sent to the server that
//   are not acknowledged within 20 seconds (the network dead: a cable
//   pulled, a switch or the server's machine off, nothing refused, nothing
//   coming back) end the connection, told as lost, where the operating
//   system would go on sending for a quarter of an hour. It bounds the
//   keepalives' probes too. A statement the server works on longer is not
//   cut: its bytes were acknowledged, and so are the probes while it works.
// - The connect: a server that has not let this PC in within 10 seconds (or
//   the shorter time a caller allows) is given up on and told unreachable.
//   A connect to a live server takes milliseconds.
// DESPATCHLY_LOCK_TIMEOUT_MS, DESPATCHLY_IDLE_IN_TRANSACTION_TIMEOUT_MS,
// DESPATCHLY_TCP_USER_TIMEOUT_MS and DESPATCHLY_CONNECT_TIMEOUT_MS (whole
// milliseconds above 0) set other bounds, as tests do.
constexpr int kLockTimeoutMs = 5000;
constexpr int kIdleInTransactionTimeoutMs = 30000;
constexpr int kUnacknowledgedTimeoutMs = 20000;
constexpr int kConnectTimeoutMs = 10000;

int boundMs(const char* variable, int fallback) {
    int ms = 0;
    if (const char* text = std::getenv(variable)) {
        const char* end = text + std::strlen(text);
        const auto [stop, ec] = std::from_chars(text, end, ms);
        if (ec != std::errc() || stop != end)
            ms = 0;
    }
    return ms > 0 ? ms : fallback;
}

// Waits for libpq's connect to finish, until `deadline`: the whole connect,
// every address of the server, where libpq's own limit counts whole seconds
// for each address. Throws DbError (Connect) when it fails or runs out.
void finishConnect(PGconn* conn, std::chrono::steady_clock::time_point deadline, std::chrono::milliseconds bound) {
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (state != PGRES_POLLING_OK) {
        if (state == PGRES_POLLING_FAILED)
            throw connectErrorOf(conn);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd socket{PQsocket(conn), short(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int ready = left.count() > 0 ? ::poll(&socket, 1, int(left.count())) : 0;
        if (ready == 0) {
            const std::string detail = trimmed(PQerrorMessage(conn));
            logDetail("cannot connect: no answer within " + std::to_string(bound.count()) + " ms" +
                      (detail.empty() ? "" : " (" + detail + ")"));
            throw DbError(DbError::Code::Connect, kUnreachable);
        }
        if (ready > 0 || errno != EINTR)
            state = PQconnectPoll(conn);
    }
}

// Connects with libpq's keyword/value form, never a spliced connection text,
// so no value can change what the others mean. `options` are settings of
// the session, carried in its login (loginSetting).
ConnPtr connect(const ServerSettings& settings, std::chrono::seconds timeout, const std::string& options = {}) {
    std::vector<const char*> keys;
    std::vector<const char*> values;
    auto add = [&](const char* key, const std::string& value) {
        if (!value.empty()) {
            keys.push_back(key);
            values.push_back(value.c_str());
        }
    };
    add("host", settings.host);
    add("port", settings.port);
    add("user", settings.user);
    add("password", settings.password);
    add("dbname", settings.database);
    static const std::string kEncoding = "UTF8";
    static const std::string kApplication = "despatchly";
    add("client_encoding", kEncoding);
    add("application_name", kApplication);
    // TCP keepalives on this side: a server gone away while the connection
    // is idle is noticed in about 20 seconds of silence (the first probe
    // after 10, then the user timeout) instead of the platform's two hours.
    static const std::string kOn = "1", kIdle = "10", kInterval = "5", kCount = "3";
    add("keepalives", kOn);
    add("keepalives_idle", kIdle);
    add("keepalives_interval", kInterval);
    add("keepalives_count", kCount);
    const std::string unacknowledged =
        std::to_string(boundMs("DESPATCHLY_TCP_USER_TIMEOUT_MS", kUnacknowledgedTimeoutMs));
    add("tcp_user_timeout", unacknowledged);
    add("options", options);
    keys.push_back(nullptr);
    values.push_back(nullptr);
    std::chrono::milliseconds bound(boundMs("DESPATCHLY_CONNECT_TIMEOUT_MS", kConnectTimeoutMs));
    if (timeout.count() > 0)
        bound = std::min<std::chrono::milliseconds>(bound, timeout);
    const auto deadline = std::chrono::steady_clock::now() + bound;
    ConnPtr conn(PQconnectStartParams(keys.data(), values.data(), 0));
    if (!conn || PQstatus(conn.get()) == CONNECTION_BAD)
        throw connectErrorOf(conn.get());
    finishConnect(conn.get(), deadline, bound);
    return conn;
}

// A setting of the session as its login carries it (" -c name=value"):
// every character of the value but printable ASCII is escaped, and so is a
// backslash, so the server reads the value as it is and a blank in it starts
// no other setting.
std::string loginSetting(std::string_view name, std::string_view value) {
    std::string setting = " -c " + std::string(name) + "=";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || byte <= ' ' || byte > '~')
            setting += '\\';
        setting += c;
    }
    return setting;
}

void exec(PGconn* conn, const char* sql, std::initializer_list<const char*> params = {}) {
    std::vector<const char*> values(params);
    ResultPtr r(PQexecParams(conn, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    ExecStatusType status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw errorOf(r.get(), conn, "the database cannot be set up");
}

bool schemaExists(PGconn* conn, const std::string& schema) {
    const char* values[] = {schema.c_str()};
    ResultPtr r(PQexecParams(conn, "SELECT 1 FROM pg_namespace WHERE nspname = $1", 1, nullptr, values, nullptr,
                             nullptr, 0));
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw errorOf(r.get(), conn, "cannot look the database up");
    return PQntuples(r.get()) > 0;
}

// A session on the server: its connection, the number of the server's
// process serving it, and when that process began (as text the server reads
// back exactly), which tells it apart from a later process of the same
// number. The start is empty when the server did not tell it.
struct Session {
    ConnPtr conn;
    int pid = 0;
    std::string started;
};

// A connection to the station database's schema with the session settings
// every statement relies on, all carried in its login: a connect costs the
// login and one statement, which finds the schema and reads the process's
// start from the server's own list of its processes (its view, planned
// afresh by each new process, costs that process milliseconds more).
Session openSession(const ServerSettings& settings, std::string_view database, std::chrono::seconds timeout) {
    // The schema names are checked names (letters, digits, "_"), lower case.
    const std::string schema = schemaNameOf(database);
    const std::string options =
        loginSetting("search_path", schema + ",public") + loginSetting("datestyle", "ISO,YMD") +
        loginSetting("client_min_messages", "warning") +
        // A cursor is planned for all its rows, as the statement is: a reader
        // reads them all.
        loginSetting("cursor_tuple_fraction", "1") +
        loginSetting("lock_timeout", std::to_string(boundMs("DESPATCHLY_LOCK_TIMEOUT_MS", kLockTimeoutMs))) +
        loginSetting("idle_in_transaction_session_timeout",
                     std::to_string(
                         boundMs("DESPATCHLY_IDLE_IN_TRANSACTION_TIMEOUT_MS", kIdleInTransactionTimeoutMs))) +
        loginSetting("despatchly.client_host", clientHostOf(settings)) +
        loginSetting("despatchly.client_run", clientRunOf(settings));
    ConnPtr conn = connect(settings, timeout, options);
    const char* values[] = {schema.c_str()};
    ResultPtr r(PQexecParams(conn.get(),
                             "SELECT EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = $1), "
                             "(SELECT backend_start::text FROM pg_stat_get_activity(pg_backend_pid()))",
                             1, nullptr, values, nullptr, nullptr, 0));
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) != 1)
        throw errorOf(r.get(), conn.get(), "the database cannot be set up");
    if (std::strcmp(PQgetvalue(r.get(), 0, 0), "t") != 0)
        throw DbError(DbError::Code::MissingDatabase, "The database " + std::string(database) + " does not exist");
    Session session{nullptr, PQbackendPID(conn.get()), PQgetisnull(r.get(), 0, 1) ? "" : PQgetvalue(r.get(), 0, 1)};
    session.conn = std::move(conn);
    return session;
}

Oid oidOf(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Integer: {
        std::int64_t i = v.asInteger();
        return i >= INT32_MIN && i <= INT32_MAX ? kInt4 : kInt8;
    }
    case Value::Kind::Decimal: return kNumeric;
    case Value::Kind::Real: return kFloat8;
    case Value::Kind::DateTime: return v.asDateTime().hasTime ? kTimestamp : kDate;
    // Text goes untyped so the server reads it as the column it meets
    // (a case-insensitive text column, a date ...).
    case Value::Kind::Text:
    case Value::Kind::Null: break;
    }
    return 0;
}

std::string textOf(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Real: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", v.asDouble());
        return buf;
    }
    case Value::Kind::Text: return std::string(withoutTrailingBlanks(v.asText()));
    default: return v.asText();
    }
}

// A whole number's text as the server writes it ("-42"). Up to 18 digits
// cannot overflow and are added up directly; anything else goes through
// from_chars. Throws DbError for a text that is no whole number.
long long wholeNumberOf(std::string_view text) {
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() > sign && text.size() - sign <= 18) {
        long long whole = 0;
        std::size_t i = sign;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) whole = whole * 10 + (text[i] - '0');
        if (i == text.size())
            return sign ? -whole : whole;
    }
    long long whole = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (ec != std::errc() || end != text.data() + text.size())
        throw DbError(DbError::Code::Conversion, "the server sent \"" + std::string(text) + "\" as a whole number");
    return whole;
}

// A cell of a column of type `type`, read from its text in place into
// `out`, which may still hold the same column's value of the row before.
inline void readValue(PGresult* r, int row, int col, Oid type, Value& out) {
    // A Null has no text, so only an empty cell is asked whether it is one.
    const auto length = std::size_t(PQgetlength(r, row, col));
    if (length == 0 && PQgetisnull(r, row, col)) {
        out.setNull();
        return;
    }
    const char* cell = PQgetvalue(r, row, col);
    const std::string_view text(cell, length);
    switch (type) {
    case kBool: out.setInteger(text == "t" ? 1 : 0); return;
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: out.setInteger(wholeNumberOf(text)); return;
    case kFloat4:
    case kFloat8: out.setReal(std::strtod(cell, nullptr)); return;
    case kNumeric:
        if (auto d = Decimal::tryParse(text))
            out.setDecimal(*d);
        else
            out.setReal(std::strtod(cell, nullptr));
        return;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        if (auto d = DateTime::parse(text)) {
            out.setDateTime(*d);
            return;
        }
        break;
    default: break;
    }
    out.setText(text);
}

// Row `row` of a result whose columns are of `types`, into `values`.
void readRow(PGresult* r, int row, const std::vector<Oid>& types, std::vector<Value>& values) {
    values.resize(types.size());
    for (std::size_t c = 0; c < types.size(); ++c)
        readValue(r, row, int(c), types[c], values[c]);
}

// A statement's values as libpq takes them: texts, with the types of those
// that are not text.
struct Bound {
    explicit Bound(const Params& params) {
        texts.reserve(params.size());
        for (const Value& p : params) {
            types.push_back(oidOf(p));
            texts.push_back(p.isNull() ? std::string() : textOf(p));
        }
        for (std::size_t i = 0; i < params.size(); ++i)
            values.push_back(params[i].isNull() ? nullptr : texts[i].c_str());
    }
    std::vector<std::string> texts;
    std::vector<const char*> values;
    std::vector<Oid> types;
};

// A connection the server ends (a restart, a network fault, an
// administrator) is opened again, with its session settings, by the next
// trip that does not belong to a transaction of the ended one: that
// transaction is gone, so its statements fail until the caller ends it.
// A commit carries the transaction's number, so that when the connection
// ends before the commit's answer the outcome is read on the new one: a
// save is never reported unsaved once it was committed, nor saved when it
// was not.
class PostgresConnection final : public Connection {
public:
    PostgresConnection(Session session, const ServerSettings& settings, std::string database,
                       std::chrono::seconds timeout)
        : Connection(Dialect::of(Engine::Postgres), std::move(database),
                     StatementText(Engine::Postgres, settings.adminDatabase, schemaNameOf(settings.adminDatabase),
                                   schemaNameOf(settings.accountsDatabase))),
          settings_(settings), timeout_(timeout), conn_(std::move(session.conn)), pid_(session.pid),
          started_(std::move(session.started)) {}

    std::optional<SocketBounds> socketBounds() const override {
        const int socket = PQsocket(conn_.get());
        if (!connected() || socket < 0)
            return std::nullopt;
        const auto option = [socket](int level, int name) {
            int value = 0;
            socklen_t size = sizeof value;
            return ::getsockopt(socket, level, name, &value, &size) == 0 ? value : 0;
        };
        SocketBounds bounds;
        bounds.unacknowledged = std::chrono::milliseconds(option(IPPROTO_TCP, TCP_USER_TIMEOUT));
        if (option(SOL_SOCKET, SO_KEEPALIVE) != 0) {
            bounds.keepaliveIdle = std::chrono::seconds(option(IPPROTO_TCP, TCP_KEEPIDLE));
            bounds.keepaliveInterval = std::chrono::seconds(option(IPPROTO_TCP, TCP_KEEPINTVL));
            bounds.keepaliveProbes = option(IPPROTO_TCP, TCP_KEEPCNT);
        }
        return bounds;
    }

protected:
    Result run(const std::string& sql, const Params& params) override {
        Result result = std::move(trip({{sql, &params}}).front());
        weighGrownTables();
        return result;
    }

    bool sendsTogether() const override { return true; }

    void defineFunction(const SqlFunction& function, const std::string& query) override {
        // The body is quoted, so the text goes through unchanged.
        execute(createFunctionSql(function, query));
    }

    std::vector<Result> runAll(const std::vector<Rewritten>& statements) override {
        std::vector<Result> results = trip(statements);
        weighGrownTables();
        return results;
    }

private:
    static constexpr const char* kBegin = "BEGIN";
    static constexpr const char* kCommit = "COMMIT";
    static constexpr const char* kRollback = "ROLLBACK";
    // Sent before a commit, in its trip: the transaction's number, null
    // when it wrote nothing.
    static constexpr const char* kTransactionNumber = "SELECT txid_current_if_assigned()";

    bool connected() const { return PQstatus(conn_.get()) == CONNECTION_OK; }

    // A statement kept on the server is planned for the tables as they are
    // weighed when it is first run; a month's tables are new and empty, and
    // a plan for an empty table scans it whole. So once this connection has
    // added kRowsBetweenWeighing rows to a table, outside a transaction, the
    // table is weighed again if it is at least twice the size it was last
    // weighed at, and the server plans its statements anew: from the first
    // day's rows on, and a few times more as the month grows. The size is
    // the server's, so a table another PC has just weighed is not weighed
    // again, and one another PC is weighing is left to it. Work tables,
    // filled afresh for each report, are never weighed: no report's Show
    // waits for it.
    static constexpr long long kRowsBetweenWeighing = 256;
    static constexpr const char* kGrownTables =
        "SELECT c.oid::regclass::text FROM pg_class c WHERE c.oid = ANY(CAST($1 AS regclass[])) "
        "AND pg_relation_size(c.oid) >= 2 * current_setting('block_size')::bigint * GREATEST(c.relpages, 1)";

    // The table an INSERT adds its rows to, as the statement names it.
    static std::string_view insertTarget(std::string_view sql) {
        constexpr std::string_view kInsert = "INSERT INTO ";
        if (sql.size() <= kInsert.size() || strncasecmp(sql.data(), kInsert.data(), kInsert.size()) != 0)
            return {};
        sql.remove_prefix(kInsert.size());
        return sql.substr(0, sql.find_first_of(" (\n"));
    }

    void countAdded(std::string_view sql, long long rows) {
        const std::string_view table = insertTarget(sql);
        if (rows > 0 && !table.empty() && !workTables().contains(table))
            added_[std::string(table)] += rows;
    }

    void weighGrownTables() {
        if (transactionOpen_ || !connected())
            return;
        std::string names;
        for (auto it = added_.begin(); it != added_.end();) {
            if (it->second < kRowsBetweenWeighing) {
                ++it;
                continue;
            }
            names += (names.empty() ? "{" : ",") + it->first;
            it = added_.erase(it);
        }
        if (names.empty())
            return;
        names += "}";
        const char* values[] = {names.c_str()};
        ResultPtr grown(PQexecParams(conn_.get(), kGrownTables, 1, nullptr, values, nullptr, nullptr, 0));
        std::string weigh;
        for (int row = 0; !failed(grown.get()) && row < PQntuples(grown.get()); ++row)
            weigh += (weigh.empty() ? "ANALYZE (SKIP_LOCKED) " : ", ") + std::string(PQgetvalue(grown.get(), row, 0));
        ResultPtr r = failed(grown.get()) || weigh.empty() ? std::move(grown) : ResultPtr(PQexec(conn_.get(), weigh.c_str()));
        // Only the plans are the worse for a failure; the work went through.
        if (failed(r.get()))
            logDetail(std::string("the tables cannot be weighed: ") + PQresultErrorMessage(r.get()));
    }

    std::vector<Result> trip(const std::vector<Rewritten>& statements) {
        const std::string& first = statements.front().sql;
        const bool opens = first == kBegin;
        if (statements.size() == 1 && first == kRollback && (!transactionOpen_ || !connected())) {
            // Nothing is open on the server: it ended the transaction with
            // the connection, or a commit that failed ended it.
            transactionOpen_ = false;
            return {Result{}};
        }
        ready(transactionOpen_ && !opens);
        const bool commits = statements.back().sql == kCommit;
        static const Params kNone;
        std::vector<Rewritten> sent = statements;
        if (commits)
            sent.insert(sent.end() - 1, Rewritten{kTransactionNumber, &kNone});
        Outcome outcome = sent.size() == 1 ? single(sent.front()) : pipeline(sent);
        if (!outcome.failure) {
            transactionOpen_ = PQtransactionStatus(conn_.get()) != PQTRANS_IDLE;
            if (commits)
                outcome.results.erase(outcome.results.end() - 2);
            return std::move(outcome.results);
        }
        if (connected()) {
            transactionOpen_ = PQtransactionStatus(conn_.get()) != PQTRANS_IDLE;
            throw *outcome.failure;
        }
        logDetail(outcome.failure->what());
        if (commits) {
            transactionOpen_ = false;
            const std::size_t numberAt = sent.size() - 2;
            if (outcome.results.size() > numberAt && !outcome.results[numberAt].rows.empty()) {
                // The transaction's number came back, so the commit may have
                // been made before the connection ended: the server tells.
                const Value& number = outcome.results[numberAt].rows.front().front();
                if (!number.isNull() && committed(number)) {
                    outcome.results.resize(numberAt);
                    return std::move(outcome.results);
                }
                throw DbError(DbError::Code::ConnectionLost, kConnectionLost);
            }
            // The server refused a statement before the commit: the
            // transaction ended there. Any other end left the commit without
            // an answer, and it may have been made.
            if (outcome.failedByServer && outcome.results.size() < numberAt)
                throw DbError(DbError::Code::ConnectionLost, kConnectionLost);
            throw DbError(DbError::Code::OutcomeUnknown, kOutcomeUnknown);
        }
        // Left open: its statements fail until the caller rolls it back.
        transactionOpen_ = transactionOpen_ || opens;
        const bool writes = !transactionOpen_ && std::any_of(statements.begin(), statements.end(),
                                                             [](const Rewritten& s) { return changesRows(s.sql); });
        if (writes)
            throw DbError(DbError::Code::OutcomeUnknown, kOutcomeUnknown);
        // A read outside a transaction changed nothing; one inside it lost
        // the transaction's work.
        throw DbError(DbError::Code::ConnectionLost, transactionOpen_ ? kConnectionLost : kLostNothingChanged);
    }

    // Whether the ended connection's transaction of this number committed,
    // read on a new connection; a commit that cannot be told is told so.
    bool committed(const Value& number) {
        std::string status;
        try {
            reconnect();
            const std::string text = number.asText();
            const char* values[] = {text.c_str()};
            ResultPtr r(PQexecParams(conn_.get(), "SELECT txid_status($1::bigint)", 1, nullptr, values, nullptr,
                                     nullptr, 0));
            if (!failed(r.get()) && PQntuples(r.get()) == 1 && !PQgetisnull(r.get(), 0, 0))
                status = PQgetvalue(r.get(), 0, 0);
        } catch (const DbError&) {
        }
        if (status == "committed")
            return true;
        if (status == "aborted")
            return false;
        throw DbError(DbError::Code::OutcomeUnknown, kOutcomeUnknown);
    }

    // Makes the connection ready for a trip. Outside a transaction a
    // connection the server ended, also one it ended while this one was
    // idle, is opened again; inside one the trip fails.
    void ready(bool insideTransaction) {
        if (!insideTransaction)
            noticeEndedWhileIdle();
        if (connected())
            return;
        if (insideTransaction)
            throw DbError(DbError::Code::ConnectionLost, kConnectionLost);
        reconnect();
    }

    // Reads what the server sent while the connection was idle: the end of
    // a connection it closed makes the connection bad before a statement is
    // sent on it. No round trip.
    void noticeEndedWhileIdle() {
        PGconn* conn = conn_.get();
        pollfd socket{PQsocket(conn), POLLIN, 0};
        for (int reads = 0; reads < 4 && connected() && ::poll(&socket, 1, 0) > 0; ++reads)
            if (PQconsumeInput(conn) == 0)
                break;
    }

    // A new session in place of the one whose connection ended, which is
    // ended on the server first (see endSessionGone). Throws when the server
    // cannot be reached, or when the session gone does not end: the next
    // trip tries again.
    void reconnect() {
        Session fresh = openSession(settings_, database(), timeout_);
        endSessionGone(fresh.conn.get());
        conn_ = std::move(fresh.conn);
        pid_ = fresh.pid;
        started_ = std::move(fresh.started);
        prepared_.clear();
        transactionOpen_ = false;
    }

    // A connection this side lost may still live on the server: its network
    // half open, a commit still on its way there or in this computer's queue
    // to send, which the system keeps sending after the connection closed.
    // Such a commit, arriving later, would store work the user was told was
    // not saved. So the session gone is ended, on the new connection, and
    // waited for before anything is read on it: its commit was made before
    // that, or is never made, and what the new session reads back is sure.
    // A role may end only its own role's sessions, and sees only those:
    // when the server refuses (the station's user is not the role of the
    // session gone, or the server cannot wait for a session's end) or does
    // not show the session, what is read back is as sure as the network
    // made it, and the work goes on.
    // The server answers false for a session it did not see end within the
    // wait, and for one that was already ending when it was signalled; so a
    // false is asked once more, and a session still there then did not end.
    static constexpr const char* kEndSession =
        "SELECT pg_terminate_backend(pid, $3) FROM pg_stat_activity WHERE pid = $1 AND backend_start = "
        "$2::timestamptz";
    static constexpr int kSessionEndWaitMs = 5000;

    void endSessionGone(PGconn* fresh) {
        if (started_.empty())
            return;
        const std::string pid = std::to_string(pid_), wait = std::to_string(kSessionEndWaitMs);
        const char* values[] = {pid.c_str(), started_.c_str(), wait.c_str()};
        for (int asked = 0; asked < 2; ++asked) {
            ResultPtr r(PQexecParams(fresh, kEndSession, 3, nullptr, values, nullptr, nullptr, 0));
            if (!failed(r.get()) && (PQntuples(r.get()) == 0 || std::strcmp(PQgetvalue(r.get(), 0, 0), "t") == 0))
                return;  // gone already, or ended now
            if (!failed(r.get()))
                continue;
            if (PQresultErrorField(r.get(), PG_DIAG_SQLSTATE) && PQstatus(fresh) == CONNECTION_OK) {
                logDetail(std::string("the session of the connection lost cannot be ended: ") +
                          trimmed(PQresultErrorMessage(r.get())));
                return;
            }
            break;  // the new connection lost too
        }
        logDetail("the session of the connection lost did not end");
        throw DbError(DbError::Code::ConnectionLost, kLostNothingChanged);
    }

    struct Outcome {
        std::vector<Result> results;  // of the statements before the first that failed
        std::optional<DbError> failure;
        bool failedByServer = false;  // the failure is the server's answer to a statement
    };

    Outcome single(const Rewritten& statement) {
        const std::string& sql = statement.sql;
        Bound bound(*statement.params);
        if (rowsGoToReader() && readsThroughCursor(sql))
            return streamed(sql, bound);
        ResultPtr r = send(sql, bound.types, bound.values);
        if (failed(r.get()) && planOutdated(r.get()) && !transactionOpen_) {
            // A table under a kept statement changed its columns: ready the
            // statement again, once.
            prepared_.erase(keyOf(sql, bound.types));
            r = send(sql, bound.types, bound.values);
        }
        Outcome outcome;
        if (failed(r.get()))
            outcome.failure = errorOf(r.get(), conn_.get(), "the statement failed");
        else
            outcome.results.push_back(resultOf(r.get(), sql));
        return outcome;
    }

    // libpq's pipeline: every statement (and the readying of a new text)
    // goes out before any result is read, then one sync ends the trip.
    Outcome pipeline(const std::vector<Rewritten>& statements) {
        PGconn* conn = conn_.get();
        Outcome outcome;
        if (PQenterPipelineMode(conn) != 1) {
            outcome.failure = errorOf(nullptr, conn, "the statements cannot be sent together");
            return outcome;
        }
        struct Sent {
            std::string key;  // a text readied in this trip, kept once it succeeds
            std::string name;
        };
        std::vector<Sent> sent;
        std::vector<Bound> bounds;
        bounds.reserve(statements.size());
        bool queued = true;
        for (const Rewritten& statement : statements) {
            const Bound& bound = bounds.emplace_back(*statement.params);
            const int count = int(bound.values.size());
            Sent s;
            const std::string* name = nullptr;
            if (worthKeeping(statement.sql)) {
                s.key = keyOf(statement.sql, bound.types);
                if (auto it = prepared_.find(s.key); it != prepared_.end()) {
                    name = &it->second;
                    s.key.clear();
                } else if (prepared_.size() + sent.size() < kKeptStatements) {
                    s.name = "despatchly_" + std::to_string(++named_);
                    queued = queued && PQsendPrepare(conn, s.name.c_str(), statement.sql.c_str(), count,
                                                     bound.types.data()) == 1;
                    name = &s.name;
                } else {
                    s.key.clear();
                }
            }
            if (name)
                queued = queued && PQsendQueryPrepared(conn, name->c_str(), count, bound.values.data(), nullptr,
                                                       nullptr, 0) == 1;
            else
                queued = queued && PQsendQueryParams(conn, statement.sql.c_str(), count, bound.types.data(),
                                                     bound.values.data(), nullptr, nullptr, 0) == 1;
            sent.push_back(std::move(s));
        }
        queued = queued && PQpipelineSync(conn) == 1;

        std::optional<DbError>& failure = outcome.failure;
        auto next = [&]() {
            ResultPtr r(PQgetResult(conn));
            // Each statement's result is followed by a null.
            if (r)
                while (ResultPtr(PQgetResult(conn)))
                    ;
            return r;
        };
        if (queued) {
            for (std::size_t i = 0; i < sent.size(); ++i) {
                const Sent& s = sent[i];
                if (!s.name.empty()) {
                    ResultPtr ready = next();
                    if (failed(ready.get())) {
                        if (!failure && ready && PQresultStatus(ready.get()) != PGRES_PIPELINE_ABORTED)
                            failure = errorOf(ready.get(), conn, "the statement failed");
                    } else {
                        // Readied within the trip: no trip of its own.
                        prepared_.emplace(s.key, s.name);
                    }
                }
                ResultPtr r = next();
                if (failed(r.get())) {
                    if (!failure) {
                        failure = errorOf(r.get(), conn, "the statement failed");
                        outcome.failedByServer = r && PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
                    }
                } else if (!failure) {
                    outcome.results.push_back(resultOf(r.get(), statements[i].sql));
                }
            }
            // The sync's own result ends the trip.
            for (ResultPtr r(PQgetResult(conn)); r && PQresultStatus(r.get()) != PGRES_PIPELINE_SYNC;
                 r.reset(PQgetResult(conn)))
                ;
        } else {
            failure = errorOf(nullptr, conn, "the statements cannot be sent together");
        }
        PQexitPipelineMode(conn);
        return outcome;
    }

    // Rows that go straight to a reader are fetched from a cursor a batch at
    // a time: neither libpq nor the layer ever holds the whole result,
    // however many rows a Show reads, and no row costs libpq a result of its
    // own. After the first batch, each is sized so that libpq holds about
    // kBatchBytes for it (never fewer rows than the first, nor more than
    // kMostRowsPerFetch), and up to kBatchesAhead are on their way at once:
    // whenever half of them have come, the rest are asked for in one go,
    // before the rows of the batch at hand are handed on. So the server
    // readies and sends the next batches while the reader works, and a long
    // read waits on the network at its start only. The batch that comes
    // short is the last: the read's end (CLOSE in the caller's transaction,
    // else the commit of the cursor's own) goes out as it arrives, so that
    // answer too comes while the reader works; the batches asked for after
    // it come empty. Outside the caller's transaction the cursor has one of
    // its own, which the trip ends.
    static constexpr int kFirstRowsPerFetch = 500;
    static constexpr std::size_t kBatchBytes = 256 * 1024;
    static constexpr std::size_t kBatchesAhead = 16;
    static constexpr std::size_t kMostRowsPerFetch = std::size_t{1} << 20;

    static bool readsThroughCursor(const std::string& sql) { return startsWith(sql, "SELECT"); }

    Outcome streamed(const std::string& sql, const Bound& bound) {
        PGconn* conn = conn_.get();
        Outcome outcome;
        const bool ownTransaction = PQtransactionStatus(conn) == PQTRANS_IDLE;
        const std::string declare = "DECLARE despatchly_rows NO SCROLL CURSOR FOR " + sql;
        const auto queue = [&](const std::string& text, const Bound* values = nullptr) {
            const int count = values ? int(values->values.size()) : 0;
            return PQsendQueryParams(conn, text.c_str(), count, values ? values->types.data() : nullptr,
                                     values ? values->values.data() : nullptr, nullptr, nullptr, 0) == 1;
        };
        // The rows asked for by each batch on its way, in order.
        std::deque<int> asked;
        int batchRows = kFirstRowsPerFetch;
        // Asks for batches of batchRows until `count` are on their way.
        const auto askBatches = [&](std::size_t count) {
            const std::string fetch = "FETCH " + std::to_string(batchRows) + " FROM despatchly_rows";
            while (asked.size() < count) {
                if (!queue(fetch))
                    return false;
                asked.push_back(batchRows);
            }
            return PQsendFlushRequest(conn) == 1 && PQflush(conn) == 0;
        };
        bool endSent = false;
        const auto sendEnd = [&] {
            endSent = queue(ownTransaction ? kCommit : "CLOSE despatchly_rows") && PQpipelineSync(conn) == 1;
        };
        // Each statement's result is followed by a null.
        const auto next = [&] {
            ResultPtr r(PQgetResult(conn));
            if (r)
                while (ResultPtr(PQgetResult(conn)))
                    ;
            return r;
        };
        const auto fail = [&](PGresult* r) {
            if (!outcome.failure)
                outcome.failure = errorOf(r, conn, "the statement failed");
        };
        if (PQenterPipelineMode(conn) != 1) {
            fail(nullptr);
            return outcome;
        }
        if ((!ownTransaction || queue(kBegin)) && queue(declare, &bound) && askBatches(1)) {
            for (int opening = ownTransaction ? 2 : 1; opening > 0; --opening)
                if (ResultPtr r = next(); failed(r.get()))
                    fail(r.get());
        } else {
            fail(nullptr);
        }
        Result result;
        bool described = false;
        std::vector<Oid> types;
        std::vector<Value> values;
        std::exception_ptr readerFailed;
        // After the end, a failure or the reader's failure, the batches on
        // their way are read and dropped.
        while (!asked.empty()) {
            ResultPtr batch = next();
            const int wanted = asked.front();
            asked.pop_front();
            if (endSent || outcome.failure || readerFailed)
                continue;
            if (failed(batch.get())) {
                fail(batch.get());
                continue;
            }
            if (!described) {
                describe(batch.get(), result, types);
                described = true;
            }
            const int rows = PQntuples(batch.get());
            if (rows < wanted) {
                sendEnd();
            } else {
                const std::size_t bytes = std::max<std::size_t>(PQresultMemorySize(batch.get()), 1);
                batchRows = int(std::clamp<std::size_t>(kBatchBytes * std::size_t(rows) / bytes, kFirstRowsPerFetch,
                                                        kMostRowsPerFetch));
                if (asked.size() <= kBatchesAhead / 2 && !askBatches(kBatchesAhead))
                    fail(nullptr);
            }
            for (int row = 0; row < rows && !readerFailed; ++row) {
                try {
                    readRow(batch.get(), row, types, values);
                    takeRow(result, values);
                } catch (...) {
                    readerFailed = std::current_exception();
                }
            }
        }
        if (!endSent)
            sendEnd();
        if (endSent)
            next();
        for (ResultPtr r(PQgetResult(conn)); r && PQresultStatus(r.get()) != PGRES_PIPELINE_SYNC;
             r.reset(PQgetResult(conn)))
            ;
        PQexitPipelineMode(conn);
        // A failure left the cursor's own transaction open, refused.
        if (ownTransaction && PQtransactionStatus(conn) == PQTRANS_INERROR)
            ResultPtr(PQexec(conn, kRollback));
        if (readerFailed)
            std::rethrow_exception(readerFailed);
        if (!outcome.failure)
            outcome.results.push_back(std::move(result));
        return outcome;
    }

    static void describe(PGresult* r, Result& result, std::vector<Oid>& types) {
        const int columns = PQnfields(r);
        for (int c = 0; c < columns; ++c) {
            result.columns.emplace_back(PQfname(r, c));
            types.push_back(PQftype(r, c));
        }
    }

    Result resultOf(PGresult* r, std::string_view sql) {
        Result result;
        std::vector<Oid> types;
        describe(r, result, types);
        int rows = PQntuples(r);
        std::vector<Value> values;
        for (int row = 0; row < rows; ++row) {
            readRow(r, row, types, values);
            takeRow(result, values);
        }
        const char* affected = PQcmdTuples(r);
        result.affected = affected && *affected ? std::atoll(affected) : 0;
        if (std::strncmp(PQcmdStatus(r), "INSERT", 6) == 0)
            countAdded(sql, result.affected);
        return result;
    }

    // How many statement texts a connection keeps readied on the server;
    // past this, further texts run unnamed (parsed on every run).
    static constexpr std::size_t kKeptStatements = 256;

    static bool failed(PGresult* r) {
        ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
    }

    static bool planOutdated(PGresult* r) {
        const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        return state && std::strcmp(state, "0A000") == 0;
    }

    static bool startsWith(const std::string& sql, const char* kind) {
        return sql.size() >= std::strlen(kind) && strncasecmp(sql.c_str(), kind, std::strlen(kind)) == 0;
    }

    // Statements that read or change rows are kept readied; set-up and
    // transaction statements run unnamed.
    static bool worthKeeping(const std::string& sql) {
        static const char* const kKinds[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"};
        for (const char* kind : kKinds)
            if (startsWith(sql, kind))
                return true;
        return false;
    }

    static bool changesRows(const std::string& sql) { return worthKeeping(sql) && !startsWith(sql, "SELECT"); }

    static std::string keyOf(const std::string& sql, const std::vector<Oid>& types) {
        std::string key = sql;
        key += '\0';
        for (Oid type : types)
            key += std::to_string(type) + ",";
        return key;
    }

    // The statement's text and parameter types are sent to the server once
    // (one round trip) and run by name from then on.
    ResultPtr send(const std::string& sql, const std::vector<Oid>& types, const std::vector<const char*>& values) {
        const int count = int(values.size());
        const std::string* name = nullptr;
        if (ResultPtr refused = readied(sql, types, name))
            return refused;
        if (!name)
            return ResultPtr(PQexecParams(conn_.get(), sql.c_str(), count, types.data(), values.data(), nullptr,
                                          nullptr, 0));
        return ResultPtr(PQexecPrepared(conn_.get(), name->c_str(), count, values.data(), nullptr, nullptr, 0));
    }

    // The name the statement runs by, readied on the server the first time
    // (null: it runs unnamed); the server's refusal of the text, if any.
    ResultPtr readied(const std::string& sql, const std::vector<Oid>& types, const std::string*& name) {
        name = nullptr;
        if (!worthKeeping(sql))
            return nullptr;
        std::string key = keyOf(sql, types);
        auto it = prepared_.find(key);
        if (it == prepared_.end()) {
            if (prepared_.size() >= kKeptStatements)
                return nullptr;
            std::string named = "despatchly_" + std::to_string(++named_);
            countPrepare();
            ResultPtr ready(PQprepare(conn_.get(), named.c_str(), sql.c_str(), int(types.size()), types.data()));
            if (failed(ready.get()))
                return ready;
            it = prepared_.emplace(std::move(key), std::move(named)).first;
        }
        name = &it->second;
        return nullptr;
    }

    const ServerSettings settings_;
    const std::chrono::seconds timeout_;
    std::unordered_map<std::string, std::string> prepared_;
    long long named_ = 0;
    ConnPtr conn_;
    // The session of conn_ (see Session).
    int pid_;
    std::string started_;
    // A transaction is open on the server, or was when the connection ended.
    bool transactionOpen_ = false;
    // Rows added to each table since it was last looked at for weighing.
    std::unordered_map<std::string, long long> added_;
};


constexpr std::chrono::seconds kSetUpTimeout{30};

} // namespace

std::unique_ptr<Connection> openPostgres(const ServerSettings& settings, std::string_view database,
                                         std::chrono::seconds timeout) {
    return std::make_unique<PostgresConnection>(openSession(settings, database, timeout), settings,
                                                std::string(database), timeout);
}

bool postgresDatabaseExists(const ServerSettings& settings, std::string_view database) {
    ConnPtr conn = connect(settings, kSetUpTimeout);
    return schemaExists(conn.get(), schemaNameOf(database));
}

std::string postgresTextEncoding(const ServerSettings& settings) {
    ConnPtr conn = connect(settings, kSetUpTimeout);
    ResultPtr r(PQexec(conn.get(), "SELECT current_setting('server_encoding')"));
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) != 1)
        throw errorOf(r.get(), conn.get(), "cannot read the database's encoding");
    return PQgetvalue(r.get(), 0, 0);
}

void createPostgresDatabase(const ServerSettings& settings, std::string_view database) {
    ConnPtr conn = connect(settings, kSetUpTimeout);
    std::string schema = schemaNameOf(database);
    if (schemaExists(conn.get(), schema))
        throw DbError(DbError::Code::General, "The database " + std::string(database) + " exists already");
    exec(conn.get(), "SELECT set_config('client_min_messages', 'warning', false)");
    exec(conn.get(), "BEGIN");
    // Text columns compare without regard to case (citext); the functions
    // give both engines the same names for the server's clock and for date
    // arithmetic.
    exec(conn.get(), "CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public");
    // A session may move its clock (the interval despatchly.clock_shift) to
    // make up the work of other days.
    exec(conn.get(), "CREATE OR REPLACE FUNCTION public.server_now() RETURNS timestamp(3) LANGUAGE sql VOLATILE "
                     "AS 'SELECT (clock_timestamp() + COALESCE(NULLIF(current_setting("
                     "''despatchly.clock_shift'', true), ''''), ''0 s'')::interval)::timestamp(3)'");
    exec(conn.get(), "CREATE OR REPLACE FUNCTION public.server_date() RETURNS date LANGUAGE sql VOLATILE "
                     "AS 'SELECT public.server_now()::date'");
    exec(conn.get(), "CREATE OR REPLACE FUNCTION public.client_host() RETURNS text LANGUAGE sql STABLE "
                     "AS 'SELECT current_setting(''despatchly.client_host'', true)'");
    exec(conn.get(), "CREATE OR REPLACE FUNCTION public.add_days(d date, n integer) RETURNS date "
                     "LANGUAGE sql IMMUTABLE AS 'SELECT d + n'");
    exec(conn.get(), "CREATE OR REPLACE FUNCTION public.add_days(d timestamp, n integer) RETURNS timestamp "
                     "LANGUAGE sql IMMUTABLE AS 'SELECT d + n * interval ''1 day'''");
    std::string create = "CREATE SCHEMA " + schema;  // a checked name
    exec(conn.get(), create.c_str());
    exec(conn.get(), "COMMIT");
}

void dropPostgresDatabase(const ServerSettings& settings, std::string_view database) {
    ConnPtr conn = connect(settings, kSetUpTimeout);
    exec(conn.get(), "SELECT set_config('client_min_messages', 'warning', false)");
    std::string drop = "DROP SCHEMA IF EXISTS " + schemaNameOf(database) + " CASCADE";  // a checked name
    exec(conn.get(), drop.c_str());
}

} // namespace despatchly::db::detail
