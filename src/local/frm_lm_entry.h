#pragma once

// frmLMEntry, "Local Manifest Entry - RR Documents": the documents the main
// office received back on a date with reason "RR" for a branch are listed
// and written as that branch's local manifest lines of a chosen date in one
// step.

#include "platform/ui/ui.h"
#include "reports/frame/report_screen.h"

#include <string>

namespace despatchly::local {

class frmLMEntry : public reports::ReportScreen {
public:
    frmLMEntry(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblTitle;
    ui::DatePicker& dtpTranDate;
    ui::CommandButton& cmdFind;
    ui::TextBox& txtBranch;
    ui::CommandButton& cmdShow;
    ui::FlexGrid& msgGrid;
    ui::DatePicker& dtpLMDate;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void Wire();
    void FindBranch();
    void FormatRrGrid();
    void ShowRrDocuments();
    // Whether the Local MF date is the Non Delivery Date or later; told
    // when it is not.
    bool DatesInOrder();
    void Save();
    void GenerateRrLocalManifest();
    std::string Branch() const;
};

} // namespace despatchly::local
