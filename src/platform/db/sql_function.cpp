/*
 * Keeps one process-wide list of SQL functions, unique by name, and builds the PostgreSQL
 * statement that creates one.
 */
#include "platform/db/sql_function.h"

#include <strings.h>

namespace despatchly::db {

void SqlFunctionRegistry::add(SqlFunction function) {
    for (SqlFunction& existing : functions_)
        if (existing.name.size() == function.name.size() &&
            ::strncasecmp(existing.name.c_str(), function.name.c_str(), function.name.size()) == 0) {
            // Replacing in place keeps the list's order; parameter counts are not compared.
            existing = std::move(function);
            return;
        }
    functions_.push_back(std::move(function));
}

SqlFunctionRegistry& sqlFunctions() {
    static SqlFunctionRegistry registry;
    return registry;
}

std::string createFunctionSql(const SqlFunction& function, std::string_view rewrittenQuery) {
    const Dialect& dialect = Dialect::of(Engine::Postgres);
    std::string sql = "CREATE OR REPLACE FUNCTION " + function.name + "(";
    // Only types are listed, so the body must refer to its arguments by position, from $1.
    for (std::size_t i = 0; i < function.parameters.size(); ++i)
        sql += (i ? ", " : "") + dialect.typeName(function.parameters[i]);
    sql += ") RETURNS " + dialect.typeName(function.result, function.precision, function.scale) +
           " LANGUAGE sql STABLE AS '";
    // The body stands inside single quotes, so 'A' in the query becomes ''A''.
    for (char c : rewrittenQuery)
        sql += c == '\'' ? std::string("''") : std::string(1, c);
    return sql + "'";
}

} // namespace despatchly::db
