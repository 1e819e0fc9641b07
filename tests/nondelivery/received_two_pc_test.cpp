// Two PCs receiving the same documents for one branch and date at once,
// each in a process of its own: the serials run 1..n and no document
// stands twice.

#include "nondelivery/non_del_received_store.h"
#include "server/database_names.h"
#include "support/pc_processes.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <set>

namespace despatchly::nondelivery {
namespace {

constexpr int kPcs = 2;
constexpr int kDocuments = 80;
const db::DateTime kDay = db::DateTime::date(2024, 3, 7);

TEST(TwoPcsReceiving, SerialsRunOneToNAndNoDocumentStandsTwice) {
    testing::TestStation station;
    const db::ServerSettings settings = station.settings();
    // Returns when the processes are done; what went wrong in them comes back as `failures`.
    const auto failures = testing::RunOnPcs(kPcs, station.folders().tempDir() / "pcs", [&](int pc) {
        // Opened inside the callback, so each process has a connection of its own.
        auto month = db::Connection::open(settings, testing::kTestMonth, server::kMonthConnectionTimeout);
        for (int i = 0; i < kDocuments; ++i) {
            // One process climbs from 500 to 579 while the other descends from 579 to 500. Both
            // offer every document, and they compete for serials all the way.
            const int document = pc == 0 ? i : kDocuments - 1 - i;
            ReceivedDocument received;
            received.date = kDay;
            received.branch = "B01";
            received.origin = "ABC";
            received.consignmentNo = 500 + document;
            received.receivedBy = "CLERK";
            received.status = "To Branch";
            AddReceivedDocument(*month, received, "PC-" + std::to_string(pc), "OPER");
        }
    });
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);

    auto month = station.openMonth();
    std::set<long long> documents;
    int expected = 1;
    for (db::Recordset rows = month->query("SELECT SerialNo, ConsignmentNo FROM Run_NonDel_Received_Details "
                                           "WHERE Received_Date = ? AND BranchCode = 'B01' ORDER BY SerialNo",
                                           {kDay});
         !rows.eof(); rows.moveNext(), ++expected) {
        // `expected` rises by one per row, so a gap or a repeated serial fails here.
        EXPECT_EQ(rows.field(0).asInteger(), expected);
        // The insert reports false for a number already in the set, which is how a document stored
        // twice shows.
        EXPECT_TRUE(documents.insert(rows.field(1).asInteger()).second) << rows.field(1).asInteger();
    }
    // The 160 calls must leave all 80 documents; without this check a lost one could pass, since
    // the serials might still run without a gap.
    EXPECT_EQ(documents.size(), std::size_t(kDocuments));
}

} // namespace
} // namespace despatchly::nondelivery
