#include "printing/word_wrap.h"

#include <optional>

#include "platform/gfx/text.h"
#include "printing/text_functions.h"

namespace despatchly::printing {

namespace {

std::string toUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isBlank(char32_t c) { return c < 33; }

std::string tidy(const std::string& line, bool hasBreaks, WrapRules::Tidy order) {
    if (order == WrapRules::Tidy::TrimThenRemoveBreaks) {
        const std::string trimmed = TrimSpaces(line);
        return hasBreaks ? GetRemoveCRLF(trimmed) : trimmed;
    }
    return hasBreaks ? TrimSpaces(GetRemoveCRLF(line)) : line;
}

} // namespace

void wrapText(std::string_view text, double availableWidth, const MeasureText& measure, const WrapRules& rules,
              const EmitLine& emit) {
    const std::u32string chars = gfx::decodeText(text);
    const bool hasBreaks = chars.find_first_of(U"\r\n") != std::u32string::npos;
    const long indentLength = static_cast<long>(gfx::decodeText(rules.indent).size());

    std::size_t consumed = 0;          // characters already printed
    std::optional<std::size_t> breakAt; // characters of the pending line up to its last blank
    std::string prefix;                // the indent, from the second line on
    long prefixLength = 0;
    double prefixWidth = 0;

    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::size_t segment = i + 1 - consumed;
        if (isBlank(chars[i])) breakAt = segment;
        const bool tooWide = measure(toUtf8(std::u32string_view(chars).substr(consumed, segment))) + prefixWidth >=
                             availableWidth;
        if (!tooWide && !(chars[i] == U'\r' && rules.crEndsLine)) continue;

        const long cut = breakAt ? static_cast<long>(*breakAt) : static_cast<long>(segment) - prefixLength - 1;
        const std::size_t length = static_cast<std::size_t>(cut < 1 ? 1 : cut);
        const std::string line = toUtf8(std::u32string_view(chars).substr(consumed, length));
        emit(prefix + tidy(line, hasBreaks, rules.tidy), false);
        consumed += length;
        breakAt.reset();
        prefix = rules.indent;
        prefixLength = indentLength;
        prefixWidth = prefix.empty() ? 0 : measure(prefix);
    }
    const std::string rest = toUtf8(std::u32string_view(chars).substr(consumed));
    emit(prefix + tidy(rest, hasBreaks, rules.tidy), true);
}

} // namespace despatchly::printing
