#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::grid {

class CellGrid;

// A property the host form's property bag keeps for a grid: its key, the
// value a newly placed grid starts with, the value read when the bag lacks
// the key, and whether it is written even when it equals its default.
// Values are in their stored text form: Booleans -1 and 0, colours and
// numbers in decimal; an empty default for a font is the container's font.
struct PersistedProperty {
    std::string_view key;
    std::string_view newDefault;
    std::string_view missingDefault;
    bool alwaysWritten = false;
    // The grid's current value in the same text form.
    std::function<std::string(const CellGrid&)> read;
    // Stores a read value straight into the grid's state: no setter runs.
    std::function<void(CellGrid&, std::string_view)> assign{};
};

const std::vector<PersistedProperty>& PersistedProperties();

} // namespace despatchly::grid
