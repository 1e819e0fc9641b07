#pragma once

// One day's work counted by station: the run sheet lines of the date by
// origin ("Runsheet"), or the incoming manifest lines of the date by sending
// station, for all stations or one, with their count per manifest status
// ("Manifest"), as gCumRptKind says when the menu opens the screen. Shown in
// a grid with the total and printed on paper form "VKM3", 45 stations a page
// with the total carried over to the next.

#include <cstdint>
#include <string>
#include <vector>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmCumulativeReport : public ReportScreen {
public:
    frmCumulativeReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The day's stations, after a blank entry that means all.
    void Load_Origin();
    // Lays out the empty grid.
    void FlexFormat();
    // The header of page `pageNo`.
    void PrnHeader(printing::TextPrint& out, std::int64_t pageNo);

    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::Label& lblEscape;
    ui::FlexGrid& msgGrid;

private:
    // One count of the day: a station or a status, and its lines.
    struct Count {
        std::string name;
        std::int64_t lines = 0;
    };

    void build();
    bool manifestKind() const;
    std::string station() const;
    void smallWindow();
    void dateEntered();
    void openButtons();
    void gridEscaped();
    // The day's counts by station, in station order.
    std::vector<Count> stations();
    // The day's manifest lines by status, in status order; none in the run
    // sheet kind.
    std::vector<Count> statuses();
    void show();
    void print();
    void printCounts(printing::TextPrint& out, const std::vector<Count>& counts);
    void printLine(printing::TextPrint& out, const std::string& serial, const std::string& particulars,
                   std::int64_t number);
    void printTotal(printing::TextPrint& out, const std::string& rule, const std::string& particulars,
                    std::int64_t total);
};

} // namespace despatchly::reports
