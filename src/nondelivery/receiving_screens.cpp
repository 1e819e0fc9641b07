/*
 * Makes five screens available by form name: one template wraps each screen class in a factory for
 * the shell's registry, and a single function registers them all.
 */
#include "nondelivery/reprint_receiving_screens.h"

#include "nondelivery/frm_non_del_received.h"
#include "nondelivery/frm_non_del_received_report.h"
#include "nondelivery/frm_non_delivery_reprint.h"
#include "nondelivery/letters/frm_misroute_letter.h"
#include "nondelivery/letters/frm_misroute_reprint.h"
#include "shell/screen_registry.h"

namespace despatchly::nondelivery {

namespace {

template <class Screen>
void registerScreen(const char* formName) {
    // Registering builds no form; the lambda constructs the screen when it is called, so Screen
    // needs a constructor taking these three arguments.
    shell::ScreenRegistry::Register(formName, [](shell::ScreenContext& context) {
        return std::make_unique<Screen>(context.app, context.printers, context.programFolder);
    });
}

} // namespace

void RegisterReprintAndReceivingScreens() {
    registerScreen<frmNonDeliveryReprint>("frmNonDeliveryReprint");
    registerScreen<frmNormalNonDelReprint>("frmNormalNonDelReprint");
    registerScreen<frmMisrouteLetter>("frmMisrouteLetter");
    registerScreen<frmBranchNonDelvyEntry>("frmBranchNonDelvyEntry");
    registerScreen<frmBranchNonDelvyReport>("frmBranchNonDelvyReport");
}

} // namespace despatchly::nondelivery
