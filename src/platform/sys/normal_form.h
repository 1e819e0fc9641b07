#pragma once

// One written form for texts that look alike: a letter typed as its base
// followed by a combining mark ("E" and U+0301) and the same letter
// precomposed ("É") are the same text once composed (Unicode's canonical
// composition, NFC).

#include <string>
#include <string_view>

namespace despatchly::sys {

// The UTF-8 text composed: every base and the combining marks after it that
// make one precomposed letter become that letter, the marks kept in their
// canonical order otherwise. A text that is not well-formed UTF-8 is given
// back as it is.
std::string ComposedText(std::string_view text);

// Whether the character is a combining mark (Unicode's Mn, Mc and Me): it
// draws onto the letter before it and stands for no letter of its own.
bool IsCombiningMark(char32_t c);

} // namespace despatchly::sys
