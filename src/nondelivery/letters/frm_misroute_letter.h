#pragma once

// frmMisrouteLetter: for a non-delivery date, one covering letter for each
// chosen destination, telling its manager that the consignments listed
// below reached this station instead of their destinations and were sent
// on; the date's misroute rows can be listed with their count first.

#include "platform/ui/ui.h"
#include "reports/frame/report_screen.h"

#include <string>

namespace despatchly::nondelivery {

class frmMisrouteLetter : public reports::ReportScreen {
public:
    frmMisrouteLetter(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblTitle;
    ui::DatePicker& dtpFromDate;
    ui::ListBox& lstOrigin;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgReturn;
    ui::ProgressBar& proBar;

private:
    void LayOut();
    void Wire();
    void LoadDestinations();
    void FormatMisrouteLetterGrid();
    void Show();
    void Print();
    // False when the printer could not be reached: no further letter then.
    bool PrintMisrouteLetter();
    void PrintMisrouteLetterHead(printing::TextPrint& out, const db::DateTime& date, const std::string& consignNo,
                                 const std::string& destination);
};

} // namespace despatchly::nondelivery
