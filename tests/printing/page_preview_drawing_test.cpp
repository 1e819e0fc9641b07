/*
 * Drives the page engine against a recording printer and checks both what was drawn and where the
 * engine's position, font and colours were left. A document runs from pStartDoc to pEndDoc, after
 * which its pages are read from the printer's job as a list of drawing operations. The engine is
 * given places in its own units while the recorded operations are in twips, hence the factor
 * kTwips in the expectations. The last test goes through the preview module's shared engine and
 * looks at the files of its preview pages.
 */
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx/fonts.h"
#include "printing/page_preview.h"
#include "printing/print_preview_module.h"
#include "printing_fixture.h"

namespace despatchly::printing {
namespace {

using testing::kTwips;
// Allowance for rounding in doubles that should otherwise be equal; several comparisons in twips
// use a wider 1e-3.
constexpr double kNear = 1e-6;

// Text and shapes drawn through the engine on the recording printer, one
// document per case.
class EngineDrawing : public ::testing::Test, protected testing::PrinterFixture {
protected:
    // Courier New gives every character the same width, so the places where lines break can be
    // counted in characters.
    void SetUp() override {
        engine.pStartDoc();
        engine.FontName("Courier New");
        engine.Fontsize(10);
    }
    // Ends the document and gives its pages.
    const std::vector<gfx::DrawnPage>& finish() {
        // at() throws if nothing was printed, where an index would read past the end.
        engine.pEndDoc();
        return laser->jobs().at(0).pages;
    }
    template <typename Op>
    static std::vector<Op> opsOf(const gfx::DrawnPage& page) {
        // The operations are copied out in drawing order, which is what lets the tests address
        // them by index.
        std::vector<Op> found;
        for (const gfx::DrawOp& op : page.ops)
            if (const Op* wanted = std::get_if<Op>(&op)) found.push_back(*wanted);
        return found;
    }
    double line() { return engine.GetTextHeight("TextString"); }

