// Two PCs meeting on one pending document: both delete the row they see at
// serial 1 at the same moment; a PC whose list is older than another PC's
// delete deletes or edits it again. The document goes once, is logged once,
// and the document that moved up to its serial stays as it was.

#include "common/shared_state.h"
#include "pending/pending_documents.h"
#include "server/database_names.h"
#include "support/pc_processes.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace despatchly::pending {
namespace {

const db::DateTime kDeleteDay = db::DateTime::date(2024, 3, 7);
const DocumentTable kPendingTable{"PendingDoc"};
// The document both PCs' lists show at serial 1.
const PendingDocument kFirst{1, "ABC", 501, "B01", ""};

class PendingTwoPcs : public ::testing::Test {
protected:
    PendingTwoPcs() {
        auto month = station.openMonth();
        for (long long number : {501, 502, 503})
            AddDocument(kPendingTable, *month, kDeleteDay, {0, "ABC", number, "B01", ""}, "PC-1", "OPER");
    }
    // What is left, as "serial number", and the log rows of the first document.
    void expectOneDeletion() {
        auto month = station.openMonth();
        std::vector<std::string> left;
        for (db::Recordset r = month->query("SELECT SerialNo, ConsignmentNo FROM PendingDoc WHERE PendingDate = ? "
                                            "AND BranchCode = 'B01' ORDER BY SerialNo",
                                            {kDeleteDay});
             !r.eof(); r.moveNext())
            left.push_back(r.field(0).asText() + " " + r.field(1).asText());
        EXPECT_EQ(left, (std::vector<std::string>{"1 502", "2 503"}));
        EXPECT_EQ(month->query("SELECT COUNT(*) FROM tab_Deleted WHERE ConsignmentNo = 501").field(0).asInteger(), 1);
        EXPECT_EQ(month->query("SELECT COUNT(*) FROM tab_Deleted").field(0).asInteger(), 1);
    }
    testing::TestStation station;
};

TEST_F(PendingTwoPcs, BothDeletingTheSameDocumentAtOnceDeleteItOnce) {
    const db::ServerSettings settings = station.settings();
    const auto failures = testing::RunOnPcs(2, station.folders().tempDir() / "pcs", [&](int pc) {
        common::gMainConnection =
            db::Connection::open(settings, testing::kTestMonth, server::kMonthConnectionTimeout);
        common::gMachineId = "PC-" + std::to_string(pc);
        DeleteDocument(kPendingTable, *common::gMainConnection, kDeleteDay, kFirst, "Pending Documents Entry ");
    });
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    expectOneDeletion();
}

TEST_F(PendingTwoPcs, ADeleteFromAListOlderThanAnotherPcsDeleteLeavesTheNextDocument) {
    auto first = station.openMonth();
    common::gMainConnection = station.openMonth();
    DeleteDocument(kPendingTable, *common::gMainConnection, kDeleteDay, kFirst, "Pending Documents Entry ");
    // The other PC's list still shows 501 at serial 1.
    std::swap(common::gMainConnection, first);
    DeleteDocument(kPendingTable, *common::gMainConnection, kDeleteDay, kFirst, "Pending Documents Entry ");
    common::gMainConnection.reset();
    first.reset();
    expectOneDeletion();
}

TEST_F(PendingTwoPcs, AnEditFromAListOlderThanAnotherPcsDeleteChangesNothing) {
    auto first = station.openMonth();
    common::gMainConnection = station.openMonth();
    DeleteDocument(kPendingTable, *common::gMainConnection, kDeleteDay, kFirst, "Pending Documents Entry ");
    EXPECT_FALSE(EditDocument(kPendingTable, *first, kDeleteDay, kFirst, {0, "ABC", 509, "B01", "LATE"}, true,
                              "OPER"));
    common::gMainConnection.reset();
    first.reset();
    expectOneDeletion();
}

// Another PC turns serial 2 into the same number under another origin and
// deletes serial 1, so that document moves up to serial 1: the stale edit of
// serial 1 finds its own document gone and leaves the other one as it is.
TEST_F(PendingTwoPcs, AnEditFromAnOlderListLeavesTheSameNumberOfAnotherOriginThatMovedUp) {
    auto first = station.openMonth();
    common::gMainConnection = station.openMonth();
    ASSERT_TRUE(EditDocument(kPendingTable, *common::gMainConnection, kDeleteDay, {2, "ABC", 502, "B01", ""},
                             {0, "XYZ", 501, "B01", "OTHER"}, true, "OPER"));
    DeleteDocument(kPendingTable, *common::gMainConnection, kDeleteDay, kFirst, "Pending Documents Entry ");
    EXPECT_FALSE(EditDocument(kPendingTable, *first, kDeleteDay, kFirst, {0, "ABC", 509, "B01", "LATE"}, true,
                              "OPER"));
    common::gMainConnection.reset();
    std::vector<std::string> left;
    for (db::Recordset r = first->query("SELECT SerialNo, Origin, ConsignmentNo, Remarks FROM PendingDoc "
                                        "WHERE PendingDate = ? ORDER BY SerialNo",
                                        {kDeleteDay});
         !r.eof(); r.moveNext())
        left.push_back(r.field(0).asText() + " " + r.field(1).asText() + " " + r.field(2).asText() + " " +
                       r.field(3).asText());
    EXPECT_EQ(left, (std::vector<std::string>{"1 XYZ 501 OTHER", "2 ABC 503 "}));
}

} // namespace
} // namespace despatchly::pending
