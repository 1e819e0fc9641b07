#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace despatchly::office {

// A cell's place on a sheet, counted from 0: row 0, column 0 is "A1".
struct CellPosition {
    int row = 0;
    int column = 0;

    bool operator==(const CellPosition&) const = default;
};

// "A1", "B12", "XFD1048576" from a position; the column letters alone
// ("A", "AB") from a column number.
std::string CellName(int row, int column);
std::string ColumnName(int column);

// The position an "A1" style reference names ("$A$1" is accepted too);
// nothing for text that is not a cell reference.
std::optional<CellPosition> ParseCellName(std::string_view reference);

} // namespace despatchly::office
