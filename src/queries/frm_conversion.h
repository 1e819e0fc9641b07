#pragma once

// The daily conversion: the out-station run sheet lines of one day as the
// inbound upload file of that day in the upload folder.

#include <filesystem>

#include "reports/frame/report_screen.h"

namespace despatchly::queries {

class frmConversion : public reports::ReportScreen {
public:
    frmConversion(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::CommandButton& cmdConvert;
    ui::CommandButton& cmdExit;
    ui::ProgressBar& prgbarConvert;
    ui::Timer& Timer1;

private:
    void build();
    void convert();
};

} // namespace despatchly::queries
