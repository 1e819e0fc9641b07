// Two PCs scanning the same documents into one date and branch at once,
// each in a process of its own, on the local manifest and on the local
// misroute register: serials 1..n, no document stored twice.

#include "local/local_manifest_lines.h"
#include "server/database_names.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace despatchly::local {
namespace {

constexpr int kPcs = 2;
constexpr int kDocuments = 120;
const db::DateTime kDay = db::DateTime::date(2024, 3, 7);

// One PC: scans every document once, in its own order; a document the
// other PC stored first is refused.
int scanAll(const LineTable& table, const db::ServerSettings& settings, int readyFd, const std::string& errorFile, int pc) {
    char go;
    if (::read(readyFd, &go, 1) < 0)
        return 3;
    try {
        auto month = db::Connection::open(settings, testing::kTestMonth, server::kMonthConnectionTimeout);
        for (int i = 0; i < kDocuments; ++i) {
            const int document = pc == 0 ? i : kDocuments - 1 - i;
            const LocalManifestLine line{kDay, "ABC", 500 + document, "B01", 0.25, "", "Normal", ""};
            AddLocalLine(table, *month, line, "PC-" + std::to_string(pc), "OPER", kDay);
        }
        return 0;
    } catch (const std::exception& e) {
        std::ofstream(errorFile) << e.what();
        return 1;
    }
}

class TwoPcScan : public ::testing::TestWithParam<const LineTable*> {};

TEST_P(TwoPcScan, SerialsRunOneToNAndNoDocumentStandsTwice) {
    const LineTable& table = *GetParam();
    testing::TestStation station;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    auto errorFile = [&](int pc) { return (station.folders().tempDir() / ("pc-" + std::to_string(pc))).string(); };
    std::vector<pid_t> children;
    for (int pc = 0; pc < kPcs; ++pc) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[1]);
            ::_exit(scanAll(table, station.settings(), ready[0], errorFile(pc), pc));
        }
        children.push_back(pid);
    }
    ::close(ready[0]);
    ::close(ready[1]);  // both PCs start at once
    for (int pc = 0; pc < kPcs; ++pc) {
        int status = 0;
        ::waitpid(children[pc], &status, 0);
        std::ifstream error(errorFile(pc));
        const std::string message((std::istreambuf_iterator<char>(error)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "PC " << pc << ": " << message;
    }

    auto month = station.openMonth();
    std::set<long long> documents;
    int expected = 1;
    for (db::Recordset rows = month->query("SELECT SerialNo, ConsignmentNo FROM " + std::string(table.name) +
                                               " WHERE ManifestDate = ? AND BranchCode = 'B01' ORDER BY SerialNo",
                                           {kDay});
         !rows.eof(); rows.moveNext(), ++expected) {
        EXPECT_EQ(rows.field(0).asInteger(), expected);
        EXPECT_TRUE(documents.insert(rows.field(1).asInteger()).second) << rows.field(1).asInteger();
    }
    EXPECT_EQ(documents.size(), std::size_t(kDocuments));
}

INSTANTIATE_TEST_SUITE_P(Registers, TwoPcScan, ::testing::Values(&kManifestLines, &kMisrouteLines),
                         [](const auto& info) { return info.param->misroute ? "Misroute" : "Manifest"; });

} // namespace
} // namespace despatchly::local
