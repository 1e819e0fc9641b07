#include "platform/ui/text.h"

#include "platform/sys/code_page.h"
#include "platform/sys/utf8.h"

namespace despatchly::ui {
namespace {

std::string encode(char32_t cp) {
    std::string out;
    sys::appendUtf8(out, cp);
    return out;
}

} // namespace

std::size_t charCount(std::string_view text) { return sys::utf8CharCount(text); }

std::size_t byteOffset(std::string_view text, std::size_t index) { return sys::utf8ByteOffset(text, index); }

std::string substrChars(std::string_view text, std::size_t start, std::size_t count) {
    return sys::utf8Substr(text, start, count);
}

std::string ansiToUtf8(int code) {
    if (code < 0 || code > 255) return {};
    const char32_t c = sys::cp1252ToChar(code);
    return c != 0 || code == 0 ? encode(c) : std::string{};
}

int nextAnsiChar(std::string_view text, std::size_t& pos) {
    return sys::cp1252FromChar(sys::nextCharUtf8OrLatin1(text, pos));
}

std::string asciiUpper(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace despatchly::ui
