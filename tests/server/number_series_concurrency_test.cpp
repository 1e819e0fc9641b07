#include "platform/db/command.h"
#include "server/database_names.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace despatchly::server {
namespace {

constexpr int kProcesses = 8;
constexpr int kNumbersEach = 500;
constexpr int kFirst = 100001;

// One PC of the station: its own connection, drawing numbers one call at a
// time and writing them down. Runs in a child process; reports by exit code.
int drawNumbers(const db::ServerSettings& settings, int readyFd, const std::string& out) {
    char go;
    if (::read(readyFd, &go, 1) < 0)
        return 3;
    try {
        auto month = db::Connection::open(settings, testing::kTestMonth, kMonthConnectionTimeout);
        std::ofstream file(out);
        for (int i = 0; i < kNumbersEach; ++i) {
            db::Command command(*month, "VERURORAZIRIRE..sp_Auto_LASER_INVOICENO");
            command.addInput("Branch", db::Value::Kind::Text, "MO")
                .addInput("Series", db::Value::Kind::Text, "HOTC-MANIFEST");
            file << command.execute().field(0).asInteger() << '\n';
        }
        return file.good() ? 0 : 2;
    } catch (const std::exception& e) {
        std::ofstream(out + ".error") << e.what();
        return 1;
    }
}

TEST(NumberSeriesConcurrency, EightProcessesDrawDistinctNumbersWithNoneLost) {
    testing::TestStation station;
    station.openAdmin()->execute(
        "INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) VALUES (?, ?, ?, ?)",
        {"MO", "HOTC-MANIFEST", kFirst, 999999});

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::vector<pid_t> children;
    auto outFile = [&](int i) { return (station.folders().tempDir() / ("pc-" + std::to_string(i))).string(); };
    for (int i = 0; i < kProcesses; ++i) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[1]);
            ::_exit(drawNumbers(station.settings(), ready[0], outFile(i)));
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
    std::set<long long> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers.size(), std::size_t(kProcesses * kNumbersEach));
    EXPECT_EQ(distinct.size(), numbers.size()) << "a number was handed out twice";
    ASSERT_FALSE(distinct.empty());
    EXPECT_EQ(*distinct.begin(), kFirst);
    EXPECT_EQ(*distinct.rbegin(), kFirst + kProcesses * kNumbersEach - 1) << "a number was lost";
}

} // namespace
} // namespace despatchly::server
