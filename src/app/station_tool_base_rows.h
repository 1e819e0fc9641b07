#pragma once

#include "platform/db/value.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::app {

// A station's base rows as read from a plain text file, one row a line:
//
//   # a comment
//   company  | NAME | CITY | GST_ID | ADDRESS1 | ADDRESS2
//   branch   | CODE | NAME | MAIN (1/0) | PHONE | MOBILE | SERIAL
//   user     | NAME | PASSWORD | CATEGORY | BRANCH | ACTIVE (1/0) | RIGHTS
//   version  | SOFT_NAME | VER_NO | PREV_VER_NO | EXPIRY (yyyy-mm-dd or empty)
//   runsheet-range  | START | END
//   reference-range | START | END
//   series   | BRANCH ARGUMENT | SERIES NAME | START | END
//   setting  | SOFTWARE | DESCRIPTION | STATUS (1/0)
//   late-arrival | HH:MM:SS
//   gst      | MONTH DATABASE | STATUS
// and, for a monthly database:
//   area-type | ID | NAME
//   area     | CODE | NAME | BRANCH | ACTIVE (1/0) | AREA TYPE ID
//   staff    | CODE | NAME | BRANCH
//   reason   | CODE | NAME | SHORT DESCRIPTION | OFFERED AT ENTRY (1/0) | ORDER
//   vehicle  | VEHICLE TYPE | ACTIVE (1/0)
//   party    | CODE | NAME | ADDRESS 1 | ADDRESS 2 | MOBILE | BRANCH
//
// RIGHTS is "all", "none" or rights column names separated by commas. A
// user's password is typed in upper case without blanks at login, so that is
// the only form accepted here; it is stored as a salted hash.
struct BaseRow {
    int line = 0;
    std::string table;  // the table it goes to, qualified for either connection
    std::vector<std::string> columns;
    std::vector<db::Value> values;
    bool replacesTable = false;  // a one-row table: the row replaces what is there
    bool monthly = false;
};

// A malformed file; the message names the line.
class BaseRowsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and checks the whole text; throws BaseRowsError at the first fault.
std::vector<BaseRow> parseBaseRows(std::string_view text);

} // namespace despatchly::app
