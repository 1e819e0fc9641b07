#include "pod/pod_screens.h"

#include "pod/frm_dummy_pod_report.h"
#include "pod/frm_pod_create.h"
#include "shell/screen_registry.h"

namespace despatchly::pod {

void RegisterPodScreens() {
    shell::ScreenRegistry::Register("frmPodCreate", [](shell::ScreenContext& context) {
        return std::make_unique<frmPodCreate>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmDummyPodReport", [](shell::ScreenContext& context) {
        return std::make_unique<frmDummyPodReport>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::pod
