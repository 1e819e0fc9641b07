#pragma once

#include "platform/db/value.h"

#include <string>

namespace despatchly::common {

// Records the deletion of a consignment line in the deletion log through the
// server routine SP_DeleteConNo on gMainConnection: the deleted record's own
// date, the consignment's origin and number, the screen's title as entry
// type, a reference as remarks (may be empty), and who deleted it on which
// PC (gUserName, gMachineId) at the PC's current time.
//
// A caller that has begun a transaction on gMainConnection gets the log row
// inside it, committed or rolled back with the deletion. A text longer than
// its parameter is cut to it, so a long reference never fails the log.
// Failures (no connection, the server refusing a value) are thrown to the
// caller as db::DbError.
void LogDeletedConsignment(const db::DateTime& entryDate, const std::string& origin, double consignmentNo,
                           const std::string& remarks, const std::string& entryType);

} // namespace despatchly::common
