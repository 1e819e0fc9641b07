#pragma once

// Consignments scanned onto a saved run sheet from the run sheet add screen:
// whether the month's lines with the code let it on, and the line stored
// with its page and the header's count.

#include "platform/db/connection.h"
#include "runsheet/maintenance/saved_runsheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

// Whether a line of the run sheet carries a page number.
bool RunsheetPrinted(db::Connection& month, const SavedRunsheetKey& key);

// The distinct barcode DRS numbers, pages and run sheet numbers of the run
// sheet's lines, for the page look-up (parameters: date, number).
inline constexpr const char* kRunsheetPages =
    "SELECT DISTINCT Bar_RSNo, PageNo, RunsheetNo FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ? "
    "ORDER BY PageNo, Bar_RSNo";

struct ScannedAddition {
    std::string origin;
    std::int64_t number = 0;
    // The run sheet number of the picked page (0 before a pick), the page
    // and its barcode DRS number.
    std::int64_t drsNo = 0, pageNo = 0, barRsNo = 0;
    bool printed = false;  // the run sheet has printed pages
    db::Decimal weight{0, 3};
    std::string entryTime;  // the PC's time, "HH:MM:SS"
    db::DateTime pcDate;    // the PC's date, stamped on the header
    std::string user, machine, version;
};

enum class ScanVerdict {
    Added,
    NotOnLocalManifest,
    SameRunsheet,  // on the run sheet of the picked page
    NoReason,      // on a run sheet without a delivery reason yet
    Transit,       // "TD"
    Delivered,     // "DE"
};
// The month's line that decided a refusal.
struct FoundLine {
    std::int64_t runsheetNo = 0, serialNo = 0;
    std::optional<std::int64_t> pageNo;
    db::DateTime runsheetDate;
    std::string reason, branch, staff, areaName;
};
struct ScanOutcome {
    ScanVerdict verdict = ScanVerdict::Added;
    FoundLine line;
};

// Every line of the month with the code is weighed, the latest first: one of
// the picked page's run sheet refuses first, then one without a reason,
// then "TD", then "DE"; Added when every line has another reason. Reads only.
ScanOutcome WeighScan(db::Connection& month, const SavedRunsheet& runsheet, const ScannedAddition& scan,
                      bool localManifestCheck);

// The same weighing under the station's scan lock and, when it lets the
// consignment on, the line stored (serial = highest + 1, group = line count
// + 1, the picked page on a printed run sheet not of mode "Manual", the run
// sheet number as barcode DRS number on a "Manual" one) with the header's
// count raised, in one transaction. Failures are thrown, nothing written.
ScanOutcome StoreScan(db::Connection& month, const SavedRunsheet& runsheet, const ScannedAddition& scan,
                      bool localManifestCheck);

// "Name|Code" entries of the reason list: each reason's name in 40
// characters, "|", its code in 10, by name.
std::vector<std::string> ReasonEntries(db::Connection& month);

// The line of that run sheet, date and consignment gets the reason as its
// ReasonCode and RCode, with the user and the server's time, to be sent on
// again; the lines changed.
long long UpdateDeliveryReason(db::Connection& month, const SavedRunsheetKey& line, const std::string& origin,
                               std::int64_t number, const std::string& reason, const std::string& user);

} // namespace despatchly::runsheet
