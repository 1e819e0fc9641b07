/*
 * Stores a pickup under the next free reference number and returns that number. LogPickup runs the
 * insert in a transaction, starts again when the number was taken meanwhile, and has a way to
 * check the row if the commit's answer is lost.
 */
#include "runsheet/entry/pickup_log.h"

#include "platform/db/error.h"
#include "platform/db/lost_commit.h"

namespace despatchly::runsheet {

namespace {

// MAX without GROUP BY yields one row even from an empty table, so COALESCE makes the first number
// 1. RETURNING hands the number back without a second read.
constexpr std::string_view kInsert =
    "INSERT INTO tbl_Pickup_Runsheet (RefNo, PickupDate, PickupBranch, StaffName, Branch, PartyCode, TotalCovers, "
    "PickupTime, Remarks, MachineId, CreateUser, CreateDateTime) "
    "SELECT COALESCE(MAX(RefNo), 0) + 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW() FROM tbl_Pickup_Runsheet "
    "RETURNING RefNo";
// The pickup as the insert stores it, for a commit whose answer was lost.
constexpr std::string_view kStored =
    "SELECT 1 FROM tbl_Pickup_Runsheet WHERE RefNo = ? AND PickupDate = ? AND PickupBranch = ? AND StaffName = ? "
    "AND Branch = ? AND PartyCode = ? AND TotalCovers = ? AND PickupTime = ? AND Remarks = ? AND MachineId = ? "
    "AND CreateUser = ?";
// Enough for every PC of a station saving at the same moment.
constexpr int kAttempts = 20;

} // namespace

std::int64_t LogPickup(db::Connection& month, const Pickup& p) {
    const db::Params params{p.date.dateOnly(), p.pickupBranch, p.staffName, p.branch, p.partyCode, p.covers,
                            p.time,           p.remarks,      p.machine,   p.user};
    // Each attempt has its own transaction, so the next one works the maximum out afresh.
    for (int attempt = 1;; ++attempt) {
        try {
            db::Transaction transaction(month);
            const std::int64_t refNo = month.query(kInsert, params).field(0).asInteger();
            // The number goes in front of the insert's own ten values, which is the order kStored
            // compares them in.
            db::Params stored{refNo};
            stored.insert(stored.end(), params.begin(), params.end());
            db::CommitOrReadBack(month, {kStored, std::move(stored)}, [&] { transaction.commit(); });
            return refNo;
        } catch (const db::DbError& error) {
            // A number already taken shows up as a unique violation and is tried again; any other
            // error, or a violation on attempt 20, goes to the caller.
            if (error.code() != db::DbError::Code::UniqueViolation || attempt == kAttempts)
                throw;
        }
    }
}

} // namespace despatchly::runsheet
