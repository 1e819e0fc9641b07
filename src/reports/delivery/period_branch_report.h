#pragma once

// A report of a run sheet period for all branches or one: the two dates and
// the branch list over a grid, with Show, Excel and Exit. The dates take
// today's date on load; Enter goes from the from-date to the to-date, whose
// Enter and the branch list's are the screen's own; Esc in the dates or the
// branch list goes to Exit.

#include <filesystem>
#include <string>

#include "platform/db/recordset.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class PeriodBranchReport : public ReportScreen {
public:
    ui::Label& lblHeading;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;

protected:
    PeriodBranchReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                       std::string formName);

    virtual void toDateEntered() = 0;
    virtual void branchEntered() = 0;
    virtual void show() = 0;
    virtual void exportGrid() = 0;

    // True, after "There is No Records" with the focus on Exit, when a
    // Show's result holds no row (`rows` of them).
    bool noRecords(long long rows);
    // The escape step of the filters: the focus to Exit.
    KeyStep toExit();
};

} // namespace despatchly::reports
