#include "local/local_screens.h"

#include "local/frm_local_manifest.h"
#include "shell/screen_registry.h"

namespace despatchly::local {

void RegisterLocalScreens() {
    shell::ScreenRegistry::Register("frmLocalManifest", [](shell::ScreenContext& context) {
        return std::make_unique<frmLocalManifest>(context.app, context.printers);
    });
}

} // namespace despatchly::local
