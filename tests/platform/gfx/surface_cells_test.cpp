/*
 * Tests drawing inside rectangles on a small image surface: gradients, clipping, placed and
 * measured text, and the focus frame. Calls go in as pixels, and the results are read either from
 * the recorded operations, whose positions are in twips, or from the pixels of the finished
 * picture. Rectangles include their left and top edges but not their right and bottom ones, which
 * is why many checks look at pixels on both sides of an edge.
 */
#include <gtest/gtest.h>

#include "platform/gfx/fonts.h"
#include "platform/gfx/image_surface.h"

namespace despatchly::gfx {
namespace {

using namespace text_format;

// A 200 x 120 pixel surface drawn in pixels.
class SurfaceCells : public ::testing::Test {
protected:
    // At 96 pixels an inch one pixel is 15 twips, the factor by which the tests divide a recorded
    // position.
    ImageSurface surface{200, 120, 96};
    void SetUp() override {
        surface.setScaleMode(ScaleMode::Pixels);
        surface.setFont(Font{"Arial", 10});
    }
    // The pointers lead into the surface's own list, so they are good only until the next drawing
    // call or clear(). The tests call this again each time.
    std::vector<const TextOp*> texts() const {
        std::vector<const TextOp*> found;
        for (const DrawOp& op : surface.operations())
            if (const auto* text = std::get_if<TextOp>(&op)) found.push_back(text);
        return found;
    }
    // Gives pixels only because SetUp() put the surface in that scale.
    double widthPixels(std::string_view text) { return surface.textWidth(text); }
};

TEST_F(SurfaceCells, GradientsRunFromTheFirstColourToTheSecond) {
    // The last argument chooses the direction: true runs from top to bottom, false from left to
    // right. Rows 10 to 109 are painted, so the end colours are expected at exactly these two
    // rows.
    surface.fillGradient({10, 10, 60, 110}, rgb(255, 0, 0), rgb(0, 0, 255), true);
    surface.fillGradient({100, 10, 150, 20}, rgb(0, 0, 0), rgb(0, 200, 0), false);
    const Picture picture = surface.picture();
    EXPECT_EQ(picture.pixel(30, 10), rgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(30, 109), rgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(30, 9), kWhite);
    EXPECT_EQ(picture.pixel(30, 110), kWhite);
    EXPECT_EQ(picture.pixel(100, 15), rgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(149, 15), rgb(0, 200, 0));
    // Row 60 is halfway, where red and blue are each near 127. Red is the lowest byte of a colour
    // and blue the third, hence the shift by 16.
    const unsigned middle = picture.pixel(30, 60);
    EXPECT_GT(middle & 0xFF, 100u);
    EXPECT_GT((middle >> 16) & 0xFF, 100u);
}

TEST_F(SurfaceCells, TheClipLimitsDrawingUntilLifted) {
    surface.setClipRect(Rect{20, 20, 40, 40});
    surface.setForeColor(rgb(0, 0, 0));
    surface.drawBox(0, 0, 100, 100, BoxFill::ForeColor);
    // The second box lies wholly outside the old clip, so it appears only if the clip was really
    // lifted.
    surface.setClipRect(std::nullopt);
    surface.drawBox(150, 0, 160, 10, BoxFill::ForeColor);
    const Picture picture = surface.picture();
    EXPECT_EQ(picture.pixel(20, 20), kBlack);
    EXPECT_EQ(picture.pixel(39, 39), kBlack);
    EXPECT_EQ(picture.pixel(40, 40), kWhite);
    EXPECT_EQ(picture.pixel(10, 10), kWhite);
    EXPECT_EQ(picture.pixel(155, 5), kBlack);
}

TEST_F(SurfaceCells, TextIsPlacedInItsRectangle) {
    const double w = widthPixels("Total");
    struct Case {
        int format;
        double x;
    };
    // The rectangle runs from 10 to 110. A text 30 wide would start at 10, at 10 + 70 / 2 = 45, or
    // at 80.
    const Case cases[] = {{Left | SingleLine, 10}, {Center | SingleLine, 10 + (100 - w) / 2}, {Right | SingleLine, 110 - w}};
    for (const Case& c : cases) {
        // Without this the texts of earlier cases would stay in the list and texts()[0] would be
        // the first case's.
        surface.clear();
        Rect rect{10, 10, 110, 40};
        surface.drawText("Total", rect, c.format);
        ASSERT_EQ(texts().size(), 1u);
        EXPECT_NEAR(texts()[0]->x / surface.twipsPerPixelX(), c.x, 0.01) << c.format;
        EXPECT_EQ(rect, (Rect{10, 10, 110, 40})) << "drawing leaves the rectangle";
    }
    surface.clear();
    Rect rect{0, 0, 200, 100};
    surface.drawText("Middle", rect, VCenter | SingleLine);
    const double lineHeight = surface.textHeight("M");
    EXPECT_NEAR(texts()[0]->y / surface.twipsPerPixelY(), (100 - lineHeight) / 2, 0.01);
}

TEST_F(SurfaceCells, MeasuringSetsTheRectanglesRightAndBottom) {
    const double lineHeight = surface.textHeight("M");
    struct Case {
        const char* text;
        int format;
        double width;
        int lines;
    };
    const double ab = widthPixels("alpha beta");
    const Case cases[] = {
        {"alpha beta gamma", SingleLine, widthPixels("alpha beta gamma"), 1},
        {"alpha beta gamma", WordBreak, ab, 2},
        {"one\r\ntwo", 0, widthPixels("one"), 2},
        {"one\r\ntwo", SingleLine, widthPixels("one two"), 1},
    };
    for (const Case& c : cases) {
        Rect rect{5, 5, 5 + ab + 2, 100};
        // With CalcRect the rectangle is an output: left and top stay at 5, while right and bottom
        // move to the measured size. It is made anew for each case because the call changes it.
        surface.drawText(c.text, rect, c.format | CalcRect);
        EXPECT_NEAR(rect.right - 5, c.width, 0.01) << c.text << " " << c.format;
        EXPECT_NEAR(rect.bottom - 5, c.lines * lineHeight, 0.01) << c.text << " " << c.format;
    }
    EXPECT_TRUE(surface.operations().empty()) << "measuring draws nothing";
}

TEST_F(SurfaceCells, WordEllipsisCutsAfterAWholeWord) {
    // One pixel more than the expected result, so rounding in the measurement can't push out the
    // last word.
    Rect rect{0, 0, widthPixels("Consignee name...") + 1, 20};
    surface.drawText("Consignee name and address", rect, SingleLine | WordEllipsis | NoPrefix);
    ASSERT_EQ(texts().size(), 1u);
    // The recorded operation holds the shortened text, dots included, not the text that was passed
    // in.
    EXPECT_EQ(texts()[0]->text, "Consignee name...");
}

TEST_F(SurfaceCells, AmpersandsAreDrawnAsThemselvesWithNoPrefix) {
    Rect rect{0, 0, 200, 20};
    surface.drawText("Cash & Carry", rect, SingleLine | NoPrefix);
    // Without NoPrefix a single ampersand is taken out as a mark and a doubled one is drawn as
    // one, so "&Save && Exit" becomes "Save & Exit".
    surface.drawText("&Save && Exit", rect, SingleLine);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[0]->text, "Cash & Carry");
    EXPECT_EQ(texts()[1]->text, "Save & Exit");
}

TEST_F(SurfaceCells, TextIsClippedToItsRectangle) {
    Rect rect{0, 0, 12, 30};
    surface.setForeColor(kBlack);
    // Eight wide letters need far more than 12 pixels, so without the clip there would be ink in
    // the columns from 12 to 59.
    surface.drawText("WWWWWWWW", rect, SingleLine);
    const Picture picture = surface.picture();
    bool inked = false;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 12; ++x) inked = inked || picture.pixel(x, y) != kWhite;
        for (int x = 12; x < 60; ++x) EXPECT_EQ(picture.pixel(x, y), kWhite) << x << "," << y;
    }
    // Guards against an empty picture, which would pass the white check just as well.
    EXPECT_TRUE(inked);
}

