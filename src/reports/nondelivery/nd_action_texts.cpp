#include "reports/nondelivery/nd_action_texts.h"

#include <chrono>

#include "platform/ui/date_format.h"

namespace despatchly::reports::action_text {

std::string TextOf(const db::Row& action, const char* column) { return action[column].asText(); }

std::string AddressLine(const db::Row& action, const char* side, int line) {
    return action[std::string(side) + std::to_string(line)].asText();
}

std::string DateText(const db::Value& value, std::string_view format) {
    if (value.isNull()) return {};
    const db::DateTime date = value.asDateTime();
    const std::chrono::local_days day{std::chrono::year{date.year} /
                                      std::chrono::month{static_cast<unsigned>(date.month)} /
                                      std::chrono::day{static_cast<unsigned>(date.day)}};
    return ui::formatDateTime(std::chrono::local_seconds{day}, format);
}

std::string Serial(const db::Row&, long long serial, int) { return std::to_string(serial); }

std::string BookedOn(const db::Row& action, long long, int) {
    return DateText(action["BookingDate"], "dd-MMM-yy");
}

std::string Consignor(const db::Row& action, long long, int line) {
    return AddressLine(action, "FromAddr", line);
}

std::string Consignee(const db::Row& action, long long, int line) {
    return AddressLine(action, "ToAddr", line);
}

std::string ReminderOrDash(const db::Row& action, long long, int) {
    const db::Value& number = action["RemainderNo"];
    return number.isNull() || number.asInteger() == 0 ? "-" : number.asText();
}

} // namespace despatchly::reports::action_text
