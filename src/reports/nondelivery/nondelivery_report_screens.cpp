#include "reports/nondelivery/nondelivery_report_screens.h"

#include <memory>

#include "reports/nondelivery/frm_nd_daily_report.h"
#include "shell/screen_registry.h"

namespace despatchly::reports {

void RegisterNonDeliveryReportScreens() {
    shell::ScreenRegistry::Register("frmNDDailyReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmNDDailyReport>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::reports
