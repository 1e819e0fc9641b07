#include "reports/runsheet/runsheet_report_screens.h"

#include <memory>

#include "reports/runsheet/frm_run_area_cum_rpt.h"
#include "reports/runsheet/frm_run_monthly_rpt.h"
#include "reports/runsheet/frm_run_sheet_daily_report.h"
#include "shell/screen_registry.h"

namespace despatchly::reports {

void RegisterRunsheetReportScreens() {
    shell::ScreenRegistry::Register("frmRunAreaCumRpt", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmRunAreaCumRpt>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmRunSheetDailyReport",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmRunSheetDailyReport>(context.app, context.printers,
                                                                                        context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmRunMonthlyRpt", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmRunMonthlyRpt>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::reports
