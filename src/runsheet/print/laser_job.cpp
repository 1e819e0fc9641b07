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

// Draws the whole run sheet on the engine's target and gives what is to be
// written back; what was drawn is thrown away when drawing fails.
std::vector<LaserLineStamp> DrawRunsheet(gfx::Printers& printers, printing::clsPagePreview& page,
                                         const LaserDrawing& draw) {
    std::vector<LaserLineStamp> stamps;
    DrawnJob job(printers);
    draw(page, stamps);
    job.keep();
    return stamps;
}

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

    const bool previewing = !page.SendToPrinter();
    try {
        std::vector<LaserLineStamp> stamps = DrawRunsheet(place.printers, page, draw);
        page.pEndDoc(1, nullptr);
        // "Print All" in the preview leaves SendToPrinter on: the run sheet
        // is drawn again, now on the printer. Nothing has been written back
        // yet, so the paper reads as the preview did and the lines get the
        // page data of what was printed.
        if (previewing && page.SendToPrinter()) {
            stamps = DrawRunsheet(place.printers, page, draw);
            page.pEndDoc(1, nullptr);
        }
        // Previewed pages count as printed once the window has shown them;
        // printed ones once the printer has taken them.
        WriteLaserStamps(*common::gMainConnection, stamps);
    } catch (const TooManyLaserPages& refused) {
        place.app.msgBox(refused.what(), ui::MsgIcon::Exclamation, common::gCompanyName);
        return LaserJobOutcome::Refused;
    }
    return LaserJobOutcome::Done;
}

std::string LaserPrintedAt(const ui::Application& app) {
    return ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app.clock().now()), "dd-MM-yyyy HH:mm:ss");
}

} // namespace despatchly::runsheet
