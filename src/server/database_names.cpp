/*
 * Builds monthly database names and reads months typed by a user, both from the one table of
 * abbreviations. The two-digit year drops the century, which parseMonth puts back as 20xx.
 */
#include "server/database_names.h"

#include <cctype>
#include <cstdio>

namespace despatchly::server {

namespace {

constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool digits(std::string_view s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return !s.empty();
}

} // namespace

std::string monthDatabaseName(std::string_view stationCode, YearMonth month) {
    char year[8];
    // The double remainder keeps the result in 0..99 even for a negative year: 2025 gives 25, -1
    // gives 99.
    std::snprintf(year, sizeof year, "%02d", ((month.year % 100) + 100) % 100);
    // The month is used as an index unchecked, so it must be 1..12, as parseMonth returns it.
    return std::string(stationCode) + kMonths[month.month - 1] + year;
}

std::optional<YearMonth> parseMonth(std::string_view text) {
    // The length is tested first, so the index and the substr calls stay inside the text.
    if (text.size() == 7 && text[4] == '-' && digits(text.substr(0, 4)) && digits(text.substr(5, 2))) {
        int year = std::stoi(std::string(text.substr(0, 4)));
        int month = std::stoi(std::string(text.substr(5, 2)));
        if (month >= 1 && month <= 12 && year >= 2000 && year <= 2099)
            return YearMonth{year, month};
        return std::nullopt;
    }
    if (text.size() == 5 && digits(text.substr(3, 2))) {
        std::string abbreviation;
        for (char c : text.substr(0, 3))
            abbreviation += char(std::toupper(static_cast<unsigned char>(c)));
        for (int m = 0; m < 12; ++m)
            if (abbreviation == kMonths[m])
                return YearMonth{2000 + std::stoi(std::string(text.substr(3, 2))), m + 1};
    }
    return std::nullopt;
}

} // namespace despatchly::server
