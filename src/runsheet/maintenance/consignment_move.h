#pragma once

// A consignment's saved line moved to another run sheet of its date: where
// it stands, the run sheets it may go to, and the move with both headers'
// counts, everything named by run sheet number and date.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::runsheet {

// The run sheet a line of the day holding the consignment stands on, as the
// move screen shows it. Pending (unsaved) lines are not offered.
struct LineRunsheet {
    std::int64_t runsheetNo = 0;
    std::string areaName, contactName, contactNo;
};
std::optional<LineRunsheet> FindConsignmentRunsheet(db::Connection& month, const db::DateTime& day,
                                                    const std::string& origin, std::int64_t number);

// The day's other saved run sheets with an unprinted line, for the look-up
// (parameters: date, the current run sheet's number).
inline constexpr const char* kMoveTargets =
    "SELECT DISTINCT d.RunsheetNo, AM.AreaName, d.StaffCode FROM RunsheetDetails d "
    "INNER JOIN Run_AreaMaster AM ON AM.AreaCode = d.AreaCode WHERE d.RunsheetDate = ? AND d.RunsheetNo <> ? "
    "AND d.RunsheetNo <> 0 AND (d.Bar_RSNo IS NULL OR d.Bar_RSNo = 0) ORDER BY d.RunsheetNo";

struct TargetHeader {
    std::string contactName, contactNo, areaCode, staffCode;
};
std::optional<TargetHeader> FindTargetHeader(db::Connection& month, std::int64_t runsheetNo, const db::DateTime& day);

struct ConsignmentMove {
    db::DateTime day;
    std::string origin;
    std::int64_t number = 0;
    std::int64_t from = 0, to = 0;
    std::string areaCode, staffCode, user;
};
// In one transaction under the station's scan lock: the line takes the
// target's number, area and staff and its next serial and group (highest +
// 1, read inside), the target's count rises and the current one's falls.
// False when the line is no longer there; failures are thrown, nothing
// changed.
bool MoveConsignment(db::Connection& month, const ConsignmentMove& move);

} // namespace despatchly::runsheet
