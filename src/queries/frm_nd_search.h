#pragma once

// The non-delivery query of the main office: the register's actions of a
// range of dates narrowed by consignment, reference, kind of action,
// destination, branch and the first line of either address, the address
// searched as it is typed; one block of grid rows per action. It only reads.

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/text_box.h"
#include "queries/nd_search.h"
#include "reports/frame/report_screen.h"

namespace despatchly::queries {

class frmNDSearch : public reports::ReportScreen {
public:
    frmNDSearch(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    void ResetFindFields();
    void FormatNdSearchGrid();
    // The search with the filters as they stand: the grid filled, shown and
    // focused, or "There is No Data." with the grid left as it was.
    void Find();

    ui::Label& lblTitle;
    ui::Frame& fraFind;
    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblConsignNo;
    ui::TextBox& txtConsignNo;
    ui::Label& lblReferenceNo;
    ui::TextBox& txtReferenceNo;
    ui::Label& lblStatus;
    ui::ComboBox& cboStatus;
    ui::Label& lblDestination;
    ui::ComboBox& cboDestination;
    ui::Label& lblBranchCode;
    ui::ComboBox& cboBranchCode;
    ui::Label& lblName;
    ui::TextBox& txtName;
    ui::Label& lblToAddress;
    ui::TextBox& txtToAddress;
    ui::CommandButton& cmdFind;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgScreen;

private:
    void build();
    void wireKeys();
    NDSearchFilters filters() const;
    // The distinct values of one column of the date range, with an equality
    // condition when its value is not blank, into `list`; false (the list
    // kept) when there is none.
    bool lookUp(ui::ComboBox& list, const char* column, const char* condition, const std::string& value);
    void statusLookUp();
    void destinationLookUp();
    void branchLookUp();
    void fill(db::Recordset& rows);
};

} // namespace despatchly::queries
