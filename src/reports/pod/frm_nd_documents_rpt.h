#pragma once

// The non-delivery documents report: the run sheet lines of a range of run
// sheet dates that came back with their return POD and a non-delivery
// reason, leaving out the excepted delivery areas and every consignment
// delivered on another line of the range; narrowed by branch, area, DRS
// number and origin, each list filled from the one before. Shown in a grid,
// printed as text on paper form "VKM3" and exported to a workbook.

#include <cstdint>
#include <string>

#include "reports/pod/pod_list_screen.h"

namespace despatchly::reports {

class frmNDDocumentsRpt : public PodListScreen {
public:
    frmNDDocumentsRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The header of page `intPageNo`.
    void PrintHeader(printing::TextPrint& out, std::int16_t intPageNo);

    ui::Label& Label1;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& Label2;
    ui::DatePicker& dtpToDate;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::Label& lblArea;
    ui::ComboBox& cboAreaName;
    ui::Label& lblDrsNo;
    ui::ComboBox& cboRSNo;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::FlexGrid& msgReturn;
    ui::ProgressBar& proBar;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;

private:
    struct Query {
        std::string sql;
        db::Params params;
    };
    // The filters a statement applies, in the order of the lists.
    enum Filter { Branch = 1, Area = 2, Drs = 4, Origin = 8 };

    void build();
    void layoutGrid();
    // `sql` with the date range and each filter of `filters` whose text is
    // not blank.
    Query narrowed(std::string sql, int filters) const;
    Query report() const;
    // Fills `list` from `query`; an empty result leaves it as it stands.
    bool fill(ui::ComboBox& list, const Query& query);
    void branchList();
    void areaList();
    void drsList();
    void originList();
    void show();
    void print();
    void exportGrid();
};

} // namespace despatchly::reports
