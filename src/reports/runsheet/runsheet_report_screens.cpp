/*
 * Enters the run sheet reports in the screen registry, each as a form name with a function that
 * builds the form. Registering creates no form: the function runs later, when it is given a
 * context, and hands over a new form owned by its caller. The application, the printers and the
 * program folder all come from that context.
 */
#include "reports/runsheet/runsheet_report_screens.h"

#include <memory>

#include "reports/runsheet/frm_run_area_cum_rpt.h"
#include "reports/runsheet/frm_run_monthly_rpt.h"
#include "reports/runsheet/frm_run_sheet_daily_report.h"
#include "reports/runsheet/frm_scanner_manual_runsheet_report.h"
#include "reports/runsheet/frm_run_sht_time_rpt.h"
#include "reports/runsheet/frm_time_sheet.h"
#include "reports/runsheet/frm_user_mf_rpt.h"
#include "reports/runsheet/frm_user_wise_report.h"
#include "shell/screen_registry.h"

namespace despatchly::reports {

// The names are plain text that the compiler does not check, so each must match what the code
// opening the screen asks for.
void RegisterRunsheetReportScreens() {
    // The return type is written out because make_unique yields a pointer to the derived form,
    // while these functions return it as a ui::Form.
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
    shell::ScreenRegistry::Register("frmRunShtTimeRpt", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmRunShtTimeRpt>(context.app, context.printers, context.programFolder);
    });
    // One entry serves both the user and the machine report; the form itself tells them apart by
    // gUserWiseKind.
    shell::ScreenRegistry::Register("frmUserWiseReport",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmUserWiseReport>(context.app, context.printers,
                                                                                   context.programFolder);
                                    });
    shell::ScreenRegistry::Register("frmUserMFRpt", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmUserMFRpt>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmScannerManualRunsheetReport",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmScannerManualRunsheetReport>(
                                            context.app, context.printers, context.programFolder);
                                    });
    // A further report needs its header included above and an entry of its own here.
    shell::ScreenRegistry::Register("frmTimeSheet", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmTimeSheet>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::reports
