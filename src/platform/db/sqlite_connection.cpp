#include "platform/db/engines.h"
#include "platform/db/error.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>
#include <unordered_map>

namespace despatchly::db::detail {

namespace {

namespace fs = std::filesystem;

// Text columns compare with the built-in NOCASE collation (ASCII letters
// without regard to case), so the files open in any SQLite tool; trailing
// blanks never take part because every bound text loses them. Files made
// before kept a collation of the program's own, registered only to convert
// them.
constexpr const char* kOldCollation = "DESPATCHLY_CI";
constexpr const char* kOldCollationClause = "COLLATE DESPATCHLY_CI";
constexpr const char* kTextCollationClause = "COLLATE NOCASE";

fs::path fileOf(const ServerSettings& settings, std::string_view database) {
    return settings.dataDir / (std::string(database) + ".db");
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The old collation: case-insensitive (ASCII letters) and blind to trailing
// blanks.
int compareOldText(void*, int lenA, const void* a, int lenB, const void* b) {
    auto trimmed = [](const unsigned char* s, int n) {
        while (n > 0 && s[n - 1] == ' ')
            --n;
        return n;
    };
    auto* pa = static_cast<const unsigned char*>(a);
    auto* pb = static_cast<const unsigned char*>(b);
    int na = trimmed(pa, lenA);
    int nb = trimmed(pb, lenB);
    int n = std::min(na, nb);
    for (int i = 0; i < n; ++i) {
        int ca = std::tolower(pa[i]);
        int cb = std::tolower(pb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

// A numeric column keeps a number of up to 15 significant digits exactly,
// as the binary number nearest to it, and reads back by its shortest text;
// a longer one it cuts to 15 digits, whatever the number comes as. A
// decimal goes as that binary number, and one of more digits is refused
// rather than stored as another value.
int bindDecimal(sqlite3_stmt* stmt, int index, const Decimal& d) {
    constexpr std::int64_t kExactInBinary = 1'000'000'000'000'000;  // 10^15
    std::int64_t digits = d.units();
    while (digits != 0 && digits % 10 == 0)
        digits /= 10;
    if (digits >= kExactInBinary || digits <= -kExactInBinary)
        throw DbError(DbError::Code::TooLarge, "The number " + d.toString() +
                                                   " has more than 15 significant digits, more than the database "
                                                   "keeps. Nothing of this was saved; please check the numbers typed.");
    return sqlite3_bind_double(stmt, index, d.toDouble());
}

void resultDateTime(sqlite3_context* ctx, const DateTime& d) {
    std::string s = d.toIsoString();
    sqlite3_result_text(ctx, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
}

void serverNow(sqlite3_context* ctx, int, sqlite3_value**) { resultDateTime(ctx, DateTime::now()); }

void serverDate(sqlite3_context* ctx, int, sqlite3_value**) { resultDateTime(ctx, DateTime::now().dateOnly()); }

// CLIENT_HOST() and CLIENT_RUN(): the text the function was registered with.
void registeredText(sqlite3_context* ctx, int, sqlite3_value**) {
    const auto* text = static_cast<const std::string*>(sqlite3_user_data(ctx));
    sqlite3_result_text(ctx, text->c_str(), int(text->size()), SQLITE_TRANSIENT);
}


void addDays(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    auto d = DateTime::parse(text ? text : "");
    if (!d) {
        sqlite3_result_error(ctx, "ADD_DAYS: not a date", -1);
        return;
    }
    using namespace std::chrono;
    sys_days day = year_month_day{year{d->year}, month{unsigned(d->month)}, std::chrono::day{unsigned(d->day)}};
    year_month_day moved{day + days{sqlite3_value_int64(argv[1])}};
    d->year = int(moved.year());
    d->month = int(unsigned(moved.month()));
    d->day = int(unsigned(moved.day()));
    resultDateTime(ctx, *d);
}

// A function whose value its query gives (SqlFunction). The query's
// statement is kept for the connection's life; a call made while it runs
// (the query calling its own function) readies one of its own.
struct QueryFunction {
    std::string name;
    std::size_t arity = 0;
    std::string sql;
    sqlite3_stmt* stmt = nullptr;
};

void callQueryFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* f = static_cast<QueryFunction*>(sqlite3_user_data(ctx));
    sqlite3* db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* stmt = f->stmt && !sqlite3_stmt_busy(f->stmt) ? f->stmt : nullptr;
    const bool ownStatement = !stmt && f->stmt;
    if (!stmt && sqlite3_prepare_v3(db, f->sql.c_str(), int(f->sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                                    nullptr) != SQLITE_OK) {
        std::string message = f->name + ": " + sqlite3_errmsg(db);
        sqlite3_result_error(ctx, message.c_str(), -1);
        return;
    }
    if (!f->stmt)
        f->stmt = stmt;
    for (int i = 0; i < argc; ++i)
        sqlite3_bind_value(stmt, i + 1, argv[i]);
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(stmt, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, (f->name + ": " + sqlite3_errmsg(db)).c_str(), -1);
    if (ownStatement) {
        sqlite3_finalize(stmt);
    } else {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
}

DbError errorOf(sqlite3* db, const std::string& what) {
    int ext = sqlite3_extended_errcode(db);
    if (ext == SQLITE_CONSTRAINT_CHECK) {
        // "CHECK constraint failed: decimal_digits_12_2"
        constexpr std::string_view kFailed = "CHECK constraint failed: ";
        const std::string message = sqlite3_errmsg(db);
        if (const auto at = message.find(kFailed); at != std::string::npos)
            if (std::optional<DbError> refusal = LimitRefusal(std::string_view(message).substr(at + kFailed.size())))
                return *refusal;
    }
    DbError::Code code = (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY)
                             ? DbError::Code::UniqueViolation
                             : DbError::Code::General;
    return DbError(code, what + ": " + sqlite3_errmsg(db));
}

void registerText(sqlite3* db, const char* function, std::string text) {
    auto* kept = new std::string(std::move(text));
    if (sqlite3_create_function_v2(db, function, 0, SQLITE_UTF8, kept, registeredText, nullptr, nullptr,
                                   [](void* p) { delete static_cast<std::string*>(p); }) != SQLITE_OK)
        throw errorOf(db, "the database cannot be set up");
}

// How to read a column back, from the type the schema declared for it.
enum class ColumnKind { ByStorage, Integer, Decimal, Date, DateTime, Text };

struct ColumnType {
    ColumnKind kind = ColumnKind::ByStorage;
    int scale = 0;
};

bool startsWith(std::string_view text, std::string_view word) { return sameName(text.substr(0, word.size()), word); }

ColumnType typeOfDeclared(const char* declared) {
    if (!declared)
        return {};
    const std::string_view t(declared);
    if (startsWith(t, "DECIMAL") || startsWith(t, "NUMERIC")) {
        int scale = 0;
        if (auto comma = t.find(','); comma != std::string_view::npos)
            scale = std::clamp(std::atoi(declared + comma + 1), 0, Decimal::kMaxScale);
        return {ColumnKind::Decimal, scale};
    }
    if (sameName(t, "DATE"))
        return {ColumnKind::Date};
    if (sameName(t, "DATETIME") || sameName(t, "TIMESTAMP"))
        return {ColumnKind::DateTime};
    if (sameName(t, "INTEGER") || sameName(t, "INT") || sameName(t, "BIGINT") || sameName(t, "SMALLINT"))
        return {ColumnKind::Integer};
    if (sameName(t, "TEXT") || startsWith(t, "VARCHAR"))
        return {ColumnKind::Text};
    return {};
}

// Reads column `i` into `out`, which may still hold the same column's value
// of the row before. The cell is taken once and read as a value, which
// skips the checks each sqlite3_column_* call makes again; that is safe
// because only one thread uses a connection at a time.
void readColumn(sqlite3_stmt* stmt, int i, ColumnType column, Value& out) {
    sqlite3_value* cell = sqlite3_column_value(stmt, i);
    int type = sqlite3_value_type(cell);
    if (type == SQLITE_NULL) {
        out.setNull();
        return;
    }
    auto text = [&] {
        const char* t = reinterpret_cast<const char*>(sqlite3_value_text(cell));
        return std::string_view(t ? t : "", std::size_t(sqlite3_value_bytes(cell)));
    };
    switch (column.kind) {
    case ColumnKind::Decimal:
        if (type == SQLITE_INTEGER)
            out.setDecimal(Decimal(sqlite3_value_int64(cell), 0).rescaled(column.scale));
        else if (type == SQLITE_FLOAT)
            out.setDecimal(Decimal::fromWrittenDouble(sqlite3_value_double(cell), column.scale));
        else if (auto d = Decimal::tryParse(text()))
            out.setDecimal(d->rescaled(column.scale));
        else
            out.setText(text());
        return;
    case ColumnKind::Date:
    case ColumnKind::DateTime:
        if (type == SQLITE_TEXT) {
            std::string_view t = text();
            if (auto d = DateTime::parse(t))
                out.setDateTime(column.kind == ColumnKind::Date && d->hasTime ? d->dateOnly() : *d);
            else
                out.setText(t);
            return;
        }
        break;
    case ColumnKind::Integer:
    case ColumnKind::ByStorage: break;
    case ColumnKind::Text: out.setText(text()); return;
    }
    switch (type) {
    case SQLITE_INTEGER: out.setInteger(sqlite3_value_int64(cell)); break;
    case SQLITE_FLOAT: out.setReal(sqlite3_value_double(cell)); break;
    default: out.setText(text());
    }
}

// A kept statement with its columns' names and types, learnt from their
// declared types when it is first run and again each time SQLite prepares it
// anew (a table under it changed).
struct KeptStatement {
    sqlite3_stmt* stmt = nullptr;
    std::vector<ColumnType> columns{};
    std::vector<std::string> names{};
    int preparedAs = -1;

    const std::vector<ColumnType>& columnTypes() {
        const int prepares = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
        const int count = sqlite3_column_count(stmt);
        if (prepares != preparedAs || int(columns.size()) != count) {
            columns.clear();
            names.clear();
            for (int c = 0; c < count; ++c) {
                columns.push_back(typeOfDeclared(sqlite3_column_decltype(stmt, c)));
                names.emplace_back(sqlite3_column_name(stmt, c));
            }
            preparedAs = prepares;
        }
        return columns;
    }
};

class SqliteConnection final : public Connection {
public:
    SqliteConnection(sqlite3* db, std::string database, StatementText text, bool adminAttached)
        : Connection(Dialect::of(Engine::Sqlite), std::move(database), std::move(text)), db_(db),
          adminAttached_(adminAttached) {}

    // SQLite commits each attached file on its own, this file first.
    bool commitsWithAdministration() const override { return !adminAttached_; }

    std::optional<long long> engineSteps() const override { return steps_; }

    ~SqliteConnection() override {
        for (auto& [sql, kept] : cache_)
            sqlite3_finalize(kept.stmt);
        // Before the close, which would otherwise wait for them.
        for (QueryFunction* f : functions_) {
            sqlite3_finalize(f->stmt);
            f->stmt = nullptr;
        }
        sqlite3_close_v2(db_);
    }

protected:
    Result run(const std::string& sql, const Params& params) override {
        KeptStatement& kept = prepared(sql);
        sqlite3_stmt* stmt = kept.stmt;
        // Every run binds each of the statement's values anew, so the last
        // run's are left bound.
        struct Reset {
            sqlite3_stmt* s;
            long long& steps;
            ~Reset() {
                steps += sqlite3_stmt_status(s, SQLITE_STMTSTATUS_VM_STEP, 1);
                sqlite3_reset(s);
            }
        } reset{stmt, steps_};
        for (std::size_t i = 0; i < params.size(); ++i)
            bind(stmt, int(i) + 1, params[i]);
        Result result;
        // The columns are read after the first step: a kept statement is
        // prepared again there when a table under it changed its columns.
        int rc = sqlite3_step(stmt);
        const std::vector<ColumnType>& types = kept.columnTypes();
        const int columns = int(types.size());
        result.columns = kept.names;
        std::vector<Value> row;
        for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
            row.resize(std::size_t(columns));
            for (int c = 0; c < columns; ++c)
                readColumn(stmt, c, types[std::size_t(c)], row[std::size_t(c)]);
            takeRow(result, row);
        }
        if (rc != SQLITE_DONE)
            throw errorOf(db_, "the statement failed");
        if (inTransaction() && locking() == Locking::AtFirstWrite)
            requireLockedByFirstWrite();
        result.affected = sqlite3_stmt_readonly(stmt) ? 0 : sqlite3_changes64(db_);
        return result;
    }

    void defineFunction(const SqlFunction& function, const std::string& query) override {
        // One of the same name and arity is replaced, and SQLite deletes it.
        std::erase_if(functions_, [&](QueryFunction* old) {
            if (!sameName(old->name, function.name) || old->arity != function.parameters.size())
                return false;
            sqlite3_finalize(old->stmt);
            old->stmt = nullptr;
            return true;
        });
        auto* f = new QueryFunction{function.name, function.parameters.size(), query};
        // SQLite deletes it with the function (replaced, or the connection
        // closed); the statement goes first, in the destructor.
        if (sqlite3_create_function_v2(db_, function.name.c_str(), int(function.parameters.size()), SQLITE_UTF8, f,
                                       callQueryFunction, nullptr, nullptr,
                                       [](void* p) { delete static_cast<QueryFunction*>(p); }) != SQLITE_OK)
            throw errorOf(db_, "the function " + function.name + " cannot be defined");
        functions_.push_back(f);
    }

private:
    // A transaction locked by its first write: SQLite took no lock at its
    // begin, so a read before that write would hold a snapshot that another
    // PC's commit can leave behind (the write then fails at once, without
    // waiting), and a write to an attached file would lock it out of order.
    void requireLockedByFirstWrite() const {
        if (sqlite3_txn_state(db_, "main") != SQLITE_TXN_WRITE) {
            if (sqlite3_txn_state(db_, nullptr) != SQLITE_TXN_NONE)
                throw DbError(DbError::Code::Usage, "the transaction read before its first write");
            return;
        }
        for (int i = 1; const char* schema = sqlite3_db_name(db_, i); ++i)
            if (sqlite3_txn_state(db_, schema) == SQLITE_TXN_WRITE)
                throw DbError(DbError::Code::Usage,
                              "the transaction wrote the attached database " + std::string(schema) + " besides its own");
    }

    KeptStatement& prepared(const std::string& sql) {
        if (auto it = cache_.find(sql); it != cache_.end())
            return it->second;
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v3(db_, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail) !=
            SQLITE_OK)
            throw errorOf(db_, "the statement cannot be prepared");
        if (!stmt)
            throw DbError(DbError::Code::Usage, "the statement text is empty");
        while (tail && *tail && std::isspace(static_cast<unsigned char>(*tail)))
            ++tail;
        if (tail && *tail && std::strcmp(tail, ";") != 0) {
            sqlite3_finalize(stmt);
            throw DbError(DbError::Code::Usage, "one statement at a time: the text holds more than one");
        }
        if (cache_.size() >= kCacheSize) {
            for (auto& [text, kept] : cache_)
                sqlite3_finalize(kept.stmt);
            cache_.clear();
        }
        return cache_.emplace(sql, KeptStatement{stmt}).first->second;
    }

    void bind(sqlite3_stmt* stmt, int index, const Value& v) {
        int rc = SQLITE_OK;
        switch (v.kind()) {
        case Value::Kind::Null: rc = sqlite3_bind_null(stmt, index); break;
        case Value::Kind::Integer: rc = sqlite3_bind_int64(stmt, index, v.asInteger()); break;
        case Value::Kind::Decimal: rc = bindDecimal(stmt, index, v.asDecimal()); break;
        case Value::Kind::Real: rc = sqlite3_bind_double(stmt, index, v.asDouble()); break;
        case Value::Kind::Text: {
            std::string text = v.asText();
            std::string_view t = withoutTrailingBlanks(text);
            rc = sqlite3_bind_text(stmt, index, t.data(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case Value::Kind::DateTime: {
            std::string text = v.asDateTime().toIsoString();
            rc = sqlite3_bind_text(stmt, index, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            throw errorOf(db_, "a value cannot be bound");
    }

    static constexpr std::size_t kCacheSize = 128;
    sqlite3* db_;
    bool adminAttached_;
    long long steps_ = 0;
    std::unordered_map<std::string, KeptStatement> cache_;
    std::vector<QueryFunction*> functions_;  // SQLite's to delete
};

void exec(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw errorOf(db, "the database cannot be set up");
}

std::string quotedName(std::string_view name) {
    std::string out = "\"";
    for (char c : name)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string withNewCollation(std::string sql) {
    const std::string from = kOldCollationClause, to = kTextCollationClause;
    for (std::size_t at = sql.find(from); at != std::string::npos; at = sql.find(from, at + to.size()))
        sql.replace(at, from.size(), to);
    return sql;
}

// The rows of a statement with text parameters, each column as text.
std::vector<std::vector<std::string>> textRows(sqlite3* db, const std::string& sql,
                                               const std::vector<std::string>& params = {}) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw errorOf(db, "the database cannot be read");
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(stmt, int(i) + 1, params[i].c_str(), int(params[i].size()), SQLITE_TRANSIENT);
    std::vector<std::vector<std::string>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            row.emplace_back(t ? t : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw errorOf(db, "the database cannot be read");
    return rows;
}

bool hasOldCollation(sqlite3* db, const std::string& schema) {
    return !textRows(db, "SELECT 1 FROM " + schema + ".sqlite_master WHERE sql LIKE '%" + kOldCollationClause +
                             "%' LIMIT 1")
                .empty();
}

// Rebuilds every table of a file made with the old collation under the
// built-in one, rows, row numbers and indexes kept, in one transaction: each
// table is copied into a new one, the old one dropped and the new one
// renamed. Views and triggers are dropped first and made again last, so no
// rename trips over them. Two PCs opening the same old file take turns on
// the write lock; the second finds it converted.
void convertOldCollation(sqlite3* db) {
    if (!hasOldCollation(db, "main"))
        return;
    if (sqlite3_create_collation_v2(db, kOldCollation, SQLITE_UTF8, nullptr, compareOldText, nullptr) != SQLITE_OK)
        throw errorOf(db, "the database cannot be converted");
    exec(db, "PRAGMA foreign_keys = OFF");
    exec(db, "BEGIN IMMEDIATE");
    try {
        if (hasOldCollation(db, "main")) {
            auto objects = textRows(db, "SELECT type, name, tbl_name, sql FROM main.sqlite_master "
                                        "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
            bool sequences = !textRows(db, "SELECT 1 FROM main.sqlite_master WHERE name = 'sqlite_sequence'").empty();
            for (const auto& o : objects)
                if (o[0] == "view" || o[0] == "trigger")
                    exec(db, "DROP " + std::string(o[0] == "view" ? "VIEW " : "TRIGGER ") + quotedName(o[1]));
            const std::string scratch = quotedName("despatchly_converted_table");
            for (const auto& t : objects) {
                if (t[0] != "table" || t[3].find(kOldCollationClause) == std::string::npos)
                    continue;
                std::string name = quotedName(t[1]);
                std::string definition = withNewCollation(t[3]);
                exec(db, "CREATE TABLE " + scratch + " " + definition.substr(definition.find('(')));
                exec(db, "INSERT INTO " + scratch + " SELECT * FROM " + name);
                // The last number handed out, so no row number is used twice.
                std::vector<std::vector<std::string>> sequence;
                if (sequences)
                    sequence = textRows(db, "SELECT seq FROM sqlite_sequence WHERE name = ?", {t[1]});
                exec(db, "DROP TABLE " + name);
                exec(db, "ALTER TABLE " + scratch + " RENAME TO " + name);
                if (!sequence.empty())
                    textRows(db, "UPDATE sqlite_sequence SET seq = CAST(? AS INTEGER) WHERE name = ?",
                             {sequence[0][0], t[1]});
                for (const auto& index : objects)
                    if (index[0] == "index" && index[2] == t[1])
                        exec(db, withNewCollation(index[3]));
            }
            for (const auto& o : objects)
                if (o[0] == "view" || o[0] == "trigger")
                    exec(db, withNewCollation(o[3]));
        }
        exec(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
        throw;
    }
    exec(db, "PRAGMA foreign_keys = ON");
}

// Opens the file with what every connection needs: durable writes (WAL, full
// sync), a busy timeout and the portable functions. A connection serves one
// thread at a time, so SQLite takes no lock of its own on each call (each
// cell read would take one).
sqlite3* openFile(const fs::path& file, int flags, std::chrono::seconds busyTimeout) {
    // Each table a statement makes for itself (a RETURNING clause's rows)
    // opens a page cache of its own; without this it takes a block of
    // twenty pages at once, and freeing it at every scan lets the C library
    // give the heap's top back to the system and fault it in again. Pages
    // taken one at a time come from the library's free lists. Set before the
    // first connection of the process, where SQLite takes settings.
    static const int kPageCacheSet = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    (void)kPageCacheSet;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw DbError(DbError::Code::Connect, "cannot open " + file.string() + ": " + message);
    }
    try {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, int(std::chrono::milliseconds(busyTimeout).count()));
        auto check = [&](int rc) {
            if (rc != SQLITE_OK)
                throw errorOf(db, "the database cannot be set up");
        };
        check(sqlite3_create_function_v2(db, "SERVER_NOW", 0, SQLITE_UTF8, nullptr, serverNow, nullptr, nullptr,
                                         nullptr));
        check(sqlite3_create_function_v2(db, "SERVER_DATE", 0, SQLITE_UTF8, nullptr, serverDate, nullptr, nullptr,
                                         nullptr));
        check(sqlite3_create_function_v2(db, "ADD_DAYS", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, addDays,
                                         nullptr, nullptr, nullptr));
        exec(db, "PRAGMA journal_mode = WAL");
        exec(db, "PRAGMA synchronous = FULL");
        exec(db, "PRAGMA foreign_keys = ON");
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return db;
}

DbError missing(std::string_view database) {
    return DbError(DbError::Code::MissingDatabase, "The database " + std::string(database) + " does not exist");
}

// Attaches another database's file under its schema name, durable as the
// connection's own.
void attach(sqlite3* db, const fs::path& file, const std::string& schema, std::string_view what) {
    sqlite3_stmt* stmt = nullptr;
    std::string attach = "ATTACH DATABASE ? AS " + schema;  // a checked name
    if (sqlite3_prepare_v2(db, attach.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw errorOf(db, "the " + std::string(what) + " cannot be attached");
    std::string path = file.string();
    sqlite3_bind_text(stmt, 1, path.c_str(), int(path.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw errorOf(db, "the " + std::string(what) + " cannot be attached");
    exec(db, "PRAGMA " + schema + ".journal_mode = WAL");
    exec(db, "PRAGMA " + schema + ".synchronous = FULL");
}

} // namespace

std::unique_ptr<Connection> openSqlite(const ServerSettings& settings, std::string_view database,
                                       std::chrono::seconds timeout) {
    fs::path file = fileOf(settings, database);
    if (!fs::is_regular_file(file))
        throw missing(database);
    sqlite3* db = openFile(file, SQLITE_OPEN_READWRITE, timeout);
    bool isAdmin = sameName(database, settings.adminDatabase);
    std::string adminSchema = isAdmin ? "main" : schemaNameOf(settings.adminDatabase);
    // The accounts database is attached where it exists, as the
    // administration database is.
    bool isAccounts = sameName(database, settings.accountsDatabase);
    std::string accountsSchema = isAccounts ? "main" : schemaNameOf(settings.accountsDatabase);
    bool adminAttached = false;
    try {
        registerText(db, "CLIENT_HOST", clientHostOf(settings));
        registerText(db, "CLIENT_RUN", clientRunOf(settings));
        convertOldCollation(db);
        fs::path adminFile = fileOf(settings, settings.adminDatabase);
        if (!isAdmin && fs::is_regular_file(adminFile)) {
            attach(db, adminFile, adminSchema, "administration database");
            if (hasOldCollation(db, adminSchema)) {
                sqlite3* admin = openFile(adminFile, SQLITE_OPEN_READWRITE, timeout);
                try {
                    convertOldCollation(admin);
                } catch (...) {
                    sqlite3_close_v2(admin);
                    throw;
                }
                sqlite3_close_v2(admin);
            }
            adminAttached = true;
        }
        fs::path accountsFile = fileOf(settings, settings.accountsDatabase);
        if (!isAccounts && !sameName(settings.accountsDatabase, settings.adminDatabase) &&
            fs::is_regular_file(accountsFile))
            attach(db, accountsFile, accountsSchema, "accounts database");
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    auto connection = std::make_unique<SqliteConnection>(
        db, std::string(database), StatementText(Engine::Sqlite, settings.adminDatabase, adminSchema, accountsSchema),
        adminAttached);
    for (const SqlFunction& function : sqlFunctions().all())
        connection->createFunction(function);
    return connection;
}

bool sqliteDatabaseExists(const ServerSettings& settings, std::string_view database) {
    return fs::is_regular_file(fileOf(settings, database));
}

void createSqliteDatabase(const ServerSettings& settings, std::string_view database) {
    fs::path file = fileOf(settings, database);
    if (fs::exists(file))
        throw DbError(DbError::Code::General, "The database " + std::string(database) + " exists already");
    std::error_code ec;
    fs::create_directories(settings.dataDir, ec);
    if (ec)
        throw DbError(DbError::Code::General, "cannot create the data folder " + settings.dataDir.string() + ": " +
                                                  ec.message());
    // Made empty (an empty file is an empty database) with its owner's rights
    // alone, as the administration database holds the users' password
    // hashes; its journal and WAL files take the same rights from it.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DbError(DbError::Code::General, "cannot create " + file.string() + ": " + std::strerror(errno));
    ::close(fd);
    sqlite3* db = openFile(file, SQLITE_OPEN_READWRITE, std::chrono::seconds(5));
    sqlite3_close_v2(db);
}

void dropSqliteDatabase(const ServerSettings& settings, std::string_view database) {
    fs::path file = fileOf(settings, database);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ec;
        fs::remove(file.string() + suffix, ec);
    }
}

} // namespace despatchly::db::detail
