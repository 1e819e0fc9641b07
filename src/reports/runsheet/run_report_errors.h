#pragma once

// How the run sheet reports tell of a failed print, each in its own words.

#include "printing/text_print_job.h"

namespace despatchly::reports {

// The area and monthly reports: a missing printer as a critical "Printer
// Error", any other failure with its description.
printing::TextPrintErrors RunReportPrintErrors();

// The user-wise and the entry time by user reports: a missing printer told
// under the application title, any other failure as number and description
// (critical, gCompanyName).
printing::TextPrintErrors UserWisePrintErrors();

// The run sheet entry time report: a missing printer and any other failure
// told under gCompanyName, the latter as number, description and five blanks.
printing::TextPrintErrors EntryTimePrintErrors();

} // namespace despatchly::reports
