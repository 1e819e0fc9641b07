#pragma once

// Saved run sheets printed on the pre-printed DRS stationery (paper form
// "VKM3"): 18 consignment lines a sheet under a header carrying the sheet's
// barcode DRS number, a summary block on the last page. The lines printed
// for the first time take the page and number they were printed on, and the
// numbers used are registered for this PC.

#include "runsheet/print/text_runsheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::runsheet {

inline constexpr int kPreprintLinesPerPage = 18;

// The pages a run sheet of that many lines fills.
int PreprintPageCount(int lines);

// Each word's first letter in capitals, the rest in small letters.
std::string ProperCase(std::string_view text);

// What a caller does before either print: the paper form "VKM3" on the
// current printer and, with the laser style, the laser font size.
void PreparePreprintPrinter(gfx::Printers& printers);

// What a reprint of a run sheet printed before writes with the print: every
// line of each page from `firstPage` to `lastPage` takes its sheet's number,
// counted on from `firstNumber`; with `logged` each page is logged as
// reprinted on a new sheet.
struct PageRenumbering {
    int firstPage = 0;
    int lastPage = 0;
    std::int64_t firstNumber = 0;
    bool logged = false;
};

// Prints the run sheet of that number, date and gRunsheetMode: pages
// `firstPage` to `lastPage`, the first under `firstNumber` and each next one
// under the next number. Modes:
// - "Print": the whole run sheet; both pages are set here (1 and the last
//   page of its lines, at least DocumentsCount \ 18 + 1); every printed
//   page's number is registered for this PC through BAR_DRSNO_INSERT.
// - "Reprint": the range on new sheets; the page number carries "-Reprint";
//   a number is registered only past this PC's current one.
// - "ReprintS": the range on the sheets the pages carry; a page whose lines
//   carry another number logs that number as missing, and the sheet's
//   number is registered only past this PC's current one.
// `firstPage` goes up by one at every full page. The page and number of the
// newly printed lines, the registrations, the missing numbers and the
// `renumbering` are written in one transaction once the printer has taken
// the job, and only then, after the numbers are checked once more under
// their locks: when a line of another run sheet carries one of them by then,
// "This DRS No is Already Exists" is told and nothing is written. True when
// the printer took the job and its numbers were written. A missing run
// sheet is told ("Runsheet Not exists"); one without lines prints nothing.
// Printer and database failures are told and leave no job open and nothing
// written.
bool PrintRunsheetPreprint(const TextPrintPlace& place, std::int64_t runsheetNo, std::string_view printMode,
                           const db::DateTime& runsheetDate, int& firstPage, int& lastPage, std::int64_t firstNumber,
                           const std::optional<PageRenumbering>& renumbering = std::nullopt);

// The same for a "ScannerParty" run sheet: consignee names in proper case,
// a name repeated from the line before as "   --do--" (in full once on a
// new page), under the header without the party gap.
bool PrintRunsheetPreprintDitto(const TextPrintPlace& place, std::int64_t runsheetNo, std::string_view printMode,
                                const db::DateTime& runsheetDate, int& firstPage, int& lastPage,
                                std::int64_t firstNumber,
                                const std::optional<PageRenumbering>& renumbering = std::nullopt);

} // namespace despatchly::runsheet
