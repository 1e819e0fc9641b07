// The text-mode print kit: print statements with their margin, column
// moves, number items, centred titles, fixed-width fields, gaps, and the
// printer-error reactions of a text-mode print job.

#include "printing/text_print.h"
#include "printing/text_print_job.h"
#include "printing/sheet_fit.h"

#include "common/shared_state.h"
#include "platform/gfx/fonts.h"
#include "platform/ui/application.h"
#include "platform/ui/error.h"
#include "platform/ui/headless/driver.h"
#include "printing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace despatchly::printing {
namespace {

TextPrintStyle laserStyle() { return {}; }

TextPrintStyle dotMatrixStyle() {
    TextPrintStyle style;
    style.laser = false;
    style.fontTitle = "Draft 5cpi";
    style.fontNormal = "Draft 10Cpi";
    style.pageWidth = 40;
    style.leftMargin = "";
    return style;
}

class TextPrintTest : public ::testing::Test, public testing::PrinterFixture {
protected:
    // Prints with `body` as one job and gives its first page's lines, each
    // led by the blanks that stand for its position.
    std::vector<std::string> printed(const TextPrintStyle& style, const std::function<void(TextPrint&)>& body) {
        TextPrint out(*laser, style);
        out.useNormalFont();
        out.useLaserSize();
        body(out);
        out.endDoc();
        std::vector<std::string> lines;
        for (const gfx::PrintedLine& line : laser->lines(laser->jobs().size() - 1, 0)) {
            const double space = gfx::textWidthTwips(line.font, " ");
            lines.push_back(std::string(static_cast<std::size_t>(std::lround(line.x / space)), ' ') + line.text);
        }
        return lines;
    }
};

TEST_F(TextPrintTest, EveryStatementBeginsWithTheMarginAndMayLeaveItsLineOpen) {
    struct Case {
        const char* name;
        TextPrintStyle style;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"laser", laserStyle(), {"  Area:  ANNA", "  one line", "  "}},
        {"dot-matrix", dotMatrixStyle(), {"Area:ANNA", "one line"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printed(c.style,
                          [](TextPrint& out) {
                              out.print({"Area:"}, gfx::LineEnd::No);
                              out.print({"ANNA"});
                              out.print({"one", " ", "line"});
                              out.print();
                          }),
                  c.lines);
    }
}

TEST_F(TextPrintTest, AColumnMoveStaysOnTheLineUnlessThePositionIsPastIt) {
    struct Case {
        const char* name;
        std::string before;  // printed after the margin, the line left open
        std::vector<std::string> lines;
    };
    // The second statement's margin comes before the move.
    const std::vector<Case> cases = {
        {"before the column", "abc", {"  abc    X"}},
        {"at the column", "12345", {"  12345  X"}},
        {"past the column", "123456", {"  123456  ", "         X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printed(laserStyle(),
                          [&](TextPrint& out) {
                              out.print({c.before}, gfx::LineEnd::No);
                              out.print({TextItem::AtColumn(10), "X"});
                          }),
                  c.lines);
    }
}

TEST_F(TextPrintTest, AStatementsTextsReachThePrinterAsOnePieceUpToAColumnMove) {
    struct Piece {
        std::string text;
        long column, line;  // in characters and lines of the font, from 0
        bool operator==(const Piece&) const = default;
    };
    struct Case {
        const char* name;
        std::function<void(TextPrint&)> statement;
        std::vector<Piece> pieces;
    };
    const std::vector<Case> cases = {
        {"texts and numbers", [](TextPrint& out) { out.print({"ab", " ", "cd", TextItem::Number(7)}); },
         {{"  ab cd 7 ", 0, 0}}},
        {"a column move", [](TextPrint& out) { out.print({"ab", TextItem::AtColumn(10), "cd", "ef"}); },
         {{"  ab", 0, 0}, {"cdef", 9, 0}}},
        {"a line feed", [](TextPrint& out) { out.print({"ab", "cd\nef", "gh"}); },
         {{"  ab", 0, 0}, {"cd", 4, 0}, {"efgh", 0, 1}}},
        {"a line feed in a long text", [](TextPrint& out) { out.print({"abcdefghij", "klmnopqrst\nuv", "wx"}); },
         {{"  abcdefghij", 0, 0}, {"klmnopqrst", 12, 0}, {"uvwx", 0, 1}}},
        {"a CR ending a text before a line feed", [](TextPrint& out) { out.print({"ab\r", "\ncd"}); },
         {{"  ab", 0, 0}, {"cd", 0, 1}}},
        // Blanks after the last text draw nothing and leave no piece, but
        // the line goes on after them.
        {"trailing blanks", [](TextPrint& out) { out.print({"ab", Blanks(2), LeftField("c", 3), Blanks(3)}); },
         {{"  ab  c  ", 0, 0}}},
        {"long trailing blanks", [](TextPrint& out) { out.print({"ab", Blanks(17)}); }, {{"  ab", 0, 0}}},
        {"a text after long blanks", [](TextPrint& out) { out.print({"ab", Blanks(16) + "c", Blanks(2)}); },
         {{"  ab" + Blanks(16) + "c", 0, 0}}},
        {"trailing blanks, the line left open",
         [](TextPrint& out) {
             out.print({"ab", Blanks(3)}, gfx::LineEnd::No);
             out.print({"c"});
         },
         {{"  ab", 0, 0}, {"  c", 7, 0}}},
        {"trailing blanks after a line feed", [](TextPrint& out) { out.print({"ab\n", Blanks(3)}); },
         {{"  ", 0, 0}, {"ab", 2, 0}, {"   ", 0, 1}}},
        {"blanks only", [](TextPrint& out) { out.print({Blanks(3)}); }, {{"     ", 0, 0}}},
        // A piece beyond ASCII is as wide as its characters, not its bytes.
        {"a text beyond ASCII, the line left open",
         [](TextPrint& out) {
             out.print({"ÉVORA", "-", "Ñ"}, gfx::LineEnd::No);
             out.print({"x"});
         },
         {{"  ÉVORA-Ñ", 0, 0}, {"  x", 9, 0}}},
        // Where blanks leave a mark they print.
        {"trailing blanks underlined",
         [](TextPrint& out) {
             gfx::Font font = out.printer().font();
             font.underline = true;
             out.printer().setFont(font);
             out.print({"ab", Blanks(3)});
         },
         {{"  ab", 0, 0}, {"   ", 4, 0}}},
        {"trailing blanks on a background",
         [](TextPrint& out) {
             out.printer().setFontTransparent(false);
             out.print({"ab", Blanks(3)});
         },
         {{"  ab", 0, 0}, {"   ", 4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printed(laserStyle(), c.statement);
        std::vector<Piece> pieces;
        for (const gfx::PrintedText& text : gfx::textsOf(laser->jobs().back().pages[0])) {
            EXPECT_EQ(text.font.name, laserStyle().fontNormal);
            EXPECT_EQ(text.font.sizePoints, laserStyle().laserFontSize);
            pieces.push_back({text.text, std::lround(text.x / gfx::textWidthTwips(text.font, " ")),
                              std::lround(text.y / gfx::lineHeightTwips(text.font))});
        }
        EXPECT_EQ(pieces, c.pieces);
    }
}

TEST_F(TextPrintTest, ALineFeedOrAMarkAnywhereInATextOfAnyLengthCounts) {
    const auto texts = [&](std::string_view text) {
        printed(laserStyle(), [&](TextPrint& out) { out.print({"ab", text}); });
        std::vector<std::string> pieces;
        for (const gfx::PrintedText& piece : gfx::textsOf(laser->jobs().back().pages[0]))
            pieces.push_back(piece.text);
        return pieces;
    };
    for (std::size_t length = 1; length <= 17; ++length)
        for (std::size_t at = 0; at < length; ++at) {
            SCOPED_TRACE(std::to_string(length) + " characters, the one at " + std::to_string(at));
            std::string marked(length, ' '), fed(length, 'c');
            marked[at] = 'x';
            fed[at] = '\n';
            EXPECT_EQ(texts(marked), std::vector<std::string>{"  ab" + marked});
            const std::string before = fed.substr(0, at), after = fed.substr(at + 1);
            std::vector<std::string> pieces{"  ab"};
            if (!before.empty()) pieces.push_back(before);
            if (!after.empty()) pieces.push_back(after);
            EXPECT_EQ(texts(fed), pieces);
        }
    EXPECT_EQ(texts(Blanks(17)), std::vector<std::string>{"  ab"});
}

TEST_F(TextPrintTest, InABarcodeFontEachTextIsABarcodeOfItsOwn) {
    printed(laserStyle(), [](TextPrint& out) {
        out.useFont("Free 3 of 9");
        out.print({"*ABC5001*", "*7*"});
    });
    std::vector<std::string> texts;
    for (const gfx::PrintedText& text : gfx::textsOf(laser->jobs().back().pages[0])) texts.push_back(text.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"  ", "*ABC5001*", "*7*"}));
}

TEST_F(TextPrintTest, NumbersTitlesAndFieldsHaveTheirFixedForms) {
    EXPECT_EQ(printed(laserStyle(),
                      [](TextPrint& out) {
                          out.print({"[", TextItem::Number(7), "|", TextItem::Number(-12), "|", TextItem::Number(0),
                                     "]"});
                      }),
              std::vector<std::string>{"  [ 7 |-12 | 0 ]"});

    struct Centred {
        int pageWidth, length, column;
    };
    for (const Centred& c : {Centred{90, 13, 38}, Centred{90, 15, 38}, Centred{90, 14, 38}, Centred{90, 11, 40},
                             Centred{90, 9, 40}, Centred{40, 14, 13}, Centred{40, 6, 17}, Centred{40, 50, -5}})
        EXPECT_EQ(CentredColumn(c.pageWidth, c.length), c.column) << c.pageWidth << " " << c.length;

    // Upper case from the centred column, in the current font's widths.
    EXPECT_EQ(printed(laserStyle(), [](TextPrint& out) { out.printCentred("Zenpur Express"); }),
              std::vector<std::string>{std::string(37, ' ') + "ZENPUR EXPRESS"});
    EXPECT_EQ(printed(dotMatrixStyle(),
                      [](TextPrint& out) {
                          out.useTitleFont();
                          out.printCentred("Zenpur Express");
                      }),
              std::vector<std::string>{std::string(12, ' ') + "ZENPUR EXPRESS"});

    struct Field {
        std::string made, expected;
    };
    for (const Field& f : {Field{LeftField("ABC", 5), "ABC  "}, Field{LeftField("ABCDEFG", 5), "ABCDE"},
                           Field{LeftField("", 3), "   "}, Field{RightField("7", 4), "   7"},
                           Field{RightField("12345", 4), "1234"}, Field{RightField("ÄÖ", 3), " ÄÖ"},
                           Field{LeftField("Zoë", 5), "Zoë  "}, Field{LeftField("ÄÖÜäöü", 4), "ÄÖÜä"},
                           Field{RightField("ÄÖÜäöü", 4), "ÄÖÜä"}, Field{LeftField("abcdé", 4), "abcd"},
                           Field{LeftField("abcdéfgh", 5), "abcdé"}, Field{RightField("abcdé", 6), " abcdé"},
                           Field{RightField("abcdéfgh", 5), "abcdé"},
                           // Devanagari: 7 characters of 19 bytes under, at and over the width.
                           Field{LeftField("नमस्ते7", 10), "नमस्ते7   "}, Field{LeftField("नमस्ते7", 7), "नमस्ते7"},
                           // Cut before the conjunct its fourth character would end inside.
                           Field{LeftField("नमस्ते7", 4), "नम  "}, Field{LeftField("ÉB1", 10), "ÉB1       "},
                           Field{LeftField("ÉB1", 1), "É"},
                           // A stray continuation byte stays with the character before it.
                           Field{LeftField("abc\x80\x80" "d", 3), "abc\x80\x80"},
                           Field{RightField("abc\x80" "d", 3), "abc\x80"},
                           Field{NumberField(-1234567, 10), "  -1234567"},
                           Field{NumberField(42, 5, NumberAlign::Left), "42   "},
                           Field{NumberField("12.500", 8), "  12.500"},
                           Field{SignedText(7), " 7"}, Field{SignedText(-7), "-7"}, Field{Blanks(3), "   "}})
        EXPECT_EQ(f.made, f.expected);
}

TEST_F(TextPrintTest, AFieldItemPrintsAsItsFieldsTextDoes) {
    const auto pieces = [&](const TextItem& item) {
        printed(laserStyle(), [&](TextPrint& out) { out.print({"[", item, "]", item}); });
        return gfx::textsOf(laser->jobs().back().pages[0]);
    };
    struct Case {
        TextItem item;
        std::string field;
    };
    const std::vector<Case> cases = {
        {TextItem::Field("ABC", 5), LeftField("ABC", 5)},
        {TextItem::Field("ABCDEFG", 5), LeftField("ABCDEFG", 5)},
        {TextItem::Field("", 3), LeftField("", 3)},
        {TextItem::Field("7", 4, FieldAlign::Right), RightField("7", 4)},
        {TextItem::Field("12345", 4, FieldAlign::Right), RightField("12345", 4)},
        {TextItem::Field("ÄÖÜäöü", 4), LeftField("ÄÖÜäöü", 4)},
        {TextItem::Field("ÄÖ", 3, FieldAlign::Right), RightField("ÄÖ", 3)},
        {TextItem::Field("abc\x80\x80" "d", 3), LeftField("abc\x80\x80" "d", 3)},
        {TextItem::Field("Zoë", 30), LeftField("Zoë", 30)},
        {TextItem::Field("Zoë", 30, FieldAlign::Right), RightField("Zoë", 30)},
        {TextItem::Field("12.500", 8, FieldAlign::Right, FieldOverflow::Whole), NumberField("12.500", 8)},
        {TextItem::Field("1234567", 4, FieldAlign::Right, FieldOverflow::Whole), NumberField("1234567", 4)},
        {TextItem::Field("AB123", 10, FieldAlign::Left, FieldOverflow::Whole), LeftField("AB123", 10)},
        {TextItem::Field("AB12345678901", 10, FieldAlign::Left, FieldOverflow::Whole), "AB12345678901"},
        {TextItem::Field(-1234567, 10), NumberField(-1234567, 10)},
        {TextItem::Field(42, 5, FieldAlign::Left), NumberField(42, 5, NumberAlign::Left)},
        {TextItem::Field(123456, 4), NumberField(123456, 4)},
        // A line feed in a field's text starts a piece, as in any text.
        {TextItem::Field("ab\ncd", 8), LeftField("ab\ncd", 8)},
        {TextItem::Field("   ", 5), LeftField("   ", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(pieces(c.item), pieces(TextItem(c.field)));
    }
}

TEST_F(TextPrintTest, GapsMoveThePrintPositionDownInTwips) {
    printed(laserStyle(), [](TextPrint& out) {
        out.print({"a"});
        out.gap(40);
        out.print({"b"});
        out.setY(1000);
        out.print({"c"});
    });
    const auto lines = laser->lines(0, 0);
    ASSERT_EQ(lines.size(), 3u);
    const double lineHeight = gfx::lineHeightTwips(lines[0].font);
    EXPECT_DOUBLE_EQ(lines[1].y - lines[0].y, lineHeight + 40);
    EXPECT_DOUBLE_EQ(lines[2].y, 1000);
}

// Blanks are as wide as the font of their line makes them, whether they
// print as a line of their own or only move the position on after a text,
// and whatever font printed blanks before.
TEST_F(TextPrintTest, BlanksAreAsWideAsTheirOwnFontMakesThem) {
    const std::vector<std::string> fonts = {"Courier New", "Arial", "Courier New"};
    printed(laserStyle(), [&](TextPrint& out) {
        for (const std::string& font : fonts) {
            out.useFont(font);
            out.print({TextItem::Field("", 30)});
            out.print();
            out.print({"X", TextItem::Field("", 12)}, gfx::LineEnd::No);
            out.print({"Y"});
        }
    });
    const std::vector<gfx::DrawOp>& ops = laser->jobs().back().pages[0].ops;
    ASSERT_EQ(ops.size(), 4 * fonts.size());
    const auto width = [](const gfx::TextOp& text) { return gfx::textWidthTwips(text.font, text.text); };
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        SCOPED_TRACE(fonts[i]);
        std::vector<const gfx::TextOp*> line;
        for (std::size_t k = 0; k < 4; ++k) line.push_back(&std::get<gfx::TextOp>(ops[4 * i + k]));
        EXPECT_EQ(line[0]->font->name, fonts[i]);
        EXPECT_EQ(std::string(line[0]->text), std::string(32, ' '));
        EXPECT_EQ(std::string(line[1]->text), "  ");
        EXPECT_EQ(std::string(line[2]->text), "  X");
        EXPECT_EQ(std::string(line[3]->text), "  Y");
        for (const gfx::TextOp* text : line) EXPECT_DOUBLE_EQ(text->width, width(*text));
        EXPECT_DOUBLE_EQ(line[3]->x, line[2]->x + line[2]->width + gfx::textWidthTwips(line[2]->font, std::string(12, ' ')));
    }
    EXPECT_NE(gfx::textWidthTwips(std::get<gfx::TextOp>(ops[0]).font, " "),
              gfx::textWidthTwips(std::get<gfx::TextOp>(ops[4]).font, " "));
}

// A blank line that would start a sheet waits, with the blank lines after
// it, for ink after them: blank lines closing a job at the foot of a sheet
// start no sheet of their own. The foot is where a line of the font in
// force runs past the sheet, whatever set that font.
TEST_F(TextPrintTest, BlankLinesThatWouldStartASheetWaitForInkAfterThem) {
    struct Case {
        const char* name;
        double linesAboveFoot;  // where the two blank lines start, in lines of the laser size
        double points;          // the font they are printed in, set on the printer itself
        bool inkAfter;
        bool firstAtOnce;       // the first blank line printed where it stands
        std::size_t sheets;
    };
    const Case cases[] = {
        {"the first fits, the second waits", 1.5, 10, false, true, 1},
        {"the first fits, the second goes on with the ink", 1.5, 10, true, true, 2},
        {"both at the foot, nothing after", 0.5, 10, false, false, 1},
        {"both at the foot, the ink after", 0.5, 10, true, false, 2},
        {"a larger font's foot is higher", 1.5, 20, false, false, 1},
        {"a larger font's foot, the ink after", 1.5, 20, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double start = 0;
        printed(laserStyle(), [&](TextPrint& out) {
            out.print({"top"});
            start = out.printer().scaleHeight() - c.linesAboveFoot * out.printer().textHeight(" ");
            gfx::Font font = out.printer().font();
            font.sizePoints = c.points;
            out.printer().setFont(font);
            out.setY(start);
            out.print();
            out.print();
            if (c.inkAfter) out.print({"ink"});
        });
        const gfx::PrintJob& job = laser->jobs().back();
        ASSERT_EQ(job.pages.size(), c.sheets);
        const auto at = [](const gfx::DrawnPage& sheet, double y) {
            return std::ranges::any_of(sheet.ops, [&](const gfx::DrawOp& op) {
                const auto* text = std::get_if<gfx::TextOp>(&op);
                return text && std::abs(text->y - y) < 1;
            });
        };
        EXPECT_EQ(at(job.pages[0], start), c.firstAtOnce);
        if (c.inkAfter) {
            // The blank lines that waited print first, the first of them at
            // the top of the new sheet.
            const std::vector<gfx::PrintedLine> lines = laser->lines(laser->jobs().size() - 1, 1);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back().text, "  ink");
            const double lineHeight = gfx::lineHeightTwips(lines.back().font);
            EXPECT_DOUBLE_EQ(lines.back().y, (c.firstAtOnce ? 1 : 2) * lineHeight);
        }
    }
}

TEST_F(TextPrintTest, TheStationsConfigurationGivesTheStyle) {
    common::ResetSharedState();
    common::gReportPrinterType = "LASER";
    common::gFontTitle = common::gFontNormal = "Courier New";
    common::gFontCondensed = "Courier New";
    common::gLeftMargin = "  ";
    common::gPageWidth = 90;
    common::gLaserFontSize = 10;
    const TextPrintStyle style = StationTextPrintStyle();
    EXPECT_TRUE(style.laser);
    EXPECT_EQ(style.fontCondensed, "Courier New");
    EXPECT_EQ(style.leftMargin, "  ");
    EXPECT_EQ(style.pageWidth, 90);
    EXPECT_EQ(style.laserFontSize, 10);
    common::gReportPrinterType = "DOS";
    EXPECT_FALSE(StationTextPrintStyle().laser);
    common::ResetSharedState();
}

class TextPrintJobTest : public TextPrintTest {
protected:
    TextPrintJobTest() { common::gCompanyName = "Zenpur Express"; }
    ~TextPrintJobTest() override { common::ResetSharedState(); }

    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

TEST_F(TextPrintJobTest, AFailureAbandonsTheJobAndIsToldByItsKind) {
    struct Case {
        const char* name;
        std::function<void(TextPrint&)> body;  // fails after printing a line
        std::optional<ui::MessageBox> told;
    };
    const auto after = [](std::function<void(gfx::Printer&)> fail) {
        return [fail](TextPrint& out) {
            out.print({"a first line"});
            fail(out.printer());
        };
    };
    const std::vector<Case> cases = {
        {"the printer is gone", after([](gfx::Printer&) { throw gfx::PrintError::notAvailable("gone", 484); }),
         ui::MessageBox{kPrinterNotConnected, ui::MsgIcon::Information, ui::MsgButtons::Ok, 1, "Zenpur Express"}},
        {"a page property inside a page",
         after([](gfx::Printer& p) { p.setOrientation(gfx::Orientation::Landscape); }), std::nullopt},
        {"another printer error", after([](gfx::Printer&) {
             throw gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value");
         }),
         ui::MessageBox{"380 : Invalid property value   ", ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Error"}},
        {"any other error",
         after([](gfx::Printer&) { throw ui::UiError(ui::error::InvalidProcedureCall, "Invalid procedure call"); }),
         ui::MessageBox{"5 : Invalid procedure call   ", ui::MsgIcon::Critical, ui::MsgButtons::Ok, 1, "Error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.told) driver.answerDefault();
        EXPECT_FALSE(RunTextPrint(app, *laser, laserStyle(), 3, [&](TextPrint& out) {
            c.body(out);
            return true;
        }));
        if (c.told) {
            ASSERT_EQ(driver.messages().size(), 1u);
            const ui::MessageBox& box = driver.messages()[0].box;
            EXPECT_EQ(box.prompt, c.told->prompt);
            EXPECT_EQ(box.icon, c.told->icon);
            EXPECT_EQ(box.title, c.told->title);
        } else {
            EXPECT_TRUE(driver.messages().empty());
        }
        EXPECT_FALSE(laser->jobStarted());
        EXPECT_TRUE(laser->jobs().empty());
        driver.clearMessages();
    }
    // The next job starts clean on a first page.
    EXPECT_TRUE(RunTextPrint(app, *laser, laserStyle(), 3, [](TextPrint& out) {
        out.print({"next"});
        out.endDoc();
        return true;
    }));
    ASSERT_EQ(laser->jobs().size(), 1u);
    EXPECT_EQ(laser->lineTexts(0, 0), std::vector<std::string>{"  next"});
}

TEST_F(TextPrintJobTest, OneLaterPageRunningPastItsSheetPrintsTheWholeJobSmaller) {
    // Two short pages, then one too long for its sheet at the laser size.
    const std::vector<int> linesOnPage = {5, 5, 90};
    EXPECT_TRUE(RunTextPrint(app, *laser, laserStyle(), 3, [&](TextPrint& out) {
        out.useNormalFont();
        out.useLaserSize();
        for (std::size_t page = 0; page < linesOnPage.size(); ++page) {
            if (page > 0) out.newPage();
            for (int line = 1; line <= linesOnPage[page]; ++line)
                out.print({"page " + std::to_string(page + 1), TextItem::AtColumn(20), "line " + std::to_string(line)});
        }
        out.endDoc();
        return true;
    }));
    ASSERT_EQ(laser->jobs().size(), 1u);
    const gfx::PrintJob& job = laser->jobs()[0];
    ASSERT_EQ(job.pages.size(), linesOnPage.size());
    std::optional<double> size;
    for (std::size_t page = 0; page < job.pages.size(); ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_FALSE(job.pages[page].continuedFrom);
        EXPECT_EQ(gfx::itemsPastDrawableArea(job.pages[page]), std::vector<std::string>{});
        const std::vector<std::string> lines = laser->lineTexts(0, page);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(linesOnPage[page]));
        EXPECT_EQ(lines.back(), "  page " + std::to_string(page + 1) + "           line " +
                                    std::to_string(linesOnPage[page]));
        for (const gfx::PrintedText& text : gfx::textsOf(job.pages[page])) {
            if (!size) size = text.font.sizePoints;
            EXPECT_EQ(text.font.sizePoints, *size);
        }
    }
    // One size for the whole job, smaller than the laser size.
    ASSERT_TRUE(size);
    EXPECT_LT(*size, laserStyle().laserFontSize);
}

// A line one character wider than its sheet holds at the laser size, on
// the job's only page, takes the whole job to a smaller size.
TEST_F(TextPrintJobTest, ALineACharacterTooWideForItsSheetPrintsTheJobSmaller) {
    const auto print = [&](const std::string& line) {
        EXPECT_TRUE(RunTextPrint(app, *laser, laserStyle(), 3, [&](TextPrint& out) {
            out.useNormalFont();
            out.useLaserSize();
            out.print({"first"});
            out.print({line});
            out.endDoc();
            return true;
        }));
        return laser->jobs().back();
    };
    const gfx::Sheet sheet = print("x").pages[0].sheet;
    const gfx::Font font{laserStyle().fontNormal, laserStyle().laserFontSize};
    const std::string margin = laserStyle().leftMargin;
    std::string line;
    while (gfx::textWidthTwips(font, margin + line) <= sheet.drawableWidth()) line += 'W';
    const gfx::PrintJob job = print(line);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(gfx::itemsPastDrawableArea(job.pages[0]), std::vector<std::string>{});
    for (const gfx::PrintedText& text : gfx::textsOf(job.pages[0]))
        EXPECT_EQ(text.font.sizePoints, laserStyle().laserFontSize - 0.5) << text.text;
}

// A page's texts land where they do whatever order they were printed in:
// a page printed from the bottom up, too wide for its sheet, is fitted as
// the same page printed top to bottom.
TEST_F(TextPrintJobTest, APagePrintedInAnyOrderIsFittedAlike) {
    constexpr int kLines = 12;
    const std::string wide(100, 'W');
    const auto printPage = [&](bool bottomUp) {
        EXPECT_TRUE(RunTextPrint(app, *laser, laserStyle(), 3, [&](TextPrint& out) {
            out.useNormalFont();
            out.useLaserSize();
            std::vector<double> tops;
            for (int line = 0; line < kLines; ++line) {
                tops.push_back(out.printer().currentY());
                out.print({line == 5 ? wide : "line " + std::to_string(line)});
                out.gap(line % 3 == 0 ? 45 : 0);
            }
            if (bottomUp) {
                out.newPage();
                for (int line = kLines - 1; line >= 0; --line) {
                    out.printer().setCurrentY(tops[static_cast<std::size_t>(line)]);
                    out.print({line == 5 ? wide : "line " + std::to_string(line)});
                }
            }
            out.endDoc();
            return true;
        }));
        const gfx::PrintJob& job = laser->jobs().back();
        std::vector<gfx::PrintedText> texts = gfx::textsOf(job.pages.back());
        std::ranges::sort(texts, {}, &gfx::PrintedText::y);
        return texts;
    };
    const std::vector<gfx::PrintedText> topDown = printPage(false), bottomUp = printPage(true);
    ASSERT_EQ(topDown.size(), static_cast<std::size_t>(kLines));
    EXPECT_LT(topDown.front().font.sizePoints, laserStyle().laserFontSize);
    EXPECT_EQ(bottomUp, topDown);
}

// On A4 in the laser style a page too long for its sheet takes the
// largest size in half points at which it fits, but none below a 6-point
// face: a page longer than that runs on to further sheets at the laser size,
// every line on a sheet.
TEST_F(TextPrintJobTest, TheLaserFitStopsAtASixPointFace) {
    const struct {
        int lines;
        double size;
        bool runsOn;
    } cases[] = {{100, 7, false}, {115, 6, false}, {125, 10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_TRUE(RunTextPrint(app, *laser, laserStyle(), 3, [&](TextPrint& out) {
            out.useNormalFont();
            out.useLaserSize();
            for (int line = 1; line <= c.lines; ++line) out.print({"line " + std::to_string(line)});
            out.endDoc();
            return true;
        }));
        const gfx::PrintJob& job = laser->jobs().back();
        EXPECT_EQ(job.pages.size() > 1, c.runsOn);
        int lines = 0;
        for (const gfx::DrawnPage& sheet : job.pages) {
            EXPECT_EQ(gfx::itemsPastDrawableArea(sheet), std::vector<std::string>{});
            for (const gfx::PrintedText& text : gfx::textsOf(sheet)) {
                EXPECT_EQ(text.font.sizePoints, c.size) << text.text;
                ++lines;
            }
        }
        EXPECT_EQ(lines, c.lines);
    }
}

// The floor holds for every face of a job: a page that fits its sheet at
// 7 points only, its lines at the laser size and below them a blank line
// and a footnote at 8 points, leaves the job as printed, running on, where
// the footnote would come to 5.6 points.
TEST_F(TextPrintJobTest, TheLaserFitStopsWhereAnyOfTheJobsFacesReachesSixPoints) {
    EXPECT_TRUE(RunTextPrint(app, *laser, laserStyle(), 3, [&](TextPrint& out) {
        out.useNormalFont();
        out.useLaserSize();
        for (int line = 1; line <= 100; ++line) out.print({"line " + std::to_string(line)});
        gfx::Font footnote = out.printer().font();
        footnote.sizePoints = 8;
        out.printer().setFont(footnote);
        out.print({" "});
        out.print({"footnote"});
        out.endDoc();
        return true;
    }));
    const gfx::PrintJob& job = laser->jobs().back();
    EXPECT_GT(job.pages.size(), 1u);
    for (const gfx::DrawnPage& sheet : job.pages)
        for (const gfx::PrintedText& text : gfx::textsOf(sheet))
            EXPECT_EQ(text.font.sizePoints, text.text.starts_with("  line") ? 10 : 8) << text.text;
}

// The lines a report's page holds at the smallest face, beside its other
// lines and gaps, are the most that stand on the sheet once fitted, in
// either style: that many fit at a 6-point face or more, one more runs on.
TEST_F(TextPrintJobTest, TheLinesAtTheSmallestFaceAreTheMostAPageStandsOnItsSheetWith) {
    constexpr double kHeadGap = 100, kLineGap = 60;
    for (const bool laserStyled : {true, false}) {
        SCOPED_TRACE(laserStyled ? "laser" : "dot-matrix");
        const TextPrintStyle style = laserStyled ? laserStyle() : dotMatrixStyle();
        int most = 0;
        const auto page = [&](int extra) {
            EXPECT_TRUE(RunTextPrint(app, *laser, style, 3, [&](TextPrint& out) {
                out.useNormalFont();
                out.useLaserSize();
                if (most == 0) most = LinesAtSmallestFace(out, {3, kHeadGap, 0}, kLineGap);
                out.print({"HEAD"});
                out.print({"COLUMNS"});
                out.gap(kHeadGap);
                for (int line = 1; line <= most + extra; ++line) {
                    out.print({"line " + std::to_string(line)});
                    out.gap(kLineGap);
                }
                out.print({"END"});
                out.endDoc();
                return true;
            }));
            return laser->jobs().back();
        };
        const gfx::PrintJob& fits = page(0);
        EXPECT_GT(most, 50);
        ASSERT_EQ(fits.pages.size(), 1u);
        EXPECT_EQ(gfx::itemsPastDrawableArea(fits.pages[0]), std::vector<std::string>{});
        for (const gfx::PrintedText& text : gfx::textsOf(fits.pages[0]))
            EXPECT_GE(gfx::resolveFont(text.font).sizePoints, kSmallestFacePoints - 1e-6) << text.text;
        EXPECT_GT(page(1).pages.size(), 1u) << "one line more runs on";
    }
}

TEST_F(TextPrintJobTest, BlanksAfterTheLastTextMayRunPastTheRightEdge) {
    // Far more than a line of the laser size holds.
    const std::string padding = Blanks(200);
    struct Case {
        const char* name;
        std::function<void(TextPrint&)> statement;
        bool fits;
    };
    const std::vector<Case> cases = {
        {"a padding", [&](TextPrint& out) { out.print({"total", padding}); }, true},
        {"a padding, then a line feed", [&](TextPrint& out) { out.print({"total", padding, "\nnext"}); }, true},
        {"a text after the padding", [&](TextPrint& out) { out.print({"total", padding, "x"}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printed(laserStyle(), c.statement);
        EXPECT_EQ(gfx::itemsPastDrawableArea(laser->jobs().back().pages[0]).empty(), c.fits);
    }
    // The laser fit leaves a job whose blanks alone run past the edge as it
    // is.
    EXPECT_TRUE(RunTextPrint(app, *laser, laserStyle(), 3, [&](TextPrint& out) {
        out.useNormalFont();
        out.useLaserSize();
        out.print({"total", padding});
        out.endDoc();
        return true;
    }));
    for (const gfx::PrintedText& text : gfx::textsOf(laser->jobs().back().pages[0]))
        EXPECT_EQ(text.font.sizePoints, laserStyle().laserFontSize) << text.text;
}

// On A4 (77 characters at 10 an inch, 67 lines at six an inch): a font
// whose line runs past the paper gives way to the next narrower pitch for
// the whole job, columns following; a page too long for its sheet takes
// the largest line feed (in 216ths of an inch) at which it fits, its
// characters as much lower, but none below a 6-point face (21/216): a page
// longer than that runs on to further sheets at six lines an inch.
TEST_F(TextPrintJobTest, TheDotMatrixStyleKeepsEachLineAndPageOnItsSheetAtThePrintersPitches) {
    struct Case {
        const char* name;
        int titleLength, lineLength, lines;
        const char *titleFont, *lineFont;
        bool onTheSheet;
        int lineFeed;  // in 216ths of an inch
        bool runsOn = false;
    };
    const std::vector<Case> cases = {
        {"everything fits", 30, 77, 50, "Draft 5cpi", "Draft 10Cpi", true, 36},
        {"a line too wide at 10", 30, 78, 5, "Draft 5cpi", "Draft 12Cpi", true, 36},
        {"a line too wide at 12", 30, 94, 5, "Draft 5cpi", "Draft 15Cpi", true, 36},
        {"a title too wide at 5", 39, 20, 5, "Draft 10Cpi", "Draft 10Cpi", true, 36},
        {"a line too wide at every pitch", 30, 117, 5, "Draft 5cpi", "Draft 15Cpi", false, 36},
        {"a page too long at six lines an inch", 30, 20, 80, "Draft 5cpi", "Draft 10Cpi", true, 25},
        // 480 + 96 * 280 twips at six lines an inch: 15 960 at 21/216,
        // past the sheet's 16 118 at 22/216.
        {"a page that fits at the smallest readable face only", 30, 20, 97, "Draft 5cpi", "Draft 10Cpi", true, 21},
        {"a page that fits only below a readable face", 30, 20, 165, "Draft 5cpi", "Draft 10Cpi", true, 36, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(RunTextPrint(app, *laser, dotMatrixStyle(), 3, [&](TextPrint& out) {
            out.useTitleFont();
            out.print({std::string(static_cast<std::size_t>(c.titleLength), 'T')});
            out.useNormalFont();
            for (int line = 1; line <= c.lines; ++line) {
                // The widest line first, then short ones with a column each.
                if (line == 1) out.print({std::string(static_cast<std::size_t>(c.lineLength), 'W')});
                else out.print({"line", TextItem::AtColumn(11), std::to_string(line)});
                out.gap(40);
            }
            out.endDoc();
            return true;
        }));
        const gfx::PrintJob& job = laser->jobs().back();
        if (c.runsOn) {
            EXPECT_GT(job.pages.size(), 1u) << "runs on";
            for (const gfx::DrawnPage& sheet : job.pages)
                EXPECT_EQ(gfx::itemsPastDrawableArea(sheet), std::vector<std::string>{});
        } else {
            ASSERT_EQ(job.pages.size(), 1u) << "one page on one sheet";
            EXPECT_EQ(gfx::itemsPastDrawableArea(job.pages[0]).empty(), c.onTheSheet);
        }
        const std::vector<gfx::PrintedText> texts = gfx::textsOf(job.pages[0]);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0].font.name, c.titleFont);
        double pitch = 0;
        for (std::size_t i = 1; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].font.name, c.lineFont) << texts[i].text;
            // The column follows the pitch: ten characters in.
            if (texts[i].text != "line" && texts[i].text.find('W') == std::string::npos) {
                EXPECT_NEAR(texts[i].x, 10 * gfx::textWidthTwips(texts[i].font, " "), 0.5) << texts[i].text;
            }
            if (texts[i].text == "line" && pitch == 0) pitch = texts[i].y - texts[1].y;
        }
        // Six lines an inch and the gap, or both closer where the page is
        // long; the characters as high as the line feed leaves room for, so
        // that none reaches the next line.
        const double share = c.lineFeed / 36.0;
        EXPECT_NEAR(pitch, (240 + 40) * share, 1e-6);
        for (const gfx::PrintedText& text : texts) {
            EXPECT_NEAR(gfx::lineHeightTwips(text.font), 240 * share, 1e-6) << text.text;
            EXPECT_GE(gfx::resolveFont(text.font).sizePoints, 6) << text.text;
        }
    }
}

TEST_F(TextPrintJobTest, AnUnavailablePrinterFailsAtTheFirstText) {
    laser->setAvailable(false);
    driver.answerDefault();
    bool reachedTheEnd = false;
    EXPECT_FALSE(RunTextPrint(app, *laser, laserStyle(), 9, [&](TextPrint& out) {
        out.print({"a line"});
        reachedTheEnd = true;
        return true;
    }));
    EXPECT_FALSE(reachedTheEnd);
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{kPrinterNotConnected});
    EXPECT_FALSE(laser->jobStarted());
}

} // namespace
} // namespace despatchly::printing
