/*
 * Converts between zero-based cell positions and "A1" style names, whose rows and columns count
 * from 1.
 */
#include "platform/office/cell_reference.h"

#include <cstddef>

namespace despatchly::office {

std::string ColumnName(int column) {
    std::string letters;
    // The letters are digits from 1 to 26 with no zero, hence the n - 1. Column 25 gives "Z", 26
    // gives "AA" and 27 gives "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

std::string CellName(int row, int column) {
    return ColumnName(column) + std::to_string(row + 1);
}

std::optional<CellPosition> ParseCellName(std::string_view reference) {
    std::size_t i = 0;
    if (i < reference.size() && reference[i] == '$')
        ++i;
    long column = 0;
    const std::size_t lettersStart = i;
    // A fourth letter is left for the digit loop, which then finds no digit and fails the
    // reference.
    for (; i < reference.size() && i - lettersStart < 3; ++i) {
        char c = reference[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z')
            break;
        column = column * 26 + (c - 'A' + 1);
    }
    if (i == lettersStart)
        return std::nullopt;
    if (i < reference.size() && reference[i] == '$')
        ++i;
    long row = 0;
    const std::size_t digitsStart = i;
    for (; i < reference.size() && i - digitsStart < 7; ++i) {
        const char c = reference[i];
        if (c < '0' || c > '9')
            break;
        row = row * 10 + (c - '0');
    }
    // Three letters can reach past the last column, XFD = 16384, so the value is checked too. An
    // eighth digit or trailing text leaves i short of the end.
    if (i == digitsStart || i != reference.size() || row < 1 || row > 1048576 || column > 16384)
        return std::nullopt;
    return CellPosition{static_cast<int>(row - 1), static_cast<int>(column - 1)};
}

} // namespace despatchly::office
