/*
 * Builds the column descriptions that table declarations are made of. Each public function starts
 * from one shared helper that sets name and type, then adds just the length, precision, scale or
 * identity flag its type needs. All other fields keep the defaults of Column, so notNull stays
 * false until required() is called on the result.
 */
#include "server/schema/table.h"

namespace despatchly::server {

namespace {

Column column(std::string name, db::ColumnType type) {
    Column c;
    c.name = std::move(name);
    c.type = type;
    return c;
}

} // namespace

Column textColumn(std::string name, int length) {
    Column c = column(std::move(name), db::ColumnType::Text);
    c.length = length;
    return c;
}

Column integerColumn(std::string name) { return column(std::move(name), db::ColumnType::Integer); }
Column bigintColumn(std::string name) { return column(std::move(name), db::ColumnType::BigInt); }
Column boolColumn(std::string name) { return column(std::move(name), db::ColumnType::Bool); }
Column realColumn(std::string name) { return column(std::move(name), db::ColumnType::Real); }
Column dateColumn(std::string name) { return column(std::move(name), db::ColumnType::Date); }
Column dateTimeColumn(std::string name) { return column(std::move(name), db::ColumnType::DateTime); }

// Precision counts the digits on both sides of the point: 6 and 2 leave four digits before it, so
// the largest value is 9999.99.
Column decimalColumn(std::string name, int precision, int scale) {
    Column c = column(std::move(name), db::ColumnType::Decimal);
    c.precision = precision;
    c.scale = scale;
    return c;
}

Column identityColumn(std::string name) {
    Column c = column(std::move(name), db::ColumnType::BigInt);
    c.identity = true;
    return c;
}

} // namespace despatchly::server
