#pragma once

// What the DRS entry writes: the outcome of one consignment of a run sheet
// whose out and in times are recorded, and the close of the run sheet, which
// marks every line still without a reason delivered.

#include "platform/db/connection.h"
#include "platform/db/value.h"

#include <cstdint>
#include <string>

namespace despatchly::runsheet {

struct DrsLineOutcome {
    std::int64_t runsheetNo = 0;
    db::DateTime runsheetDate;
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string scannedCode;  // the code as typed, which the out/in time's undelivered rows hold
    std::string status;       // "D" or "N"
    std::string reason;
    db::Decimal codAmount{0, 2};
    std::string branch;       // the run sheet's
    db::DateTime drsDate;     // the day of the entry
    std::string scanTime;     // the server's time, "hh:mm:ss:mmm"
    std::string mobile;       // "-" when none was given
    bool hasMobile = false;
    std::string receivedBy;
    std::int64_t documents = 0;  // the run sheet's documents, as the return scan records them
    std::string user;
};

enum class DrsLineWrite {
    ReasonOnly,            // another line corrected: its status, reason and COD amount
    Outcome,               // a line picked from the grid: the outcome with the day, time and mobile number
    OutcomeAndReturnScan,  // a consignment scanned: the outcome, its return scan, its undelivered row dealt with
};

// All of it in one transaction on `month`.
void WriteDrsLineOutcome(db::Connection& month, const DrsLineOutcome& outcome, DrsLineWrite write);

// Every line of the run sheet still without a reason becomes delivered on
// `drsDate` at `scanTime`, received by `receivedBy`, under the run sheet's
// branch; in one transaction.
void CloseDeliveredLines(db::Connection& month, std::int64_t runsheetNo, const db::DateTime& runsheetDate,
                         const db::DateTime& drsDate, const std::string& scanTime, const std::string& receivedBy,
                         const std::string& branch);

} // namespace despatchly::runsheet
