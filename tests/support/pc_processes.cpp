/*
 * Runs the same work in several forked processes at once, which meet and pass on results through
 * small files in a shared folder. The children wait on a pipe until the parent has forked them all
 * and closes it; the parent then collects their exit statuses and returns a line for each failure.
 * Files carry the texts because a forked child's memory is its own.
 */
#include "support/pc_processes.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace despatchly::testing {

namespace {

std::filesystem::path errorFile(const std::filesystem::path& folder, int pc) {
    return folder / ("pc-" + std::to_string(pc) + ".error");
}

std::filesystem::path stepFile(const std::filesystem::path& folder, const std::string& step, int pc) {
    return folder / ("pc-" + std::to_string(pc) + "." + step);
}

std::filesystem::path handedFile(const std::filesystem::path& folder, int pc) {
    return folder / ("pc-" + std::to_string(pc) + ".handed");
}

[[noreturn]] void runChild(int readyFd, const std::filesystem::path& folder, const std::function<void(int)>& work,
                           int pc) {
    char go;
    // Nothing is ever written to the pipe: read returns 0 once every copy of the write end is
    // closed, which is why each child closes its own before coming here. Only a read error is
    // below 0.
    if (::read(readyFd, &go, 1) < 0)
        ::_exit(3);
    try {
        work(pc);
    } catch (const std::exception& e) {
        // The unnamed stream is destroyed, and so flushed, at the end of this statement; _exit
        // would not flush it.
        std::ofstream(errorFile(folder, pc)) << e.what();
        ::_exit(1);
    } catch (...) {
        std::ofstream(errorFile(folder, pc)) << "an exception that is not a std::exception";
        ::_exit(1);
    }
    // No destructors: the parent's objects this process inherited are the
    // parent's to close.
    ::_exit(0);
}

} // namespace

std::vector<std::string> RunOnPcs(int count, const std::filesystem::path& folder,
                                  const std::function<void(int pc)>& work) {
    std::vector<std::string> failures;
    std::filesystem::create_directories(folder);
    int ready[2];
    if (::pipe(ready) != 0)
        return {"no pipe to start the processes with"};
    std::vector<pid_t> children;
    for (int pc = 0; pc < count; ++pc) {
        pid_t pid = ::fork();
        if (pid < 0) {
            failures.push_back("pc " + std::to_string(pc) + ": could not be started");
            continue;
        }
        if (pid == 0) {
            ::close(ready[1]);
            runChild(ready[0], folder, work, pc);
        }
        children.push_back(pid);
    }
    // Closing the pipe starts every process at once.
    ::close(ready[0]);
    ::close(ready[1]);
    // Waiting in order loses nothing, as a child that ended earlier keeps its status until its
    // turn.
    for (std::size_t pc = 0; pc < children.size(); ++pc) {
        int status = 0;
        ::waitpid(children[pc], &status, 0);
        // A child killed by a signal has not exited in this sense and writes no error text, so it
        // is reported as, say, "pc 2: ended abnormally".
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            continue;
        std::ifstream error(errorFile(folder, int(pc)));
        std::string message((std::istreambuf_iterator<char>(error)), std::istreambuf_iterator<char>());
        failures.push_back("pc " + std::to_string(pc) + ": " + (message.empty() ? "ended abnormally" : message));
    }
    return failures;
}

void AllPcsReach(const std::filesystem::path& folder, const std::string& step, int pc, int count) {
    // The own marker comes before the wait, or all would wait for each other. Markers stay in the
    // folder, so a step's name serves once per folder.
    std::ofstream(stepFile(folder, step, pc)).put('1');
    // One deadline covers the wait for all the others together, not a minute for each.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (int other = 0; other < count; ++other)
        while (!std::filesystem::exists(stepFile(folder, step, other))) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("pc " + std::to_string(other) + " never reached " + step);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
}

void HandBack(const std::filesystem::path& folder, int pc, const std::vector<std::string>& lines) {
    // Opening empties the file, so a second call replaces the first one's lines. A line holding a
    // newline comes back as two.
    std::ofstream out(handedFile(folder, pc));
    for (const std::string& line : lines) out << line << '\n';
}

std::vector<std::string> HandedBack(const std::filesystem::path& folder, int pc) {
    // A file that was never written reads as no lines, the same as an empty hand-back.
    std::ifstream in(handedFile(folder, pc));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace despatchly::testing
