#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::ui {

// Formats a date and time with a date picker's custom format: d dd ddd dddd,
// M MM MMM MMMM, y yy yyyy, h hh (12-hour), H HH, m mm, s ss, t tt (AM/PM);
// text in single quotes and any other character stand for themselves.
// "dd-MMM-yyyy" gives "05-Mar-2024".
std::string formatDateTime(std::chrono::local_seconds time, std::string_view format);
// The same for a date and a time of day held as their fields (a date out of
// the calendar, or a time past the day, carries over as the clock would);
// the day count is only worked out for a weekday's name.
std::string formatDateTime(std::chrono::year_month_day date, std::chrono::seconds timeOfDay, std::string_view format);

// What a piece of a formatted date stands for: a field a user can type
// into, or text that only reads (weekday names, separators).
enum class DateField { None, Day, Month, MonthName, Year, ShortYear, Hour12, Hour24, Minute, Second, AmPm };
struct DatePiece {
    DateField field = DateField::None;
    std::string text;
};
// formatDateTime's text in its pieces, in order.
std::vector<DatePiece> formatDatePieces(std::chrono::local_seconds time, std::string_view format);

// The first month whose name begins with `typed` (letter case aside), 1 to
// 12, and whether it is the only one; none when no month does.
struct MonthMatch {
    unsigned month = 0;
    bool only = false;
};
std::optional<MonthMatch> monthNamed(std::string_view typed);

// Reads "yyyy-mm-dd", "yyyy-mm-dd hh:mm[:ss]" or "yyyy-mm-ddThh:mm:ss", as
// the data layer hands dates over as text.
std::optional<std::chrono::local_seconds> parseIsoDateTime(std::string_view text);

} // namespace despatchly::ui
