#include "reports/delivery/delivery_report_errors.h"

#include "common/shared_state.h"

namespace despatchly::reports {

printing::TextPrintErrors DeliveryReportPrintErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected. Please Contact Your Administrator.";
    errors.notConnectedIcon = ui::MsgIcon::Critical;
    errors.notConnectedTitle = "Printer Error";
    errors.otherShown = printing::TextPrintErrors::Shown::NumberAndDescription;
    errors.separator = " : ";
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = common::gCompanyName;
    errors.databaseTitle = common::gCompanyName;
    return errors;
}

} // namespace despatchly::reports
