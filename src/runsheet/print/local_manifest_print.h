#pragma once

#include "runsheet/print/text_runsheet.h"

#include <string_view>

namespace despatchly::runsheet {

// Prints the run sheet of that number, date and gRunsheetMode as a local
// manifest on the current printer: its lines by origin and consignment, two
// a row and 55 rows (110 consignments) a page, each page under its header,
// then the totals and signature captions.
//
// Mode "Print" prints every line: `fromPage` becomes 1 and `toPage` the
// number of pages. Any other mode prints pages `fromPage` to `toPage` (from
// 1) and leaves the totals out when the range ends before the last line.
// `fromPage` goes up by one at every full page, so after a range it is one
// past the last full page. Ends its own job; true when it printed. A missing
// run sheet is told; one without lines prints nothing. Printer and database
// failures are told and leave no job open.
bool PrintLocalManifest(const TextPrintPlace& place, std::int64_t runsheetNo, std::string_view mode,
                        const db::DateTime& runsheetDate, int& fromPage, int& toPage);

} // namespace despatchly::runsheet
