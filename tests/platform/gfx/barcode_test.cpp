/*
 * Draws barcode font text onto an image surface, saves it as a PNG and has a barcode decoder read
 * it back, so the bars are judged by what a scanner would see. The helpers build Code 128 text
 * from symbol values, and scan does the drawing and decoding for both symbologies. The last test
 * instead counts modules directly, without an image.
 */
#include "platform/gfx/barcode.h"

#include <gtest/gtest.h>

#include "platform/gfx/image_surface.h"
#include "support/scratch_folders.h"
#include "tools.h"

namespace despatchly::gfx {
namespace {

// The font text of Code 128 symbol values: start, data, check, stop, as the
// program's encoder writes it (8-bit characters).
std::string code128Text(int start, const std::vector<int>& data) {
    // Values 0 to 94 map to characters 32 to 126; from 95 on they jump to 200 and above, skipping
    // 127 to 199. So 12 becomes character 44 and the stop value 106 becomes 211.
    const auto character = [](int value) { return static_cast<char>(value < 95 ? value + 32 : value + 105); };
    std::string text(1, character(start));
    int sum = start;
    for (std::size_t i = 0; i < data.size(); ++i) {
        text += character(data[i]);
        // Each value is weighted by its position, starting at 1, and the start value is added
        // once. For start 105 and data 12, 34: 105 + 12 leaves 14, then 14 + 2 * 34 gives the
        // check value 82.
        sum = (sum + static_cast<int>(i + 1) * data[i]) % 103;
    }
    text += character(sum);
    text += character(106);
    return text;
}

std::vector<int> codeB(std::string_view plain) {
    std::vector<int> values;
    for (const char c : plain) values.push_back(c - 32);
    return values;
}

std::string scan(const std::string& fontName, double size, const std::string& text, double pixelsPerInch) {
    despatchly::testing::TempDir dir;
    ImageSurface surface(1, 1, pixelsPerInch);
    surface.setFont({fontName, size});
    // The font has to be set before this, as the size comes from measuring the text in it. The
    // extra 576 twips leave 288, a fifth of an inch, on each side.
    surface.resizeTwips(surface.textWidth(text) + 576, surface.textHeight(text) + 576);
    surface.setCurrentX(288);
    surface.setCurrentY(288);
    surface.print(text);
    const auto file = dir.path() / "barcode.png";
    // An ASSERT cannot stand here, because it returns without a value and this function returns a
    // string.
    EXPECT_TRUE(surface.save(file));
    return tools::decodeBarcodes(file);
}

TEST(BarcodeFonts, Code128TextScansBackToItsData) {
    std::vector<int> everyPair;
    for (int v = 0; v < 100; ++v) everyPair.push_back(v);
    std::string everyPairText;
    for (int v = 0; v < 100; ++v) everyPairText += (v < 10 ? "0" : "") + std::to_string(v);
    std::string printable;
    for (char c = ' '; c <= '~'; ++c) printable += c;

    struct Case {
        std::string name;
        std::string fontText;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // a barcode DRS number: prefix, then the run sheet number times 100 plus the page
        {"drs number", code128Text(104, [] {
             // Value 99 after the three letters switches from set B to set C, where each symbol
             // carries two digits. The literal 01 is octal and still 1, and it scans as the pair
             // 01.
             auto v = codeB("MAA");
             for (int pair : {12, 34, 56, 01}) v.push_back(pair);
             v.insert(v.begin() + 3, 99);
             return v;
         }()),
         "MAA12345601"},
        {"digits in code C", code128Text(105, {12, 34}), "1234"},
        {"every code C value", code128Text(105, everyPair), everyPairText},
        {"every code B value", code128Text(104, codeB(printable)), printable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scan("Code 128", 24, c.fontText, 300), "CODE-128:" + c.expected + "\n") << c.name;
    }
}

TEST(BarcodeFonts, Code128ScansOnAPreviewResolutionPage) {
    EXPECT_EQ(scan("Code 128", 28, code128Text(105, {12, 34, 56, 78}), 96), "CODE-128:12345678\n");
}

TEST(BarcodeFonts, Code39DummyPodNumberScans) {
    // The asterisks are Code 39's start and stop characters, so the decoder does not report them.
    // Lower-case letters are drawn as their capitals.
    EXPECT_EQ(scan("Free 3 of 9", 24, "*DZNP123*", 300), "CODE-39:DZNP123\n");
    EXPECT_EQ(scan("free 3 of 9", 24, "*az-09. $/+%*", 300), "CODE-39:AZ-09. $/+%\n");
}

TEST(BarcodeFonts, WidthFollowsTheSymbolsAndUnknownCharactersDrawNothing) {
    const std::string text = code128Text(105, {12, 34});
    // quiet zone, start, two symbols, check, stop (13), quiet zone
    EXPECT_EQ(barcodeModules(BarcodeFont::Code128, text).size(), 10u + 4 * 11 + 13 + 10);
    EXPECT_EQ(barcodeModules(BarcodeFont::Code128, text + "\x01"), barcodeModules(BarcodeFont::Code128, text));
    // With nothing to draw, not even the quiet zones remain.
    EXPECT_TRUE(barcodeModules(BarcodeFont::Code128, "").empty());
    EXPECT_TRUE(barcodeModules(BarcodeFont::Code39, "~~").empty());
    EXPECT_EQ(barcodeFontFor("CODE 128"), BarcodeFont::Code128);
    EXPECT_EQ(barcodeFontFor("Courier New"), BarcodeFont::None);
}

} // namespace
} // namespace despatchly::gfx
