#pragma once

// frmMisrouteClose, "Runsheet Bulk Close": at the main office, gives every
// line of one run sheet the same reason code in one step.

#include "platform/ui/ui.h"

#include <filesystem>

namespace despatchly::runsheet {

class frmMisrouteClose : public ui::Form {
public:
    explicit frmMisrouteClose(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblTitle;
    ui::DatePicker& dtpRunsheetDate;
    ui::ComboBox& cboBranch;
    ui::TextBox& txtRunsheetNo;
    ui::Frame& fraRunsheetNo;
    ui::Label& lblfraRunsheetNo;
    ui::Label& lblfraAreaName;
    ui::ListBox& lstRunsheetClose;
    ui::TextBox& txtReasonCode;
    ui::TextBox& txtReasonName;
    ui::ListBox& lstReasonCode;
    ui::CommandButton& cmdEnter;
    ui::CommandButton& cmdScreen;
    ui::CommandButton& cmdExit;

    void ControlEnable(bool on);
    void DefaultControlStatus(bool on);
    void LoadRunsheetNo(ui::ListBox& list);

private:
    void LayOut();
    void Wire();
    void New();
    void DateEntered();
    void RunsheetEntered();
    void RunsheetPicked();
    void ReasonPicked();
    void ReasonUpdate();
    // Where a focus move aimed at the run sheet box lands when it is off.
    void FocusRunsheetBox();
};

} // namespace despatchly::runsheet
