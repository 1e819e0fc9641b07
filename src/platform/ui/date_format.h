#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::ui {

// Formats a date and time with a date picker's custom format: d dd ddd dddd,
// M MM MMM MMMM, y yy yyyy, h hh (12-hour), H HH, m mm, s ss, t tt (AM/PM);
// text in single quotes and any other character stand for themselves.
// "dd-MMM-yyyy" gives "05-Mar-2024".
std::string formatDateTime(std::chrono::local_seconds time, std::string_view format);

// Reads "yyyy-mm-dd", "yyyy-mm-dd hh:mm[:ss]" or "yyyy-mm-ddThh:mm:ss", as
// the data layer hands dates over as text.
std::optional<std::chrono::local_seconds> parseIsoDateTime(std::string_view text);

} // namespace despatchly::ui
