#pragma once

// The page top the count reports of the non-delivery and post card entries
// print alike.

#include <cstdint>

#include "printing/text_print.h"

namespace despatchly::reports {

// Two empty lines; in the body font "Page No  : " and the page after 60
// blanks; an empty line; in the title font gCompanyName in capitals at 16
// points after 6 blanks, an empty line at 10 points and gCompanyCity in
// capitals after 15 blanks; an empty line. The title font stays, at 10
// points.
void PrintCountReportPageTop(printing::TextPrint& out, std::int64_t pageNo);

} // namespace despatchly::reports
