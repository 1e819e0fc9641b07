#pragma once

#include <vector>

#include "grid/grid_face.h"

namespace despatchly::grid::testing {

// Counts what the grid asks of its face; widths at 15 twips a pixel.
class RecordingFace : public GridFace {
public:
    int metrics = 0, scrollBars = 0, paints = 0, fits = 0;
    int visibleWidth = 4500;
    std::vector<std::pair<int, int>> scrollValues;

    void CalculateMetrics() override { ++metrics; }
    void UpdateScrollBars() override { ++scrollBars; }
    void DrawFace() override { ++paints; }
    int VisibleWidth() override { return visibleWidth; }
    int ScaleToPixels(double width) override { return static_cast<int>(width / 15 + 0.5); }
    void FitRowHeight(int) override { ++fits; }
    void SetScrollValue(int bar, int value) override { scrollValues.emplace_back(bar, value); }
};

} // namespace despatchly::grid::testing
