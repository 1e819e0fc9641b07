#pragma once

// The document sets of a run sheet date and branch that the completion of
// the main-office receiving prints: the non-delivery lines not received,
// the received documents in excess and those returned.

#include "platform/db/connection.h"

#include <string>
#include <vector>

namespace despatchly::nondelivery {

// A non-delivery line of the branch's run sheets of the date, not received
// that date by any branch and delivered on no run sheet that day; one per
// line, by origin and number.
struct NotReceivedLine {
    std::string origin;
    std::string consignmentNo;
    std::string reasonCode;
    std::string branch;
    std::string runsheetNo;
    std::string drsNo;
};
std::vector<NotReceivedLine> NotReceivedLines(db::Connection& month, const db::DateTime& date,
                                              const std::string& branch);

// A received document of the date and branch, as the lists print it.
struct ListedReceipt {
    int serialNo = 0;
    std::string origin;
    std::string consignmentNo;
    std::string receivedBy;
    std::string remarks;
    std::string status;
};
// The branch's documents of the date on no non-delivery line of that date
// of any run sheet with a header.
std::vector<ListedReceipt> ExcessReceipts(db::Connection& month, const db::DateTime& date, const std::string& branch);
// The branch's documents of the date with the status "Return".
std::vector<ListedReceipt> ReturnedReceipts(db::Connection& month, const db::DateTime& date,
                                            const std::string& branch);

} // namespace despatchly::nondelivery
