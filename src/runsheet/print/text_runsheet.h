#pragma once

// What the text-mode run sheet prints share: where they print, the run
// sheet and its lines as they read them, the boxed rows and the totals
// block.

#include "platform/db/value.h"
#include "printing/text_print.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::gfx {
class Printers;
}
namespace despatchly::ui {
class Application;
}

namespace despatchly::runsheet {

// The window that shows the prints' messages and the printers they print
// on (the program's current printer).
struct TextPrintPlace {
    ui::Application& app;
    gfx::Printers& printers;
};

// One line of a run sheet as the text-mode prints read it; a missing text
// reads as empty.
struct TextRunsheetLine {
    std::string serialNo;
    std::string origin;
    std::string consignmentNo;
    std::string consignee;
    std::string address1;
    std::string address2;
    std::optional<std::int64_t> groupNo;
};

enum class TextLineOrder { Serial, OriginAndConsignment };

// Whether the run sheet is there for its number, date and gRunsheetMode;
// when it is not, the user is told "Runsheet Not exists".
bool TextRunsheetExists(ui::Application& app, std::int64_t runsheetNo, const db::DateTime& runsheetDate);

// The run sheet's lines of that date and gRunsheetMode.
std::vector<TextRunsheetLine> ReadTextRunsheetLines(std::int64_t runsheetNo, const db::DateTime& runsheetDate,
                                                    TextLineOrder order);
// The same for a run sheet of that mode.
std::vector<TextRunsheetLine> ReadTextRunsheetLines(std::int64_t runsheetNo, const db::DateTime& runsheetDate,
                                                    TextLineOrder order, const std::string& mode);

// The time of a creation stamp given as text: "05:30:00 PM" on the 12-hour
// clock, "17:30:00" on the 24-hour one; empty when the text holds none.
std::string StampTime(std::string_view stamp, bool twelveHour);

// The boxed rows of the statement and the plain list (60 characters after
// the margin: bars in columns 1, 6, 20, 29 and 60).
// The serial, consignment and origin cells left empty, with their bars.
std::string EmptyBoxCells();
// A row with only the consignee cell filled (an address), or none.
std::string ConsigneeBoxRow(std::string_view consigneeCell);
inline std::string BlankBoxRow() { return ConsigneeBoxRow(""); }
std::string ConsignmentBoxRow(int serialNo, const TextRunsheetLine& line, std::string_view consigneeCell);
inline constexpr int kBoxRuleLength = 80;

// The totals block under the statement and the plain list: the count, the
// two empty delivery lines, "Entered by" with `enteredBy` in bold, then the
// signature captions after `emptyLines` empty lines.
void PrintRunsheetTotals(printing::TextPrint& out, long long documents, std::string_view enteredBy, int emptyLines);
// The lines that block takes.
inline constexpr int RunsheetTotalsLines(int emptyLines) { return 9 + emptyLines; }

} // namespace despatchly::runsheet
