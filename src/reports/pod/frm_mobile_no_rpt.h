#pragma once

// The consignee mobile numbers entered in a range of entry dates, each with
// the branch, area and staff of the run sheet it names, for all branches or
// one: shown in a grid, exported to a workbook and printed as text on paper
// form "VKM3".

#include <cstdint>
#include <string>

#include "reports/pod/pod_list_screen.h"

namespace despatchly::reports {

class frmMobileNoRpt : public PodListScreen {
public:
    frmMobileNoRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The header of page `intPageNo`.
    void PrintHeader(printing::TextPrint& out, std::int16_t intPageNo);

    ui::Label& Label1;
    ui::Label& Label2;
    ui::DatePicker& dtpFromDate;
    ui::Label& Label3;
    ui::DatePicker& dtpToDate;
    ui::Label& Label7;
    ui::ComboBox& cboBranch;
    ui::FlexGrid& msgGrid;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    void build();
    void layoutGrid();
    void branchList();
    db::Recordset entries();
    void show();
    void print();
    void exportGrid();

    // The dates and branch of the Show that filled the grid.
    struct Shown {
        db::DateTime from, to;
        std::string branch;
    };
    std::optional<Shown> shown_;
};

} // namespace despatchly::reports
