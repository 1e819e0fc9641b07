/*
 * Finds the CUPS test server through environment variables and waits for the files its device
 * writes. needServer has to run first, since jobFile looks in the folder it stores.
 */
#include "cups_server.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace despatchly::gfx::tools {

namespace {

std::string env(const char* name) {
    // getenv gives null for an unset name, which a string cannot be built from; unset and empty
    // therefore count alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

void CupsServerTest::needServer() {
    server = {env("DESPATCHLY_TEST_CUPS_QUEUE"), env("DESPATCHLY_TEST_CUPS_STOPPED"),
              env("DESPATCHLY_TEST_CUPS_REFUSING"), env("DESPATCHLY_TEST_CUPS_OUT")};
    if (!server.queue.empty() && !env("CUPS_SERVER").empty()) return;
    // FAIL returns from this function, so the skip below is not reached.
    if (!env("CI").empty()) FAIL() << "The CUPS test server is not running (scripts/cups-test-server.sh)";
    GTEST_SKIP() << "No CUPS test server: run through scripts/test.sh, or source scripts/cups-test-server.sh";
}

std::filesystem::path CupsServerTest::jobFile(int jobId) const {
    const std::filesystem::path file = server.out / ("job-" + std::to_string(jobId) + ".pdf");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
        if (std::filesystem::exists(file)) return file;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

} // namespace despatchly::gfx::tools
