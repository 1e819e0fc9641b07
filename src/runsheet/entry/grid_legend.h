#pragma once

// The key legend over an entry screen's line grid: "F1 - Select Grid" while
// the scans have the focus; "F2 - Edit", "F5 - Delete" and "Esc - Cancel"
// while the grid has it. The first three stand in the legend frame.

#include "platform/ui/ui.h"

#include <functional>

namespace despatchly::runsheet {

class GridLegend {
public:
    GridLegend(ui::Frame& frame, ui::Label& select, ui::Label& edit, ui::Label& remove, ui::Label& escape);

    // The emptied grid: the frame shown, the grid's keys hidden.
    void Formatted();
    void ShowEntry();
    void ShowGrid();

private:
    void ShowGridKeys(bool on);

    ui::Frame& frame_;
    ui::Label& select_;
    ui::Label& edit_;
    ui::Label& remove_;
    ui::Label& escape_;
};

// The grid's keys: F2 runs `edit`, F5 `remove`; Esc empties the scan box and
// gives it the focus back under the entry legend.
void WireGridKeys(ui::FlexGrid& grid, ui::TextBox& scanBox, GridLegend& legend, std::function<void()> edit,
                  std::function<void()> remove);

} // namespace despatchly::runsheet
