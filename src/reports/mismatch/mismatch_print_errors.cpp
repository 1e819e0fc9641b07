/*
 * Turns a screen's own printer wording into the error settings of a text print job; gCompanyName
 * is read at each call, and the not-connected title falls back on it.
 */
#include "reports/mismatch/mismatch_print_errors.h"

#include "common/shared_state.h"

namespace despatchly::reports {

printing::TextPrintErrors MismatchPrintErrors(const MismatchPrinterWords& words) {
    printing::TextPrintErrors errors;
    errors.notConnectedText = words.notConnected;
    errors.notConnectedIcon = words.notConnectedIcon;
    errors.notConnectedTitle = words.notConnectedTitle.empty() ? common::gCompanyName : words.notConnectedTitle;
    errors.otherShown = printing::TextPrintErrors::Shown::NumberAndDescription;
    errors.separator = " : ";
    errors.trailingBlanks = words.trailingBlanks;
    errors.otherIcon = words.otherIcon;
    errors.otherTitle = common::gCompanyName;
    errors.databaseTitle = common::gCompanyName;
    return errors;
}

} // namespace despatchly::reports
