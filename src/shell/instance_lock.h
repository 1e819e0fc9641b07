#pragma once

#include <filesystem>
#include <optional>

namespace despatchly::shell {

// The one-copy test: a lock on a file that the system releases when the
// process ends, however it ends, so a crashed copy never blocks the next.
class InstanceLock {
public:
    // The lock, or nothing when another process holds it already. Throws
    // std::system_error when the lock file cannot be made.
    static std::optional<InstanceLock> acquire(const std::filesystem::path& lockFile);
    // The program's lock file: "despatchly.lock" in the data folder.
    static std::filesystem::path programLockFile();

    InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace despatchly::shell
