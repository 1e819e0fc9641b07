#pragma once

#include <filesystem>

#include "platform/gfx/picture.h"

namespace despatchly::printing {

// Writes the picture as a GIF file of at most 256 colours (a palette made
// for the picture). False when the file cannot be written.
bool writeGifFile(const gfx::Picture& picture, const std::filesystem::path& file);

} // namespace despatchly::printing
