#pragma once

// The run sheet monthly report: for one branch and a range of days, the
// documents on its run sheets, delivered and not delivered, local and of
// other origins, with delivered percentages and a grand total, one line a
// day; shown in a grid and printed on the paper form "VKM3".

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmRunMonthlyRpt : public ReportScreen {
public:
    frmRunMonthlyRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The branches with run sheets in the picked range into the branch list;
    // true when there is one at least.
    bool Load_BranchCodes();
    // Clears the grid and lays out its columns.
    void Grid_Settings();
    // The table of the picked range and branch.
    void Grid_Load();
    // One count of a day and branch: strTabOption "RD" (on run sheets; with
    // strDelOption "A" distinct consignments, "D" delivered lines) or "ND"
    // (not delivered lines); strOperator "=" local, "<>" other origins.
    std::int64_t CountDocs(const std::string& strTabOption, const std::string& strBranchCode,
                           const std::string& strDelOption, std::chrono::local_days dtmDate,
                           const std::string& strOperator);
    // Prints the table.
    bool Grid_Content_Print(printing::TextPrint& out);
    // The page header of page `intPNo`.
    void PrintWideTitle(printing::TextPrint& out, const std::string& title);
    void PrnHead(printing::TextPrint& out, int intPNo);

    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblBranchCode;
    ui::ComboBox& cboBranchCode;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::Label& lblHeading;
    ui::FlexGrid& msgGrid;
    ui::Label& lblEscape;

private:
    // A day's counts of one branch: incoming, delivered and not delivered,
    // each other origins [0] and local [1].
    struct DayCounts {
        std::array<std::int64_t, 2> incoming{}, delivered{}, notDelivered{};
    };

    void build();
    void fromDateEntered();
    void toDateEntered();
    void branchEntered();
    void show();
    void gridEntered();
    void print();
    // The counts of every day of the range for the branch, read once.
    void readCounts(const std::string& branch);
    void printGridLine(printing::TextPrint& out, int row);

    std::string countedBranch_;
    std::map<std::chrono::local_days, DayCounts> counts_;
};

} // namespace despatchly::reports
