/*
 * Looks up one value by scanning an INI file line by line from the start. Nothing is kept between
 * calls, so each lookup opens the file again and sees its present content. Before reading, the
 * file is created if missing and made writable for its owner.
 */
#include "shell/ini_reader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace despatchly::shell {

namespace fs = std::filesystem;

namespace {

// Changes single bytes and keeps the length, so a position in the lowered text is also valid in
// the original line.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

void createWhenMissing(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(file, ec))
        return;
    if (!fs::is_directory(file.parent_path(), ec))
        throw ConfigurationError("The configuration folder " + file.parent_path().string() + " does not exist.");
    // Append mode does not truncate: if another process has made the file since the test above,
    // its content stays.
    std::ofstream created(file, std::ios::binary | std::ios::app);
    if (!created)
        throw ConfigurationError("The configuration file " + file.string() + " cannot be created: " +
                                 std::strerror(errno) + ".");
}

// The file keeps only its ordinary attributes: a read-only file becomes
// writable for its owner again.
void clearReadOnly(const fs::path& file) {
    std::error_code ec;
    fs::perms perms = fs::status(file, ec).permissions();
    // A failed change is ignored; whether the file can be read is decided when it is opened.
    if (!ec && (perms & fs::perms::owner_write) == fs::perms::none)
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
}

// One line without its line end; lines end at CR LF, LF or CR.
bool readLine(std::istream& in, std::string& line) {
    line.clear();
    char c;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\n')
            return true;
        if (c == '\r') {
            // Takes the LF of a CR LF pair along, which would otherwise count as an extra empty
            // line.
            if (in.peek() == '\n')
                in.get();
            return true;
        }
        line += c;
    }
    // A last line without a line end still counts, while nothing after the final line end gives no
    // further line.
    return any;
}

} // namespace

std::string ReadIniValue(const fs::path& file, std::string_view section, std::string_view key) {
    const std::string header = "[" + lowerAscii(section) + "]";
    const std::string entry = lowerAscii(key) + "=";
    createWhenMissing(file);
    clearReadOnly(file);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ConfigurationError("The configuration file " + file.string() + " cannot be read: " +
                                 std::strerror(errno) + ".");
    bool inSection = false;
    std::string line;
    while (readLine(in, line)) {
        std::string lower = lowerAscii(line);
        bool bracket = lower.find('[') != std::string::npos;
        // The whole line must equal the header; "[SERVER] " with a trailing blank holds a bracket
        // and so closes the section instead.
        if (lower == header)
            inSection = true;
        else if (bracket)
            inSection = false;
        // Matches on the lowered line but cuts the original, keeping the value's case. For key
        // PORT the entry is "port=", five characters, so "Port=5432" gives "5432"; "Port =5432"
        // does not match.
        if (!bracket && inSection && lower.starts_with(entry))
            return line.substr(entry.size());
    }
    // Tells a read error from the normal end of the file, so that a failure does not pass for a
    // missing key.
    if (in.bad())
        throw ConfigurationError("The configuration file " + file.string() + " cannot be read.");
    return "";
}

} // namespace despatchly::shell
