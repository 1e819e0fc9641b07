#include "grid/property_bag.h"

namespace despatchly::grid {

const PropertyBag::Value* PropertyBag::find(std::string_view key) const {
    for (const auto& [name, value] : entries_)
        if (name == key) return &value;
    return nullptr;
}

void PropertyBag::put(std::string_view key, Value value) {
    for (auto& [name, stored] : entries_)
        if (name == key) {
            stored = std::move(value);
            return;
        }
    entries_.emplace_back(std::string(key), std::move(value));
}

std::string PropertyBag::read(std::string_view key, std::string_view missing) const {
    const Value* value = find(key);
    if (const auto* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
    return std::string(missing);
}

gfx::Font PropertyBag::readFont(std::string_view key, const gfx::Font& missing) const {
    const Value* value = find(key);
    if (const auto* font = value ? std::get_if<gfx::Font>(value) : nullptr) return *font;
    return missing;
}

void PropertyBag::write(std::string_view key, std::string_view value, std::optional<std::string_view> byDefault) {
    if (byDefault && value == *byDefault) return;
    put(key, std::string(value));
}

void PropertyBag::writeFont(std::string_view key, const gfx::Font& value) { put(key, value); }

std::vector<std::string> PropertyBag::keys() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
}

} // namespace despatchly::grid
