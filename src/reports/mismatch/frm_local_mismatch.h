#pragma once

// Local manifests against run sheets or against each other over a period,
// in one of two directions: the lines of one register whose consignment
// (origin, trimmed, and number) the other register of the period lacks,
// each with its incoming manifest line, narrowed to a branch when one is
// chosen. Each direction fills a spreadsheet grid, exported to a workbook
// under title rows, or a flex grid in one step, exported as flex grids are.
// The branch and the head-office manifests against run sheets and head
// office against branch manifests are this screen with their own values.

#include <string>

#include "platform/db/connection.h"
#include "platform/ui/spread_grid.h"
#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmLocalMismatch : public PodReportScreen {
public:
    // What one report of the family gives the screen.
    struct Report;
    // What one direction of a report lists and how.
    struct Direction;

    frmLocalMismatch(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                     const Report& report);

    // Empty a grid: one row, cleared.
    void Spread1_Grid_Init();
    void Spread2_Grid_Init();

    ui::Label& lblTitle;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Frame& fraOptions;
    ui::OptionButton& optLocal;
    ui::OptionButton& optRun;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::Label& lblDesc;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::SpreadGrid& sp1;
    ui::SpreadGrid& sp2;
    ui::FlexGrid& msgGrid;

private:
    void build();
    void layOut(ui::SpreadGrid& grid, const Direction& direction);
    // The direction the options choose: the first when its option is on.
    const Direction& direction() const;
    ui::SpreadGrid& gridOf(const Direction& direction);
    void optionEntered(ui::OptionButton& option);
    // Reads the direction's lines for the period and branch into `grid` as
    // a Show's rows (readShow), each through `reader`, and returns how many
    // there were; no line is told.
    template <class Grid>
    long long readLines(Grid& grid, const Direction& direction, const GridReader& reader);
    void show();
    void showInFlexGrid(const Direction& direction);
    void excel();
    std::string period(const char* format) const;

    const Report& report_;
};

// The family's reports by form name.
const frmLocalMismatch::Report& BranchLocalAgainstRunsheets();
const frmLocalMismatch::Report& HeadOfficeAgainstBranchLocal();
const frmLocalMismatch::Report& HeadOfficeLocalAgainstRunsheets();

} // namespace despatchly::reports
