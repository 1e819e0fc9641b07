#pragma once

#include <string>
#include <string_view>

namespace despatchly::gfx {

// Text as UTF-8. Bytes that do not form UTF-8 are taken as Latin-1
// characters, so 8-bit font texts (barcode fonts) print as well.
std::string normalizeText(std::string_view text);
std::u32string decodeText(std::string_view text);

} // namespace despatchly::gfx
