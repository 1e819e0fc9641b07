#pragma once

// The incoming manifest lines of one manifest date whose consignment stands
// on no run sheet, of one manifest status or of all, each with the
// non-delivery action recorded for it that day. Shown in a grid and printed
// 55 lines a page on paper form "VKM3", in full or for a range of pages.

#include <cstdint>

#include "platform/ui/text_box.h"
#include "reports/frame/page_range.h"
#include "reports/frame/page_range_frame.h"
#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmIncMFStatusWiseRpt : public PodReportScreen {
public:
    frmIncMFStatusWiseRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The header of page `pageNo`.
    void PrintHeader(printing::TextPrint& out, std::int64_t pageNo);

    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblStatus;
    ui::ComboBox& cboStatus;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReprint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& Msggrid;
    PageRangeFrame pageRange;
    ui::Frame& fraStatus;
    ui::Label& lblStartPage;
    ui::TextBox& txtStartPageNo;
    ui::Label& lblEndPage;
    ui::TextBox& txtEndPageNo;
    ui::CommandButton& cmdPrintPage;
    ui::CommandButton& cmdCancel;

private:
    void build();
    void GridAlignment();
    void statusList();
    // The report's lines, each with its non-delivery action, as the date and
    // the status stand now.
    db::Recordset lines() const;
    void show();
    void print();
    void reprint();
    void printRange();
    // Pages `first` to `last` of the report; nothing is printed without lines.
    bool printPages(int first, int last);
    void printLine(printing::TextPrint& out, int serial, const db::Recordset& rows);

    PageRangeBoxes pageBoxes_;
};

} // namespace despatchly::reports
