#pragma once

// The lines of Run_LocalManifest: one consignment handed between head office
// and a branch, numbered from 1 per manifest date and branch. A consignment
// stands at most once on a manifest date, over all branches.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::local {

// A line as the entry screen writes it.
struct LocalManifestLine {
    db::DateTime date;
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string branch;
    double weight = 0;
    std::string remarks;
    std::string status;
};

// A line as the grid lists it.
struct ListedLine {
    int serialNo = 0;
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string branch;
    double weight = 0;
    std::string remarks;
    std::string status;
};

// Whether the consignment stands on the date's manifest of any branch.
bool OnLocalManifest(db::Connection& month, const db::DateTime& date, const std::string& origin,
                     std::int64_t consignmentNo);

// The highest serial of the date and branch over all machines (0: none).
int HighestSerialNo(db::Connection& month, const db::DateTime& date, const std::string& branch);

// The lines of the date and branch over all machines.
long long CountLines(db::Connection& month, const db::DateTime& date, const std::string& branch);

// The serial of this machine's newest line of the date and branch.
std::optional<int> NewestSerialOfMachine(db::Connection& month, const db::DateTime& date, const std::string& branch,
                                         const std::string& machineId);

// This machine's lines of the date and branch, newest first; `limit` 0
// lists them all.
std::vector<ListedLine> MachineLines(db::Connection& month, const db::DateTime& date, const std::string& branch,
                                     const std::string& machineId, int limit);

// Stores a new line with the next serial of its date and branch. The
// duplicate test, the serial and the insert run in one transaction holding
// the date's lock, so two PCs never store one consignment twice nor share a
// serial. Empty when the consignment already stands on the date.
std::optional<int> AddLocalManifestLine(db::Connection& month, const LocalManifestLine& line,
                                        const std::string& machineId, const std::string& user,
                                        const db::DateTime& now);

// Takes the date's lock for the rest of the open transaction.
void LockManifestDate(db::Connection& month, const db::DateTime& date);

} // namespace despatchly::local
