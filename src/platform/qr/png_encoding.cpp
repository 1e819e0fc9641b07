/*
 * Encodes a grey image as PNG in memory with libpng's simplified API, in two passes: one to learn
 * the size, one to write.
 */
#include "platform/qr/image_encoding.h"

#include <cstring>
#include <stdexcept>

#include <png.h>

namespace despatchly::qr {

std::string encodePng(const GrayImage& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_GRAY;

    // The row stride of 0 means rows without gaps, as GrayImage stores them.
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png, size, 0, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + png.message);
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + png.message);
    // The second pass sets size to the bytes written.
    out.resize(size);
    return out;
}

} // namespace despatchly::qr
