/*
 * Ties each form name to a function that builds its mismatch screen. RegisterMismatchReportScreens
 * hands these functions to the screen registry, and a form is built only when its function is
 * called, with the application, printers and program folder of the context given then. Screens
 * with a class of their own go through one template. The local and pending mismatch screens each
 * share one class and differ in the report description passed to it.
 */
#include "reports/mismatch/mismatch_report_screens.h"

#include <memory>

#include "reports/mismatch/frm_imf_mismatch_rpt.h"
#include "reports/mismatch/frm_inc_mf_status_wise_rpt.h"
#include "reports/mismatch/frm_local_booking_rpt.h"
#include "reports/mismatch/frm_local_mismatch.h"
#include "reports/mismatch/frm_mis_match_inc_mf_ret_pod.h"
#include "reports/mismatch/frm_mis_match_reports.h"
#include "reports/mismatch/frm_misroute_mismatch.h"
#include "reports/mismatch/frm_otc_mismatch_rpt.h"
#include "reports/mismatch/frm_pending_mismatch.h"
#include "reports/mismatch/frm_ret_docs_omf_rpt.h"
#include "reports/mismatch/frm_runvs_imf.h"
#include "reports/mismatch/frm_weight_mismatch.h"
#include "shell/screen_registry.h"

namespace despatchly::reports {

namespace {

// Screen must derive from ui::Form and have a constructor that takes the application, the printers
// and the program folder, in that order.
template <typename Screen>
void RegisterScreen(const char* formName) {
    shell::ScreenRegistry::Register(formName, [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<Screen>(context.app, context.printers, context.programFolder);
    });
}

// The lambda keeps a reference to the report, not a copy, so the report must live as long as the
// registration. A temporary passed here would be gone before the first form is built.
void RegisterLocalMismatch(const char* formName, const frmLocalMismatch::Report& report) {
    shell::ScreenRegistry::Register(formName, [&report](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmLocalMismatch>(context.app, context.printers, context.programFolder, report);
    });
}

// The form name comes from the report itself, so it is set where the report is defined. The report
// is held by reference here too.
void RegisterPendingMismatch(const frmPendingMismatch::Report& report) {
    shell::ScreenRegistry::Register(report.formName,
                                    [&report](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmPendingMismatch>(context.app, context.printers,
                                                                                    context.programFolder, report);
                                    });
}

} // namespace

void RegisterMismatchReportScreens() {
    RegisterScreen<frmIncMFStatusWiseRpt>("frmIncMFStatusWiseRpt");
    RegisterScreen<frmMisMatchIncMFRetPod>("frmMisMatchIncMFRetPod");
    RegisterScreen<frmRetDocsOMFRpt>("frmRetDocsOMFRpt");
    RegisterScreen<frmMisrouteMismatch>("frmMisrouteMismatch");
    RegisterLocalMismatch("frmLocalMismatch", BranchLocalAgainstRunsheets());
    RegisterLocalMismatch("frmBranchLocalMismatch", HeadOfficeAgainstBranchLocal());
    RegisterLocalMismatch("frmHOLocalMismatch", HeadOfficeLocalAgainstRunsheets());
    RegisterScreen<frmMisMatchReports>("frmMisMatchReports");
    RegisterPendingMismatch(PendingAgainstRunsheets());
    RegisterPendingMismatch(PendingAgainstNonDelivery());
    RegisterScreen<frmWeightMismatch>("frmWeightMismatch");
    RegisterScreen<frmOTCMismatch_Rpt>("frmOTCMismatch_Rpt");
    RegisterScreen<frmRunvsIMF>("frmRunvsIMF");
    RegisterScreen<frmIMFMismatchRpt>("frmIMFMismatchRpt");
    RegisterLocalBookingScreens();
}

} // namespace despatchly::reports
