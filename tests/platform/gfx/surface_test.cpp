/*
 * Pins down the drawing rules of a surface: scales, the current position, pens and fills,
 * clearing, pictures and rotated text, and last the storage of the text that operations hold. Most
 * tests draw on an image surface and then read its newest operation, or the picture made from all
 * of them. Whatever scale the caller draws in, operations record twips, and a new surface also
 * starts in twips. The position carries over from one call to the next, so the order of calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/fonts.h"
#include "platform/gfx/image_surface.h"
#include "platform/gfx/recording_printer.h"

namespace despatchly::gfx {
namespace {

// 8.5 x 11 inch at 100 pixels an inch
class SurfaceRules : public ::testing::Test {
protected:
    // One pixel is 1440 / 100 = 14.4 twips, the factor that appears in the checks below.
    ImageSurface surface{850, 1100, 100};
    const std::vector<DrawOp>& ops() const { return surface.operations(); }
};

TEST_F(SurfaceRules, ScaleModesConvertTheSamePosition) {
    surface.setScaleMode(ScaleMode::Inches);
    surface.setCurrentX(1.5);
    surface.setCurrentY(2);
    struct Case {
        ScaleMode mode;
        double x, y, width;
    };
    // One point in four scales: 1.5 inches is 2160 twips, 108 points or 150 pixels. Changing the
    // scale must convert the position and not keep its number.
    for (const Case& c : std::vector<Case>{{ScaleMode::Twips, 2160, 2880, 12240},
                                           {ScaleMode::Points, 108, 144, 612},
                                           {ScaleMode::Pixels, 150, 200, 850},
                                           {ScaleMode::Inches, 1.5, 2, 8.5}}) {
        surface.setScaleMode(c.mode);
        EXPECT_NEAR(surface.currentX(), c.x, 1e-9);
        EXPECT_NEAR(surface.currentY(), c.y, 1e-9);
        EXPECT_NEAR(surface.scaleWidth(), c.width, 1e-9);
        EXPECT_EQ(surface.scaleLeft(), 0);
    }
    surface.setUserScale(10, 20, 27, 42); // 17 x 22 units over 8.5 x 11 inches
    EXPECT_EQ(surface.scaleMode(), ScaleMode::User);
    // 17 units over 8.5 inches make 2 units an inch, so 1.5 inches is 3 units from the left edge,
    // which is numbered 10.
    EXPECT_NEAR(surface.currentX(), 10 + 3, 1e-9);
    EXPECT_NEAR(surface.currentY(), 20 + 4, 1e-9);
    EXPECT_EQ(surface.scaleLeft(), 10);
    EXPECT_EQ(surface.scaleTop(), 20);
    EXPECT_NEAR(surface.scaleHeight(), 22, 1e-9);
    surface.drawLine(10, 20, 27, 42);
    const auto& line = std::get<LineOp>(ops().back());
    // The corner (27, 42) in user units is the lower right corner of the surface, recorded as
    // 12240 by 15840 twips.
    EXPECT_NEAR(line.x2, 8.5 * 1440, 1e-6);
    EXPECT_NEAR(line.y2, 11 * 1440, 1e-6);
    // A scale of no width would mean dividing by zero when converting, so it is refused.
    EXPECT_THROW(surface.setUserScale(0, 0, 0, 5), std::invalid_argument);
}

TEST_F(SurfaceRules, PrintMovesThePositionAsTheOriginalDid) {
    surface.setFont({"Courier New", 10});
    const double line = surface.textHeight("x");
    EXPECT_NEAR(line, lineHeightTwips({"Courier New", 10}), 1e-9);
    EXPECT_NEAR(surface.textHeight("a\nb"), 2 * line, 1e-9);
    // The width of a text with several lines is that of its longest line, not the sum.
    EXPECT_NEAR(surface.textWidth("ab\nabcd"), surface.textWidth("abcd"), 1e-9);

    surface.setCurrentX(100);
    surface.print("Run", LineEnd::No);
    // Without a line end the position stops just behind the text, and "Sheet" goes on from there.
    // With one, x returns to 0 and not to the 100 where the line began.
    EXPECT_NEAR(surface.currentX(), 100 + surface.textWidth("Run"), 1e-9);
    EXPECT_EQ(surface.currentY(), 0);
    surface.print("Sheet");
    EXPECT_EQ(surface.currentX(), 0);
    EXPECT_NEAR(surface.currentY(), line, 1e-9);
    // An empty text with a line end still moves down one line. With LineEnd::No it draws nothing
    // and moves nothing.
    surface.print("");
    EXPECT_NEAR(surface.currentY(), 2 * line, 1e-9);
    const std::size_t before = ops().size();
    surface.print("", LineEnd::No);
    EXPECT_EQ(ops().size(), before);
    EXPECT_NEAR(surface.currentY(), 2 * line, 1e-9);

    surface.print("one\r\ntwo", LineEnd::No);
    // The break inside the text returns x to 0 before "two" is drawn, so x is the width of "two"
    // alone, one line further down.
    EXPECT_NEAR(surface.currentX(), surface.textWidth("two"), 1e-9);
    EXPECT_NEAR(surface.currentY(), 3 * line, 1e-9);

    // These references are taken after the last print, because a growing list may move its
    // elements.
    const auto& run = std::get<TextOp>(ops()[0]);
    const auto& sheet = std::get<TextOp>(ops()[1]);
    EXPECT_EQ(run.x, 100);
    EXPECT_NEAR(sheet.x, 100 + run.width, 1e-9);
    EXPECT_EQ(sheet.y, 0);
}

TEST_F(SurfaceRules, ShapesCarryPenFillAndLeaveThePositionAtTheirEnd) {
    surface.setScaleMode(ScaleMode::Inches);
    surface.setForeColor(rgb(255, 0, 0));
    surface.setDrawWidth(3);
    surface.setFillStyle(FillStyle::Solid);
    surface.setFillColor(rgb(0, 255, 0));
    surface.drawBox(1, 1, 2, 3);
    EXPECT_EQ(surface.currentX(), 2);
    EXPECT_EQ(surface.currentY(), 3);
    // Read before the next shape is drawn, for the same reason: adding to the list could leave
    // this reference dangling.
    const auto& box = std::get<BoxOp>(ops().back());
    // Red is the lowest byte of a colour, so rgb(255, 0, 0) is 0x0000FF and pure blue is 0xFF0000.
    EXPECT_EQ(box.color, 0x0000FFu);
    // The draw width counts pixels whatever the scale: 3 pixels are 43.2 twips.
    EXPECT_NEAR(box.penTwips, 3 * 14.4, 1e-9);
    EXPECT_EQ(box.fillStyle, FillStyle::Solid);

    surface.drawCircle(4, 5, 1, rgb(0, 0, 255), 0.5);
    EXPECT_EQ(surface.currentX(), 4);
    const auto& flat = std::get<EllipseOp>(ops().back());
    // The radius belongs to the longer axis. An aspect of 0.5 keeps rx at 1440 and halves ry to
    // 720, while an aspect of 2 below keeps ry and halves rx.
    EXPECT_NEAR(flat.rx, 1440, 1e-9);
    EXPECT_NEAR(flat.ry, 720, 1e-9);
    EXPECT_EQ(flat.color, 0xFF0000u);
    surface.drawCircle(4, 5, 1, std::nullopt, 2);
    const auto& tall = std::get<EllipseOp>(ops().back());
    EXPECT_NEAR(tall.rx, 720, 1e-9);
    EXPECT_NEAR(tall.ry, 1440, 1e-9);

    surface.setDrawWidth(0);
    // A width below one pixel is raised to 1, so a line can't vanish.
    EXPECT_EQ(surface.drawWidth(), 1);

    // what was drawn is on the picture: the box's green inside and red edge
    const Picture picture = surface.picture();
    // The box runs from (100, 100) to (200, 300) in pixels. This point is well inside it, and the
    // next one lies on its left edge.
    EXPECT_EQ(picture.pixel(150, 200), rgb(0, 255, 0));
    EXPECT_EQ(picture.pixel(100, 200), rgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(700, 900), kWhite);
}

TEST_F(SurfaceRules, ClearWipesTheDrawingAndTheBackgroundShowsOnlyWhenOpaque) {
    surface.setFont({"Courier New", 20});
    surface.setTextBackground(rgb(0, 0, 255));
    surface.print("transparent");
    // The background colour is already set, but the operation leaves it out while the font is
    // transparent.
    EXPECT_FALSE(std::get<TextOp>(ops().back()).background);
    surface.setFontTransparent(false);
    surface.print("    opaque");
    EXPECT_EQ(std::get<TextOp>(ops().back()).background, rgb(0, 0, 255));
    // The opaque text is on the second line, so 1.5 line heights down is its middle. Pixel column
    // 5 falls on one of its four leading spaces, where no letter can hide the background.
    EXPECT_EQ(surface.picture().pixel(5, static_cast<int>(surface.textHeight("x") / 14.4 * 1.5)), rgb(0, 0, 255));

    surface.clear();
    EXPECT_TRUE(ops().empty());
    EXPECT_EQ(surface.currentX(), 0);
    EXPECT_EQ(surface.currentY(), 0);
    EXPECT_EQ(surface.picture().pixel(1, 30), kWhite);
}

TEST_F(SurfaceRules, PicturesPaintStretchedIntoTheirBox) {
    ImageSurface source(10, 10, 100);
    source.setFillStyle(FillStyle::Solid);
    source.setFillColor(rgb(0, 128, 0));
    source.setForeColor(rgb(0, 128, 0));
    // The source is still in twips, so 10 * 14.4 covers its 10 by 10 pixels entirely.
    source.drawBox(0, 0, 10 * 14.4, 10 * 14.4, BoxFill::ForeColor);
    surface.setScaleMode(ScaleMode::Pixels);
    // Position and size are in the target's pixels: x from 200 to 300 and y from 300 to 350. The
    // small square is stretched unevenly, and y = 360 lies below it.
    surface.paintPicture(source.picture(), 200, 300, 100, 50);
    const Picture result = surface.picture();
    EXPECT_EQ(result.pixel(250, 325), rgb(0, 128, 0));
    EXPECT_EQ(result.pixel(250, 360), kWhite);
}

TEST(RotatedText, StaysAtThePosition) {
    RecordingPrinter printer("Rotating");
    printer.setCurrentX(500);
    // Angles are in tenths of a degree, so 900 is a quarter turn. Unlike print(), the call leaves
    // x where it was.
    printer.printRotated("Up", 900);
    EXPECT_EQ(printer.currentX(), 500);
    printer.endDoc();
    const auto& text = std::get<TextOp>(printer.jobs().at(0).pages.at(0).ops.at(0));
    EXPECT_EQ(text.rotationTenths, 900);
    EXPECT_EQ(text.x, 500);
}

// Drawn texts share blocks of bytes: each keeps its own text whatever is
// made, copied or dropped after it, on this thread or another.
TEST(DrawnTexts, EachKeepsItsBytesWhateverIsMadeOrDroppedAfterIt) {
    // The text for a number can be made again at any time, which gives the expected value without
    // keeping the source. For i = 5 it is "FFFFF5", for i = 7 just "7", and for i = 97 it has
    // 20097 letters before the number. The number at the end makes each one different.
    const auto textOf = [](std::size_t i) {
        // Lengths from none to past the size a shared block takes.
        const std::size_t length = i % 7 == 0 ? 0 : i % 97 == 0 ? 20000 + i : i % 130;
        return std::string(length, static_cast<char>('A' + i % 26)) + std::to_string(i);
    };
    std::vector<OpText> kept;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < 3000; ++i) {
        OpText text(textOf(i));
        if (i % 3 == 0) continue;  // dropped at once
        if (i % 5 == 0) {
            // The original goes away at the end of this pass, so the copy must keep the bytes
            // alive by itself. The branch below moves the text instead.
            OpText copy = text;
            kept.push_back(copy);
        } else {
            kept.push_back(std::move(text));
        }
        expected.push_back(textOf(i));
    }
    // Texts made on a thread that has ended since.
    std::thread([&] {
        // join() waits for this loop to finish, so kept and expected are never used by two threads
        // at once. The bytes must remain after the thread that made them is gone.
        for (std::size_t i = 3000; i < 3500; ++i) {
            kept.emplace_back(textOf(i));
            expected.push_back(textOf(i));
        }
    }).join();
    // Half of them dropped, the others reassigned among themselves.
    for (std::size_t i = 0; i < kept.size(); i += 2) kept[i] = OpText();
    for (std::size_t i = 1; i + 2 < kept.size(); i += 4) {
        // Sources are at 3, 7, 11 and so on, and targets at 1, 5, 9, so no source has been
        // overwritten or emptied before it is copied. The old text of each target is released
        // here.
        kept[i] = kept[i + 2];
        expected[i] = expected[i + 2];
    }
    // Only odd places are compared: the even ones were emptied without changing expected.
    for (std::size_t i = 1; i < kept.size(); i += 2) EXPECT_EQ(kept[i], expected[i]) << i;
    EXPECT_TRUE(kept[0].empty());
    EXPECT_EQ(OpText("").size(), 0U);
}

} // namespace
} // namespace despatchly::gfx
