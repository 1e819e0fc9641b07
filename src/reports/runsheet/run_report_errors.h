#pragma once

// How the run sheet area and monthly reports tell of a failed print: a
// missing printer as a critical "Printer Error", any other failure with its
// description.

#include "printing/text_print_job.h"

namespace despatchly::reports {

printing::TextPrintErrors RunReportPrintErrors();

} // namespace despatchly::reports
