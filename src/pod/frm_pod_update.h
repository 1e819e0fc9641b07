#pragma once

// frmPODUpdate, "Local Return POD Details Update": the return-POD results
// of local bookings ("ZNP" and "INV" lines whose booking is still not
// delivered) within a range of return-POD dates, listed and, on Update,
// written onto the bookings; the list also goes to a workbook.

#include <vector>

#include "reports/frame/report_screen.h"

namespace despatchly::pod {

class frmPODUpdate : public reports::ReportScreen {
public:
    frmPODUpdate(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    void PODGrid_Format();
    void PODGrid_ExportExcel();

    ui::Label& lblTitle;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::FlexGrid& msgGrid;
    ui::ProgressBar& prgBar;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdUpdae;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;

private:
    // A listed line as Update writes it onto its bookings.
    struct Listed {
        db::Value consignmentNo;
        db::Value returnPodDate;
        std::string reasonCode;
    };

    void build();
    void showLines();
    void update();
    void stepProgress();
    void tell(const std::string& text);

    std::vector<Listed> listed_;
};

} // namespace despatchly::pod
