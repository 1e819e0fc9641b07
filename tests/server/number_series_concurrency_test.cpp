#include "platform/db/command.h"
#include "routine_calls.h"
#include "server/database_names.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace despatchly::server {
namespace {

constexpr int kProcesses = 8;
constexpr int kNumbersEach = 500;
constexpr int kFirst = 100001;

// Draws one number on a PC's own monthly connection; pc counts from 0.
using Draw = std::function<long long(db::Connection& month, int pc, int call)>;

// One PC of the station: its own connection, drawing numbers one call at a
// time and writing them down. Runs in a child process; reports by exit code.
int drawNumbers(const db::ServerSettings& settings, int readyFd, const std::string& out, const Draw& draw, int pc,
                int count) {
    char go;
    if (::read(readyFd, &go, 1) < 0)
        return 3;
    try {
        auto month = db::Connection::open(settings, testing::kTestMonth, kMonthConnectionTimeout);
        std::ofstream file(out);
        for (int i = 0; i < count; ++i)
            file << draw(*month, pc, i) << '\n';
        return file.good() ? 0 : 2;
    } catch (const std::exception& e) {
        std::ofstream(out + ".error") << e.what();
        return 1;
    }
}

// Eight processes draw at once, as eight PCs of the station would; every
// number drawn, in no particular order.
std::multiset<long long> drawOnEightPcs(const testing::TestStation& station, const Draw& draw, int each) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    std::vector<pid_t> children;
    auto outFile = [&](int i) { return (station.folders().tempDir() / ("pc-" + std::to_string(i))).string(); };
    for (int i = 0; i < kProcesses; ++i) {
        pid_t pid = ::fork();
        EXPECT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[1]);
            ::_exit(drawNumbers(station.settings(), ready[0], outFile(i), draw, i, each));
        }
        children.push_back(pid);
    }
    // Closing the pipe starts every process at once.
    ::close(ready[0]);
    ::close(ready[1]);

    for (std::size_t i = 0; i < children.size(); ++i) {
        int status = 0;
        ::waitpid(children[i], &status, 0);
        std::ifstream error(outFile(int(i)) + ".error");
        std::string message((std::istreambuf_iterator<char>(error)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "process " << i << ": " << message;
    }

    std::multiset<long long> numbers;
    for (int i = 0; i < kProcesses; ++i) {
        std::ifstream file(outFile(i));
        for (long long n; file >> n;)
            numbers.insert(n);
    }
    return numbers;
}

// Every number drawn once, none lost: exactly first .. first + count - 1.
void expectEachNumberOnce(const std::multiset<long long>& numbers, long long first, std::size_t count) {
    std::set<long long> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers.size(), count);
    EXPECT_EQ(distinct.size(), numbers.size()) << "a number was handed out twice";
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
        static std::unique_ptr<db::Connection> admin =
            db::Connection::open(settings, settings.adminDatabase, kAdminConnectionTimeout);
        return (long long)testing::callNextReferenceNo(*admin, month);
    };
    expectEachNumberOnce(drawOnEightPcs(station, draw, kReferencesEach), kFirst, kProcesses * kReferencesEach);
}

} // namespace
} // namespace despatchly::server
