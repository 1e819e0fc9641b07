#include "runsheet/maintenance/saved_line_checks.h"

#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/keys.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/pending_line_edits.h"
#include "server/database_names.h"

#include <chrono>

namespace despatchly::runsheet {

void FilterConsignmentKey(int& keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'z')
        keyAscii -= 'a' - 'A';
    else if (keyAscii == ' ')
        keyAscii = 0;
}

void FilterLineCellKey(int column, int& keyAscii) {
    if (keyAscii == ui::ascii::Back || keyAscii == ui::ascii::Return || keyAscii == ui::ascii::Escape)
        return;
    const int upper = keyAscii >= 'a' && keyAscii <= 'z' ? keyAscii - 'a' + 'A' : keyAscii;
    switch (column) {
    case 0:
        keyAscii = upper >= 'A' && upper <= 'z' ? upper : 0;
        break;
    case 1:
        if (!((keyAscii >= '0' && keyAscii <= '9') || keyAscii == ' '))
            keyAscii = 0;
        break;
    case 2:
    case 3:
    case 4:
        keyAscii = upper;
        break;
    default:
        break;
    }
}

std::int64_t LoadValue(std::string_view text) {
    const std::string load = TrimBlanks(text);
    try {
        return std::stoll(load);
    } catch (const std::exception&) {
        return 0;
    }
}

db::DateTime PickerDay(const ui::DatePicker& picker) {
    const std::chrono::year_month_day day{picker.date()};
    return db::DateTime::date(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
}

std::string FormatDay(const db::DateTime& day, std::string_view format) {
    const std::chrono::year_month_day date{std::chrono::year{day.year}, std::chrono::month{unsigned(day.month)},
                                           std::chrono::day{unsigned(day.day)}};
    return ui::formatDateTime(std::chrono::local_seconds{std::chrono::local_days{date}}, format);
}

bool InWorkingMonth(ui::DatePicker& picker) {
    const std::string& database = common::gMonthDatabase;
    const auto working = database.size() < 8 ? std::nullopt : server::parseMonth(std::string_view(database).substr(3, 5));
    if (!working)
        return false;
    const db::DateTime shown = PickerDay(picker);
    if (shown.year == working->year && shown.month == working->month)
        return true;
    common::DefaultPickerDate(picker);
    return false;
}

MoveCheck CheckMovedConsignment(db::Connection& month, const std::string& origin, std::int64_t number,
                                const db::DateTime& day, bool localManifestCheck) {
    if (localManifestCheck && !InLocalManifest(month, origin, number, day))
        return MoveCheck::NotOnLocalManifest;
    if (ConsignmentOnDay(month, origin, number, day))
        return MoveCheck::AlreadyOnDay;
    return MoveCheck::Allowed;
}

std::string LocalManifestText(const std::string& number) {
    return "Consignment Number : " + number + " Not Scanned in Local Manifest";
}

std::int64_t BoxConsignmentNo(const std::string& text) { return CellConsignmentNo(TrimBlanks(text)).value_or(0); }

std::string NotInLocalManifestText(std::int64_t number) {
    return "This Consignment Number : " + std::to_string(number) + " Not Scanned in Local Manifest";
}

} // namespace despatchly::runsheet
