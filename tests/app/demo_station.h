#pragma once

// The station tool run on a scratch server, and a demo station made by
// `despatchly-station demo` there with the options given ("--masters-only",
// "--main-office", ...) on a clock that reads the moment given.

#include "app/station_tool.h"
#include "platform/ui/headless/fake_clock.h"
#include "support/test_database.h"

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace despatchly::app {

// The tool's options that name the scratch server; its password goes in the
// environment.
inline void AddServerOptions(std::vector<std::string>& args, const testing::TestDatabase& server,
                             testing::ScopedEnv& env) {
    const db::ServerSettings& s = server.settings();
    if (s.engine == db::Engine::Sqlite) {
        args.insert(args.end(), {"--engine", "sqlite", "--data-dir", s.dataDir.string()});
    } else {
        env.set("DESPATCHLY_DB_PASSWORD", s.password);
        args.insert(args.end(), {"--engine", "postgres", "--host", s.host, "--port", s.port, "--user", s.user,
                                 "--database", s.database});
    }
}

// Day `day` of the PC's month (0: today) at the time of day given.
inline ui::LocalTime DayAt(unsigned day, std::chrono::minutes time) {
    using namespace std::chrono;
    const local_days today = floor<days>(ui::SystemClock().now());
    const year_month_day ymd{today};
    return (day == 0 ? today : local_days{ymd.year() / ymd.month() / day}) + time;
}

class DemoStation {
public:
    // By default today's run sheets are back and closed.
    explicit DemoStation(std::vector<std::string> options = {},
                         ui::LocalTime present = DayAt(0, std::chrono::hours{20})) {
        std::vector<std::string> args{"demo"};
        args.insert(args.end(), options.begin(), options.end());
        AddServerOptions(args, server, env);
        std::istringstream in;
        code = runStationTool(args, in, out, err, ui::headless::FakeClock(present));
    }

    testing::TestDatabase server;
    testing::ScopedEnv env;
    std::ostringstream out;
    std::ostringstream err;
    int code = -1;
};

// A main office's demo station of masters only, made on first use and kept
// for every case of the process.
inline DemoStation& SharedMainOffice() {
    static DemoStation station({"--main-office", "--masters-only"});
    return station;
}

} // namespace despatchly::app
