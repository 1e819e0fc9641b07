#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/picture.h"

namespace despatchly::ui {
class Control;
}

namespace despatchly::grid {

// A colour value: 0 to 0xFFFFFF is red + 256 * green + 65536 * blue;
// 0x80000000 + n stands for system colour n.
using ColorValue = std::uint32_t;

// Bits of a row's flags word.
namespace row_flag {
constexpr int Checked = 2;
constexpr int Selected = 4;
constexpr int Changed = 8;
constexpr int New = 256;
constexpr int Locked = 512;
} // namespace row_flag

// Bits of a cell's (and a column's default) flags word. In a progress-bar
// column the whole word is the progress value instead.
namespace cell_flag {
constexpr int Checked = 2;
constexpr int Changed = 8;
constexpr int Bold = 16;
constexpr int Italic = 32;
constexpr int Underline = 64;
constexpr int WordWrap = 128;
} // namespace cell_flag

// What a column holds; the numbers are the ones hosts pass to AddColumn.
namespace data_type {
constexpr int Text = 0;
constexpr int Number = 1;
constexpr int Date = 2;
constexpr int CheckBox = 3;
constexpr int ProgressBar = 4;
constexpr int Custom = 5;
constexpr int Button = 6;
} // namespace data_type

// Bits of a column's move-control word: what the grid sets on the column's
// bound editor control when it places it.
namespace move_control {
constexpr int Height = 1;
constexpr int Width = 2;
constexpr int Left = 4;
constexpr int Top = 8;
} // namespace move_control

// A control a host attaches to a column as its editor; the grid keeps only
// the reference.
using BoundControl = ui::Control;

struct ColumnRecord {
    BoundControl* boundControl = nullptr;
    double width = 0;    // in the grid's scale units
    int pixelWidth = 0;
    int left = 0;        // pixel x of the left edge, from the column layout
    int alignment = 4;   // text-drawing flags: 0/1/2 left/centre/right + 0/4/8 top/middle/bottom
    int imageAlignment = 4;
    int sortState = 0;
    int dataType = data_type::Text;
    int flags = 0;       // default flags of new cells
    int moveControl = 0;
    bool visible = true;
    std::string caption;
    std::string format;
    std::string inputFilter;
    std::string tag;
    bool locked = false;
};

struct CellRecord {
    int alignment = 0;
    std::int32_t formatIndex = -1; // entry in the cell format table; -1 before it has one
    int flags = 0;
    std::string text;
    std::string tag;
    const gfx::Picture* picture = nullptr; // owned by the host
};

struct RowRecord {
    int height = 0; // pixels
    int image = 0;  // > 0 image number, -n image n chosen by key, 0 none
    std::int32_t rowData = 0;
    int flags = 0;
    std::string tag;
    bool groupHeader = false;
    bool visible = true;
    std::vector<CellRecord> cells;
};

// Per column: whether the totals line shows the average, and its caption.
struct TotalsLineSetting {
    bool showAverage = false;
    std::string caption;
};

// flags | mask when on, flags & ~mask when off.
constexpr int SetFlag(int flags, int mask, bool on) { return on ? (flags | mask) : (flags & ~mask); }

} // namespace despatchly::grid
