#pragma once

// frmRunsheetDelete, "Runsheet Delete": an administrator picks a run sheet
// date, a load and a consignment, sees the saved line that holds it, and
// after a question deletes that run sheet's lines of it, each deletion
// logged and the run sheet's document count lowered with it.

#include "platform/ui/ui.h"
#include "runsheet/maintenance/runsheet_line_delete.h"

#include <filesystem>

namespace despatchly::runsheet {

class frmRunsheetDelete : public ui::Form {
public:
    explicit frmRunsheetDelete(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblHeading;
    ui::DatePicker& dtpRunsheetDate;
    ui::ComboBox& cboLoad;
    ui::TextBox& txtConsignNo;
    ui::Label& lblRunsheet;
    ui::Label& lblStaffCode;
    ui::Label& lblReturnPODDate;
    ui::Label& lblBranchCode;
    ui::Label& lblAreaName;
    ui::Label& lblDRS;
    ui::CommandButton& cmdDelete;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void Wire();
    void LoadLoads();
    void LookUp();
    void DeleteLine();
    void New();
    void ShowValues(const SavedLine* line);
    void RefuseCode();

    SavedLineKey found_;
    std::int64_t foundRunsheetNo_ = 0;
};

} // namespace despatchly::runsheet
