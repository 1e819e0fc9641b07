#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sys/ini.h"

namespace despatchly::sys {

// A setting could not be written; the file keeps its previous content.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The per-user settings of one application, addressed by section and key,
// all values text. Each application title has its own small INI file in the
// user's settings folder. Every read sees what any instance last wrote, and a
// write replaces the file in one step, so a crash never leaves half a file.
class SettingsStore {
public:
    // The file of `applicationTitle` in defaultFolder().
    explicit SettingsStore(std::string_view applicationTitle);
    // The file of `applicationTitle` in `folder` (created on the first write).
    SettingsStore(std::string_view applicationTitle, std::filesystem::path folder);

    // ${XDG_CONFIG_HOME:-$HOME/.config}/despatchly/settings
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& file() const { return file_; }

    std::string get(std::string_view section, std::string_view key, std::string_view defaultValue = {}) const;
    IniDocument::Entries all(std::string_view section) const;

    // Throw SettingsError when the file cannot be written.
    void save(std::string_view section, std::string_view key, std::string_view value);
    void remove(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);

private:
    IniDocument read() const;
    template <typename Change>
    void update(Change&& change);

    std::filesystem::path file_;
};

} // namespace despatchly::sys
