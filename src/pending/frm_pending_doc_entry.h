#pragma once

// frmPendingDocEntry, "Pending Documents Entry.": the documents that stay at
// the station on a date, per branch, scanned into a list numbered without
// gaps; the pending or, by the menu's document kind, the miscellaneous ones.

#include "common/entry_grid_rows.h"
#include "pending/pending_documents.h"
#include "platform/ui/ui.h"

#include <optional>
#include <string>

namespace despatchly::pending {

class frmPendingDocEntry : public ui::Form {
public:
    explicit frmPendingDocEntry(ui::Application& app);

    ui::Label& lblTitle;
    ui::DatePicker& dtpManifestDate;
    ui::TextBox& txtBranchName;
    ui::Label& lblBranchCode;
    ui::ListBox& lstBranchName;
    ui::TextBox& txtRemarks;
    ui::TextBox& txtConsignmentNo;
    ui::Label& lblSerialNoValue;
    ui::FlexGrid& msgGrid;
    ui::Frame& fraIndicator;
    ui::Label& lblEscape;
    ui::Label& lblEdit;
    ui::Label& lblDelete;
    ui::Label& lblSelectGrid;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdReturn;

    bool getBranchName(const std::string& branchCode);

private:
    void LayOut();
    void Wire();
    DocumentTable Table() const;
    std::string TitleText() const;
    db::DateTime EntryDate() const;
    std::string BranchCode() const;
    void ClearPendingEntry();
    void EnablePendingEntry(bool on);
    void ResetPendingGrid();
    void CancelPendingEntry();
    void StartEntry();
    void ConfirmDate();
    bool LoadPendingBranchList();
    void ChooseListedBranch();
    void Scan();
    void LoadPendingGrid();
    void ShowHints(bool gridMode);
    void TakeUpRow();
    void DeleteRow();

    int documents_ = 0;
    std::optional<common::TakenUpRow> picked_;
};

} // namespace despatchly::pending
