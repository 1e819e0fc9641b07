/*
 * Paints a QR symbol into a white image by blackening one square of pixels per dark module.
 */
#include "platform/qr/gray_image.h"

#include "platform/qr/qr_symbol.h"

#include <algorithm>

namespace despatchly::qr {

GrayImage renderSymbol(const QrSymbol& symbol, int moduleSize) {
    GrayImage image;
    // A symbol of 21 modules at moduleSize 4 gives (21 + 8) * 4 = 116 pixels a side; its first
    // module starts at pixel 16.
    image.width = image.height = (symbol.size() + 2 * kQuietZoneModules) * moduleSize;
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 255);
    const int offset = kQuietZoneModules * moduleSize;
    for (int my = 0; my < symbol.size(); ++my) {
        for (int mx = 0; mx < symbol.size(); ++mx) {
            if (!symbol.isDark(mx, my))
                continue;
            for (int py = 0; py < moduleSize; ++py) {
                auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(offset + my * moduleSize + py) * image.width;
                std::fill_n(row + offset + mx * moduleSize, moduleSize, std::uint8_t{0});
            }
        }
    }
    return image;
}

} // namespace despatchly::qr
