#include "common/code128.h"

namespace despatchly::common {

namespace {

constexpr unsigned char kStartB = 209;
constexpr unsigned char kStartC = 210;
constexpr unsigned char kSwitchToC = 204;
constexpr unsigned char kSwitchToB = 205;
constexpr unsigned char kStop = 211;
// Passes through code set B as the symbol of value 98.
constexpr unsigned char kPassThrough = 203;

unsigned char CodeOf(char c) {
    return static_cast<unsigned char>(c);
}

bool IsAccepted(unsigned char code) {
    return (code >= 32 && code <= 126) || code == kPassThrough;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char CharacterOfValue(int value) {
    return static_cast<char>(value < 95 ? value + 32 : value + 105);
}

int ValueOfCharacter(unsigned char code) {
    return code < 127 ? code - 32 : code - 105;
}

bool AllDigits(std::string_view text, std::size_t from, std::size_t count) {
    if (from + count > text.size())
        return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!IsDigit(text[i]))
            return false;
    return true;
}

// The standard weighted check: the start value plus each following value
// times its position, modulo 103.
char CheckCharacter(const std::string& symbols) {
    int sum = ValueOfCharacter(CodeOf(symbols.front()));
    for (std::size_t position = 1; position < symbols.size(); ++position)
        sum = (sum + static_cast<int>(position) * ValueOfCharacter(CodeOf(symbols[position]))) % 103;
    return CharacterOfValue(sum);
}

} // namespace

std::string EncodeCode128(std::string_view text) {
    if (text.empty())
        return {};
    for (char c : text)
        if (!IsAccepted(CodeOf(c)))
            return {};

    std::string out;
    bool codeSetC = false;
    std::size_t p = 0;  // counts from 0: the first character is at 0
    while (p < text.size()) {
        if (!codeSetC) {
            // A run of digits is packed in pairs when it is at least 4 long at
            // the start or end of the text, or at least 6 long inside it.
            const bool fourLeft = p + 4 == text.size();
            const std::size_t runNeeded = (p == 0 || fourLeft) ? 4 : 6;
            if (AllDigits(text, p, runNeeded)) {
                out += static_cast<char>(p == 0 ? kStartC : kSwitchToC);
                codeSetC = true;
            } else if (p == 0) {
                out += static_cast<char>(kStartB);
            }
        }
        if (codeSetC) {
            if (AllDigits(text, p, 2)) {
                out += CharacterOfValue((text[p] - '0') * 10 + (text[p + 1] - '0'));
                p += 2;
                continue;
            }
            out += static_cast<char>(kSwitchToB);
            codeSetC = false;
        }
        out += text[p];
        ++p;
    }
    out += CheckCharacter(out);
    out += static_cast<char>(kStop);
    return out;
}

} // namespace despatchly::common