    clsPagePreview engine{printers};
};

// `lines` are the texts expected on paper, without the empty ones: "ab" with a final CR LF prints
// one line but moves down two.
struct PrintCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    int linesDown; // how far the position moved, in lines of the font
};

TEST(EnginePrint, LineBreaksAndWrapping) {
    // The last text has 121 characters, too many for the paper, while 60 fit. It breaks at its
    // only blank, and that blank stays at the end of the first line.
    const std::vector<PrintCase> cases = {
        {"CR LF starts a line at the same margin", "ab\r\ncd", {"ab", "cd"}, 2},
        {"a lone LF is a blank", "ab\ncd", {"ab cd"}, 1},
        {"a final CR LF ends with an empty line", "ab\r\n", {"ab"}, 2},
        {"an empty text moves down one line", "", {}, 1},
        {"a text too wide for the paper wraps", std::string(60, 'x') + " " + std::string(60, 'y'),
         {std::string(60, 'x') + " ", std::string(60, 'y')}, 2},
    };
    for (const PrintCase& c : cases) {
        // A new fixture for each case, so that job 0 is always the document of this case.
        testing::PrinterFixture fixture;
        clsPagePreview engine(fixture.printers);
        engine.pStartDoc();
        engine.FontName("Courier New");
        engine.Fontsize(10);
        engine.CurrentY(1);
        engine.pPrint(c.text, 0.5, false);
        // Position and line height are taken while the document is still open and the case's font
        // is set.
        const double y = engine.CurrentY();
        const double x = engine.CurrentX();
        const double lineHeight = engine.GetTextHeight("x");
        engine.pEndDoc();
        const auto& page = fixture.laser->jobs().at(0).pages.at(0);
        std::vector<std::string> lines;
        for (const gfx::PrintedLine& printed : gfx::linesOf(page)) {
            lines.push_back(printed.text);
            EXPECT_NEAR(printed.x, 0.5 * kTwips, kNear) << c.name;
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        // Y has moved by whole lines from its start at 1, while X goes back to 0 and not to the
        // margin of 0.5.
        EXPECT_NEAR(y, 1 + c.linesDown * lineHeight, kNear) << c.name;
        EXPECT_EQ(x, 0) << c.name;
    }
}

// Starting at paper width less text width, the text ends exactly on the edge. pPrint lets it
// stand, but pMultiline treats reaching the margin as too wide and splits it, which makes three
// texts in all.
TEST_F(EngineDrawing, ATextEndingAtTheRightEdgeFitsPrintedButBreaksWrapped) {
    const std::string text = "MAA123456 RECEIVED";
    const double width = engine.GetTextWidth(text);
    const double paper = engine.GetPaperWidth();
    engine.pPrint(text, paper - width, false);
    engine.pMultiline(text, paper - width, paper, "", false, false);
    const auto texts = gfx::textsOf(finish().at(0));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, text);
    // The two pieces together must give the whole text, so the break loses no character.
    EXPECT_EQ(texts[1].text + texts[2].text, text);
}

TEST_F(EngineDrawing, AWrappedTextBreaksThePageAndGoesOnAtTheTopAtItsMargin) {
    const double paper = engine.GetPaperHeight();
    engine.Fontsize(10);
    const double footer = engine.GetTextHeight("TextString");
    // After the first line the position is within one line and two 10-point
    // lines of the bottom.
    engine.CurrentY(paper - 4 * footer + 0.01);
    // The limit lies three lines above the bottom. The start is 0.01 past the fourth, so the first
    // line still prints; after it the position is 0.01 past the limit and the page breaks.
    engine.pMultiline("first line of the remark second line of the remark", 1.0, 3.0, "", false, true);
    const auto& pages = finish();
    ASSERT_EQ(pages.size(), 2u);
    const auto second = gfx::textsOf(pages[1]);
    ASSERT_FALSE(second.empty());
    // The rest starts at the very top of the new page but keeps its left margin of 1.
    EXPECT_NEAR(second[0].y, 0, kNear);
    EXPECT_NEAR(second[0].x, 1.0 * kTwips, kNear);
    EXPECT_EQ(gfx::textsOf(pages[0]).size(), 1u);
}

TEST_F(EngineDrawing, CentredRightAlignedAndIndented) {
    const std::string title = "COD STATEMENT";
    const double paper = engine.GetPaperWidth();
    const double width = engine.GetTextWidth(title);
    // A width of -1 stands for the whole paper, and that width is also the result.
    EXPECT_NEAR(engine.pCenter(title, false, -1, 0), paper, kNear);
    // Centres in a strip 2 wide that begins at 1, so the text starts at (2 - width) / 2 + 1.
    engine.pCenter(title, false, 2, 1);
    // Here 6 is the place where the text ends; in the pRightTab call after it, 0.5 is the distance
    // from the paper's right edge to the end of the text.
    engine.pRightJust("12.50", 6, false);
    engine.pRightTab("Page 1", 0.5, false);
    // The column is exactly ten characters wide. ">cccc dddd" would also be ten and so reach the
    // margin, which is why "dddd" gets a line of its own.
    engine.pMultiline("aaaa bbbb cccc dddd", 1, 1 + engine.GetTextWidth("aaaa bbbb "), ">", false, false);
    const auto texts = gfx::textsOf(finish().at(0));
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_NEAR(texts[0].x, (paper - width) / 2 * kTwips, 1e-3);
    EXPECT_NEAR(texts[1].x, ((2 - width) / 2 + 1) * kTwips, 1e-3);
    EXPECT_NEAR(texts[2].x + gfx::textWidthTwips(texts[2].font, "12.50"), 6 * kTwips, 1e-3);
    EXPECT_NEAR(texts[3].x + gfx::textWidthTwips(texts[3].font, "Page 1"), (paper - 0.5) * kTwips, 1e-3);
    // The blank that reaches the right margin ends the first line; the
    // indent counts in the width of the lines after it.
    EXPECT_EQ(texts[4].text, "aaaa bbbb ");
    EXPECT_EQ(texts[5].text, ">cccc ");
    EXPECT_EQ(texts[6].text, ">dddd");
    EXPECT_NEAR(texts[5].x, kTwips, kNear);
}

TEST_F(EngineDrawing, FractionsOfALine) {
    struct Case {
        int size;
        void (clsPagePreview::*space)();
        int usedSize;
    };
    // The size is divided by 2 or 4 in whole points but never goes below 1: 12 / 4 gives 3, while
    // a quarter of 3 would be 0 and becomes 1.
    const Case cases[] = {
        {1, &clsPagePreview::pHalfSpace, 1},
        {10, &clsPagePreview::pHalfSpace, 5},
        {3, &clsPagePreview::pQuarterSpace, 1},
        {12, &clsPagePreview::pQuarterSpace, 3},
    };
    for (const Case& c : cases) {
        engine.Fontsize(c.usedSize);
        // The expected step is measured in the smaller font first; the full size is then set
        // again, since the call works from the current one and must leave it unchanged.
        const double step = engine.GetTextHeight("x");
        engine.Fontsize(c.size);
        engine.CurrentY(1);
        (engine.*c.space)();
        EXPECT_NEAR(engine.CurrentY(), 1 + step, kNear) << c.size;
        EXPECT_EQ(engine.Fontsize(), c.size);
    }
    engine.Fontsize(10);
    const double full = engine.GetTextHeight("x");
    engine.Fontsize(5);
    const double half = engine.GetTextHeight("x");
    engine.Fontsize(10);
    engine.CurrentY(1);
    engine.p15Space();
    // One and a half lines are a full 10-point line plus a 5-point one, measured as real font
    // heights.
    EXPECT_NEAR(engine.CurrentY(), 1 + full + half, kNear);
}

TEST_F(EngineDrawing, FillsStopAtTheirMarginAndNeverRunOn) {
    engine.CurrentY(1);
    // Dots are repeated until the position reaches 3, so the last one may end beyond it.
    engine.pDots(3, 1);
    EXPECT_GE(engine.CurrentX(), 3);
    engine.pPrint("", -1, false);
    // Up to the paper's edge: the last blank would cross it and wraps back,
    // which ends the fill.
    engine.pSpaces(-1, 0, true);
    // pSpaces draws in the Symbol font, as the last text shows, so the font and colour in use
    // before it have to be back afterwards.
    EXPECT_EQ(engine.FontName(), "Courier New");
    EXPECT_EQ(engine.ForeColor(), gfx::kBlack);
    const auto texts = gfx::textsOf(finish().at(0));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, ".");
    EXPECT_EQ(texts.back().font.name, "Symbol");
}

