/*
 * Builds the notice shown when a print falls back to the PDF printer, and sets up the printers
 * from the station's settings with a callback that shows it.
 */
#include "printing/station_printers.h"

#include "platform/gfx/pdf_printer.h"
#include "platform/ui/application.h"

namespace despatchly::printing {

std::string FallbackMessage(const std::string& wanted, const std::filesystem::path& file) {
    const std::string why = wanted.empty() ? "No printer is set up for this PC"
                                           : "The printer \"" + wanted + "\" is not installed on this PC";
    return why + ", so this print went to the PDF printer.\n\nIts file is " + file.string() +
           "\n\nThe PDF printer keeps its files in " + file.parent_path().string() + ".";
}

void UseStationPrinters(ui::Application& app, gfx::Printers& printers, const std::string& stationPrinter,
                        const std::filesystem::path& pdfFolder) {
    // An empty path leaves the PDF printer's folder as it was.
    if (!pdfFolder.empty()) printers.pdf().setFolder(pdfFolder);
    printers.setStationPrinter(stationPrinter);
    // The callback holds a reference to app, so app must outlive every call to it.
    printers.onFallback([&app](const std::string& wanted, const std::filesystem::path& file) {
        app.msgBox(FallbackMessage(wanted, file), ui::MsgIcon::Information);
    });
}

} // namespace despatchly::printing
