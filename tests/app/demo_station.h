#pragma once

// A demo station made by `despatchly-station demo` on a scratch server,
// with the options given ("--masters-only", "--main-office", ...).

#include "app/station_tool.h"
#include "support/test_database.h"

#include <sstream>
#include <string>
#include <vector>

namespace despatchly::app {

class DemoStation {
public:
    explicit DemoStation(std::vector<std::string> options = {}) {
        const db::ServerSettings& s = server.settings();
        std::vector<std::string> args{"demo"};
        args.insert(args.end(), options.begin(), options.end());
        if (s.engine == db::Engine::Sqlite) {
            args.insert(args.end(), {"--engine", "sqlite", "--data-dir", s.dataDir.string()});
        } else {
            env.set("DESPATCHLY_DB_PASSWORD", s.password);
            args.insert(args.end(), {"--engine", "postgres", "--host", s.host, "--port", s.port, "--user", s.user,
                                     "--database", s.database});
        }
        std::istringstream in;
        code = runStationTool(args, in, out, err);
    }

    testing::TestDatabase server;
    testing::ScopedEnv env;
    std::ostringstream out;
    std::ostringstream err;
    int code = -1;
};

} // namespace despatchly::app
