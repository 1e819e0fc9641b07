#pragma once

// frmDummyPodReport, "Dummy POD Report": the dummy PODs of a date range in
// the month in use, narrowed to an origin, a consignment number and the
// beginning of the consignee's first address line; shown in a grid, four
// rows a record, searched again at every key released in the address box.

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

namespace despatchly::pod {

// The report's search: the dummy PODs from `from` to `to`, each blank filter
// left out. Values travel as parameters.
struct DummyPodSearch {
    std::string sql;
    db::Params params;
};
DummyPodSearch BuildDummyPodSearch(const db::DateTime& from, const db::DateTime& to, const std::string& origin,
                                   const std::string& consignment, const std::string& toAddress);

class frmDummyPodReport : public reports::ReportScreen {
public:
    frmDummyPodReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    void FlexGrid_Format();
    void Load_OriginNames();
    void Load_DummyPods(bool reporting);

    ui::Label& lblTitle;
    ui::Frame& fraFilters;
    ui::DatePicker& dtpFromDate;
    ui::DatePicker& dtpToDate;
    ui::TextBox& txtConsignNo;
    ui::ComboBox& cboOrigin;
    ui::TextBox& txtToAddress;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;
    ui::Label& lblEscape;

private:
    void LayOut();
    void Wire();
    bool HoldInWorkingMonth(ui::DatePicker& picker);
    void ToDateEntered();
};

} // namespace despatchly::pod
