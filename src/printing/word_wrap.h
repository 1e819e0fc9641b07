#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace despatchly::printing {

// How a text is broken into lines between two margins.
struct WrapRules {
    // Put before every line after the first; it counts in the width and
    // makes a word that has to be cut lose that many characters more.
    std::string indent;
    // Whether a CR ends a line (otherwise it is only a blank).
    bool crEndsLine = true;
    // What a line's text goes through when the text holds a CR or an LF:
    // the breaks are removed and then the spaces trimmed, or the other way
    // round (then a CR at a line's end stays as a trailing blank).
    enum class Tidy { RemoveBreaksThenTrim, TrimThenRemoveBreaks } tidy = Tidy::RemoveBreaksThenTrim;
};

// The width of a text in the unit of the available width.
using MeasureText = std::function<double(std::string_view)>;
// One finished line, with or without the indent; `last` for the rest of the
// text after the final break.
using EmitLine = std::function<void(const std::string& line, bool last)>;

// Breaks a UTF-8 text into lines narrower than `availableWidth`.
//
// Characters are taken one at a time; a blank (any code below 33) is where
// the pending line may be broken, just after the blank. The pending line is
// too wide once its width plus the indent's reaches the available width;
// then it is broken at its last blank, or, without a blank, cut before the
// character that made it too wide (less the indent's length). A line always
// takes at least one character, so a margin narrower than one character
// prints one character a line. A CR ends a line where the rules say so; the
// rest of the text after the last break is the last line, possibly empty.
void wrapText(std::string_view text, double availableWidth, const MeasureText& measure, const WrapRules& rules,
              const EmitLine& emit);

} // namespace despatchly::printing
