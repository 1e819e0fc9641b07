/*
 * Makes a namespace by moving the calling thread into a new one, keeping a descriptor on it and
 * moving the thread back; the descriptor then keeps the namespace alive. Inside takes a thread in
 * and out by setns, while run sends a child process in through nsenter and leaves the caller's
 * thread where it is. Outage sets the loopback dropping, and either end() or its timer thread
 * lifts that, whichever comes first under the mutex.
 */
#include "support/network_namespace.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace despatchly::testing {

namespace {

// The network namespace of the calling thread.
int ThreadsNamespace() { return ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC); }

// The calling thread back in `space`; a thread left in another namespace
// would carry every later test's connections there.
void Enter(int space) {
    if (::setns(space, CLONE_NEWNET) != 0)
        throw std::runtime_error(std::string("cannot enter a network namespace: ") + std::strerror(errno));
}

} // namespace

std::unique_ptr<NetworkNamespace> NetworkNamespace::Make(std::string& why) {
    const int outside = ThreadsNamespace();
    if (outside < 0) {
        why = std::string("the thread's network namespace cannot be read: ") + std::strerror(errno);
        return nullptr;
    }
    if (::unshare(CLONE_NEWNET) != 0) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(outside);
        why = error == EPERM ? "the test may not make a network namespace of its own: that needs root"
                             : std::string("no network namespace of the test's own: ") + std::strerror(error);
        return nullptr;
    }
    // Opened while the thread is still in the new namespace: after Enter(outside) the same path
    // would name the old one.
    const int made = ThreadsNamespace();
    Enter(outside);
    ::close(outside);
    if (made < 0) {
        why = std::string("the new network namespace cannot be held: ") + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<NetworkNamespace> space(new NetworkNamespace(made));
    // Setting the blackhole and removing it once tries out what setDropping needs later, so a
    // machine that cannot do it gets null here. The loopback is left up and passing packets.
    if (!space->run("ip link set lo up") || !space->run("tc qdisc add dev lo root blackhole") ||
        !space->run("tc qdisc del dev lo root")) {
        why = "iproute2 (ip, tc) and nsenter cannot bring up the namespace's loopback and make it drop packets";
        return nullptr;
    }
    return space;
}

NetworkNamespace::~NetworkNamespace() { ::close(descriptor_); }

NetworkNamespace::Inside::Inside(const NetworkNamespace& space) : outside_(ThreadsNamespace()) {
    if (outside_ < 0)
        throw std::runtime_error(std::string("the thread's network namespace cannot be read: ") + std::strerror(errno));
    Enter(space.descriptor_);
}

NetworkNamespace::Inside::~Inside() {
    // A destructor cannot let Enter's exception out, so a failed return ends the program.
    if (::setns(outside_, CLONE_NEWNET) != 0)
        std::abort();
    ::close(outside_);
}

void NetworkNamespace::setDropping(bool dropping) {
    // Replace works whether or not a blackhole is set, but del fails when there is none, so
    // passing packets twice in a row throws.
    if (!run(dropping ? "tc qdisc replace dev lo root blackhole" : "tc qdisc del dev lo root"))
        throw std::runtime_error("the namespace's loopback cannot be set to drop packets or to pass them");
}

NetworkNamespace::Outage::Outage(NetworkNamespace& space, std::chrono::seconds longest) : space_(space) {
    space_.setDropping(true);
    limit_ = std::thread([this, longest] {
        std::unique_lock lock(mutex_);
        // False only when `longest` has passed with the outage still on. The lock is held again by
        // then, so a concurrent end() waits and finds ended_ set.
        if (!over_.wait_for(lock, longest, [this] { return ended_; })) {
            space_.setDropping(false);
            ended_ = true;
        }
    });
}

NetworkNamespace::Outage::~Outage() {
    end();
    limit_.join();
}

void NetworkNamespace::Outage::end() {
    {
        std::lock_guard lock(mutex_);
        if (ended_)
            return;
        space_.setDropping(false);
        ended_ = true;
    }
    over_.notify_all();
}

bool NetworkNamespace::run(const std::string& command) const {
    // The path names this process, as the shell's own descriptors lack this close-on-exec one:
    // process 4120 with descriptor 7 gives /proc/4120/fd/7.
    const std::string inside = "nsenter --net=/proc/" + std::to_string(::getpid()) + "/fd/" +
                               std::to_string(descriptor_) + " " + command + " >/dev/null 2>&1";
    return std::system(inside.c_str()) == 0;
}

} // namespace despatchly::testing
