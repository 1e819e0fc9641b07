#include "platform/qr/image_encoding.h"

#include <cstdint>

namespace despatchly::qr {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 96 dots per inch, in pixels per metre.
constexpr std::uint32_t kPixelsPerMetre = 3780;

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string encodeBmp(const GrayImage& image) {
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    // Each row of three bytes a pixel is padded to a multiple of four bytes.
    const std::uint32_t rowBytes = (width * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * height;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::string out;
    out.reserve(offset + pixelBytes);
    out += "BM";
    putLittleEndian(out, offset + pixelBytes, 4);
    putLittleEndian(out, 0, 4);  // reserved
    putLittleEndian(out, offset, 4);

    putLittleEndian(out, kInfoHeaderSize, 4);
    putLittleEndian(out, width, 4);
    putLittleEndian(out, height, 4);  // positive: rows stored bottom-up
    putLittleEndian(out, 1, 2);       // planes
    putLittleEndian(out, 24, 2);      // bits per pixel
    putLittleEndian(out, 0, 4);       // no compression
    putLittleEndian(out, pixelBytes, 4);
    putLittleEndian(out, kPixelsPerMetre, 4);
    putLittleEndian(out, kPixelsPerMetre, 4);
    putLittleEndian(out, 0, 4);  // colours in the palette
    putLittleEndian(out, 0, 4);  // important colours

    const std::uint32_t padding = rowBytes - width * 3;
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x)
            out.append(3, static_cast<char>(image.at(x, y)));
        out.append(padding, '\0');
    }
    return out;
}

} // namespace despatchly::qr
