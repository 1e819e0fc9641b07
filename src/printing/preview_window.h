#pragma once

#include <functional>
#include <memory>

namespace despatchly::ui {
class Form;
}

namespace despatchly::printing {

class clsPagePreview;
class PreviewPages;

// A scroll bar's range and steps.
struct PreviewScrollBar {
    int max = 0;
    int min = 0;
    int smallChange = 0;
    int largeChange = 0;
};

// What the engine prepares in the preview window when a previewed document
// starts: the size of the page view (twips) and its scroll bars.
struct PreviewLayout {
    double canvasWidthTwips = 0;
    double canvasHeightTwips = 0;
    PreviewScrollBar vertical;
    PreviewScrollBar horizontal;
};

// The preview window as the engine uses it. The engine loads it (without
// showing it) when a previewed document starts, and shows it over the page
// files when the document ends; the window reads and sets the engine's
// SendToPrinter, Orientation and ReportTitle, and removes the page files
// (PreviewPages::remove) when it closes.
class PagePreviewWindow {
public:
    virtual ~PagePreviewWindow() = default;

    virtual void load(const PreviewLayout& layout) = 0;
    // `pageNumber` is the index of the last page (pages less one); modal 1
    // returns only once the window has closed.
    virtual void show(clsPagePreview& engine, PreviewPages& pages, int pageNumber, int modal,
                      ui::Form* owner) = 0;
};

// Makes the window for a previewed document; none in a program without one.
using PreviewWindowFactory = std::function<std::unique_ptr<PagePreviewWindow>()>;

} // namespace despatchly::printing
