#pragma once

// What the receiving window's two prints share: their printer-error
// messages and the top of their page headings.

#include "printing/text_print.h"
#include "printing/text_print_job.h"

#include <cstdint>

namespace despatchly::nondelivery {

// Not connected: "Printer Not Connected Contact ur Administrator" under
// gCompanyName; error 396 cancels the job silently; any other error its
// number, " : " and its description under gCompanyName.
printing::TextPrintErrors ReceivingPrintErrors();

// The page number, the company and city centred in capitals and the main
// branch's phone.
void PrintReceivingPageTop(printing::TextPrint& out, std::int16_t pageNo);
// The lines and gaps of that top.
printing::PageExtent ReceivingPageTopExtent(const printing::TextPrint& out);

// A dashed line of 80.
std::string ReceivingRule();

} // namespace despatchly::nondelivery
