/*
 * Enters the closing and correction screens in the screen registry, each under its form name with
 * a function that builds it. No form exists until such a function is called with a context, and
 * each call makes a new one that belongs to the caller.
 */
#include "runsheet/closing/closing_screens.h"

#include "runsheet/closing/frm_drs_entry.h"
#include "runsheet/closing/frm_drs_time_entry.h"
#include "runsheet/closing/frm_misroute_close.h"
#include "runsheet/closing/frm_mobile_no_update.h"
#include "runsheet/closing/frm_nd_reason_update.h"
#include "runsheet/closing/frm_run_close.h"
#include "runsheet/closing/frm_runsheet_close.h"
#include "shell/screen_registry.h"

namespace despatchly::runsheet {

// Unlike the run sheet reports, these forms are given only the application and the program folder,
// no printers.
void RegisterClosingScreens() {
    shell::ScreenRegistry::Register("frmDRS_TimeEntry", [](shell::ScreenContext& context) {
        return std::make_unique<frmDRS_TimeEntry>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmDRSEntry", [](shell::ScreenContext& context) {
        return std::make_unique<frmDRSEntry>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmND_Reason_Update", [](shell::ScreenContext& context) {
        return std::make_unique<frmND_Reason_Update>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmMobileNoUpdate", [](shell::ScreenContext& context) {
        return std::make_unique<frmMobileNoUpdate>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmMisrouteClose", [](shell::ScreenContext& context) {
        return std::make_unique<frmMisrouteClose>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmRunClose", [](shell::ScreenContext& context) {
        return std::make_unique<frmRunClose>(context.app, context.programFolder);
    });
    // This form has no header named after it in the list above; its class comes in with one of the
    // other closing headers, so take care when removing an include.
    shell::ScreenRegistry::Register("frmCompRunClose", [](shell::ScreenContext& context) {
        return std::make_unique<frmCompRunClose>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmRunsheetClose", [](shell::ScreenContext& context) {
        return std::make_unique<frmRunsheetClose>(context.app, context.programFolder);
    });
}

} // namespace despatchly::runsheet
