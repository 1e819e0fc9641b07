#pragma once

// Corrections of stored lines of the local registers: an edit of one line,
// its delete with the deletion log and the closing of the gap, and the move
// of a local manifest consignment to another branch. A line is addressed by its date, branch and
// serial; every correction keeps that address naming one line.

#include "local/local_manifest_lines.h"

namespace despatchly::local {

struct LineAddress {
    db::DateTime date;
    std::string branch;
    int serialNo = 0;
};

enum class EditResult { Saved, Duplicate, Gone };

// Rewrites the addressed line with `values` (its origin and number too when
// `codeChanged`; the misroute type too on that register), stamped
// ModiUser/ModiDate. A changed code already on the register (AlreadyListed)
// gives Duplicate and changes nothing; the test and the write run in one
// transaction under the date's lock.
EditResult EditLocalLine(const LineTable& table, db::Connection& month, const LineAddress& line, const LocalManifestLine& values,
                                 bool codeChanged, const std::string& user, const db::DateTime& now);

// Logs the deletion of the addressed line (`entryType` naming the screen),
// deletes it and moves every later line of its date and branch one serial
// down, all in one transaction under the date's lock. False when the line
// is gone already.
bool DeleteLocalLine(const LineTable& table, db::Connection& month, const LineAddress& line, const std::string& origin,
                             std::int64_t consignmentNo, const std::string& entryType);

// The branch of the consignment's first line on the date.
std::optional<std::string> ConsignmentBranch(db::Connection& month, const db::DateTime& date,
                                             const std::string& origin, std::int64_t consignmentNo);

// Moves every line of the consignment on the date to `branch`: each takes
// the next serial of that branch and the branch it leaves closes up, in one
// transaction under the date's lock. The number of lines moved.
int MoveConsignmentToBranch(db::Connection& month, const db::DateTime& date, const std::string& origin,
                            std::int64_t consignmentNo, const std::string& branch);

} // namespace despatchly::local
