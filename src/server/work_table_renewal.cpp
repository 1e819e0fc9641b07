/*
 * Compares a monthly database's work tables with the catalog and rebuilds those lacking a declared
 * column. One probe statement settles the usual case. If it fails, the tables are examined one by
 * one under an exclusive lock, and the rebuilt ones are committed together.
 */
#include "server/work_table_renewal.h"

#include "platform/db/error.h"
#include "server/schema/catalog.h"
#include "server/schema/ddl.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace despatchly::server {

namespace {

// Held while a database's work tables are renewed.
constexpr std::int64_t kRenewalLockKey = -33;

// Every name in workTables() must also be declared in the catalog, because the table found is
// dereferenced at once.
std::vector<const Table*> monthlyWorkTables() {
    std::vector<const Table*> tables;
    for (const std::string& name : catalog().workTables())
        if (const Table* table = catalog().findTable(name); table->database == DatabaseKind::Monthly)
            tables.push_back(table);
    return tables;
}

// A statement that names every declared column of every work table: it
// runs only where all of them are there.
std::string everyColumn(const std::vector<const Table*>& tables) {
    std::string sql = "SELECT 0";
    for (const Table* table : tables) {
        std::string columns;
        for (const Column& column : table->columns)
            columns += (columns.empty() ? "" : ", ") + column.name;
        // COUNT(*) turns each table's differing column list into one number, so the parts fit a
        // single UNION ALL; WHERE 1 = 0 keeps rows out of it. Columns A and B of T give "SELECT A,
        // B FROM T WHERE 1 = 0" inside.
        sql += " UNION ALL SELECT COUNT(*) FROM (SELECT " + columns + " FROM " + table->name + " WHERE 1 = 0) AS w";
    }
    return sql;
}

std::string lowered(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

// Only column names are compared, without regard to case: an extra column or another type still
// counts as current.
bool isCurrent(db::Connection& month, const Table& table) {
    if (!month.tableExists(table.name))
        return false;
    std::set<std::string> present;
    for (db::Recordset columns = month.query(month.dialect().tableColumnsQuery(), {table.name}); !columns.eof();
         columns.moveNext())
        present.insert(lowered(columns.field(std::size_t{0}).asText()));
    return std::ranges::all_of(table.columns,
                               [&](const Column& column) { return present.contains(lowered(column.name)); });
}

} // namespace

void RenewOutdatedWorkTables(db::Connection& month) {
    const std::vector<const Table*> tables = monthlyWorkTables();
    try {
        month.query(everyColumn(tables));
        return;
    } catch (const db::DbError&) {
        // Some table is not as declared: found and made afresh below.
    }
    db::Transaction transaction(month);
    // Taken before any table is examined, so a PC that had to wait judges the tables as the other
    // one left them.
    month.query(month.dialect().keyLock(db::LockMode::Exclusive), {kRenewalLockKey});
    for (const Table* table : tables) {
        if (isCurrent(month, *table))
            continue;
        // The table's name is the catalog's.
        month.execute("DROP TABLE IF EXISTS " + table->name);
        month.execute(createTableSql(*table, month.dialect()));
        for (const std::string& index : createIndexSql(*table))
            month.execute(index);
    }
    transaction.commit();
}

} // namespace despatchly::server
