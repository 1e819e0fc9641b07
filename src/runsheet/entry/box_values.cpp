#include "runsheet/entry/box_values.h"

#include "common/decimal_fields.h"
#include "common/typed_numbers.h"
#include "platform/ui/date_format.h"

#include <cmath>
#include <cstdio>

namespace despatchly::runsheet {

double BoxNumber(std::string_view text) { return common::TypedValue(text); }

int BoxCount(std::string_view text) {
    return static_cast<int>(common::TypedWhole(text, common::kWholeColumnMax).value_or(0));
}

std::optional<db::Decimal> BoxDecimal(std::string_view text, int scale, int wholeDigits) {
    return common::TypedDecimal(text, scale, wholeDigits);
}

bool BoxHoldsNumber(std::string_view text, int scale) {
    const std::optional<db::Decimal> value = BoxDecimal(text, scale, db::Decimal::kMaxScale - scale);
    return value && value->units() != 0;
}

std::string Fixed(double value, int decimals) { return db::Decimal::fromDouble(value, decimals).toString(); }

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::chrono::local_seconds ToLocal(const db::DateTime& value) {
    using namespace std::chrono;
    const local_days day{year{value.year} / value.month / value.day};
    return day + hours{value.hour} + minutes{value.minute} + seconds{value.second};
}

db::DateTime FromLocal(std::chrono::local_seconds value) {
    using namespace std::chrono;
    const local_days day = floor<days>(value);
    const year_month_day ymd{day};
    const hh_mm_ss time{value - day};
    return db::DateTime::dateTime(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
                                  int(time.hours().count()), int(time.minutes().count()),
                                  int(time.seconds().count()));
}

std::string DayText(const db::DateTime& date, std::string_view format) {
    return ui::formatDateTime(ToLocal(date.dateOnly()), format);
}

} // namespace despatchly::runsheet
