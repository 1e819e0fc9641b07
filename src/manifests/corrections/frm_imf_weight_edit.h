#pragma once

// frmIMFWeightEdit, "Incoming Manifest Weight Edit": the weight, pieces and
// branch of one consignment on the document or parcel manifests of a date,
// looked up by its code and corrected on every line of that date.

#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::manifests {

class frmIMFWeightEdit : public ui::Form {
public:
    explicit frmIMFWeightEdit(ui::Application& app);

    ui::Label& lblTitle;
    ui::OptionButton& optManifest;
    ui::OptionButton& optHotc;
    ui::DatePicker& dtpMFDate;
    ui::TextBox& txtConsignmentNo;
    ui::TextBox& txtWeight;
    ui::TextBox& txtNoOfPcs;
    ui::ComboBox& cboBranch;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdChange;
    ui::CommandButton& cmdExit;

private:
    // The line a look-up found: Change writes to it, whatever the screen
    // shows by then.
    struct FoundLine {
        bool parcel;  // a line of the parcel manifests, else of the document ones
        db::DateTime date;
        std::string origin;
        std::int64_t consignmentNo;
    };

    void LayOut();
    void WireEvents();
    void LoadWeightEditBranches();
    void LookUp();
    void WeightEntered();
    void Change();
    // New enabled, Change disabled, code and weight emptied, no branch.
    void EndCorrection(ui::Control& focus);
    void LeaveEntry();
    void SelectBranch(const std::string& code);

    std::optional<FoundLine> found_;
};

} // namespace despatchly::manifests
