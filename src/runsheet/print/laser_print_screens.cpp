/*
 * Registers two laser print windows by name and hands the entry side a callback that prints a
 * saved run sheet through one of them. The callback looks its window up under the same registered
 * name, so registration has to run before the first saved print.
 */
#include "runsheet/print/laser_print_screens.h"

#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/print/frm_manual_rs_print.h"
#include "runsheet/print/frm_runsheet_new_print.h"
#include "shell/screen_registry.h"

#include <stdexcept>

namespace despatchly::runsheet {

namespace {

constexpr const char* kFormName = "frmRunsheetNewPrint";

void printSavedScannerRunsheet(ui::Application& app, const SavedRunsheetPrint& saved) {
    auto* window = dynamic_cast<frmRunsheetNewPrint*>(shell::Screens::Of(app).load(kFormName));
    if (!window) throw std::logic_error("The laser run sheet print screen is not registered");
    // Set before any report call, because the saved sheet goes straight to paper.
    window->Preview_Status(false);
    const LaserRunsheet runsheet{saved.runsheetDate, saved.runsheetNo, saved.areaName,
                                 saved.staff,        saved.createdText, saved.vehicleType};
    // The switch has no default, so a layout outside these three prints nothing and raises no
    // error.
    switch (saved.layout) {
    case LaserLayout::Party: window->RunReport_Party_Print_Laser(runsheet); break;
    case LaserLayout::Cod: window->RunReport_COD_Print_Laser(runsheet); break;
    case LaserLayout::Scanner: window->RunReport_Print_Scanner_LASER(runsheet); break;
    }
}

} // namespace

void RegisterLaserPrintScreens() {
    shell::ScreenRegistry::Register(kFormName, [](shell::ScreenContext& context) {
        return std::make_unique<frmRunsheetNewPrint>(context.app, context.printers);
    });
    shell::ScreenRegistry::Register("frmManualRSPrint", [](shell::ScreenContext& context) {
        return std::make_unique<frmManualRSPrint>(context.app, context.printers);
    });
    SetSavedRunsheetPrinter(printSavedScannerRunsheet);
}

} // namespace despatchly::runsheet
