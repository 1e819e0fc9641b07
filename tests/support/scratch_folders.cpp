/*
 * Builds a throwaway folder tree for a test and points environment variables into it, then undoes
 * both. ScratchFolders makes its TempDir first and sets the variables second; its members are
 * destroyed in reverse, so the old environment is back before the folder is deleted.
 */
#include "support/scratch_folders.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>

namespace despatchly::testing {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& prefix) {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / (prefix + "-" + std::to_string(gen()));
        std::error_code ec;
        // The result is false also when the folder already exists, so a name in use is passed over
        // and never shared or later deleted; 100 failed tries end in the throw.
        if (fs::create_directory(candidate, ec)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

ScopedEnv::~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
}

void ScopedEnv::set(const std::string& name, const std::string& value) {
    // Only the first set of a name saves the old value: after HOME=a and then HOME=b the original
    // comes back, not a.
    if (!saved_.count(name)) {
        const char* old = std::getenv(name.c_str());
        saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    ::setenv(name.c_str(), value.c_str(), 1);
}

ScratchFolders::ScratchFolders() : dir_("despatchly-station") {
    for (const char* sub : {"vkm", "data", "tmp", "home", "xdg-config", "xdg-data", "xdg-cache"})
        fs::create_directories(dir_.path() / sub);
    env_.set("VKM_DIR", configDir().string());
    env_.set("DESPATCHLY_DATA_DIR", dataDir().string());
    env_.set("HOME", (dir_.path() / "home").string());
    env_.set("XDG_CONFIG_HOME", (dir_.path() / "xdg-config").string());
    env_.set("XDG_DATA_HOME", (dir_.path() / "xdg-data").string());
    env_.set("XDG_CACHE_HOME", (dir_.path() / "xdg-cache").string());
    env_.set("TEMP", tempDir().string());
    env_.set("TMPDIR", tempDir().string());
}

} // namespace despatchly::testing
