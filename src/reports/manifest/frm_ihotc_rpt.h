#pragma once

// The incoming cargo of a period priced with rates typed in: Process has the
// server gather the period's parcel lines of this run, Show lists those at or
// above a least weight, narrowed by origin, region and state, with each
// line's weight rounded to whole kilograms and its delivery, service and
// transport charges, closed by a totals row; the grid can be saved as a
// workbook. Nothing is printed.

#include <array>
#include <optional>
#include <string>

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmIHOTCRpt : public ReportScreen {
public:
    frmIHOTCRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Empties the grid to its heading row and one empty row.
    void GridAlignment();

    ui::Label& lblHeading;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblWeight;
    ui::TextBox& txtWeight;
    ui::CommandButton& cmdProcess;
    ui::Label& lblDestination;
    ui::ComboBox& cboDestination;
    ui::Label& lblRegion;
    ui::ComboBox& cboRegion;
    ui::Label& lblDelvyAmount;
    ui::TextBox& txtDelvyAmount;
    ui::Label& lblOuterCharge;
    ui::TextBox& txtOuterCharge;
    ui::Label& lblServAmount;
    ui::TextBox& txtServAmount;
    ui::Label& lblTransAmount;
    ui::TextBox& txtTransAmount;
    ui::ProgressBar& prgBar;
    ui::Frame& fraState;
    ui::OptionButton& optKAR;
    ui::OptionButton& optAP;
    ui::OptionButton& optBoth;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::CommandButton& cmdClear;
    ui::FlexGrid& msgGrid;

private:
    // What the last Show that found lines listed, for the workbook's name
    // and headings.
    struct Shown {
        db::DateTime from;
        db::DateTime to;
        std::string origin;
        std::string region;
    };

    void build();
    void wireKeys();
    // The least weight to three decimals; none when it has more digits
    // before the point than the lines' weights keep, which is refused at
    // its box.
    std::optional<db::Decimal> leastWeight();
    // The rate a box holds; none when it is too large, which is refused at
    // its box.
    std::optional<double> rate(ui::TextBox& box);
    // Enter in a rate box: a rate too large, or a text that is no number, is
    // told and emptied and the focus stays; otherwise true.
    bool rateEntered(ui::TextBox& box);
    void process();
    // The lists of the origins and of the regions of this run's lines, each
    // told when empty; LoadDestination answers false then.
    bool LoadDestination();
    void LoadRegion();
    void show();
    db::Recordset lines(const db::Decimal& least);
    void clear();
    void ExportReportToExcel();

    // The rate boxes, local, outer, service and transport, with their labels.
    std::array<std::pair<ui::TextBox*, const char*>, 4> rates_;
    std::optional<Shown> shown_;
};

} // namespace despatchly::reports
