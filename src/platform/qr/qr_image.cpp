/*
 * Turns text into a QR code image file: the options are checked, the text is encoded and drawn,
 * the picture is packed as PNG or BMP, and the bytes replace the file. The file is touched last,
 * so an error in the options or the text leaves an existing one as it was.
 */
#include "platform/qr/qr_image.h"

#include "platform/qr/gray_image.h"
#include "platform/qr/image_encoding.h"
#include "platform/qr/qr_error.h"

#include "platform/sys/replace_file.h"

#include <string>

namespace despatchly::qr {

namespace {

namespace fs = std::filesystem;

// Others read the image once it is complete (a preview, a PDF), so it is
// readable by all.
void replaceFile(const fs::path& file, const std::string& bytes) {
    // Translated so that callers meet a failed write as a QrError.
    try {
        sys::replaceFileContent(file, bytes, 0644);
    } catch (const sys::ReplaceFileError& e) {
        throw QrError(ErrorKind::WriteFailed, "Cannot write the QR code image " + file.string() + ": " + e.what());
    }
}

} // namespace

void writeQrImage(const fs::path& file, std::string_view text, const QrImageOptions& options) {
    // Both limits are allowed: 1 and 32 pass, 0 and 33 do not.
    if (options.moduleSize < kMinModuleSize || options.moduleSize > kMaxModuleSize)
        throw QrError(ErrorKind::InvalidOptions, "The QR code module size must be " + std::to_string(kMinModuleSize) +
                                                     " to " + std::to_string(kMaxModuleSize) + " pixels, not " +
                                                     std::to_string(options.moduleSize));

    const GrayImage image = renderSymbol(QrSymbol::encode(text, options.errorCorrection), options.moduleSize);
    replaceFile(file, options.format == ImageFormat::Png ? encodePng(image) : encodeBmp(image));
}

} // namespace despatchly::qr
