#pragma once

// How long a date's delivery work took: per branch the first and the last
// local manifest line of the date and the seconds between them; per run
// sheet its lines, its out time (the latest line entry), its DRS in time
// (the earliest return scan), its latest POD scan and the minutes and
// seconds between them. Shown in a grid only.

#include <optional>
#include <string>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

// The time from `from` to `to` (both "hh:mm:ss", or longer texts of which
// the first eight characters are read) as "m Mins s Secs", the minutes and
// the seconds truncated toward nought ("-1 Mins -1 Secs"); none when either
// time is missing or is no time of day.
std::optional<std::string> DurationText(const std::string& from, const std::string& to);

class frmDRSTimeDetails : public PodReportScreen {
public:
    frmDRSTimeDetails(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Clears the grid to its heading row and one empty row and shows it.
    void FormatDeliveryTimeGrid();

    ui::Label& lblArea;
    ui::Label& lblDate;
    ui::DatePicker& dtpFromDate;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgDel;
    ui::ProgressBar& proBar;

private:
    void build();
    void show();
    // The local manifest part from row 1, then the run sheet part.
    void fillLocalManifests(const db::DateTime& date, GridRows& grid);
    void fillRunsheets(const db::DateTime& date, GridRows& grid);
};

} // namespace despatchly::reports
