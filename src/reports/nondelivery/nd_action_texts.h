#pragma once

// The texts the non-delivery register lists take from an action for a grid
// cell or a print field: a column as it stands or with "-" for nothing, the
// serial number, an address line, a date in a given form.

#include <string>
#include <string_view>

#include "platform/db/recordset.h"

namespace despatchly::reports {

// The text an action gives a grid cell or a print field: from its record,
// its serial number in the list and, in the grid, the address line (1 to 4)
// of the row. Only Consignor and Consignee differ from line to line.
using ActionText = std::string (*)(const db::Row& action, long long serial, int addressLine);

namespace action_text {

inline constexpr char kReferenceNo[] = "ReferenceNo", kConsignNo[] = "ConsignNo", kDestination[] = "Destination",
                      kReasonCode[] = "ReasonCode", kStatus[] = "Status", kRemainderNo[] = "RemainderNo",
                      kFDestination[] = "FDestination", kBranchCode[] = "BranchCode", kRemarks1[] = "Remarks1",
                      kFromAddr1[] = "FromAddr1", kToAddr1[] = "ToAddr1";

// A column's text, a null as empty text.
std::string TextOf(const db::Row& action, const char* column);
// The two sides of an action's address.
enum class Side { Consignor, Consignee };
// Address line `line` (1 to 4) of a side.
const db::Value& AddressField(const db::Row& action, Side side, int line);
// Its text, a null as empty.
std::string AddressLine(const db::Row& action, Side side, int line);

std::string Serial(const db::Row& action, long long serial, int addressLine);
template <const char* Name>
std::string Column(const db::Row& action, long long, int) {
    return TextOf(action, Name);
}
template <const char* Name>
std::string ColumnOrDash(const db::Row& action, long long, int) {
    const std::string text = TextOf(action, Name);
    return text.empty() ? "-" : text;
}
// The booking date as "dd-MMM-yy".
std::string BookedOn(const db::Row& action, long long serial, int addressLine);
// The row's consignor and consignee address lines.
std::string Consignor(const db::Row& action, long long serial, int addressLine);
std::string Consignee(const db::Row& action, long long serial, int addressLine);
// Whether a text is one of those that differ from line to line.
bool DiffersByLine(ActionText text);
// The reminder number, "-" for none.
std::string ReminderOrDash(const db::Row& action, long long serial, int addressLine);

} // namespace action_text
} // namespace despatchly::reports
