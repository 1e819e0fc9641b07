/*
 * Checks that the numbers given out by the server routines stay distinct and without gaps when
 * several processes draw at the same time. Each test builds its own station, describes one draw as
 * a Draw, lets drawOnEightPcs run it in the processes and passes the merged result to
 * expectEachNumberOnce. The processes hand their numbers back through one text file each, which
 * the parent reads once RunOnPcs has returned.
 */
#include "platform/db/command.h"
#include "routine_calls.h"
#include "server/database_names.h"
#include "support/pc_processes.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>

namespace despatchly::server {
namespace {

constexpr int kProcesses = 8;
constexpr int kNumbersEach = 500;
// Both the start of the ranges and the first number expected: 8 processes with 500 draws each must
// give 100001 to 104000.
constexpr int kFirst = 100001;

// Draws one number on a PC's own monthly connection; pc counts from 0.
using Draw = std::function<long long(db::Connection& month, int pc, int call)>;

// Eight processes draw at once, as eight PCs of the station would, each on
// its own connection, writing its numbers down; every number drawn, in no
// particular order.
std::multiset<long long> drawOnEightPcs(const testing::TestStation& station, const Draw& draw, int each) {
    const std::filesystem::path folder = station.folders().tempDir() / "pcs";
    auto numbersFile = [&](int pc) { return folder / ("pc-" + std::to_string(pc) + ".numbers"); };
    const db::ServerSettings settings = station.settings();
    const auto failures = testing::RunOnPcs(kProcesses, folder, [&](int pc) {
        // Opened inside the callback, so the connection belongs to the process that draws on it.
        auto month = db::Connection::open(settings, testing::kTestMonth, kMonthConnectionTimeout);
        std::ofstream file(numbersFile(pc));
        for (int i = 0; i < each; ++i)
            file << draw(*month, pc, i) << '\n';
        // A stream reports a failed write only through its state. Without this check, numbers that
        // never reached the disk would pass for numbers the series had lost.
        if (!file.flush())
            throw std::runtime_error("the numbers drawn could not be written down");
    });
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);

    std::multiset<long long> numbers;
    for (int pc = 0; pc < kProcesses; ++pc) {
        std::ifstream file(numbersFile(pc));
        // A missing or short file ends the loop early without an error; the shortfall shows in the
        // count the caller checks.
        for (long long n; file >> n;)
            numbers.insert(n);
    }
    return numbers;
}

// Every number drawn once, none lost: exactly first .. first + count - 1.
void expectEachNumberOnce(const std::multiset<long long>& numbers, long long first, std::size_t count) {
    // The set drops repeats that the multiset keeps, so a difference in size means a duplicate.
    // With the right count of distinct numbers, the right first and last leave no room for a gap.
    std::set<long long> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers.size(), count);
    EXPECT_EQ(distinct.size(), numbers.size()) << "a number was handed out twice";
    // The set must have an element before begin and rbegin are dereferenced.
    ASSERT_FALSE(distinct.empty());
    EXPECT_EQ(*distinct.begin(), first);
    EXPECT_EQ(*distinct.rbegin(), first + (long long)count - 1) << "a number was lost";
}

TEST(NumberSeriesConcurrency, EightProcessesDrawDistinctNumbersWithNoneLost) {
    testing::TestStation station;
    station.openAdmin()->execute(
        "INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) VALUES (?, ?, ?, ?)",
        {"MO", "HOTC-MANIFEST", kFirst, 999999});
    Draw draw = [](db::Connection& month, int, int) {
        db::Command command(month, "VERURORAZIRIRE..sp_Auto_LASER_INVOICENO");
        command.addInput("Branch", db::Value::Kind::Text, "MO")
            .addInput("Series", db::Value::Kind::Text, "HOTC-MANIFEST");
        return (long long)command.execute().field(0).asInteger();
    };
    expectEachNumberOnce(drawOnEightPcs(station, draw, kNumbersEach), kFirst, kProcesses * kNumbersEach);
}

TEST(NumberSeriesConcurrency, EightPcsSavingRunsheetsGetDistinctRunsheetNumbers) {
    constexpr int kRunsheetsEach = 100;
    testing::TestStation station;
    Draw draw = [](db::Connection& month, int pc, int call) {
        testing::RunsheetCall runsheet;
        runsheet.machine = "PC-" + std::to_string(pc);
        // The routine gives no number without a pending line of the machine, so each draw first
        // stores one. The consignment numbers differ between processes while call stays below
        // 10000: process 2 stores 20005 on its call 5.
        testing::addPendingLine(month, runsheet, pc * 10000 + call);
        return (long long)testing::callRunsheetMaster(month, runsheet, kFirst, 999999);
    };
    expectEachNumberOnce(drawOnEightPcs(station, draw, kRunsheetsEach), kFirst, kProcesses * kRunsheetsEach);
    auto month = station.openMonth();
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM RunsheetMaster").field(0).asInteger(), kProcesses * kRunsheetsEach);
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0").field(0).asInteger(), 0);
}

TEST(NumberSeriesConcurrency, EightPcsDrawDistinctReferenceNumbers) {
    constexpr int kReferencesEach = 200;
    testing::TestStation station;
    station.openAdmin()->execute("INSERT INTO ReferenceNoMaster (ReferenceStartNo, ReferenceEndNo) VALUES (?, ?)",
                                 {kFirst, 999999});
    const db::ServerSettings settings = station.settings();
    Draw draw = [settings](db::Connection& month, int, int) {
        // Static, so a process opens this connection on its first draw and keeps it for the later
        // ones.
        static std::unique_ptr<db::Connection> admin =
            db::Connection::open(settings, settings.adminDatabase, kAdminConnectionTimeout);
        return (long long)testing::callNextReferenceNo(*admin, month);
    };
    expectEachNumberOnce(drawOnEightPcs(station, draw, kReferencesEach), kFirst, kProcesses * kReferencesEach);
}

} // namespace
} // namespace despatchly::server
