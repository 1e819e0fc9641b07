#include "runsheet/closing/closing_screens.h"

#include "runsheet/closing/frm_drs_entry.h"
#include "runsheet/closing/frm_drs_time_entry.h"
#include "shell/screen_registry.h"

namespace despatchly::runsheet {

void RegisterClosingScreens() {
    shell::ScreenRegistry::Register("frmDRS_TimeEntry", [](shell::ScreenContext& context) {
        return std::make_unique<frmDRS_TimeEntry>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmDRSEntry", [](shell::ScreenContext& context) {
        return std::make_unique<frmDRSEntry>(context.app, context.programFolder);
    });
}

} // namespace despatchly::runsheet
