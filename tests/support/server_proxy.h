#pragma once

// A loopback relay between the program and the database server, for tests
// that lose what travels on a connection or count its turns, and for
// benchmarks of a station's network: the program connects to the relay's
// port, the relay to the server.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace despatchly::testing {

class NetworkNamespace;

class ServerProxy {
public:
    // Relays to the server at host:port (a TCP host). With a `delay`, what
    // either side sends is held that long before it goes on, as a network
    // with a round trip of twice the delay carries it (how much travels at
    // once is not limited); what is withheld, dropped or cut below is so at
    // once. In a network namespace (made outside it) the relay listens on
    // that namespace's loopback, and still reaches the server from the
    // network it was made in.
    explicit ServerProxy(std::string host, std::string port, std::chrono::microseconds delay = {},
                         const NetworkNamespace* listenIn = nullptr);
    ~ServerProxy();
    ServerProxy(const ServerProxy&) = delete;
    ServerProxy& operator=(const ServerProxy&) = delete;

    // The relay's port on 127.0.0.1 (of its namespace).
    std::string port() const { return port_; }

    // Once: the next time the program sends a text holding `marker` on any
    // connection, the server receives it, and what the server answers is
    // withheld: the program's side of that connection closes as soon as
    // the answer reaches the relay. The server's side stays open until the
    // relay ends, so the server finishes what it was sent.
    // With `after`: the first such text once a text holding `after` passed
    // (that text included).
    void withholdAnswerTo(std::string marker, std::string after = {});
    // Once, as withholdAnswerTo picks the text: the text never reaches the
    // server, and both sides of its connection close, so the server rolls
    // back what the connection's transaction had done.
    void dropTextWith(std::string marker, std::string after = {});
    // Once, as dropTextWith: the next text the program sends, whatever it
    // holds (a statement the connection prepared before goes without its
    // text).
    void dropNextText();
    // Once, as withholdAnswerTo picks the text: the text never reaches the
    // server and the program's side of its connection closes, but the
    // server's side stays open until the relay ends, as when a PC goes away
    // in the middle of its work: the server keeps the session as the texts
    // before left it (inside its transaction, with its locks) until the
    // server itself ends it.
    void holdHalfOpen(std::string marker, std::string after = {});
    // The relay's own port on the connection to the server whose text
    // holdHalfOpen held (the server's pg_stat_activity.client_port of that
    // session); 0 before.
    int heldSessionPort() const { return heldPort_; }
    // The text holdHalfOpen held goes on to the server, as one still on its
    // way when the program gave its connection up. Nothing when none was
    // held; the server gets nothing when it ended the session.
    void releaseHeld();
    // Once, as withholdAnswerTo picks the text: the first `bytes` of what
    // the server answers reach the program, then both sides of the
    // connection close, as when the server stops in the middle of a result.
    void cutAnswerTo(std::string marker, std::size_t bytes);
    // Whether the withheld answer came, the text was dropped or held, or the
    // answer cut.
    bool answerWithheld() const { return withheld_; }
    // While away, the server seems unreachable: a connection the program
    // opens is closed at once; those already open go on.
    void setServerAway(bool away) { away_ = away; }
    // The program's turns on its connections so far: the times it sent
    // something after the server's last answer had reached it, each a wait
    // for the server.
    long long turns() const { return turns_; }

private:
    struct Link;
    void accept();
    void relay(Link& link);
    // Whether it ended withholding the server's answer.
    bool pass(Link& link);

    std::string host_, serverPort_, port_;
    const std::chrono::microseconds delay_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> withheld_{false};
    std::atomic<bool> away_{false};
    std::atomic<int> heldPort_{0};
    std::atomic<long long> turns_{0};
    std::mutex mutex_;
    std::string marker_, after_;  // guarded by mutex_
    bool drop_ = false;           // guarded by mutex_
    bool halfOpen_ = false;       // guarded by mutex_
    bool anyText_ = false;        // guarded by mutex_
    std::string heldText_;        // guarded by mutex_
    int heldServer_ = -1;         // guarded by mutex_
    std::optional<std::size_t> cutAfter_;  // guarded by mutex_
    std::vector<std::unique_ptr<Link>> links_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};

} // namespace despatchly::testing
