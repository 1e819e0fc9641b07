#include "runsheet/print/laser_job.h"

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "printing/frm_printer_setup.h"
#include "printing/page_preview.h"
#include "printing/print_preview_module.h"
#include "runsheet/print/laser_fields.h"

#include <chrono>

namespace despatchly::runsheet {

namespace {

// Throws away what was drawn: the printer's job, or the preview pages with
// the engine.
class DrawnJob {
public:
    explicit DrawnJob(gfx::Printers& printers)
        : printer_(printers.current()), scaleMode_(printer_.scaleMode()) {}
    ~DrawnJob() {
        if (!kept_) abandon();
    }
    DrawnJob(const DrawnJob&) = delete;
    DrawnJob& operator=(const DrawnJob&) = delete;

    void keep() { kept_ = true; }

private:
    void abandon() {
        auto& engine = printing::gPrintPreview();
        if (engine && engine->SendToPrinter()) {
            printer_.killDoc();
            printer_.setScaleMode(scaleMode_);
        }
        engine.reset();
    }

    gfx::Printer& printer_;
    gfx::ScaleMode scaleMode_;
    bool kept_ = false;
};

} // namespace

LaserJobOutcome RunLaserJob(const LaserJobPlace& place, const LaserDrawing& draw) {
    printing::NewPrintPreview();
    if (place.preview) place.setUp.show();
    if (printing::gPrintSetupCancelled()) {
        printing::gPrintPreview().reset();
        return LaserJobOutcome::Cancelled;
    }
    printing::clsPagePreview& page = *printing::gPrintPreview();
    page.Orientation(1);

    std::vector<LaserLineStamp> stamps;
    try {
        DrawnJob job(place.printers);
        draw(page, stamps);
        // Previewed pages count as printed once they show; printed ones once
        // the printer has taken them.
        if (!page.SendToPrinter()) WriteLaserStamps(*common::gMainConnection, stamps);
        job.keep();
    } catch (const TooManyLaserPages& refused) {
        place.app.msgBox(refused.what(), ui::MsgIcon::Exclamation, common::gCompanyName);
        return LaserJobOutcome::Refused;
    }
    const bool toPrinter = page.SendToPrinter();
    page.pEndDoc(1, nullptr);
    if (toPrinter) WriteLaserStamps(*common::gMainConnection, stamps);
    return LaserJobOutcome::Done;
}

std::string LaserPrintedAt(const ui::Application& app) {
    return ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app.clock().now()), "dd-MM-yyyy HH:mm:ss");
}

} // namespace despatchly::runsheet
