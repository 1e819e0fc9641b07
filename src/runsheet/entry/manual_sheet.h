#pragma once

// What the manual run sheet window reads and writes besides the lines it
// stores: the run sheet number typed from the paper sheet (new, taken up, or
// used already), the repeat line's test, and the save that registers the
// sheet's header or brings it up to date.

#include "common/decimal_fields.h"
#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::runsheet {

// The largest number a run sheet keeps.
inline constexpr std::int64_t kLargestRunsheetNo = common::kWholeColumnMax;

// The run sheet number a box holds: its leading digits; none when they read
// 0 or a number too large for a run sheet.
std::optional<std::int64_t> TypedRunsheetNo(const std::string& text);

// What the lines already stored under a typed number make of it.
struct SheetNumber {
    enum class Verdict {
        New,      // no line under the number
        TakeUp,   // the newest line a manual line of the date: the sheet goes on
        InUse,    // the newest line of another date or another mode
    };
    Verdict verdict = Verdict::New;
    // TakeUp: the line with the highest serial number, whose header and
    // serial number the sheet goes on with.
    db::DateTime date;
    std::string area;
    std::string areaName;  // empty when the area has no master row
    std::string staff;
    std::string staffName;  // empty when the staff member has no master row
    int serial = 0;
};
SheetNumber CheckSheetNumber(db::Connection& month, std::int64_t number, const db::DateTime& date);

// Whether a line of the consignment with that origin, not closed, is stored
// on the date (on the second load: a second-load line).
bool RepeatLinePending(db::Connection& month, const std::string& origin, std::int64_t consignmentNo,
                       const db::DateTime& date, int loadNo);

struct ManualSheetSave {
    std::int64_t number = 0;
    db::DateTime date;  // the sheet's date
    std::string area;
    std::string staff;  // digits
    std::string mode;
    int loadNo = 1;
    std::string user;
    std::string machine;
    // The branch of an area that has no master row any more.
    std::string branchWithoutArea;
    db::DateTime now;  // the PC's clock
};
enum class SheetSaved {
    Registered,  // the header registered through sp_ManualRunsheet
    Updated,     // lines of the sheet were closed before: its header updated
};
// In one transaction, the header counting the sheet's lines; database
// failures are thrown.
SheetSaved SaveManualSheet(db::Connection& month, const ManualSheetSave& save);

} // namespace despatchly::runsheet
