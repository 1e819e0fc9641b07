#pragma once

// An export folder that fails the next file written into it, as a full disk
// or a read-only folder does.

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/sys/replace_file.h"

namespace despatchly::testing {

enum class FolderFault { DiskFull, ReadOnly };

class FailingFolder {
public:
    // A full disk takes the first few bytes of the new file, then refuses
    // the rest. A read-only folder loses its write bits; where that does not
    // stop a write (a root user writes anyway), making the file is refused
    // as the folder would refuse it.
    FailingFolder(std::filesystem::path folder, FolderFault fault) : folder_(std::move(folder)) {
        namespace fs = std::filesystem;
        if (fault == FolderFault::DiskFull) {
            fault_ = std::make_unique<sys::ScopedWriteFault>(std::errc::no_space_on_device, kBytesBeforeFull);
            return;
        }
        fs::create_directories(folder_);
        fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        if (::access(folder_.c_str(), W_OK) == 0)
            fault_ = std::make_unique<sys::ScopedWriteFault>(std::errc::permission_denied, 0);
    }
    ~FailingFolder() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add, ignored);
    }
    FailingFolder(const FailingFolder&) = delete;
    FailingFolder& operator=(const FailingFolder&) = delete;

    // What the station is told of the cause.
    static std::string cause(FolderFault fault) {
        return fault == FolderFault::DiskFull ? "the disk is full" : "the folder is read-only";
    }

private:
    static constexpr std::size_t kBytesBeforeFull = 16;

    std::filesystem::path folder_;
    std::unique_ptr<sys::ScopedWriteFault> fault_;
};

} // namespace despatchly::testing
