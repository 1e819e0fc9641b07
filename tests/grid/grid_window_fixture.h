#pragma once

#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"

namespace despatchly::grid::testing {

// A shown form with a text box and a grid of `rows` rows, driven by the
// headless driver; the grid's real window shows it, sized so that `fit`
// rows fit below the header.
struct ShownGrid {
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    ui::Form form{app, "frmGridWindow"};
    ui::TextBox& text = form.add<ui::TextBox>("txtOther");
    CellGrid& grid = form.add<CellGrid>("CellGrid1");
    std::vector<std::string> log; // the grid's events in order

    explicit ShownGrid(int rows = 100, int fit = 10, int columns = 3) {
        form.move(0, 0, 9000, 9000);
        grid.ReadProperties(PropertyBag{}, true); // loaded with the screen, in user mode
        grid.move(0, 600, 6000, 3000);
        for (int c = 0; c < columns; ++c) grid.AddColumn("Col" + std::to_string(c), 1200);
        for (int r = 0; r < rows; ++r)
            grid.AddItem("R" + std::to_string(r) + "\tName " + std::to_string(r) + "\t" + std::to_string(r * 10));
        grid.Redraw(true);
        FitRows(fit);
        grid.events.Scroll = [this] { log.push_back("Scroll"); };
        grid.events.MouseEnter = [this] { log.push_back("MouseEnter"); };
        grid.events.MouseLeave = [this] { log.push_back("MouseLeave"); };
        grid.events.ThemeChanged = [this] { log.push_back("ThemeChanged"); };
        grid.events.RowColChanged = [this] { log.push_back("RowColChanged"); };
        grid.events.SelectionChanged = [this] { log.push_back("SelectionChanged"); };
        grid.onGotFocus = [this] { log.push_back("GotFocus"); };
        grid.onLostFocus = [this] { log.push_back("LostFocus"); };
        form.show();
    }

    // Makes the grid tall enough for `fit` rows below its header and no more.
    void FitRows(int fit) {
        const int pixels = grid.HeaderHeight + fit * grid.DefaultRowHeight + grid.DefaultRowHeight / 2;
        grid.move(grid.left(), grid.top(), grid.width(), pixels * ui::kTwipsPerPixel);
    }
    int VerticalMax() const { return grid.GetScrollMax(1) - grid.SBLargeChange(1); }
};

} // namespace despatchly::grid::testing
