#pragma once

// The cargo invoice receipt report: for the live cargo invoices of a period
// that have receipts, a line per invoice and particulars text with the
// incoming and outgoing balance, amount received and their difference, and
// the totals; printed through the report template "CargoReceipt".

#include <filesystem>

#include "platform/ui/ui.h"
#include "printing/report_template.h"
#include "reports/frame/report_screen.h"

namespace despatchly::cargo {

class frmPeriodicReport : public reports::ReportScreen {
public:
    frmPeriodicReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblFDate;
    ui::DatePicker& dtpFDate;
    ui::Label& lblTDate;
    ui::DatePicker& dtpTDate;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdClose;
    printing::ReportTemplate RTF;

private:
    void writeReport();
};

} // namespace despatchly::cargo
