#include "runsheet/entry/laser_print_hook.h"

namespace despatchly::runsheet {

namespace {

ScannerLaserPrinter& installed() {
    static ScannerLaserPrinter printer;
    return printer;
}

} // namespace

void SetScannerLaserPrinter(ScannerLaserPrinter printer) { installed() = std::move(printer); }

const ScannerLaserPrinter& InstalledScannerLaserPrinter() { return installed(); }

} // namespace despatchly::runsheet
