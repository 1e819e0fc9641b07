/*
 * Reads members of a zip archive into memory through libzip and turns library failures into
 * WorkbookError. The constructor obtains the archive handle, read works on it, and the destructor
 * gives it up. What read returns is a string of its own, so it stays usable after the archive
 * object is gone.
 */
#include "platform/office/zip_archive.h"

#include "platform/office/workbook_error.h"

#include <zip.h>

#include <memory>

namespace despatchly::office {

namespace {

std::string ZipErrorText(int code) {
    switch (code) {
    case ZIP_ER_NOENT:
        return "the file does not exist";
    case ZIP_ER_NOZIP:
        return "the file is not an .xlsx workbook";
    default:
        break;
    }
    // The text is copied before zip_error_fini, which frees the string that zip_error_strerror
    // returned.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace

ZipArchive::ZipArchive(const std::filesystem::path& path) {
    int code = 0;
    archive_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive_)
        throw WorkbookError(ZipErrorText(code));
}

ZipArchive::~ZipArchive() {
    // Opened read-only, the archive has nothing to write back, so it is discarded rather than
    // closed with zip_close, which can fail.
    zip_discard(archive_);
}

std::optional<std::string> ZipArchive::read(const std::string& name, std::size_t maxBytes) const {
    const zip_int64_t index = zip_name_locate(archive_, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0)
        return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
        throw WorkbookError(zip_strerror(archive_));
    // The size counts only if libzip marks it as filled in. With maxBytes 100, a stated 101 is
    // refused before unpacking and 100 passes.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > maxBytes)
        throw WorkbookError("the part " + name + " is too large");

    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0), zip_fclose);
    if (!file)
        throw WorkbookError(zip_strerror(archive_));
    std::string content;
    char buffer[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0)
            throw WorkbookError("the part " + name + " is damaged: " + zip_file_strerror(file.get()));
        if (got == 0)
            break;
        // The stated size is not trusted: a damaged or hostile archive may
        // unpack to more.
        if (content.size() + static_cast<std::size_t>(got) > maxBytes)
            throw WorkbookError("the part " + name + " is too large");
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

} // namespace despatchly::office
