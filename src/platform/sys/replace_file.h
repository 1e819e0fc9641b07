#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/types.h>

namespace despatchly::sys {

// A file could not be replaced; the target keeps its previous content.
// code() tells why (code().message() is the system's own text).
class ReplaceFileError : public std::runtime_error {
public:
    explicit ReplaceFileError(std::error_code code);
    const std::error_code& code() const { return code_; }

private:
    std::error_code code_;
};

// Replaces `target` in one step, so no reader ever sees half a file; its
// folder is made first when missing. `write` fills a new file beside the
// target (it is handed that file's path, for libraries that open files
// themselves), which is then flushed to the disk and renamed over the
// target. When anything fails, `write` throwing
// included, the new file is removed and the target is left as it was.
// The new file is created with `mode`, less the umask.
void replaceFile(const std::filesystem::path& target, const std::function<void(const std::filesystem::path&)>& write,
                 mode_t mode = 0666);

// The same with `bytes` as the whole content.
void replaceFileContent(const std::filesystem::path& target, std::string_view bytes, mode_t mode = 0666);

// Why a file could not be written, in the words a station understands:
// "the disk is full", "the folder is read-only", "the file is open in
// another program"...
std::string fileProblemInWords(const std::error_code& code);

// Stands in for a disk that fails, where tests cannot fill or lock a real
// one. While it lives, making the new file of replaceFile fails with
// `error` when `bytesAllowed` is 0; otherwise writing the content of
// replaceFileContent fails with it once `bytesAllowed` bytes are written.
class ScopedWriteFault {
public:
    ScopedWriteFault(std::errc error, std::size_t bytesAllowed);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

} // namespace despatchly::sys
