/*
 * Gives whole days without a time part: the clock's reading is rounded down to its day, the
 * picker's date cut by `dateOnly`.
 */
#include "runsheet/preprint/screen_dates.h"

#include "runsheet/entry/box_values.h"

namespace despatchly::runsheet {

std::chrono::local_days PcToday(const ui::Application& app) {
    return std::chrono::floor<std::chrono::days>(std::chrono::floor<std::chrono::seconds>(app.clock().now()));
}

db::DateTime PickedDay(const ui::DatePicker& picker) {
    return FromLocal(std::chrono::local_seconds{picker.date()}).dateOnly();
}

} // namespace despatchly::runsheet
