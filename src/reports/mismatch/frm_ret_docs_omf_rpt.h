#pragma once

// The returns or misroutes of the non-delivery register of one date whose
// consignment number the outgoing manifest of a chosen date does not carry
// under the matching remark ("RTN" a return, "FWD" a misroute). Shown in a
// grid with a total and printed once per opening on paper form "VKM3", 55
// lines a page, each page's header following straight on the rule below
// the page before.

#include <cstdint>
#include <optional>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmRetDocsOMFRpt : public PodReportScreen {
public:
    frmRetDocsOMFRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The header of page `pageNo`.
    void PrintHeader(printing::TextPrint& out, std::int64_t pageNo);

    ui::Label& lblHead;
    ui::Label& lblRetDate;
    ui::DatePicker& dtpRetDate;
    ui::Label& lblDelType;
    ui::ComboBox& cboDelType;
    ui::Label& lblOMFDate;
    ui::DatePicker& dtpOMFDate;
    ui::CommandButton& CmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;

private:
    void build();
    void GridAlignment();
    void typeList();
    // The actions of the chosen type missing from the outgoing manifest;
    // none for a type the screen does not compare.
    std::optional<db::Recordset> mismatches() const;
    void show();
    void print();
    // Print is done for this opening; the focus goes to Exit.
    void printDone();
    bool printRows(printing::TextPrint& out, db::Recordset rows);
};

} // namespace despatchly::reports
