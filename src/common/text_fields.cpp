#include "common/text_fields.h"

#include "common/shared_state.h"
#include "platform/sys/normal_form.h"
#include "platform/sys/utf8.h"
#include "platform/ui/text_box.h"

#include <algorithm>

namespace despatchly::common {

namespace {

// Spaces other than the blank: tab, line ends and the wide, narrow and
// no-break spaces.
bool IsOtherSpace(char32_t c) {
    switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x85: case 0xA0: case 0x1680: case 0x2028:
    case 0x2029: case 0x202F: case 0x205F: case 0x3000: return true;
    default: return c >= 0x2000 && c <= 0x200A;
    }
}

// Characters that show nothing: controls, spaces, format characters (soft
// hyphen, zero-width and bidirectional marks, byte order mark ...), the
// characters a font draws as nothing (combining grapheme joiner, variation
// selectors, tags, fillers, the braille blank).
bool IsInvisible(char32_t c) {
    if (c <= 0x20 || (c >= 0x7F && c <= 0x9F) || IsOtherSpace(c)) return true;
    switch (c) {
    case 0x00AD: case 0x034F: case 0x061C: case 0x070F: case 0x115F: case 0x1160: case 0x17B4: case 0x17B5:
    case 0x2800: case 0x3164: case 0xFEFF: case 0xFFA0: return true;
    default: break;
    }
    return (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFFF0 && c <= 0xFFFB) ||
           (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// Calls `each` with every character of a text, its position and its length
// in bytes; bytes that do not form UTF-8 are single characters shown as
// themselves (a code point of 0xFFFD).
template <typename Each>
void ForEachChar(std::string_view text, Each each) {
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        std::size_t length = sys::utf8CharAt(text, pos, c);
        if (length == 0) {
            length = 1;
            c = 0xFFFD;
        }
        each(c, pos, length);
        pos += length;
    }
}

} // namespace

std::string Trim(std::string_view text) {
    std::size_t first = text.size(), end = 0;
    ForEachChar(text, [&](char32_t c, std::size_t pos, std::size_t length) {
        if (IsInvisible(c)) return;
        first = std::min(first, pos);
        end = pos + length;
    });
    return first < end ? std::string(text.substr(first, end - first)) : std::string();
}

std::string CodeText(std::string_view code) { return sys::ComposedText(Trim(code)); }

bool IsVisibleCode(std::string_view code) {
    const std::string trimmed = CodeText(code);
    bool visible = !trimmed.empty();
    char32_t before = ' ';
    ForEachChar(trimmed, [&](char32_t c, std::size_t, std::size_t) {
        if ((c != ' ' && IsInvisible(c)) || (sys::IsCombiningMark(c) && before == ' ')) visible = false;
        if (!sys::IsCombiningMark(c)) before = c;
    });
    return visible;
}

bool IsStationLetters(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

std::string TrimName(std::string_view name) {
    const std::string trimmed = Trim(name);
    std::string tidy;
    tidy.reserve(trimmed.size());
    ForEachChar(trimmed, [&](char32_t c, std::size_t pos, std::size_t length) {
        if (IsOtherSpace(c)) tidy += ' ';
        else tidy.append(trimmed, pos, length);
    });
    return tidy;
}

bool SplitAtApostrophe(const ui::TextBox& box) {
    const std::string text = Trim(box.text());
    const auto at = text.find('\'');
    if (at == std::string::npos) return false;
    gTextBeforeApostrophe = Trim(std::string_view(text).substr(0, at));
    gTextAfterApostrophe = Trim(std::string_view(text).substr(at + 1));
    return true;
}

int FindFirstDigit(int start, std::string_view text) {
    for (std::size_t i = start < 1 ? 0 : static_cast<std::size_t>(start - 1); i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9') return static_cast<int>(i) + 1;
    return 0;
}

} // namespace despatchly::common
