#pragma once

// No screen waits for the operator (a message, a dialog, a modal form) with
// a transaction open on the station's connections: its locks would keep
// every other PC waiting, and a PC that goes away there would hold them
// until the server ends its session.

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/headless/driver.h"

#include <gtest/gtest.h>

#include <string>

namespace despatchly::testing {

// Each wait for the user the driver shows is a test failure while the
// main or the administration connection has a transaction open.
inline void ExpectNoTransactionWhileWaiting(ui::headless::Driver& driver) {
    driver.onWaitForUser([](const std::string& shown) {
        for (const db::Connection* connection : {common::gMainConnection.get(), common::gAdminConnection.get()})
            EXPECT_FALSE(connection && connection->inTransaction()) << shown << " with a transaction open";
    });
}

} // namespace despatchly::testing
