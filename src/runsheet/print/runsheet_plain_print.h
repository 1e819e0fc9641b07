#pragma once

#include "runsheet/print/text_runsheet.h"

#include <string_view>

namespace despatchly::runsheet {

// Prints the run sheet of that number, date and gRunsheetMode as the plain
// boxed list on the current printer: its page header on every page, eleven
// consignments a page (three empty box rows and a row with serial number,
// consignment and origin, its consignee cell blank, then a rule), and the
// totals after the last consignment.
//
// Mode "Print" prints every line: `startPage` becomes 1 and `endPage` the
// page estimate of the lines (lines x 6 \ 54 + 1). Any other mode prints
// pages `startPage` to `endPage` (from 1) and leaves the totals out unless
// the range reaches the last line. `startPage` goes up by one at every page
// break. Ends its own job; true when it printed. A missing run sheet is
// told; one without lines prints nothing. Printer and database failures are
// told and leave no job open.
bool PrintRunsheetPlain(const TextPrintPlace& place, std::int64_t runsheetNo, std::string_view mode,
                        const db::DateTime& runsheetDate, int& startPage, int& endPage);

} // namespace despatchly::runsheet
