#pragma once

// The non-delivery documents of one run sheet date, origin by origin: the
// lines closed with a non-delivery reason whose return POD is recorded,
// shown in a grid, and for each ticked origin a "Non-Delivery Remainder"
// sheet of its own on paper form "VKM2", two documents to a line.

#include <cstdint>
#include <optional>
#include <string>

#include "reports/pod/pod_list_screen.h"

namespace despatchly::reports {

class frmNDDocumentsOrigin : public PodListScreen {
public:
    frmNDDocumentsOrigin(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The header of page `intPageNo` of the sheet of `origin`.
    void PrintHeader(printing::TextPrint& out, std::int16_t intPageNo, const std::string& origin);
    // The sheet of one origin as a print job of its own; false when the
    // screen closed on an unreachable printer.
    bool PrintOriginSheet(const std::string& origin);

    ui::Label& lblTitle;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblOrigin;
    ui::ListBox& lstOrigin;
    ui::FlexGrid& msgReturn;
    ui::ProgressBar& proBar;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    void build();
    void layoutGrid();
    void originList();
    // The documents of the date, of one origin when one is given.
    db::Recordset documents(const std::optional<std::string>& origin);
    void show();
    void print();
    bool printSheet(printing::TextPrint& out, printing::ReportPages& pages, db::Recordset rows);
};

} // namespace despatchly::reports
