#pragma once

// The return POD report: the run sheet lines whose signed delivery sheets
// came back (branch, delivery area and DRS number recorded) for a range of
// run sheet dates, narrowed by branch, area and DRS number; shown in a grid
// and printed as text on paper form "VKM3".

#include <cstdint>
#include <string>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmReturnPODRpt : public PodReportScreen {
public:
    frmReturnPODRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The header of page `intPageNo`.
    void PrintHeader(printing::TextPrint& out, std::int16_t intPageNo);

    ui::Label& Label1;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& Label2;
    ui::DatePicker& dtpToDate;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::Label& lblArea;
    ui::ComboBox& cboAreaName;
    ui::Label& lblDrsNo;
    ui::ComboBox& cboRSNo;
    ui::FlexGrid& msgReturn;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    // A query's text and parameters.
    struct Query {
        std::string sql;
        db::Params params;
    };

    void build();
    void layoutGrid();
    // The date range and, for each of branch, area and DRS number up to
    // `filters`, the trimmed text when it is not blank.
    Query narrowed(std::string sql, int filters) const;
    void branchList();
    void areaList();
    void drsList();
    void show();
    void print();
    // The lines of `query` as it gives them and the footer after them;
    // without lines "There is no record" is told and it answers false.
    bool printLines(printing::TextPrint& out, printing::ReportPages& pages, const Query& query);
};

} // namespace despatchly::reports
