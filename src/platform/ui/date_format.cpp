#include "platform/ui/date_format.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace despatchly::ui {
namespace {

constexpr std::array<const char*, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};

std::string number(unsigned value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*u", width, value);
    return buf;
}

bool readInt(std::string_view text, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > text.size()) return false;
    const auto* first = text.data() + pos;
    const auto [ptr, ec] = std::from_chars(first, first + len, out);
    return ec == std::errc{} && ptr == first + len;
}

} // namespace

std::string formatDateTime(std::chrono::local_seconds time, std::string_view format) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss hms{time - day};
    const unsigned weekday_ = weekday{day}.c_encoding();
    const auto hour = static_cast<unsigned>(hms.hours().count());
    const auto hour12 = hour % 12 == 0 ? 12 : hour % 12;

    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'') {
            const auto end = format.find('\'', i + 1);
            out += format.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
            i = end == std::string_view::npos ? format.size() : end + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
        case 'd':
            if (run >= 4) out += kDays[weekday_];
            else if (run == 3) out += std::string(kDays[weekday_], 3);
            else out += number(static_cast<unsigned>(ymd.day()), static_cast<int>(run));
            break;
        case 'M':
            if (run >= 4) out += kMonths[static_cast<unsigned>(ymd.month()) - 1];
            else if (run == 3) out += std::string(kMonths[static_cast<unsigned>(ymd.month()) - 1], 3);
            else out += number(static_cast<unsigned>(ymd.month()), static_cast<int>(run));
            break;
        case 'y':
            if (run <= 2) out += number(static_cast<unsigned>(static_cast<int>(ymd.year()) % 100), static_cast<int>(run));
            else out += number(static_cast<unsigned>(static_cast<int>(ymd.year())), 4);
            break;
        case 'h': out += number(hour12, static_cast<int>(std::min<std::size_t>(run, 2))); break;
        case 'H': out += number(hour, static_cast<int>(std::min<std::size_t>(run, 2))); break;
        case 'm':
            out += number(static_cast<unsigned>(hms.minutes().count()), static_cast<int>(std::min<std::size_t>(run, 2)));
            break;
        case 's':
            out += number(static_cast<unsigned>(hms.seconds().count()), static_cast<int>(std::min<std::size_t>(run, 2)));
            break;
        case 't': out += run >= 2 ? (hour < 12 ? "AM" : "PM") : (hour < 12 ? "A" : "P"); break;
        default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

std::optional<std::chrono::local_seconds> parseIsoDateTime(std::string_view text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!readInt(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || !readInt(text, 5, 2, mo) ||
        text[7] != '-' || !readInt(text, 8, 2, d))
        return std::nullopt;
    if (text.size() > 10) {
        if ((text[10] != ' ' && text[10] != 'T') || !readInt(text, 11, 2, h) || text.size() < 16 ||
            text[13] != ':' || !readInt(text, 14, 2, mi))
            return std::nullopt;
        if (text.size() >= 19 && text[16] == ':' && !readInt(text, 17, 2, s)) return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return local_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

} // namespace despatchly::ui
