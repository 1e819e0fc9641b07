/*
 * Checks that LogDeletedConsignment writes one row to tab_Deleted through the shared main
 * connection, combining its arguments with the machine and user held in shared state. The fixture
 * fills that state before each test and resets it afterwards, and Log reads the rows back over the
 * same connection. The tests also cover cutting long texts, taking part in the caller's
 * transaction, and the error raised when there is no connection.
 */
#include "common/deletion_log.h"
#include "common/shared_state.h"

#include "platform/db/error.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace despatchly::common {
namespace {

// Ordered by Transno so that a test writing two rows can step through them in a fixed order.
constexpr const char* kReadLog =
    "SELECT EntryDate, origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser, CreateDate FROM tab_Deleted "
    "ORDER BY Transno";

class DeletionLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        gMainConnection = station.openMonth();
        gMachineId = "STATION-PC-07";
        gUserName = "RAVI";
    }
    // TearDown runs before the fixture's members are destroyed, so the shared state is reset while
    // the station still exists.
    void TearDown() override { ResetSharedState(); }

    db::Recordset Log() { return gMainConnection->query(kReadLog); }

    testing::TestStation station;
};

TEST_F(DeletionLogTest, WritesOneRowWithTheLineTheScreenAndTheCurrentLogin) {
    // The creation time comes from the clock during the call, so it is bracketed by a reading on
    // either side instead of compared with one value.
    const db::DateTime before = db::DateTime::now();
    LogDeletedConsignment(db::DateTime::date(2025, 1, 14), "BLR", 123456789, "RunsheetNo 4501", "RunSheet Cancel");
    const db::DateTime after = db::DateTime::now();

    db::Recordset log = Log();
    ASSERT_EQ(log.recordCount(), 1u);
    EXPECT_EQ(log["EntryDate"].asDateTime().dateOnly(), db::DateTime::date(2025, 1, 14));
    EXPECT_EQ(log["origin"].asText(), "BLR");
    EXPECT_EQ(log["ConsignmentNo"].asInteger(), 123456789);
    EXPECT_EQ(log["EntryType"].asText(), "RunSheet Cancel");
    EXPECT_EQ(log["Remarks"].asText(), "RunsheetNo 4501");
    EXPECT_EQ(log["MachineId"].asText(), "STATION-PC-07");
    EXPECT_EQ(log["CreateUser"].asText(), "RAVI");
    // The PC's clock, to the second.
    const std::string created = log["CreateDate"].asDateTime().toIsoString().substr(0, 19);
    // The first 19 characters of the ISO text end at the seconds, and such texts sort in time
    // order. With fractions kept, a time stored to the whole second could seem earlier than the
    // reading taken before it.
    EXPECT_GE(created, before.toIsoString().substr(0, 19));
    EXPECT_LE(created, after.toIsoString().substr(0, 19));
}

TEST_F(DeletionLogTest, TextsLongerThanTheirColumnsAreCutNeverRefused) {
    gMachineId = "A-VERY-LONG-LINUX-HOST-NAME.EXAMPLE";
    LogDeletedConsignment(db::DateTime::date(2025, 1, 3), "MAA", 987654321,
                          "Consignment No 987654321012 of day 3", "Incoming Manifest - Scanner");
    LogDeletedConsignment(db::DateTime::date(2025, 1, 3), "MAA", 11, "", "Delivery RunSheet Entry");

    db::Recordset log = Log();
    ASSERT_EQ(log.recordCount(), 2u);
    // Remarks keeps its first 30 characters and MachineId its first 20; the cut is made at the
    // length, even in the middle of a word.
    EXPECT_EQ(log["Remarks"].asText(), "Consignment No 987654321012 of");
    EXPECT_EQ(log["MachineId"].asText(), "A-VERY-LONG-LINUX-HO");
    log.moveNext();
    EXPECT_EQ(log["Remarks"].asText(), "");
}

TEST_F(DeletionLogTest, TheRowGoesWithTheCallersTransaction) {
    gMainConnection->BeginTrans();
    LogDeletedConsignment(db::DateTime::date(2025, 1, 20), "DEL", 501, "4501", "Runsheet Entry");
    // The log call must neither commit nor end the caller's transaction, or a cancelled deletion
    // would leave its log row behind.
    EXPECT_TRUE(gMainConnection->inTransaction());
    gMainConnection->RollbackTrans();
    EXPECT_EQ(Log().recordCount(), 0u);

    gMainConnection->BeginTrans();
    LogDeletedConsignment(db::DateTime::date(2025, 1, 20), "DEL", 502, "4502", "Runsheet Entry");
    gMainConnection->CommitTrans();
    db::Recordset log = Log();
    ASSERT_EQ(log.recordCount(), 1u);
    EXPECT_EQ(log["ConsignmentNo"].asInteger(), 502);
}

TEST_F(DeletionLogTest, WithoutTheMonthlyDatabaseTheCallerIsTold) {
    // With the shared pointer empty, Log() can't be used in this test, since it dereferences the
    // same pointer. The call has to throw DbError so that a deletion can't go unlogged unnoticed.
    gMainConnection.reset();
    EXPECT_THROW(LogDeletedConsignment(db::DateTime::date(2025, 1, 20), "DEL", 1, "", "Runsheet Entry"), db::DbError);
}

} // namespace
} // namespace despatchly::common
