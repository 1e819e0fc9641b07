#pragma once

// What both non-delivery entry screens read of a consignment's run sheet
// lines, and the small conversions they read them with.

#include "platform/db/value.h"

#include <chrono>
#include <string>

namespace despatchly::nondelivery {

// The reason of the consignment's latest not-delivered run sheet line.
inline constexpr const char* kLatestNotDelivered =
    "SELECT ReasonCode FROM RunsheetDetails WHERE Origin = ? AND ConsignmentNo = ? AND DeliveryStatus = 'N' "
    "ORDER BY RunsheetDate DESC, RunsheetNo DESC LIMIT 1";
// The consignment's run sheet line of a day.
inline constexpr const char* kRunsheetLineOfDay =
    "SELECT RunsheetNo, SerialNo FROM RunsheetDetails WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ? "
    "LIMIT 1";

inline db::DateTime DayOf(std::chrono::local_days day) {
    const std::chrono::year_month_day date{day};
    return db::DateTime::date(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

// A column's text, empty for no value.
inline std::string TextOf(const db::Value& value) { return value.isNull() ? std::string{} : value.asText(); }

} // namespace despatchly::nondelivery
