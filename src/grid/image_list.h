#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/picture.h"

namespace despatchly::grid {

// Images a grid's cells and rows show, numbered from 1 in the order added,
// each with an optional key.
class ImageList {
public:
    // Every image is drawn at the list's image size, in pixels.
    explicit ImageList(int imageWidth = 16, int imageHeight = 16) : ImageWidth(imageWidth), ImageHeight(imageHeight) {}
    const int ImageWidth;
    const int ImageHeight;

    // The new image's number.
    int add(std::string key, gfx::Picture picture);
    int count() const { return static_cast<int>(images_.size()); }
    // The number of the image with that key (exact match).
    std::optional<int> indexOf(std::string_view key) const;
    // The key of image `number`; empty when it has none or does not exist.
    std::string keyOf(int number) const;
    // Image `number`; null when it does not exist.
    const gfx::Picture* picture(int number) const;

private:
    struct Image {
        std::string key;
        gfx::Picture picture;
    };
    std::vector<Image> images_;
};

} // namespace despatchly::grid
