#pragma once

// The lines of a run sheet entered on pre-numbered paper: RunsheetDetails
// rows stored under the typed run sheet number from the first scan, found
// by number, date and mode (of any machine), and saved by registering the
// number in RunsheetMaster.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

// Which run sheet: the typed number, the date it was checked with, the
// screen's mode.
struct ManualRunsheet {
    std::int64_t number = 0;
    db::DateTime date;
    std::string mode;
};

// What a typed number stands for.
struct NumberCheck {
    enum class Verdict {
        New,        // nothing under the number yet
        Saved,      // a run sheet saved under it on the date in the mode
        Stored,     // lines stored under it on the date in the mode, not saved
        OtherDate,  // used on another date
        OtherMode,  // used on the date in another mode
    };
    Verdict verdict = Verdict::New;
    // OtherDate, OtherMode: the row that refuses; Saved, Stored: the row the
    // run sheet is reopened with.
    std::int64_t rowNumber = 0;
    db::DateTime rowDate;
    std::string area;
    std::string staff;
};
NumberCheck CheckManualNumber(db::Connection& month, const ManualRunsheet& sheet);

// Deletes the run sheet's lines in one transaction; how many went.
long long DropManualLines(db::Connection& month, const ManualRunsheet& sheet);

// A line as the grid shows it, in serial order.
struct ManualLine {
    int serial = 0;
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string weight;  // "0.000"
    std::string reason;
};
std::vector<ManualLine> ReadManualLines(db::Connection& month, const ManualRunsheet& sheet);

// The name of an area of any branch, type or status.
std::optional<std::string> AreaNameOf(db::Connection& month, const std::string& area);

// True when RunsheetMaster holds the number (any date, any mode).
bool ManualNumberSaved(db::Connection& month, std::int64_t number);

// A line of the consignment on some run sheet, as the checks weigh it.
struct EarlierLine {
    std::int64_t runsheetNo = 0;
    db::DateTime date;
    std::string reason;
    int serial = 0;
    std::optional<std::int64_t> pageNo;
    std::string branch;
    std::string areaName;
    std::string staff;
};

// What a scan comes to.
struct ManualScan {
    enum class Outcome {
        Stored,
        NotOnFirstLoad,     // on no run sheet, and this is the second load
        SameRunsheet,       // already on the typed run sheet
        Delivered,          // on another run sheet as "DE"
        NotUpdated,         // on another run sheet as "TD"
        OnRunsheet,         // on another run sheet without a reason
        WrongAreaOrStaff,   // the run sheet's lines have another area or staff
    };
    Outcome outcome = Outcome::Stored;
    EarlierLine line;  // the line the outcome names
    int serial = 0;    // Stored: the new line's serial number
};

// The scanned consignment and the header it goes under.
struct ManualScanRequest {
    ManualRunsheet sheet;
    std::string origin;
    std::int64_t consignmentNo = 0;
    int loadNo = 1;
    std::string area;
    std::string staff;
    std::string remarks;
    db::Decimal weight{0, 3};
    std::string reason;
    std::string branch;
    std::string entryTime;  // "HH:MM:SS"
    std::string user;
    std::string machine;
    std::string version;
    // An edit (F2): the serial number of the run sheet's line the scan
    // replaces; 0 for a new line.
    int editSerial = 0;
};

// The consignment's lines weighed and, when it may go on the run sheet, its
// line stored with the serial number after the run sheet's lines (or the
// edited line changed): in one
// transaction under the station's scan lock. Of several earlier lines, a
// line of the typed number decides, else a "DE" line, else a "TD" line,
// else one without a reason; only when every line has another reason is
// the consignment stored.
ManualScan ScanManualConsignment(db::Connection& month, const ManualScanRequest& request);

// Deletes the run sheet's line of that consignment with its deletion-log
// row, the run sheet's header too when it was the last line, and closes the
// gap in the serial numbers behind it: all in one transaction. False
// (nothing written) when the line is no longer there.
bool DeleteManualLine(db::Connection& month, const ManualRunsheet& sheet, const std::string& origin,
                      std::int64_t consignmentNo, const std::string& entryType, const std::string& remarks);

// The earlier line's reason corrected in the delivery status update.
void UpdateEarlierReason(db::Connection& month, const EarlierLine& line, const std::string& origin,
                         std::int64_t consignmentNo, const std::string& reason, const std::string& user);

struct ManualSaveRequest {
    ManualRunsheet sheet;
    std::string contactName;
    std::string contactNo;
    std::string user;
    std::string machine;
    // The branch of a header whose area has no master row.
    std::string branchWithoutArea;
    db::DateTime now;  // the PC's clock, given to the numbering routine
};
// The run sheet registered (its header made through the numbering routine,
// or brought up to date when the number has one on the date), its contact
// written and its lines closed, in one transaction. The number of lines
// saved; 0 when there was none (nothing written).
int SaveManualRunsheet(db::Connection& month, const ManualSaveRequest& request);

} // namespace despatchly::runsheet
