#pragma once

// The pickup log: one row of tbl_Pickup_Runsheet per pickup, under the next
// reference number of the table.

#include "platform/db/connection.h"

#include <cstdint>
#include <string>

namespace despatchly::runsheet {

struct Pickup {
    db::DateTime date;
    std::string pickupBranch;
    std::string staffName;
    std::string branch;
    std::string partyCode;
    long long covers = 0;
    std::string time;  // "HH:mm:ss"
    std::string remarks;
    std::string machine;
    std::string user;
};

// The pickup stored under the highest reference number so far plus one (1
// in an empty table), stamped with the server's clock. The number is worked
// out in the insert itself; when another PC took it first, the insert is
// made again with the next one. The number stored.
std::int64_t LogPickup(db::Connection& month, const Pickup& pickup);

// The statements listing the branches and the parties (of one branch when
// `branch` is not empty) for the look-up windows.
inline constexpr const char* kPickupBranches =
    "SELECT BranchCode, BranchName FROM VERURORAZIRIRE..BRANCHMASTER ORDER BY BranchCode";
inline constexpr const char* kPickupParties =
    "SELECT PartyCode, PartyName, BranchCode FROM PartyMaster ORDER BY PartyCode";
inline constexpr const char* kPickupPartiesOfBranch =
    "SELECT PartyCode, PartyName, BranchCode FROM PartyMaster WHERE BranchCode = ? ORDER BY PartyCode";

} // namespace despatchly::runsheet
