// The waits of a PostgreSQL session, set short here: a statement waits for
// another session's lock only as long as its session allows, then is told
// so in the station's words with its transaction undone; a session left
// idle inside its transaction (a PC gone away in the middle of a save) is
// ended by the server, which gives up its locks.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "support/scratch_folders.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace despatchly::db {
namespace {

class SessionWaitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (station.engine() != Engine::Postgres) GTEST_SKIP() << "a database server's sessions";
        waits.set("DESPATCHLY_LOCK_TIMEOUT_MS", "300");
        waits.set("DESPATCHLY_IDLE_IN_TRANSACTION_TIMEOUT_MS", "1000");
        pc1 = station.openMonth();
        pc2 = station.openMonth();
        pc1->execute("CREATE TABLE Counter (Id INTEGER PRIMARY KEY, LastNo INTEGER)");
        pc1->execute("CREATE TABLE Saved (Id INTEGER PRIMARY KEY)");
        pc1->execute("INSERT INTO Counter (Id, LastNo) VALUES (1, 0), (2, 0)");
    }
    long long lastNo(Connection& c, int id) {
        return c.query("SELECT LastNo FROM Counter WHERE Id = ?", {id}).field(0).asInteger();
    }
    long long saved(Connection& c) { return c.query("SELECT COUNT(*) FROM Saved").field(0).asInteger(); }
    // The second PC's save: a row, then the next number of counter `id`.
    void save(int id) {
        Transaction transaction(*pc2);
        pc2->execute("INSERT INTO Saved (Id) VALUES (?)", {id});
        pc2->execute("UPDATE Counter SET LastNo = LastNo + 1 WHERE Id = ?", {id});
        transaction.commit();
    }

    testing::ScopedEnv waits;
    testing::TestStation station;
    std::unique_ptr<Connection> pc1, pc2;
};

TEST_F(SessionWaitsTest, AWaitForAnotherSessionsLockIsToldAndUndoesTheWork) {
    Transaction holding(*pc1);
    pc1->execute("UPDATE Counter SET LastNo = LastNo + 1 WHERE Id = 1");
    try {
        save(1);
        ADD_FAILURE() << "the save went through a lock another session holds";
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), DbError::Code::LockTimeout);
        EXPECT_STREQ(error.what(), kLockWaitTooLong);
    }
    EXPECT_EQ(saved(*pc2), 0) << "nothing half saved";
    save(2);  // the session goes on: a save that needs no held lock is made
    EXPECT_EQ(lastNo(*pc2, 2), 1);
    holding.commit();
    EXPECT_EQ(lastNo(*pc2, 1), 1);
}

TEST_F(SessionWaitsTest, ASessionIdleInsideItsTransactionIsEndedAndGivesUpItsLocks) {
    Transaction left(*pc1);
    pc1->execute("UPDATE Counter SET LastNo = LastNo + 1 WHERE Id = 1");
    // Told to try again until the server has ended the session left idle;
    // a minute is far more than it takes.
    const auto start = std::chrono::steady_clock::now();
    bool made = false;
    while (!made && std::chrono::steady_clock::now() - start < std::chrono::minutes(1)) {
        try {
            save(1);
            made = true;
        } catch (const DbError& error) {
            ASSERT_EQ(error.code(), DbError::Code::LockTimeout) << error.what();
        }
    }
    ASSERT_TRUE(made);
    EXPECT_EQ(lastNo(*pc2, 1), 1) << "the ended session's number undone, the save's made";
    EXPECT_EQ(saved(*pc2), 1);
    try {
        pc1->execute("UPDATE Counter SET LastNo = LastNo + 1 WHERE Id = 1");
        ADD_FAILURE() << "the ended session's transaction went on";
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), DbError::Code::ConnectionLost) << error.what();
    }
}

} // namespace
} // namespace despatchly::db
