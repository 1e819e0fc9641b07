#pragma once

// The rows of Run_NonDel_Received_Details: the paper documents of undelivered
// consignments the main office has received back from a branch, numbered 1,
// 2, 3 ... per run sheet date and branch without gaps. A document stands at
// most once a date over all branches. Every write takes the date's lock
// first, so two PCs receiving at once never share a serial nor store one
// document twice.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::nondelivery {

// A received document as the receiving screen writes it.
struct ReceivedDocument {
    db::DateTime date;  // the run sheet date
    std::string branch;
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string receivedBy;
    std::string remarks;
    std::int64_t totalDocs = 0;
    std::string status;
    std::string reasonCode;
    std::string mobileNo;
};

// A stored row, by its key.
struct ReceivedRowKey {
    db::DateTime date;
    std::string branch;
    int serialNo = 0;
};

// Whether the document has a row of the date, any branch.
bool IsReceived(db::Connection& month, const db::DateTime& date, const std::string& origin,
                std::int64_t consignmentNo);

// The highest serial of the date and branch (0: none).
int HighestReceivedSerial(db::Connection& month, const db::DateTime& date, const std::string& branch);

// Stores the document under the next serial of its date and branch, stamped
// with the server's time; its serial, or none when the document already
// stands on the date.
std::optional<int> AddReceivedDocument(db::Connection& month, const ReceivedDocument& document,
                                       const std::string& machineId, const std::string& user);

// The same document typed again over its row: the number, remarks, branch
// and reason change. False when the row is gone.
bool ReenterReceivedDocument(db::Connection& month, const ReceivedRowKey& row, const ReceivedDocument& document);

// Another document over the row: origin, number, branch, receiver, remarks,
// status and reason change; the stamps, the total and the mobile number
// stay. Refused (false) when that document already stands on the date or
// the row is gone.
bool ReplaceReceivedDocument(db::Connection& month, const ReceivedRowKey& row, const ReceivedDocument& document);

// Logs the deletion, deletes the row and moves the later serials of its
// date and branch one down, all or nothing. False, with nothing logged,
// when the row is gone. `month` is gMainConnection, on which the deletion
// log writes its row.
bool DeleteReceivedDocument(db::Connection& month, const ReceivedRowKey& row, const std::string& origin,
                            std::int64_t consignmentNo);

} // namespace despatchly::nondelivery
