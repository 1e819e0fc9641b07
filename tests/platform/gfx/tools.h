#pragma once

#include <filesystem>
#include <string>

namespace despatchly::gfx::tools {

// Runs a command line and gives back its standard output; `status` gets
// the exit status. Arguments are quoted by quote().
std::string run(const std::string& command, int* status = nullptr);
std::string quote(const std::filesystem::path& path);

// What zbarimg reads from an image ("CODE-128:..." lines), or empty.
std::string decodeBarcodes(const std::filesystem::path& image);

} // namespace despatchly::gfx::tools
