/*
 * Prints a run sheet as fixed-width text, two consignments to a row, inside a job that
 * RunTextPrint runs around a callback. The callback sizes the page, checks that the run sheet
 * exists, reads its lines and settles the page range; printManifest then walks the lines with an
 * index and a running number that move together. The caller's page numbers are references and
 * change during the print. The line and gap constants describe the fullest page, so they have to
 * follow any change to what is printed.
 */
#include "runsheet/print/local_manifest_print.h"

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "platform/ui/text.h"
#include "printing/text_functions.h"
#include "printing/text_print_job.h"
#include "runsheet/print/print_module.h"

#include <algorithm>

namespace despatchly::runsheet {

namespace {

using printing::Blanks;
using printing::LeftField;
using printing::RightField;
using printing::TextItem;
using printing::TextPrint;

constexpr int kRowsPerPage = 55;
constexpr int kPerPage = 2 * kRowsPerPage;
// A first page holding more rows than this leaves its totals to a page of
// their own.
constexpr int kRowsBeforeTotals = 50;
constexpr double kRowGap = 40;
constexpr double kTotalsGap = 50;
// The page header with its headings, and the totals block: lines and gaps.
constexpr int kHeaderLines = 16;
constexpr double kHeaderGaps = 220;
constexpr int kTotalsLines = 7;
constexpr double kTotalsGaps = 4 * kTotalsGap;
// The fullest page: the last one with all its rows, the closing rule and the
// totals.
constexpr int kFullPageLines = kHeaderLines + kRowsPerPage + 1 + kTotalsLines;
// With the line count above, a full page is 16 + 55 + 1 + 7 = 79 lines and 220 + 55 * 40 + 200 =
// 2620 of gaps.
constexpr double kFullPageGaps = kHeaderGaps + kRowsPerPage * kRowGap + kTotalsGaps;
// The widest line: two consignments of 34 characters 12 apart, or the rules.
constexpr int kLineWidth = 80;

std::string consignment(int runningNo, const TextRunsheetLine& line) {
    return printing::NumberField(runningNo, 4) + Blanks(2) + printing::NumberField(line.serialNo, 4) + Blanks(2) +
           LeftField(line.origin, 8) + Blanks(2) + LeftField(line.consignmentNo, 12);
}

std::string closingRule() { return std::string(39, '-') + Blanks(2) + std::string(39, '-'); }

// Prints seven lines with four gaps, the figures held in kTotalsLines and kTotalsGaps. A caption
// without a line end leaves the line open, so the bold value joins it on the same line.
void printTotals(TextPrint& out, long long documents) {
    out.useNormalFont();
    out.gap(kTotalsGap);
    out.print({"Total Documents        :"}, gfx::LineEnd::No);
    out.setBold(true);
    out.print({" ", TextItem::Number(documents)});
    out.setBold(false);
    out.gap(kTotalsGap);
    out.print({"Delivered Documents    :"});
    out.gap(kTotalsGap);
    out.print({"Non Delivery Documents :"});
    out.gap(kTotalsGap);
    out.print({"Entered by             :"}, gfx::LineEnd::No);
    out.setBold(true);
    out.print({"  ", ui::asciiUpper(printing::TrimSpaces(common::gUserName)), "  ", "at ",
               StampTime(gRunsheetCreateDate, false)});
    out.setBold(false);
    out.print();
    out.print();
    out.print({Blanks(10), "Verified by", Blanks(40), "Staff Signature"});
}

void printManifest(TextPrint& out, std::int64_t runsheetNo, const db::DateTime& date,
                   const std::vector<TextRunsheetLine>& lines, int& fromPage, int& toPage) {
    int page = fromPage;
    // Page 3 starts at running number 221, which is index 220 in the lines.
    int runningNo = (fromPage - 1) * kPerPage + 1;
    int rowsOnPage = 0;
    bool pageBreak = false;
    PrintLocalManifestHeader(out, page, runsheetNo, true, date);
    std::size_t i = static_cast<std::size_t>(runningNo - 1);
    while (i < lines.size()) {
        // Tested before the pending page break, so a range that ends here closes the sheet without
        // starting another page.
        if (fromPage > toPage) {
            out.print({closingRule()});
            out.endDoc();
            return;
        }
        if (pageBreak) {
            pageBreak = false;
            out.print({closingRule()});
            out.newPage();
            PrintLocalManifestHeader(out, page, runsheetNo, true, date);
        }
        const std::string left = consignment(runningNo++, lines[i++]);
        if (i == lines.size()) {
            // The last consignment alone on its row, which is not counted.
            out.print({left});
            break;
        }
        out.print({left}, gfx::LineEnd::No);
        out.print({Blanks(12), consignment(runningNo++, lines[i++])});
        out.gap(kRowGap);
        // The break is only marked here and carried out when another line follows. With exactly
        // 110 lines the loop ends first, so the totals go under the 55th row on page 1 although
        // fromPage is already 2.
        if (++rowsOnPage == kRowsPerPage) {
            rowsOnPage = 0;
            ++page;
            ++fromPage;
            pageBreak = true;
        }
    }
    out.print({closingRule()});
    // 51 to 54 full rows on page 1 send the totals to a new page; 50 do not, and a full 55 has
    // reset the count to 0. From page 2 on the limit is at least 100, which rowsOnPage cannot
    // reach.
    if (rowsOnPage > kRowsBeforeTotals * page) {
        out.newPage();
        PrintLocalManifestHeader(out, ++page, runsheetNo, false, date);
    }
    printTotals(out, static_cast<long long>(lines.size()));
    out.endDoc();
}

} // namespace

bool PrintLocalManifest(const TextPrintPlace& place, std::int64_t runsheetNo, std::string_view mode,
                        const db::DateTime& runsheetDate, int& fromPage, int& toPage) {
    return printing::RunTextPrint(place.app, place.printers.current(), printing::StationTextPrintStyle(), 9,
                                  [&](TextPrint& out) {
                                      out.useLaserSizeToFit({kFullPageLines, kFullPageGaps, kLineWidth});
                                      if (!TextRunsheetExists(place.app, runsheetNo, runsheetDate)) return false;
                                      const std::vector<TextRunsheetLine> lines = ReadTextRunsheetLines(
                                          runsheetNo, runsheetDate, TextLineOrder::OriginAndConsignment);
                                      if (mode == "Print") {
                                          const int count = static_cast<int>(lines.size());
                                          fromPage = 1;
                                          // Rounds up: 110 lines give 1 page, 111 give 2.
                                          toPage = count / kPerPage + (count % kPerPage > 0 ? 1 : 0);
                                      }
                                      if (lines.empty()) return false;
                                      // Page 0 would make the start index negative and wrap it to
                                      // a huge unsigned value, so no line would print.
                                      fromPage = std::max(fromPage, 1);
                                      printManifest(out, runsheetNo, runsheetDate, lines, fromPage, toPage);
                                      return true;
                                  });
}

} // namespace despatchly::runsheet
