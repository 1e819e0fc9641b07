#pragma once

// The laser print of a run sheet just saved on the scanner run sheet
// screen. The laser run sheet print window installs it; a build without
// that window has none, and the save tells the user so.

#include "platform/db/value.h"

#include <cstdint>
#include <functional>
#include <string>

namespace despatchly::ui {
class Application;
}

namespace despatchly::runsheet {

struct ScannerLaserPrint {
    db::DateTime runsheetDate;
    std::int64_t runsheetNo = 0;
    std::string areaName;
    std::string staff;
    std::string createdText;  // printed after the entering user
    std::string vehicleType;
};

// Prints the run sheet's lines straight away with the current printer
// settings (no set-up window first). The save has already given the lines
// print status 1, so this is their first print all the same. Errors are
// thrown to the caller.
using ScannerLaserPrinter = std::function<void(ui::Application& app, const ScannerLaserPrint& print)>;

// Installs the print (an empty function removes it).
void SetScannerLaserPrinter(ScannerLaserPrinter printer);
const ScannerLaserPrinter& InstalledScannerLaserPrinter();

} // namespace despatchly::runsheet
