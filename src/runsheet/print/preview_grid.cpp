/*
 * Lays run sheet lines out in a four-column grid divided into screen pages. LayOutPreviewGrid
 * resets the grid, lets one of two layouts write it through GridWriter and then paints bands
 * between the pages. Both layouts carry a row cursor for the grid and a separate line count that
 * decides when a page is added. WritePreviewClosingRows writes the closing rows alone, from a row
 * its caller gives.
 */
#include "runsheet/print/preview_grid.h"

#include "printing/text_functions.h"
#include "printing/text_print.h"

#include <algorithm>

namespace despatchly::runsheet {

namespace {

using printing::LeftField;
using printing::RightField;
using printing::TrimSpaces;

constexpr ui::Color kBand = gfx::rgb(45, 72, 108);
constexpr int kPartyStartRows = 60;
constexpr int kScannerStartRows = 56;

struct Consignee {
    std::string name, address1, address2;
};

Consignee trimmed(const TextRunsheetLine& line) {
    return {TrimSpaces(line.consignee), TrimSpaces(line.address1), TrimSpaces(line.address2)};
}

// Writes rows into the grid, growing it for any row past its end.
class GridWriter {
public:
    explicit GridWriter(ui::FlexGrid& grid) : grid_(grid) {}

    void setRows(int rows) { grid_.setRows(std::max(rows, grid_.rows())); }
    void ensure(int row) {
        if (row >= grid_.rows()) grid_.setRows(row + 1);
    }
    void line(int row, int serial, const TextRunsheetLine& line, std::string_view consignee) {
        ensure(row);
        grid_.setTextMatrix(row, 0, printing::NumberField(serial, 3));
        grid_.setTextMatrix(row, 1, LeftField(line.consignmentNo, 14));
        grid_.setTextMatrix(row, 2, LeftField(line.origin, 10));
        grid_.setTextMatrix(row, 3, LeftField(consignee, 30));
    }
    void details(int row, std::string_view text) {
        ensure(row);
        grid_.setTextMatrix(row, 3, LeftField(text, 30));
    }
    void count(int row, int count) { details(row, "No of Documents: " + printing::NumberField(count, 4)); }
    void bold(int row, std::string text) {
        ensure(row);
        grid_.setTextMatrix(row, 3, std::move(text));
        // Bold applies to the current cell, so the grid's cursor is moved there first.
        grid_.setRow(row);
        grid_.setCol(3);
        grid_.setCellFontBold(true);
    }

private:
    ui::FlexGrid& grid_;
};

// Steps r on before each row, so r must come in as the last row in use; it goes out as the last
// one written, four further down.
void closingRows(GridWriter& out, int& r, const PreviewTotals& totals) {
    out.bold(++r, "Total Documents :" + std::to_string(totals.documentsCount));
    out.bold(++r, "Delivered Documents :");
    out.bold(++r, "Non Delivered Documents :");
    out.bold(++r, "Entered by  " + totals.createUser + " at " + StampTime(totals.createDate, true));
}

PreviewPages scannerLayout(GridWriter& out, const std::vector<TextRunsheetLine>& lines, const PreviewTotals& totals) {
    PreviewPages pages{1, 0};
    int& r = pages.rowCursor;
    int l = 0;
    int serial = 0;
    for (const TextRunsheetLine& line : lines) {
        // Each line takes five rows: three lines stand on rows 4, 9 and 14, and the closing rows
        // follow on 16 to 19. The cursor is not moved to a page top here; a new page only adds
        // rows to the grid.
        r += 4;
        out.line(r, ++serial, line, "");
        ++r;
        l += 5;
        if (l >= pages.pageCount * kScreenPageRows) out.setRows(++pages.pageCount * kScreenPageRows + 1);
    }
    closingRows(out, r, totals);
    return pages;
}

// Consignee groups. A row of another consignee always opens a group of its
// own, whatever its group number, so every line shows; a group is closed
// once, at its end, on a row of its own.
class PartyLayout {
public:
    PartyLayout(GridWriter& out, const PreviewTotals& totals) : out_(out), totals_(totals) {}

