#include "platform/db/server_settings.h"

#include "platform/sys/folders.h"

#include <unistd.h>

#include <array>

namespace despatchly::db {

const char* engineName(Engine engine) { return engine == Engine::Sqlite ? "SQLite" : "PostgreSQL"; }

std::filesystem::path defaultDataDir() { return sys::dataFolder(); }

std::string clientHostOf(const ServerSettings& settings) {
    if (!settings.clientHost.empty())
        return settings.clientHost;
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return std::string(name.data());
}

} // namespace despatchly::db