TEST_F(SurfaceCells, TheFocusRectangleInvertsDotsAndTwiceTakesItAway) {
    surface.setForeColor(rgb(0, 0, 128));
    surface.drawBox(0, 0, 200, 120, BoxFill::ForeColor);
    surface.drawFocusRect({10, 10, 30, 20});
    Picture once = surface.picture();
    // Inverting takes each channel from 255: (0, 0, 128) becomes (255, 255, 127). Of the pixels
    // checked on the frame, those where x + y is even are inverted, such as 10 + 10 and 29 + 19,
    // and 11 + 10 is not.
    EXPECT_EQ(once.pixel(10, 10), rgb(255, 255, 127)) << "inverted";
    EXPECT_EQ(once.pixel(11, 10), rgb(0, 0, 128)) << "dotted";
    EXPECT_EQ(once.pixel(12, 10), rgb(255, 255, 127));
    EXPECT_EQ(once.pixel(29, 19), rgb(255, 255, 127)) << "the frame lies inside the rectangle";
    EXPECT_EQ(once.pixel(20, 15), rgb(0, 0, 128)) << "the inside is left alone";
    EXPECT_EQ(once.pixel(30, 20), rgb(0, 0, 128));
    // The same rectangle hits the same dots, and inverting twice gives the first colour back. The
    // loop also looks two pixels beyond the frame on each side, for stray dots.
    surface.drawFocusRect({10, 10, 30, 20});
    const Picture twice = surface.picture();
    for (int y = 8; y < 22; ++y)
        for (int x = 8; x < 32; ++x) EXPECT_EQ(twice.pixel(x, y), rgb(0, 0, 128)) << x << "," << y;
}

} // namespace
} // namespace despatchly::gfx
