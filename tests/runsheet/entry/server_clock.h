#pragma once

// The server's clock under the test's hand: the administration connection
// answers the server-time query with the time the test sets and runs every
// other statement on the station's real connection.

#include "platform/db/connection.h"

#include <memory>
#include <optional>

namespace despatchly::testing {

class ServerClockConnection final : public db::Connection {
public:
    explicit ServerClockConnection(std::unique_ptr<db::Connection> real);

    void setNow(const db::DateTime& now) { now_ = now; }
    // The real connection back, for the station to close.
    std::unique_ptr<db::Connection> release() { return std::move(real_); }

protected:
    Result run(const std::string& sql, const db::Params& params) override;

private:
    std::unique_ptr<db::Connection> real_;
    std::optional<db::DateTime> now_;
};

// Puts the clock in place of gAdminConnection for the life of the object.
class ServerClock {
public:
    ServerClock();
    ~ServerClock();
    ServerClock(const ServerClock&) = delete;
    ServerClock& operator=(const ServerClock&) = delete;

    void setNow(const db::DateTime& now) { connection_->setNow(now); }

private:
    ServerClockConnection* connection_ = nullptr;
};

} // namespace despatchly::testing
