#pragma once

// frmIncMFWeightEdit, "Incoming Manifest HOTC Weight Entry.": stored parcel
// manifest lines of one date, narrowed by branch, sending station and origin,
// corrected in a grid (origin, consignment number, weight, branch); each
// accepted change is written to its line at once with the user and time.

#include "manifests/parcel_line_edits.h"
#include "platform/ui/ui.h"

#include <filesystem>
#include <memory>
#include <string>

namespace despatchly::manifests {

class frmIncMFWeightEdit : public ui::Form {
public:
    explicit frmIncMFWeightEdit(ui::Application& app, std::filesystem::path programFolder = {});

    ui::DatePicker& dtpEntryDate;
    ui::ComboBox& cboBranch;
    ui::ComboBox& cboMFOrigin;
    ui::TextBox& txtOrigin;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& cmdExit;
    ui::DataGrid& dgdIncMF;

private:
    void LayOut();
    void WireEvents();
    void GridFormat();
    void LoadGrid();
    void FilterGridKey(int& key);
    void CellAccepted(int col);
    // The row's change written with its stamp; the grid shown again.
    void Write(int row);
    void PutBack(int row, int col, const std::string& previous);
    void MoveRight();

    const std::filesystem::path programFolder_;
    std::shared_ptr<ParcelLineRows> rows_;
    // The previous value of each changeable column, kept as a change is
    // about to be taken.
    std::string previousOrigin_, previousBranch_;
    std::string previousNumber_, previousWeight_;
};

} // namespace despatchly::manifests
