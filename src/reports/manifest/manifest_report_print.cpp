/*
 * Turns a statement's rows into a ruled manifest print, and holds small helpers for showing a grid
 * and padding or filtering text. A screen calls printRuledLines with callbacks for the statement,
 * the header, a line and the way back; the work runs in a body handed to runPrint with the error
 * texts of ManifestPrintErrors. Rows are printed as they are read, and the first row starts the
 * page and chooses the paper. When a page shape is given, FirstPageHeld stands between the query
 * and the line printer, because the laser size must be settled before the first line goes out.
 */
#include "reports/manifest/manifest_report_print.h"

#include <utility>

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/gfx/printers.h"
#include "platform/ui/flex_grid.h"
#include "printing/paper_form_operations.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

using namespace common;
using printing::TextPrint;

printing::TextPrintErrors ManifestPrintErrors(std::string notConnected, int trailingBlanks, ui::MsgIcon otherIcon) {
    printing::TextPrintErrors errors;
    errors.notConnectedText = std::move(notConnected);
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle = gCompanyName;
    errors.silentOn396 = true;
    errors.otherShown = printing::TextPrintErrors::Shown::NumberAndDescription;
    errors.separator = " : ";
    errors.trailingBlanks = trailingBlanks;
    errors.otherIcon = otherIcon;
    errors.otherTitle = gCompanyName;
    errors.databaseTitle = gCompanyName;
    return errors;
}

std::string ManifestRule() { return printing::Rule(80); }

RuledLinesReport::~RuledLinesReport() = default;

namespace {

constexpr const char* kPaperForm = "VKM3";
constexpr double kRuledLineGap = 40;

// The rows of a ruled print handed on as they are read, but for those of
// the first page: they are held, with their statement's columns, until the
// page fills or the rows end, when `sized` is told how many lines the first
// page holds (a full page's `pageLines` when more follow).
class FirstPageHeld {
public:
    // The count is compared after a row is added, so `pageLines` must be at least 1 for the page
    // ever to fill.
    FirstPageHeld(std::size_t pageLines, std::function<void(int)> sized, const db::Connection::RowReader& next)
        : pageLines_(pageLines), sized_(std::move(sized)), next_(next) {}

    void operator()(const db::Row& row) {
        if (released_) {
            next_(row);
            return;
        }
        // Only the first row meets an empty list, so the column names and their index are taken
        // once and serve the replay of the held rows.
        if (held_.empty()) {
            columns_ = row.fieldNames();
            index_ = db::ColumnIndex(columns_);
        }
        std::vector<db::Value>& values = held_.emplace_back();
        values.reserve(row.fieldCount());
        for (std::size_t f = 0; f < row.fieldCount(); ++f) values.push_back(row.field(f));
        if (held_.size() == pageLines_) release();
    }
    // After the last row.
    void finish() {
        // Reached with fewer rows than a page: after 10 rows `sized` is told 10 and the ten are
        // printed now. With no row neither callback runs, which leaves the serial at 0 for the
        // caller to see.
        if (!released_ && !held_.empty()) release();
    }

private:
    void release() {
        released_ = true;
        // The size goes out before any held row is replayed, since the replay already prints.
        sized_(static_cast<int>(held_.size()));
        for (const std::vector<db::Value>& values : held_) next_(db::Row(columns_, index_, values));
        held_ = {};
    }

    std::vector<std::string> columns_;
    db::ColumnIndex index_;
    std::size_t pageLines_;
    std::function<void(int)> sized_;
    // Kept by reference, so it must be a RowReader that outlives this object. A bare lambda passed
    // to the constructor would become a temporary and leave this dangling.
    const db::Connection::RowReader& next_;
    std::vector<std::vector<db::Value>> held_;
    bool released_ = false;
};

} // namespace

