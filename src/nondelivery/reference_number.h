#pragma once

// The next non-delivery reference number, drawn from the server: the
// station's range from the administration database, then the next number of
// that range from the month in use. Each call consumes one number.

#include <string>

namespace despatchly::nondelivery {

// The number's digits alone. Errors of either routine, an empty output and a
// range outside 32-bit integers reach the caller as db::DbError; nothing is
// then drawn. Call it with no transaction open on the main connection.
std::string GetReferenceNo();

} // namespace despatchly::nondelivery
