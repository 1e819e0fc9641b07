#pragma once

// The store of one scanned reminder: the register row and the mark of the
// consignment's run sheet line of the day, written together or not at all.

#include "platform/db/connection.h"
#include "platform/db/value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::nondelivery {

struct ReminderRow {
    long long referenceNo = 0;
    db::DateTime ndDate;
    long long consignNo = 0;
    std::string destination;
    std::string branchCode;
    db::DateTime bookingDate;
    std::string fromAddr1;
    std::string toAddr1;
    std::string reasonCode;
    std::string status;
    int remainderNo = 0;
    std::string createUser;
};

// The run sheet line marked not delivered with the reminder's reason.
struct MarkedLine {
    std::int32_t runsheetNo = 0;
    std::int32_t serialNo = 0;
    std::string modiUser;
    // The time of the PC that marks it.
    db::DateTime modiDate;
};

enum class ReminderStored { Stored, AlreadyExists };

// In one transaction, under the month's reminder lock: a row of the same ND
// date, consignment and destination (of any status) refuses the reminder;
// otherwise the row is inserted and the line, when given, marked. A
// database error rolls everything back and reaches the caller as DbError.
ReminderStored StoreReminder(db::Connection& connection, const ReminderRow& row,
                             const std::optional<MarkedLine>& line);

} // namespace despatchly::nondelivery
