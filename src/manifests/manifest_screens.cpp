/*
 * Fills the screen registry with one factory per manifest form, keyed by the form's name as text.
 * Registering builds no screen: each lambda captures nothing and makes a new form from the context
 * it is handed when it runs. The names are plain strings, so the compiler does not catch one that
 * differs from what a caller asks for.
 */
#include "manifests/manifest_screens.h"

#include "manifests/frm_inc_hotc_manifest.h"
#include "manifests/frm_inc_manifest_scanner.h"
#include "manifests/frm_inc_mf_scanner.h"
#include "manifests/frm_inc_mf_weight_edit.h"
#include "manifests/frm_in_mf_no_change.h"
#include "manifests/frm_manifest_print.h"
#include "shell/screen_registry.h"

namespace despatchly::manifests {

void RegisterManifestScreens() {
    shell::ScreenRegistry::Register("frmIncManifestScanner", [](shell::ScreenContext& context) {
        return std::make_unique<frmIncManifestScanner>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmIncHOTCManifest", [](shell::ScreenContext& context) {
        return std::make_unique<frmIncHOTCManifest>(context.app, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmIncMFScanner", [](shell::ScreenContext& context) {
        return std::make_unique<frmIncMFScanner>(context.app, context.programFolder);
    });
    // The one form here that also takes the context's printers.
    shell::ScreenRegistry::Register("frmManifestPrint", [](shell::ScreenContext& context) {
        return std::make_unique<frmManifestPrint>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmIncMFWeightEdit", [](shell::ScreenContext& context) {
        return std::make_unique<frmIncMFWeightEdit>(context.app, context.programFolder);
    });
    // Takes the application alone, without the program folder.
    shell::ScreenRegistry::Register("frmInMFNoChange",
                                    [](shell::ScreenContext& context) { return std::make_unique<frmInMFNoChange>(context.app); });
}

} // namespace despatchly::manifests
