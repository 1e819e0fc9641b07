/*
 * Writes new content to a temporary file in the target's folder, flushes it, then renames it over
 * the target, so the old content stays until the last step. TemporaryFile owns the new file and
 * unlinks it when an exception passes through before the rename. System call failures go through
 * fail() and leave as ReplaceFileError. One process-wide fault record, set by ScopedWriteFault,
 * lets file creation and writeAll fail on demand.
 */
#include "platform/sys/replace_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace despatchly::sys {

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 20;

[[noreturn]] void fail(int error) { throw ReplaceFileError(std::error_code(error, std::generic_category())); }

// The fault a ScopedWriteFault put in place.
struct WriteFault {
    bool active = false;
    int error = 0;
    std::size_t bytesAllowed = 0;
};
WriteFault writeFault;

// An open file descriptor, closed when the scope ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, so a failing close is seen.
    void close() {
        // Cleared before the close, so the destructor does not close the same number again when
        // fail() throws.
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail(errno);
    }

private:
    int fd_;
};

// The new file beside the target; removed unless it was renamed.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& folder, mode_t mode) {
        // A name of fixed length, so a long target name cannot make it too
        // long; created exclusively, so two writers never share it.
        std::random_device device;
        std::mt19937_64 generator(device());
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            char name[40];
            // 12 characters, 16 hex digits and 4 more make 32, so with the ending null the name
            // fits the 40 bytes.
            std::snprintf(name, sizeof name, ".despatchly-%016llx.tmp", static_cast<unsigned long long>(generator()));
            fs::path candidate = folder / name;
            if (writeFault.active && writeFault.bytesAllowed == 0) fail(writeFault.error);
            const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0) {
                ::close(fd);
                path_ = std::move(candidate);
                return;
            }
            if (errno != EEXIST) fail(errno);
        }
        fail(EEXIST);
    }
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& path() const { return path_; }
    void renameTo(const fs::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) fail(errno);
        // An empty path tells the destructor there is nothing left to unlink.
        path_.clear();
    }

private:
    fs::path path_;
};

void writeAll(int fd, std::string_view bytes) {
    // write() may take fewer bytes than asked, so the loop goes on from done. With 5 bytes allowed
    // and 8 to write, the first call is cut to 5 at most and the fault is raised once done reaches
    // 5; content of 5 bytes or fewer passes.
    for (std::size_t done = 0; done < bytes.size();) {
        std::size_t size = bytes.size() - done;
        if (writeFault.active) {
            if (done >= writeFault.bytesAllowed) fail(writeFault.error);
            size = std::min(size, writeFault.bytesAllowed - done);
        }
        const ssize_t n = ::write(fd, bytes.data() + done, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        done += static_cast<std::size_t>(n);
    }
}

void syncToDisk(const fs::path& file) {
    // fsync() works on the file, not on one descriptor's writes, so opening it afresh by path also
    // covers data written by a callback that opened the file itself.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) fail(errno);
    if (::fsync(fd.get()) != 0) fail(errno);
    fd.close();
}

} // namespace

ScopedWriteFault::ScopedWriteFault(std::errc error, std::size_t bytesAllowed) {
    writeFault = {true, static_cast<int>(error), bytesAllowed};
}

ScopedWriteFault::~ScopedWriteFault() { writeFault = {}; }

std::string fileProblemInWords(const std::error_code& code) {
    // The case labels are errno numbers, which mean something else in other categories.
    if (code.category() != std::generic_category() && code.category() != std::system_category()) return code.message();
    switch (code.value()) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EACCES:
    case EPERM:
    case EROFS: return "the folder is read-only";
    case EBUSY:
    case ETXTBSY: return "the file is open in another program";
    case ENOENT: return "the folder cannot be found";
    case ENOTDIR: return "a file stands where its folder should be";
    case EISDIR: return "a folder of that name stands in its place";
    case ENAMETOOLONG: return "the file name is too long";
    case EFBIG: return "the file is too large for the disk";
    case EIO: return "the disk cannot be written";
    default: return code.message();
    }
}

ReplaceFileError::ReplaceFileError(std::error_code code) : std::runtime_error(code.message()), code_(code) {}

void replaceFile(const fs::path& target, const std::function<void(const fs::path&)>& write, mode_t mode) {
    // A bare file name has an empty parent path. The new file must share the target's folder
    // because rename() cannot cross file systems.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw ReplaceFileError(error);
    TemporaryFile temporary(folder, mode);
    write(temporary.path());
    // Flushed before the rename, or a crash could leave the target's name on content that never
    // reached the disk.
    syncToDisk(temporary.path());
    temporary.renameTo(target);
}

void replaceFileContent(const fs::path& target, std::string_view bytes, mode_t mode) {
    replaceFile(
        target,
        [bytes](const fs::path& file) {
            Descriptor fd(::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
            if (fd.get() < 0) fail(errno);
            writeAll(fd.get(), bytes);
            fd.close();
        },
        mode);
}

} // namespace despatchly::sys
