#pragma once

// The barcode DRS numbers of the pre-printed run sheet stationery: the
// branch's live series, this PC's position in its stack of sheets, the
// number proposed for its next sheet and the check of a typed one (a
// number of one of the branch's live series, on no line yet, and the PC's
// next one; once the PC has used up its series, the first of a live
// series; a PC that has used no sheet yet takes any of them).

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

// The message of a refused number; empty for Accepted and NoCurrentSeries.
const char* DrsVerdictMessage(BarcodeDrsVerdict verdict);

// One series of stationery, both ends included.
struct DrsSeries {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// The last number this PC used (its BAR_DRSNO_MASTER row); none without a row.
std::optional<std::int64_t> CurrentDrsNo(db::Connection& month, const std::string& machine);

// The first live (not retired) series of the branch that holds `number`.
std::optional<DrsSeries> LiveDrsSeries(db::Connection& month, const std::string& branch, std::int64_t number);

// The lowest number from `first` to `last` that a run sheet line carries
// already, pre-printed or laser-printed alike; none when all are free.
std::optional<std::int64_t> FirstUsedDrsNo(db::Connection& month, std::int64_t first, std::int64_t last);

// The number proposed for this PC's next sheet: its current number + 1,
// when that lies in a live series of the branch and is not the series' last
// number (`atSeriesEnd`: that one the user types). `nearEnd` when 10 or
// fewer numbers of the series follow it.
struct DrsProposal {
    std::optional<std::int64_t> number;
    bool nearEnd = false;
    bool atSeriesEnd = false;
};
DrsProposal ProposeDrsNo(db::Connection& month, const std::string& branch, const std::string& machine);

} // namespace despatchly::runsheet
