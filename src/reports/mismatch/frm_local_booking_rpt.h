#pragma once

// The local bookings against the run sheets, as one screen with two sets of
// values: the bookings of a period with their run sheet lines (a Process
// that runs the server routine, then Show of all rows or only those on no
// run sheet), and the local run sheet lines of a period with no booking (a
// Show that runs the routine each time). Shown and exported to a workbook.

#include <span>
#include <string>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmLocalBookingRpt : public PodReportScreen {
public:
    struct Report;

    frmLocalBookingRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                       const Report& report);

    ui::Label& lblHeading;
    // The four pickers in screen order: the first period, then the second.
    ui::Label& lblFirstFrom;
    ui::DatePicker& dtpRS_FromDate;
    ui::Label& lblFirstTo;
    ui::DatePicker& dtpRS_ToDate;
    ui::Label& lblSecondFrom;
    ui::DatePicker& dtpBkFromDate;
    ui::Label& lblSecondTo;
    ui::DatePicker& dtpBkToDate;
    ui::CommandButton& cmdProcess;
    ui::Frame& fraOption;
    ui::OptionButton& optAll;
    ui::OptionButton& optMismatch;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;

    void Grid_Format();

private:
    void build();
    void secondPeriodEntered();
    // Runs the routine with the four dates in screen order.
    void runRoutine();
    void process();
    void show();
    void excel();

    const Report& report_;
    // The four dates of the last routine run, whose rows Show lists, and
    // whether the last Show listed the mismatches only.
    db::Params ran_;
    bool shownMismatchOnly_ = false;
};

// Registers the screen under both its forms: local bookings against run
// sheets (booking period first) and local run sheet documents without a
// booking (run sheet period first).
void RegisterLocalBookingScreens();

} // namespace despatchly::reports
