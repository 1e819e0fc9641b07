#pragma once

#include "platform/db/connection.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>

namespace despatchly::shell {

// The station's configuration folder: $VKM_DIR, else
// ${XDG_CONFIG_HOME:-$HOME/.config}/despatchly.
std::filesystem::path ConfigurationFolder();
// "RSSERVER.ini": where the databases are (section "SERVER").
std::filesystem::path ServerFile();
// "VKM_ZNP_CONFIG.ini": scale, printers, folders and print style of this PC.
std::filesystem::path StationFile();

// Reads both files into the shared state: the database server and login,
// the station's settings with their defaults, the printer style derived
// from RS_OTHER_RPT_PRINT and whether this installation is the main office;
// then opens the second administration connection. Throws
// ConfigurationError for a file that cannot be read or a value of the wrong
// kind, db::DbError when the connection cannot be opened.
void LoadConfiguration();

// The configured server as the database layer takes it.
db::ServerSettings ConfiguredServer();
// Opens a station database on the configured server: every connection of
// the program is opened here.
std::unique_ptr<db::Connection> OpenDatabase(std::string_view database, std::chrono::seconds timeout);
// The main connection's monthly database, its work tables made as this
// version declares them (server::RenewOutdatedWorkTables).
std::unique_ptr<db::Connection> OpenMonthDatabase(std::string_view database);

} // namespace despatchly::shell
