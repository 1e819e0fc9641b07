#pragma once

// The lines of a saved run sheet as the laser layouts read them, and the
// page data the layouts write back to them.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

struct LaserLine {
    std::int64_t lineId = 0;
    std::string origin;
    std::int64_t consignmentNo = 0;
    bool pagePrinted = false;  // both PageNo and Bar_RSNo are set: the line was laser-printed before
    std::optional<std::int64_t> pageNo;
    std::int64_t printStatus = 0;
    std::optional<db::Decimal> weight;
    std::optional<std::int64_t> pieces;
    std::optional<std::string> consignee;
    std::optional<std::string> address1;
    std::optional<std::string> address2;
    std::optional<std::string> mobile;
    std::optional<db::Decimal> cod;
    std::string createUser;
    std::string entryTime;  // the time of the line's creation stamp, "hh:mm:ss.mmm" ("" when missing)
    std::string branchCode;

    // Origin and number as the barcode and the row show them.
    std::string consignmentCode() const { return origin + std::to_string(consignmentNo); }
    // The COD amount in rupees and paise; a line without one collects nothing.
    db::Decimal codAmount() const { return cod.value_or(db::Decimal{0, 2}).rescaled(2); }
};

// Which lines a pass prints: those of other stations, the home station's,
// or every line of the run sheet.
enum class LaserPass { OtherStations, HomeStation, WholeRunsheet };

// The run sheet's lines of that pass in serial order. The home station is
// gStationCode; a line without an origin belongs to neither station pass.
std::vector<LaserLine> ReadLaserLines(db::Connection& month, std::int64_t runsheetNo, const db::DateTime& date,
                                      LaserPass pass);

// What a print writes back to one line.
struct LaserLineStamp {
    enum class Kind {
        FirstPrint,  // printed status 1 with the page data
        PageData,    // the page data only
        Reprint      // the page data, and the line is to be transferred again
    };
    std::int64_t lineId = 0;
    Kind kind = Kind::PageData;
    int serialNo = 0;
    int pageNo = 0;
    std::int64_t barRsNo = 0;
};

// What a print of the party and COD layouts writes back to a line: its
// serial, its page and the page's barcode DRS number; printed status 1 at a
// first print, and a line laser-printed before is to be transferred again.
// Throws TooManyLaserPages past the last page a run sheet may have.
LaserLineStamp PageStamp(const LaserLine& line, int serialNo, int pageNo, std::int64_t runsheetNo);
// How the foot of those layouts names a print of the line: "Printed on:" or
// "Reprinted on:".
const char* PrintLabel(const LaserLine& line);

// Writes the stamps, all or none.
void WriteLaserStamps(db::Connection& month, const std::vector<LaserLineStamp>& stamps);

} // namespace despatchly::runsheet
