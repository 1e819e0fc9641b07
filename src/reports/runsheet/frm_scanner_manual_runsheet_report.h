#pragma once

// One run sheet of the mode gRunsheetMode on screen: a date, then a run
// sheet number typed or picked from the date's run sheets, then its lines
// with its area and staff, and a consignment found among them by number,
// origin or both. Nothing is printed.

#include <string>

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmScannerManualRunsheetReport : public ReportScreen {
public:
    frmScannerManualRunsheetReport(ui::Application& app, gfx::Printers& printers,
                                   std::filesystem::path programFolder);

    // The date picker and the number box enabled or not.
    void ControlEnable(bool on);
    // Enter on and Screen off, or the other way round; Exit always on.
    void DefaultControlStatus(bool on);
    // The run sheets of the date into `list`.
    void LoadRunsheetNo(ui::ListBox& list);

    ui::Label& lblTitle;
    ui::CommandButton& cmdEnter;
    ui::Label& lblRunsheetDate;
    ui::DatePicker& dtpRunsheetDate;
    ui::Label& lblRunsheetNo;
    ui::TextBox& txtRunsheetNo;
    ui::CommandButton& cmdScreen;
    ui::CommandButton& cmdExit;
    ui::Frame& fraRunsheetNo;
    ui::ListBox& lstRunsheetClose;
    ui::Frame& fraRunSheet;
    ui::FlexGrid& msgRunSheet;
    ui::Label& lblfraAreaCodeValue;
    ui::Label& lblfraStaffCodeValue;
    ui::Label& lblFind;
    ui::Frame& fraFind;
    ui::TextBox& txtConsignmentNo;
    ui::TextBox& txtOrigin;
    ui::CommandButton& cmdFraFind;
    ui::CommandButton& cmdFraCancel;

private:
    void build();
    void wireKeys();
    // The run sheet number box holds one its column keeps; otherwise it is
    // refused at the box with the largest.
    bool numberFits();
    void numberEntered();
    void listPicked();
    void FormatRunsheetGrid();
    void ShowRunsheetLines();
    void closeFind(bool emptyBoxes);
    void find();
};

} // namespace despatchly::reports
