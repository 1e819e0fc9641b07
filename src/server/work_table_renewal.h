#pragma once

#include "platform/db/connection.h"

namespace despatchly::server {

// Makes the work tables of a monthly database as the catalog declares them.
// A work table that a station file or server of an older version made
// without one of the columns it has now (or not at all) is made afresh,
// empty: its rows were the reports that version filled, and every run of the
// program fills its own again. Two PCs renewing one database take turns and
// the second finds it done. When every work table is current this costs one
// statement.
void RenewOutdatedWorkTables(db::Connection& month);

} // namespace despatchly::server
