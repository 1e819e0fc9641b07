#pragma once

// The run sheet lines of one day, for every area or one area chosen by
// name: shown in a grid closed by the number of documents, printed 55 lines
// a page on the paper form "VKM3" with the serial running on, and any range
// of those pages printed again. Each screen of the family gives its
// controls' names and captions, its grid, its line and its headings.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/text_box.h"
#include "reports/frame/page_range.h"
#include "reports/frame/page_range_frame.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

// A grid column with its alignment.
struct AreaGridColumn {
    GridColumn column;
    ui::CellAlign align = ui::CellAlign::General;
};

// What one screen of the family names and says.
struct AreaReportLook {
    const char* formName;
    const char* caption;
    const char* dateLabel;
    const char* areaLabel;
    const char* areaList;      // the area list's name
    const char* exitCaption;
    const char* startLabel;
    const char* startBox;      // the page boxes' names
    const char* endLabel;
    const char* endBox;
    const char* printRangeCaption;
    const char* cancelButton;  // the cancel button's name and caption
    const char* cancelCaption;
    std::span<const AreaGridColumn> columns;
    int rule;             // the length of every rule
    bool condensedBody;   // body and closing lines in the condensed font
    int lineColumns;      // the widest body line after the margin
    // Esc in the area list goes to Exit, Enter in the grid to Print.
    bool listAndGridKeys;
    // Cancel blanks the page boxes as well as hiding them.
    bool cancelBlanks;
};

class AreaLinesReport : public ReportScreen {
public:
    // Lays out the empty grid and shows it.
    void GridAlignment();
    // The pages the current date and area fill, 55 lines a page; at least 1.
    std::int64_t CountReportPages();
    // The header of page `pageNo`.
    void PrintAreaReportHeader(printing::TextPrint& out, std::int64_t pageNo);

    ui::Label& Label1;
    ui::DatePicker& dtpRunSheetDate;
    ui::Label& Label2;
    ui::ComboBox& areaList;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReprint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgRunsheet;
    PageRangeFrame pageRange;
    ui::Frame& fraReprint;
    ui::Label& Label5;
    ui::Label& Label3;
    ui::TextBox& startBox;
    ui::Label& Label4;
    ui::TextBox& endBox;
    ui::CommandButton& cmdReprint1;
    ui::CommandButton& cancelButton;

protected:
    AreaLinesReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                    const AreaReportLook& look);

    // The lines statement up to its conditions: its select list and its
    // tables, `RD` for the run sheet lines; each `?` in it stands for the
    // run sheet date.
    virtual std::string linesFrom() const = 0;
    // One grid row of a line, from column 0.
    virtual void addRow(GridRows& grid, const db::Row& line) = 0;
    // The body line of a line after its serial.
    virtual void printLine(printing::TextPrint& out, std::int64_t serial, const db::Row& line) = 0;
    // The column heads of the page header.
    virtual void printHeads(printing::TextPrint& out) = 0;

private:
    void build();
    void areaNames();
    // The statement of the day's lines, of the chosen area when one is
    // chosen, in run sheet and serial order.
    struct Lines {
        std::string sql;
        db::Params params;
    };
    Lines lines() const;
    void show();
    void print();
    void reprint();
    void printRange();
    // Pages first to last of the current date and area.
    void PrintAreaReport(std::int64_t first, std::int64_t last);
    // The lines of those pages, each page headed; answers how many.
    std::int64_t printPages(printing::TextPrint& out, db::Recordset& rows, std::int64_t first, std::int64_t last);
    void printClosing(printing::TextPrint& out, std::int64_t printed);

    const AreaReportLook& look_;
    PageRangeBoxes pageBoxes_;
};

} // namespace despatchly::reports
