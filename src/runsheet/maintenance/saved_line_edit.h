#pragma once

// A cell of a saved run sheet's grid changed by the user: its checks, the
// consignee groups renumbered when a name changes, and the write of exactly
// the row's line, by its key.

#include "platform/db/connection.h"
#include "runsheet/maintenance/saved_runsheet.h"

#include <cstdint>
#include <string>

namespace despatchly::runsheet {

struct SavedCellChange {
    // The run sheet: the lines of its mode, number and date are the sheet
    // whose groups a name change renumbers.
    SavedRunsheet runsheet;
    std::int64_t lineId = 0;
    // The row's origin and number as its cells hold them now.
    std::string rowOrigin, rowNumber;
    int column = kSavedOrigin;
    std::string previous;  // the cell's value before the change
    std::string text;      // the cell's new text
};

// Where a renamed consignee's line (not the first) goes when the next line
// holds another consignee: the later lines of the groups above its old one
// move up by one, or the line alone takes the highest group, later lines
// keeping theirs.
enum class RenameRule { MoveLaterGroups, RaiseToHighest };

enum class SavedChange {
    Stored,
    PutBack,             // blank, unchanged or not storable: nothing written
    NotOnLocalManifest,  // an origin or number the day's local manifest lacks
    AlreadyExists,       // a line of the day already holds that origin and number
};
struct SavedChangeOutcome {
    SavedChange result = SavedChange::PutBack;
    std::int64_t number = 0;  // the consignment the local manifest was asked for
};

// Checks and writes the change in one transaction under the station's scan
// lock. A changed name on the first line (serial 1, group 1) moves each
// later line of another, non-empty consignee one group up; on another line
// the line moves to its group + 1 and, when the next line holds another
// consignee, on as `rule` says. Names compare exactly. Failures are thrown, nothing written.
SavedChangeOutcome ChangeSavedLine(db::Connection& month, const SavedCellChange& change, bool localManifestCheck,
                                   RenameRule rule = RenameRule::MoveLaterGroups);

} // namespace despatchly::runsheet
