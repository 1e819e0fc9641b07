/*
 * Keeps one INI file per application title and parses it afresh on each read, so no settings are
 * cached in memory. Writers all pass through update(), which makes the folder, takes the lock,
 * reads the file again, applies the change and replaces the file. Readers take no lock:
 * replacement by rename gives them either the old file or the new one whole. Write failures
 * surface as SettingsError.
 */
#include "platform/sys/settings_store.h"

#include "platform/sys/folders.h"
#include "platform/sys/replace_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace despatchly::sys {

namespace fs = std::filesystem;

namespace {

// The title becomes a file name: anything that is not a plain name character
// is written as %XX, so no title can reach outside the folder.
std::string fileNameFor(std::string_view title) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    for (std::size_t i = 0; i < title.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(title[i]);
        // A dot is plain except in first place, so ".." becomes "%2E..ini" and "A/B" becomes
        // "A%2FB.ini".
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                           c == '-' || c == '_' || (c == '.' && i > 0);
        if (plain) {
            name += static_cast<char>(c);
        } else {
            name += '%';
            name += kHex[c >> 4];
            name += kHex[c & 0xF];
        }
    }
    if (name.empty()) name = "%00";
    return name + ".ini";
}

std::string errorText(int error) { return std::strerror(error); }

// Holds an exclusive lock on the store's lock file, so two instances never
// interleave their read-change-write steps.
class FileLock {
public:
    explicit FileLock(const fs::path& file) {
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) throw SettingsError("Cannot open " + file.string() + ": " + errorText(errno));
        // Waits until the other holder lets go; a signal can interrupt the wait, which then starts
        // again.
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                const int error = errno;
                ::close(fd_);
                throw SettingsError("Cannot lock " + file.string() + ": " + errorText(error));
            }
        }
    }
    // Closing the descriptor gives up the flock() lock; the lock file itself stays.
    ~FileLock() { ::close(fd_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

// Settings are the user's own: the file is readable by its owner only.
void replaceFile(const fs::path& file, const std::string& text) {
    try {
        replaceFileContent(file, text, 0600);
    } catch (const ReplaceFileError& e) {
        throw SettingsError("Cannot write " + file.string() + ": " + e.what());
    }
}

} // namespace

SettingsStore::SettingsStore(std::string_view applicationTitle)
    : SettingsStore(applicationTitle, defaultFolder()) {}

SettingsStore::SettingsStore(std::string_view applicationTitle, fs::path folder)
    : file_(std::move(folder) / fileNameFor(applicationTitle)) {}

fs::path SettingsStore::defaultFolder() { return userConfigFolder() / "settings"; }

IniDocument SettingsStore::read() const {
    std::ifstream in(file_, std::ios::binary);
    // Before the first write there is no file, and reads then see an empty document.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return IniDocument::parse(text.str());
}

std::string SettingsStore::get(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    return read().value(section, key).value_or(std::string(defaultValue));
}

IniDocument::Entries SettingsStore::all(std::string_view section) const { return read().entries(section); }

template <typename Change>
void SettingsStore::update(Change&& change) {
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    if (error) throw SettingsError("Cannot create " + file_.parent_path().string() + ": " + error.message());
    // The lock sits on a file of its own, such as "A.ini.lock", because each write renames a new
    // file over the settings file; a lock held on that would stay with the replaced one.
    const FileLock lock(fs::path(file_).concat(".lock"));
    // Read under the lock, so a change another instance has just saved is kept.
    IniDocument doc = read();
    // A change that returns false skips the write; save() always returns true, so it rewrites even
    // an equal value.
    if (change(doc)) replaceFile(file_, doc.text());
}

void SettingsStore::save(std::string_view section, std::string_view key, std::string_view value) {
    update([&](IniDocument& doc) {
        doc.setValue(section, key, value);
        return true;
    });
}

void SettingsStore::remove(std::string_view section, std::string_view key) {
    update([&](IniDocument& doc) { return doc.removeValue(section, key); });
}

void SettingsStore::removeSection(std::string_view section) {
    update([&](IniDocument& doc) { return doc.removeSection(section); });
}

} // namespace despatchly::sys
