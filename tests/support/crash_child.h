#pragma once

// A program killed in the middle of its work: the work runs in a child
// process that a write fault (db::EndProcessAtWrite) may end at any write
// to the SQLite files, and the test, as the program started again, looks at
// what the files hold.

#include "platform/db/connection.h"

#include <filesystem>
#include <functional>
#include <string>

namespace despatchly::testing {

enum class ChildEnd {
    Finished,  // the work returned
    Crashed,   // the write fault ended the process
};

// Runs work() in a child process and waits for it. The write fault is in
// place (counting nothing) before work() starts, so the connections it
// opens are counted once it calls db::EndProcessAtWrite(n). The child
// leaves the parent's objects alone. Any other end (an exception, a signal)
// throws with what the child reported; `folder` receives that report.
ChildEnd RunInChild(const std::filesystem::path& folder, const std::function<void()>& work);

// What PRAGMA integrity_check says of the connection's database and those
// attached to it: "ok" when they are whole.
std::string IntegrityOf(db::Connection& connection);

} // namespace despatchly::testing
