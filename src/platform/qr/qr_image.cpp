#include "platform/qr/qr_image.h"

#include "platform/qr/gray_image.h"
#include "platform/qr/image_encoding.h"
#include "platform/qr/qr_error.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace despatchly::qr {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void writeFailed(const fs::path& file, int error) {
    throw QrError(ErrorKind::WriteFailed, "Cannot write the QR code image " + file.string() + ": " +
                                              std::generic_category().message(error));
}

// Writes `bytes` to a new file beside `file` and renames it over `file`.
void replaceFile(const fs::path& file, const std::string& bytes) {
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        writeFailed(file, errno);

    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            error = errno;
    }
    // Others read the image file once it is complete (a preview, a PDF);
    // mkostemp() made it private to its owner.
    if (error == 0 && ::fchmod(fd, 0644) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        writeFailed(file, error);
    }
}

} // namespace

void writeQrImage(const fs::path& file, std::string_view text, const QrImageOptions& options) {
    if (options.moduleSize < kMinModuleSize || options.moduleSize > kMaxModuleSize)
        throw QrError(ErrorKind::InvalidOptions, "The QR code module size must be " + std::to_string(kMinModuleSize) +
                                                     " to " + std::to_string(kMaxModuleSize) + " pixels, not " +
                                                     std::to_string(options.moduleSize));

    const GrayImage image = renderSymbol(QrSymbol::encode(text, options.errorCorrection), options.moduleSize);
    replaceFile(file, options.format == ImageFormat::Png ? encodePng(image) : encodeBmp(image));
}

} // namespace despatchly::qr
