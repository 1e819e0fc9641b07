#pragma once

// The cargo invoice cumulative statement: for a city and a period, per
// invoice date, the incoming invoices addressed to the city against the
// outgoing invoices it issued, their difference and the totals; printed
// through the report template "CargoCumulative".

#include <filesystem>

#include "platform/ui/ui.h"
#include "printing/report_template.h"
#include "reports/frame/report_screen.h"

namespace despatchly::cargo {

class frmCargoInvoiceCumulativeReport : public reports::ReportScreen {
public:
    frmCargoInvoiceCumulativeReport(ui::Application& app, gfx::Printers& printers,
                                    std::filesystem::path programFolder);

    void Load_cbo();

    ui::Label& lblHeading;
    ui::Label& lblFDate;
    ui::DatePicker& dtpFDate;
    ui::Label& lblTDate;
    ui::DatePicker& dtpTDate;
    ui::Label& lblBcode;
    ui::ComboBox& CboBcode;
    ui::Label& lblWeight;
    ui::TextBox& txtWeight;
    ui::Label& lblKgs;
    ui::Label& lblType;
    ui::ComboBox& cboType;
    ui::FlexGrid& mfg;
    ui::CommandButton& cmdLoad;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdClose;
    printing::ReportTemplate RTF;

private:
    void build();
    void wireEvents();
    void setGrid();
    void show();
    void print();
    double weight() const;
};

} // namespace despatchly::cargo
