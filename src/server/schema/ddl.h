#pragma once

#include "platform/db/dialect.h"
#include "server/schema/table.h"

#include <string>

namespace despatchly::server {

// CREATE TABLE / CREATE VIEW for one engine, from the declaration.
std::string createTableSql(const Table& table, const db::Dialect& dialect);
std::string createViewSql(const View& view);

// The engine-neutral family of a column type as an engine reports it back
// ("integer", "decimal(10,3)", "real", "text", "date", "datetime"), so a
// test can check that both engines hold the declared schema.
std::string typeFamily(std::string_view reportedType);
std::string typeFamily(const Column& column);

} // namespace despatchly::server
