#include "platform/db/server_settings.h"

#include <cstdlib>

namespace despatchly::db {

const char* engineName(Engine engine) { return engine == Engine::Sqlite ? "SQLite" : "PostgreSQL"; }

std::filesystem::path defaultDataDir() {
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    if (std::string d = env("DESPATCHLY_DATA_DIR"); !d.empty())
        return d;
    if (std::string x = env("XDG_DATA_HOME"); !x.empty())
        return std::filesystem::path(x) / "despatchly";
    return std::filesystem::path(env("HOME")) / ".local" / "share" / "despatchly";
}

} // namespace despatchly::db
