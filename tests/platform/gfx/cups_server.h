#pragma once

// The private print server the test command starts (scripts/cups-test-server.sh):
// its queues and the folder its device writes each job into.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace despatchly::gfx::tools {

struct CupsServer {
    std::string queue;     // takes jobs
    std::string stopped;   // stopped: holds jobs
    std::string refusing;  // refuses jobs
    std::filesystem::path out;
};

// A test that needs the server: skipped when it is not there, except under
// CI, where a missing server is a failure.
class CupsServerTest {
protected:
    // Call first in SetUp (then return when IsSkipped() or HasFatalFailure()).
    void needServer();
    // The file the server's device wrote for the job, waited for a while;
    // empty when it did not come.
    std::filesystem::path jobFile(int jobId) const;

    CupsServer server;
};

} // namespace despatchly::gfx::tools
