#pragma once

// The lines the delivery and status reports' page headers share.

#include "printing/text_print.h"

namespace despatchly::reports {

// The company's name and city in upper case, each centred on the page width
// in the title font, an empty line between them; the title font stays.
void PrintCompanyAndCity(printing::TextPrint& out);

} // namespace despatchly::reports
