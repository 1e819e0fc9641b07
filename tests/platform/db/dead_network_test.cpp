// A PostgreSQL connection whose network goes dead (a cable pulled, a switch
// or the server's machine off: nothing refused, nothing coming back), with
// its bounds set short here: a statement whose bytes go unacknowledged, and
// a connect that gets no answer, are given up within their bounds and told
// as a server gone away is; the connection goes on once the network is
// back; a long statement the server works on is not cut. The packets are
// dropped on a network of the test's own; where the machine cannot make one
// (not root), those tests say so and skip, and the socket's bounds are still
// read back from the connection.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "support/network_namespace.h"
#include "support/scratch_folders.h"
#include "support/server_proxy.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::db {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kUnacknowledgedBound{1500};
constexpr milliseconds kConnectBound{1500};
// What the kernel's retransmission timer and a loaded machine add to a bound.
constexpr milliseconds kTimersSlack{2500};
// An outage lasts at most this long: a wait no bound ends shows as this.
constexpr std::chrono::seconds kLongestOutage{20};
// The program's own time allowed for a month's connect.
constexpr std::chrono::seconds kMonthConnectTime{180};

milliseconds TimeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
}

// The failure `work` ends with, and how long it took.
struct Told {
    std::optional<DbError> error;
    milliseconds waited{0};
};
Told FailureOf(const std::function<void()>& work) {
    Told told;
    told.waited = TimeOf([&] {
        try {
            work();
        } catch (const DbError& error) {
            told.error = error;
        }
    });
    return told;
}

void ExpectTold(const Told& told, DbError::Code code, const std::string& text, milliseconds bound) {
    ASSERT_TRUE(told.error) << "went through after " << told.waited.count() << " ms";
    EXPECT_EQ(told.error->code(), code) << told.error->what();
    EXPECT_EQ(std::string(told.error->what()).rfind(text, 0), 0u) << told.error->what();
    EXPECT_LT(told.waited, bound + kTimersSlack) << "the bound is " << bound.count() << " ms";
}

constexpr const char* kUnreachableStart = "The database server cannot be reached.";

// The test's connections reach the server through a relay on the loopback
// of a network namespace of its own, with the bounds set short; the test's
// thread is inside that namespace, so a connection opened again is too.
class DeadNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (station.engine() != Engine::Postgres) GTEST_SKIP() << "a database server's network";
        std::string why;
        network = testing::NetworkNamespace::Make(why);
        if (!network)
            GTEST_SKIP() << "no network of the test's own to drop packets on (" << why
                         << "); SocketBoundsTest reads the socket's bounds back instead";
        bounds.set("DESPATCHLY_TCP_USER_TIMEOUT_MS", std::to_string(kUnacknowledgedBound.count()));
        bounds.set("DESPATCHLY_CONNECT_TIMEOUT_MS", std::to_string(kConnectBound.count()));
        outside = station.openMonth();
        outside->execute("CREATE TABLE Saved (Id INTEGER PRIMARY KEY)");
        relay = std::make_unique<testing::ServerProxy>(station.settings().host, station.settings().port,
                                                       std::chrono::microseconds{}, network.get());
        pc = station.settings();
        pc.host = "127.0.0.1";
        pc.port = relay->port();
        inside.emplace(*network);
    }
    void TearDown() override { inside.reset(); }

    std::unique_ptr<Connection> openPc() { return Connection::open(pc, testing::kTestMonth, kMonthConnectTime); }
    // The rows saved, read from outside the namespace.
    long long saved() { return outside->query("SELECT COUNT(*) FROM Saved").field(0).asInteger(); }

    testing::TestStation station;
    testing::ScopedEnv bounds;
    std::unique_ptr<testing::NetworkNamespace> network;
    std::unique_ptr<Connection> outside;
    std::unique_ptr<testing::ServerProxy> relay;
    ServerSettings pc;
    std::optional<testing::NetworkNamespace::Inside> inside;
};

// Each kind of request sent on a connection whose network died while it
// was idle: told within the bound as the connection lost, what it says of
// the work as for a server gone away; nothing of it reached the server.
// Once the network is back the connection's next statement is stored.
TEST_F(DeadNetworkTest, ARequestSentIntoADeadNetworkIsToldWithinItsBound) {
    struct Case {
        const char* request;
        std::function<void(Connection&)> before;  // on the live network
        std::function<void(Connection&)> sent;
        DbError::Code code;
        const char* told;
    };
    const auto none = [](Connection&) {};
    const auto opened = [](Connection& c) {
        c.BeginTrans();
        c.execute("INSERT INTO Saved (Id) VALUES (1)");
    };
    const Case cases[] = {
        {"a read", none, [](Connection& c) { c.query("SELECT COUNT(*) FROM Saved"); }, DbError::Code::ConnectionLost,
         kLostNothingChanged},
        {"rows read one at a time", none,
         [](Connection& c) { c.queryRows("SELECT Id FROM Saved", {}, [](const Row&) {}); },
         DbError::Code::ConnectionLost, kLostNothingChanged},
        {"statements sent together", none,
         [](Connection& c) { c.send({{"SELECT COUNT(*) FROM Saved", {}}, {"SELECT MAX(Id) FROM Saved", {}}}); },
         DbError::Code::ConnectionLost, kLostNothingChanged},
        {"a write", none, [](Connection& c) { c.execute("INSERT INTO Saved (Id) VALUES (2)"); },
         DbError::Code::OutcomeUnknown, kLostOutcomeUnknown},
        {"a statement inside a transaction", opened,
         [](Connection& c) { c.execute("INSERT INTO Saved (Id) VALUES (3)"); }, DbError::Code::ConnectionLost,
         kLostNothingSaved},
        {"a commit", opened, [](Connection& c) { c.CommitTrans(); }, DbError::Code::OutcomeUnknown,
         kLostOutcomeUnknown},
    };
    long long id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const std::unique_ptr<Connection> connection = openPc();
        c.before(*connection);
        Told told;
        {
            testing::NetworkNamespace::Outage outage(*network, kLongestOutage);
            told = FailureOf([&] { c.sent(*connection); });
        }
        RecordProperty(std::string(c.request) + "_ms", std::to_string(told.waited.count()));
        ExpectTold(told, c.code, c.told, kUnacknowledgedBound);
        if (connection->inTransaction()) connection->RollbackTrans();
        EXPECT_EQ(saved(), 0) << "nothing reached the server";
        connection->execute("INSERT INTO Saved (Id) VALUES (?)", {++id});
        EXPECT_EQ(saved(), 1) << "the connection goes on";
        outside->execute("DELETE FROM Saved");
    }
}

