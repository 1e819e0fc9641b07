/*
 * Turns times into text by a pattern and reads ISO text back into times. Formatting has one
 * engine, walkFormat, which cuts the pattern into runs and hands each resulting piece to a
 * callable. formatDatePieces collects those pieces with their fields, while formatDateTime joins
 * them into one string. Number pieces are views into a buffer that the next number overwrites, so
 * a receiver has to copy them at once. Nothing is kept between calls, and text that cannot be read
 * gives nullopt.
 */
#include "platform/ui/date_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <cctype>

namespace despatchly::ui {
namespace {

constexpr std::array<const char*, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first to match weekday::c_encoding, which counts from 0 at Sunday.
constexpr std::array<const char*, 7> kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};

// `value` in at least `width` digits, zeros in front.
std::string_view digits(unsigned value, int width, std::array<char, 12>& buf) {
    std::size_t first = buf.size();
    do {
        // Digits are written from the back of the buffer, so none need reversing. The do loop runs
        // once even for 0, which gives "0", and 5 in width 2 gives "05". The view returned points
        // into buf and is good until buf is reused.
        buf[--first] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && first > 0);
    while (buf.size() - first < static_cast<std::size_t>(width) && first > 0) buf[--first] = '0';
    return {buf.data() + first, buf.size() - first};
}

// Reads exactly len characters at pos as one number. A read that stops early fails, so "3-" is not
// taken as 3, and text too short for the span is refused before it is touched.
bool readInt(std::string_view text, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > text.size()) return false;
    const auto* first = text.data() + pos;
    const auto [ptr, ec] = std::from_chars(first, first + len, out);
    return ec == std::errc{} && ptr == first + len;
}

// Hands each piece of the formatted time, a valid date and a time of day
// under a day, to `put` (its field and text), in order; the text lives only
// for the call.
template <class Put>
void walkFormat(std::chrono::year_month_day ymd, std::chrono::seconds timeOfDay, std::string_view format, Put put) {
    using namespace std::chrono;
    const hh_mm_ss hms{timeOfDay};
    // A lambda, so that the day count is worked out only when the pattern asks for a weekday name.
    const auto weekday_ = [&ymd] { return weekday{sys_days{ymd}}.c_encoding(); };
    const auto hour = static_cast<unsigned>(hms.hours().count());
    // Midnight and noon both read as 12, and 13 reads as 1.
    const auto hour12 = hour % 12 == 0 ? 12 : hour % 12;
    const auto month = static_cast<unsigned>(ymd.month());
    // Longer runs of h, H, m or s are cut to two digits, so "hhh" prints like "hh".
    const auto upTo2 = [](std::size_t run) { return static_cast<int>(std::min<std::size_t>(run, 2)); };
    std::array<char, 12> buf{};
    const auto number = [&buf](unsigned value, int width) { return digits(value, width, buf); };

    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'') {
            const auto end = format.find('\'', i + 1);
            // Quoted text goes out without its quotes and is never read as fields. A quote that is
            // not closed takes the rest of the pattern.
            put(DateField::None, format.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
            i = end == std::string_view::npos ? format.size() : end + 1;
            continue;
        }
        // Equal letters are taken together, as the length of the run picks the form. For 5 March
        // 2024 "dd-MMM-yyyy" yields "05", "-", "Mar", "-" and "2024".
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
        case 'd':
            // Weekday names go out as None because they follow from the date and cannot be typed
            // into.
            if (run >= 4) put(DateField::None, kDays[weekday_()]);
            else if (run == 3) put(DateField::None, std::string_view(kDays[weekday_()], 3));
            else put(DateField::Day, number(static_cast<unsigned>(ymd.day()), static_cast<int>(run)));
            break;
        case 'M':
            if (run >= 4) put(DateField::MonthName, kMonths[month - 1]);
            else if (run == 3) put(DateField::MonthName, std::string_view(kMonths[month - 1], 3));
            else put(DateField::Month, number(month, static_cast<int>(run)));
            break;
        case 'y':
            // One or two letters give the year within its century: 2005 is "5" under "y" and "05"
            // under "yy". Three or more give at least four digits.
            if (run <= 2)
                put(DateField::ShortYear,
                    number(static_cast<unsigned>(static_cast<int>(ymd.year()) % 100), static_cast<int>(run)));
            else put(DateField::Year, number(static_cast<unsigned>(static_cast<int>(ymd.year())), 4));
            break;
        case 'h': put(DateField::Hour12, number(hour12, upTo2(run))); break;
        case 'H': put(DateField::Hour24, number(hour, upTo2(run))); break;
        case 'm': put(DateField::Minute, number(static_cast<unsigned>(hms.minutes().count()), upTo2(run))); break;
        case 's': put(DateField::Second, number(static_cast<unsigned>(hms.seconds().count()), upTo2(run))); break;
        case 't': put(DateField::AmPm, run >= 2 ? (hour < 12 ? "AM" : "PM") : (hour < 12 ? "A" : "P")); break;
        default: put(DateField::None, format.substr(i, run)); break;
        }
        i += run;
    }
}

