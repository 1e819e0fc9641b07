#pragma once

// The delivery report of one run sheet day: per run sheet with lines on the
// date its area, staff, delivered, not delivered and total lines, its out
// and in times and pages, then a totals row; at the main office also the
// day's incoming document and parcel manifest lines per status. Shown in a
// grid, printed as text on the current printer's own paper, exported to a
// workbook.

#include <cstdint>
#include <optional>
#include <string>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

class frmDeliveryRunsheet : public ReportScreen {
public:
    frmDeliveryRunsheet(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Lays out the empty grid.
    void FlexFormat();
    // The header of page `intPageNo`.
    void PrnHeader(printing::TextPrint& out, std::int16_t intPageNo);
    // Delivered lines ("DE" or "DEL") of a run sheet number on any date;
    // the status is not read.
    std::int32_t Count_Docs(std::int32_t lngPRSNo, const std::string& strDelStatus);

    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::Label& lblLoad;
    ui::ComboBox& cboLoad;
    ui::Label& lblOrderBy;
    ui::ComboBox& cboOrderBy;
    ui::FlexGrid& msgGridX;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;

private:
    // The filters a query reads: the date, the trimmed branch and load texts
    // and the chosen ordering.
    struct Filters {
        db::DateTime date;
        std::string branch;
        std::string load;
        std::size_t order = 0;
    };

    void build();
    void branchList();
    void loadList();
    void orderEntered();
    std::optional<std::size_t> chosenOrder();
    Filters filters(std::size_t order) const;
    std::optional<db::Recordset> report(const Filters& filters);
    void fill(db::Recordset rows);
    int fillSection(int last, const char* title, const char* query);
    void print();
    void printReport(printing::TextPrint& out, const Filters& filters, db::Recordset rows);
    void printSection(printing::TextPrint& out, const db::DateTime& date, const char* title, const char* query,
                      bool blankAfter);
    void exportGrid();

    // What the grid shows: the filters of the Show that filled it.
    Filters shownFilters_;
    bool filled_ = false;
};

} // namespace despatchly::reports
