#pragma once

// The incoming document manifest lines of a date range: narrowed by the
// station that sent them, status, consignment number and remark, with or
// without the ordinary ("NORMAL") lines, in one of six orders; shown in a
// grid, printed 55 a page on paper form "VKM3" and saved as a workbook.

#include <cstdint>
#include <optional>

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"
#include "reports/manifest/manifest_report_print.h"

namespace despatchly::reports {

class frmIMFReport : public RuledLinesReport {
public:
    frmIMFReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Empties the origin text and the origin, status and remarks lists and
    // sets both pickers to today.
    void ControlClear();
    // Lays out the empty grid.
    void FlexFormat();
    // The heading of page `pageNo`.
    void PrintHeader(printing::TextPrint& out, std::int64_t pageNo);

    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblOrigin;
    // The text box lies behind the list at its place.
    ui::TextBox& txtOrigin;
    ui::ComboBox& cboOrigin;
    ui::Label& lblStatus;
    ui::ComboBox& cboStatus;
    ui::Label& lblConsignmentNo;
    ui::TextBox& txtConsignNo;
    ui::Label& lblRemarks;
    ui::ComboBox& cboRemarks;
    ui::Label& Label1;
    ui::ComboBox& cboOrder;
    ui::CheckBox& chkNormal;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgManifest;

private:
    // The trimmed origin and status texts the header prints.
    std::string originText() const;
    std::string statusText() const;
    // The characters after the margin of the header's title line.
    int titleColumns() const;
    // The statement's conditions and their values.
    struct Selection {
        std::string where;
        db::Params params;
    };
    // What a workbook is named and headed after.
    struct Shown {
        db::DateTime from;
        db::DateTime to;
        std::string origin;
    };

    void build();
    void wireKeys();
    void toDateEntered();
    void LoadOriginList();
    // The distinct values of `column` under `where` into `list`; a list
    // that finds none keeps its entries after the message.
    void LoadDistinctList(const char* column, ui::ComboBox& list, const Selection& where);
    Selection dateRange() const;
    std::optional<std::int64_t> consignmentNo() const;
    // The report's statement under the filters as they stand.
    Lines lines();
    void backToStart();
    void show();
    void print();
    void ExportReportToExcel();

    std::optional<Shown> shown_;
};

} // namespace despatchly::reports
