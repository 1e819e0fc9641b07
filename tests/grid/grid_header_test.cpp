/*
 * Paints one column header in styles 0 to 7 and states 1 to 3 and checks it in two ways: by the
 * colour of chosen pixels and by the list of recorded draw operations. The fixture lays out the
 * column once and notes the cell's edges. Its Draw helper sets the style, empties the surface,
 * paints the header, saves a PNG and returns the picture. Other settings, such as sorting or the
 * text colour, must therefore be made before Draw is called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "grid/cell_grid.h"
#include "platform/ui/system_colors.h"
#include "recording_face.h"
#include "rgb.h"

namespace despatchly::grid {
namespace {

using testing::RecordingFace;

// SystemColor's result is dereferenced, so the index must be one that it has a colour for. The
// cast gives the signed type used for the expected colours.
std::int32_t System(int index) { return static_cast<std::int32_t>(*ui::SystemColor(index)); }

// One header cell, 120 pixels wide, to the right of a 10-pixel margin.
struct HeaderFixture : ::testing::Test {
    RecordingFace face;
    testing::GridOnForm on{face, 160, 60};
    CellGrid& grid = on.grid;
    int L = 0, T = 0, R = 0, B = 0;

    void SetUp() override {
        // AddColumn stores one twip more than it is given, so 120 * 15 - 1 becomes 1800 twips, or
        // 120 pixels of 15 twips.
        grid.AddColumn("Amount", 120 * 15 - 1, 4);
        grid.AllowColumnSort(true);
        grid.CalculateMetrics();
        grid.RowNumberWidth = 10;
        grid.LayoutColumns(false);
        // The cell takes in the last pixel of the margin, hence 9 and not 10. R and B lie just
        // past it: 10 + 120 = 130, so the last pixel column is 129.
        L = 9, T = 0, R = 130, B = grid.HeaderHeight;
    }
    gfx::Picture Draw(int style, int state) {
        grid.ThemeStyle(style);
        // Emptied first, so that picture() and operations() hold this one header alone.
        grid.Surface.clear();
        grid.DrawHeaderCell(0, state, false, false);
        std::filesystem::create_directories("grid_headers");
        const gfx::Picture picture = grid.Surface.picture();
        picture.save("grid_headers/style" + std::to_string(style) + "_state" + std::to_string(state) + ".png");
        return picture;
    }
};

TEST_F(HeaderFixture, EachStyleAndStateDrawsItsColours) {
    const std::int32_t F = grid.ThemeCustomColorFrom(), C = grid.ThemeCustomColorTo();
    const std::int32_t white = Rgb(255, 255, 255);
    struct Probe {
        int style, state;
        char xFrom; // 'L' or 'R'
        int dx;
        char yFrom; // 'T' or 'B'
        int dy;
        std::int32_t colour;
    };
    using namespace ui::system_color;
    // Offsets from R and B are negative so as to land inside the cell: 'R', -2, 'T', 2 is x = 130
    // - 2 = 128, y = 2. Keep rows of one style and state together, since the loop below draws
    // again whenever either changes.
    const Probe probes[] = {
        // classic push buttons: raised, flat, pushed
        {0, 1, 'L', 0, 'T', 0, System(ButtonHighlight)},
        {0, 1, 'R', -1, 'B', -1, System(DarkShadow3D)},
        {0, 1, 'L', 1, 'T', 1, System(Light3D)},
        {0, 1, 'L', 40, 'T', 2, System(ButtonFace)},
        {0, 3, 'L', 0, 'T', 0, System(DarkShadow3D)},
        {0, 3, 'R', -1, 'B', -1, System(ButtonHighlight)},
        {1, 1, 'L', 0, 'T', 5, System(ButtonShadow)},
        {1, 1, 'L', 1, 'T', 5, System(ButtonFace)},
        {1, 3, 'L', 0, 'T', 0, System(DarkShadow3D)},
        // no visual styles: style 2 is the shaded header in system colours, as style 4
        {2, 1, 'L', 40, 'T', 3, System(ButtonFace)},
        {2, 1, 'L', 40, 'B', -1, Rgb(197, 194, 178)},
        {2, 1, 'L', 40, 'B', -2, Rgb(210, 207, 190)},
        {2, 1, 'L', 40, 'B', -3, Rgb(220, 216, 200)},
        {2, 1, 'R', -2, 'T', 2, Rgb(172, 168, 153)},
        {2, 1, 'L', 0, 'T', 2, white},
        {4, 1, 'L', 40, 'B', -1, Rgb(197, 194, 178)},
        {4, 2, 'L', 40, 'T', 3, Rgb(250, 248, 243)},
        {4, 2, 'L', 2, 'B', -1, Rgb(249, 177, 25)},
        {4, 2, 'L', 1, 'B', -1, Rgb(250, 248, 243)},
        {4, 2, 'L', 1, 'B', -2, Rgb(252, 194, 71)},
        {4, 2, 'L', 0, 'B', -3, Rgb(248, 169, 0)},
        {4, 3, 'L', 40, 'T', 3, System(Light3D)},
        {4, 3, 'L', 40, 'B', -3, Rgb(247, 200, 99)},
        {4, 3, 'R', -2, 'T', 2, Rgb(128, 124, 113)},
        {4, 3, 'L', 0, 'T', 2, Rgb(204, 204, 204)},
        // custom colours
        {5, 1, 'L', 40, 'T', 3, BlendColor(F, C, 128)},
        {5, 1, 'L', 40, 'B', -1, F},
        {5, 1, 'R', -2, 'T', 2, BlendColor(C, Rgb(172, 168, 153), 128)},
        {5, 2, 'L', 40, 'T', 3, BlendColor(F, Rgb(250, 248, 243), 128)},
        {5, 2, 'L', 40, 'B', -3, C},
        {5, 3, 'L', 40, 'T', 3, C},
        {5, 3, 'L', 40, 'B', -1, Rgb(249, 177, 25)},
        // gradient buttons
        {3, 1, 'L', 40, 'T', 0, F},
        {3, 1, 'L', 40, 'B', -1, F},
        {3, 1, 'R', -2, 'T', 2, C},
        {3, 1, 'L', 0, 'T', 3, white},
        {3, 2, 'L', 40, 'T', 0, Rgb(59, 97, 156)},
        {3, 2, 'R', -1, 'T', 5, 0xFFFFFF}, // one pixel narrower: the surface shows through
        // glossy headers: frames of the hot and pressed states
        {6, 2, 'L', 0, 'T', 5, C},
        {6, 2, 'R', -1, 'T', 5, C},
        {6, 3, 'L', 40, 'B', -1, C},
        {7, 2, 'L', 40, 'T', 0, C},
        {7, 1, 'L', 0, 'T', 4, white},
        {7, 1, 'L', 40, 'B', -1, Rgb(191, 191, 191)},
        {7, 1, 'L', 40, 'T', 0, ShiftColor(ShiftColor(System(ButtonFace), -20), 30)},
    };
    int drawnStyle = -1, drawnState = -1;
    gfx::Picture picture;
    // This covers pairs that have no probe as well, such as style 0 in state 2.
    for (int style = 0; style <= 7; ++style)
        for (int state = 1; state <= 3; ++state) Draw(style, state); // a PNG for each
    for (const Probe& p : probes) {
        if (p.style != drawnStyle || p.state != drawnState) picture = Draw(p.style, p.state);
        drawnStyle = p.style, drawnState = p.state;
        const int x = (p.xFrom == 'L' ? L : R) + p.dx;
        const int y = (p.yFrom == 'T' ? T : B) + p.dy;
        EXPECT_EQ(picture.pixel(x, y), static_cast<unsigned>(p.colour))
            << "style " << p.style << " state " << p.state << " at " << x << "," << y;
    }
}

// Compares the end colours in the recorded operation, where a pixel could show a shade in between.
// State 1 follows the theme's custom colours, while states 2 and 3 have fixed ones.
TEST_F(HeaderFixture, GradientButtonsRunBetweenTheirStatesColours) {
    struct Case {
        int state;
        std::int32_t from, to;
    };
    const Case cases[] = {{1, grid.ThemeCustomColorFrom(), grid.ThemeCustomColorTo()},
                          {2, Rgb(255, 255, 220), Rgb(247, 192, 91)},
                          {3, Rgb(232, 127, 8), Rgb(247, 218, 124)}};
    for (const Case& c : cases) {
        Draw(3, c.state);
        int gradients = 0;
        for (const gfx::DrawOp& op : grid.Surface.operations())
            if (const auto* g = std::get_if<gfx::GradientOp>(&op)) {
                ++gradients;
                EXPECT_EQ(g->from, static_cast<gfx::Color>(c.from)) << c.state;
                EXPECT_EQ(g->to, static_cast<gfx::Color>(c.to)) << c.state;
                EXPECT_TRUE(g->vertical);
            }
        // Without this count, a header drawn with no gradient at all would pass the checks inside
        // the loop.
        EXPECT_EQ(gradients, 1) << c.state;
    }
}

TEST_F(HeaderFixture, HeadersThatCannotBeClickedAlwaysLookNormal) {
    grid.AllowColumnSort(false);
    const gfx::Picture hot = Draw(4, 2);
    // A hot style 4 header has Rgb(250, 248, 243) at this spot, so the button face colour shows
    // that state 2 was not used.
    EXPECT_EQ(hot.pixel(L + 40, T + 3), static_cast<unsigned>(System(ui::system_color::ButtonFace)));
}

TEST_F(HeaderFixture, TheSortArrowShowsOnWideColumnsOnly) {
    grid.PrimarySortCol = 0;
    grid.ColumnRecords[0].sortState = 2;
    const gfx::Picture arrow = Draw(4, 1);
    // The arrow is 9 pixels wide and 5 high and starts 12 pixels before the cell's right edge: its
    // base runs from x = 118 to 126, with the point at 122.
    const int x = 10 + 120 - 12, y = grid.CaptionHeight + 6;
    const auto dark = static_cast<unsigned>(System(ui::system_color::DarkShadow3D));
    EXPECT_EQ(arrow.pixel(x, y + 4), dark) << "base at the bottom";
    EXPECT_EQ(arrow.pixel(x + 8, y + 4), dark);
    EXPECT_EQ(arrow.pixel(x + 4, y), dark) << "point at the top";
    EXPECT_NE(arrow.pixel(x, y), dark);
    // At 8 pixels the column ends at 10 + 8 = 18, so the scan of x from 0 to 29 covers the whole
    // cell.
    grid.ColWidth(0, 8 * 15);
    grid.LayoutColumns(false);
    grid.Surface.clear();
    grid.DrawHeaderCell(0, 1, false, false);
    const gfx::Picture narrow = grid.Surface.picture();
    for (int px = 0; px < 30; ++px)
        for (int py = y; py < y + 5; ++py) EXPECT_NE(narrow.pixel(px, py), dark) << px << "," << py;
}

TEST_F(HeaderFixture, CaptionTextIsDrawnInTheHeaderColour) {
    grid.ForeColorHdr(Rgb(200, 0, 0));
    Draw(4, 1);
    bool red = false;
    // The caption must be recorded as one whole text in the new colour; looking at operations
    // keeps the shapes of the letters out of the comparison.
    for (const gfx::DrawOp& op : grid.Surface.operations())
        if (const auto* text = std::get_if<gfx::TextOp>(&op))
            red = red || (text->text == "Amount" && text->color == static_cast<gfx::Color>(Rgb(200, 0, 0)));
    EXPECT_TRUE(red);
}

} // namespace
} // namespace despatchly::grid
