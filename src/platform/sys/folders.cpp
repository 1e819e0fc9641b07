#include "platform/sys/folders.h"

#include <cstdlib>
#include <system_error>

namespace despatchly::sys {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "despatchly";

const char* environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

fs::path homeFolder() {
    if (const char* home = environmentValue("HOME")) return home;
    std::error_code error;
    fs::path temporary = fs::temp_directory_path(error);
    return error ? fs::path("/tmp") : temporary;
}

// An XDG base folder: the variable when it holds an absolute path, else
// `fallback` under the home folder.
fs::path xdgFolder(const char* variable, const fs::path& fallback) {
    if (const char* value = environmentValue(variable); value && fs::path(value).is_absolute()) return value;
    return homeFolder() / fallback;
}

} // namespace

fs::path dataFolder() {
    if (const char* data = environmentValue("DESPATCHLY_DATA_DIR")) return data;
    return xdgFolder("XDG_DATA_HOME", fs::path(".local") / "share") / kFolderName;
}

fs::path configFolder() {
    if (const char* config = environmentValue("VKM_DIR")) return config;
    return userConfigFolder();
}

fs::path programFolder() {
    if (const char* home = environmentValue("DESPATCHLY_HOME")) return home;
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : exe.parent_path();
}

fs::path userConfigFolder() { return xdgFolder("XDG_CONFIG_HOME", ".config") / kFolderName; }

} // namespace despatchly::sys
