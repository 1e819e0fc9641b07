/*
 * Turns a text into a row of bar and space modules for Code 128 or Code 39. barcodeFontFor() picks
 * the symbology from a font name; barcodeModules() decodes the text, looks its characters up in
 * the constant table of that symbology and appends their elements between two quiet zones. Widths
 * are counted in modules until barcodeModuleTwips() brings in the font size. Nothing is kept
 * between calls.
 */
#include "platform/gfx/barcode.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/sys/utf8.h"

namespace despatchly::gfx {

namespace {

constexpr int kQuietModules = 10;

// Bar and space widths of the Code 128 symbols, by value; 106 is the stop.
constexpr std::array<const char*, 107> kCode128 = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

struct Code39Symbol {
    char character;
    const char* wide; // bar, space, bar ... : '1' wide, '0' narrow
};

// Nine elements to a character, bars and spaces by turns: '0' has six narrow and three wide ones,
// 6 + 3 * 3 = 15 modules.
constexpr std::array<Code39Symbol, 44> kCode39 = {{
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
    {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
    {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
    {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
    {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
    {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
    {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'*', "010010100"},
    {'$', "010101000"}, {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"},
}};

constexpr int kCode39WideModules = 3;

// The bytes are taken as unsigned char because std::tolower is undefined for negative values,
// which a plain char above 0x7F may have.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// The two ranges give 0 to 94 and 95 to 106, together the whole of kCode128, so a result that is
// not negative is a valid index: 'A' (65) gives 33, character 211 gives the stop, 106.
int code128Value(char32_t c) {
    if (c >= 32 && c < 127) return static_cast<int>(c) - 32;
    if (c >= 200 && c <= 211) return static_cast<int>(c) - 105;
    return -1;
}

// Starts with a bar and alternates: "111323" is bar 1, space 1, bar 1, space 3, bar 2, space 3, 11
// modules. Six-element symbols end in a space, so the next follows directly; the stop's seventh
// element is its closing bar.
void appendElements(std::vector<bool>& modules, std::string_view widths) {
    bool bar = true;
    for (const char w : widths) {
        modules.insert(modules.end(), static_cast<std::size_t>(w - '0'), bar);
        bar = !bar;
    }
}

void appendCode128(std::vector<bool>& modules, const std::u32string& text) {
    for (const char32_t c : text) {
        const int value = code128Value(c);
        if (value >= 0) appendElements(modules, kCode128[static_cast<std::size_t>(value)]);
    }
}

void appendCode39(std::vector<bool>& modules, const std::u32string& text) {
    bool first = true;
    for (const char32_t c : text) {
        const char32_t upper = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
        const auto symbol = std::ranges::find_if(kCode39, [&](const Code39Symbol& s) {
            return static_cast<char32_t>(s.character) == upper;
        });
        // Skipped before the gap is added, so a character without a symbol leaves no double gap
        // between its neighbours.
        if (symbol == kCode39.end()) continue;
        if (!first) modules.push_back(false);
        first = false;
        bool bar = true;
        for (const char* w = symbol->wide; *w; ++w) {
            modules.insert(modules.end(), *w == '1' ? kCode39WideModules : 1, bar);
            bar = !bar;
        }
    }
}

} // namespace

BarcodeFont barcodeFontFor(std::string_view fontName) {
    if (equalsIgnoringCase(fontName, "Code 128")) return BarcodeFont::Code128;
    for (const std::string_view name : {"Free 3 of 9", "Free 3 of 9 Extended", "Code 39", "3 of 9 Barcode"})
        if (equalsIgnoringCase(fontName, name)) return BarcodeFont::Code39;
    return BarcodeFont::None;
}

std::vector<bool> barcodeModules(BarcodeFont font, std::string_view text) {
    std::vector<bool> modules(kQuietModules, false);
    // Decoded first because the tables go by character value: characters 200 to 211 take two bytes
    // each in UTF-8.
    const std::u32string chars = sys::decodeUtf8OrLatin1(text);
    if (font == BarcodeFont::Code128) appendCode128(modules, chars);
    if (font == BarcodeFont::Code39) appendCode39(modules, chars);
    // Still only the left quiet zone: the text was empty, had no character with a symbol, or the
    // font is None. A lone "*" in Code 39 gives 10 + 15 + 10 = 35 modules.
    if (modules.size() == kQuietModules) return {};
    modules.insert(modules.end(), kQuietModules, false);
    return modules;
}

// A module is a sixteenth of the font size, at 20 twips to the point: 24 points give 480 / 16 = 30
// twips.
double barcodeModuleTwips(double sizePoints) { return sizePoints * 20.0 / 16.0; }

} // namespace despatchly::gfx
