#pragma once

// What the delivery-expense report screens share: the station list entries
// ("code      |name" in 10 and 30 characters) with their Select All, the
// ticked codes, and the texts of dates and amounts.

#include "platform/db/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_controls.h"

#include <string>
#include <vector>

namespace despatchly::invoices {

// The list entry of a station: its code padded or cut to 10 characters, "|",
// its name padded or cut to 30.
std::string StationEntry(const std::string& code, const std::string& name);
// The code of an entry: its first 10 characters, blanks trimmed.
std::string StationCode(const std::string& entry);
// Ticks every entry when the check box reads "Select All" (it then reads
// "UnSelect All"), clears them all otherwise; the caption alone decides.
void SelectAllByCaption(ui::CheckBox& check, ui::ListBox& list);
// The codes of the ticked entries, in list order.
std::vector<std::string> TickedCodes(const ui::ListBox& list);
// " IN (?, ?, ...)" for `count` values.
std::string InList(std::size_t count);

std::string DateText(const db::DateTime& date, const char* format);
// A number with `decimals` decimals ("0.00").
std::string FixedText(double value, int decimals);
// An amount or weight with `decimals` decimals, a half to the even neighbour.
std::string FixedText(const db::Decimal& value, int decimals);
// An amount, rate or weight of a row, to four decimals (Null as 0): a
// product the server worked out in binary numbers comes back to the
// decimals it has.
db::Decimal DecimalOr0(const db::Value& value);
// A rate or amount the program holds as a binary number, by its shortest
// decimal (a rate read from a two-decimal column is that rate exactly).
db::Decimal ExactOf(double value);

} // namespace despatchly::invoices
