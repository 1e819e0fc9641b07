/*
 * Produces the register lists' cell and print texts with free functions of the ActionText shape.
 * They read through Action, which passes column lookups and the booking date to the ActionRows its
 * statement's rows share.
 */
#include "reports/nondelivery/nd_action_texts.h"

#include "reports/frame/report_screen.h"

namespace despatchly::reports::action_text {

namespace {

// Indexed by Field, so the names must keep the enum's order; one out of place makes a field read
// another column.
constexpr std::array<const char*, kFieldCount> kNames = {
    "ReferenceNo", "ConsignNo", "Destination", "BookingDate", "ReasonCode", "Status", "RemainderNo", "FDestination",
    "BranchCode", "Remarks1", "NoOfPcs", "Weight", "EntryDate", "CreateDate",
    "FromAddr1", "FromAddr2", "FromAddr3", "FromAddr4", "ToAddr1", "ToAddr2", "ToAddr3", "ToAddr4"};

} // namespace

const db::Value& ActionRows::find(const db::Row& row, Field field) {
    const std::size_t position = row.position(kNames[field]);
    // Kept one up because 0 means not yet found: position 0 is stored as 1, and of() takes the 1
    // off again.
    slots_[field] = position + 1;
    return row.field(position);
}

std::string_view ActionRows::bookedOn(const db::Value& date) {
    // Before the first date the optional is empty and so differs from any value, even a null one.
    if (bookingDate_ != date) {
        bookedOn_ = DateText(date, "dd-MMM-yy");
        bookingDate_ = date;
    }
    return bookedOn_;
}

std::string_view Serial(const Action&, long long serial, int, std::string& scratch) {
    return db::Value(serial).textView(scratch);
}

std::string_view BookedOn(const Action& action, long long, int, std::string&) { return action.bookedOn(); }

std::string_view Consignor(const Action& action, long long, int line, std::string& scratch) {
    return AddressLine(action, Side::Consignor, line, scratch);
}

std::string_view Consignee(const Action& action, long long, int line, std::string& scratch) {
    return AddressLine(action, Side::Consignee, line, scratch);
}

bool DiffersByLine(ActionText text) { return text == Consignor || text == Consignee; }

std::string_view ReminderOrDash(const Action& action, long long, int, std::string& scratch) {
    // Null is tested first, so asInteger only sees a real value.
    const db::Value& number = action[kRemainderNo];
    return number.isNull() || number.asInteger() == 0 ? "-" : number.textView(scratch);
}

} // namespace despatchly::reports::action_text
