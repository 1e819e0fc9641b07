#pragma once

// The branch-wise delivery report of one date: per branch with run sheets
// on the date the consignments that arrived for it on the four manifest
// kinds, its run sheets' load, the lines closed as delivered and not
// delivered, the excess and the delivered percentage, then a grand total.
// Shown in a grid, printed from the grid on paper form "VKM4", exported to
// a workbook.

#include <cstdint>
#include <string>

#include "reports/pod/branch_delivery_lines.h"

namespace despatchly::reports {

class frmBranchWiseNDRpt : public BranchDeliveryScreen {
public:
    frmBranchWiseNDRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The header of page `intPageNo`.
    void PrintHeader(printing::TextPrint& out, std::int16_t intPageNo);

    ui::Label& lblRDateDate;

private:
    void build();
    void layoutGrid();
    void show() override;
    void print() override;
    void exportGrid() override;
};

} // namespace despatchly::reports
