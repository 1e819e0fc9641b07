#pragma once

// What the run sheet entry reports share: the stored values they show as
// they stand on both engines (a line's entry time, a run sheet's date).

#include <string>

#include "platform/db/value.h"

namespace despatchly::reports {

// The time of day of a stored entry time as "hh:mm:ss" on the 24-hour clock,
// two digits each: from a date and time, or from the first "h:mm[:ss]" of a
// text ("10:05:03:120", "2025-01-14 10:05:03"). Empty when there is none.
std::string EntryTimeText(const db::Value& value);

// A stored date in a picker format such as "dd-MMM-yyyy"; empty when absent.
std::string StoredDateText(const db::Value& value, const char* format);

} // namespace despatchly::reports
