/*
 * Builds the wording, icons and titles with which the run sheet reports announce a failed print.
 * Each function returns a new value and sets only the fields that differ from its starting set.
 * Titles taken from the shared state are read at the call, so that state must be filled before a
 * report prints.
 */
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

printing::TextPrintErrors UserWisePrintErrors() {
    printing::TextPrintErrors errors;
    // No icon is set here, so both icons keep the defaults of TextPrintErrors.
    errors.notConnectedText = "Printer Not Connected Contact ur Hardware Engineer";
    errors.notConnectedTitle = common::gAppTitle;
    errors.otherTitle = common::gCompanyName;
    errors.databaseTitle = common::gCompanyName;
    return errors;
}

printing::TextPrintErrors EntryTimePrintErrors() {
    printing::TextPrintErrors errors = printing::StandardTextPrintErrors(5);
    errors.notConnectedText = "Printer not connected contact ur Administrator";
    errors.otherIcon = ui::MsgIcon::Information;
    errors.otherTitle = common::gCompanyName;
    errors.databaseTitle = common::gCompanyName;
    return errors;
}

} // namespace despatchly::reports
