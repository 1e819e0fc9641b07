#pragma once

// The area-wise cumulative report of one day: the run sheet lines per
// delivery area ("RunSheet", all areas or one), or the incoming document
// manifest lines per line status ("Manifest"), as gCumRptKind says when the
// screen opens; shown in a grid and printed on the paper form "VKM3".

#include <cstdint>
#include <string>
#include <vector>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmRunAreaCumRpt : public ReportScreen {
public:
    frmRunAreaCumRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Lays out the grid.
    void FlexFormat();
    // The areas of the picker's date into the area list.
    void Load_AreaNames();
    // One page header.
    void PrnHeader(printing::TextPrint& out, int& intPageNo);

    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblArea;
    ui::ComboBox& cboAreaName;
    ui::FlexGrid& msgGrid;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::Label& lblEsc;

private:
    // One counted line of the report: an area or a status, and its count.
    struct Count {
        std::string name;
        std::int32_t documents = 0;
    };

    void build();
    void dateEntered();
    bool manifestKind() const;
    std::string chosenArea() const;
    std::vector<Count> readCounts();
    void show();
    void showRunsheet();
    void showManifest();
    void print();
    bool printRunsheet(printing::TextPrint& out, const std::vector<Count>& counts);
    bool printManifest(printing::TextPrint& out, const std::vector<Count>& counts);
    void printLine(printing::TextPrint& out, const std::string& serial, const std::string& name, std::int32_t count);
    void printTotal(printing::TextPrint& out, const std::string& name, std::int32_t total);
    void noRecords();
};

} // namespace despatchly::reports
