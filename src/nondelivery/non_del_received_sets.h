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

namespace despatchly::nondelivery {

// The not-received run sheet lines the receiving report lists: non-delivery
// lines of the date (of the branch's run sheets when one is given) whose
// consignment was delivered ("DE") on no run sheet that day and has no
// received row of the date; with the number of the month's lines of the
// consignment. All branches: by branch, run sheet, origin and number; one
// branch: by run sheet, origin and number.
struct ReportedLine {
    std::string origin;
    std::string consignmentNo;
    std::string reasonCode;
    std::string branch;
    std::string runsheetNo;
    std::string serialNo;
    std::string areaCode;
    std::string entryTime;
    std::string podScanTime;
    std::string drsNo;
    long long rsCount = 0;
    // A pending documents entry of the date stands for the consignment,
    // made at or after the line's entry time of day.
    bool inPendingEntry = false;
};
std::vector<ReportedLine> NotReceivedReportLines(db::Connection& month, const db::DateTime& date,
                                                 const std::string& branch);

} // namespace despatchly::nondelivery
