/*
 * Relays TCP bytes between a program and a server, and on request loses, cuts or delays them. The
 * acceptor thread takes a connection, opens a matching one to the server and gives the pair to a
 * relay thread of its own, where pass() moves the bytes and its result tells relay() whether the
 * server's side may close. A test arms one interruption at a time under mutex_, and the relay
 * thread that reads the matching text uses it up. A link's sockets are closed only in the
 * destructor, after the threads are joined, so their descriptors stay valid until then.
 */
#include "support/server_proxy.h"

#include "support/network_namespace.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <deque>
#include <stdexcept>
#include <utility>

namespace despatchly::testing {

struct ServerProxy::Link {
    int program = -1;
    int server = -1;
};

namespace {

// Tries the addresses the name resolves to, IPv4 or IPv6, in turn and keeps the first that
// connects. A name that does not resolve throws, while a server that refuses on every address
// gives -1, which pass() takes as a link to end at once.
int ConnectTo(const std::string& host, const std::string& port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found)
        throw std::runtime_error("the relay cannot find the server " + host + ":" + port);
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    return fd;
}

bool SendAll(int fd, const char* data, ssize_t size) {
    // send may take only a part: of 10 bytes it may take 6, and the loop goes on with the last 4.
    // MSG_NOSIGNAL turns a closed peer into a false result instead of a SIGPIPE that would end the
    // process.
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

using Clock = std::chrono::steady_clock;

// What one side sent, on its way to the other: each piece with the time it
// is due there.
struct Held {
    std::deque<std::pair<Clock::time_point, std::string>> pieces;
    std::size_t bytes = 0;

    // Sends the pieces due by `now` (all of them when now is null) to `fd`:
    // how many went, -1 when `fd` is gone.
    int release(int fd, const Clock::time_point* now) {
        int sent = 0;
        // Each piece gets the same delay, so the front one is the earliest due and the loop can
        // stop at the first that is not due yet.
        for (; !pieces.empty() && (!now || pieces.front().first <= *now); pieces.pop_front(), ++sent) {
            const std::string& piece = pieces.front().second;
            if (!SendAll(fd, piece.data(), static_cast<ssize_t>(piece.size())))
                return -1;
            bytes -= piece.size();
        }
        return sent;
    }
};

// Past this many bytes held on their way to a side, nothing more is read
// from the other until some went on, as a network's buffers fill.
constexpr std::size_t kMostHeld = std::size_t{1} << 20;

} // namespace

ServerProxy::ServerProxy(std::string host, std::string port, std::chrono::microseconds delay,
                         const NetworkNamespace* listenIn)
    : host_(std::move(host)), serverPort_(std::move(port)), delay_(delay) {
    {
        // A socket stays in the namespace it was made in, so only its creation runs inside; the
        // acceptor thread starts after `inside` is gone and connects out from the original
        // network.
        std::optional<NetworkNamespace::Inside> inside;
        if (listenIn)
            inside.emplace(*listenIn);
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left 0, so the kernel picks a free one and getsockname reads it back.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe(wake_) != 0)
        throw std::runtime_error(std::string("the relay cannot listen: ") + std::strerror(errno));
    port_ = std::to_string(ntohs(address.sin_port));
    acceptor_ = std::thread([this] { accept(); });
}

ServerProxy::~ServerProxy() {
    // The flag goes first, so a thread the pipe wakes sees it. Nobody reads the byte, so the pipe
    // stays readable and one write wakes the acceptor and the relay threads alike. The acceptor is
    // joined before threads_ is walked, as it alone adds to threads_ and links_.
    stopping_ = true;
    (void)!::write(wake_[1], "x", 1);
    acceptor_.join();
    for (std::thread& t : threads_)
        t.join();
    for (const std::unique_ptr<Link>& link : links_) {
        if (link->program >= 0)
            ::close(link->program);
        if (link->server >= 0)
            ::close(link->server);
    }
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

// Clears what an earlier request left behind; the other arming methods go through here first and
// then set their own flag. Each locks only after this returns, as mutex_ is not recursive.
void ServerProxy::withholdAnswerTo(std::string marker, std::string after) {
    std::lock_guard lock(mutex_);
    marker_ = std::move(marker);
    after_ = std::move(after);
    drop_ = false;
    halfOpen_ = false;
    anyText_ = false;
    cutAfter_.reset();
    heldServer_ = -1;
    withheld_ = false;
}

void ServerProxy::dropNextText() {
    // The empty marker never matches in pass(), so anyText_ alone picks the text.
    dropTextWith({});
    std::lock_guard lock(mutex_);
    anyText_ = true;
}

void ServerProxy::holdHalfOpen(std::string marker, std::string after) {
    withholdAnswerTo(std::move(marker), std::move(after));
    std::lock_guard lock(mutex_);
    halfOpen_ = true;
}

void ServerProxy::releaseHeld() {
    std::lock_guard lock(mutex_);
    // The descriptor is still open because only the destructor closes it; the -1 set afterwards
    // makes a second call send nothing.
    if (heldServer_ >= 0)
        SendAll(heldServer_, heldText_.data(), static_cast<ssize_t>(heldText_.size()));
    heldServer_ = -1;
}

void ServerProxy::dropTextWith(std::string marker, std::string after) {
    withholdAnswerTo(std::move(marker), std::move(after));
    std::lock_guard lock(mutex_);
    drop_ = true;
}

void ServerProxy::cutAnswerTo(std::string marker, std::size_t bytes) {
    withholdAnswerTo(std::move(marker));
    std::lock_guard lock(mutex_);
    cutAfter_ = bytes;
}

void ServerProxy::accept() {
    for (;;) {
        pollfd waits[] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        ::poll(waits, 2, -1);
        if (stopping_)
            return;
        const int program = ::accept(listener_, nullptr, nullptr);
        if (program < 0)
            continue;
        if (away_) {
            ::close(program);
            continue;
        }
        auto link = std::make_unique<Link>();
        link->program = program;
        link->server = ConnectTo(host_, serverPort_);
        // Each piece goes on as it comes, as the program and the server
        // send theirs, never held back to be joined with the next.
        const int noDelay = 1;
        for (const int fd : {link->program, link->server})
            if (fd >= 0)
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        // links_ holds pointers, so this reference survives the vector growing.
        Link& mine = *link;
        std::lock_guard lock(mutex_);
        links_.push_back(std::move(link));
        threads_.emplace_back([this, &mine] { relay(mine); });
    }
}

// Passes bytes both ways until either side closes or the relay ends, then
// closes the other side too; after the marked text went to the server (or
// was held from it half open), the server's bytes are dropped and the
// program's side alone is closed.
void ServerProxy::relay(Link& link) {
    const bool withholding = pass(link);
    ::shutdown(link.program, SHUT_RDWR);
    if (!withholding)
        ::shutdown(link.server, SHUT_RDWR);
}

bool ServerProxy::pass(Link& link) {
    if (link.server < 0)
        return false;
    bool withholding = false;
    std::optional<std::size_t> passing;  // of a cut answer, the bytes still to pass
    bool answered = true;  // the server's last answer reached the program after the program last sent
    Held toServer, toProgram;
    // Sends the bytes on, or holds them for the delay; false when the side
    // is gone.
    const auto send = [&](Held& held, int fd, const char* data, ssize_t size) {
        if (delay_.count() > 0) {
            held.pieces.emplace_back(Clock::now() + delay_, std::string(data, static_cast<size_t>(size)));
            held.bytes += static_cast<size_t>(size);
            return true;
        }
        // Sent at once, an answer counts here; with a delay it counts when release() delivers it.
        answered = answered || fd == link.program;
        return SendAll(fd, data, size);
    };
    char buffer[16384];
    for (;;) {
        const Clock::time_point now = Clock::now();
        const int toServerSent = toServer.release(link.server, &now);
        const int toProgramSent = toServerSent < 0 ? -1 : toProgram.release(link.program, &now);
        if (toProgramSent < 0)
            return withholding;
        answered = answered || toProgramSent > 0;
        // The relay wakes when the next held piece is due.
        std::optional<Clock::time_point> due;
        for (const Held* held : {&toServer, &toProgram})
            if (!held->pieces.empty() && (!due || held->pieces.front().first < *due))
                due = held->pieces.front().first;
        timespec wait{};
        if (due) {
            // This is positive, since release() has sent whatever was due by the same `now`; 1.5
            // ms gives tv_sec 0 and tv_nsec 1500000.
            const long long nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(*due - now).count();
            wait.tv_sec = static_cast<time_t>(nanoseconds / 1000000000);
            wait.tv_nsec = static_cast<long>(nanoseconds % 1000000000);
        }
        // At the limit a side is polled with no events, which leaves its bytes in the kernel's
        // buffers, though poll still reports a hang-up.
        pollfd waits[] = {{link.program, static_cast<short>(toServer.bytes < kMostHeld ? POLLIN : 0), 0},
                          {link.server, static_cast<short>(toProgram.bytes < kMostHeld ? POLLIN : 0), 0},
                          {wake_[0], POLLIN, 0}};
        ::ppoll(waits, 3, due ? &wait : nullptr, nullptr);
        if (stopping_)
            return withholding;
        if (waits[0].revents) {
            const ssize_t got = ::recv(link.program, buffer, sizeof buffer, 0);
            if (got <= 0)
                return withholding;
            // Texts sent in a row count once: send, send, answer, send makes 2 turns.
            if (answered)
                ++turns_;
            answered = false;
            {
                std::lock_guard lock(mutex_);
                const std::string_view text(buffer, static_cast<size_t>(got));
                // Clearing after_ before the marker test lets one text satisfy both. With after
                // "BEGIN" and marker "COMMIT", a COMMIT read before any BEGIN passes untouched.
                if (!after_.empty() && text.find(after_) != std::string_view::npos)
                    after_.clear();
                if (std::exchange(anyText_, false) ||
                    (!marker_.empty() && after_.empty() && text.find(marker_) != std::string_view::npos)) {
                    marker_.clear();
                    if (halfOpen_) {
                        sockaddr_in local{};
                        socklen_t length = sizeof local;
                        if (::getsockname(link.server, reinterpret_cast<sockaddr*>(&local), &length) == 0)
                            heldPort_ = ntohs(local.sin_port);
                        heldText_.assign(text);
                        heldServer_ = link.server;
                    }
                    // Returning before send() keeps the text from the server. True for a half-open
                    // hold makes relay() leave the server's side open; false for a drop closes
                    // both.
                    if (drop_ || halfOpen_) {
                        withheld_ = true;
                        return halfOpen_;
                    }
                    if (cutAfter_)
                        passing = std::exchange(cutAfter_, std::nullopt);
                    else
                        withholding = true;
                }
            }
            if (!send(toServer, link.server, buffer, got))
                return withholding;
        }
        if (waits[1].revents) {
            const ssize_t got = ::recv(link.server, buffer, sizeof buffer, 0);
            if (got <= 0)
                return withholding;
            // The first bytes read from the server after the marked text end the link and are not
            // passed on.
            if (withholding) {
                withheld_ = true;
                return true;
            }
            if (passing && static_cast<std::size_t>(got) >= *passing) {
                // Earlier pieces still held for the delay must go before the cut bytes. With a cut
                // at 10 and reads of 6 and 8 bytes, the first read leaves 4 to pass, and the
                // second sends 4 and ends the link.
                toProgram.release(link.program, nullptr);
                SendAll(link.program, buffer, static_cast<ssize_t>(*passing));
                withheld_ = true;
                return false;
            }
            if (passing)
                *passing -= static_cast<std::size_t>(got);
            if (!send(toProgram, link.program, buffer, got))
                return withholding;
        }
    }
}

} // namespace despatchly::testing
