// Times storing 10 000 pending run sheet lines one statement at a time
// through the database layer, against the same statement through the
// engine's own API, and prints the ratio.
//
//   runsheet_insert_bench [--lines N]                      (SQLite, a scratch folder)
//   runsheet_insert_bench --engine postgres --host H --port P --user U --database D
//                         (password from DESPATCHLY_DB_PASSWORD; uses a scratch schema)

#include "platform/db/connection.h"
#include "server/schema/ddl.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
namespace fs = std::filesystem;

// Names a scratch database that is dropped both before and after the measurement, so it must not
// match one whose data matters. On PostgreSQL it becomes a schema.
constexpr const char* kBenchDatabase = "ZNPBENCH";

// The shape of a pending run sheet line.
server::Table runsheetLines() {
    using namespace server;
    // The column order is a contract with lineValues, which supplies its 27 values by position. A
    // column added, removed or moved here needs the same change there.
    return Table{"RunsheetDetailsBench",
                 DatabaseKind::Monthly,
                 {integerColumn("RunsheetNo"), dateColumn("RunsheetDate"), textColumn("AreaCode", 10),
                  textColumn("StaffCode", 30), textColumn("Origin", 10), bigintColumn("ConsignmentNo"),
                  textColumn("ConsigneeName", 50), textColumn("Address1", 50), textColumn("Address2", 50),
                  textColumn("Address3", 50), integerColumn("GroupNo"), integerColumn("SlNo"),
                  textColumn("DeliveryStatus", 1), textColumn("ReasonCode", 10), textColumn("RunsheetMode", 20),
                  integerColumn("LoadNo"), integerColumn("PrintStatus"), integerColumn("PageNo"),
                  bigintColumn("Bar_RSNo"), decimalColumn("Weight", 10, 3), integerColumn("Pieces"),
                  textColumn("MobileNo", 15), decimalColumn("CODAmount", 12, 2), dateTimeColumn("EntryTime"),
                  textColumn("UserName", 20), textColumn("MachineId", 30), textColumn("Version", 10)},
                 {},
                 {}};
}

// Builds the statement from the table's own columns, so names and placeholders agree in number.
// PostgreSQL's API needs $1 to $27; SQLite and the layer take question marks.
std::string insertSql(bool dollar) {
    server::Table t = runsheetLines();
    std::string cols, marks;
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
        cols += (i ? ", " : "") + t.columns[i].name;
        marks += (i ? ", " : "") + (dollar ? "$" + std::to_string(i + 1) : std::string("?"));
    }
    return "INSERT INTO " + t.name + " (" + cols + ") VALUES (" + marks + ")";
}

db::Params lineValues(int i) {
    return {0, db::DateTime::date(2025, 1, 15), "A01", "1001", "MAA", 10000000 + i,
            "CONSIGNEE " + std::to_string(i), "12 SECOND STREET", "ANNA NAGAR", "ZENPUR", i / 5, i, "D",
            db::Value(), "Scanner", 1, 0, 0, 0, db::Decimal::parse("0.250"), 1, "9840012345",
            db::Decimal::parse("0.00"), db::DateTime::dateTime(2025, 1, 15, 10, 30, 0), "OPERATOR1", "PC-01",
            "1.0.27"};
}

