/*
 * Holds an exclusive flock on a file for as long as an InstanceLock owns the open descriptor;
 * closing it, in the destructor or on move assignment, gives the lock up.
 */
#include "shell/instance_lock.h"

#include "platform/db/server_settings.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace despatchly::shell {

std::optional<InstanceLock> InstanceLock::acquire(const std::filesystem::path& lockFile) {
    std::filesystem::create_directories(lockFile.parent_path());
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + lockFile.string());
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return std::nullopt;
        throw std::system_error(error, std::generic_category(), "cannot lock " + lockFile.string());
    }
    return InstanceLock(fd);
}

std::filesystem::path InstanceLock::programLockFile() { return db::defaultDataDir() / "despatchly.lock"; }

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        // The source gives up the descriptor, so its destructor does not close the one now held
        // here.
        other.fd_ = -1;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace despatchly::shell
