// A grid placed new, loaded from and saved to its screen's stored properties.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "grid/persisted_properties.h"
#include "grid_window_fixture.h"

namespace despatchly::grid {
namespace {

// Two grids on one form, so a test can store one and load the other, or put both through the same
// steps and compare them. Members are built in declaration order, so app and driver exist before
// the form and its grids. A failure the driver reports becomes a non-fatal test failure.
struct LifeCycle : ::testing::Test {
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    ui::Form form{app, "frmLife"};
    CellGrid& first = form.add<CellGrid>("CellGrid1");
    CellGrid& second = form.add<CellGrid>("CellGrid2");

    // Lists key and current value in table order. An entry without a reader is skipped for each
    // grid alike, so the lists of two grids line up index by index.
    static std::vector<std::pair<std::string, std::string>> Values(const CellGrid& grid) {
        std::vector<std::pair<std::string, std::string>> values;
        for (const PersistedProperty& p : PersistedProperties())
            if (p.read) values.emplace_back(p.key, p.read(grid));
        return values;
    }
};

TEST_F(LifeCycle, WhatIsWrittenReadsBackWithoutRunningSetters) {
    first.InitProperties();
    first.AllowEdit(true);
    first.Caption("Run sheet lines");
    first.BackColorSel(0x00FF00);
    first.GridLines(3);
    first.TotalsLineShow(true);
    first.SearchColumn(2);
    first.Font(gfx::Font{"Courier New", 10, true});
    PropertyBag bag;
    first.WriteProperties(bag);
    std::vector<std::string> notices;
    // Attached before the read, so that a setter running inside ReadProperties would leave its key
    // in notices.
    second.PropertyChanged = [&](std::string_view key) { notices.emplace_back(key); };
    second.ReadProperties(bag, true);
    EXPECT_EQ(Values(second), Values(first));
    EXPECT_TRUE(notices.empty()) << "reading assigns, no setter runs";
    EXPECT_EQ(second.Font(), (gfx::Font{"Courier New", 10, true}));
    EXPECT_EQ(second.FontHeader(), first.FontHeader());
}

TEST_F(LifeCycle, ANewGridWritesOnlyWhatDiffersAndTheAlwaysKeys) {
    first.InitProperties();
    PropertyBag bag;
    first.WriteProperties(bag);
    // Comparing vectors makes the order of the keys part of the expectation.
    EXPECT_EQ(bag.keys(), (std::vector<std::string>{"AllowColumnResizing", "ColumnHeaderSmall",
                                                    "FocusRowHighlightKeepTextForecolor", "ShowRowNumbers",
                                                    "ShowRowNumbersVary", "TotalsLineShow", "Font", "FontHeader"}));
    // The fallback "-1" differs from the expected "0", so a key that was not written fails here
    // instead of passing by default.
    EXPECT_EQ(bag.read("ShowRowNumbersVary", "-1"), "0");
}

TEST_F(LifeCycle, AnEmptyBagGivesANewGridButForTwoKeys) {
    first.InitProperties();
    second.ReadProperties(PropertyBag{}, true);
    std::vector<std::string> differing;
    const auto a = Values(first), b = Values(second);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].second != b[i].second) differing.push_back(a[i].first);
    // For these two keys a new grid and an empty bag give opposite values. Both are among the keys
    // a new grid always writes (see the test above), so storing and loading it does not flip them.
    EXPECT_EQ(differing, (std::vector<std::string>{"AllowColumnResizing", "ShowRowNumbersVary"}));
    EXPECT_FALSE(second.AllowColumnResizing());
    EXPECT_TRUE(second.ShowRowNumbersVary());
}

