/*
 * Checks the text that EncodeCode128 produces for a barcode font, first against fixed symbol codes
 * and then by decoding random texts back. Codes turns font text into numbers for both tests, and
 * Decode is a separate reader that recomputes the check symbol and follows the switches between
 * code sets B and C. The fixed examples pin which code set is chosen, while the round trip shows
 * that the data survives whatever the choice.
 */
#include "common/code128.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

namespace despatchly::common {
namespace {

std::vector<int> Codes(const std::string& text) {
    std::vector<int> codes;
    // Font codes run up to 211. Where char is signed they would come out negative without this
    // cast.
    for (char c : text)
        codes.push_back(static_cast<unsigned char>(c));
    return codes;
}

TEST(EncodeCode128, GivesTheFontTextOfEachExample) {
    struct Case {
        std::string text;
        std::vector<int> codes;
    };
    // A leading run of four digits starts in set C (210), while "12" stays in set B (209). The odd
    // digit of "12345" comes last, after a switch back to B (205), but in "AB12345" it is written
    // in B before the switch to C (204). A text with a character that can't be encoded gives an
    // empty result, not a partial barcode.
    const Case cases[] = {
        {"1234", {210, 44, 66, 114, 211}},
        {"12345", {210, 44, 66, 205, 53, 86, 211}},
        {"123456", {210, 44, 66, 88, 76, 211}},
        {"A1234", {209, 65, 204, 44, 66, 200, 211}},
        {"AB12345", {209, 65, 66, 49, 204, 55, 77, 39, 211}},
        {"12", {209, 49, 50, 86, 211}},
        {"X12345678Y", {209, 88, 204, 44, 66, 88, 110, 205, 89, 97, 211}},
        {"", {}},
        {"caf\xE9", {}},
        {"A\nB", {}},
        {"A\x7F", {}},
        {"A\x1F", {}},
        // 203 passes through code set B as the symbol of value 98.
        {"A\xCB", {209, 65, 203, 56, 211}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Codes(EncodeCode128(c.text)), c.codes) << c.text;
}

// Reads font text back the way a scanner reads the bars: checks the start,
// check and stop symbols and unpacks the data; nothing when it is not a
// well-formed symbol.
std::optional<std::string> Decode(const std::string& fontText) {
    std::vector<int> values;
    // Undoes the font's layout: codes up to 126 stand for values 0 to 94, and 200 to 211 for 95 to
    // 106. So 209 is start B (104), 210 start C (105) and 211 stop (106).
    for (int code : Codes(fontText))
        values.push_back(code < 127 ? code - 32 : code - 105);
    // Start, check and stop are the least a symbol can have. The size is tested first because
    // back() on an empty vector is undefined.
    if (values.size() < 3 || values.back() != 106)
        return std::nullopt;
    // The start value counts once and each later value is multiplied by its position; the loop
    // stops before check and stop. For "A1234": 104 + 1*33 + 2*99 + 3*12 + 4*34 = 507, and 507 mod
    // 103 is 95, which the font shows as 200.
    int sum = values[0];
    for (std::size_t i = 1; i + 2 < values.size(); ++i)
        sum = (sum + static_cast<int>(i) * values[i]) % 103;
    if (sum != values[values.size() - 2])
        return std::nullopt;
    bool codeSetC = values[0] == 105;
    if (values[0] != 104 && values[0] != 105)
        return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i + 2 < values.size(); ++i) {
        const int v = values[i];
        // Value 99 switches to set C only from set B; inside set C it is the digit pair "99" and
        // must fall through to the data branch.
        if (v == 99 && !codeSetC)
            codeSetC = true;
        else if (v == 100 && codeSetC)
            codeSetC = false;
        else if (codeSetC && v < 100)
            text += std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
        else if (!codeSetC && v < 95)
            text += static_cast<char>(v + 32);
        else
            return std::nullopt;
    }
    return text;
}

TEST(EncodeCode128, DecodesBackToTheTextWithAValidCheck) {
    // A fixed seed and plain remainders, with no library distribution, give the same 2000 texts on
    // every run and platform.
    std::mt19937 generator(128);
    const std::string alphabet = "0123456789ABCDXYZ-/ ";
    for (int round = 0; round < 2000; ++round) {
        std::string text(1 + generator() % 24, ' ');
        // Mostly digits, so every run length at every place comes up.
        for (char& c : text)
            c = generator() % 3 ? alphabet[generator() % 10] : alphabet[generator() % alphabet.size()];
        const std::string encoded = EncodeCode128(text);
        EXPECT_EQ(Decode(encoded), text) << text;
        // Decode alone would miss a stray code: 127, for example, maps to value 22 and passes as
        // data. This check keeps the text within the two ranges the examples use.
        for (int code : Codes(encoded))
            EXPECT_TRUE((code >= 32 && code <= 126) || (code >= 200 && code <= 211)) << text;
    }
}

} // namespace
} // namespace despatchly::common
