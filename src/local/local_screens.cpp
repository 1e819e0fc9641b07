/*
 * Ties the screen names of the local registers to factories that build the forms. Each factory
 * captures nothing and takes what its form needs from the context at the time it is called, so
 * registering creates no form.
 */
#include "local/local_screens.h"

#include "local/frm_imf_misroute_entry.h"
#include "local/frm_lm_entry.h"
#include "local/frm_local_manifest.h"
#include "local/frm_local_manifest_report.h"
#include "local/frm_local_misroute_entry.h"
#include "shell/screen_registry.h"

namespace despatchly::local {

// The forms differ in what they need: the report and frmLMEntry also take the program folder, and
// frmIMF_Misroute_Entry takes the application alone.
void RegisterLocalScreens() {
    shell::ScreenRegistry::Register("frmLocalManifest", [](shell::ScreenContext& context) {
        return std::make_unique<frmLocalManifest>(context.app, context.printers);
    });
    shell::ScreenRegistry::Register("frmLocalMisrouteEntry", [](shell::ScreenContext& context) {
        return std::make_unique<frmLocalMisrouteEntry>(context.app, context.printers);
    });
    shell::ScreenRegistry::Register("frmLocalManifestReport", [](shell::ScreenContext& context) {
        return std::make_unique<frmLocalManifestReport>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmIMF_Misroute_Entry", [](shell::ScreenContext& context) {
        return std::make_unique<frmIMF_Misroute_Entry>(context.app);
    });
    shell::ScreenRegistry::Register("frmLMEntry", [](shell::ScreenContext& context) {
        return std::make_unique<frmLMEntry>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::local
