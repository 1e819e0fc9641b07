#pragma once

// The run sheet prints through a report template: the run sheet's lines
// sent section by section (a title, each page's header with its barcode DRS
// number, a few sections per line, the end of each pass and a summary),
// the report ended on the run sheet printer, and the page data of the lines
// printed for the first time written back once the report is finished.

#include "platform/db/value.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace despatchly::printing {
class ReportTemplate;
}

namespace despatchly::runsheet {

// What the prints take from the print window.
struct TemplateRunsheet {
    std::int64_t runsheetNo = 0;
    std::size_t numberChars = 0;  // the length of the run sheet number box's text
    db::DateTime date;
    std::string area;
    std::string staff;
    std::string branchCode;  // the run sheet's own branch
    std::string createText;  // printed after the entering user
};

enum class TemplatePrint {
    Listed,    // every line in serial order, groups of one consignee with their addresses
    ByOrigin,  // the same in two passes: other stations, then the home station, renumbered
    Grouped,   // two passes, groups with their count, each line with its barcode
    Address,   // two passes, each line with its entry time and address
    Barcode    // two passes, each line with its barcode and entry time
};

// Sends the run sheet to a fresh report (its template and print file given),
// ends the report on gRunsheetPrinterName and then writes the lines' page
// data, all or none. The "Listed" print of a run sheet without lines sends
// nothing. Throws TooManyLaserPages before anything is printed when a page
// past the last would be needed; database, template and printer errors
// reach the caller with nothing written.
void PrintRunsheetTemplate(printing::ReportTemplate& report, TemplatePrint print, const TemplateRunsheet& runsheet,
                           const std::string& printedAt);

} // namespace despatchly::runsheet
