// Two PCs scanning the same documents into one date and branch at once,
// each in a process of its own, on the local manifest, the local misroute
// register and the pending documents: serials 1..n, no document stored
// twice.

#include "local/local_manifest_lines.h"
#include "pending/pending_documents.h"
#include "server/database_names.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace despatchly::local {
namespace {

constexpr int kPcs = 2;
constexpr int kDocuments = 120;
const db::DateTime kDay = db::DateTime::date(2024, 3, 7);

// A register the PCs scan into: how one document is stored, and where the
// stored ones are read back.
struct Register {
    const char* name;
    std::function<void(db::Connection&, long long number, const std::string& pc)> store;
    std::string table;
    std::string dateColumn;
};

void storeLine(const LineTable& table, db::Connection& month, long long number, const std::string& pc) {
    const LocalManifestLine line{kDay, "ABC", number, "B01", 0.25, "", "Normal", ""};
    AddLocalLine(table, month, line, pc, "OPER", kDay);
}

const Register kRegisters[] = {
    {"Manifest", [](db::Connection& m, long long n, const std::string& pc) { storeLine(kManifestLines, m, n, pc); },
     "Run_LocalManifest", "ManifestDate"},
    {"Misroute", [](db::Connection& m, long long n, const std::string& pc) { storeLine(kMisrouteLines, m, n, pc); },
     "Run_LocalMisroute", "ManifestDate"},
    {"Pending",
     [](db::Connection& m, long long n, const std::string& pc) {
         pending::AddDocument({"PendingDoc"}, m, kDay, {0, "ABC", n, "B01", ""}, pc, "OPER");
     },
     "PendingDoc", "PendingDate"},
};

// One PC: scans every document once, in its own order; a document the
// other PC stored first is refused.
int scanAll(const Register& target, const db::ServerSettings& settings, int readyFd, const std::string& errorFile, int pc) {
    char go;
    if (::read(readyFd, &go, 1) < 0)
        return 3;
    try {
        auto month = db::Connection::open(settings, testing::kTestMonth, server::kMonthConnectionTimeout);
        for (int i = 0; i < kDocuments; ++i) {
            const int document = pc == 0 ? i : kDocuments - 1 - i;
            target.store(*month, 500 + document, "PC-" + std::to_string(pc));
        }
        return 0;
    } catch (const std::exception& e) {
        std::ofstream(errorFile) << e.what();
        return 1;
    }
}

class TwoPcScan : public ::testing::TestWithParam<const Register*> {};

TEST_P(TwoPcScan, SerialsRunOneToNAndNoDocumentStandsTwice) {
    const Register& target = *GetParam();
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
            ::_exit(scanAll(target, station.settings(), ready[0], errorFile(pc), pc));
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
    for (db::Recordset rows = month->query("SELECT SerialNo, ConsignmentNo FROM " + target.table + " WHERE " +
                                               target.dateColumn + " = ? AND BranchCode = 'B01' ORDER BY SerialNo",
                                           {kDay});
         !rows.eof(); rows.moveNext(), ++expected) {
        EXPECT_EQ(rows.field(0).asInteger(), expected);
        EXPECT_TRUE(documents.insert(rows.field(1).asInteger()).second) << rows.field(1).asInteger();
    }
    EXPECT_EQ(documents.size(), std::size_t(kDocuments));
}

INSTANTIATE_TEST_SUITE_P(Registers, TwoPcScan, ::testing::Values(&kRegisters[0], &kRegisters[1], &kRegisters[2]),
                         [](const auto& info) { return std::string(info.param->name); });

} // namespace
} // namespace despatchly::local
