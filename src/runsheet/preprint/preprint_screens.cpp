/*
 * Ties six form names to factories in the screen registry, so that a screen can be opened by name
 * without its caller knowing the class. Each factory builds a new screen from the context it is
 * handed and captures nothing. The names are plain strings that the compiler does not check
 * against the classes, so a renamed class leaves its registered name as it was.
 */
#include "runsheet/preprint/preprint_screens.h"

#include "runsheet/preprint/frm_bar_code_scan.h"
#include "runsheet/preprint/frm_missing_no_entry.h"
#include "runsheet/preprint/frm_rs_print.h"
#include "runsheet/preprint/frm_runsheet_bar_code.h"
#include "runsheet/preprint/frm_runsheet_no_preprint.h"
#include "runsheet/preprint/frm_runsheet_report_preprint.h"
#include "shell/screen_registry.h"

namespace despatchly::runsheet {

void RegisterPreprintScreens() {
    // The two screens built with `context.printers` are this one and frmRunsheetReportPreprint;
    // the others take the application and the program folder alone.
    shell::ScreenRegistry::Register("frmRSPrint", [](shell::ScreenContext& context) {
        return std::make_unique<frmRSPrint>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmRunsheetBarCode", [](shell::ScreenContext& context) {
        return std::make_unique<frmRunsheetBarCode>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmBarCode_Scan", [](shell::ScreenContext& context) {
        return std::make_unique<frmBarCode_Scan>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmRunsheetNoPreprint", [](shell::ScreenContext& context) {
        return std::make_unique<frmRunsheetNoPreprint>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmRunsheetReportPreprint", [](shell::ScreenContext& context) {
        return std::make_unique<frmRunsheetReportPreprint>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmMissingNoEntry", [](shell::ScreenContext& context) {
        return std::make_unique<frmMissingNoEntry>(context.app, context.programFolder);
    });
}

} // namespace despatchly::runsheet
