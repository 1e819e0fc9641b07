/*
 * Puts the POD screens into the shell's screen registry, each as a form name paired with a
 * function that builds the form. The application, printers and program folder come from the
 * ScreenContext passed to that function, and the new form is handed over to the caller as a
 * unique_ptr.
 */
#include "pod/pod_screens.h"

#include "pod/frm_dummy_pod_report.h"
#include "pod/frm_empty_pod_print.h"
#include "pod/frm_pod_create.h"
#include "pod/frm_pod_update.h"
#include "pod/frm_ret_pod_check_entry.h"
#include "pod/frm_return_pod_check.h"
#include "shell/screen_registry.h"

namespace despatchly::pod {

void RegisterPodScreens() {
    shell::ScreenRegistry::Register("frmPodCreate", [](shell::ScreenContext& context) {
        return std::make_unique<frmPodCreate>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmDummyPodReport", [](shell::ScreenContext& context) {
        return std::make_unique<frmDummyPodReport>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmEmptyPODPrint", [](shell::ScreenContext& context) {
        return std::make_unique<frmEmptyPODPrint>(context.app, context.printers);
    });
    shell::ScreenRegistry::Register("frmPODUpdate", [](shell::ScreenContext& context) {
        return std::make_unique<frmPODUpdate>(context.app, context.printers, context.programFolder);
    });
    // This form and the next show the same caption, so the registered name is what tells them
    // apart. Neither takes the printers.
    shell::ScreenRegistry::Register("frmRetPODCheckEntry", [](shell::ScreenContext& context) {
        return std::make_unique<frmRetPODCheckEntry>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmReturnPODCheck", [](shell::ScreenContext& context) {
        return std::make_unique<frmReturnPODCheck>(context.app, context.programFolder);
    });
}

} // namespace despatchly::pod
