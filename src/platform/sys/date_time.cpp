#include "platform/sys/date_time.h"

#include "platform/sys/clock_shift.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace despatchly::sys {

namespace {

bool readNumber(std::string_view text, std::size_t& pos, std::size_t digits, int& out) {
    if (pos + digits > text.size())
        return false;
    int v = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    pos += digits;
    out = v;
    return true;
}

// The two-digit number at `at`, or -1 when a character there is no digit.
int twoDigits(const char* at) {
    const unsigned tens = unsigned(at[0] - '0'), ones = unsigned(at[1] - '0');
    return tens <= 9 && ones <= 9 ? int(tens * 10 + ones) : -1;
}

// The fixed forms the databases send, "2025-01-31" and
// "2025-01-31 14:05:09", read without the general parse; nullopt for any
// other text, which the general parse reads.
std::optional<DateTime> fixedForm(std::string_view text) {
    const bool withTime = text.size() == 19;
    if (!withTime && text.size() != 10)
        return std::nullopt;
    const char* t = text.data();
    if (t[4] != '-' || t[7] != '-')
        return std::nullopt;
    const int century = twoDigits(t), years = twoDigits(t + 2), month = twoDigits(t + 5), day = twoDigits(t + 8);
    if ((century | years | month | day) < 0)
        return std::nullopt;
    DateTime d;
    d.year = century * 100 + years;
    d.month = month;
    d.day = day;
    d.hasTime = withTime;
    if (withTime) {
        if ((t[10] != ' ' && t[10] != 'T') || t[13] != ':' || t[16] != ':')
            return std::nullopt;
        d.hour = twoDigits(t + 11);
        d.minute = twoDigits(t + 14);
        d.second = twoDigits(t + 17);
        if ((d.hour | d.minute | d.second) < 0)
            return std::nullopt;
    }
    return d;
}

} // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::date(int year, int month, int day) {
    DateTime d;
    d.year = year;
    d.month = month;
    d.day = day;
    d.hasTime = false;
    return d;
}

DateTime DateTime::dateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    DateTime d{year, month, day, hour, minute, second, millisecond, true};
    return d;
}

bool DateTime::isValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000 && (hasTime || (hour == 0 && minute == 0 && second == 0 && millisecond == 0));
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    if (auto fixed = fixedForm(text))
        return fixed->isValid() ? fixed : std::nullopt;
    DateTime d;
    std::size_t p = 0;
    auto expect = [&](char c) {
        if (p < text.size() && text[p] == c) {
            ++p;
            return true;
        }
        return false;
    };
    if (!readNumber(text, p, 4, d.year) || !expect('-') || !readNumber(text, p, 2, d.month) || !expect('-') ||
        !readNumber(text, p, 2, d.day))
        return std::nullopt;
    if (p == text.size()) {
        d.hasTime = false;
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    if (!(expect(' ') || expect('T')) || !readNumber(text, p, 2, d.hour) || !expect(':') ||
        !readNumber(text, p, 2, d.minute))
        return std::nullopt;
    if (expect(':')) {
        if (!readNumber(text, p, 2, d.second))
            return std::nullopt;
        if (expect('.')) {
            int scale = 0;
            int ms = 0;
            while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
                if (scale < 3) {
                    ms = ms * 10 + (text[p] - '0');
                    ++scale;
                }
                ++p;
            }
            if (scale == 0)
                return std::nullopt;
            while (scale++ < 3)
                ms *= 10;
            d.millisecond = ms;
        }
    }
    // A zone offset ("+05:30", "Z") may follow; the station keeps local time.
    if (p < text.size() && text[p] != '+' && text[p] != '-' && text[p] != 'Z')
        return std::nullopt;
    return d.isValid() ? std::optional(d) : std::nullopt;
}

namespace {
std::atomic<std::int64_t> gNowShiftSeconds{0};
} // namespace

void ShiftNow(std::chrono::seconds shift) { gNowShiftSeconds = shift.count(); }

DateTime DateTime::now() {
    auto now = std::chrono::system_clock::now() + std::chrono::seconds(gNowShiftSeconds.load());
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return dateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
}

namespace {

// `value` as `width` digits at `out`.
char* putDigits(char* out, int value, int width) {
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = char('0' + value % 10);
    return out + width;
}

} // namespace

std::string DateTime::toIsoString() const {
    const bool plain = year >= 0 && year <= 9999 && month >= 0 && month <= 99 && day >= 0 && day <= 99 &&
                       hour >= 0 && hour <= 99 && minute >= 0 && minute <= 99 && second >= 0 && second <= 99 &&
                       millisecond >= 0 && millisecond <= 999;
    if (plain) {
        // Written by hand: every bound date and time comes here.
        char text[24];
        char* end = putDigits(text, year, 4);
        *end++ = '-';
        end = putDigits(end, month, 2);
        *end++ = '-';
        end = putDigits(end, day, 2);
        if (hasTime) {
            *end++ = ' ';
            end = putDigits(end, hour, 2);
            *end++ = ':';
            end = putDigits(end, minute, 2);
            *end++ = ':';
            end = putDigits(end, second, 2);
            if (millisecond) {
                *end++ = '.';
                end = putDigits(end, millisecond, 3);
            }
        }
        return std::string(text, end);
    }
    char buf[40];
    if (!hasTime)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    else if (millisecond)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour, minute, second,
                      millisecond);
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

DateTime DateTime::dateOnly() const { return date(year, month, day); }

} // namespace despatchly::sys
