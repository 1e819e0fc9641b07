#pragma once

// The run sheet lines of a period weighing at least a given weight, for all
// origins or one, in one of six orders; shown in a grid and exported to a
// workbook.

#include <chrono>
#include <optional>
#include <string>

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmRunReport : public ReportScreen {
public:
    frmRunReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Lays out the empty grid and shows it.
    void GridAlignment();

    ui::Label& lblHeading;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::Label& lblWeight;
    ui::TextBox& txtWeight;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;
    ui::Label& lblOrderBy;
    ui::ComboBox& cboOrderBy;

private:
    // What the grid shows: the period and origin of its Show.
    struct Shown {
        std::chrono::local_seconds from;
        std::chrono::local_seconds to;
        std::string origin;
    };

    void build();
    void LoadRunsheetOrigins();
    void toDateEntered();
    void show();
    void exportGrid();

    std::optional<Shown> shown_;
};

} // namespace despatchly::reports
