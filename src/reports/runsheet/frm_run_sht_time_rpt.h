#pragma once

// When the entry of each run sheet of a date began and ended: its area, its
// documents, its number and the entry times of its first and last line;
// shown in a grid and printed on the paper form "VKM3", 45 run sheets a page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmRunShtTimeRpt : public ReportScreen {
public:
    frmRunShtTimeRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Lays out the grid.
    void GridAlignment();
    // One page header.
    void PrintHeader(printing::TextPrint& out, int& intPageNo);

    ui::Label& lblTitle;
    ui::Label& lblFrom;
    ui::DatePicker& dtpRunSheetDate;
    ui::FlexGrid& msgRunSheet;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    // A run sheet with the entry times of its first and last line.
    struct Timing {
        std::string area;
        std::int64_t documents = 0;
        std::int64_t runsheetNo = 0;
        std::string started;
        std::string closed;
    };

    void build();
    // The run sheets of the date that have lines; none when the date has
    // no run sheet at all.
    std::optional<std::vector<Timing>> readTimings();
    void show();
    void print();
    bool printTimings(printing::TextPrint& out, const std::vector<Timing>& timings);
};

} // namespace despatchly::reports
