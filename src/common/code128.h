#pragma once

#include <string>
#include <string_view>

namespace despatchly::common {

// Turns a text into the text that the Code 128 barcode font draws as its
// barcode: start character, the data in code set B or C, check character and
// stop character.
//
// Input and output are byte strings in the font's 8-bit code page, not
// UTF-8: each byte is one character code. The input may hold the codes 32 to
// 126 and 203; the output holds codes 32 to 126 and 200 to 211 (symbol value
// v is written as v + 32 below 95 and as v + 105 from 95 on). An empty input
// or one holding any other code gives an empty text.
std::string EncodeCode128(std::string_view text);

} // namespace despatchly::common
