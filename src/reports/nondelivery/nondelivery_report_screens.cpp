#include "reports/nondelivery/nondelivery_report_screens.h"

#include <memory>

#include "reports/nondelivery/frm_daily_report.h"
#include "reports/nondelivery/frm_misroute_report.h"
#include "reports/nondelivery/frm_nd_daily_report.h"
#include "reports/nondelivery/frm_non_del_pending_mismatch_report.h"
#include "shell/screen_registry.h"

namespace despatchly::reports {

void RegisterNonDeliveryReportScreens() {
    shell::ScreenRegistry::Register("frmNDDailyReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmNDDailyReport>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmDailyReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmDailyReport>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register(
        "frmNonDelPendingMismatchReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
            return std::make_unique<frmNonDelPendingMismatchReport>(context.app, context.printers,
                                                                    context.programFolder);
        });
    shell::ScreenRegistry::Register(
        "frmMisrouteReport", [](shell::ScreenContext &context) -> std::unique_ptr<ui::Form> {
            return std::make_unique<frmMisrouteReport>(context.app, context.printers, context.programFolder);
        });
}

} // namespace despatchly::reports
