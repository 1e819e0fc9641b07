/*
 * Turns workbook date serials into calendar dates. DateTimeFromSerial() rounds to whole seconds,
 * splits off the time of day and passes the days, shifted to 1970, to CivilFromDays().
 */
#include "platform/office/date_time.h"

#include <cmath>
#include <cstdint>

namespace despatchly::office {

namespace {

// Days since 1970-01-01 to a civil date (proleptic Gregorian calendar).
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Moves day 0 to 1 March of year 0, so that a leap day comes last in its year.
    days += 719468;
    // Rounds down for negative days as well, where plain division would round towards zero.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    year = static_cast<int>(static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0));
}

// 1899-12-30 and 1904-01-01 as days since 1970-01-01.
constexpr std::int64_t kEpoch1900 = -25569;
constexpr std::int64_t kEpoch1904 = -24107;
constexpr std::int64_t kSecondsPerDay = 86400;

} // namespace

bool IsValidDateTime(const DateTime& value) { return value.year >= 1900 && value.isValid(); }

std::optional<DateTime> DateTimeFromSerial(double serial, bool date1904) {
    // Bounding the serial first keeps NaN and huge values away from llround().
    if (!std::isfinite(serial) || serial < 0 || serial > 3e6)
        return std::nullopt;
    // Rounding before the split lets the time carry into the date: 1.999999 becomes 172800
    // seconds, midnight of day 2.
    auto seconds = static_cast<std::int64_t>(std::llround(serial * kSecondsPerDay));
    std::int64_t wholeDays = seconds / kSecondsPerDay;
    const std::int64_t secondOfDay = seconds % kSecondsPerDay;

    DateTime result;
    result.hour = static_cast<int>(secondOfDay / 3600);
    result.minute = static_cast<int>(secondOfDay / 60 % 60);
    result.second = static_cast<int>(secondOfDay % 60);

    if (date1904) {
        CivilFromDays(kEpoch1904 + wholeDays, result.year, result.month, result.day);
    } else if (wholeDays == 0) {
        // With the 1900 epoch, day 0 is a bare time of day without a date.
        return std::nullopt;
    } else if (wholeDays == 60) {
        // The leap day that 1900 workbooks count although 1900 had none.
        result.year = 1900;
        result.month = 2;
        result.day = 29;
        // The time of day is already filled in. Serial 59 is 28 February and 61 is 1 March.
        return result;
    } else {
        // Serials before the phantom leap day run one day behind the calendar.
        CivilFromDays(kEpoch1900 + wholeDays - (wholeDays < 60 ? -1 : 0), result.year, result.month,
                      result.day);
    }
    // The bound of 3e6 lets some days past the year 9999 through, so the year decides.
    if (result.year > 9999)
        return std::nullopt;
    return result;
}

} // namespace despatchly::office
