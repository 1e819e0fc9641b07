#pragma once

// The audit of the deletion log: the consignment lines the entry screens
// deleted, for a range of entry dates and all entry types or one, with the
// PC, the user and the time of each deletion; shown in a grid and printed
// as text on paper form "VKM4".

#include <cstdint>
#include <string>

#include "reports/pod/pod_list_screen.h"

namespace despatchly::reports {

class frmDeletedRpt : public PodListScreen {
public:
    frmDeletedRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The header of page `intPageNo`.
    void PrintHeader(printing::TextPrint& out, std::int16_t intPageNo);

    ui::Label& lblArea;
    ui::Label& lblRDateDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& Label1;
    ui::DatePicker& dtpToDate;
    ui::Label& lblRsNo;
    ui::ComboBox& cboEType;
    ui::FlexGrid& msgDel;
    ui::ProgressBar& proBar;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    void build();
    void layoutGrid();
    void entryTypes();
    db::Recordset deletions();
    void show();
    void print();
};

} // namespace despatchly::reports
