#pragma once

// The pages of a report's print file: text with a form feed between pages.

#include <filesystem>
#include <string>
#include <vector>

namespace despatchly::testing {

using PrintedPages = std::vector<std::vector<std::string>>;

// Each page's lines that are not empty.
PrintedPages ReadPrintFile(const std::filesystem::path& file);

} // namespace despatchly::testing