template <class Put>
void walkFormat(std::chrono::local_seconds time, std::string_view format, Put put) {
    // floor rounds towards the past, so times before 1970 still get a time of day of zero or more:
    // one hour before the epoch is 23:00 on 31 December 1969.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    walkFormat(std::chrono::year_month_day{day}, time - day, format, put);
}

// The pieces of a formatted time put together on the stack, in one string
// at the end.
class Joined {
public:
    void operator()(DateField, std::string_view piece) {
        // A piece that does not fit pushes the buffered text and then itself into the string,
        // which keeps the order. With 40 characters held, a piece of 9 takes this path; the buffer
        // then starts again from empty.
        if (used_ + piece.size() > buffer_.size()) {
            overflow_.append(buffer_.data(), used_).append(piece);
            used_ = 0;
            return;
        }
        for (const char c : piece) buffer_[used_++] = c;
    }
    // Callable on an rvalue only, because it moves the string out and leaves the object spent.
    std::string text() && {
        overflow_.append(buffer_.data(), used_);
        return std::move(overflow_);
    }

private:
    // Left uninitialised on purpose of use: just the first used_ characters are ever read.
    std::array<char, 48> buffer_;
    std::size_t used_ = 0;
    std::string overflow_;
};

} // namespace

std::vector<DatePiece> formatDatePieces(std::chrono::local_seconds time, std::string_view format) {
    std::vector<DatePiece> out;
    // The text is copied into the piece because the view ends with the call.
    walkFormat(time, format, [&out](DateField field, std::string_view text) { out.push_back({field, std::string(text)}); });
    return out;
}

std::string formatDateTime(std::chrono::local_seconds time, std::string_view format) {
    Joined out;
    // walkFormat takes its receiver by value; std::ref makes the pieces land in this object and
    // not in a copy.
    walkFormat(time, format, std::ref(out));
    return std::move(out).text();
}

std::string formatDateTime(std::chrono::year_month_day date, std::chrono::seconds timeOfDay, std::string_view format) {
    using namespace std::chrono;
    // Fields outside the calendar or the day break what walkFormat requires, so they are first
    // turned into a point in time. 31 April 2024 with 25 hours becomes 2 May at 01:00.
    if (!date.ok() || timeOfDay < seconds{0} || timeOfDay >= days{1})
        return formatDateTime(local_seconds{local_days{date}} + timeOfDay, format);
    Joined out;
    walkFormat(date, timeOfDay, format, std::ref(out));
    return std::move(out).text();
}

std::optional<MonthMatch> monthNamed(std::string_view typed) {
    const auto begins = [typed](std::string_view name) {
        return typed.size() <= name.size() && std::ranges::equal(typed, name.substr(0, typed.size()), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    std::optional<MonthMatch> found;
    for (unsigned m = 1; m <= 12; ++m) {
        if (typed.empty() || !begins(kMonths[m - 1])) continue;
        if (found) {
            // A second match settles that the text is ambiguous, so the search ends with the
            // earlier month: "ma" gives March with only false, and "may" gives May with only true.
            found->only = false;
            return found;
        }
        found = MonthMatch{m, true};
    }
    return found;
}

std::optional<std::chrono::local_seconds> parseIsoDateTime(std::string_view text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The order of the tests matters: the length is checked before the separators are indexed.
    if (!readInt(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || !readInt(text, 5, 2, mo) ||
        text[7] != '-' || !readInt(text, 8, 2, d))
        return std::nullopt;
    if (text.size() > 10) {
        if ((text[10] != ' ' && text[10] != 'T') || !readInt(text, 11, 2, h) || text.size() < 16 ||
            text[13] != ':' || !readInt(text, 14, 2, mi))
            return std::nullopt;
        // Seconds are optional, and whatever follows the parts read here is ignored: "2024-03-05
        // 14:30:15.250" gives 14:30:15. A plain date gives midnight.
        if (text.size() >= 19 && text[16] == ':' && !readInt(text, 17, 2, s)) return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() rejects days the month does not have, such as 29 February 2023.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return local_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

} // namespace despatchly::ui