// A connect into a dead network gives up within its bound (far less than
// the time the program allows a month's connect), or the shorter time its
// caller allows, and is told once, as a server that cannot be reached; so
// does the connect again of a connection lost in it. Once the network is
// back the connection goes on. The connects' sockets wait longer for their
// bytes than a connect may take, as the station's do.
TEST_F(DeadNetworkTest, AConnectIntoADeadNetworkGivesUpWithinItsBound) {
    const std::unique_ptr<Connection> connection = openPc();
    connection->execute("INSERT INTO Saved (Id) VALUES (1)");
    bounds.set("DESPATCHLY_TCP_USER_TIMEOUT_MS", std::to_string((4 * kConnectBound).count()));
    struct Case {
        const char* connect;
        std::chrono::seconds allowed;  // by the caller
        std::string bound;             // DESPATCHLY_CONNECT_TIMEOUT_MS, empty: the station's
        milliseconds within;
    };
    const Case cases[] = {
        {"a month's connect", kMonthConnectTime, std::to_string(kConnectBound.count()), kConnectBound},
        {"a connect its caller allows a second", std::chrono::seconds(1), "", milliseconds(1000)},
    };
    testing::NetworkNamespace::Outage outage(*network, kLongestOutage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connect);
        bounds.set("DESPATCHLY_CONNECT_TIMEOUT_MS", c.bound);
        const Told told = FailureOf([&] { Connection::open(pc, testing::kTestMonth, c.allowed); });
        RecordProperty(std::string(c.connect) + "_ms", std::to_string(told.waited.count()));
        ExpectTold(told, DbError::Code::Connect, kUnreachableStart, c.within);
    }
    const auto read = [&] { connection->query("SELECT COUNT(*) FROM Saved"); };
    ExpectTold(FailureOf(read), DbError::Code::ConnectionLost, kLostNothingChanged, kUnacknowledgedBound);
    bounds.set("DESPATCHLY_CONNECT_TIMEOUT_MS", std::to_string(kConnectBound.count()));
    const Told again = FailureOf(read);
    RecordProperty("connect again_ms", std::to_string(again.waited.count()));
    ExpectTold(again, DbError::Code::Connect, kUnreachableStart, kConnectBound);
    outage.end();
    connection->execute("INSERT INTO Saved (Id) VALUES (2)");
    EXPECT_EQ(saved(), 2);
}

// The bound is on bytes unacknowledged, not on the server's work: a
// statement the server works on longer than the bound comes back.
TEST(SocketBoundsTest, AStatementTheServerWorksOnLongerThanTheBoundIsNotCut) {
    testing::TestStation station;
    if (station.engine() != Engine::Postgres) GTEST_SKIP() << "a database server's network";
    testing::ScopedEnv bound;
    bound.set("DESPATCHLY_TCP_USER_TIMEOUT_MS", std::to_string(kUnacknowledgedBound.count()));
    const std::unique_ptr<Connection> connection = station.openMonth();
    const double seconds = 2.0 * std::chrono::duration<double>(kUnacknowledgedBound).count();
    EXPECT_EQ(connection->query("SELECT COUNT(*) FROM (SELECT pg_sleep(?)) s", {seconds}).field(0).asInteger(), 1);
    EXPECT_EQ(connection->query("SELECT 1").field(0).asInteger(), 1) << "the connection goes on";
}

// Where no packet can be dropped, the bounds are read back from the
// connection's socket: as the station runs, and as set for a test.
TEST(SocketBoundsTest, AConnectionsSocketHoldsItsBounds) {
    testing::TestStation station;
    if (station.engine() != Engine::Postgres) {
        EXPECT_FALSE(station.openMonth()->socketBounds()) << "a file has no socket";
        return;
    }
    struct Case {
        const char* set;  // DESPATCHLY_TCP_USER_TIMEOUT_MS, empty: none
        milliseconds unacknowledged;
    };
    const Case cases[] = {{"", milliseconds(20000)}, {"1500", milliseconds(1500)}, {"0", milliseconds(20000)},
                          {"soon", milliseconds(20000)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("set to \"") + c.set + "\"");
        testing::ScopedEnv bound;
        if (*c.set) bound.set("DESPATCHLY_TCP_USER_TIMEOUT_MS", c.set);
        const std::optional<Connection::SocketBounds> held = station.openMonth()->socketBounds();
        ASSERT_TRUE(held);
        EXPECT_EQ(held->unacknowledged, c.unacknowledged);
        EXPECT_EQ(held->keepaliveIdle, std::chrono::seconds(10));
        EXPECT_EQ(held->keepaliveInterval, std::chrono::seconds(5));
        EXPECT_EQ(held->keepaliveProbes, 3);
    }
}

} // namespace
} // namespace despatchly::db
