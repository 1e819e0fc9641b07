#pragma once

#include <cstdint>
#include <vector>

namespace despatchly::qr {

class QrSymbol;

// An 8-bit grey image, rows from the top, one byte per pixel (0 black,
// 255 white).
struct GrayImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The quiet zone every QR code needs around it to be read, in modules.
constexpr int kQuietZoneModules = 4;

// Black modules on white, each `moduleSize` pixels square, inside a white
// quiet zone of kQuietZoneModules modules.
GrayImage renderSymbol(const QrSymbol& symbol, int moduleSize);

} // namespace despatchly::qr
