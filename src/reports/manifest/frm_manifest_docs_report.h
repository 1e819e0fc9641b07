#pragma once

// The control sheet of one day's incoming document manifests: each manifest
// split by its consignments' origin, with its lines counted in every status
// of the status master (one column per status, made at run time) and a
// total row; printed 60 rows on the first page and 61 on the others, on
// paper form "VKM3".

#include <cstdint>
#include <string>
#include <vector>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmManifestDocsReport : public ReportScreen {
public:
    frmManifestDocsReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Lays out the grid for `statuses` status columns.
    void FormatStatusGrid(int statuses);
    void PrintControlSheetHeader(printing::TextPrint& out, std::int64_t pageNo);
    // The statuses of the last Show, as their columns are headed.
    const std::vector<std::string>& statuses() const { return statuses_; }

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblManifestBy;
    ui::ComboBox& cboManifestBy;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgManifest;
    ui::ProgressBar& proBar;

private:
    void build();
    void loadManifestBy();
    void show();
    void fillRows();
    void print();
    bool printSheet(printing::TextPrint& out);
    // The status fields of a printed line: each after the margin and two
    // blanks, a count of 0 as "-".
    void printCounts(printing::TextPrint& out, const std::vector<std::string>& counts);

    std::vector<std::string> statuses_;
    std::vector<std::int64_t> totals_;
    // The column the Manifest By list was filled from, which its choice
    // filters.
    std::string manifestByColumn_ = "ManifestBy";
    bool shown_ = false;
};

} // namespace despatchly::reports
