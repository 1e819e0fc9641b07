#pragma once

// A network of the test's own whose packets can all be dropped, as when a
// cable is pulled or a switch dies: nothing is refused, nothing comes back.
// It is a network namespace made for the test, with its own loopback; a
// relay listening there (ServerProxy with the namespace) passes the
// program's connections on to the database server from the host's network.
// Only the namespace's loopback ever drops: the host's network is never
// changed, and the kernel frees the namespace, and what was set on it, with
// its last socket and descriptor, also when a test fails.
//
// Making one needs the right to (root, or CAP_SYS_ADMIN and CAP_NET_ADMIN)
// and iproute2's tc; where the machine gives neither, Make says why.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace despatchly::testing {

class NetworkNamespace {
public:
    // A namespace with its loopback up, or null and why it cannot be made.
    static std::unique_ptr<NetworkNamespace> Make(std::string& why);
    ~NetworkNamespace();
    NetworkNamespace(const NetworkNamespace&) = delete;
    NetworkNamespace& operator=(const NetworkNamespace&) = delete;

    // While it lives, the sockets the calling thread makes (a connection
    // opened, or opened again by the program) are in the namespace.
    class Inside {
    public:
        explicit Inside(const NetworkNamespace& space);
        ~Inside();
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;

    private:
        int outside_;
    };

    // Every packet on the namespace's loopback dropped from now on, or none.
    void setDropping(bool dropping);

    // The network dead from construction until end() or destruction, and
    // at most `longest`: a wait nothing else ends shows as that long
    // instead of hanging the test for the quarter of an hour the system
    // goes on sending.
    class Outage {
    public:
        Outage(NetworkNamespace& space, std::chrono::seconds longest);
        ~Outage();
        Outage(const Outage&) = delete;
        Outage& operator=(const Outage&) = delete;
        void end();

    private:
        NetworkNamespace& space_;
        std::mutex mutex_;
        std::condition_variable over_;
        bool ended_ = false;
        std::thread limit_;
    };

private:
    explicit NetworkNamespace(int descriptor) : descriptor_(descriptor) {}
    // Runs an iproute2 command inside the namespace; whether it succeeded.
    bool run(const std::string& command) const;

    int descriptor_;
};

} // namespace despatchly::testing
