#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct zip;

namespace despatchly::office {

// A zip archive opened for reading (an .xlsx file is one).
class ZipArchive {
public:
    // Raises WorkbookError when the file is missing, unreadable or no zip.
    explicit ZipArchive(const std::filesystem::path& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The content of the member of that name (compared ignoring case, as the
    // parts of a workbook are named); nothing when there is none. Raises
    // WorkbookError when the member cannot be read or is larger than
    // maxBytes once unpacked.
    std::optional<std::string> read(const std::string& name, std::size_t maxBytes) const;

private:
    zip* archive_ = nullptr;
};

} // namespace despatchly::office
