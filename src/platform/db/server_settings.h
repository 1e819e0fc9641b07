#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace despatchly::db {

enum class Engine { Sqlite, Postgres };

// How statements name the accounts database's tables
// ("VKM_RO_ACCOUNTS_2012_2013..Table"), whatever the station calls it.
inline constexpr std::string_view kAccountsQualifier = "VKM_RO_ACCOUNTS_2012_2013";

const char* engineName(Engine engine);

// Where the station's databases live. SQLite keeps one file per database in
// the data folder; PostgreSQL keeps one schema per database inside one
// PostgreSQL database on the station's server. The password is only ever
// handed to the engine: never log or show it.
struct ServerSettings {
    Engine engine = Engine::Sqlite;
    std::filesystem::path dataDir;  // SQLite
    std::string host;               // PostgreSQL
    std::string port;
    std::string user = "sa";
    std::string password;
    std::string database;           // the PostgreSQL database holding the schemas
    // The administration database; statements address its tables from any
    // connection as "<name>..Table".
    std::string adminDatabase = "VERUroraZirire";
    // The accounts database the delivery charges are posted to; reached
    // like the administration database (SQLite attaches its file when it
    // exists).
    std::string accountsDatabase = std::string(kAccountsQualifier);
    // The name this computer gives the server for its connections, which
    // statements read as CLIENT_HOST(); empty: the computer's host name.
    std::string clientHost;
    // The key of the run of the program the connections belong to, which
    // statements read as CLIENT_RUN(): what a run keeps for itself alone (a
    // report's work rows) carries it, apart from every other run, also of a
    // computer of the same name. Empty: this process's own (programRunKey()).
    std::string runKey;
};

// The client name a connection with these settings reports.
std::string clientHostOf(const ServerSettings& settings);

// The run key a connection with these settings reports.
std::string clientRunOf(const ServerSettings& settings);

// This run of the program's key: 32 hexadecimal digits of a random number,
// made when first asked and kept for the process's life; a process forked
// from it is another run and makes its own.
std::string programRunKey();

// The station data folder, where SQLite keeps its files (sys::dataFolder()).
std::filesystem::path defaultDataDir();

} // namespace despatchly::db
