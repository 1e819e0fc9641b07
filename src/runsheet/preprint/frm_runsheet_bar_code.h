#pragma once

// Printed sheets matched to a run sheet's pages: per page the barcode DRS
// number of the sheet it went out on is scanned, then the page's first
// consignment; a proved page numbers the following pages on by itself. Save
// writes each page's number to the page's lines. The edit frame replaces
// one page's number.

#include "platform/db/value.h"
#include "platform/ui/ui.h"
#include "runsheet/preprint/page_numbers.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace despatchly::runsheet {

class frmRunsheetBarCode : public ui::Form {
public:
    frmRunsheetBarCode(ui::Application& app, const std::filesystem::path& programFolder);

    // Page rows that stand in the window at once; the others are scrolled
    // into view when they take the focus.
    static constexpr int kRowsShown = 10;

    ui::Label& lblTitle;
    ui::DatePicker& dtpRSDate;
    ui::CommandButton& cmdFind;
    ui::TextBox& txtRSNo;
    ui::TextBox& txtAreaName;
    ui::Frame& fraPages;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& Command1;
    ui::CommandButton& cmdExit;
    ui::Frame& fraEdit;
    ui::DatePicker& dtpEditDate;
    ui::CommandButton& cmdBranchFind;
    ui::TextBox& txtBranch;
    ui::CommandButton& cmdEditFind;
    ui::TextBox& txtEditRSNo;
    ui::TextBox& txtEditPNo;
    ui::TextBox& txtEditBarRSNo;
    ui::TextBox& txtNewBarRSNo;
    ui::TextBox& txtEditConNo;
    ui::CommandButton& cmdUpdate;
    ui::CommandButton& cmdCancel;

    // The boxes of page row `row` (page row + 1).
    ui::TextBox& txtPageNo(int row) { return *rows_.at(static_cast<std::size_t>(row)).page; }
    ui::TextBox& txtBarRSNo(int row) { return *rows_.at(static_cast<std::size_t>(row)).number; }
    ui::TextBox& txtConsignNo(int row) { return *rows_.at(static_cast<std::size_t>(row)).consignment; }
    int pageRows() const { return static_cast<int>(rows_.size()); }
    int PageCount() const { return pageCount_; }
    std::int64_t RunningNumber() const { return running_; }

private:
    struct PageRow {
        ui::TextBox* page;
        ui::TextBox* number;
        ui::TextBox* consignment;
    };

    void LayOut();
    void Wire();
    void AddRow(int row);
    void WireRow(int row);
    void UnloadRows();
    void PlaceRows();
    void FocusRow(ui::TextBox& box, int row);
    PrintedRunsheet Edited() const;

    void Find();
    void NumberEntered(int row);
    void ConsignmentEntered(int row);
    void FillFrom(int row);
    void Save();
    void New();
    void Edit();
    void FindBranch();
    void FindPage();
    void NewNumberEntered();
    void EditConsignmentEntered();
    void Update();
    void Cancel();
    void AddedConsignments();
    // The first-consignment checks of a page; true when `box` holds the
    // page's first consignment, else its message is shown and the box
    // emptied.
    bool ProvesPage(ui::TextBox& box, const PrintedRunsheet& runsheet, int page);
    void Tell(const std::string& message);

    std::vector<PageRow> rows_;
    // The run sheet on screen, as Find found it (number 0: none).
    PrintedRunsheet shown_;
    int pageCount_ = 1;
    std::int64_t running_ = 0;
    int firstShown_ = 0;
};

} // namespace despatchly::runsheet
