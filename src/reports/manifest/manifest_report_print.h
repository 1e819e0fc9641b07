#pragma once

// What the incoming manifest report screens print alike: their printer
// errors, their ruled pages, and a file-name part taken from a picked
// station.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/recordset.h"
#include "platform/ui/services.h"
#include "printing/report_pages.h"
#include "printing/text_print.h"
#include "printing/text_print_job.h"
#include "reports/frame/page_frame.h"
#include "reports/frame/report_screen.h"

namespace despatchly::ui {
class Application;
class FlexGrid;
} // namespace despatchly::ui

namespace despatchly::reports {

// The printer errors of a manifest report, each told under gCompanyName: an
// unreachable printer (482, 484) as `notConnected` with the information
// icon; a page setting changed inside a page (396) silently; any other
// error as its number, " : ", its description and `trailingBlanks` blanks
// with `otherIcon`; a database failure under gCompanyName.
printing::TextPrintErrors ManifestPrintErrors(std::string notConnected, int trailingBlanks,
                                              ui::MsgIcon otherIcon = ui::MsgIcon::Critical);

// The lines a manifest report's page holds, and the rule of 80 hyphens its
// full pages close with (RuledPages).
inline constexpr int kManifestPageLines = 55;
std::string ManifestRule();

// A manifest report that prints its lines on the ruled pages of paper form
// "VKM3".
class RuledLinesReport : public ReportScreen {
public:
    ~RuledLinesReport() override;

protected:
    using ReportScreen::ReportScreen;

    // A statement of the lines and its values.
    struct Lines {
        std::string sql;
        db::Params params;
    };
    // The printed line of a row, given its running number from 1.
    using RuledLine = std::function<void(printing::TextPrint& out, const db::Row& row, std::int64_t serial)>;
    // What a ruled page holds besides its lines, for a laser print that
    // takes the one size at which all its pages stand on their sheets before
    // it prints: the header's lines and its gaps in twips, and the widest
    // line in characters after the margin; the closing's lines after the
    // last (the rule, the footer's and the print-out time), no more than
    // two, so that a last page after full ones never needs more room than a
    // full page.
    struct PageShape {
        int headerLines = 0;
        double headerTwips = 0;
        int columns = 0;
        int closingLines = 2;
    };
    // Print: `print` and `show` disabled, then the rows of the statement
    // `read` gives, each printed by `line` as it is read, after a gap of 40
    // twips, on ruled pages of 55 lines under `header`; the closing rule,
    // `footer` and the print-out time. With no row "RECORDS NOT FOUND" is
    // told and nothing is printed; the paper form is chosen with the first
    // row, so the printer's paper stays as it was. After a print, or no row,
    // `backToStart` runs. Printer errors as ManifestPrintErrors tells them.
    // With a `shape`, the laser size is the largest at which a full page, or
    // the one page of fewer lines, stands on the sheet, and the first page's
    // rows are read ahead to know which.
    void printRuledLines(ui::CommandButton& print, ui::CommandButton& show, const std::function<Lines()>& read,
                         const std::function<void()>& backToStart,
                         const std::function<void(printing::TextPrint& out, int pageNo)>& header,
                         const RuledLine& line, const std::function<void(printing::TextPrint& out)>& footer = {},
                         const std::optional<PageShape>& shape = std::nullopt);
};
// A filled grid shown with its rows selected whole from the first, up to
// column `lastColumn`, and the focus in it.
void ShowFilledGrid(ui::FlexGrid& grid, int lastColumn);

// The text with only its letters, digits, "_" and "-": what a picked
// station may add to a workbook's file name.
std::string FileNamePart(std::string_view text);

// A value in a field of `width`: padded on the right, or whole when longer
// (numbers are never cut).
std::string WholeLeft(std::string_view text, int width);
// A value in a field of `width`: padded on the left, or whole when longer.
std::string WholeRight(std::string_view text, int width);

} // namespace despatchly::reports
