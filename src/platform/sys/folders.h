#pragma once

#include <filesystem>

namespace despatchly::sys {

// The folders the station keeps its files in. Each is read from the
// environment on every call, so a changed variable takes effect at once.
// An XDG variable that is empty or not an absolute path is ignored, and
// without a home folder the system's temporary folder stands in for it.

// The station data folder (SQLite databases, exports, prints):
// $DESPATCHLY_DATA_DIR, else ${XDG_DATA_HOME:-$HOME/.local/share}/despatchly.
std::filesystem::path dataFolder();

// The station's configuration files: $VKM_DIR, else userConfigFolder().
std::filesystem::path configFolder();

// The program's folder (report templates, print files, pictures):
// $DESPATCHLY_HOME, else the folder of the running executable.
std::filesystem::path programFolder();

// The user's own configuration folder, whatever VKM_DIR says:
// ${XDG_CONFIG_HOME:-$HOME/.config}/despatchly.
std::filesystem::path userConfigFolder();

} // namespace despatchly::sys
