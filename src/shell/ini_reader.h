#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace despatchly::shell {

// A configuration file that cannot be created, opened or read, or a value
// that is not of the kind its key needs. The message is for the user.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of a key in a section of a configuration file, or "" when there
// is none. Section and key match without regard to case; the value comes
// back exactly as written after the "=", trailing spaces included. The
// first match wins, a header opens its section each time it occurs, and any
// other line holding "[" ends the section. A missing file is created empty
// (its folder must exist), and a read-only file is made writable again.
std::string ReadIniValue(const std::filesystem::path& file, std::string_view section, std::string_view key);

} // namespace despatchly::shell
