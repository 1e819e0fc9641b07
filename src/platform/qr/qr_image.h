#pragma once

#include "platform/qr/qr_symbol.h"

#include <filesystem>
#include <string_view>

namespace despatchly::qr {

enum class ImageFormat {
    Bmp,  // uncompressed 24-bit bitmap
    Png,  // 8-bit greyscale
};

struct QrImageOptions {
    ErrorCorrection errorCorrection = ErrorCorrection::Medium;
    // Pixels along one side of a module, kMinModuleSize to kMaxModuleSize.
    int moduleSize = 4;
    ImageFormat format = ImageFormat::Bmp;
};

constexpr int kMinModuleSize = 1;
constexpr int kMaxModuleSize = 32;

// Writes a picture of the QR code of `text` (UTF-8) to `file` in the
// format the options name, whatever the file name's extension, with a quiet
// zone of four modules around it. The file appears whole or not at all: a
// file already there is replaced only once the new one is complete. Throws
// QrError (EmptyText, InvalidText, TextTooLong, InvalidOptions, WriteFailed).
void writeQrImage(const std::filesystem::path& file, std::string_view text, const QrImageOptions& options = {});

} // namespace despatchly::qr
