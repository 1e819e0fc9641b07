#pragma once

// The main frame of the saved run sheet screens: the header in three pairs
// of labels over the line grid and its key legends.

#include "platform/ui/ui.h"
#include "runsheet/maintenance/saved_line_edit.h"
#include "runsheet/maintenance/saved_runsheet.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace despatchly::runsheet {

class SavedRunsheetFrame {
public:
    // Adds the frame's controls to the form, the frame at (120, 600).
    explicit SavedRunsheetFrame(ui::Form& form);

    ui::Frame& fraRunsheet;
    ui::Label& lblRunsheetNoVal;
    ui::Label& lblfraRunsheetDateValue;
    ui::Label& lblfraAreaCodeValue;
    ui::Label& lblStaffCodevalue;
    ui::Label& lblRunsheetModeVal;
    ui::Label& lblLoad;
    ui::DataGrid& dgdRunsheet;
    ui::Label& lblKeyDelete;  // "F5 - Delete"

    void ShowHeader(const SavedRunsheet& header);
    // The six columns, their cells open to changes or not.
    void FormatGrid(bool editable);
    // The run sheet's lines read again into the grid, the last one current.
    void ReadLines(const SavedRunsheetKey& key, bool editable);

    // A typed key filtered by its column, Esc calling `onEscape`; a changed
    // cell checked and written to its row's line of the run sheet `header`
    // gives (none: nothing is written), its groups by `rule`.
    void WireCells(std::function<const std::optional<SavedRunsheet>&()> header, RenameRule rule,
                   std::function<void()> onEscape);

private:
    void AfterColUpdate(int col);

    std::shared_ptr<LineRows> rows_;
    std::array<std::string, kSavedColumns> previous_;
    std::function<const std::optional<SavedRunsheet>&()> header_;
    RenameRule rule_ = RenameRule::MoveLaterGroups;
};

// The weight and code boxes of a scanner frame: the weight with three
// decimals, Enter in it moving to the code unless it is 0; Up in the code
// back to the weight; Esc in either to the frame's Cancel.
void WireScannerBoxes(ui::TextBox& weight, ui::TextBox& code, ui::CommandButton& cancel);

} // namespace despatchly::runsheet
