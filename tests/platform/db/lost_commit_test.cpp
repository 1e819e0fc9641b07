// A commit whose answer the lost connection took with it (PostgreSQL,
// through a relay that passes the commit on and withholds the answer): told
// as not known, never as unsaved, and settled by reading the work's rows
// back on the connection opened again.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/lost_commit.h"
#include "support/server_proxy.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace despatchly::db {
namespace {

class LostCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (station.engine() != Engine::Postgres) GTEST_SKIP() << "a database server's connections";
        proxy = std::make_unique<testing::ServerProxy>(station.settings().host, station.settings().port);
        ServerSettings relayed = station.settings();
        relayed.port = proxy->port();
        month = Connection::open(relayed, testing::kTestMonth, std::chrono::seconds(10));
        month->execute("CREATE TABLE Lines (Id INTEGER PRIMARY KEY)");
    }
    long long stored(long long id) {
        return station.openMonth()->query("SELECT COUNT(*) FROM Lines WHERE Id = ?", {id}).field(0).asInteger();
    }

    testing::TestStation station;
    std::unique_ptr<testing::ServerProxy> proxy;
    std::unique_ptr<Connection> month;
};

// A save of one row, its commit sent alone or with the write in one trip.
struct SaveCase {
    const char* name;
    std::function<void(Connection&, long long id)> save;
};
const SaveCase kSaves[] = {
    {"the commit alone",
     [](Connection& c, long long id) {
         Transaction save(c);
         c.execute("INSERT INTO Lines (Id) VALUES (?)", {id});
         save.commit();
     }},
    {"the write and the commit in one trip",
     [](Connection& c, long long id) {
         Transaction save(c);
         save.commitWith({{"INSERT INTO Lines (Id) VALUES (?)", {id}, true}});
     }},
};

TEST_F(LostCommitTest, ACommitWithoutItsAnswerIsNotKnownAndTheRowsReadBackSettleIt) {
    long long id = 0;
    for (const SaveCase& c : kSaves) {
        SCOPED_TRACE(c.name);
        ++id;
        proxy->withholdAnswerTo("COMMIT");
        try {
            c.save(*month, id);
            ADD_FAILURE() << "the commit's answer was withheld";
        } catch (const DbError& e) {
            EXPECT_EQ(e.code(), DbError::Code::OutcomeUnknown) << e.what();
            EXPECT_EQ(std::string(e.what()), kLostOutcomeUnknown);
            EXPECT_TRUE(proxy->answerWithheld());
            EXPECT_FALSE(month->inTransaction());
            EXPECT_EQ(stored(id), 1) << "the server made the commit";
            // Read back on the connection opened again: the row is there; a
            // row that is not tells nothing was saved.
            EXPECT_NO_THROW(SettleLostCommit(*month, e, {"SELECT 1 FROM Lines WHERE Id = ?", {id}}));
            try {
                SettleLostCommit(*month, e, {"SELECT 1 FROM Lines WHERE Id = ?", {id + 100}});
                ADD_FAILURE() << "no such row";
            } catch (const DbError& none) {
                EXPECT_EQ(none.code(), DbError::Code::ConnectionLost);
                EXPECT_EQ(std::string(none.what()), kLostNothingSaved);
            }
        }
        // The same connection object saves the next one as usual.
        c.save(*month, id + 10);
        EXPECT_EQ(stored(id + 10), 1);
    }
}

TEST_F(LostCommitTest, CommitOrReadBackTellsAWorkFoundStoredFromOneAnswered) {
    EXPECT_TRUE(CommitOrReadBack(*month, {"SELECT 1 FROM Lines WHERE Id = 1", {}}, [&] {
        Transaction save(*month);
        save.commitWith({{"INSERT INTO Lines (Id) VALUES (1)", {}, true}});
    }));
    proxy->withholdAnswerTo("COMMIT");
    EXPECT_FALSE(CommitOrReadBack(*month, {"SELECT 1 FROM Lines WHERE Id = 2", {}}, [&] {
        Transaction save(*month);
        save.commitWith({{"INSERT INTO Lines (Id) VALUES (2)", {}, true}});
    }));
    EXPECT_EQ(stored(2), 1);
    // The rows read back come with it, for a work whose answers it needs.
    proxy->withholdAnswerTo("COMMIT");
    const std::optional<Recordset> read = CommitOrReadRows(*month, {"SELECT Id * 10 FROM Lines WHERE Id = 3", {}}, [&] {
        Transaction save(*month);
        save.commitWith({{"INSERT INTO Lines (Id) VALUES (3)", {}, true}});
    });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->field(0).asInteger(), 30);
}