TEST_F(EngineDrawing, FurnitureTexts) {
    engine.pCancled();
    // pCancled leaves its size, bold and colour in force. The test therefore sets bold and size
    // back by hand before going on.
    EXPECT_EQ(engine.Fontsize(), 12);
    EXPECT_TRUE(engine.FontBold());
    EXPECT_EQ(engine.ForeColor(), 255u);
    engine.FontBold(false);
    engine.Fontsize(10);
    engine.pPrintedDate(false, 1, false);
    // The date is printed at 9 points, yet the size is 10 again after the call.
    EXPECT_EQ(engine.Fontsize(), 10);
    engine.pBullet(0.5);
    EXPECT_EQ(engine.FontName(), "Courier New");
    engine.pFooter("");
    engine.Fontsize(10);
    // Three texts from four calls: the footer with an empty text prints nothing.
    const auto texts = gfx::textsOf(finish().at(0));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "**** PRINTING CANCLED ****");
    EXPECT_NEAR(texts[0].x, 0.5 * kTwips, kNear);
    // Only the start is compared, because the date after it changes.
    EXPECT_EQ(texts[1].text.rfind("Printed: ", 0), 0u) << texts[1].text;
    EXPECT_EQ(texts[1].font.sizePoints, 9);
    EXPECT_EQ(texts[2].text, "\u2022  ");
    EXPECT_EQ(texts[2].font.name, "Symbol");
}

