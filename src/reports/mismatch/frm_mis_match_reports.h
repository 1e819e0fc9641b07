#pragma once

// The incoming manifest lines (document and parcel) of one manifest date
// whose consignment stands on no run sheet line, or on no local manifest
// line, of a date range that may cross months, optionally by origin and
// leaving out incoming misroutes ("Manifest", the menu's mode); or the run
// sheet lines of a date, booked elsewhere, that no document manifest line of
// that date carries ("Runsheet"). Shown in a grid filled in one step,
// exported to a workbook and printed 39 lines a page on paper form "VKM3".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reports/mismatch/mismatch_screen.h"

namespace despatchly::reports {

class frmMisMatchReports : public MismatchScreen {
public:
    frmMisMatchReports(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblTitle;
    ui::Label& lblMismatchDate;
    ui::DatePicker& dtpMismatchDate;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::Frame& fraOption;
    ui::OptionButton& optRS;
    ui::OptionButton& optLS;
    ui::CheckBox& chkMisroute;
    ui::CommandButton& cmdShow;
    ui::FlexGrid& msgMismatch;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

    // A line of the print: the manifest (run sheet) number, the consignment
    // number, the line's serial number and its origin.
    struct PrintedLine {
        std::string number;
        std::string consignment;
        std::string serial;
        std::string origin;
    };

private:
    void build();
    bool runsheetMode() const;
    void FlexGridFormat();
    void toDateEntered();
    void LoadImfOrigins();
    void preview();
    // The rows of a Preview, as the grid shows them, and their printed lines.
    struct Found {
        db::Recordset rows;
        std::vector<PrintedLine> printed;
    };
    // Nothing when a month the Preview needs has no database (told).
    std::optional<Found> manifestLinesMissing();
    std::optional<Found> runsheetLinesMissing();
    void takeNames();
    void excel();
    void print();
    bool printLines(printing::TextPrint& out, printing::ReportPages& pages);
    void PrnHeader(printing::TextPrint& out, std::int64_t pageNo);

    std::vector<PrintedLine> shownLines_;
    db::DateTime shownDate_;
    std::string stem_;
    std::string heading1_;
    std::string heading2_;
};

} // namespace despatchly::reports
