#pragma once

// The trips to the engine a scan makes on the program's connections, and a
// table of scans with the trips each may take on either engine.

#include "common/shared_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace despatchly::testing {

inline long long EngineTripsOf(const std::function<void()>& scan) {
    auto trips = [] {
        long long total = 0;
        for (const auto* connection : {&common::gMainConnection, &common::gAdminConnection, &common::gAdminConnection2})
            if (*connection)
                total += (*connection)->roundTrips().total();
        return total;
    };
    const long long before = trips();
    scan();
    return trips() - before;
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