TEST_F(EngineDrawing, AHeaderPrintsTheTitleBlockOnlyWithATitle) {
    // Draws nothing: the two texts and two lines counted below all come from the second call,
    // which has a title.
    engine.pHeader("");
    engine.pHeader("Delivery Expenses", std::string("March 2024"));
    EXPECT_EQ(engine.ReportTitle(), "Delivery Expenses");
    EXPECT_EQ(engine.ReportSubTitle(), "March 2024");
    EXPECT_EQ(engine.FontName(), "Courier New");
    EXPECT_EQ(engine.Fontsize(), 10);
    const auto& page = finish().at(0);
    const auto texts = gfx::textsOf(page);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Delivery Expenses");
    EXPECT_TRUE(texts[0].font.bold && texts[0].font.italic);
    EXPECT_EQ(texts[0].font.sizePoints, 16);
    EXPECT_EQ(texts[1].font.sizePoints, 11);
    EXPECT_EQ(opsOf<gfx::LineOp>(page).size(), 2u);
}

TEST_F(EngineDrawing, RulesAndColumnLines) {
    const double paperWidth = engine.GetPaperWidth();
    const double paperHeight = engine.GetPaperHeight();
    engine.Fontsize(10);
    // Measured at 10 points and then left for 12, to show that a column line's default end does
    // not follow the current font.
    const double footerLine = engine.GetTextHeight("Sample Text");
    engine.Fontsize(12);

    engine.CurrentX(1);
    engine.CurrentY(2);
    // The first -1 starts the line at the current X, 1, and the second runs it to the paper's
    // edge. It is drawn 0.03 below the position, which then moves on by 0.06 in all.
    engine.pLine(-1, -1, 0, true);
    EXPECT_NEAR(engine.CurrentY(), 2.06, kNear);
    EXPECT_NEAR(engine.CurrentX(), 1, kNear);

    engine.CurrentY(3);
    // Two lines, 0.03 and 0.06 below the position, which moves down by 0.12.
    engine.pDoubleLine(0, -1, 0, true);
    EXPECT_NEAR(engine.CurrentY(), 3.12, kNear);

    engine.CurrentX(0.5);
    engine.CurrentY(4);
    // A lower end of -1 takes the line down to two 10-point lines above the paper's bottom.
    engine.pVerticalLine(2, 1, -1, 3);
    // A place beyond the paper is brought back to 0.01 inside its right edge, so the line still
    // shows.
    engine.pVerticalLine(paperWidth + 1, 1, 2, 0);
    // Column lines are drawn beside the running text, so position and pen width must be as they
    // were before.
    EXPECT_NEAR(engine.CurrentX(), 0.5, kNear);
    EXPECT_NEAR(engine.CurrentY(), 4, kNear);
    EXPECT_EQ(engine.DrawWidth(), 1);

    const auto lines = opsOf<gfx::LineOp>(finish().at(0));
    ASSERT_EQ(lines.size(), 5u);
    const struct {
        double x1, y1, x2, y2;
    } expected[] = {
        {1, 2.03, paperWidth, 2.03},
        {0, 3.03, paperWidth, 3.03},
        {0, 3.06, paperWidth, 3.06},
        {2, 1, 2, paperHeight - 2 * footerLine},
        {paperWidth - 0.01, 1, paperWidth - 0.01, 2},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].x1, expected[i].x1 * kTwips, 1e-3) << i;
        EXPECT_NEAR(lines[i].y1, expected[i].y1 * kTwips, 1e-3) << i;
        EXPECT_NEAR(lines[i].x2, expected[i].x2 * kTwips, 1e-3) << i;
        EXPECT_NEAR(lines[i].y2, expected[i].y2 * kTwips, 1e-3) << i;
    }
    EXPECT_GT(lines[3].penTwips, lines[4].penTwips);
}

