#pragma once

// The trips to the engine a scan makes on the program's connections, a table
// of scans with the trips each may take on either engine, and the engine's
// work of a scan on a quiet day and on a busy one.

#include "common/shared_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace despatchly::testing {

// The sum of `count` over the program's open connections.
inline long long OverConnections(const std::function<long long(const db::Connection&)>& count) {
    long long total = 0;
    for (const auto* connection : {&common::gMainConnection, &common::gAdminConnection, &common::gAdminConnection2})
        if (*connection)
            total += count(**connection);
    return total;
}

inline long long EngineTripsOf(const std::function<void()>& scan) {
    auto trips = [] { return OverConnections([](const db::Connection& c) { return c.roundTrips().total(); }); };
    const long long before = trips();
    scan();
    return trips() - before;
}

// Whether the engine counts its work (SQLite does).
inline bool EngineCountsSteps() { return common::gMainConnection->engineSteps().has_value(); }

inline long long EngineStepsOf(const std::function<void()>& scan) {
    auto steps = [] { return OverConnections([](const db::Connection& c) { return c.engineSteps().value_or(0); }); };
    const long long before = steps();
    scan();
    return steps() - before;
}

// A scan on a quiet day, then, after `busyDay` has added thousands of lines
// to it, another: the second takes hardly more of the engine's work than
// the first (a look-up that reads the day's lines would take thousands of
// steps more).
inline void ExpectScanWorkDoesNotGrowWithTheDay(const std::function<void(const std::string&)>& scan,
                                                const std::string& onQuietDay, const std::function<void()>& busyDay,
                                                const std::string& onBusyDay) {
    const long long quiet = EngineStepsOf([&] { scan(onQuietDay); });
    busyDay();
    const long long busy = EngineStepsOf([&] { scan(onBusyDay); });
    EXPECT_GT(quiet, 0);
    EXPECT_LT(busy, quiet + quiet / 4) << "quiet day " << quiet << " steps, busy day " << busy;
}

// `lines` rows added to a table by one statement: `columns`, then a SELECT
// list over the row number i (1 to lines) with `params` for its "?".
inline void AddNumberedRows(db::Connection& connection, const std::string& table, const std::string& columns,
                            const std::string& values, const db::Params& params, long long lines) {
    db::Params all{lines};
    all.insert(all.end(), params.begin(), params.end());
    connection.execute("INSERT INTO " + table + " (" + columns + ") WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                       "SELECT i + 1 FROM n WHERE i < ?) SELECT " + values + " FROM n",
                       all);
}

struct ScanTrips {
    const char* what;
    std::string code;
    long long serverTrips;    // PostgreSQL
    long long embeddedTrips;  // SQLite, which begins its transactions on its own
};

// Each code scanned in turn, with the trips it took.
inline void ExpectScanTrips(const std::function<void(const std::string&)>& scan,
                            std::initializer_list<ScanTrips> cases) {
    const bool server = common::gMainConnection->engine() == db::Engine::Postgres;
    for (const ScanTrips& c : cases)
        EXPECT_EQ(EngineTripsOf([&] { scan(c.code); }), server ? c.serverTrips : c.embeddedTrips) << c.what;
}

} // namespace despatchly::testing
