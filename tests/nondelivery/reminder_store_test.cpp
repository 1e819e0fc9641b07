// Reminders stored from several PCs at once: the duplicate test and the
// insert of one ND date, consignment and origin take turns, so only one row
// is stored however many PCs scan it together.

#include "nondelivery/reminder_store.h"
#include "support/pc_processes.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <fstream>

namespace despatchly::testing {
namespace {

using nondelivery::ReminderRow;
using nondelivery::ReminderStored;
using nondelivery::StoreReminder;

// The PCs report through files of their own, and the answer is then checked from three sides: one
// PC says it stored, the table holds one row, and the runsheet line names that row's user. A PC
// that reported a store without adding a row, or added one and reported a refusal, would break the
// first or second check.
TEST(ReminderStore, PcsScanningOneConsignmentTogetherStoreOneRow) {
    constexpr int kPcs = 4;
    TestStation station;
    const db::DateTime ndDate = db::DateTime::date(2025, 3, 12);
    station.openMonth()->execute(
        "INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, RunsheetPrintStatus) "
        "VALUES (?, 5012, 3, 'MAA', 123456, 1)",
        {ndDate});
    const std::filesystem::path folder = station.folders().tempDir() / "pcs";
    auto fileOf = [&](int pc) { return folder / ("pc-" + std::to_string(pc) + ".stored"); };
    const db::ServerSettings settings = station.settings();
    const auto failures = RunOnPcs(kPcs, folder, [&](int pc) {
        auto month = db::Connection::open(settings, kTestMonth, std::chrono::seconds(60));
        // The rows differ only in referenceNo (100240 to 100243) and createUser (PC0 to PC3), so a
        // duplicate has to be found by the other fields, not by its number.
        ReminderRow row{.referenceNo = 100240 + pc,
                        .ndDate = ndDate,
                        .consignNo = 123456,
                        .destination = "CHENNAI",
                        .branchCode = "MO",
                        .bookingDate = db::DateTime::date(2025, 3, 11),
                        .fromAddr1 = "CHENNAI",
                        .toAddr1 = "ORVANTA",
                        .reasonCode = "DL",
                        .status = "Remainder",
                        .remainderNo = 1,
                        .createUser = "PC" + std::to_string(pc)};
        // 5012 and 3 are the number and serial of the runsheet line inserted above. The user is
        // taken from the row so that the last query can compare the two.
        const nondelivery::MarkedLine line{5012, 3, row.createUser, db::DateTime::dateTime(2025, 3, 12, 10, 0, 0)};
        std::ofstream file(fileOf(pc));
        file << (StoreReminder(*month, row, line) == ReminderStored::Stored ? "stored" : "refused") << '\n';
        if (!file.flush()) throw std::runtime_error("the outcome could not be written down");
    });
    ASSERT_TRUE(failures.empty()) << ::testing::PrintToString(failures);

    int stored = 0;
    for (int pc = 0; pc < kPcs; ++pc) {
        std::ifstream file(fileOf(pc));
        std::string outcome;
        ASSERT_TRUE(file >> outcome) << "pc " << pc;
        stored += outcome == "stored";
    }
    EXPECT_EQ(stored, 1);
    auto month = station.openMonth();
    // This count also supports the next query, which joins two tables without a condition and
    // gives a single answer only while both hold one row.
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM tab_NonDelivery").field(0).asInteger(), 1);
    // The line carries the mark of the PC whose row was stored.
    EXPECT_EQ(month->query("SELECT r.CreateUser = d.ModiUser FROM tab_NonDelivery r, RunsheetDetails d")
                  .field(0)
                  .asBool(),
              true);
}

} // namespace
} // namespace despatchly::testing
