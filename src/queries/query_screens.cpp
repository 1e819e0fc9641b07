#include "queries/query_screens.h"

#include <memory>

#include "queries/frm_branch_wise_conversion.h"
#include "queries/frm_branchwise_convert_text.h"
#include "queries/frm_conversion.h"
#include "queries/frm_manifest_query.h"
#include "queries/frm_run_query.h"
#include "queries/frm_view_file.h"
#include "shell/screen_registry.h"

namespace despatchly::queries {

namespace {

template <class Screen>
void RegisterScreen(const char* formName) {
    shell::ScreenRegistry::Register(formName, [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<Screen>(context.app, context.printers, context.programFolder);
    });
}

// The conversions into upload text files and their viewer.
void RegisterExportScreens() {
    RegisterScreen<frmConversion>("frmConversion");
    RegisterScreen<frmViewFile>("frmViewFile");
    RegisterScreen<frmBranchwiseConvertText>("frmBranchwiseConvertText");
    RegisterScreen<frmBranchWiseConversion>("frmBranchWiseConversion");
}

} // namespace

void RegisterQueryScreens() {
    shell::ScreenRegistry::Register("frmRunQuery", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmRunQuery>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmManifestQuery",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmManifestQuery>(context.app, context.printers,
                                                                                  context.programFolder);
                                    });
    RegisterExportScreens();
}

} // namespace despatchly::queries