// Uses the steady clock, which a change of the system time does not move. All that the work does
// is counted, including connecting and preparing in the raw passes.
double seconds(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The values are built inside the loop here and in both raw passes, so that cost weighs on each
// side alike.
void throughLayer(db::Connection& c, int lines) {
    const std::string sql = insertSql(false);
    c.BeginTrans();
    for (int i = 0; i < lines; ++i)
        c.execute(sql, lineValues(i));
    c.CommitTrans();
}

// Opens its own connection to the file the layer created; without the create flag a missing file
// is an error and not a new empty database.
void rawSqlite(const fs::path& file, int lines) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + file.string());
    // These settings largely decide what a commit costs. SQLite keeps synchronous per connection,
    // so the layer's own setting does not reach this one.
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    const std::string sql = insertSql(false);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < lines; ++i) {
        db::Params values = lineValues(i);
        for (std::size_t p = 0; p < values.size(); ++p) {
            const db::Value& v = values[p];
            // SQLite numbers its parameters from 1.
            int n = int(p) + 1;
            switch (v.kind()) {
            case db::Value::Kind::Null: sqlite3_bind_null(stmt, n); break;
            case db::Value::Kind::Integer: sqlite3_bind_int64(stmt, n, v.asInteger()); break;
            // Decimals are bound as doubles; the kinds without a case of their own, such as dates,
            // go through the default as text.
            case db::Value::Kind::Decimal:
            case db::Value::Kind::Real: sqlite3_bind_double(stmt, n, v.asDouble()); break;
            default: {
                std::string text = v.asText();
                // The text dies at the end of this block, before the step runs, so SQLite is told
                // to make its own copy.
                sqlite3_bind_text(stmt, n, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
            }
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db));
        // Makes the statement ready for the next line. Old bindings survive a reset, but the loop
        // binds all 27 again, nulls included.
        sqlite3_reset(stmt);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // Finalized first, since sqlite3_close refuses to close a connection that still has
    // statements.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

void rawPostgres(const db::ServerSettings& s, int lines) {
    // Lets the unqualified table name in the INSERT resolve to the scratch schema.
    std::string path = db::schemaNameOf(kBenchDatabase) + ", public";
    // Keys and values are matched by position, and the null at the end stops the list.
    const char* keys[] = {"host", "port", "user", "password", "dbname", nullptr};
    const char* vals[] = {s.host.c_str(), s.port.c_str(), s.user.c_str(), s.password.c_str(), s.database.c_str(),
                          nullptr};
    PGconn* conn = PQconnectdbParams(keys, vals, 0);
    if (PQstatus(conn) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(conn));
    const char* pathValue[] = {path.c_str()};
    // Called as a function because SET takes no parameters; false makes the path last for the
    // session and not just for one transaction.
    PQclear(PQexecParams(conn, "SELECT set_config('search_path', $1, false)", 1, nullptr, pathValue, nullptr,
                         nullptr, 0));
    const std::string sql = insertSql(true);
    PQclear(PQexec(conn, "BEGIN"));
    for (int i = 0; i < lines; ++i) {
        db::Params values = lineValues(i);
        std::vector<std::string> texts;
        std::vector<const char*> ptrs;
        // The pointers below point into these strings. If the vector grew, the strings would move
        // and the short ones, stored inside the object, would leave their pointers dangling.
        texts.reserve(values.size());
        for (const db::Value& v : values) {
            texts.push_back(v.asText());
            // A null pointer is how libpq passes SQL NULL; the text is still pushed, but nothing
            // points to it.
            ptrs.push_back(v.isNull() ? nullptr : texts.back().c_str());
        }
        // No types are given, so the server infers them from the columns, and all values travel as
        // text. The statement is sent in full for each line, not prepared once.
        PGresult* r = PQexecParams(conn, sql.c_str(), int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            throw std::runtime_error(PQresultErrorMessage(r));
        PQclear(r);
    }
    PQclear(PQexec(conn, "COMMIT"));
    PQfinish(conn);
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> opt;
    // Arguments are read as pairs of name and value, so a last name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2)
        opt[argv[i]] = argv[i + 1];
    int lines = opt.count("--lines") ? std::atoi(opt["--lines"].c_str()) : 10000;
    db::ServerSettings s;
    fs::path scratch;
    if (opt["--engine"] == "postgres") {
        s.engine = db::Engine::Postgres;
        s.host = opt["--host"];
        s.port = opt["--port"];
        s.user = opt.count("--user") ? opt["--user"] : "sa";
        s.database = opt["--database"];
        const char* password = std::getenv("DESPATCHLY_DB_PASSWORD");
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        s.password = password ? password : "";
    } else {
        // The process number keeps two runs at the same time out of each other's folder.
        scratch = fs::temp_directory_path() / ("despatchly-bench-" + std::to_string(::getpid()));
        s.dataDir = scratch;
    }
    try {
        // Dropped first, so that a run which stopped halfway leaves no table in the way of the
        // create below.
        db::dropDatabase(s, kBenchDatabase);
        db::createEmptyDatabase(s, kBenchDatabase);
        auto connection = db::Connection::open(s, kBenchDatabase, std::chrono::seconds(30));
        connection->execute(server::createTableSql(runsheetLines(), connection->dialect()));

        auto clear = [&] { connection->execute("DELETE FROM RunsheetDetailsBench"); };
        throughLayer(*connection, 200);  // warm up both paths
        // Emptied here and again before the raw pass, so both measured passes insert into a table
        // without rows.
        clear();
        double layer = seconds([&] { throughLayer(*connection, lines); });
        // Counted outside the timing and before the table is cleared; the printed figure shows
        // whether the layer stored every line.
        long long stored = connection->query("SELECT COUNT(*) FROM RunsheetDetailsBench").field(0).asInteger();
        clear();
        // The layer's connection is still open here, but its transaction is committed, so it does
        // not block the raw pass's writes.
        double raw = seconds([&] {
            if (s.engine == db::Engine::Sqlite)
                rawSqlite(s.dataDir / (std::string(kBenchDatabase) + ".db"), lines);
            else
                rawPostgres(s, lines);
        });
        std::printf("%s: %d pending run sheet lines, one INSERT each, in one transaction\n",
                    db::engineName(s.engine), lines);
        std::printf("  through the layer: %8.3f s (%lld rows stored)\n", layer, stored);
        std::printf("  raw engine API:    %8.3f s\n", raw);
        std::printf("  ratio layer/raw:   %8.2f\n", layer / raw);
        // The connection is closed before its database is dropped.
        connection.reset();
        db::dropDatabase(s, kBenchDatabase);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "runsheet_insert_bench: %s\n", e.what());
        return 1;
    }
    // The path is set only when the run uses a scratch folder, so with PostgreSQL nothing is
    // removed.
    if (!scratch.empty())
        fs::remove_all(scratch);
    return 0;
}
