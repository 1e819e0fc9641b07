#pragma once

#include "platform/db/dialect.h"

#include <string>
#include <vector>

namespace despatchly::server {

// Which of the station's databases a table lives in: the administration
// database, a monthly database, or the accounts database the delivery
// charges are posted to.
enum class DatabaseKind { Admin, Monthly, Accounts };

struct Column {
    std::string name;
    db::ColumnType type = db::ColumnType::Text;
    int length = 0;     // text: the most characters it holds (0: no limit)
    int precision = 0;  // decimals: digits in all, and after the point
    int scale = 0;
    bool notNull = false;
    std::string defaultSql;  // an SQL literal from code, e.g. "0"
    bool identity = false;   // a whole-number key the engine numbers

    Column& required() {
        notNull = true;
        return *this;
    }
    Column& defaultsTo(std::string sql) {
        defaultSql = std::move(sql);
        return *this;
    }
};

Column textColumn(std::string name, int length);
Column integerColumn(std::string name);
Column bigintColumn(std::string name);
// A truth value, stored as 0 or 1 so "= 1" reads the same on both engines.
Column boolColumn(std::string name);
Column decimalColumn(std::string name, int precision, int scale);
Column realColumn(std::string name);
Column dateColumn(std::string name);
Column dateTimeColumn(std::string name);
Column identityColumn(std::string name);

// A table as data: its columns, keys and database. The DDL for either engine
// is generated from it (ddl.h).
struct Table {
    std::string name;
    DatabaseKind database = DatabaseKind::Monthly;
    std::vector<Column> columns;
    std::vector<std::string> primaryKey;
    std::vector<std::vector<std::string>> uniqueKeys;
    // Look-up indexes, each a list of columns, for the searches a busy
    // screen runs on every keystroke or scan.
    std::vector<std::vector<std::string>> indexes{};
    // Rows the table starts with when its database is made, each the SQL
    // literals of a VALUES list in column order ("1").
    std::vector<std::string> initialRows{};
};

// A view: one SELECT text that runs unchanged on both engines.
struct View {
    std::string name;
    DatabaseKind database = DatabaseKind::Monthly;
    std::string select;
};

} // namespace despatchly::server
