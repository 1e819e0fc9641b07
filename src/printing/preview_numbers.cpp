/*
 * Reads and filters the text of entry boxes: a leading whole number, single keystrokes, folder
 * names and trimmed text. The functions share no state; PreviewNumericKey relies on readsAsNumber
 * to judge the text as it would stand after the key.
 */
#include "printing/preview_numbers.h"

#include <cctype>

namespace despatchly::printing {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A plain number: digits with at most one decimal point and, in front, at
// most one minus sign; a lone sign or point reads as the start of one.
bool readsAsNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    bool point = false;
    for (const char c : text) {
        if (c == '.') {
            if (point) return false;
            point = true;
        } else if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

int leadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    long long value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10 + (text[at] - '0');
        // Checked after each digit, so value stays far below the long long limit however long the
        // text is, and the result fits an int.
        if (value > 999999999) return 999999999;
    }
    return static_cast<int>(value);
}

int PreviewNumericKey(std::string_view text, int keyAscii, bool allowDecimal, bool allowMinus) {
    constexpr int kBackspace = 8;
    if (keyAscii <= 0 || keyAscii == kBackspace) return keyAscii;
    if (keyAscii == '-' && !allowMinus) return 0;
    if (keyAscii == '.' && !allowDecimal) return 0;
    if (keyAscii > 127) return 0;
    // The key is tried at the end of the text: "-" after "" passes, but after "12" it gives "12-"
    // and is dropped, as is a second point after "1.5".
    std::string typed(text);
    typed += static_cast<char>(keyAscii);
    return readsAsNumber(typed) ? keyAscii : 0;
}

bool isSingleFolderName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // A string_view can carry a NUL inside it, which would cut the name short wherever it is used
    // as a C string.
    return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string trimmedText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

} // namespace despatchly::printing
