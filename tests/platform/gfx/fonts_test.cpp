#include "platform/gfx/fonts.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>

#include "platform/gfx/font_engine.h"
#include "support/installed_faces.h"

namespace despatchly::gfx {
namespace {

// Whether an installed bold face has the character.
bool boldFaceHas(char32_t c) {
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, wanted);
    const bool has = set && set->nfont > 0;
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(wanted);
    FcCharSetDestroy(characters);
    FcPatternDestroy(pattern);
    return has;
}

TEST(Fonts, NamesMapToInstalledFaces) {
    struct Case {
        std::string name;
        std::string family;
    };
    const std::vector<Case> cases = {
        {"Courier New", "Liberation Mono"},  {"courier new", "Liberation Mono"}, {"Consolas", "Liberation Mono"},
        {"Draft 10Cpi", "Liberation Mono"},  {"Times New Roman", "Liberation Serif"},
        {"Arial", "Liberation Sans"},        {"Liberation Sans", "Liberation Sans"},
    };
    for (const Case& c : cases) EXPECT_EQ(resolveFont({c.name, 10}).family, c.family) << c.name;
}

// As a dot-matrix printer prints them: 5, 10 or 12 characters an inch, six
// lines an inch or a closer line feed, bold or not, whatever size was asked;
// the ink of every character inside its line.
TEST(Fonts, DraftFontsKeepTheirPitchWhateverTheSize) {
    std::string everyCharacter;
    for (char c = ' '; c <= '~'; ++c) everyCharacter += c;
    for (const auto& [name, perInch] : std::vector<std::pair<std::string, int>>{
             {"Draft 5cpi", 5}, {"Draft 10Cpi", 10}, {"Draft 12Cpi", 12}, {"Draft 15Cpi", 15}, {"Sans Serif 5cpi", 5}}) {
        for (const double size : {8.0, 10.0, 14.0}) {
            for (const bool bold : {false, true}) {
                for (const int lineFeed : {0, 25, 12}) {
                    Font font{name, size};
                    font.bold = bold;
                    font.lineFeed = lineFeed;
                    const double line = 1440.0 * (lineFeed == 0 ? 36 : lineFeed) / 216;
                    SCOPED_TRACE(name + " " + std::to_string(size) + " at " + std::to_string(lineFeed));
                    const std::string row(static_cast<std::size_t>(perInch) * 3, 'W');
                    EXPECT_NEAR(textWidthTwips(font, row), 3 * 1440.0, 3.0);
                    EXPECT_DOUBLE_EQ(lineHeightTwips(font), line);
                    EXPECT_GT(ascentTwips(font), line / 2);
                    EXPECT_LT(ascentTwips(font), line);
                    EXPECT_LE(QFontMetricsF(qtFont(font)).tightBoundingRect(QString::fromStdString(everyCharacter))
                                      .height() / kFontUnitsPerTwip,
                              line);
                }
            }
        }
    }
    // The other fonts keep their face's own line.
    EXPECT_GT(lineHeightTwips({"Courier New", 14}), lineHeightTwips({"Courier New", 10}));
}

TEST(Fonts, WidthsAddUpAndGrowWithSize) {
    for (const std::string name : {"Courier New", "Times New Roman", "Arial"}) {
        const Font font{name, 11};
        EXPECT_NEAR(textWidthTwips(font, "Total Weight"),
                    textWidthTwips(font, "Total ") + textWidthTwips(font, "Weight"), 0.01)
            << name;
        EXPECT_GT(textWidthTwips({name, 16}, "Sample Text"), textWidthTwips(font, "Sample Text"));
        EXPECT_GT(lineHeightTwips({name, 16}), lineHeightTwips(font));
    }
    // Courier New 10: 0.6 em a character, 120 twips
    EXPECT_NEAR(textWidthTwips({"Courier New", 10}, "0123456789"), 1200, 2);
    Font bold{"Times New Roman", 12};
    bold.bold = true;
    EXPECT_GT(textWidthTwips(bold, "Despatchly"), textWidthTwips({"Times New Roman", 12}, "Despatchly"));
}

// Measured widths are the very ones Qt gives the whole text, faces with
// ligatures ("DejaVu Sans": "fi", "ffl") and texts beyond plain ASCII
// included, so pages break and columns fall where they always did.
TEST(Fonts, WidthsAreThoseOfTheWholeTextShaped) {
    Font bold{"Courier New", 10};
    bold.bold = true;
    Font italic{"Times New Roman", 12};
    italic.italic = true;
    const std::vector<Font> fonts = {{"Courier New", 10}, bold,          {"Draft 10Cpi", 10}, {"Draft 12Cpi", 8},
                                     {"Arial", 9},        italic,        {"DejaVu Sans", 11}, {"No Such Face", 10}};
    std::string everyCharacter;
    for (char c = ' '; c <= '~'; ++c) everyCharacter += c;
    const std::vector<std::string> texts = {"",
                                            " ",
                                            "  ",
                                            "Return POD Report From : 01-Jan-25 To : 31-Jan-25",
                                            "office waffle fluffy fjord AVA To.",
                                            everyCharacter,
                                            "tab\there",
                                            "Chennai \u2013 T.Nagar caf\u00e9",
                                            std::string(5000, 'W')};
    for (const Font& font : fonts)
        for (const std::string& text : texts) {
            const double shaped =
                QFontMetricsF(qtFont(font)).horizontalAdvance(QString::fromStdString(text)) / kFontUnitsPerTwip;
            EXPECT_EQ(textWidthTwips(font, text), shaped) << font.name << " " << text.substr(0, 40);
            EXPECT_EQ(textWidthTwips(font, text), shaped) << font.name << " again: " << text.substr(0, 40);
        }
}

// A line of plain ASCII but for one character, wherever it stands, is
// shaped whole: a tab, a control character, DEL, a character beyond ASCII;
// a control character other than the tab draws nothing.
TEST(Fonts, ALineWithOneCharacterBeyondPlainAsciiIsShapedWhole) {
    const std::string plain = "Return POD Report From 01-Jan-25 To 31-Jan-25 Branch";
    const std::vector<std::size_t> lengths = {9, 16, 17, 32, plain.size()};
    for (const Font& font : {Font{"Courier New", 10}, Font{"Arial", 9}})
        for (const std::string odd : {"\t", "\x1f", "\x7f", "\u00e9"})
            for (const std::size_t length : lengths)
                for (std::size_t at = 0; at < length; ++at) {
                    std::string text = plain.substr(0, length);
                    text.replace(at, 1, odd);
                    std::string drawn = text;
                    if (odd == "\x1f" || odd == "\x7f") drawn.erase(at, 1);
                    const double shaped =
                        QFontMetricsF(qtFont(font)).horizontalAdvance(QString::fromStdString(drawn)) / kFontUnitsPerTwip;
                    EXPECT_EQ(textWidthTwips(font, text), shaped) << font.name << " " << length << " at " << at;
                }
}

// A face is checked once, whatever the size of its first font measured (one
// of a single pixel, one far larger than a page), and its other sizes take
// that check: theirs are still the widths of the whole text shaped, faces
// with ligatures ("DejaVu Serif", "FreeSerif") included.
TEST(Fonts, EverySizeOfAFaceMeasuresAsTheWholeTextShaped) {
    const std::vector<std::pair<std::string, std::vector<double>>> faces = {
        {"DejaVu Serif", {60, 9, 0.5}},
        {"FreeSerif", {0.003, 10, 60}},
        {"FreeSans", {9, 12.5, 0.5}},
        {"DejaVu Sans Mono", {10, 7.5, 60}},
        {"Arial", {60, 10}},
    };
    std::string everyCharacter;
    for (char c = ' '; c <= '~'; ++c) everyCharacter += c;
    const std::vector<std::string> texts = {" ", "Return POD Report From : 01-Jan-25", "office waffle fluffy fjord AVA",
                                            everyCharacter, std::string(5000, 'W')};
    for (const auto& [name, sizes] : faces)
        for (const double size : sizes) {
            const Font font{name, size};
            for (const std::string& text : texts) {
                const double shaped =
                    QFontMetricsF(qtFont(font)).horizontalAdvance(QString::fromStdString(text)) / kFontUnitsPerTwip;
                EXPECT_EQ(textWidthTwips(font, text), shaped) << name << " " << size << " " << text.substr(0, 40);
            }
        }
}

// Every name of the table in every style a print sets text in: each piece
// of it is drawn by a face that has all of its characters, in the font's
// weight where an installed face of that weight has them (bold Bengali by
// a bold face, never by the regular face's check and a bold face's boxes),
// and the pieces side by side measure the line; the text reads back whole.
TEST(Fonts, EachPieceOfANameInAnyScriptIsDrawnByAFaceThatHasItsLetters) {
    std::vector<Font> fonts;
    for (const char* name : {"Courier New", "Consolas", "Arial", "Times New Roman", "Draft 10Cpi"})
        for (const bool bold : {false, true}) {
            Font font{name, 9};
            font.bold = bold;
            fonts.push_back(font);
        }
    for (const Font& font : fonts)
        for (const testing::ScriptName& name : testing::NamesInEveryScript()) {
            SCOPED_TRACE(font.name + (font.bold ? " bold " : " ") + name.script);
            const std::vector<DrawnRun> runs = drawnRuns(font, name.name);
            QString whole;
            double end = 0;
            for (const DrawnRun& run : runs) {
                const QRawFont face = QRawFont::fromFont(run.font);
                for (const char32_t c : run.text.toUcs4()) {
                    EXPECT_TRUE(face.supportsCharacter(c) || QChar::category(c) == QChar::Other_Format)
                        << face.familyName().toStdString() << " lacks U+" << std::hex << static_cast<unsigned>(c);
                    if (font.bold && c > 0x7F && QChar::isLetter(c) && boldFaceHas(c)) {
                        EXPECT_GE(QFontInfo(run.font).weight(), QFont::DemiBold)
                            << face.familyName().toStdString() << " draws U+" << std::hex
                            << static_cast<unsigned>(c) << " regular though a bold face has it";
                    }
                }
                EXPECT_NEAR(run.x, end, 0.01);
                end = run.x + QFontMetricsF(run.font).horizontalAdvance(run.text) / kFontUnitsPerTwip;
                whole += run.text;
            }
            EXPECT_NEAR(textWidthTwips(font, name.name), end, 0.01);
            EXPECT_EQ(whole.toStdString(), std::string(name.name));
        }
}

// A character no installed face has prints as one replacement mark of its
// own width; a control character draws nothing.
TEST(Fonts, ACharacterNoFaceHasPrintsAsOneReplacementMark) {
    const Font font{"Courier New", 10};
    std::string drawn;
    for (const DrawnRun& run : drawnRuns(font, "A\U0010FFFDB\x01" "C")) drawn += run.text.toStdString();
    EXPECT_EQ(drawn, "A\uFFFDBC");
    EXPECT_NEAR(textWidthTwips(font, "A\U0010FFFDB\x01" "C"), textWidthTwips(font, "A\uFFFDBC"), 0.01);
}

} // namespace
} // namespace despatchly::gfx
