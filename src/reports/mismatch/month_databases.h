#pragma once

// The monthly databases a report reads beside the working month's: the
// working month through the main connection, any other month through a
// connection of its own, opened on first use and closed with the object.

#include <map>
#include <memory>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/value.h"

namespace despatchly::reports {

class MonthDatabases {
public:
    // The database of the month `day` falls in; null when that month has
    // no database, whose name missing() then gives.
    db::Connection* of(const db::DateTime& day);
    const std::string& missing() const { return missing_; }

private:
    std::map<std::string, std::unique_ptr<db::Connection>> opened_;
    std::string missing_;
};

// The name of the monthly database of the month `day` falls in.
std::string MonthDatabaseOf(const db::DateTime& day);

} // namespace despatchly::reports
