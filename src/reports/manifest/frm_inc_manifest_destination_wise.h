#pragma once

// The incoming document manifest lines of one date by the station that sent
// them: shown in a grid, printed 55 lines a page on paper form "VKM3" under
// a line for each station, and any range of its pages printed again. The
// window stays open beside the others; Cancel hides it with all it holds.

#include <cstdint>
#include <optional>

#include "platform/ui/text_box.h"
#include "reports/frame/page_range_frame.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmIncManifestDestinationWise : public ReportScreen {
public:
    frmIncManifestDestinationWise(ui::Application& app, gfx::Printers& printers,
                                  std::filesystem::path programFolder);

    void GridAlignment();
    // The pages of the date last shown, 55 lines to a page (at least one).
    void ComputePageCount();
    // Pages `first` to `last` of the date last shown, as the whole printout
    // has them.
    void PrintReportPages(std::int64_t first, std::int64_t last);
    void PrintHeader(printing::TextPrint& out, std::int64_t pageNo);
    std::int64_t pageCount() const { return pageCount_; }

    ui::Label& lblDate;
    ui::DatePicker& dtpIncManifestDestnWise;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReprint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgIncManifestDestnWise;
    PageRangeFrame pageRange;
    ui::Frame& fraStatus;
    ui::Label& lblstartpage;
    ui::TextBox& txtStartPageNo;
    ui::Label& lblEndPage;
    ui::TextBox& txtEndPageNo;
    ui::CommandButton& cmdPrintPage;
    ui::CommandButton& cmdCancel;

private:
    void build();
    void wireKeys();
    db::Recordset lines(const db::DateTime& date);
    void show();
    void startEntered();
    void endEntered();
    // The first check of the range that fails, told with its box emptied
    // as its message says; true when both pages may be printed.
    bool rangeAccepted(bool ending);
    bool printPages(printing::TextPrint& out, std::int64_t first, std::int64_t last);

    // The date of the Show that filled the grid: prints and page counts
    // keep to it whatever the picker says since.
    std::optional<db::DateTime> shownDate_;
    std::int64_t pageCount_ = 1;
};

} // namespace despatchly::reports
