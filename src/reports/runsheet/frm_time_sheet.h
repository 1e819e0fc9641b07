#pragma once

// The time sheet of one date: for each branch the start and end of its
// local manifest, run sheet entry and DRS return work, computed on the
// server for this run, listed in a spreadsheet grid and exported to a
// workbook with the program's heading rows.

#include <chrono>
#include <optional>

#include "platform/ui/spread_grid.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmTimeSheet : public ReportScreen {
public:
    frmTimeSheet(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& Label1;
    ui::Label& Label2;
    ui::DatePicker& dtpDate;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::SpreadGrid& sp1;

private:
    void build();
    void show();
    void exportSheet();

    // The date of the Show that filled the sheet; none before one.
    std::optional<std::chrono::local_seconds> shownDay_;
};

} // namespace despatchly::reports
