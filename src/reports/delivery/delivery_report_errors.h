#pragma once

// How the branch-wise delivery and return POD reports tell of a failed
// print: a missing printer as a critical "Printer Error", any other failure
// with its number and description under the company's name.

#include "printing/text_print_job.h"

namespace despatchly::reports {

printing::TextPrintErrors DeliveryReportPrintErrors();

} // namespace despatchly::reports
