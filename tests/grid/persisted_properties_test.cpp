/*
 * Checks the grid's table of persisted properties against a live CellGrid. The first test compares
 * the table's defaults with a new grid's values, the second ties setters to the key they announce
 * through PropertyChanged, and the third covers settings that change or block one another. Each
 * test builds its own grid over a RecordingFace, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "grid/persisted_properties.h"
#include "recording_face.h"

namespace despatchly::grid {
namespace {

using testing::RecordingFace;

TEST(GridPersistedProperties, ANewGridHoldsTheNewDefaults) {
    RecordingFace face;
    testing::GridOnForm on{face};
    std::set<std::string_view> keys;
    for (const PersistedProperty& p : PersistedProperties()) {
        EXPECT_TRUE(keys.insert(p.key).second) << "twice: " << p.key;
        // An entry may have no read function; its default then cannot be compared with the grid
        // and only its key is checked.
        if (p.read) {
            EXPECT_EQ(p.read(on.grid), p.newDefault) << p.key;
        }
    }
    std::set<std::string_view> always;
    for (const PersistedProperty& p : PersistedProperties())
        if (p.alwaysWritten) always.insert(p.key);
    // Compared as a set, so the order of the table does not matter here, unlike in the vector of
    // differing defaults below.
    EXPECT_EQ(always, (std::set<std::string_view>{"ColumnHeaderSmall", "FocusRowHighlightKeepTextForecolor",
                                                  "ShowRowNumbers", "ShowRowNumbersVary", "TotalsLineShow"}));
    std::vector<std::string_view> differing;
    for (const PersistedProperty& p : PersistedProperties())
        if (p.newDefault != p.missingDefault) differing.push_back(p.key);
    EXPECT_EQ(differing, (std::vector<std::string_view>{"AllowColumnResizing", "ShowRowNumbersVary"}));
}

TEST(GridPersistedProperties, SettersNotifyTheirKeys) {
    RecordingFace face;
    testing::GridOnForm on{face};
    CellGrid& grid = on.grid;
    std::vector<std::string> keys;
    // The handler holds keys by reference, so clearing the vector is enough to start the next
    // check.
    grid.PropertyChanged = [&](std::string_view key) { keys.emplace_back(key); };
    struct Case {
        std::function<void()> set;
        const char* key;
    };
    const Case cases[] = {
        {[&] { grid.AllowColumnHover(false); }, "HotHeaderTracking"},
        {[&] { grid.AllowEdit(true); }, "Editable"},
        {[&] { grid.FocusRowHighlight(false); }, "FullRowSelect"},
        {[&] { grid.FocusRectHide(true); }, "HideSelection"},
        {[&] { grid.ColumnHeaders(false); }, "ShowColumnHeaders"},
        {[&] { grid.ThemeCustomColorFrom(0x123456); }, "ThemeColorFrom"},
        {[&] { grid.ThemeStyle(4); }, "ThemeStyle"},
        {[&] { grid.ScaleUnits(3); }, "ScaleUnits"},
        {[&] { grid.TotalsLineShow(true); }, "TotalsLineShow"},
    };
    for (const Case& c : cases) {
        keys.clear();
        c.set();
        // Exactly one notice per setter; the assertion also stops the test before keys[0] is read
        // from an empty vector.
        ASSERT_EQ(keys.size(), 1u) << c.key;
        EXPECT_EQ(keys[0], c.key);
    }
    keys.clear();
    grid.ColumnHeaderLines(0);
    EXPECT_TRUE(keys.empty()) << "a line count of 0 is stored as 1 without notice";
    // This setter is silent as well, although its key is one of those that are always written.
    grid.ColumnHeaderSmall(true);
    EXPECT_TRUE(keys.empty());
}

TEST(GridPersistedProperties, SettingsThatGoTogether) {
    RecordingFace face;
    testing::GridOnForm on{face};
    CellGrid& grid = on.grid;
    grid.AllowColumnSwap(true);
    grid.AllowColumnDrag(true);
    EXPECT_FALSE(grid.AllowColumnSwap()) << "dragging and swapping exclude each other";
    // Turning dragging off does not bring back the swapping that turning it on had cleared.
    grid.AllowColumnDrag(false);
    EXPECT_FALSE(grid.AllowColumnSwap());
    grid.AllowEdit(true);
    EXPECT_EQ(grid.FocusRectMode(), 2) << "editing frames the cell";
    grid.ThemeCustomColorTo(0x00FF00);
    EXPECT_EQ(grid.ThemeCustomColorTo(), 0xC0E0FF) << "kept unless the colour set is custom";
    // Selects the custom colour set, without which the next write would be ignored like the one
    // above.
    grid.ThemeColor(5);
    grid.ThemeCustomColorTo(0x80000005);
    EXPECT_EQ(grid.ThemeCustomColorTo(), 0xFFFFFF) << "stored translated";
    grid.ThemeColor(0);
    EXPECT_EQ(grid.GridColor(), 150u + 256 * 190 + 65536 * 249) << "the blue set";
    grid.AddColumn("W", 300);
    grid.ScaleUnits(3);
    // With the scale set first, 40 is taken as pixels and arrives in pixelWidth unchanged.
    grid.ColWidth(0, 40);
    EXPECT_EQ(grid.ColumnRecords[0].pixelWidth, 40) << "widths in pixels";
}

} // namespace
} // namespace despatchly::grid
