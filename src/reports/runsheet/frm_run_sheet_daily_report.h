#pragma once

// The run sheet daily report: one day's first- and second-load run sheet
// lines with their delivery status, the consignments that went out more than
// once, and the day's reminders, returns and misroutes; shown in a grid and
// printed from its cells on one page of the paper form "VKM2".

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmRunSheetDailyReport : public ReportScreen {
public:
    frmRunSheetDailyReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Lays out the empty grid: the captions and column widths.
    void FormatParticulars();
    // Fills the grid with the figures of `date`.
    void LoadParticulars(const db::DateTime& date);
    // The run sheet lines of `date` on load `load` with the delivery status
    // `status` ("A": whatever the status).
    std::int32_t CountRunsheetLines(const db::DateTime& date, std::int16_t load, const std::string& status);

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::FlexGrid& msgParticulars;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    void build();
    void dateEntered();
    void gridEntered();
    void print();
    bool printParticulars(printing::TextPrint& out);
    void printRow(printing::TextPrint& out, int row);
    void printActionRow(printing::TextPrint& out, int row);

    // The day of the last fill; its figures are in the grid.
    std::optional<std::chrono::local_days> filledDay_;
};

} // namespace despatchly::reports
