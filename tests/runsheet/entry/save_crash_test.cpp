// The scanner run sheet's save killed at each write to the monthly file and
// to the administration file in turn, then the program started again: no
// run sheet number is ever handed out twice, the next save works, every
// stored line is still there, saved or pending, and both files are whole.
// The day before holds run sheets under the same numbers, which no save
// counts or closes.

#include "platform/db/write_fault.h"
#include "runsheet/entry/scanner_save.h"
#include "server/database_names.h"
#include "support/crash_child.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace despatchly::runsheet {
namespace {

// Far more writes than one save makes: the last round's save finishes.
constexpr int kMostWrites = 80;
constexpr int kLinesEach = 3;
const db::DateTime kDay = db::DateTime::date(2025, 1, 15);
const PendingOwner kOwner{"PC-1", "Scanner", kDay};
const db::DateTime kDayBefore = db::DateTime::date(2025, 1, 14);
constexpr std::int64_t kFirstNumber = 7001;

ScannerSaveRequest SaveRequest() {
    ScannerSaveRequest request;
    request.owner = kOwner;
    request.user = "USER";
    request.created = kDay;
    request.contactName = "RAMU";
    return request;
}

class RunsheetSaveCrash : public ::testing::Test {
protected:
    // The test's own connection, opened again after each killed save, as
    // the program started again would.
    db::Connection& month() {
        if (!month_)
            month_ = station.openMonth();
        return *month_;
    }
    // Closed before a child starts, so the child shares no open file with it.
    void closeMonth() { month_.reset(); }

    std::int64_t value(const std::string& sql, const db::Params& params = {}) {
        db::Recordset r = month().query(sql, params);
        return r.eof() || r.field(0).isNull() ? 0 : r.field(0).asInteger();
    }
    // The headers of the day of the saves.
    std::set<std::int64_t> headers() {
        std::set<std::int64_t> numbers;
        for (db::Recordset r = month().query("SELECT RunsheetNo FROM RunsheetMaster WHERE RunsheetDate = ?", {kDay});
             !r.eof(); r.moveNext())
            numbers.insert(r.field(0).asInteger());
        return numbers;
    }
    // A hand-typed run sheet of the day before under each number the saves
    // can take, with a line of the same PC.
    void storeDayBefore() {
        db::Transaction transaction(month());
        for (std::int64_t number = kFirstNumber; number < kFirstNumber + kMostWrites; ++number) {
            month().execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, RunsheetMode, "
                            "DocumentsCount, MachineId) VALUES (?, ?, 'AR1', 'Manual', 1, 'PC-1')",
                            {number, kDayBefore});
            month().execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                            "SerialNo, RCode, RunsheetMode, RunsheetPrintStatus, MachineId) "
                            "VALUES (?, ?, 'AR1', 'ZNP', ?, 1, 'TD', 'Manual', 1, 'PC-1')",
                            {number, kDayBefore, 2000000 + number});
        }
        transaction.commit();
    }
    // The lines of a round, stored as a scan stores them, before the save.
    void storeLines(int round) {
        const int pending = static_cast<int>(value("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetPrintStatus = 0"));
        for (int i = 1; i <= kLinesEach; ++i) {
            NewPendingLine line;
            line.area = "AR1";
            line.serial = pending + i;
            line.values.origin = "ZNP";
            line.values.consignmentNo = 1000000 + round * 10 + i;
            line.values.deliveryType = i == 1 ? "NC" : "TD";
            line.values.stamp = kDay;
            InsertPendingLine(month(), kOwner, line);
            stored.push_back(line.values.consignmentNo);
        }
    }

    testing::TestStation station;
    std::unique_ptr<db::Connection> month_;
    std::vector<std::int64_t> stored;
};

