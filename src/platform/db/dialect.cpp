#include "platform/db/dialect.h"

namespace despatchly::db {

namespace {

std::string decimal(const char* name, int precision, int scale) {
    return std::string(name) + "(" + std::to_string(precision) + "," + std::to_string(scale) + ")";
}

// 10^(precision - scale) less half a unit of the scale's last digit: the
// least magnitude that rounds to a number of too many digits ("9999.995"
// for 6,2).
std::string roundsTooLarge(int precision, int scale) {
    std::string bound(static_cast<std::size_t>(precision > scale ? precision - scale : 0), '9');
    if (bound.empty())
        bound = "0";
    return bound + "." + std::string(static_cast<std::size_t>(scale), '9') + "5";
}

class SqliteDialect final : public Dialect {
public:
    Engine engine() const override { return Engine::Sqlite; }
    std::string_view beginTransaction() const override { return "BEGIN IMMEDIATE"; }
    std::string_view forUpdate() const override { return ""; }
    std::string_view keyLock(LockMode) const override { return "SELECT ?"; }
    std::string_view tableExistsQuery() const override {
        return "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE";
    }
    std::string_view tableColumnsQuery() const override {
        return "SELECT name, type FROM pragma_table_info(?) ORDER BY cid";
    }
    std::string typeName(ColumnType type, int precision, int scale) const override {
        switch (type) {
        case ColumnType::Integer: return "INTEGER";
        case ColumnType::BigInt: return "BIGINT";
        case ColumnType::Bool: return "SMALLINT";
        case ColumnType::Decimal: return decimal("DECIMAL", precision, scale);
        case ColumnType::Real: return "REAL";
        // Built in, so any SQLite tool can read and write the files; bound
        // text loses its trailing blanks, so they never take part.
        case ColumnType::Text: return "TEXT COLLATE NOCASE";
        case ColumnType::Date: return "DATE";
        case ColumnType::DateTime: return "DATETIME";
        }
        return "TEXT";
    }
    // Named for the column's digits, which the error of a refused row names.
    std::string decimalLimit(std::string_view column, int precision, int scale) const override {
        return " CONSTRAINT " + std::string(kDecimalLimitName) + std::to_string(precision) + "_" +
               std::to_string(scale) + " CHECK (abs(" + std::string(column) + ") < " +
               roundsTooLarge(precision, scale) + ")";
    }
    // An integer column keeps any 64-bit number, a bigger one as a binary
    // fraction: the check holds it to its type's range.
    std::string wholeNumberLimit(std::string_view column, ColumnType type) const override {
        const bool bigint = type == ColumnType::BigInt;
        return " CONSTRAINT " + std::string(kWholeNumberLimitName) + (bigint ? "64" : "32") + " CHECK (" +
               std::string(column) +
               (bigint ? " BETWEEN -9223372036854775808 AND 9223372036854775807)"
                       : " BETWEEN -2147483648 AND 2147483647)");
    }
    std::string asTextColumn(std::string_view expression) const override {
        return "(" + std::string(expression) + ") COLLATE NOCASE";
    }
    std::string_view identityColumn() const override { return "INTEGER PRIMARY KEY AUTOINCREMENT"; }
};

class PostgresDialect final : public Dialect {
public:
    Engine engine() const override { return Engine::Postgres; }
    std::string_view beginTransaction() const override { return "BEGIN"; }
    std::string_view forUpdate() const override { return " FOR UPDATE"; }
    // Held in the server's lock table: no row is written, and waiters are let
    // in one by one in the order they came.
    std::string_view keyLock(LockMode mode) const override {
        return mode == LockMode::Shared ? "SELECT pg_advisory_xact_lock_shared(?)" : "SELECT pg_advisory_xact_lock(?)";
    }
    std::string_view tableExistsQuery() const override {
        return "SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema() "
               "AND table_name = lower(?)";
    }
    std::string_view tableColumnsQuery() const override {
        return "SELECT column_name AS name, "
               "CASE WHEN data_type = 'numeric' THEN 'numeric(' || numeric_precision || ',' || numeric_scale || ')' "
               "WHEN data_type = 'USER-DEFINED' THEN udt_name ELSE data_type END AS type "
               "FROM information_schema.columns WHERE table_schema = current_schema() "
               "AND table_name = lower(?) ORDER BY ordinal_position";
    }
    std::string typeName(ColumnType type, int precision, int scale) const override {
        switch (type) {
        case ColumnType::Integer: return "integer";
        case ColumnType::BigInt: return "bigint";
        case ColumnType::Bool: return "smallint";
        case ColumnType::Decimal: return decimal("numeric", precision, scale);
        case ColumnType::Real: return "double precision";
        // Case-insensitive text, which folds the letters the database's
        // character type folds: in a database made with LC_CTYPE 'C' the
        // ASCII letters alone, as on SQLite. Bound text loses its trailing
        // blanks, so they never take part in a comparison.
        case ColumnType::Text: return "citext";
        case ColumnType::Date: return "date";
        case ColumnType::DateTime: return "timestamp(3)";
        }
        return "citext";
    }
    std::string decimalLimit(std::string_view, int, int) const override { return {}; }
    std::string wholeNumberLimit(std::string_view, ColumnType) const override { return {}; }
    std::string asTextColumn(std::string_view expression) const override {
        return "CAST((" + std::string(expression) + ") AS citext)";
    }
    std::string_view identityColumn() const override { return "bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"; }
};

} // namespace

const Dialect& Dialect::of(Engine engine) {
    static const SqliteDialect sqlite;
    static const PostgresDialect postgres;
    if (engine == Engine::Sqlite)
        return sqlite;
    return postgres;
}

} // namespace despatchly::db
