#include "nondelivery/frm_non_del_received.h"
#include "nondelivery/frm_non_del_received_report.h"
#include "shell/screen_registry.h"

namespace despatchly::nondelivery {

void RegisterReceivingScreens() {
    shell::ScreenRegistry::Register("frmBranchNonDelvyEntry", [](shell::ScreenContext& context) {
        return std::make_unique<frmBranchNonDelvyEntry>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmBranchNonDelvyReport", [](shell::ScreenContext& context) {
        return std::make_unique<frmBranchNonDelvyReport>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::nondelivery
