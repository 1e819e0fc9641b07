#pragma once

// The deletion of a row from a document entry screen's grid, as F5 meets
// it: the question first, then the grid's rows shown again.

#include "platform/ui/ui.h"

namespace despatchly::common {

// "Are u Sure to Delete this Record", No the default; true on Yes.
bool ConfirmRecordDelete(ui::Application& app);

// After a deletion the grid lists `rows` rows: their count as the serial,
// the last one selected, the scan box focused for the next code.
void ShowRowsLeft(ui::FlexGrid& grid, ui::Label& serialNo, ui::TextBox& scanBox, int rows);

} // namespace despatchly::common
