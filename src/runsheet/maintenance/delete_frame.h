#pragma once

// The "DELETE" frame of the saved run sheet screens: a consignment number of
// the run sheet, one of its origins, and that line deleted with the header's
// count kept right (the header goes with the last line).

#include "platform/ui/ui.h"
#include "runsheet/maintenance/saved_runsheet.h"

#include <functional>

namespace despatchly::runsheet {

class DeleteFrame {
public:
    // Adds the frame (hidden) and its controls to the form at (left, top);
    // `key` names the run sheet, `rules` whether a deletion is logged.
    DeleteFrame(ui::Form& form, int left, int top, std::function<SavedRunsheetKey()> key, DeleteRules rules);

    ui::Frame& fraDelete;
    ui::TextBox& txtFrameConsignmentNo;
    ui::ComboBox& cboFrameOrigin;
    ui::CommandButton& cmdDelete;
    ui::CommandButton& cmdCancel;

    // After a deletion and when the frame closes without one.
    std::function<void()> onDeleted;
    std::function<void()> onClose;

    // Shows the frame emptied, the focus in the number box.
    void Open();

private:
    void Wire();
    void NumberEntered();
    void DeleteLine();
    void Close();

    ui::Form& form_;
    std::function<SavedRunsheetKey()> key_;
    DeleteRules rules_;
};

} // namespace despatchly::runsheet
