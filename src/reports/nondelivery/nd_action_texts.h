#pragma once

// The texts the non-delivery register lists take from an action for a grid
// cell or a print field: a column as it stands or with "-" for nothing, the
// serial number, an address line, a date in a given form.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/recordset.h"

namespace despatchly::reports {

namespace action_text {

// The columns of an action the lists read.
enum Field : std::uint8_t {
    kReferenceNo, kConsignNo, kDestination, kBookingDate, kReasonCode, kStatus, kRemainderNo, kFDestination,
    kBranchCode, kRemarks1, kNoOfPcs, kWeight, kEntryDate, kCreateDate,
    kFromAddr1, kFromAddr2, kFromAddr3, kFromAddr4, kToAddr1, kToAddr2, kToAddr3, kToAddr4,
    kFieldCount
};

// What the rows of one statement share as a list reads them: where they
// hold the fields, each found by name once, on the first row that reads it,
// for all the statement's rows; and the booking date's text, made again
// only for a row whose stored date differs from that of the row before.
class ActionRows {
public:
    // The field of `row`; a field the statement lacks raises the database
    // layer's error.
    const db::Value& of(const db::Row& row, Field field) {
        const std::size_t slot = slots_[field];
        return slot != 0 ? row.field(slot - 1) : find(row, field);
    }
    // The booking date `date` as "dd-MMM-yy"; the text holds until the next
    // date is asked for.
    std::string_view bookedOn(const db::Value& date);

private:
    const db::Value& find(const db::Row& row, Field field);

    std::array<std::size_t, kFieldCount> slots_{};  // a position + 1 each; 0 for one not yet found
    std::optional<db::Value> bookingDate_;
    std::string bookedOn_;
};

} // namespace action_text

// An action as a list reads it: its row, and what the rows of its
// statement share.
class Action {
public:
    Action(const db::Row& row, action_text::ActionRows& rows) : row_(row), rows_(rows) {}
    const db::Value& operator[](action_text::Field field) const { return rows_.of(row_, field); }
    // A field's text, a null as empty text, read in place or written into
    // `scratch` (db::Value::textView).
    std::string_view text(action_text::Field field, std::string& scratch) const {
        return (*this)[field].textView(scratch);
    }
    // The booking date as "dd-MMM-yy", until the next action's is asked for.
    std::string_view bookedOn() const { return rows_.bookedOn((*this)[action_text::kBookingDate]); }

private:
    const db::Row& row_;
    action_text::ActionRows& rows_;
};

// The text an action gives a grid cell or a print field: from its record,
// its serial number in the list and, in the grid, the address line (1 to 4)
// of the row. Only Consignor and Consignee differ from line to line. The
// text is read in place from the row or written into `scratch`, and holds
// until either changes.
using ActionText = std::string_view (*)(const Action& action, long long serial, int addressLine,
                                        std::string& scratch);

namespace action_text {

// The two sides of an action's address.
enum class Side { Consignor, Consignee };
// Address line `line` (1 to 4) of a side.
inline const db::Value& AddressField(const Action& action, Side side, int line) {
    const int first = side == Side::Consignor ? kFromAddr1 : kToAddr1;
    return action[static_cast<Field>(first + line - 1)];
}
// Its text, a null as empty.
inline std::string_view AddressLine(const Action& action, Side side, int line, std::string& scratch) {
    return AddressField(action, side, line).textView(scratch);
}

std::string_view Serial(const Action& action, long long serial, int addressLine, std::string& scratch);
template <Field F>
std::string_view Column(const Action& action, long long, int, std::string& scratch) {
    return action.text(F, scratch);
}
template <Field F>
std::string_view ColumnOrDash(const Action& action, long long, int, std::string& scratch) {
    const std::string_view text = action.text(F, scratch);
    return text.empty() ? "-" : text;
}
// The booking date as "dd-MMM-yy".
std::string_view BookedOn(const Action& action, long long serial, int addressLine, std::string& scratch);
// The row's consignor and consignee address lines.
std::string_view Consignor(const Action& action, long long serial, int addressLine, std::string& scratch);
std::string_view Consignee(const Action& action, long long serial, int addressLine, std::string& scratch);
// Whether a text is one of those that differ from line to line.
bool DiffersByLine(ActionText text);
// The reminder number, "-" for none.
std::string_view ReminderOrDash(const Action& action, long long serial, int addressLine, std::string& scratch);

} // namespace action_text
} // namespace despatchly::reports
