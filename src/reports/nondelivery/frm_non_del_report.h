#pragma once

// The non-delivery period report: the server's NonDelivery routine counts
// the actions of a period per reason or per branch, local and others, or
// lists them per consignment, as the menu chose; the screen shows this run's
// rows on a grid and prints that grid on the paper form "VKM3", forty-five
// lines to a page.

#include <cstdint>
#include <string>

#include "platform/ui/controls.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmNonDelReport : public ReportScreen {
public:
    frmNonDelReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The page headers of the three kinds.
    void PrintHeader_Branchwise(printing::TextPrint& out, int intPageNo);
    void PrintHeader_Reasonwise(printing::TextPrint& out, int intPageNo);
    void PrintHeader_ConsignmentNo(printing::TextPrint& out, int intPageNo);

    ui::Label& lblTitle;
    ui::Frame& fraReport;
    ui::Label& lblFrom;
    ui::DatePicker& DTPFrom;
    ui::Label& lblTo;
    ui::DatePicker& DTPTo;
    ui::Label& lblBCode;
    ui::ComboBox& cboBCode;
    ui::Label& lblReason;
    ui::ComboBox& cboReason;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReturn;
    ui::FlexGrid& msgArea;

private:
    void build();
    bool summaryKind() const;
    void FillBranchCodes();
    void FillReasonNames();
    std::string ReasonCodeOfName(const std::string& name);
    void FormatReportGrid();
    void LoadReportGrid();
    void loadSummary();
    void loadConsignments();
    void print();
    // The grid's data rows, from row 1, on paper.
    bool printGrid(printing::TextPrint& out);
    void printHeader(printing::TextPrint& out, int pageNo, std::initializer_list<printing::TextItem> captions);

    // The data rows of the grid the last Show filled.
    int shownRows_ = 0;
};

} // namespace despatchly::reports
