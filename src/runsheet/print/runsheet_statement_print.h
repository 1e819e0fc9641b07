#pragma once

#include "runsheet/print/text_runsheet.h"

namespace despatchly::runsheet {

// Prints the run sheet of that number, date and gRunsheetMode as the boxed
// statement on the current printer: its page header on every page, its
// lines grouped by consignee (name and addresses once, a ditto row for each
// further consignment, a changed address under its ditto row), a count row
// closing each group, and the totals with the signature captions. Ends its
// own job; true when it printed. A missing run sheet is told; one without
// lines prints nothing. Printer and database failures are told and leave no
// job open.
bool PrintRunsheetStatement(const TextPrintPlace& place, std::int64_t runsheetNo, const db::DateTime& runsheetDate);

} // namespace despatchly::runsheet
