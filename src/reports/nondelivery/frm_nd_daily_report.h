#pragma once

// The non-delivery daily report: every non-delivery action of one day, of
// any status, listed with its addresses on a grid, printed twelve to a page
// on the wide paper form "VKM4" with a summary of returns, local returns and
// reminders, and any range of its pages printed again.

#include <cstdint>

#include "platform/ui/text_box.h"
#include "reports/frame/page_range.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmNDDailyReport : public ReportScreen {
public:
    frmNDDailyReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Prepares the window and the grid for a list.
    void Grid_Load();
    // The header of page `pageNo`, with the column captions or without.
    void PrintNDDailyHeader(printing::TextPrint& out, int pageNo, bool captions);
    // The day's counts after an empty line.
    void PrintNDDailySummary(printing::TextPrint& out);

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::FlexGrid& msgScreen;
    ui::CommandButton& cmdScreen;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReprint;
    ui::CommandButton& cmdExit;
    ui::Frame& fraReprint;
    ui::Label& lblReprintTitle;
    ui::Label& lblStartPgNo;
    ui::TextBox& txtStartPageNo;
    ui::Label& lblEndPgNo;
    ui::TextBox& txtEndPageNo;
    ui::CommandButton& cmdFraReprint;
    ui::CommandButton& cmdCancel;

private:
    void build();
    void smallWindow();
    void centreTitle();
    void dateEntered();
    void gridClosed();
    void showDay();
    void fillAction(int row, std::int16_t serial, const db::Recordset& rows, int addressLine);
    bool dayExists();
    void print();
    void reprint();
    void printRange();
    // The day's rows, as the list shows them, on pages `range`; a reprint
    // closes and heads the summary as the range print does.
    bool printReport(printing::TextPrint& out, printing::PageRange range, bool reprint);
    void printAction(printing::TextPrint& out, std::int16_t serial, const db::Recordset& rows);
    void printSummaryLines(printing::TextPrint& out);

    PageRangeBoxes pageBoxes_;
    // Taken by Reprint: the pages the actions fill and whether the summary
    // has a page of its own.
    int rowPages_ = 0;
    bool summaryPage_ = false;
};

} // namespace despatchly::reports
