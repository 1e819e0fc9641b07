#pragma once

#include <vector>

#include "grid/cell_grid.h"
#include "grid/grid_face.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace despatchly::grid::testing {

// Counts what the grid asks of its face; widths at 15 twips a pixel.
class RecordingFace : public GridFace {
public:
    int scrollBars = 0, paints = 0, fits = 0;
    int verticalBar = 0; // pixels while the vertical bar shows
    std::vector<std::pair<int, int>> scrollValues;

    void UpdateScrollBars() override { ++scrollBars; }
    void ShowFace() override { ++paints; }
    int ScrollBarSize(int bar) override { return bar == 1 ? verticalBar : 0; }
    void FitRowHeight(int) override { ++fits; }
    void SetScrollValue(int bar, int value) override { scrollValues.emplace_back(bar, value); }
    int GetScrollValue(int bar) override { return bar == 0 ? horizontal : vertical; }
    int horizontal = 0, vertical = 0;
};

// A grid on a form of its own, shown through `face`, sized in pixels.
struct GridOnForm {
    ui::Application app{"Despatchly"};
    ui::Form form{app, "frmGridTest"};
    CellGrid& grid;

    GridOnForm(GridFace& face, int widthPixels = 400, int heightPixels = 300) : grid(form.add<CellGrid>("CellGrid1")) {
        grid.Face(face);
        grid.move(0, 0, widthPixels * ui::kTwipsPerPixel, heightPixels * ui::kTwipsPerPixel);
    }
};

} // namespace despatchly::grid::testing
