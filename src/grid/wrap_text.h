#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace despatchly::grid {

// Width of a text in pixels, in the font the caller has set.
using TextMeasure = std::function<double(std::string_view)>;

// The text broken into lines (joined by CR LF) no wider than maxWidth where a
// break is allowed: after any character that is not a letter or "_" (blanks,
// digits and punctuation), so a single long word stays whole. Existing line
// breaks become blanks first. With maxLines other than -1 the text stops
// after that many lines and ends in "...". Letters outside A-Z keep a word
// together as A-Z do.
std::string WrapText(std::string_view text, double maxWidth, int maxLines, const TextMeasure& width);

} // namespace despatchly::grid
