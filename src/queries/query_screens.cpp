#include "queries/query_screens.h"

#include <memory>

#include "queries/frm_manifest_query.h"
#include "queries/frm_run_query.h"
#include "shell/screen_registry.h"

namespace despatchly::queries {

void RegisterQueryScreens() {
    shell::ScreenRegistry::Register("frmRunQuery", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmRunQuery>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmManifestQuery",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmManifestQuery>(context.app, context.printers,
                                                                                  context.programFolder);
                                    });
}

} // namespace despatchly::queries
