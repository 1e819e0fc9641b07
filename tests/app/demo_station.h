#pragma once

// The station tool run on a scratch server, and a demo station made by
// `despatchly-station demo` there with the options given ("--masters-only",
// "--main-office", ...).

#include "app/station_tool.h"
#include "support/test_database.h"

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

class DemoStation {
public:
    explicit DemoStation(std::vector<std::string> options = {}) {
        std::vector<std::string> args{"demo"};
        args.insert(args.end(), options.begin(), options.end());
        AddServerOptions(args, server, env);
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
