#pragma once

// The rows of a work table belong to the run of the program that filled
// them. Beside the PC's name (the column routines and peers name the PC
// by), a fill writes the run's key and when it filled the row (columns
// "RunKey, FilledAt", values "CLIENT_RUN(), SERVER_NOW()"); a run reads
// ("RunKey = CLIENT_RUN()") and replaces its own rows only. So two runs
// never share rows, not even on two PCs of one name (set up from one image,
// two users of one terminal server), and neither waits for the other's
// fill: a clear-out that waited for another's transaction would miss the
// rows that one put in.

#include "platform/db/connection.h"

#include <functional>
#include <string_view>

namespace despatchly::server {

// Replaces this run's rows of `table` by those `fill` writes, in one
// transaction (joining one the caller holds). First, on their own, the rows
// every run filled more than a day before go, so the rows of runs that
// ended do not pile up while a run's still stay for a Show long after its
// fill.
void RefillRunRows(db::Connection& connection, std::string_view table, const std::function<void()>& fill);

} // namespace despatchly::server
