#pragma once

// One laser run sheet print job, from the set-up to the end of the
// document, around the drawing of a layout.

#include "runsheet/print/laser_lines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace despatchly::gfx {
class Printers;
}
namespace despatchly::printing {
class clsPagePreview;
class PrinterSetUpScreen;
}
namespace despatchly::ui {
class Application;
}

namespace despatchly::runsheet {

// The six values every laser layout is given.
struct LaserRunsheet {
    db::DateTime dtmRSDate;
    std::int64_t lngRSNo = 0;
    std::string strRSArea;
    std::string strRSStaff;
    std::string strCreateDate;  // printed after the entering user
    std::string strVehicleType;
};

// Where a job's pages go and who it asks.
struct LaserJobPlace {
    ui::Application& app;
    gfx::Printers& printers;
    printing::PrinterSetUpScreen& setUp;
    bool preview = false;  // the printer set-up window first (Preview or Print there)
};

// Draws a layout's pages on the engine (the document not yet started) and
// gives what is to be written back to the lines it drew.
using LaserDrawing = std::function<void(printing::clsPagePreview& page, std::vector<LaserLineStamp>& stamps)>;

enum class LaserJobOutcome { Cancelled, Refused, Done };

// A fresh engine in gPrintPreview; with `preview` the printer set-up window
// first, and nothing happens (the engine released) when it was cancelled.
// Then the layout draws portrait pages, and the document ends: to the
// printer, or in the preview window; "Print All" there draws the run sheet
// once more on the current printer. The lines' page data is written once,
// after the last drawing: when the preview window has closed, or once the
// printer has taken the job. A run sheet refused for its page count (the
// user is told why) or a job that fails part way leaves the lines as they
// were and the printer without the job. Database and printer errors reach
// the caller.
LaserJobOutcome RunLaserJob(const LaserJobPlace& place, const LaserDrawing& draw);

// The PC's date and time as the layouts' "Entered By :" lines show it.
std::string LaserPrintedAt(const ui::Application& app);

} // namespace despatchly::runsheet