TEST_F(LifeCycle, StoredNumbersAndTheEnabledState) {
    struct Case {
        const char* key;
        const char* stored;
        std::function<int(const CellGrid&)> read;
        int expected;
    };
    // MultiSelect and GridLines lose the sign of the stored number, while FreezeAtCol keeps its
    // -1. The Enabled case packs two flags into one number, Enabled as 1 and KeyInput as 2, so 0
    // means that both are off.
    const Case cases[] = {
        {"MultiSelect", "-1", [](const CellGrid& g) { return g.MultiSelect(); }, 1},
        {"GridLines", "-2", [](const CellGrid& g) { return g.GridLines(); }, 2},
        {"FreezeAtCol", "-1", [](const CellGrid& g) { return g.FreezeAtCol(); }, -1},
        {"Enabled", "0", [](const CellGrid& g) { return int(g.Enabled()) + 2 * int(g.KeyInput()); }, 0},
    };
    for (const Case& c : cases) {
        PropertyBag bag;
        bag.write(c.key, c.stored);
        second.ReadProperties(bag, true);
        // User mode subclasses the window, and each pass reads into the same grid, so the
        // subclassing is undone before the next read.
        second.sc_UnSubclassAll();
        EXPECT_EQ(c.read(second), c.expected) << c.key;
    }
    first.InitProperties();
    first.Enabled(false);
    PropertyBag saved;
    first.WriteProperties(saved);
    EXPECT_EQ(saved.read("Enabled", "-1"), "0");
}

TEST_F(LifeCycle, InDesignModeNothingIsWatchedAndNoBarIsAttached) {
    form.show();
    second.ReadProperties(PropertyBag{}, false);
    EXPECT_FALSE(second.Subclasser().HasRegistry());
    second.move(0, 0, 3000, 1500);
    second.AddColumn("Code");
    // At 15 twips to the pixel the grid is 100 pixels high, far too low for fifty rows, so it is
    // design mode and not a lack of rows that keeps the bar away.
    for (int r = 0; r < 50; ++r) second.AddItem("x");
    second.Redraw(true);
    EXPECT_FALSE(second.IsScrollBarShown(1)) << "no scroll window";

    first.ReadProperties(PropertyBag{}, true);
    EXPECT_TRUE(first.Subclasser().HasRegistry());
    // The answer is arranged before the call that prompts.
    driver.answerDefault();
    EXPECT_FALSE(first.sc_Subclass(first.handle()));
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Window handle is already subclassed."})
        << "user mode subclassed the window already";
}

TEST_F(LifeCycle, RowsStayUnpaintedUntilRedraw) {
    first.ReadProperties(PropertyBag{}, true);
    int repaints = 0;
    // The comparison counts as 1 for a repaint and 0 for other notifications.
    first.subscribe([&](ui::Prop prop) { repaints += prop == ui::Prop::Repaint; });
    first.AddColumn("Code");
    first.AddItem("A");
    first.AddItem("B");
    EXPECT_FALSE(first.Redraw());
    EXPECT_EQ(repaints, 0);
    first.Redraw(true);
    EXPECT_GT(repaints, 0);
}

TEST_F(LifeCycle, ThemeChangesAreWatchedOnlyWithVisualStyles) {
    form.show();
    std::vector<std::string> log;
    for (CellGrid* grid : {&first, &second}) {
        grid->events.ThemeChanged = [&log, grid] { log.push_back(grid->name()); };
        grid->move(0, 0, 3000, 1500);
    }
    // Set on first alone, and before ReadProperties. The second grid goes through the same steps
    // without it, so the flag accounts for the single log entry.
    first.VisualStylesAvailable = true;
    first.ReadProperties(PropertyBag{}, true);
    second.ReadProperties(PropertyBag{}, true);
    driver.themeChanged("CellGrid1");
    driver.themeChanged("CellGrid2");
    EXPECT_EQ(log, std::vector<std::string>{"CellGrid1"});
}

TEST(GridWindowMessages, HideSelectionRepaintsAsTheFocusComesAndGoes) {
    testing::ShownGrid on(20, 10);
    int repaints = 0;
    on.grid.subscribe([&](ui::Prop prop) { repaints += prop == ui::Prop::Repaint; });
    on.driver.focus("CellGrid1");
    on.driver.focus("txtOther");
    EXPECT_EQ(repaints, 0) << "FocusRectHide off: no repaint";
    on.grid.FocusRectHide(true);
    // Starts the count again, so that a repaint caused by the setter itself is not taken for one
    // caused by the focus.
    repaints = 0;
    on.driver.focus("CellGrid1");
    EXPECT_EQ(repaints, 1);
    on.driver.focus("txtOther");
    EXPECT_EQ(repaints, 2);
}

} // namespace
} // namespace despatchly::grid
