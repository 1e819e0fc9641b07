#pragma once

#include "platform/db/dialect.h"
#include "server/schema/table.h"

#include <string>
#include <vector>

namespace despatchly::server {

// CREATE TABLE / CREATE VIEW for one engine, from the declaration.
std::string createTableSql(const Table& table, const db::Dialect& dialect);
std::string createViewSql(const View& view);
// CREATE INDEX for each look-up index of the table ("IX_<table>_<n>").
std::vector<std::string> createIndexSql(const Table& table);
// INSERT of each row the table starts with.
std::vector<std::string> initialRowSql(const Table& table);

// The engine-neutral family of a column type as an engine reports it back
// ("integer", "decimal(10,3)", "real", "text", "date", "datetime"), so a
// test can check that both engines hold the declared schema.
std::string typeFamily(std::string_view reportedType);
std::string typeFamily(const Column& column);

} // namespace despatchly::server
