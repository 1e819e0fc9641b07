#pragma once

// What the consignment queries share: the number box and the number typed
// in it, the origins of its printed run sheet lines, the chosen origin,
// dates shown in a format, reason and city names, and the cells of a
// non-delivery action.

#include <optional>
#include <string>

#include "platform/db/recordset.h"
#include "platform/db/value.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"

namespace despatchly::queries {

// The whole number the digits of `text` make (leading zeros do not count);
// 0 for no digits.
long long DigitsValue(const std::string& text);
// The consignment number box: its text selected on a light cyan background
// while it has the focus; only digits, Backspace, Enter and Esc typed.
void WireNumberBox(ui::TextBox& box);
// The number in the box; none for 0 (an empty box too), which is told as
// "Enter Valid ConsignmentNo", the box emptied and focused.
std::optional<long long> EnteredNumber(ui::Form& form, ui::TextBox& box);
// The distinct origins of the number's printed run sheet lines (of one day
// when given), in code order.
db::Recordset PrintedOrigins(long long number, const std::optional<db::DateTime>& day = std::nullopt);
// The chosen entry's text without blanks around it; empty when none is chosen.
std::string ChosenText(const ui::ComboBox& list);
// A date shown in `format`; empty for a missing value.
std::string DateText(const db::Value& value, const char* format);
// The name of a reason code; empty when there is no code or no such reason.
std::string ReasonName(const db::Value& code);
// The city name of an origin code through the shared record access; empty
// when the code has no city.
std::string CityNameOf(const std::string& origin);

// The non-delivery actions of a consignment number from `origin` (kept
// under the origin's city name), in date and reference order.
db::Recordset NonDeliveryActions(long long number, const std::string& origin);
// Each action a row of the laid-out grid from row 1: its date
// ("dd-MMM-yyyy"), its type (the status, a reminder with its number), its
// reason (the reason's name, a misroute's forward destination), the
// receiving address lines joined by "," and, with `withSender`, the
// sending ones.
void FillActionRows(ui::FlexGrid& grid, db::Recordset& actions, bool withSender);

} // namespace despatchly::queries
