/*
 * Connects each run sheet entry screen's form name to a factory in the shell's screen registry.
 * Registering builds no form: a factory makes a new one, owned by whoever receives the pointer,
 * from the context it is called with.
 */
#include "runsheet/entry/scanner_runsheet_screens.h"

#include "runsheet/entry/frm_computer_runsheet.h"
#include "runsheet/entry/frm_manual_runsheet.h"
#include "runsheet/entry/frm_pickup_runsheet.h"
#include "runsheet/entry/frm_scanner_manual_runsheet.h"
#include "runsheet/entry/frm_scanner_party.h"
#include "runsheet/entry/frm_scanner_runsheet.h"
#include "shell/screen_registry.h"

namespace despatchly::runsheet {

// The names are plain strings that the compiler does not check against the classes, so renaming a
// class leaves its key as it was.
void RegisterRunsheetEntryScreens() {
    shell::ScreenRegistry::Register("frmScannerRunSheet", [](shell::ScreenContext& context) {
        return std::make_unique<frmScannerRunSheet>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmScannerParty", [](shell::ScreenContext& context) {
        return std::make_unique<frmScannerParty>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmScannerManualRunSheet", [](shell::ScreenContext& context) {
        return std::make_unique<frmScannerManualRunSheet>(context.app, context.programFolder);
    });
    // Alone among these factories, this one also passes the context's printers to its form.
    shell::ScreenRegistry::Register("frmComputerRunSheet", [](shell::ScreenContext& context) {
        return std::make_unique<frmComputerRunSheet>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmManualRunSheet", [](shell::ScreenContext& context) {
        return std::make_unique<frmManualRunSheet>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmPickupRunsheet", [](shell::ScreenContext& context) {
        return std::make_unique<frmPickupRunsheet>(context.app, context.programFolder);
    });
}

} // namespace despatchly::runsheet
