/*
 * Works out what a connection reports about its client: a value given in the settings wins, and an
 * empty one falls back to the host name or the process's random key.
 */
#include "platform/db/server_settings.h"

#include "platform/sys/folders.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <random>

namespace despatchly::db {

const char* engineName(Engine engine) { return engine == Engine::Sqlite ? "SQLite" : "PostgreSQL"; }

std::filesystem::path defaultDataDir() { return sys::dataFolder(); }

std::string clientHostOf(const ServerSettings& settings) {
    if (!settings.clientHost.empty())
        return settings.clientHost;
    // Zero-filled and passed one byte short, so the text ends in a zero even if a long name is
    // cut.
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return std::string(name.data());
}

std::string clientRunOf(const ServerSettings& settings) {
    return settings.runKey.empty() ? programRunKey() : settings.runKey;
}

std::string programRunKey() {
    static std::mutex guard;
    static pid_t owner = 0;
    static std::string key;
    std::lock_guard lock(guard);
    // A forked child inherits key and owner, but its pid differs.
    if (owner != ::getpid()) {
        std::random_device random;
        key.clear();
        for (int i = 0; i < 4; ++i) {
            char digits[9];
            std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random()));
            key += digits;
        }
        owner = ::getpid();
    }
    return key;
}

} // namespace despatchly::db
