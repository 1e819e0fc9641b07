#include "reports/nondelivery/nondelivery_report_screens.h"

#include <memory>

#include "reports/nondelivery/frm_daily_report.h"
#include "reports/nondelivery/frm_misroute_report.h"
#include "reports/nondelivery/frm_nd_branch_report.h"
#include "reports/nondelivery/frm_nd_daily_report.h"
#include "reports/nondelivery/frm_nd_report.h"
#include "reports/nondelivery/frm_nd_return_report.h"
#include "reports/nondelivery/frm_non_del_cum_rpt.h"
#include "reports/nondelivery/frm_non_del_pending_mismatch_report.h"
#include "reports/nondelivery/frm_non_del_reason_wise_rpt.h"
#include "reports/nondelivery/frm_non_del_report.h"
#include "shell/screen_registry.h"

namespace despatchly::reports {

namespace {

template <class Screen>
void registerScreen(const char* formName) {
    shell::ScreenRegistry::Register(formName, [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<Screen>(context.app, context.printers, context.programFolder);
    });
}

// The count and period reports.
void RegisterCountReportScreens() {
    registerScreen<frmNDReport>("frmNDReport");
    registerScreen<frmNDBranchReport>("frmNDBranchReport");
    registerScreen<frmNonDelReasonWiseRpt>("frmNonDelReasonWiseRpt");
    registerScreen<frmNDReturnReport>("frmNDReturnReport");
    registerScreen<frmNonDelCumRpt>("frmNonDelCumRpt");
    registerScreen<frmNonDelReport>("frmNonDelReport");
}

} // namespace

void RegisterNonDeliveryReportScreens() {
    shell::ScreenRegistry::Register("frmNDDailyReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmNDDailyReport>(context.app, context.printers, context.programFolder);
    });
    RegisterCountReportScreens();
    shell::ScreenRegistry::Register("frmDailyReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmDailyReport>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register(
        "frmNonDelPendingMismatchReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
            return std::make_unique<frmNonDelPendingMismatchReport>(context.app, context.printers,
                                                                    context.programFolder);
        });
    shell::ScreenRegistry::Register(
        "frmMisrouteReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
            return std::make_unique<frmMisrouteReport>(context.app, context.printers, context.programFolder);
        });
}

} // namespace despatchly::reports
