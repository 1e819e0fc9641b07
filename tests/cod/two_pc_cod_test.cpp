// Two PCs at the COD desk at the same moment, scanning the same
// consignments: each consignment is stored once, and every stored line
// becomes a run sheet of its own under a number no other PC got.

#include "cod/cod_scan_checks.h"
#include "runsheet/entry/scanner_save.h"

#include "server/database_names.h"
#include "support/pc_processes.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <set>

namespace despatchly::cod {
namespace {

// Both PCs walk the same 40 numbers, so they make 80 attempts for 40 consignments and compete for
// each one.
constexpr int kPcs = 2;
constexpr int kScans = 40;
constexpr long long kFirstNumber = 1000000000;
const db::DateTime kDay = db::DateTime::date(2025, 1, 15);

// One PC's scans, as the screen's second step stores and saves them.
void scanAndSave(const db::ServerSettings& settings, int pc) {
    // Each PC opens its own month and admin connections, so the two meet in the database and not
    // through a shared connection.
    auto month = db::Connection::open(settings, testing::kTestMonth, server::kMonthConnectionTimeout);
    auto admin = db::Connection::open(settings, settings.adminDatabase, server::kMonthConnectionTimeout);
    const runsheet::PendingOwner owner{"PC-" + std::to_string(pc), "COD", kDay};
    for (int i = 0; i < kScans; ++i) {
        const runsheet::CheckedCode code = runsheet::CheckConsignmentCode(
            "COD" + std::to_string(kFirstNumber + i), runsheet::kScannerPartyCodeRules);
        // A refusal here skips the scan early. Both PCs can still pass this look-up for the same
        // number before either has stored it, so it can't settle who wins.
        if (LookUpCodScan(*month, code, "C01", kDay, false, 1).refusal)
            continue;
        runsheet::NewPendingLine line;
        line.area = "C01";
        line.serial = 1;
        line.groupNo = 1;
        line.branch = "ZNP";
        line.values.origin = code.origin;
        line.values.consignmentNo = code.consignmentNo;
        line.values.staff = "COD";
        line.values.stamp = kDay;
        // The second gate, after the look-up: a result that tests true means the line was not
        // accepted, and the PC moves on without saving. Saving anyway would ask for a run sheet
        // with no pending line of this owner behind it.
        if (runsheet::StoreAcceptedLine(*month, code, false, owner, line, CodDayRule(1)))
            continue;
        runsheet::ScannerSaveRequest request;
        request.owner = owner;
        request.user = "USER";
        request.created = kDay;
        // Saving straight after each stored line keeps one line to a run sheet. Collecting several
        // lines first would break the count of 40 run sheets checked in the test.
        if (runsheet::SaveScannerRunsheet(*month, *admin, request).outcome !=
            runsheet::ScannerSaveResult::Outcome::Saved)
            throw std::runtime_error("a stored line was not saved");
    }
}

TEST(TwoPcCod, AConsignmentScannedOnTwoPcsIsStoredOnceAndEachRunsheetGetsItsOwnNumber) {
    testing::TestStation station;
    {
        auto month = station.openMonth();
        auto admin = station.openAdmin();
        // The range 7001 to 7999 holds 999 numbers, well above the 40 needed, so running out of
        // numbers can't disturb the result.
        admin->execute("INSERT INTO RunsheetNoMaster (RunsheetStartNo, RunsheetEndno) VALUES (7001, 7999)");
        month->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
                       "VALUES ('C01', 'COD ZONE', 'ZNP', 6, 1)");
    }
    const db::ServerSettings settings = station.settings();
    const auto failures = testing::RunOnPcs(kPcs, station.folders().tempDir() / "pcs",
                                            [&](int pc) { scanAndSave(settings, pc); });
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);

    auto month = station.openMonth();
    db::Recordset lines = month->query("SELECT ConsignmentNo, RunsheetNo, RunsheetPrintStatus FROM RunsheetDetails");
    std::set<std::int64_t> consignments, numbers;
    // The sets drop duplicates, so a set as large as the record count proves that no consignment
    // or run sheet number occurs twice.
    for (const auto& row : lines.rows()) {
        consignments.insert(row[0].asInteger());
        numbers.insert(row[1].asInteger());
        EXPECT_EQ(row[2].asInteger(), 1);
    }
    EXPECT_EQ(lines.recordCount(), std::size_t(kScans));
    EXPECT_EQ(consignments.size(), std::size_t(kScans));
    EXPECT_EQ(numbers.size(), std::size_t(kScans));  // one line a run sheet, no number twice
    // A single line left at number 0 would still count as one distinct number above, so zero is
    // ruled out separately.
    EXPECT_EQ(numbers.count(0), 0u);
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM RunsheetMaster").field(0).asInteger(), kScans);
}

} // namespace
} // namespace despatchly::cod
