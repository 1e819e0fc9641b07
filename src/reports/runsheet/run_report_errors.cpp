#include "reports/runsheet/run_report_errors.h"

#include "common/shared_state.h"

namespace despatchly::reports {

printing::TextPrintErrors RunReportPrintErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected. Please Contact Your Administrator.";
    errors.notConnectedIcon = ui::MsgIcon::Critical;
    errors.notConnectedTitle = "Printer Error";
    errors.otherShown = printing::TextPrintErrors::Shown::Description;
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = "Kimbrelo";
    errors.databaseTitle = common::gCompanyName;
    return errors;
}

} // namespace despatchly::reports
