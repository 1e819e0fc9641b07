#pragma once

// What a grid's cells hold, to set a Show's memory against.

#include "platform/ui/flex_grid.h"

#include <cstddef>

namespace despatchly::bench {

struct GridTexts {
    std::size_t cells = 0;
    std::size_t bytes = 0;  // of their texts
};

inline GridTexts TextsOf(const ui::FlexGrid& grid) {
    GridTexts texts;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c, ++texts.cells) texts.bytes += grid.textMatrix(r, c).size();
    return texts;
}

} // namespace despatchly::bench
