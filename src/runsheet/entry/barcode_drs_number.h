#pragma once

// The check of a barcode DRS number typed for a run sheet: a number of one
// of the branch's live stationery series, on no line yet, and the PC's next
// one (or, once the PC has used up its series, the first of a live series;
// a PC that has used no sheet yet takes any of them).

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::runsheet {

enum class BarcodeDrsVerdict {
    Accepted,
    AlreadyUsed,     // "This DRS No is Already Exists"
    NotInSeries,     // "Enter the Correct Barcode DRS No. Series"
    NotCurrent,      // "This DRS No is not Current DRS No. Enter the Current DRS No."
    NotStarting,     // "This DRS No is not Starting No. Please check"
    NoCurrentSeries, // the PC's current number lies in no series of the branch: no message
};

// The number a typed text stands for: its digits from the first one on (a
// printed prefix such as "DZNP" dropped); none when no digit follows or
// anything else stands among them.
std::optional<std::int64_t> BarcodeDrsNumber(std::string_view typed);

BarcodeDrsVerdict CheckBarcodeDrsNo(db::Connection& month, std::int64_t number, const std::string& branch,
                                    const std::string& machine);

} // namespace despatchly::runsheet
