/*
 * Gives a previewed document its own temporary folder and clears it away again. begin makes the
 * folder, file builds page paths in it, written notes which pages exist, and remove deletes just
 * those; begin and the destructor both call remove.
 */
#include "printing/preview_pages.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace despatchly::printing {

std::filesystem::path previewTempRoot() {
    if (const char* temp = std::getenv("TEMP"); temp && *temp) return temp;
    std::error_code error;
    std::filesystem::path system = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path() : system;
}

PreviewPages::~PreviewPages() { remove(); }

bool PreviewPages::begin() {
    remove();
    std::error_code error;
    const std::filesystem::path root = previewTempRoot();
    if (root.empty()) return false;
    std::filesystem::create_directories(root, error);
    // mkdtemp replaces the six X characters in place, so pattern must be a writable string and
    // holds the real folder name only after the call.
    std::string pattern = (root / "despatchly-preview-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return false;
    folder_ = pattern;
    return true;
}

std::filesystem::path PreviewPages::file(int pageIndex) const {
    if (folder_.empty()) return {};
    return folder_ / ("PPview" + std::to_string(pageIndex) + ".bmp");
}

void PreviewPages::written(int pageIndex) {
    if (std::ranges::find(pages_, pageIndex) == pages_.end()) pages_.push_back(pageIndex);
}

void PreviewPages::remove() {
    if (folder_.empty()) return;
    std::error_code error;
    // file() builds its path from folder_, so folder_ may be cleared only after this loop.
    for (const int page : pages_) std::filesystem::remove(file(page), error);
    // Only an empty folder goes; anything someone else put there stays.
    std::filesystem::remove(folder_, error);
    pages_.clear();
    folder_.clear();
}

} // namespace despatchly::printing
