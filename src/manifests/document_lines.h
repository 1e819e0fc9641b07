#pragma once

// Saving incoming document manifest lines (Run_Manifest): a scan finds the
// manifest of its date and origin or opens one under the next series
// number, is refused when the consignment stands on any manifest of the
// date, and is stored under the manifest's next serial; all of it in one
// transaction holding the document lines' write lock.

#include "manifests/manifest_lines.h"
#include "platform/db/value.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace despatchly::manifests {

// What one document line stores besides its key.
struct DocumentLine {
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string remarks;
    std::string status;
    db::Decimal weight{250, 3};
    double totalDocs = 0;
    std::string entryTime;  // the server's time, "hh:mm:ss:mmm"
    std::string manifestBy;
    std::string machineId;
    std::string createUser;
    int pieces = 1;
    std::string branch;
    bool lateArrival = false;
    std::string hub;
    std::string modiUser;
};

struct DocumentSave {
    enum class Result { Saved, SeriesNotSetUp, Duplicate };
    Result result = Result::Saved;
    // The manifest the scan belongs to (found or opened); 0 when none.
    std::int64_t manifestNo = 0;
    std::string destination;
    int serialNo = 0;
    // The highest serial of the date and branch before the insert, plus 1.
    int totalCount = 0;
    ExistingLine existing;  // with Duplicate
    // The turn of the lock a new line was stored under (LockTurnOf).
    std::int64_t lockTurn = 0;
};

// A new line on the manifest of `date` whose sending station is the line's
// origin (opened when there is none). The look-ups it makes first without
// the lock may have come with a scan's other reads (DocumentScanLookups):
// their answers are `lookedUp`; without them it makes them itself.
std::vector<db::Connection::Statement> DocumentScanLookups(const db::DateTime& date, const std::string& origin,
                                                           std::int64_t consignmentNo);
DocumentSave InsertDocumentScan(db::Connection& connection, const db::DateTime& date, const DocumentLine& line,
                                std::span<const db::Recordset> lookedUp = {});

// Of both edits below, a commit whose answer was lost counts as made once
// the line is read back holding what the edit wrote; a line not holding it
// is told as nothing saved (db::CommitOrReadBack).

// The edited line rewritten with another consignment: refused as a
// duplicate when the new consignment stands on a manifest of the date;
// otherwise its consignment, status, remarks, weight, pieces and branch
// change. The line stays on its own manifest. `manifestNo` of the result is
// the manifest of the new origin when one exists (the header shows it).
// Result Saved with serial 0: the line was no longer there unchanged.
DocumentSave RewriteDocumentLine(db::Connection& connection, const LineRef& edited, const DocumentLine& line);

// The edited line saved with its own consignment: the same columns and the
// modification stamp. `manifestNo` of the result is the manifest of its
// origin (the header shows it); serial 0: the line was no longer there
// unchanged.
DocumentSave UpdateDocumentLine(db::Connection& connection, const LineRef& edited, const DocumentLine& line);

} // namespace despatchly::manifests
