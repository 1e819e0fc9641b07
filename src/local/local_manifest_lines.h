#pragma once

// The numbered lines of the two local registers: Run_LocalManifest, the
// documents handed between head office and a branch (a consignment stands
// at most once on a manifest date, over all branches), and
// Run_LocalMisroute, the documents misrouted between branches (at most once
// per date and branch, with their misroute type). Both number their lines
// from 1 per date and branch.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::local {

// Which register a statement works on.
struct LineTable {
    std::string_view name;
    std::string_view lockPrefix;  // the lock row's name before the date
    bool misroute;                // duplicates per date and branch; a misroute type; incoming lines gather
};
inline constexpr LineTable kManifestLines{"Run_LocalManifest", "LMF ", false};
inline constexpr LineTable kMisrouteLines{"Run_LocalMisroute", "LMR ", true};

inline constexpr std::string_view kIncoming = "Incoming";
inline constexpr std::string_view kOutgoing = "Outgoing";

// A line as the entry screens write it; `type` is stored on the misroute
// register only.
struct LocalManifestLine {
    db::DateTime date;
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string branch;
    double weight = 0;
    std::string remarks;
    std::string status;
    std::string type;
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
    std::string type;
};

// Whether the consignment stands on the date's manifest of any branch.
bool OnLocalManifest(db::Connection& month, const db::DateTime& date, const std::string& origin,
                     std::int64_t consignmentNo);

// Whether the consignment already stands on the register for the date: on
// the manifest over all branches, on the misroute register for `branch`.
bool AlreadyListed(const LineTable& table, db::Connection& month, const db::DateTime& date, const std::string& branch,
                   const std::string& origin, std::int64_t consignmentNo);

// The highest serial of the date and branch over all machines (0: none).
int HighestSerialNo(const LineTable& table, db::Connection& month, const db::DateTime& date,
                    const std::string& branch);

// The lines of the date and branch over all machines.
long long CountLines(const LineTable& table, db::Connection& month, const db::DateTime& date,
                     const std::string& branch);

// The serial of this machine's newest line of the date and branch.
std::optional<int> NewestSerialOfMachine(const LineTable& table, db::Connection& month, const db::DateTime& date,
                                         const std::string& branch, const std::string& machineId);

// This machine's lines of the date and branch, newest first; `limit` 0
// lists them all.
std::vector<ListedLine> MachineLines(const LineTable& table, db::Connection& month, const db::DateTime& date,
                                     const std::string& branch, const std::string& machineId, int limit);

// Stores a new line with the next serial of its date and branch. The
// duplicate test, the serial and the insert run in one transaction holding
// the date's lock, so two PCs never store one consignment twice nor share a
// serial. An "Incoming" misroute line then gathers the consignment's lines
// of the date from every other branch into its own: each takes the next
// serial there, stamped ModiUser/ModiDate, and the branch it leaves closes
// up. Empty when the consignment already stands on the register.
std::optional<int> AddLocalLine(const LineTable& table, db::Connection& month, const LocalManifestLine& line,
                                const std::string& machineId, const std::string& user, const db::DateTime& now);

// Takes the lock row `prefix` + the date for the rest of the open
// transaction.
void LockLocalDate(db::Connection& month, std::string_view prefix, const db::DateTime& date);

// Takes the register's lock of the date for the rest of the open
// transaction.
void LockRegisterDate(const LineTable& table, db::Connection& month, const db::DateTime& date);

// Moves every line of the date and branch after `serialNo` one serial down.
void CloseUpSerials(const LineTable& table, db::Connection& month, const db::DateTime& date,
                    const std::string& branch, int serialNo);

} // namespace despatchly::local