TEST_F(RunsheetSaveCrash, AKilledSaveNeverHandsItsNumberOutAgain) {
    ASSERT_EQ(station.engine(), db::Engine::Sqlite);
    {
        auto admin = station.openAdmin();
        admin->execute("INSERT INTO RunsheetNoMaster (RunsheetStartNo, RunsheetEndno) VALUES (?, 7999)",
                       {kFirstNumber});
        month().execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
                       "VALUES ('AR1', 'MG ROAD', 'ZNP', 1, 1)");
        storeDayBefore();
    }
    const std::filesystem::path out = station.folders().tempDir() / "saved";
    int unusedNumbers = 0, finishedLater = 0, nth = 1;
    for (;; ++nth) {
        ASSERT_LE(nth, kMostWrites) << "the save never finished";
        SCOPED_TRACE("killed at write " + std::to_string(nth));
        storeLines(nth);
        const std::set<std::int64_t> before = headers();
        const std::int64_t counterBefore = value("SELECT LastRunsheetNo FROM VERURORAZIRIRE..RunsheetNoCounter");
        closeMonth();
        const testing::ChildEnd end = testing::RunInChild(station.folders().tempDir(), [&] {
            const db::ServerSettings& s = station.settings();
            auto month = db::Connection::open(s, testing::kTestMonth, server::kMonthConnectionTimeout);
            auto admin = db::Connection::open(s, s.adminDatabase, server::kAdminConnectionTimeout);
            db::EndProcessAtWrite(nth);
            const ScannerSaveResult result = SaveScannerRunsheet(*month, *admin, SaveRequest());
            // Saved and told: what the files do after that is no longer
            // part of the save.
            db::EndProcessAtWrite(0);
            std::ofstream(out) << result.runsheetNo;
        });

        // The program started again.
        EXPECT_EQ(testing::IntegrityOf(month()), "ok") << "both files whole";
        const std::set<std::int64_t> after = headers();
        const std::int64_t counter = value("SELECT LastRunsheetNo FROM VERURORAZIRIRE..RunsheetNoCounter");
        EXPECT_GE(counter, after.empty() ? 0 : *after.rbegin()) << "the counter is behind a stored header";
        EXPECT_EQ(value("SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetDate = ?", {kDay}),
                  std::int64_t(after.size()));
        if (counter > counterBefore && after.size() == before.size())
            ++unusedNumbers;
        for (std::int64_t consignment : stored)
            EXPECT_EQ(value("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = ?", {consignment}), 1)
                << consignment;
        const std::int64_t unfinished =
            value("SELECT MIN(RunsheetNo) FROM RunsheetDetails WHERE RunsheetNo <> 0 AND RunsheetPrintStatus = 0");

        // The next save works: under a number no header had, or finishing
        // the run sheet the killed save had numbered.
        if (end == testing::ChildEnd::Crashed) {
            auto admin = station.openAdmin();
            const ScannerSaveResult next = SaveScannerRunsheet(month(), *admin, SaveRequest());
            ASSERT_EQ(next.outcome, ScannerSaveResult::Outcome::Saved);
            if (unfinished != 0) {
                EXPECT_EQ(next.runsheetNo, unfinished);
                ++finishedLater;
            } else {
                EXPECT_EQ(after.count(next.runsheetNo), 0u) << "number " << next.runsheetNo << " handed out again";
                EXPECT_GT(next.runsheetNo, counter);
            }
        } else {
            std::int64_t number = 0;
            std::ifstream(out) >> number;
            EXPECT_EQ(before.count(number), 0u) << "number " << number << " handed out again";
            EXPECT_GT(number, counterBefore);
            EXPECT_EQ(unfinished, 0);
        }
        EXPECT_EQ(value("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetPrintStatus = 0"), 0) << "all saved";
        EXPECT_EQ(value("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0"), 0);
        EXPECT_EQ(value("SELECT COUNT(*) FROM RunsheetDetails d WHERE NOT EXISTS (SELECT 1 FROM RunsheetMaster m "
                        "WHERE m.RunsheetNo = d.RunsheetNo AND m.RunsheetDate = d.RunsheetDate)"),
                  0)
            << "every line under a header";
        EXPECT_EQ(value("SELECT COUNT(*) FROM RunsheetMaster m WHERE DocumentsCount <> (SELECT COUNT(*) FROM "
                        "RunsheetDetails d WHERE d.RunsheetNo = m.RunsheetNo AND d.RunsheetDate = m.RunsheetDate)"),
                  0)
            << "every header counts its lines";
        if (end == testing::ChildEnd::Finished)
            break;
    }
    // The killed saves landed everywhere: before the number, between the
    // number and the header (an unused number), between the numbered lines
    // and their closing (finished by the next save).
    RecordProperty("writes_of_a_save", nth - 1);
    RecordProperty("unused_numbers", unusedNumbers);
    RecordProperty("saves_finished_later", finishedLater);
    EXPECT_GT(nth, 5);
    EXPECT_GT(unusedNumbers, 0);
    EXPECT_GT(finishedLater, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RunsheetDetails WHERE ReasonCode = 'NC' AND DeliveryStatus = 'N'"),
              std::int64_t(nth)) << "every run sheet closed its lines of another delivery type";
}

} // namespace
} // namespace despatchly::runsheet
