#include "read_back.h"

#include <gtest/gtest.h>

namespace despatchly::testing {

void ExpectSheetHoldsGrid(const office::Worksheet& sheet, int firstRow,
                          const std::vector<std::vector<std::string>>& grid) {
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c)
            EXPECT_EQ(sheet.cell(firstRow + static_cast<int>(r), static_cast<int>(c)).displayText(), grid[r][c])
                << "row " << r << ", column " << c;
}

} // namespace despatchly::testing
