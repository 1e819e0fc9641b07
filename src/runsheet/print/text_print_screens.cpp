/*
 * Ties two screen names to factories, so registering builds nothing and a screen is made only when
 * its factory is called with a context; the report screen also takes the context's printers.
 */
#include "runsheet/print/text_print_screens.h"

#include "runsheet/print/frm_runsheet_no_select.h"
#include "runsheet/print/frm_runsheet_report.h"
#include "shell/screen_registry.h"

namespace despatchly::runsheet {

void RegisterTextPrintScreens() {
    shell::ScreenRegistry::Register("frmRunsheetNoSelect", [](shell::ScreenContext& context) {
        return std::make_unique<frmRunsheetNoSelect>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmRunsheetReport", [](shell::ScreenContext& context) {
        return std::make_unique<frmRunsheetReport>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::runsheet
