/*
 * Breaks a text into printable lines in one pass over its decoded characters. The pending line
 * runs from `consumed` to the current character and is measured whole at each step. When it is too
 * wide or a CR ends it, its head is tidied and emitted, and the characters left over open the next
 * line without being scanned again.
 */
#include "printing/word_wrap.h"

#include <optional>

#include "platform/sys/letters.h"
#include "platform/sys/utf8.h"
#include "printing/text_functions.h"

namespace despatchly::printing {

namespace {

bool isBlank(char32_t c) { return c < 33; }

std::string tidy(const std::string& line, bool hasBreaks, WrapRules::Tidy order) {
    if (order == WrapRules::Tidy::TrimThenRemoveBreaks) {
        const std::string trimmed = TrimSpaces(line);
        return hasBreaks ? GetRemoveCRLF(trimmed) : trimmed;
    }
    // In this order a text without breaks is not trimmed, so a line keeps the blank it was broken
    // at.
    return hasBreaks ? TrimSpaces(GetRemoveCRLF(line)) : line;
}

} // namespace

void wrapText(std::string_view text, double availableWidth, const MeasureText& measure, const WrapRules& rules,
              const EmitLine& emit) {
    const std::u32string chars = sys::decodeUtf8OrLatin1(text);
    const bool hasBreaks = chars.find_first_of(U"\r\n") != std::u32string::npos;
    const long indentLength = static_cast<long>(sys::decodeUtf8OrLatin1(rules.indent).size());

    std::size_t consumed = 0;          // characters already printed
    std::optional<std::size_t> breakAt; // characters of the pending line up to its last blank
    std::string prefix;                // the indent, from the second line on
    long prefixLength = 0;
    double prefixWidth = 0;

    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::size_t segment = i + 1 - consumed;
        if (isBlank(chars[i])) breakAt = segment;
        const bool tooWide = measure(sys::toUtf8(std::u32string_view(chars).substr(consumed, segment))) + prefixWidth >=
                             availableWidth;
        if (!tooWide && !(chars[i] == U'\r' && rules.crEndsLine)) continue;

        // With six characters pending, no blank and an indent of two, the cut is 6 - 2 - 1 = 3
        // characters; on the first line, where prefixLength is 0, it is 5.
        const long cut = breakAt ? static_cast<long>(*breakAt) : static_cast<long>(segment) - prefixLength - 1;
        std::size_t length = static_cast<std::size_t>(cut < 1 ? 1 : cut);
        // A word is cut between two letters, never inside one; a line
        // takes at least its first letter.
        if (!breakAt) {
            const std::size_t end = sys::LetterStartAtOrBefore(std::u32string_view(chars), consumed + length);
            length = end > consumed ? end - consumed : sys::LetterEndAfter(std::u32string_view(chars), consumed) - consumed;
        }
        const std::string line = sys::toUtf8(std::u32string_view(chars).substr(consumed, length));
        emit(prefix + tidy(line, hasBreaks, rules.tidy), false);
        consumed += length;
        // A letter longer than the line is taken whole.
        if (consumed > i + 1) i = consumed - 1;
        // Nothing is lost by forgetting the blank: the cut fell at the last one or there was none,
        // so the characters carried over hold no blank.
        breakAt.reset();
        prefix = rules.indent;
        prefixLength = indentLength;
        prefixWidth = prefix.empty() ? 0 : measure(prefix);
    }
    // An empty text, or one whose last character ended a line, still emits this line, with nothing
    // after the prefix.
    const std::string rest = sys::toUtf8(std::u32string_view(chars).substr(consumed));
    emit(prefix + tidy(rest, hasBreaks, rules.tidy), true);
}

} // namespace despatchly::printing
