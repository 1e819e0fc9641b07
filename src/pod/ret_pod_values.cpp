/*
 * Trims box text before handing it to the shared number readers, and splits a local time at
 * midnight so that DayOf and TimeText each return one half. The texts for dates and times are
 * built through FormatText, and no function keeps state between calls.
 */
#include "pod/ret_pod_values.h"

#include "common/text_fields.h"
#include "common/typed_numbers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstdarg>

namespace despatchly::pod {

using namespace std::chrono;

double LeadingNumber(std::string_view text) { return common::TypedValue(common::Trim(text)); }

std::int64_t LeadingWhole(std::string_view text) { return common::TypedKey(common::Trim(text)); }

std::optional<std::int64_t> LeadingWithin(std::string_view text, std::int64_t largest) {
    return common::TypedWhole(common::Trim(text), largest);
}

// The sign is taken only in front, and at least one digit must follow: "-.5" and "5." pass, while
// "", "+", "1.2.3" and "1,000" do not.
bool ReadsAsNumber(std::string_view text) {
    const std::string trimmed = common::Trim(text);
    std::size_t at = 0;
    if (at < trimmed.size() && (trimmed[at] == '-' || trimmed[at] == '+')) ++at;
    bool digit = false, point = false;
    for (; at < trimmed.size(); ++at) {
        const char c = trimmed[at];
        if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

db::DateTime DayOf(local_seconds value) {
    const year_month_day ymd{floor<days>(value)};
    return db::DateTime::date(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())));
}

// Subtracting the floored day leaves a span from 0 up to 24 hours, even for times before 1970.
std::string TimeText(local_seconds value) {
    const hh_mm_ss time{value - floor<days>(value)};
    return FormatText("%02d:%02d:%02d", int(time.hours().count()), int(time.minutes().count()),
                      int(time.seconds().count()));
}


std::string DateTimeText(const db::DateTime& t) {
    return FormatText("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string FormatText(const char* format, ...) {
    // Text beyond 127 characters is cut, as vsnprintf keeps the last place for the terminator.
    char buffer[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

int SecondsOfDay(std::string_view text) {
    int h = 0, m = 0, s = 0;
    // Single-digit parts such as "9:05:00" fail the length test; "01:02:03" gives 3600 + 120 + 3 =
    // 3723.
    if (text.size() < 8 || std::sscanf(std::string(text).c_str(), "%d:%d:%d", &h, &m, &s) != 3) return -1;
    return h * 3600 + m * 60 + s;
}

} // namespace despatchly::pod