// A commit still on its way when the connection was given up (the relay
// holds it, the server's session left inside its transaction): the rows
// read back tell nothing was saved, and the commit, let go on to the server
// after that, is never made: the session it belonged to was ended before
// the read-back.
TEST_F(LostCommitTest, ACommitStillOnItsWayWhenReadBackAsUnsavedIsNeverMade) {
    long long id = 0;
    for (const SaveCase& c : kSaves) {
        SCOPED_TRACE(c.name);
        ++id;
        const Connection::Statement readBack{"SELECT 1 FROM Lines WHERE Id = ?", {id}};
        proxy->holdHalfOpen("COMMIT");
        try {
            CommitOrReadBack(*month, readBack, [&] { c.save(*month, id); });
            ADD_FAILURE() << "the commit was held";
        } catch (const DbError& e) {
            EXPECT_EQ(e.code(), DbError::Code::ConnectionLost) << e.what();
            EXPECT_EQ(std::string(e.what()), kLostNothingSaved);
        }
        ASSERT_TRUE(proxy->answerWithheld());
        proxy->releaseHeld();
        // The server's answer to it, had its session lived, is ready in far
        // less than the wait.
        const std::unique_ptr<Connection> outside = station.openMonth();
        const auto inTransaction = [&] {
            return outside
                ->query("SELECT COUNT(*) FROM pg_stat_activity WHERE client_port = ? AND state <> 'idle'",
                        {std::int64_t(proxy->heldSessionPort())})
                .field(0)
                .asInteger();
        };
        const auto released = std::chrono::steady_clock::now();
        while (inTransaction() > 0 && std::chrono::steady_clock::now() - released < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(stored(id), 0) << "the commit let go on after the read-back";
        // Tried again, it is saved once.
        EXPECT_TRUE(CommitOrReadBack(*month, readBack, [&] { c.save(*month, id); }));
        EXPECT_EQ(stored(id), 1);
    }
}

// A save whose commit answer was lost and whose rows could not be read back
// either may have been made: a screen never tells it as not saved, while a
// failure known to have saved nothing keeps the screen's own words.
TEST_F(LostCommitTest, ASaveNeitherAnsweredNorReadBackIsNeverToldAsNotSaved) {
    const std::string failed = "The run sheet could not be saved: ";
    const std::string after = "\nIts lines are kept; saving again saves them.";
    proxy->withholdAnswerTo("COMMIT");
    try {
        CommitOrReadBack(*month, {"SELECT 1 FROM NoSuchTable", {}}, [&] {
            Transaction save(*month);
            save.commitWith({{"INSERT INTO Lines (Id) VALUES (1)", {}, true}});
        });
        ADD_FAILURE() << "the read-back failed";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::OutcomeUnknown);
        EXPECT_EQ(FailedSaveText(failed, e, after), kLostOutcomeUnknown);
    }
    EXPECT_EQ(stored(1), 1);
    EXPECT_EQ(FailedSaveText(failed, DbError(DbError::Code::ConnectionLost, kLostNothingSaved), after),
              failed + kLostNothingSaved + after);
}

// The server ends the session at the write before the commit, in the same
// trip: the answer it gave says the transaction ended there, so nothing was
// saved, and that is what is told.
TEST_F(LostCommitTest, ASessionEndedBeforeTheCommitInItsTripIsToldUnsaved) {
    month->execute("CREATE SEQUENCE line_writes");
    month->execute("CREATE FUNCTION end_first_write() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN IF "
                   "nextval(''line_writes'') = 1 THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; "
                   "RETURN NEW; END'");
    month->execute("CREATE TRIGGER end_first_write BEFORE INSERT ON Lines FOR EACH ROW EXECUTE FUNCTION "
                   "end_first_write()");
    try {
        Transaction save(*month);
        save.commitWith({{"INSERT INTO Lines (Id) VALUES (1)", {}, true}});
        ADD_FAILURE() << "the session was ended";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::ConnectionLost) << e.what();
        EXPECT_EQ(std::string(e.what()), kLostNothingSaved);
    }
    EXPECT_EQ(stored(1), 0);
}

// The server ends the session in the middle of a read: outside a
// transaction nothing was changed, and that is what is told; inside one the
// transaction's work is lost and told unsaved. The next read connects again.
TEST_F(LostCommitTest, AReadCutShortIsToldAsChangingNothingAndAWorkCutShortAsUnsaved) {
    const char* const kEndsItsSession = "SELECT pg_terminate_backend(pg_backend_pid())";
    try {
        month->query(kEndsItsSession);
        ADD_FAILURE() << "the session was ended";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::ConnectionLost) << e.what();
        EXPECT_EQ(std::string(e.what()), kLostNothingChanged);
    }
    try {
        Transaction save(*month);
        month->execute("INSERT INTO Lines (Id) VALUES (5)");
        month->query(kEndsItsSession);
        ADD_FAILURE() << "the session was ended";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::ConnectionLost) << e.what();
        EXPECT_EQ(std::string(e.what()), kLostNothingSaved);
    }
    EXPECT_EQ(stored(5), 0);
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM Lines").field(0).asInteger(), 0);
}

} // namespace
} // namespace despatchly::db
