#pragma once

// The pending lines of the scanner run sheet screen: RunsheetDetails lines a
// PC has stored and not yet saved under a run sheet number. Every statement
// names the PC (MachineId), so one PC never reads, changes or deletes
// another's lines.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

// Whose lines: this PC's, of the screen's mode, stored on the working day,
// with print status 0.
struct PendingOwner {
    std::string machine;
    std::string mode;
    db::DateTime day;
    // Only the lines under this run sheet number (0: the unnumbered ones);
    // under any number when none is given.
    std::optional<std::int64_t> runsheetNo{};
    // The lines of every PC, not only `machine`'s: a run sheet keyed from
    // paper under its printed number is one sheet whichever PC keys it.
    // Honoured by the edit grid's statements and DeletePendingLine.
    bool everyMachine = false;
};

// Adds to `params` the two values of the condition
// "(? = 1 OR RunsheetNo = ?)" that the statements on this PC's own pending
// lines have beside its machine, mode and day (the machine's index finds
// those lines; the edit grid and the delete use OwnerLinesOf below).
void AddOwnerNumber(db::Params& params, const PendingOwner& owner);
// The owner's pending lines, of every PC where the owner says so, as a
// condition the engine answers from the index of a machine's pending lines
// or of a run sheet number (never by reading the day's lines), with its
// values in order.
struct OwnerLines {
    std::string condition;
    db::Params params;
    // The values of the statement before the condition, then these.
    db::Params after(db::Params before) const;
    // These, then the values after the condition.
    db::Params with(std::initializer_list<db::Value> more) const;
};
OwnerLines OwnerLinesOf(const PendingOwner& owner);

// A line as the grid shows it, with the header it was stored under.
struct PendingLine {
    int serial = 0;
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string weight;  // "0.000"
    std::string mobile{};
    std::string consignee{};
    std::string cod{};   // "0.00"
    std::string pieces{};  // "1" when none was stored
    std::string area{};
    std::string areaName{};  // empty when the area has no master row
    std::string staff{};
    std::string branch{};  // the line's BranchCode, where a screen stores one
    std::string reason{};  // the line's ReasonCode, where a screen shows it
};

int CountPendingLines(db::Connection& month, const PendingOwner& owner);
// In serial order.
std::vector<PendingLine> ReadPendingLines(db::Connection& month, const PendingOwner& owner);
// Drops them all (the operator chose not to continue); how many went.
long long DropPendingLines(db::Connection& month, const PendingOwner& owner);

// What a scan gives a line, on insert and on edit alike.
struct ScannedValues {
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string staff;
    db::Decimal weight{0, 3};
    std::string mobile;
    bool smsFlag = false;
    std::string consignee;
    db::Decimal cod{0, 2};
    int pieces = 1;
    std::string deliveryType;  // RCode; none (Null) when empty
    std::string entryTime;     // the server's time, "hh:mm:ss:mmm"
    db::DateTime stamp;        // the server's date and time
};

struct NewPendingLine {
    std::string area;
    int serial = 0;
    int groupNo = 0;  // 0: the serial number is the group too
    int loadNo = 1;
    std::string remarks;
    std::string user;
    std::string version;
    // The consignee's address and party, where the screen asks for them.
    std::string address1;
    std::string address2;
    std::string partyCode;
    // The run sheet's branch, where the screen asks for one; none (Null)
    // when empty.
    std::string branch;
    ScannedValues values;
};

void InsertPendingLine(db::Connection& month, const PendingOwner& owner, const NewPendingLine& line);
// The same as a statement, to send with the commit.
db::Connection::Statement PendingLineInsert(const PendingOwner& owner, const NewPendingLine& line);
// The line of that area and serial number gets the scan's values; false when
// no such line of this PC is left.
bool UpdatePendingLine(db::Connection& month, const PendingOwner& owner, const std::string& area, int serial,
                       const ScannedValues& values, const std::string& user);

// Deletes the line of that consignment, writes the deletion log (with
// `remarks`) and closes the gap in the serial numbers behind it, all in one
// transaction. False (nothing written) when the line is no longer among the
// owner's pending lines.
bool DeletePendingLine(db::Connection& month, const PendingOwner& owner, const std::string& origin,
                       std::int64_t consignmentNo, const db::DateTime& logDate, const std::string& entryType,
                       const std::string& remarks = {});

} // namespace despatchly::runsheet