TEST_F(EngineDrawing, BoxesAndCircles) {
    const gfx::Color red = gfx::rgb(255, 0, 0);
    engine.ForeColor(red);
    engine.CurrentX(0.25);
    engine.CurrentY(0.75);
    // The third and fourth numbers are width and height, so the right side lies at 1 + 2 = 3. A
    // colour of -1 takes the current ForeColor, here red, for both outline and fill.
    engine.pBox(1, 1, 2, 1, -1, -1, 0);
    // With -1 throughout, the box starts at the current position and is as wide as the paper,
    // measured from there and not cut at the edge.
    engine.pBox(-1, -1, -1, -1, gfx::kBlack, -1, 1);
    EXPECT_NEAR(engine.CurrentX(), 0.25, kNear);
    // The printer's fill style goes back to transparent, or later shapes would be filled too.
    EXPECT_EQ(laser->fillStyle(), gfx::FillStyle::Transparent);
    EXPECT_EQ(engine.ForeColor(), red);
    engine.pCircle(4, 5, 0.5, -1, gfx::kBlack, 6, 2);
    // Unlike a box, a circle moves the position, to its centre.
    EXPECT_NEAR(engine.CurrentX(), 4, kNear);
    EXPECT_NEAR(engine.CurrentY(), 5, kNear);
    EXPECT_EQ(laser->fillStyle(), gfx::FillStyle::Transparent);

    const auto& page = finish().at(0);
    const auto boxes = opsOf<gfx::BoxOp>(page);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].color, red);
    EXPECT_EQ(boxes[0].fillColor, red);
    EXPECT_EQ(boxes[0].fillStyle, gfx::FillStyle::Solid);
    EXPECT_NEAR(boxes[0].x2, 3 * kTwips, kNear);
    EXPECT_EQ(boxes[1].fillStyle, gfx::FillStyle::Transparent);
    EXPECT_NEAR(boxes[1].x1, 0.25 * kTwips, kNear);
    EXPECT_NEAR(boxes[1].x2 - boxes[1].x1, engine.GetPaperWidth() * kTwips, 1e-3);
    const auto circles = opsOf<gfx::EllipseOp>(page);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].color, red);
    EXPECT_EQ(circles[0].fillStyle, gfx::FillStyle::Cross);
    EXPECT_NEAR(circles[0].ry, 0.5 * kTwips, kNear);
}

TEST_F(EngineDrawing, PicturesFitIntoTheirBox) {
    const double w = engine.GetPaperWidth();
    const double h = engine.GetPaperHeight();
    struct Case {
        const char* name;
        int pixelsWide, pixelsHigh;
        double left, top, width, height;
        bool keepRatio;
        double x, y, boxWidth, boxHeight;
        bool scaledToFit;
    };
    // A single size of 0 takes the other one: 2 and 0 give a box of 2 by 2. A picture of 200 by
    // 100 then fills 2 by 1 of it and is centred on the page's height, at (h - 1) / 2.
    const Case cases[] = {
        {"both sizes 0 fill the page", 200, 100, -1, -1, 0, 0, false, 0, 0, w, h, true},
        {"the whole page keeping a wide picture's proportions", 200, 100, -1, -1, 0, 0, true, 0, (h - w / 2) / 2, w,
         w / 2, true},
        {"a wide picture in a square box sits at the left, centred down", 200, 100, -1, -1, 2, 0, true, 0,
         (h - 1) / 2, 2, 1, false},
        {"a tall picture in a square box sits at the top, centred across", 100, 200, -1, -1, 0, 2, true, (w - 1) / 2,
         0, 1, 2, false},
        {"at a given place without ratio", 100, 200, 1, 2, 3, 1, false, 1, 2, 3, 1, false},
    };
    for (const Case& c : cases) {
        // Working copies, so the constant case keeps its numbers for the comparison after the
        // document ends.
        double width = c.width, height = c.height;
        bool fit = false;
        engine.pPrintPicture(gfx::Picture(c.pixelsWide, c.pixelsHigh), c.left, c.top, width, height, fit,
                             c.keepRatio);
        // The engine reports a picture as scaled to fit just in the cases where both sizes are 0.
        EXPECT_EQ(fit, c.scaledToFit) << c.name;
    }
    double width = 0, height = 0;
    bool fit = false;
    engine.pPrintPicture(gfx::Picture(), -1, -1, width, height, fit, true); // no picture: nothing
    const auto pictures = opsOf<gfx::PictureOp>(finish().at(0));
    // The count also shows that the empty picture drew nothing, and it keeps the index below in
    // step with the cases.
    ASSERT_EQ(pictures.size(), std::size(cases));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_NEAR(pictures[i].x, c.x * kTwips, 1e-3) << c.name;
        EXPECT_NEAR(pictures[i].y, c.y * kTwips, 1e-3) << c.name;
        EXPECT_NEAR(pictures[i].width, c.boxWidth * kTwips, 1e-3) << c.name;
        EXPECT_NEAR(pictures[i].height, c.boxHeight * kTwips, 1e-3) << c.name;
    }
}

