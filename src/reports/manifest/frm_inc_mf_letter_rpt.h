#pragma once

// The letter to the manager of an origin station about its consignments of
// one manifest date that stand in one status: listed in a grid and printed
// on paper form "VKM3" by manifest number, 40 lines on the first page (under
// the opening paragraph) and 50 on the others.

#include <cstdint>
#include <string>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmIncMFLetterRpt : public ReportScreen {
public:
    frmIncMFLetterRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    void LoadOrigin();
    void LoadStatus();
    void Grid_Format();
    void PrintHead(printing::TextPrint& out, std::int64_t pageNo, const std::string& origin);

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpManifestDate;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::Label& lblStatus;
    ui::ComboBox& cboStatus;
    ui::FlexGrid& msgGrid;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReturn;

private:
    void build();
    void wireKeys();
    db::Recordset consignments();
    void show();
    bool printLetter(printing::TextPrint& out);
};

} // namespace despatchly::reports
