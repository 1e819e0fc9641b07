#pragma once

// The printed list of a master table: text lines on the current printer,
// a page header on every page, a fixed number of entries a page, a closing
// rule and, on some lists, the total.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/ui/services.h"

namespace despatchly::gfx {
class Printers;
}
namespace despatchly::ui {
class Application;
}

namespace despatchly::masters {

// A number as the print shows it: one leading blank, then the digits.
std::string PrintedNumber(long long number);

struct MasterPrintLayout {
    std::string title;          // the report title, printed bold
    int titleIndent = 10;       // blanks before the title
    std::string rule;           // the dashed line of the header, after the margin
    std::string secondRule;     // a further line under each rule of the header (empty: none)
    std::string headingLine;    // the column headings, after the margin
    bool compactHeader = false; // one empty line at the top, none after the page number or the title
    bool companyLarger = true;  // the company name at 16 points, then back to 10
    bool spacedRules = true;    // an empty line after the title and after the header's last rule
    std::string closingRule;    // after the last entry and before each new page
    int entriesPerPage = 45;
    bool totalLine = false;     // "Total No.Docs : " and the count after the closing rule
    // The lines of one entry (after the margin); the first is followed by a
    // further 50 twips.
    std::function<std::vector<std::string>(long long counter, const db::Recordset& row)> entryLines;
};

// What the screen shows when the printer fails.
struct MasterPrintMessages {
    std::string notConnected;       // the printer cannot be reached
    bool showOtherErrors = false;   // any other error: its number, " : ", its text and five blanks
    ui::MsgIcon otherErrorIcon = ui::MsgIcon::Critical;
    // Every error, the unreachable printer's after its own message, is also
    // shown as its number, "-->", its text and four blanks (critical).
    bool numberEveryError = false;
};

// Prints every row of `rows` on the current printer on the paper form
// "VKM3" in the station's printer style, every page on its own sheet (the
// laser style prints the whole list smaller where a page would not fit).
// False when the printer or the database failed; the message, if any, is
// shown.
bool PrintMasterList(ui::Application& app, gfx::Printers& printers, const MasterPrintLayout& layout,
                     const MasterPrintMessages& messages, db::Recordset& rows);
// The same for entries already made into their lines (layout.entryLines
// is not used).
bool PrintMasterLines(ui::Application& app, gfx::Printers& printers, const MasterPrintLayout& layout,
                      const MasterPrintMessages& messages, const std::vector<std::vector<std::string>>& entries);

} // namespace despatchly::masters
