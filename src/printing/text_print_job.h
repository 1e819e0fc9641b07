#pragma once

// One text-mode print job on the program's current printer, with the
// printer-error reactions every text-mode print shares.

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/services.h"
#include "printing/text_print.h"

namespace despatchly::ui {
class Application;
}

namespace despatchly::printing {

// The message an unreachable printer gives.
inline constexpr const char* kPrinterNotConnected = "Printer Not Connected Contact Ur Administrator";

// What a print tells after a failure, as each print has its own words.
struct TextPrintErrors {
    // The printer cannot be reached: error 482, and 484 too unless only 482
    // counts (484 is then an other error).
    bool notConnectedOn484 = true;
    // False: an unreachable printer is told as any other error.
    bool notConnectedApart = true;
    std::string notConnectedText = kPrinterNotConnected;
    ui::MsgIcon notConnectedIcon = ui::MsgIcon::Information;
    std::string notConnectedTitle;
    // Whether the other errors' message follows the not-connected one.
    bool otherAfterNotConnected = false;
    // Error 396 (a page property set inside a page) is told nothing, or as
    // an other error.
    bool silentOn396 = true;
    // Any other error: its number, the separator, its description and
    // trailing blanks, or the number or the description alone, or nothing.
    enum class Shown { NumberAndDescription, Number, Description, Nothing };
    Shown otherShown = Shown::NumberAndDescription;
    std::string separator = " : ";
    int trailingBlanks = 0;
    ui::MsgIcon otherIcon = ui::MsgIcon::Critical;
    std::string otherTitle = "Error";
    // A database failure other than of the way to the server (which is
    // told as on every screen): its message under this title (critical
    // icon); without one, as an other error.
    std::optional<std::string> databaseTitle;
};

// The messages the text-mode run sheet prints give: not connected under
// gCompanyName, any other error with `otherErrorBlanks` blanks under "Error".
TextPrintErrors StandardTextPrintErrors(int otherErrorBlanks);

// Runs `body` on `printer` in `style`; body prints, ends its job itself and
// answers whether it printed. Each job of the body stands on its sheets
// (FitJobToSheets); its jobs keep the paper selected before the first, and
// the printer is on its own paper again once the body is done. Any failure inside (printer or database) abandons the
// job and is told as `errors` say, and so does a body that answers it
// printed nothing. False after a failure, so no job is ever left open and
// the next print starts clean.
bool RunTextPrint(ui::Application& app, gfx::Printer& printer, const TextPrintStyle& style,
                  const TextPrintErrors& errors, const std::function<bool(TextPrint&)>& body);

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
