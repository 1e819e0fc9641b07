#pragma once

// The rows of a document entry screen's grid as F2 and F5 meet them: the
// row taken up for an edit; a deletion's question, then the rows shown again.

#include "platform/ui/ui.h"

#include <string>

namespace despatchly::common {

// The row taken up with F2 until its edit ends.
struct TakenUpRow {
    int serialNo = 0;
    std::string origin;
    std::string number;
    std::string branch;
};

// Row `row` of the grid taken up under `branch`: its serial, origin and
// number read from columns 1 to 3, the code into the scan box and the
// branch into the code label.
TakenUpRow TakeUpGridRow(const ui::FlexGrid& grid, int row, const std::string& branch, ui::TextBox& scanBox,
                         ui::Label& branchCode);

// "Are u Sure to Delete this Record", No the default; true on Yes.
bool ConfirmRecordDelete(ui::Application& app);

// After a deletion the grid lists `rows` rows: their count as the serial,
// the last one selected, the scan box focused for the next code.
void ShowRowsLeft(ui::FlexGrid& grid, ui::Label& serialNo, ui::TextBox& scanBox, int rows);

} // namespace despatchly::common
