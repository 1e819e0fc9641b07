#pragma once

#include "platform/qr/gray_image.h"

#include <string>

namespace despatchly::qr {

// The bytes of an uncompressed 24-bit Windows bitmap (BMP) of the image.
std::string encodeBmp(const GrayImage& image);

// The bytes of an 8-bit greyscale PNG of the image.
std::string encodePng(const GrayImage& image);

} // namespace despatchly::qr
