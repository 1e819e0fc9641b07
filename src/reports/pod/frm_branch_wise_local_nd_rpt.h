#pragma once

// The branch-wise delivery report against the local manifests of one date:
// per branch with local manifest lines on the date their number, the load
// of its run sheets, the lines closed as delivered and not delivered, the
// excess and the delivered percentage, then a grand total. Shown in a
// grid, printed from the grid on paper form "VKM4", exported to a workbook.

#include <cstdint>
#include <optional>

#include "reports/pod/branch_delivery_lines.h"

namespace despatchly::reports {

class frmBranchWiseLocalNDRpt : public BranchDeliveryScreen {
public:
    frmBranchWiseLocalNDRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Clears the grid to its heading row and one empty row and shows it.
    void FormatLocalDeliveryGrid();
    // The header of page `intPageNo`.
    void PrintHeader(printing::TextPrint& out, std::int16_t intPageNo);

    ui::Label& lblDate;

private:
    void build();
    void show() override;
    void print() override;
    void exportGrid() override;
};

} // namespace despatchly::reports