    // Needs at least one line, which LayOutPreviewGrid makes sure of. A single line fills rows 4
    // to 6, its count stands on row 7 and the closing rows on 9 to 12.
    PreviewPages run(const std::vector<TextRunsheetLine>& lines) {
        const TextRunsheetLine& first = lines.front();
        r_ = 4;
        entry(first, 1);
        l_ = 6;
        c_ = 1;
        h_ = first.groupNo;
        bool endedAtPageCheck = false;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            ++l_, ++r_;
            row(lines[i], static_cast<int>(i) + 1);
            // A page filled by the last line is not broken here, so the group's count still
            // follows directly below it.
            if (l_ >= kScreenPageRows) {
                if (i + 1 == lines.size()) {
                    endedAtPageCheck = true;
                    break;
                }
                pageBreak();
            }
        }
        if (!endedAtPageCheck) ++l_, ++r_;
        else ++r_;
        out_.count(r_, c_);
        ++r_;
        if (l_ >= 54) pageBreak();
        closingRows(out_, r_, totals_);
        return {pages_, r_};
    }

private:
    void row(const TextRunsheetLine& line, int serial) {
        // On the first line of a page the name is forgotten, which lets a continuing group write
        // its name and addresses again.
        if (l_ == 1) {
            previous_.name.clear();
            pageTop_ = true;
        }
        const Consignee now = trimmed(line);
        if (now.name == previous_.name) {
            out_.line(r_, serial, line, " --do--");
            ++c_;
            const bool same = now.address1 == previous_.address1 && now.address2 == previous_.address2;
            const bool noPrevious = previous_.address1.empty() && previous_.address2.empty();
            if (same || noPrevious) return;
            // A changed address goes under the ditto line; the group keeps
            // comparing with the addresses of its first line.
            if (!now.address1.empty() && now.address1 != previous_.address1) {
                // A line that differs in both addresses gets only the first one below it.
                out_.details(++r_, line.address1);
                ++l_;
            } else if (!now.address2.empty() && now.address2 != previous_.address2) {
                out_.details(++r_, line.address2);
                ++l_;
            }
            return;
        }
        // Compared with groupName_ because previous_.name is emptied at a page top and could not
        // tell a continued group from a new one.
        const bool beginsAnother = line.groupNo != h_ || now.name != groupName_;
        if (l_ >= 50) {
            out_.count(r_, c_);
            pageBreak();
        } else if (l_ >= 2) {
            // Closes the group before on the row already reached; the next name comes four rows
            // further. After a first entry on rows 4 to 6 the count goes on 7 and the new name on
            // 11.
            out_.count(r_, c_);
            ++r_; // the blank line
            c_ = 0;
            l_ += 2;
        } else if (pageTop_ && beginsAnother) {
            // The group of the page before ended with it.
            out_.count(++r_, c_);
            ++l_;
        }
        r_ += 3;
        entry(line, serial);
        l_ += 6;
        if (pageTop_) {
            if (beginsAnother) {
                pageTop_ = false;
                c_ = 1;
            } else {
                // The same group goes on over the page, so its count has to cover both pages.
                ++c_;
            }
        } else {
            c_ = 1;
        }
        h_ = line.groupNo;
    }

    void entry(const TextRunsheetLine& line, int serial) {
        out_.line(r_, serial, line, line.consignee);
        out_.details(++r_, line.address1);
        out_.details(++r_, line.address2);
        previous_ = trimmed(line);
        groupName_ = previous_.name;
    }

    // Moves the cursor to the last row of the current page, row 0 being the heading, so the next
    // step lands on the new page's first row. l_ restarts at 0, and row() recognises the page top
    // when it reaches 1.
    void pageBreak() {
        r_ = pages_ * kScreenPageRows;
        out_.setRows(++pages_ * kScreenPageRows + 1);
        l_ = 0;
    }

    GridWriter& out_;
    const PreviewTotals& totals_;
    int pages_ = 1;
    int r_ = 0, l_ = 0, c_ = 0;
    std::optional<std::int64_t> h_;
    bool pageTop_ = false;
    Consignee previous_;
    std::string groupName_;
};

void paintBands(ui::FlexGrid& grid, PreviewLayout layout, int pageCount) {
    const int step = layout == PreviewLayout::ScannerParty ? kScreenPageRows : kScreenPageRows - 1;
    // Three pages get two bands, at rows step + 1 and 2 * step + 1.
    for (int i = 1; i < pageCount; ++i) {
        const int row = i * step + 1;
        if (row >= grid.rows()) break;
        grid.setRow(row);
        for (int col = 0; col < grid.cols(); ++col) {
            grid.setCol(col);
            grid.setCellBackColor(kBand);
        }
    }
}

} // namespace

void WritePreviewClosingRows(ui::FlexGrid& grid, int& row, const PreviewTotals& totals) {
    GridWriter out(grid);
    closingRows(out, row, totals);
}

PreviewPages LayOutPreviewGrid(ui::FlexGrid& grid, PreviewLayout layout, const std::vector<TextRunsheetLine>& lines,
                               const PreviewTotals& totals) {
    grid.clear();
    grid.setFixedCols(0);
    // Sets the size outright, whatever an earlier preview left; GridWriter only adds rows.
    grid.setRows(layout == PreviewLayout::ScannerParty ? kPartyStartRows : kScannerStartRows);
    grid.setCols(4);
    grid.setFixedRows(1);
    const char* headings[] = {"Sl.No", "Con.No", "Origin", "Consignee Details"};
    const int widths[] = {1000, 1200, 1500, 3300};
    for (int col = 0; col < 4; ++col) {
        grid.setTextMatrix(0, col, headings[col]);
        grid.setColWidth(col, widths[col]);
        if (col > 0) grid.setColAlignment(col, ui::CellAlign::LeftCenter);
    }
    // Leaves just the headings, and keeps PartyLayout::run from taking the front of an empty list.
    if (lines.empty()) return {};
    GridWriter out(grid);
    PreviewPages pages =
        layout == PreviewLayout::ScannerParty ? PartyLayout(out, totals).run(lines) : scannerLayout(out, lines, totals);
    // Rows past the last page laid out make a page of their own.
    pages.pageCount = std::max(pages.pageCount, ScreenPageOf(pages.rowCursor));
    // Painted last, since the page count is settled only once the closing rows are in.
    paintBands(grid, layout, pages.pageCount);
    return pages;
}

} // namespace despatchly::runsheet
