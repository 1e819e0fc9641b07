#pragma once

// One text-mode print job on the program's current printer, with the
// printer-error reactions every text-mode print shares.

#include <functional>

#include "printing/text_print.h"

namespace despatchly::ui {
class Application;
}

namespace despatchly::printing {

// The message an unreachable printer gives.
inline constexpr const char* kPrinterNotConnected = "Printer Not Connected Contact Ur Administrator";

// Runs `body` on `printer` in `style`; body prints, ends its job itself and
// answers whether it printed. Any failure inside (printer or database)
// abandons the job and is told:
// - the printer cannot be reached (error 482 or 484): kPrinterNotConnected,
//   information icon, title gCompanyName;
// - a page property set inside a page (error 396): nothing;
// - any other: its number, " : ", its text and `otherErrorBlanks` blanks,
//   critical icon, title "Error".
// False after a failure, so no job is ever left open and the next print
// starts clean.
bool RunTextPrint(ui::Application& app, gfx::Printer& printer, const TextPrintStyle& style, int otherErrorBlanks,
                  const std::function<bool(TextPrint&)>& body);

} // namespace despatchly::printing
