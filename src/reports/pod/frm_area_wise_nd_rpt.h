#pragma once

// The area-wise delivery report of one run sheet date and one branch: per
// delivery area of the branch's run sheets the load, the lines delivered
// and not delivered, the difference, the delivered percentage and the last
// return-POD scan; then the branch's sub-total, a grand total over distinct
// consignments, the non-delivered consignments by reason, the second-load
// lines and the day's document counts. Shown in a grid and printed from the
// grid on paper form "VKM4".

#include <cstdint>
#include <optional>
#include <string>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmAreaWiseNDRpt : public PodReportScreen {
public:
    frmAreaWiseNDRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The header of page `intPageNo`.
    void PrintHeader(printing::TextPrint& out, std::int16_t intPageNo);

    ui::Label& lblArea;
    ui::Label& lblRDateDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblBCode;
    ui::ComboBox& cboBCode;
    ui::CheckBox& chKArea;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgDel;
    ui::ProgressBar& proBar;

private:
    // What a Show reads with: the date, the branch text and whether the
    // exception areas are left out.
    struct Filter {
        db::DateTime date;
        std::string branch;
        bool exceptAreas = true;
    };

    void build();
    void layoutGrid();
    void show();
    void print();

    // The rows below the area rows, from the grand total on.
    void showTotals(GridRows& rows, const Filter& filter);

    // What the Show that filled the grid read with; the picker and the
    // branch box as they stand before any.
    Filter reportFilter() const;
    std::optional<Filter> shown_;
};

} // namespace despatchly::reports
