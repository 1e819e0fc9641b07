#pragma once

// A whole saved run sheet, named by its number and date: the day's run
// sheets of a branch, the active areas it may move to, its cancel with one
// deletion-log row, and its move to another date, area and staff member.

#include "platform/db/connection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace despatchly::runsheet {

struct RunsheetOfDay {
    std::int64_t number = 0;
    std::string areaName;
};
// The day's run sheets of the branch whose area is in the area table, by number.
std::vector<RunsheetOfDay> RunsheetsOfBranch(db::Connection& month, const db::DateTime& day, const std::string& branch);
bool RunsheetOfBranchExists(db::Connection& month, std::int64_t number, const db::DateTime& day,
                            const std::string& branch);

struct ActiveArea {
    std::string name, code;
};
// The areas with ActiveStatus 1, by name.
std::vector<ActiveArea> ActiveAreas(db::Connection& month);

// Deletes the run sheet's lines and header in one transaction; a run sheet
// with lines first gets one deletion-log row for its first line (remarks
// "RunsheetNo " and the number). False when there was nothing to delete.
// Failures are thrown with nothing changed.
bool CancelRunsheet(db::Connection& month, std::int64_t number, const db::DateTime& day, const std::string& entryType);

struct RunsheetMove {
    std::int64_t number = 0;
    db::DateTime from, to;
    std::string areaCode, staffCode, user;
};
enum class MoveResult {
    Moved,
    NotFound,  // nothing of that number on the old date
    Clash,     // the new date already holds a run sheet of that number
};
// Moves the lines and the header to the new date, area and staff, stamped
// with the user and the server's time, in one transaction. Failures are
// thrown with nothing changed.
MoveResult MoveRunsheet(db::Connection& month, const RunsheetMove& move);

} // namespace despatchly::runsheet
