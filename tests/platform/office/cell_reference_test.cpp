/*
 * Checks that zero-based row and column numbers turn into cell names and back, and that malformed
 * or out-of-range names are refused.
 */
#include "platform/office/cell_reference.h"

#include <gtest/gtest.h>

namespace despatchly::office {
namespace {

TEST(CellReference, NamesAndParsesCells) {
    struct Case {
        int row;
        int column;
        const char* name;
    };
    // Column letters have no zero digit: ZZ is 26 * 26 + 26 = 702, index 701, so AAA follows at
    // 702.
    const Case cases[] = {
        {0, 0, "A1"}, {11, 1, "B12"}, {0, 25, "Z1"}, {0, 26, "AA1"}, {0, 701, "ZZ1"}, {0, 702, "AAA1"},
        {1048575, 16383, "XFD1048576"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellName(c.row, c.column), c.name);
        const auto parsed = ParseCellName(c.name);
        ASSERT_TRUE(parsed) << c.name;
        EXPECT_EQ(*parsed, (CellPosition{c.row, c.column})) << c.name;
    }
    EXPECT_EQ(ParseCellName("$C$7"), (CellPosition{6, 2}));
    EXPECT_EQ(ParseCellName("c7"), (CellPosition{6, 2}));
}

TEST(CellReference, RefusesWhatIsNoCell) {
    // XFE1 and A1048577 lie one column and one row past the last cell, XFD1048576.
    for (const char* text : {"", "A", "12", "A0", "1A", "A1B", "XFE1", "A1048577", "A-1", "AAAA1"})
        EXPECT_FALSE(ParseCellName(text)) << text;
}

} // namespace
} // namespace despatchly::office
