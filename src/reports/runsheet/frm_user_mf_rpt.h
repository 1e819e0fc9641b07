#pragma once

// When the lines of a date were entered, by whom and on which machine, as
// gCumRptKind says: per incoming manifest ("Manifest"), per incoming
// manifest line ("ManifestUser") or per run sheet line ("RunSheet"), for
// one user and one machine or all; shown in a grid and printed on the paper
// form "VKM3", 55 lines on the first page and 54 on every other.

#include <cstdint>
#include <string>
#include <vector>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmUserMFRpt : public ReportScreen {
public:
    frmUserMFRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The users of the date into the user list.
    void LoadUsers();
    // Lays out the grid of the "Manifest" kind.
    void GridAlignment();
    // Lays out the grid of the line kinds.
    void GridAlignment_UserWise();
    // Fills the grid of the line kinds.
    void ShowUserWise();
    // One page header.
    void PrintHeader(printing::TextPrint& out, int& intPageNo);

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblUser;
    ui::ComboBox& cboUser;
    ui::Label& lblMachineId;
    ui::ComboBox& cboMachineId;
    ui::FlexGrid& msgManifest;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    // One row of the report: a manifest with its line count and first and
    // last entry times, or one line with its entry time, user and machine.
    struct Row {
        std::string number;
        std::string place;         // as the grid shows it
        std::string printedPlace;  // as the printout shows it
        std::string consignment;
        std::int64_t lines = 0;
        std::string started;
        std::string ended;
        std::string user;
        std::string machine;
    };

    void build();
    bool manifestKind() const;
    bool runsheetKind() const;
    void dateEntered();
    void userEntered();
    // The kind's statement from `base` with the conditions on the chosen
    // user and machine that are not blank, then `order`; their values after
    // `params`.
    std::string narrowed(const std::string& base, const char* order, db::Params& params) const;
    std::vector<Row> readRows();
    void show();
    void print();
    bool printRows(printing::TextPrint& out, const std::vector<Row>& rows);
};

} // namespace despatchly::reports