TEST_F(EngineDrawing, TurnedText) {
    engine.pPrintRotate("", 90, 1);
    engine.pPrintRotate("UP", 400, 1);
    engine.pPrintRotate("FLAT", -5, -1);
    const auto texts = opsOf<gfx::TextOp>(finish().at(0));
    ASSERT_EQ(texts.size(), 2u);
    // An angle past the circle is held at 359 degrees, not wrapped: 400 gives 3590 tenths, where
    // wrapping would give 400. A negative angle becomes 0, and the empty text draws nothing.
    EXPECT_EQ(texts[0].rotationTenths, 3590);
    EXPECT_NEAR(texts[0].x, kTwips, kNear);
    EXPECT_EQ(texts[1].rotationTenths, 0);
}

TEST_F(EngineDrawing, TextBackground) {
    // Setting a background colour also turns transparency off, without a separate call.
    engine.BackColor(static_cast<std::int32_t>(gfx::rgb(255, 255, 0)));
    EXPECT_FALSE(engine.FontTransparent());
    EXPECT_EQ(engine.BackColor(), static_cast<std::int32_t>(gfx::rgb(255, 255, 0)));
    engine.pPrint("on yellow");
    engine.FontTransparent(true);
    EXPECT_TRUE(engine.FontTransparent());
    engine.pPrint("plain");
    const auto texts = opsOf<gfx::TextOp>(finish().at(0));
    ASSERT_EQ(texts.size(), 2u);
    // A text keeps the background that was in force when it was printed; the switch to transparent
    // before the second leaves the first yellow.
    EXPECT_EQ(texts[0].background, gfx::rgb(255, 255, 0));
    EXPECT_FALSE(texts[1].background);
}

TEST(PrintPreviewModule, EachJobGetsAFreshEngineAndTheOldPagesGo) {
    testing::PrinterFixture fixture;
    InstallPrintPreviewServices(fixture.printers);
    clsPagePreview& first = NewPrintPreview();
    first.SendToPrinter(false);
    first.pStartDoc();
    first.pPrint("preview");
    first.pEndDoc();
    // A copy of the path, taken now because the next NewPrintPreview replaces this engine and its
    // pages go with it; `first` is not used after that.
    const std::filesystem::path folder = first.previewPages().folder();
    ASSERT_TRUE(std::filesystem::exists(folder));

    clsPagePreview& second = NewPrintPreview();
    EXPECT_EQ(gPrintPreview().get(), &second);
    // The new engine starts out set to print, so the preview choice made on the first one is not
    // carried over.
    EXPECT_TRUE(second.SendToPrinter());
    EXPECT_FALSE(std::filesystem::exists(folder));

    // The call gives access to one shared flag, so a value set through it is seen by the next
    // call.
    gPrintSetupCancelled() = true;
    EXPECT_TRUE(gPrintSetupCancelled());
    // Flag and engine are shared beyond this test, so both are cleared, the engine while the
    // fixture's printers still exist.
    gPrintSetupCancelled() = false;
    gPrintPreview().reset();
}

} // namespace
} // namespace despatchly::printing
