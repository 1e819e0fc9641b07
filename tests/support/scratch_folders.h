#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace despatchly::testing {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "despatchly-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets environment variables for its lifetime and restores the previous
// values afterwards.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void set(const std::string& name, const std::string& value);

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Gives a test its own configuration folder (VKM_DIR), XDG folders, HOME and
// TEMP, so no test reads or writes a tester's real settings.
class ScratchFolders {
public:
    ScratchFolders();

    std::filesystem::path root() const { return dir_.path(); }
    std::filesystem::path configDir() const { return dir_.path() / "vkm"; }
    std::filesystem::path dataDir() const { return dir_.path() / "data"; }
    std::filesystem::path tempDir() const { return dir_.path() / "tmp"; }

private:
    TempDir dir_;
    ScopedEnv env_;
};

} // namespace despatchly::testing
