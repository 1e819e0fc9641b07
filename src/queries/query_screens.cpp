/*
 * Ties form names to factories in the screen registry, so that a query screen can be made from its
 * name alone. RegisterQueryScreens is the single entry and also runs the group of export screens.
 */
#include "queries/query_screens.h"

#include <memory>

#include "queries/frm_branch_wise_conversion.h"
#include "queries/frm_branchwise_convert_text.h"
#include "queries/frm_consign_wise_grid_query.h"
#include "queries/frm_consign_wise_query.h"
#include "queries/frm_conversion.h"
#include "queries/frm_manifest_query.h"
#include "queries/frm_nd_search.h"
#include "queries/frm_run_query.h"
#include "queries/frm_view_file.h"
#include "shell/screen_registry.h"

namespace despatchly::queries {

namespace {

// Screen must derive from ui::Form and take the three context members in this order. The lambda
// captures nothing and builds a new screen from the context of each call, so registering
// constructs no screen.
template <class Screen>
void Register(const char* formName) {
    shell::ScreenRegistry::Register(formName, [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<Screen>(context.app, context.printers, context.programFolder);
    });
}

// The conversions into upload text files and their viewer.
void RegisterExportScreens() {
    Register<frmConversion>("frmConversion");
    Register<frmViewFile>("frmViewFile");
    Register<frmBranchwiseConvertText>("frmBranchwiseConvertText");
    Register<frmBranchWiseConversion>("frmBranchWiseConversion");
}

} // namespace

void RegisterQueryScreens() {
    Register<frmRunQuery>("frmRunQuery");
    Register<frmManifestQuery>("frmManifestQuery");
    Register<frmConsignWiseGridQuery>("frmConsignWiseGridQuery");
    Register<frmConsignWiseQuery>("frmConsignWiseQuery");
    Register<frmNDSearch>("frmNDSearch");
    RegisterExportScreens();
}

} // namespace despatchly::queries
