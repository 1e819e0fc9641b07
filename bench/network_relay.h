#pragma once

// A station's network between the program and the PostgreSQL server for
// the benchmarks: a relay on the loopback that holds what passes for half a
// round trip each way, with the program's connection and the raw engine's
// opened through it.

#include "bench_common.h"
#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "raw_engines.h"
#include "support/server_proxy.h"
#include "support/test_database.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace despatchly::bench {

class NetworkRelay {
public:
    // To `server` through a relay that adds `roundTrip` to every round
    // trip; straight to it when that is zero.
    NetworkRelay(const db::ServerSettings& server, std::chrono::microseconds roundTrip) : settings_(server) {
        if (roundTrip.count() <= 0)
            return;
        relay_ = std::make_unique<testing::ServerProxy>(server.host, server.port, roundTrip / 2);
        settings_.host = "127.0.0.1";
        settings_.port = relay_->port();
    }

    // The server as the program reaches it.
    const db::ServerSettings& settings() const { return settings_; }
    bool relayed() const { return relay_ != nullptr; }
    // The program's turns with the server through the relay so far.
    long long turns() const { return relay_ ? relay_->turns() : 0; }

    // The program's connection to the test month opened again this way, as
    // are those it opens and the raw engine's from now on.
    void connectProgram() const {
        common::gServerName = settings_.host;
        common::gDbPort = settings_.port;
        common::gMainConnection = db::Connection::open(settings_, testing::kTestMonth, std::chrono::seconds(10));
        RawServer() = settings_;
    }

private:
    std::unique_ptr<testing::ServerProxy> relay_;
    db::ServerSettings settings_;
};

// For a report benchmark on PostgreSQL: with `--round-trip-us N` on its
// command line, the program and the raw engine reach the station's server
// through a relay that adds N microseconds to every round trip.
inline std::unique_ptr<NetworkRelay> NetworkFromCommandLine(const testing::TestStation& station, int argc,
                                                           char** argv) {
    int roundTrip = 0;
    ParseSizes(argc, argv, {{"--round-trip-us", &roundTrip}});
    if (roundTrip <= 0 || station.engine() != db::Engine::Postgres)
        return nullptr;
    auto network = std::make_unique<NetworkRelay>(station.settings(), std::chrono::microseconds(roundTrip));
    network->connectProgram();
    std::printf("through a relay adding %d us to every round trip\n", roundTrip);
    return network;
}

} // namespace despatchly::bench
