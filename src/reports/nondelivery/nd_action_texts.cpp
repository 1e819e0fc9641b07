#include "reports/nondelivery/nd_action_texts.h"

#include <array>

#include "reports/frame/report_screen.h"

namespace despatchly::reports::action_text {

std::string TextOf(const db::Row& action, const char* column) { return action[column].asText(); }

const db::Value& AddressField(const db::Row& action, Side side, int line) {
    static constexpr std::array<std::array<const char*, 4>, 2> kNames = {
        {{"FromAddr1", "FromAddr2", "FromAddr3", "FromAddr4"}, {"ToAddr1", "ToAddr2", "ToAddr3", "ToAddr4"}}};
    return action[kNames[static_cast<std::size_t>(side)][static_cast<std::size_t>(line - 1)]];
}

std::string AddressLine(const db::Row& action, Side side, int line) { return AddressField(action, side, line).asText(); }

std::string Serial(const db::Row&, long long serial, int) { return std::to_string(serial); }

std::string BookedOn(const db::Row& action, long long, int) {
    return DateText(action["BookingDate"], "dd-MMM-yy");
}

std::string Consignor(const db::Row& action, long long, int line) {
    return AddressLine(action, Side::Consignor, line);
}

std::string Consignee(const db::Row& action, long long, int line) {
    return AddressLine(action, Side::Consignee, line);
}

bool DiffersByLine(ActionText text) { return text == Consignor || text == Consignee; }

std::string ReminderOrDash(const db::Row& action, long long, int) {
    const db::Value& number = action["RemainderNo"];
    return number.isNull() || number.asInteger() == 0 ? "-" : number.asText();
}

} // namespace despatchly::reports::action_text
