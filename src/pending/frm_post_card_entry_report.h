#pragma once

// The post card counts of a period by reason, local and other, counted on
// the server into this run's rows of PostcardEntryCount_temp; shown in a grid
// with coloured totals and printed 45 reasons a page on the paper form
// "VKM3".

#include <cstdint>

#include "reports/frame/report_screen.h"

namespace despatchly::pending {

class frmPostCardEntryReport : public reports::ReportScreen {
public:
    frmPostCardEntryReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    void PrintHeader(std::int16_t intPageNo);
    void PrepareCountGrid();
    void FillPostCardCounts();
    void PrintPostCardCounts();

    ui::Label& lblTitle;
    ui::Frame& fraReport;
    ui::Label& lblFrom;
    ui::DatePicker& DTPFrom;
    ui::Label& lblTo;
    ui::DatePicker& DTPTo;
    ui::FlexGrid& msgArea;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReturn;

private:
    void build();
    bool printCounts(printing::TextPrint& out);

    printing::TextPrint* out_ = nullptr;  // the print under way
};

} // namespace despatchly::pending
