#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gfx/surface.h"

namespace despatchly::grid {

// The stored properties a host screen keeps for one grid: named values in
// the order they were written. A value equal to the default given with it
// is not written, and a key missing from the bag reads as the default the
// reader gives. Values are texts (Booleans -1 and 0, numbers in decimal) or
// fonts (name, size, bold, italic, underline).
class PropertyBag {
public:
    using Value = std::variant<std::string, gfx::Font>;

    std::string read(std::string_view key, std::string_view missing) const;
    gfx::Font readFont(std::string_view key, const gfx::Font& missing) const;
    // Without a default the value is always written.
    void write(std::string_view key, std::string_view value, std::optional<std::string_view> byDefault = {});
    void writeFont(std::string_view key, const gfx::Font& value);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The keys in the order written.
    std::vector<std::string> keys() const;
    bool empty() const { return entries_.empty(); }

private:
    const Value* find(std::string_view key) const;
    void put(std::string_view key, Value value);

    std::vector<std::pair<std::string, Value>> entries_;
};

} // namespace despatchly::grid
