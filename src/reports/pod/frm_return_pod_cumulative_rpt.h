#pragma once

// How many of a run sheet date's documents have their signed return POD
// back: per return-POD header (area-wise) or per branch (branch-wise), the
// incoming documents, the lines scanned back and the missing ones, with a
// grand total. Shown in a grid; printed afresh from the database on paper
// form "VKM3".

#include <cstdint>
#include <string>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmReturnPODCumulativeRpt : public PodReportScreen {
public:
    // The mode is read from gRetPodCumKind, which the menu item sets.
    frmReturnPODCumulativeRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The header of page `intPageNo`.
    void PrintHeader(printing::TextPrint& out, std::int16_t intPageNo);

    ui::Label& lblArea;
    ui::Label& lblRDateDate;
    ui::DatePicker& dtpRunsheetDate;
    ui::Label& lblBranchCode;
    ui::ComboBox& cboBranchCode;
    ui::Label& lblRsNo;
    ui::ComboBox& cboRSNo;
    ui::FlexGrid& msgReturnPOD;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    // One report row: its texts and counts.
    struct Row {
        std::string area;    // area mode only
        std::string rsNo;    // area mode only
        std::string branch;  // branch mode only
        std::int32_t incoming = 0;
        std::int32_t returned = 0;
        std::int32_t missing() const { return incoming - returned; }
    };

    void build();
    void layoutGrid();
    void branchList();
    void runsheetList();
    // The report's rows for the filters on screen, ordered when asked.
    db::Recordset readRows(bool ordered) const;
    Row rowOf(const db::Recordset& rows) const;
    void show();
    void print();
    bool printRows(printing::TextPrint& out, printing::ReportPages& pages, db::Recordset rows);

    const bool branchWise_;
};

} // namespace despatchly::reports
