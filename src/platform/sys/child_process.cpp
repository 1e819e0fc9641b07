#include "platform/sys/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

extern char** environ;

namespace despatchly::sys {

namespace {

constexpr std::string_view kPasswordVariable = "DESPATCHLY_DB_PASSWORD=";
// The PostgreSQL client reads its connection settings, passwords and
// password files included, from variables of this prefix.
constexpr std::string_view kDatabaseClientPrefix = "PG";

bool holdsCredentials(std::string_view entry) {
    return entry.rfind(kPasswordVariable, 0) == 0 || entry.rfind(kDatabaseClientPrefix, 0) == 0;
}

struct Pipe {
    int read = -1;
    int write = -1;
    bool open() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
    static void close(int& fd) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    ~Pipe() {
        close(read);
        close(write);
    }
};

ProcessResult notStarted(const std::string& why) {
    ProcessResult result;
    result.errors = why;
    return result;
}

} // namespace

std::vector<char*> ChildEnvironment() {
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry)
        if (!holdsCredentials(*entry))
            environment.push_back(*entry);
    environment.push_back(nullptr);
    return environment;
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input,
                         std::chrono::milliseconds timeout) {
    if (argv.empty() || argv[0].empty())
        return notStarted("no program was named");
    Pipe in, out, err;
    if (!in.open() || !out.open() || !err.open())
        return notStarted(std::string("no pipe: ") + std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> environment = ChildEnvironment();
    pid_t child = 0;
    int rc = posix_spawn(&child, argv[0].c_str(), &actions, nullptr, args.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return notStarted(argv[0] + " cannot be run: " + std::strerror(rc));
    Pipe::close(in.read);
    Pipe::close(out.write);
    Pipe::close(err.write);

    ProcessResult result;
    result.started = true;
    std::size_t written = 0;
    if (input.empty())
        Pipe::close(in.write);
    else
        fcntl(in.write, F_SETFL, O_NONBLOCK);
    // A program that stops reading early must not end this one: its write
    // then fails with EPIPE instead.
    signal(SIGPIPE, SIG_IGN);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (out.read >= 0 || err.read >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        pollfd fds[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
        if (poll(fds, 3, int(left.count())) < 0 && errno != EINTR)
            break;
        if (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) {
            ssize_t n = ::write(in.write, input.data() + written, input.size() - written);
            if (n > 0)
                written += std::size_t(n);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                written = input.size();  // it stopped reading
            if (written >= input.size())
                Pipe::close(in.write);
        }
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0)
                (i == 0 ? result.output : result.errors).append(buffer, std::size_t(n));
            else if (n == 0 || errno != EINTR)
                Pipe::close(i == 0 ? out.read : err.read);
        }
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!result.timedOut && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

} // namespace despatchly::sys
