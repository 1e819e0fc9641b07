#pragma once

// The fields a maintenance screen picks a saved line by: the run sheet date,
// the day's or the consignment's loads, and the screen's heading over them.

#include "platform/ui/ui.h"

#include <string>
#include <vector>

namespace despatchly::runsheet {

// The bold heading at the top left, `width` wide; the date shown as
// dd-MMM-yyyy; the loads a fixed list.
void LayOutLinePick(ui::Label& heading, const std::string& caption, int width, ui::DatePicker& date,
                    ui::ComboBox& loads);

// Today's date, from the application's clock.
void ShowToday(ui::Application& app, ui::DatePicker& date);

// The loads listed afresh, the list taking the focus.
void ListLoads(ui::ComboBox& box, const std::vector<std::string>& loads);

} // namespace despatchly::runsheet
