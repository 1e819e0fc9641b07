#pragma once

#include <filesystem>
#include <vector>

namespace despatchly::printing {

// The page image files of one previewed document: "PPview<k>.bmp" for the
// page of index k (from 0), in a folder of its own that is made with a
// unique name under $TEMP (else the system's temporary folder) when the
// document starts. Only files written through this object are ever
// deleted, and the folder with them once it is empty.
class PreviewPages {
public:
    PreviewPages() = default;
    ~PreviewPages();
    PreviewPages(const PreviewPages&) = delete;
    PreviewPages& operator=(const PreviewPages&) = delete;

    // Removes the files of an earlier document and makes a new folder; false
    // when no folder could be made (the pages are then simply missing).
    bool begin();

    // Empty before begin() or when no folder could be made.
    const std::filesystem::path& folder() const { return folder_; }
    // Where the page of that index is (or would be) kept.
    std::filesystem::path file(int pageIndex) const;
    // Records that the page file was written.
    void written(int pageIndex);
    // Page indexes whose files were written, in the order they were written.
    const std::vector<int>& pages() const { return pages_; }

    // Deletes the files written here and the folder when nothing else is in
    // it. Missing files are no error.
    void remove();

private:
    std::filesystem::path folder_;
    std::vector<int> pages_;
};

// The temporary folder page images go under: $TEMP, else the system's;
// empty when there is none.
std::filesystem::path previewTempRoot();

} // namespace despatchly::printing
