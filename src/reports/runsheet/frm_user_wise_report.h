#pragma once

// The run sheets of a date range created by one user ("UserWise") or on one
// machine (any other gUserWiseKind), with the way each was entered, its
// area, staff and documents and the total of documents; shown in a grid and
// printed on the paper form "VKM3" with page totals.

#include <cstdint>
#include <string>
#include <vector>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmUserWiseReport : public ReportScreen {
public:
    frmUserWiseReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Lays out the grid and fills it from the report query.
    void GridLoad();
    // One page header.
    void PrintHeader(printing::TextPrint& out, int& intPageNo);

    ui::Label& lblTitle;
    ui::Label& lblFrom;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblTo;
    ui::DatePicker& dtpToDate;
    ui::Label& lblReport;
    ui::ComboBox& cboNameWise;
    ui::FlexGrid& msgGrid;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::Label& lblCancel;

private:
    // One run sheet of the report.
    struct Runsheet {
        std::int64_t number = 0;
        std::string date;
        std::string mark;
        std::string area;
        std::string staffCode;
        std::string staffName;
        std::int32_t documents = 0;
    };

    void build();
    bool userKind() const;
    std::string chosenName() const;
    void toDateEntered();
    void gridEscaped();
    std::vector<Runsheet> readRunsheets();
    void show();
    void print();
    bool printRunsheets(printing::TextPrint& out, const std::vector<Runsheet>& runsheets);
    void printLine(printing::TextPrint& out, const std::string& serial, const std::string& runsheet,
                   const std::string& area, const std::string& staff, std::int32_t documents);
};

} // namespace despatchly::reports
