#pragma once

// The incoming document manifests of one date for the stations ticked in a
// list, each printed as an incoming courier manifest of its own on the
// half-page paper form "VKM2", two manifest lines side by side; the date's
// lines can also be listed in a grid.

#include <cstdint>

#include "platform/db/connection.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmInMFOriginWiseRpt : public ReportScreen {
public:
    frmInMFOriginWiseRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Today in the date picker.
    void ControlClear();
    void FlexFormat();
    // Prints the manifest `manifestNo` of station `destination` of `day` as
    // one print document; false when a printer failure ended it.
    bool Incoming_Manifest_Half_Print(db::Connection& connection, const db::DateTime& day,
                                      const std::string& destination, std::int64_t manifestNo);

    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblDestn;
    ui::ListBox& lstDestn;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgManifest;

private:
    void build();
    void wireKeys();
    void listStations();
    void show();
    void print();
    void printManifest(printing::TextPrint& out, db::Recordset rows, const db::DateTime& day,
                       const std::string& destination, std::int64_t manifestNo);
};

} // namespace despatchly::reports
