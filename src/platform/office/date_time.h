#pragma once

#include <optional>

#include "platform/sys/date_time.h"

namespace despatchly::office {

// A calendar date with a time of day, as a worksheet cell holds it to the
// second.
using DateTime = sys::DateTime;

// True when the fields name a real date (years 1900 to 9999) and time of day.
bool IsValidDateTime(const DateTime& value);

// Turns a workbook's date serial number into a date and time, rounded to the
// second. Serial numbers count days from the workbook's epoch: 1 is
// 1 January 1900 (60 stands for the 29 February 1900 that workbooks count but
// the calendar never had), or, in a workbook with the 1904 date system,
// 0 is 1 January 1904. Serials before the epoch or after 9999 give nothing.
std::optional<DateTime> DateTimeFromSerial(double serial, bool date1904 = false);

} // namespace despatchly::office
