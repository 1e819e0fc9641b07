#pragma once

#include "grid/cell_grid.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"

namespace despatchly::bench {

// A loaded grid on a form of its own, driven headless, as the benchmarks
// of the grid use it.
struct GridBenchForm {
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app};
    ui::Form form{app, "frmBench"};
    grid::CellGrid& grid = form.add<grid::CellGrid>("CellGrid1");

    GridBenchForm() {
        grid.ReadProperties(grid::PropertyBag{}, true);
        grid.move(0, 0, 9000, 6000);
    }
};

} // namespace despatchly::bench
