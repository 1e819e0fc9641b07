/*
 * Declares, for each engine, the calls that open, look up, create and drop a database by name; on
 * PostgreSQL that name selects a schema inside the one server database the settings connect to.
 */
#pragma once

// The two engine implementations behind Connection; only connection.cpp
// chooses between them.

#include "platform/db/connection.h"

namespace despatchly::db::detail {

std::unique_ptr<Connection> openSqlite(const ServerSettings& settings, std::string_view database,
                                       std::chrono::seconds timeout);
bool sqliteDatabaseExists(const ServerSettings& settings, std::string_view database);
void createSqliteDatabase(const ServerSettings& settings, std::string_view database);
void dropSqliteDatabase(const ServerSettings& settings, std::string_view database);

std::unique_ptr<Connection> openPostgres(const ServerSettings& settings, std::string_view database,
                                         std::chrono::seconds timeout);
bool postgresDatabaseExists(const ServerSettings& settings, std::string_view database);
std::string postgresTextEncoding(const ServerSettings& settings);
// Throws when the schema exists already; the schema and the shared SQL functions are made in one
// transaction.
void createPostgresDatabase(const ServerSettings& settings, std::string_view database);
// Takes everything in the schema with it, and succeeds when there is none.
void dropPostgresDatabase(const ServerSettings& settings, std::string_view database);

} // namespace despatchly::db::detail
