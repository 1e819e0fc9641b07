/*
 * Turns table and view declarations into SQL text, and reduces column types to names that compare
 * across engines. Nothing is executed here; the functions only return strings. Engine differences
 * in CREATE TABLE come from the Dialect, while views, indexes and starting rows are written
 * without one. The two typeFamily overloads must spell a type alike, one working from an engine's
 * report and the other from the declaration.
 */
#include "server/schema/ddl.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace despatchly::server {

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

} // namespace

std::string createTableSql(const Table& table, const db::Dialect& dialect) {
    std::vector<std::string> parts;
    for (const Column& c : table.columns) {
        if (c.identity) {
            // The dialect's identity text replaces the type and all the clauses below, so a
            // default or NOT NULL declared on such a column is not written.
            if (!table.primaryKey.empty())
                throw std::logic_error(table.name + ": an identity column is the whole primary key");
            parts.push_back(c.name + " " + std::string(dialect.identityColumn()));
            continue;
        }
        // A Text length of 0 means no length check: GST_SIGNEDQRCODE gets none, while Origin with
        // length 10 gets a constraint whose name ends in "10_Origin".
        std::string def = c.name + " " + dialect.typeName(c.type, c.precision, c.scale);
        if (c.notNull)
            def += " NOT NULL";
        if (!c.defaultSql.empty())
            def += " DEFAULT " + c.defaultSql;
        // Named so that a refusal can tell the column and its length.
        if (c.type == db::ColumnType::Text && c.length > 0)
            def += " CONSTRAINT \"" + std::string(db::kTextLimitName) + std::to_string(c.length) + "_" + c.name +
                   "\" CHECK (length(" + c.name + ") <= " + std::to_string(c.length) + ")";
        if (c.type == db::ColumnType::Bool)
            def += " CHECK (" + c.name + " IN (0, 1))";
        if (c.type == db::ColumnType::Decimal)
            def += dialect.decimalLimit(c.name, c.precision, c.scale);
        if (c.type == db::ColumnType::Integer || c.type == db::ColumnType::BigInt)
            def += dialect.wholeNumberLimit(c.name, c.type);
        parts.push_back(def);
    }
    if (!table.primaryKey.empty())
        parts.push_back("PRIMARY KEY (" + joined(table.primaryKey) + ")");
    for (const auto& key : table.uniqueKeys)
        parts.push_back("UNIQUE (" + joined(key) + ")");
    std::string sql = "CREATE TABLE " + table.name + " (";
    for (std::size_t i = 0; i < parts.size(); ++i)
        sql += (i ? ", " : "") + parts[i];
    return sql + ")";
}

std::string createViewSql(const View& view) { return "CREATE VIEW " + view.name + " AS " + view.select; }

std::vector<std::string> initialRowSql(const Table& table) {
    std::vector<std::string> out;
    // With no column list, each row must give its values in the declared column order.
    for (const std::string& values : table.initialRows)
        out.push_back("INSERT INTO " + table.name + " VALUES (" + values + ")");
    return out;
}

std::vector<std::string> createIndexSql(const Table& table) {
    std::vector<std::string> out;
    // Names count from 1 by position, so the second index of Run_Manifest is IX_Run_Manifest_2.
    // Reordering the declared indexes changes which columns a name stands for.
    for (std::size_t i = 0; i < table.indexes.size(); ++i)
        out.push_back("CREATE INDEX IX_" + table.name + "_" + std::to_string(i + 1) + " ON " + table.name + " (" +
                      joined(table.indexes[i]) + ")");
    return out;
}

std::string typeFamily(std::string_view reportedType) {
    std::string t = lower(reportedType);
    if (t == "integer" || t == "int" || t == "bigint" || t == "smallint")
        return "integer";
    if (t.rfind("decimal", 0) == 0 || t.rfind("numeric", 0) == 0) {
        // Dropping all but digits and commas turns "numeric(10, 3)" into "decimal(10,3)", the form
        // the Column overload builds. A bare "numeric" gives "decimal()".
        std::string digits;
        for (char c : t)
            if (std::isdigit(static_cast<unsigned char>(c)) || c == ',')
                digits += c;
        return "decimal(" + digits + ")";
    }
    if (t == "real" || t == "double precision")
        return "real";
    if (t == "text" || t == "citext")
        return "text";
    if (t == "date")
        return "date";
    if (t == "datetime" || t.rfind("timestamp", 0) == 0)
        return "datetime";
    // Keeps the lowercased type, so a failed comparison shows what the engine reported.
    return "unknown:" + t;
}

std::string typeFamily(const Column& column) {
    switch (column.type) {
    // These three share one family, so a comparison cannot tell a BigInt column from an Integer or
    // Bool one.
    case db::ColumnType::Integer:
    case db::ColumnType::BigInt:
    case db::ColumnType::Bool: return "integer";
    case db::ColumnType::Decimal:
        return "decimal(" + std::to_string(column.precision) + "," + std::to_string(column.scale) + ")";
    case db::ColumnType::Real: return "real";
    case db::ColumnType::Text: return "text";
    case db::ColumnType::Date: return "date";
    case db::ColumnType::DateTime: return "datetime";
    }
    return "unknown";
}

} // namespace despatchly::server
