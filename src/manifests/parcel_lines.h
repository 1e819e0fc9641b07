#pragma once

// Saving incoming parcel (HOTC) manifest lines (Run_HOTCManifest). The
// screen knows its manifest from the header; a save is refused when the
// consignment stands on a parcel manifest of the date and is stored under
// the manifest's next serial, in one transaction holding the parcel lines'
// write lock.

#include "manifests/manifest_lines.h"
#include "platform/db/value.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace despatchly::manifests {

// What one parcel line stores besides its key.
struct ParcelLine {
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string remarks;
    std::string status;
    db::Decimal weight{0, 3};
    std::string otcVehicle;
    std::string manifestBy;
    std::string machineId;
    std::string createUser;
    db::DateTime createDate;  // the server's time, taken just before the save
    int pieces = 1;
    std::string branch;
    bool lateArrival = false;
    std::string hub;
    std::string modiUser;
};

struct ParcelSave {
    enum class Result { Saved, Duplicate, LineChanged };
    Result result = Result::Saved;
    // The manifest the line went to and its serial.
    std::int64_t manifestNo = 0;
    int serialNo = 0;
    ExistingLine existing;  // with Duplicate
    // The turn of the lock a new line was stored under (LockTurnOf).
    std::int64_t lockTurn = 0;
};

// The manifest a new line goes to: the header's, as the operator confirmed
// or typed it. A number fresh from the series that still has no line gives
// way to a manifest another PC opened meanwhile for the same date and
// station, so one station never gets two series numbers on one date.
struct ParcelManifest {
    db::DateTime date;
    std::int64_t manifestNo = 0;
    std::string destination;
    bool fromSeries = false;
};

// The look-up InsertParcelLine makes first without the lock, to send with
// a scan's other reads; its answer is `lookedUp`, without which it makes the
// look-up itself.
db::Connection::Statement ParcelDuplicateLookup(const db::DateTime& date, const std::string& origin,
                                                std::int64_t consignmentNo);
ParcelSave InsertParcelLine(db::Connection& connection, const ParcelManifest& manifest, const ParcelLine& line,
                            std::span<const db::Recordset> lookedUp = {});

// The edited line saved again. With the same consignment every column of
// the edit changes, the weight included; with another one the weight stays
// and the new consignment is refused when a parcel manifest of the date
// holds it. The modifying user and the server's time are stamped. A commit
// whose answer was lost counts as made once the line holds the edit.
ParcelSave UpdateParcelLine(db::Connection& connection, const LineRef& edited, const ParcelLine& line);

} // namespace despatchly::manifests
