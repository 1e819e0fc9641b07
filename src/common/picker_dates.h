#pragma once

// Dates of the date pickers and date key handlers.

#include <string_view>

namespace despatchly::ui {
class DatePicker;
}

namespace despatchly::common {

// GotFocus of a date picker. In a branch installation (gMainOffice off) the
// picker shows today's date by the PC clock; at the main office it keeps its
// day of the month in the working month (gMonthDatabase "ZNPJAN25": January
// 2025), the day brought down to the month's last day where the month is
// shorter.
void DefaultPickerDate(ui::DatePicker& picker);

// At the main office, a picker outside the working month moves to its day in
// that month (the last day where the month is shorter); true when it moved.
bool MoveIntoWorkingMonth(ui::DatePicker& picker);

// At the main office, a picker outside the working month moves to a day of
// that month: today's day by the PC clock (`today`) or its own, fitted by
// ClampDayToMonth; true when it moved.
bool HoldInWorkingMonth(ui::DatePicker& picker, bool today);

// A day brought into the month (its three-letter abbreviation in any case)
// of that year: a day past the month's last day, up to 31, becomes the last
// day (31 April is 30 April; 29 February stays in a leap year). Any other
// day, or a month text that names no month, is returned unchanged.
int ClampDayToMonth(int day, std::string_view month, int year);

} // namespace despatchly::common
