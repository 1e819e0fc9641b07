#include "reports/delivery/delivery_report_screens.h"

#include <memory>

#include "reports/delivery/frm_cumulative_report.h"
#include "reports/delivery/frm_delivery_runsheet.h"
#include "reports/delivery/frm_delvy_point_report.h"
#include "reports/delivery/frm_misroute_det_rpt.h"
#include "reports/delivery/frm_non_closed_run_details.h"
#include "reports/delivery/frm_non_printed_rs.h"
#include "reports/delivery/frm_reason_wise_report.h"
#include "reports/delivery/frm_rs_log_rpt.h"
#include "reports/delivery/frm_run_report.h"
#include "reports/delivery/frm_run_sheet_area_rpt.h"
#include "reports/delivery/frm_run_sheet_area_status_rpt.h"
#include "shell/screen_registry.h"

namespace despatchly::reports {

namespace {

template <class Screen>
void registerScreen(const char* formName) {
    shell::ScreenRegistry::Register(formName, [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<Screen>(context.app, context.printers, context.programFolder);
    });
}

} // namespace

void RegisterDeliveryReportScreens() {
    registerScreen<frmDeliveryRunsheet>("frmDeliveryRunsheet");
    registerScreen<frmNonClosedRunDetails>("frmNonClosedRunDetails");
    registerScreen<frmNonPrintedRS>("frmNonPrintedRS");
    registerScreen<frmReasonWiseReport>("frmReasonWiseReport");
    registerScreen<frmRSLog_Rpt>("frmRSLog_Rpt");
    registerScreen<frmRunReport>("frmRunReport");
    registerScreen<frmDelvyPointReport>("frmDelvyPointReport");
    registerScreen<frmMisrouteDet_Rpt>("frmMisrouteDet_Rpt");
    registerScreen<frmRunSheetAreaStatusRpt>("frmRunSheetAreaStatusRpt");
    registerScreen<frmRunSheetAreaRpt>("frmRunSheetAreaRpt");
    registerScreen<frmCumulativeReport>("frmCumulativeReport");
}

} // namespace despatchly::reports
