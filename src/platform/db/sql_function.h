#pragma once

#include "platform/db/dialect.h"

#include <string>
#include <string_view>
#include <vector>

namespace despatchly::db {

// A scalar function that statements and views call by name on both
// engines. Its value is the first column of the first row its query gives
// for the call's arguments (bound in order to the query's "?"), Null when it
// gives none. The query is written as any statement is, so it may read the
// administration database's tables, which a view of a monthly database
// cannot name on SQLite. SQLite registers the process's functions on every
// connection it opens; PostgreSQL keeps each in the database it was created
// in (createFunctionSql).
struct SqlFunction {
    std::string name;
    std::vector<ColumnType> parameters;
    ColumnType result = ColumnType::Decimal;
    int precision = 0;  // of a decimal result
    int scale = 0;
    std::string query;
};

// The functions SQLite connections register as they open; filled once at
// start-up, before the first connection opens. A function added twice under
// one name (in any case) replaces the first.
class SqlFunctionRegistry {
public:
    void add(SqlFunction function);
    const std::vector<SqlFunction>& all() const { return functions_; }

private:
    std::vector<SqlFunction> functions_;
};

SqlFunctionRegistry& sqlFunctions();

// PostgreSQL: CREATE OR REPLACE FUNCTION of the function in the
// connection's own database, its query given as that engine runs it
// (StatementText::rewrite) and quoted as the body.
std::string createFunctionSql(const SqlFunction& function, std::string_view rewrittenQuery);

} // namespace despatchly::db
