/*
 * Prints a saved run sheet as a boxed list, one text job for a whole sheet or a range of its
 * pages. PrintRunsheetPlain fits the font to the fullest page, reads the lines and settles the
 * range; printList then writes the pages and advances the caller's startPage as it goes.
 */
#include "runsheet/print/runsheet_plain_print.h"

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "platform/ui/text.h"
#include "printing/text_functions.h"
#include "printing/text_print_job.h"
#include "runsheet/print/print_module.h"

#include <algorithm>

namespace despatchly::runsheet {

namespace {

using printing::TextPrint;

constexpr int kPerPage = 11;
// Three empty box rows, the consignment's row and the rule make five lines, so a page is full at
// 11 x 5 = 55.
constexpr int kUnitsPerConsignment = 5;
constexpr int kPageUnits = kPerPage * kUnitsPerConsignment;
constexpr int kTotalsEmptyLines = 2;
constexpr double kRuleGap = 40;
// The fullest page: the header, eleven consignments of three empty box rows,
// their row and a rule, and the totals after the last of them.
constexpr int kFullPageLines = kRunsheetHeaderLines + kPerPage * kUnitsPerConsignment +
                               RunsheetTotalsLines(kTotalsEmptyLines);
constexpr double kFullPageGaps = kRunsheetHeaderGaps + kPerPage * kRuleGap;

void printList(TextPrint& out, std::int64_t runsheetNo, const db::DateTime& date,
               const std::vector<TextRunsheetLine>& lines, int& startPage, int& endPage) {
    int page = startPage;
    // Page 3 starts at serial (3 - 1) x 11 + 1 = 23, which is lines[22].
    int serial = (startPage - 1) * kPerPage + 1;
    int lineCount = 0;
    bool pageBreak = false;
    const std::string rule(kBoxRuleLength, '-');
    PrintRunsheetHeader(out, page, runsheetNo, true, date);
    for (std::size_t i = static_cast<std::size_t>(serial - 1); i < lines.size(); ++i) {
        // The range has run out while lines remain, so the job ends without totals.
        if (startPage > endPage) {
            out.endDoc();
            return;
        }
        if (pageBreak) {
            pageBreak = false;
            out.newPage();
            PrintRunsheetHeader(out, page, runsheetNo, true, date);
        }
        for (int blank = 0; blank < 3; ++blank) out.print({BlankBoxRow()});
        out.print({ConsignmentBoxRow(serial, lines[i], "")});
        out.gap(kRuleGap);
        out.print({rule});
        lineCount += kUnitsPerConsignment;
        if (lineCount >= kPageUnits) {
            lineCount = 0;
            ++page;
            ++startPage;
            // The break is only noted here and carried out when another consignment follows, so 22
            // lines end on page 2 with their totals and no empty third page.
            pageBreak = true;
        }
        ++serial;
    }
    const std::string user = ui::asciiUpper(printing::TrimSpaces(common::gUserName));
    // The creation time was left in shared state by PrintRunsheetHeader, so the header has to come
    // before this.
    PrintRunsheetTotals(out, static_cast<long long>(lines.size()),
                        user + "  " + "at " + StampTime(gRunsheetCreateDate, false), kTotalsEmptyLines);
    out.endDoc();
}

} // namespace

bool PrintRunsheetPlain(const TextPrintPlace& place, std::int64_t runsheetNo, std::string_view mode,
                        const db::DateTime& runsheetDate, int& startPage, int& endPage) {
    return printing::RunTextPrint(place.app, place.printers.current(), printing::StationTextPrintStyle(), 5,
                                  [&](TextPrint& out) {
                                      out.useLaserSizeToFit({kFullPageLines, kFullPageGaps, kBoxRuleLength});
                                      if (!TextRunsheetExists(place.app, runsheetNo, runsheetDate)) return false;
                                      const std::vector<TextRunsheetLine> lines =
                                          ReadTextRunsheetLines(runsheetNo, runsheetDate, TextLineOrder::Serial);
                                      if (mode == "Print") {
                                          startPage = 1;
                                          // An estimate on the high side: 20 lines give 120 / 54 +
                                          // 1 = 3, though they fill 2 pages. It is never below the
                                          // pages needed, so the range check in printList cannot
                                          // cut a full print short.
                                          endPage = static_cast<int>(lines.size()) * 6 / 54 + 1;
                                      }
                                      if (lines.empty()) return false;
                                      // A start below 1 would give printList a negative index,
                                      // which its cast turns into a huge one.
                                      startPage = std::max(startPage, 1);
                                      printList(out, runsheetNo, runsheetDate, lines, startPage, endPage);
                                      return true;
                                  });
}

} // namespace despatchly::runsheet
