#include "printing/print_preview_module.h"

#include <stdexcept>

namespace despatchly::printing {

namespace {

struct Services {
    gfx::Printers* printers = nullptr;
    PreviewWindowFactory previewWindow;
};

Services& services() {
    static Services installed;
    return installed;
}

} // namespace

void InstallPrintPreviewServices(gfx::Printers& printers, PreviewWindowFactory previewWindow) {
    services() = Services{&printers, std::move(previewWindow)};
}

std::unique_ptr<clsPagePreview>& gPrintPreview() {
    static std::unique_ptr<clsPagePreview> instance;
    return instance;
}

clsPagePreview& NewPrintPreview() {
    const Services& installed = services();
    if (!installed.printers) throw std::logic_error("The print preview services are not installed");
    clsPagePreview::Options options;
    options.previewWindow = installed.previewWindow;
    // The old instance goes first, so its page files are gone before the new
    // job starts.
    gPrintPreview().reset();
    gPrintPreview() = std::make_unique<clsPagePreview>(*installed.printers, std::move(options));
    // A cancel belongs to the job whose set-up window was cancelled: a job
    // that shows no window must not be dropped by an earlier one's cancel.
    gPrintSetupCancelled() = false;
    return *gPrintPreview();
}

bool& gPrintSetupCancelled() {
    static bool cancelled = false;
    return cancelled;
}

} // namespace despatchly::printing
