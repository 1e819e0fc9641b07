#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::server {

constexpr std::string_view kDefaultStationCode = "ZNP";
// The time allowed to open a connection.
constexpr std::chrono::seconds kAdminConnectionTimeout{120};
constexpr std::chrono::seconds kMonthConnectionTimeout{180};

struct YearMonth {
    int year = 0;
    int month = 0;  // 1..12
};

// The monthly database of a month: the station code, the month's
// upper-case English abbreviation and the year's last two digits
// ("ZNP", 2025-01 -> "ZNPJAN25").
std::string monthDatabaseName(std::string_view stationCode, YearMonth month);

// A month as a user writes it: "2025-01" or "JAN25" (any case). Nothing for
// anything else.
std::optional<YearMonth> parseMonth(std::string_view text);

} // namespace despatchly::server
