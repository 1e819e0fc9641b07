#pragma once

// A damaged or missing sheet of this PC's pre-printed stationery: its number
// (the PC's current one + 1) becomes the current one, so the next print
// starts on the sheet after it; and the log of numbers pages lost, listed
// by date range and branch.

#include "platform/ui/ui.h"

#include <filesystem>

namespace despatchly::runsheet {

class frmMissingNoEntry : public ui::Form {
public:
    frmMissingNoEntry(ui::Application& app, const std::filesystem::path& programFolder);

    ui::Label& lblHeading;
    ui::DatePicker& dtpIssueDate;
    ui::TextBox& txtRSNo;
    ui::TextBox& txtSystemName;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdView;
    ui::CommandButton& cmdExit;
    ui::Frame& Frame1;
    ui::DatePicker& dtpFromDate;
    ui::DatePicker& dtpToDate;
    ui::TextBox& txtBranch;
    ui::CommandButton& cmdFind;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdCancel;
    ui::FlexGrid& msgGrid;

    // The grid's columns and headings, with one empty row under them.
    void FormatMissingNoGrid();

private:
    void LayOut();
    void Wire();
    void New();
    void Save();
    void View();
    void ToDateEntered();
    void FindDateAndBranch();
    void Show();
};

} // namespace despatchly::runsheet
