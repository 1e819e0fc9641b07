#pragma once

#include <filesystem>
#include <string>

#include "platform/gfx/printers.h"

namespace despatchly::ui {
class Application;
}

namespace despatchly::printing {

// Puts the station's configuration to the program's printers: the PDF
// printer writes into `pdfFolder`, the station's printer becomes current
// when the system has no default printer and it is installed, and the first
// print that still falls back to the PDF printer tells the user, once, in a
// message box, which printer took it and where its file is.
void UseStationPrinters(ui::Application& app, gfx::Printers& printers, const std::string& stationPrinter,
                        const std::filesystem::path& pdfFolder);

// The message of that box.
std::string FallbackMessage(const std::string& wanted, const std::filesystem::path& file);

} // namespace despatchly::printing
