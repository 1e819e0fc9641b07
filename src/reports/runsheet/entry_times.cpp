/*
 * Turns stored date and time values into display text. EntryTimeText formats a real date-time
 * directly and searches other values, as text, for something like a clock time; both ways end in
 * clockText, so the result has one shape. Where no time is found the text is empty.
 */
#include "reports/runsheet/entry_times.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/ui/date_format.h"

namespace despatchly::reports {

namespace {

std::string clockText(int hour, int minute, int second) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    return text;
}

// The cast is needed because isdigit is undefined for negative values, which a plain char beyond
// ASCII can have.
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The number of one or two digits at `at`; `at` moves past it.
std::optional<int> twoDigits(std::string_view text, std::size_t& at) {
    std::size_t end = at;
    while (end < text.size() && end - at < 2 && digit(text[end])) ++end;
    if (end == at) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < end; ++i) value = value * 10 + (text[i] - '0');
    at = end;
    return value;
}

std::string timeInText(std::string_view text) {
    for (std::size_t colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', colon + 1)) {
        // Steps back over at most two digits, so in "5/6 9:05" the hour is 9.
        std::size_t start = colon;
        while (start > 0 && colon - start < 2 && digit(text[start - 1])) --start;
        std::size_t at = start;
        const std::optional<int> hour = twoDigits(text, at);
        if (!hour || at != colon) continue;
        ++at;
        const std::optional<int> minute = twoDigits(text, at);
        if (!minute) continue;
        // Seconds may be left out: "9:05" becomes "09:05:00". After a second colon they are
        // required.
        std::optional<int> second = 0;
        if (at < text.size() && text[at] == ':') {
            ++at;
            second = twoDigits(text, at);
        }
        if (second && *hour < 24 && *minute < 60 && *second < 60) return clockText(*hour, *minute, *second);
    }
    return {};
}

} // namespace

std::string EntryTimeText(const db::Value& value) {
    switch (value.kind()) {
    case db::Value::Kind::Null: return {};
    case db::Value::Kind::DateTime: {
        const db::DateTime time = value.asDateTime();
        // The flag decides, not the hour, so a stored midnight shows as "00:00:00" and a date
        // alone as empty.
        return time.hasTime ? clockText(time.hour, time.minute, time.second) : std::string();
    }
    default: return timeInText(value.asText());
    }
}

std::string StoredDateText(const db::Value& value, const char* format) {
    if (value.isNull()) return {};
    using namespace std::chrono;
    const db::DateTime date = value.asDateTime();
    // Local days carry no time zone, so the formatted date can't shift to a neighbouring day.
    const local_days day{year{date.year} / month{static_cast<unsigned>(date.month)} /
                         std::chrono::day{static_cast<unsigned>(date.day)}};
    return ui::formatDateTime(local_seconds{day}, format);
}

} // namespace despatchly::reports
