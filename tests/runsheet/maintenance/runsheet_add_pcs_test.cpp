// Two PCs scanning onto one saved run sheet at the same moment.

#include "maintenance_station.h"

#include "runsheet/entry/scan_checks.h"
#include "runsheet/maintenance/saved_runsheet.h"
#include "runsheet/maintenance/scanned_lines.h"
#include "support/pc_processes.h"

#include <atomic>
#include <set>
#include <thread>

namespace despatchly::testing {
namespace {

// Puts separate database connections in competition for one saved run sheet and then reads the
// stored rows to see whether they kept out of each other's way. In the first test each PC sends
// its scans through StoreScan on a connection of its own, and the serials and the header count are
// checked once RunOnPcs has returned. The second test holds the scan lock in an open transaction
// while a thread calls DeleteSavedLines, then ends the transaction and joins the thread before
// reading the count.
TEST(RunsheetAddPcs, TwoPcsAddingToOneRunsheetAtOnceGetDifferentSerials) {
    constexpr int kPcs = 2, kScans = 5;
    TestStation station;
    auto month = station.openMonth();
    month->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
                   "LoadDetails, DocumentsCount, BranchCode) VALUES (7, ?, 'AR1', 'RAMU', 'Scanner', 1, 0, 'ZNP')",
                   {kRunsheetDay.dateOnly()});
    const runsheet::SavedRunsheet sheet{{7, kRunsheetDay}, "AR1", "MG ROAD", "RAMU", "Scanner", 1};
    const db::ServerSettings settings = station.settings();
    const auto failures = RunOnPcs(kPcs, station.folders().tempDir() / "pcs", [&](int pc) {
        auto own = db::Connection::open(settings, kTestMonth, std::chrono::seconds(60));
        for (int i = 0; i < kScans; ++i) {
            runsheet::ScannedAddition scan;
            // Both PCs scan the numbers 100 to 104, so the origin is what keeps PCA100 and PCB100
            // apart and makes each of the ten scans a fresh consignment.
            scan.origin = pc == 0 ? "PCA" : "PCB";
            scan.number = 100 + i;
            scan.user = "OPER" + std::to_string(pc);
            scan.pcDate = kRunsheetDay;
            if (runsheet::StoreScan(*own, sheet, scan, false).verdict != runsheet::ScanVerdict::Added)
                throw std::runtime_error("a fresh consignment was refused");
        }
    });
    ASSERT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    // A set drops duplicates, so one serial given to both PCs would leave 9 entries instead of 10.
    std::set<long long> serials;
    for (db::Recordset r = month->query("SELECT SerialNo FROM RunsheetDetails WHERE RunsheetNo = 7"); !r.eof();
         r.moveNext())
        serials.insert(r.field(0).asInteger());
    EXPECT_EQ(serials.size(), std::size_t{kPcs * kScans});
    EXPECT_EQ(*serials.rbegin(), kPcs * kScans);
    // The header was inserted with a count of 0, so 10 means that neither PC overwrote the other's
    // increase.
    EXPECT_EQ(month->query("SELECT DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = 7").field(0).asInteger(),
              kPcs * kScans);
}

// A delete waits while another PC holds the scan lock for its add.
TEST(RunsheetAddPcs, ADeleteWaitsForTheScanLockOfAnotherPc) {
    TestStation station;
    auto month = station.openMonth();
    month->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
                   "LoadDetails, DocumentsCount, BranchCode) VALUES (7, ?, 'AR1', 'RAMU', 'Scanner', 1, 2, 'ZNP')",
                   {kRunsheetDay.dateOnly()});
    for (int serial : {1, 2})
        month->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, "
                       "ConsignmentNo, SerialNo, GroupNo, RunsheetMode) VALUES (7, ?, 'AR1', 'RAMU', 'ABC', ?, ?, ?, "
                       "'Scanner')",
                       {kRunsheetDay.dateOnly(), 1000 + serial, serial, serial});
    auto other = db::Connection::open(station.settings(), kTestMonth, std::chrono::seconds(60));
    std::atomic<bool> deleted = false;
    // Declared outside the block so that the join comes after the transaction has ended; joining
    // inside would wait for a delete that is itself waiting for this lock.
    std::thread deleting;
    {
        db::Transaction adding(*other);
        // The lock is held before the thread starts, so the delete cannot get ahead of it.
        runsheet::TakeScanLock(*other);
        deleting = std::thread([&] {
            runsheet::DeleteSavedLines(*month, {7, kRunsheetDay}, "ABC", 1001, "OPER1");
            deleted = true;
        });
        // Gives the delete time to reach the lock; one that ignored it would normally be done by
        // now and set the flag.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(deleted);
    }  // the other PC's add ends without a line
    deleting.join();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(month->query("SELECT DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = 7").field(0).asInteger(), 1);
}

} // namespace
} // namespace despatchly::testing
