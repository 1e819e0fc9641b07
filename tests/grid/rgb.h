#pragma once

#include <cstdint>

namespace despatchly::grid {

// A colour as the grid keeps it: red + 256 * green + 65536 * blue.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

} // namespace despatchly::grid
