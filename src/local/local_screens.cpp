#include "local/local_screens.h"

#include "local/frm_local_manifest.h"
#include "local/frm_local_misroute_entry.h"
#include "shell/screen_registry.h"

namespace despatchly::local {

void RegisterLocalScreens() {
    shell::ScreenRegistry::Register("frmLocalManifest", [](shell::ScreenContext& context) {
        return std::make_unique<frmLocalManifest>(context.app, context.printers);
    });
    shell::ScreenRegistry::Register("frmLocalMisrouteEntry", [](shell::ScreenContext& context) {
        return std::make_unique<frmLocalMisrouteEntry>(context.app, context.printers);
    });
}

} // namespace despatchly::local
