#include "reports/nondelivery/nd_action_texts.h"

#include "reports/frame/report_screen.h"

namespace despatchly::reports::action_text {

namespace {

constexpr std::array<const char*, kFieldCount> kNames = {
    "ReferenceNo", "ConsignNo", "Destination", "BookingDate", "ReasonCode", "Status", "RemainderNo", "FDestination",
    "BranchCode", "Remarks1", "NoOfPcs", "Weight", "EntryDate", "CreateDate",
    "FromAddr1", "FromAddr2", "FromAddr3", "FromAddr4", "ToAddr1", "ToAddr2", "ToAddr3", "ToAddr4"};

} // namespace

const db::Value& FieldPositions::of(const db::Row& row, Field field) {
    std::size_t& slot = slots_[field];
    if (slot == 0) slot = row.position(kNames[field]) + 1;
    return row.field(slot - 1);
}

const db::Value& AddressField(const Action& action, Side side, int line) {
    const int first = side == Side::Consignor ? kFromAddr1 : kToAddr1;
    return action[static_cast<Field>(first + line - 1)];
}

std::string AddressLine(const Action& action, Side side, int line) { return AddressField(action, side, line).asText(); }

std::string Serial(const Action&, long long serial, int) { return std::to_string(serial); }

std::string BookedOn(const Action& action, long long, int) { return DateText(action[kBookingDate], "dd-MMM-yy"); }

std::string Consignor(const Action& action, long long, int line) {
    return AddressLine(action, Side::Consignor, line);
}

std::string Consignee(const Action& action, long long, int line) {
    return AddressLine(action, Side::Consignee, line);
}

bool DiffersByLine(ActionText text) { return text == Consignor || text == Consignee; }

std::string ReminderOrDash(const Action& action, long long, int) {
    const db::Value& number = action[kRemainderNo];
    return number.isNull() || number.asInteger() == 0 ? "-" : number.asText();
}

} // namespace despatchly::reports::action_text
