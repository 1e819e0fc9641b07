/*
 * Stores images in the order added, so image n sits at index n - 1.
 */
#include "grid/image_list.h"

namespace despatchly::grid {

int ImageList::add(std::string key, gfx::Picture picture) {
    images_.push_back({std::move(key), std::move(picture)});
    return count();
}

// With duplicate keys the first image added wins.
std::optional<int> ImageList::indexOf(std::string_view key) const {
    for (std::size_t i = 0; i < images_.size(); ++i)
        if (images_[i].key == key) return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::string ImageList::keyOf(int number) const {
    return number >= 1 && number <= count() ? images_[static_cast<std::size_t>(number) - 1].key : std::string();
}

// Points into the vector, so a later add may leave it dangling.
const gfx::Picture* ImageList::picture(int number) const {
    return number >= 1 && number <= count() ? &images_[static_cast<std::size_t>(number) - 1].picture : nullptr;
}

} // namespace despatchly::grid
