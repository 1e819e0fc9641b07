#pragma once

// What the consignment-wise edit asks of the monthly database: the loads and
// the header of a consignment's saved lines of a day, those lines as
// editable grid rows (each carrying its own row key), and the change of one
// cell written to the lines it stands for.

#include "platform/db/connection.h"
#include "runsheet/maintenance/line_rows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

// The grid's columns, in the order it shows them.
enum ConsignmentLineColumn { kLineOrigin, kLineNumber, kLineName, kLineAddress1, kLineAddress2, kLineColumns };

// One consignment's lines of a day, on every load or on one.
struct ConsignmentLines {
    db::DateTime day;
    std::string origin;
    std::int64_t number = 0;
    std::int64_t load = 0;
};

// The LoadDetails of each line of the day that holds the consignment, one
// entry per line in the order read.
std::vector<std::string> LoadsOfConsignment(db::Connection& month, const ConsignmentLines& lines);

// The first line's run sheet as the header shows it, all as text; none when
// no line of the day and load holds the consignment.
struct LineHeader {
    db::DateTime runsheetDate;
    std::string runsheetNo, areaCode, staffCode, runsheetMode, loadDetails;
};
std::optional<LineHeader> FindLineHeader(db::Connection& month, const ConsignmentLines& lines);

// The lines of the day, consignment and load as grid rows: the five grid
// columns, then the line's key.
class ConsignmentLineRows final : public LineRows {
public:
    ConsignmentLineRows(db::Connection& month, const ConsignmentLines& lines);
};

// A changed cell: the row's origin and number as its cells hold them now,
// the value the cell had before, and the text typed.
struct CellChange {
    db::DateTime day;
    std::int64_t load = 0;
    std::string rowOrigin;
    std::string rowNumber;
    int column = kLineOrigin;
    std::string previous;
    std::string text;
};

enum class ChangeResult {
    Stored,
    Refused,             // empty, or too long for its column: nothing written
    NotOnLocalManifest,  // the moved consignment is not on the day's local manifest
    AlreadyExists,       // a line of the day already holds the moved consignment
};

struct ChangeOutcome {
    ChangeResult result = ChangeResult::Refused;
    // The consignment the checks weighed (the number for the messages).
    std::int64_t number = 0;
    // The lines the grid shows next, when stored.
    ConsignmentLines reload;
};

// Checks and writes one changed cell in one transaction under the station's
// scan lock. An origin or number moves the consignment's lines of the day
// on every load, after the local-manifest (when `localManifestCheck` is on)
// and duplicate tests; a name or address changes the lines of the row's
// load only. Database failures are thrown with nothing written.
ChangeOutcome ChangeConsignmentLines(db::Connection& month, const CellChange& change, bool localManifestCheck);

} // namespace despatchly::runsheet
