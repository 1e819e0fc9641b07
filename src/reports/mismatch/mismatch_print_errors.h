#pragma once

// The printer messages of the mismatch reports' printouts: an unreachable
// printer in each screen's own words, error 396 silent, any other error as
// its number, " : ", its description and trailing blanks under gCompanyName.

#include <string>

#include "printing/text_print_job.h"

namespace despatchly::reports {

struct MismatchPrinterWords {
    std::string notConnected;
    ui::MsgIcon notConnectedIcon;
    // The title of the not-connected message; gCompanyName when empty.
    std::string notConnectedTitle;
    ui::MsgIcon otherIcon;
    int trailingBlanks;
};

printing::TextPrintErrors MismatchPrintErrors(const MismatchPrinterWords& words);

} // namespace despatchly::reports
