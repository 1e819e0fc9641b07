#include "platform/db/server_settings.h"

#include "platform/sys/folders.h"

namespace despatchly::db {

const char* engineName(Engine engine) { return engine == Engine::Sqlite ? "SQLite" : "PostgreSQL"; }

std::filesystem::path defaultDataDir() { return sys::dataFolder(); }

} // namespace despatchly::db
