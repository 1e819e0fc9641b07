#pragma once

// Saving the scanner run sheet: a PC's pending lines of the day become one
// run sheet under the next number of the station's range, with its header.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "runsheet/entry/pending_lines.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::runsheet {

struct ScannerSaveRequest {
    PendingOwner owner;  // the PC, the mode and the run sheet date
    std::string contactName;
    std::string contactNo;
    std::string vehicleType;
    std::string user;
    db::DateTime created;   // the server's clock when saving started
    std::string branchWithoutArea;  // the branch passed when the area has no master row
    // The load number passed; the first pending line's when none is given.
    std::optional<std::int64_t> loadNo;
    // The header takes the trip's contact and vehicle, and the lines of
    // another delivery type than "TD" are closed with it.
    bool tripDetails = true;
};

struct ScannerSaveResult {
    enum class Outcome { NoPendingLines, NotNumbered, Saved };
    Outcome outcome = Outcome::NoPendingLines;
    std::int64_t runsheetNo = 0;
};

// A save whose commit's answer was lost and could not be read back, the
// server being out of reach: whether the run sheet it numbered was stored
// cannot be told until the server answers again (RunsheetSavedUnder).
class SaveInDoubt : public db::DbError {
public:
    SaveInDoubt(const db::DbError& lost, std::int64_t runsheetNo)
        : DbError(lost.code(), lost.what()), runsheetNo(runsheetNo) {}
    std::int64_t runsheetNo;
};

// The numbering routine sp_RunsheetMaster is called with the area, staff and
// load number of the PC's first pending line, the number of its pending
// lines and the range of
// RunsheetNoMaster (read on `admin`); then, on `month`, the lines get print
// status 1 and, with the trip's details, the header gets the contact and
// vehicle and every line whose delivery type is not "TD" that type as its
// reason with delivery status "N". Where `month` commits as one with the administration database all of
// it is one transaction, and any error rolls all of it back. Otherwise
// (SQLite) the number is committed first, then the numbered header and
// lines, then the rest: an error or a crash leaves at most an unused number,
// or a run sheet whose lines are still unsaved, which the next save finishes
// under the same number, its count taken again from its lines. Errors are
// thrown; a commit whose outcome cannot be told as SaveInDoubt. A routine
// that numbers nothing (0) changes nothing.
ScannerSaveResult SaveScannerRunsheet(db::Connection& month, db::Connection& admin, const ScannerSaveRequest& request);

// Whether the owner's lines are saved under the number (a save in doubt
// was made); a DbError while the server is still out of reach.
bool RunsheetSavedUnder(db::Connection& month, const PendingOwner& owner, std::int64_t runsheetNo);

// The lines of a run sheet, of every PC: what its header counts.
long long CountRunsheetLines(db::Connection& month, std::int64_t runsheetNo, const db::DateTime& day);

// The creation text the routine receives: "yyyy-mm-dd hh:mm:ss".
std::string CreationText(const db::DateTime& created);

} // namespace despatchly::runsheet