void RuledLinesReport::printRuledLines(ui::CommandButton& print, ui::CommandButton& show,
                                       const std::function<Lines()>& read,
                                       const std::function<void()>& backToStart,
                                       const std::function<void(TextPrint& out, int pageNo)>& header,
                                       const RuledLine& line, const std::function<void(TextPrint& out)>& footer,
                                       const std::optional<PageShape>& shape) {
    print.setEnabled(false);
    show.setEnabled(false);
    // The body captures locals by reference, so it has to run before printRuledLines returns.
    const auto body = [&](TextPrint& out) {
        const Lines lines = read();
        printing::ReportPages pages =
            RuledPages(out, kManifestPageLines, ManifestRule(), [&](int pageNo) { header(out, pageNo); });
        // The paper is chosen with the first row, so a print of nothing
        // leaves the printer's paper as it was.
        bool paperChosen = false;
        // Called from two places: before the laser size is set when there is a shape, and at each
        // row. The exchange lets only the first call through.
        const auto choosePaper = [&] {
            if (std::exchange(paperChosen, true)) return;
            printing::SelectPaperForm(printers(), printers().current().deviceName(), kPaperForm);
        };
        std::int64_t serial = 0;
        const db::Connection::RowReader printLine = [&](const db::Row& row) {
            choosePaper();
            if (serial == 0) pages.start();
            out.gap(kRuledLineGap);
            line(out, row, ++serial);
            pages.afterLine();
        };
        if (shape) {
            FirstPageHeld rows(kManifestPageLines, [&](int firstPageLines) {
                choosePaper();
                const bool full = firstPageLines == kManifestPageLines;
                // A full page needs room for the closing rule alone. With 8 header lines, 55 rows
                // give 8 + 55 + 1 = 64 lines and 55 * 40 = 2200 twips of gaps; 10 rows with the
                // default closing give 8 + 10 + 2 = 20 lines and 400 twips.
                const int closing = full ? 1 : shape->closingLines;
                out.useLaserSizeToFit({shape->headerLines + firstPageLines + closing,
                                       shape->headerTwips + firstPageLines * kRuledLineGap, shape->columns});
            }, printLine);
            // The lambda refers to `rows` itself; a copy would collect the rows on its own and
            // finish() would find nothing held.
            gMainConnection->queryRows(lines.sql, lines.params, [&](const db::Row& row) { rows(row); });
            rows.finish();
        } else {
            gMainConnection->queryRows(lines.sql, lines.params, printLine);
        }
        // The serial counts printed lines, so this test must come after finish(), which may print
        // the whole of a short page.
        if (serial == 0) {
            tellNoRows("RECORDS NOT FOUND");
            backToStart();
            return false;
        }
        out.print({ManifestRule()});
        if (footer) footer(out);
        PrintOutTimeLine(out, app());
        out.endDoc();
        return true;
    };
    if (runPrint({}, ManifestPrintErrors("Printer Not Connected Contact ur Administrator", 6), {}, body))
        backToStart();
}

void ShowFilledGrid(ui::FlexGrid& grid, int lastColumn) {
    grid.setVisible(true);
    grid.setSelectionMode(ui::GridSelection::ByRow);
    // Row 0 holds the headings, so the selection starts at row 1 and the grid needs at least one
    // filled row.
    grid.setRow(1);
    grid.setCol(0);
    grid.setColSel(lastColumn);
    grid.setFocus();
}

std::string FileNamePart(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // The explicit ranges keep the result independent of the locale and drop the bytes of
        // accented letters. "MAA (South)/2" becomes "MAASouth2"; a text with none of these
        // characters gives an empty string, which the caller must expect.
        if (letter || (c >= '0' && c <= '9') || c == '_' || c == '-') kept += c;
    }
    return kept;
}

std::string WholeLeft(std::string_view text, int width) {
    // The length is tested as a signed int to match `width`. "AB" in 5 is padded, while "ABCDEF"
    // in 5 skips LeftField and comes back whole.
    return static_cast<int>(text.size()) >= width ? std::string(text) : printing::LeftField(text, width);
}

std::string WholeRight(std::string_view text, int width) {
    return printing::NumberField(text, width);
}

} // namespace despatchly::reports
