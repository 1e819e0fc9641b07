#include "common/picker_dates.h"

#include "common/shared_state.h"
#include "platform/ui/application.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/text.h"
#include "server/database_names.h"

#include <array>
#include <chrono>

namespace despatchly::common {

namespace {

using namespace std::chrono;

// 1 to 12 for "JAN" to "DEC" (already upper case); 0 for anything else.
unsigned monthNumber(std::string_view upper) {
    static constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (unsigned i = 0; i < kMonths.size(); ++i)
        if (kMonths[i] == upper) return i + 1;
    return 0;
}

int lastDay(int y, unsigned m) {
    return static_cast<int>(static_cast<unsigned>(year_month_day_last(year{y} / month{m} / last).day()));
}

} // namespace

void DefaultPickerDate(ui::DatePicker& picker) {
    if (!gMainOffice) {
        const auto today = floor<days>(picker.form().app().clock().now());
        picker.setValue(local_seconds{today});
        return;
    }
    if (gMonthDatabase.size() < 8) return;
    const auto working = server::parseMonth(std::string_view(gMonthDatabase).substr(3, 5));
    if (!working) return;
    const year_month_day shown{picker.date()};
    const int day = std::min(static_cast<int>(static_cast<unsigned>(shown.day())), lastDay(working->year, working->month));
    const year_month_day date{year{working->year}, month{static_cast<unsigned>(working->month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    picker.setValue(local_seconds{local_days{date}});
}

bool MoveIntoWorkingMonth(ui::DatePicker& picker) {
    if (!gMainOffice || gMonthDatabase.size() < 8) return false;
    const auto working = server::parseMonth(std::string_view(gMonthDatabase).substr(3, 5));
    if (!working) return false;
    const year_month_day shown{picker.date()};
    if (int(shown.year()) == working->year && unsigned(shown.month()) == unsigned(working->month)) return false;
    DefaultPickerDate(picker);
    return true;
}

bool HoldInWorkingMonth(ui::DatePicker& picker, bool today) {
    if (!gMainOffice || gMonthDatabase.size() < 8) return false;
    const auto working = server::parseMonth(std::string_view(gMonthDatabase).substr(3, 5));
    if (!working) return false;
    const year_month_day picked{picker.date()};
    if (int(picked.year()) == working->year && unsigned(picked.month()) == unsigned(working->month)) return false;
    const year_month_day now{floor<days>(picker.form().app().clock().now())};
    const int wanted = static_cast<int>(static_cast<unsigned>(today ? now.day() : picked.day()));
    const int fitted = ClampDayToMonth(wanted, std::string_view(gMonthDatabase).substr(3, 3), working->year);
    picker.setValue(local_seconds{local_days{year{working->year} / month{static_cast<unsigned>(working->month)} /
                                             std::chrono::day{static_cast<unsigned>(fitted)}}});
    return true;
}

int ClampDayToMonth(int day, std::string_view month, int year) {
    const unsigned number = monthNumber(ui::asciiUpper(month));
    if (number == 0) return day;
    const int last = lastDay(year, number);
    return day > last && day <= 31 ? last : day;
}

} // namespace despatchly::common
