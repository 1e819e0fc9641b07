#pragma once

// The cargo report: the daily cargo register of a period, narrowed to a
// branch, an origin, a least weight and a rate type, with the pieces of
// each consignment's parcel manifest line and a grand total row; printed
// through the report template "CargoDetail", exported to a workbook, and
// printed as text on "VKM3".

#include <filesystem>
#include <string>

#include "platform/ui/ui.h"
#include "printing/report_template.h"
#include "reports/frame/report_screen.h"

namespace despatchly::cargo {

class frmCargoRpt : public reports::ReportScreen {
public:
    frmCargoRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    void Load_BranchCode();
    void Load_Origin();
    // The header of page `intPageNo` of the text print.
    void PrintHeader(printing::TextPrint& out, std::int16_t intPageNo);
    // The grid as text, 45 rows a page. No control starts it.
    void PrintCargoReportText();

    ui::Label& lblHeading;
    ui::Label& lblFDate;
    ui::DatePicker& dtpFDate;
    ui::Label& lblTDate;
    ui::DatePicker& dtpTDate;
    ui::Label& lblBCode;
    ui::ComboBox& cboBCode;
    ui::Label& lblOCode;
    ui::ComboBox& CboOCode;
    ui::Label& lblType;
    ui::ComboBox& cboType;
    ui::Label& lblWeight;
    ui::TextBox& txtWeight;
    ui::Label& lblKgs;
    ui::CheckBox& chkAmount;
    ui::FlexGrid& mfg;
    ui::CommandButton& cmdLoad;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& Command1;
    ui::CommandButton& cmdClose;
    printing::ReportTemplate RTF;

private:
    void build();
    void wireEvents();
    void SetGridHeadings();
    void show();
    void SetRtfReportProperties();
    void PrintCargoReportRtf();
    void ExportCargoReportToExcel();
    // The grid's last row: the total row, below the register rows.
    int totalRow() const { return mfg.rows() - 1; }
};

} // namespace despatchly::cargo
