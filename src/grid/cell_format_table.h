#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grid/grid_records.h"

namespace despatchly::grid {

// The look a cell shares with every other cell of the same combination.
struct CellFormat {
    ColorValue backColor = 0;
    ColorValue foreColor = 0;
    std::string fontName;
    bool handPointer = false;
    std::int32_t referenceCount = 0; // cells naming the entry; 0 = free
    int image = 0;
};

// Which attribute ApplyCellFormat changes; the numbers are the grid's own.
enum class FormatKind { BackColor = 1, ForeColor = 4, Image = 8, FontName = 16, HandPointer = 256 };

// The formats cells share by index, so a large grid holds only its distinct
// combinations. It grows ten entries at a time; an entry whose last cell
// left it stays and is the first one a new combination takes.
class CellFormats {
public:
    CellFormats() { reset(); }
    // A single zeroed entry 0.
    void reset() { entries_.assign(1, CellFormat{}); }

    std::size_t size() const { return entries_.size(); }
    const CellFormat& at(std::int32_t index) const { return entries_.at(static_cast<std::size_t>(index)); }

    // The entry for `wanted` (reference counts ignored): the first equal
    // entry, else the first free one (filled), else ten new entries of which
    // the first is filled. Moves one reference from `current` (-1: none) to
    // the result.
    std::int32_t share(std::int32_t current, const CellFormat& wanted);
    // One cell no longer names the entry.
    void release(std::int32_t index);

private:
    std::vector<CellFormat> entries_;
};

} // namespace despatchly::grid
