#pragma once

// The report benchmarks' statements sent through the engine's own API on a
// connection of their own: SQLite on the test station's month file (the
// administration database attached), or PostgreSQL in the month's schema.

#include "platform/db/connection.h"
#include "platform/db/statement_text.h"
#include "support/test_database.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::bench {

// The server the raw engine reaches, when not the station's own as its
// settings name it (through a relay, for one).
inline std::optional<db::ServerSettings>& RawServer() {
    static std::optional<db::ServerSettings> server;
    return server;
}

class RawEngine {
public:
    virtual ~RawEngine() = default;
    // Runs `sql` with `params` for $1, $2, ... and reads every row, each
    // of its cells fetched.
    virtual void run(const std::string& sql, const std::vector<std::string>& params = {}) = 0;
    // The same, stepping through the rows one at a time as the engine gives
    // them, every cell read as text: the least a printout of the rows needs.
    virtual void readAsText(const std::string& sql, const std::vector<std::string>& params = {}) = 0;
    // How the administration tables are named.
    virtual std::string adminPrefix() const = 0;
};

class RawSqlite : public RawEngine {
public:
    explicit RawSqlite(const despatchly::testing::TestStation& station,
                       const std::string& month = despatchly::testing::kTestMonth) {
        const auto file = station.settings().dataDir / (month + ".db");
        // One thread, as the program's own connection: no lock per call.
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
        const auto admin = station.settings().dataDir / (station.settings().adminDatabase + ".db");
        run("ATTACH DATABASE '" + admin.string() + "' AS admin");
    }
    ~RawSqlite() override { sqlite3_close(db_); }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    std::string adminPrefix() const override { return "admin."; }
    void run(const std::string& sql, const std::vector<std::string>& params = {}) override {
        // Every cell fetched as it is stored, as a screen needs them.
        step(sql, params, [](sqlite3_stmt* stmt, int c) {
            sqlite3_value* cell = sqlite3_column_value(stmt, c);
            switch (sqlite3_value_type(cell)) {
            case SQLITE_INTEGER: sqlite3_value_int64(cell); break;
            case SQLITE_FLOAT: sqlite3_value_double(cell); break;
            case SQLITE_NULL: break;
            default:
                sqlite3_value_text(cell);
                sqlite3_value_bytes(cell);
            }
        });
    }
    void readAsText(const std::string& sql, const std::vector<std::string>& params = {}) override {
        step(sql, params, [](sqlite3_stmt* stmt, int c) {
            sqlite3_column_text(stmt, c);
            sqlite3_column_bytes(stmt, c);
        });
    }

private:
    // Runs `sql` and hands every cell of every row to `read` (the statement
    // and the column).
    template <class Read>
    void step(const std::string& sql, const std::vector<std::string>& params, Read&& read) {
        std::string text = sql;
        for (std::size_t i = params.size(); i > 0; --i)
            for (std::size_t at; (at = text.find("$" + std::to_string(i))) != std::string::npos;)
                text.replace(at, 1 + std::to_string(i).size(), "?" + std::to_string(i));
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, text.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        for (std::size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(stmt, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
        const int columns = sqlite3_column_count(stmt);
        int stepped;
        while ((stepped = sqlite3_step(stmt)) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c) read(stmt, c);
        sqlite3_finalize(stmt);
        if (stepped != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }

    sqlite3* db_ = nullptr;
};

class RawPostgres : public RawEngine {
public:
    explicit RawPostgres(const despatchly::testing::TestStation& station,
                         const std::string& month = despatchly::testing::kTestMonth)
        : RawPostgres(RawServer().value_or(station.settings()), month) {}
    // On the server as `s` names it (through a relay, for one).
    RawPostgres(const db::ServerSettings& s, const std::string& month) {
        const char* keys[] = {"host", "port", "user", "password", "dbname", nullptr};
        const char* vals[] = {s.host.c_str(),     s.port.c_str(),     s.user.c_str(),
                              s.password.c_str(), s.database.c_str(), nullptr};
        conn_ = PQconnectdbParams(keys, vals, 0);
        if (PQstatus(conn_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn_));
        run("SELECT set_config('search_path', $1, false)",
            {db::schemaNameOf(month) + ", public"});
        admin_ = db::schemaNameOf(s.adminDatabase);
    }
    ~RawPostgres() override { PQfinish(conn_); }
    RawPostgres(const RawPostgres&) = delete;
    RawPostgres& operator=(const RawPostgres&) = delete;

    std::string adminPrefix() const override { return admin_ + "."; }
    // The server's process serving this connection.
    int serverProcess() const { return PQbackendPID(conn_); }
    void run(const std::string& sql, const std::vector<std::string>& params = {}) override {
        std::vector<const char*> values;
        for (const auto& p : params) values.push_back(p.c_str());
        PGresult* r = PQexecParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                   nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(r);
        PQclear(r);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throw std::runtime_error(PQerrorMessage(conn_));
    }
    void readAsText(const std::string& sql, const std::vector<std::string>& params = {}) override {
        std::vector<const char*> values;
        for (const auto& p : params) values.push_back(p.c_str());
        if (!PQsendQueryParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                               nullptr, 0) ||
            !PQsetSingleRowMode(conn_))
            throw std::runtime_error(PQerrorMessage(conn_));
        std::string error;
        while (PGresult* r = PQgetResult(conn_)) {
            const ExecStatusType status = PQresultStatus(r);
            if (status == PGRES_SINGLE_TUPLE)
                for (int c = 0; c < PQnfields(r); ++c) {
                    PQgetvalue(r, 0, c);
                    PQgetlength(r, 0, c);
                }
            else if (status != PGRES_TUPLES_OK)
                error = PQerrorMessage(conn_);
            PQclear(r);
        }
        if (!error.empty()) throw std::runtime_error(error);
    }

private:
    PGconn* conn_ = nullptr;
    std::string admin_;
};

// Streams `sql` through the program's database layer, reading every field
// of every row in its own kind as a screen does (a text in place, a number
// as a number, a date as a date); the sum of what it read, so no read is
// left out.
// Out of line, so a profile can single it out.
[[gnu::noinline]] inline long long ReadThroughLayer(db::Connection& connection, std::string_view sql) {
    long long sum = 0;
    connection.queryRows(sql, {}, [&](const db::Row& row) {
        for (std::size_t f = 0; f < row.fieldCount(); ++f) {
            const db::Value& v = row.field(f);
            switch (v.kind()) {
            case db::Value::Kind::Null: break;
            case db::Value::Kind::Integer: sum += v.asInteger(); break;
            case db::Value::Kind::Decimal: sum += v.asDecimal().units(); break;
            case db::Value::Kind::Real: sum += static_cast<long long>(v.asDouble()); break;
            case db::Value::Kind::Text: sum += static_cast<long long>(v.textView().size()); break;
            case db::Value::Kind::DateTime: sum += v.asDateTime().day; break;
            }
        }
    });
    return sum;
}

// A connection of the station's engine to a monthly database.
inline std::unique_ptr<RawEngine> OpenRawEngine(const despatchly::testing::TestStation& station,
                                                const std::string& month = despatchly::testing::kTestMonth) {
    if (station.engine() == db::Engine::Postgres)
        return std::make_unique<RawPostgres>(station, month);
    return std::make_unique<RawSqlite>(station, month);
}

} // namespace despatchly::bench
