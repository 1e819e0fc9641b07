#include "common/text_fields.h"

#include "common/shared_state.h"
#include "platform/sys/utf8.h"
#include "platform/ui/text_box.h"

#include <algorithm>

namespace despatchly::common {

namespace {

bool IsInvisible(char32_t c) {
    if (c <= 0x20 || (c >= 0x7F && c <= 0xA0)) return true;  // blanks, C0 and C1 controls, no-break space
    switch (c) {
    case 0x00AD: case 0x061C: case 0x115F: case 0x1160: case 0x1680: case 0x180E: case 0x2028:
    case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0x3164: case 0xFEFF: case 0xFFA0: return true;
    default: break;
    }
    return (c >= 0x2000 && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

} // namespace

std::string Trim(std::string_view text) {
    // Bytes that do not form UTF-8 are kept: they are seen as characters.
    std::size_t first = text.size(), end = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        std::size_t length = sys::utf8CharAt(text, pos, c);
        const bool seen = length == 0 || !IsInvisible(c);
        if (length == 0) length = 1;
        if (seen) {
            first = std::min(first, pos);
            end = pos + length;
        }
        pos += length;
    }
    return first < end ? std::string(text.substr(first, end - first)) : std::string();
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
