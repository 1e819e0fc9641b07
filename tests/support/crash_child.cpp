/*
 * Runs a piece of work in a forked child and turns the way the child ended into a result or an
 * exception. Parent and child share no memory after the fork, so the exit code tells finished from
 * crashed, and a file in the folder carries the text of an exception.
 */
#include "support/crash_child.h"

#include "platform/db/write_fault.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace despatchly::testing {

ChildEnd RunInChild(const std::filesystem::path& folder, const std::function<void()>& work) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path report = folder / "child.error";
    // A report left by an earlier run would otherwise be taken for this child's.
    std::filesystem::remove(report);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("the child process could not be started");
    if (pid == 0) {
        db::EndProcessAtWrite(0);
        // An exception must not leave this block, or the child would carry on as a second copy of
        // the test program.
        try {
            work();
        } catch (const std::exception& e) {
            // The temporary stream is closed at the end of the statement; _exit would not flush
            // it.
            std::ofstream(report) << e.what();
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    // waitpid also returns -1 when a signal interrupts it, so the wait is repeated.
    while (::waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return ChildEnd::Finished;
    if (WIFEXITED(status) && WEXITSTATUS(status) == db::kWriteFaultExit)
        return ChildEnd::Crashed;
    // A child killed by a signal wrote nothing, which gives "no report".
    std::ifstream in(report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    throw std::runtime_error("the child process ended abnormally: " + (text.empty() ? "no report" : text));
}

std::string IntegrityOf(db::Connection& connection) {
    std::string verdict;
    // SQLite returns one row for each problem found, or the single row "ok"; several are joined
    // with "; ".
    for (db::Recordset rows = connection.query("PRAGMA integrity_check"); !rows.eof(); rows.moveNext())
        verdict += (verdict.empty() ? "" : "; ") + rows.field(0).asText();
    return verdict;
}

} // namespace despatchly::testing
