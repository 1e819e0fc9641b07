#pragma once

// Who handed each incoming manifest of a date range to whom: narrowed step
// by step through look-ups of the issuing employee, the receiving employee,
// the recording machine and the remark, and by the beginning of the
// manifest number (compared as typed), in one of seven orders; shown in a
// grid, every record of the range printed 60 a page on paper form "VKM3",
// and the grid saved as a workbook.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmIMFEntryRpt : public ReportScreen {
public:
    frmIMFEntryRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The heading of page `pageNo`.
    void PrintHeader(printing::TextPrint& out, std::int64_t pageNo);
    // Empties the grid to its heading row and one empty row.
    void FormatImfEntryGrid();

    ui::Label& Label1;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblIssuedBy;
    ui::TextBox& txtIssuedBy;
    ui::CommandButton& cmdFind1;
    ui::Label& lblReceivedBy;
    ui::TextBox& txtReceivedBy;
    ui::CommandButton& cmdFind2;
    ui::Label& lblMachine;
    ui::TextBox& txtMachine;
    ui::CommandButton& cmdFind3;
    ui::Label& lblRemarks;
    ui::TextBox& txtRemarks;
    ui::CommandButton& cmdFind4;
    ui::Label& lblOrigin;
    ui::TextBox& txtOrigin;
    ui::Label& lblOrderBy;
    ui::ComboBox& cboOrderBy;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;

private:
    // Conditions and their values.
    struct Selection {
        std::string where;
        db::Params params;
    };

    void build();
    void wireKeys();
    Selection dateRange() const;
    // The date range narrowed by the first `boxes` look-up boxes that hold
    // a value.
    Selection narrowed(int boxes) const;
    void lookUp(int step);
    void show();
    void print();
    bool printRecords(printing::TextPrint& out);
    void ExportReportToExcel();
};

} // namespace despatchly::reports
