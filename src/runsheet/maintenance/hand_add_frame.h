#pragma once

// The "ADD" frame of the saved run sheet screens: a consignment typed by
// hand with its consignee's name and address, checked as each box is left
// and once more, under the scan lock, when it is stored.

#include "platform/ui/ui.h"
#include "runsheet/maintenance/saved_runsheet.h"

#include <functional>
#include <optional>

namespace despatchly::runsheet {

class HandAddFrame {
public:
    // Adds the frame (hidden and disabled) and its controls to the form at
    // (left, top); `header` gives the run sheet lines are added to (none:
    // nothing is added), `rules` how their numbers are taken.
    HandAddFrame(ui::Form& form, int left, int top, std::function<const std::optional<SavedRunsheet>&()> header,
                 AddRules rules);

    ui::Frame& fraDetails;
    ui::TextBox& txtfraOrigin;
    ui::TextBox& txtfraConNo;
    ui::TextBox& txtfraConsigneeName;
    ui::TextBox& txtfraAddress1;
    ui::TextBox& txtfraAddress2;
    ui::Label& lblNoofDocValue;
    ui::CommandButton& cmdfraOk;
    ui::CommandButton& cmdfraCancel;

    // After a stored line (the lines read again) and after Cancel.
    std::function<void()> onAdded;
    std::function<void()> onCancel;

    // Shows and enables the frame, the focus in the origin box.
    void Open();
    void ClearAddFields();

private:
    void Wire();
    void OriginEntered();
    void NumberEntered();
    void AddDetails();

    ui::Form& form_;
    std::function<const std::optional<SavedRunsheet>&()> header_;
    AddRules rules_;
};

} // namespace despatchly::runsheet
