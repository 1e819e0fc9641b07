#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace despatchly::db {

// The tables the station's routines clear and fill again for each report
// (work tables). A PostgreSQL connection weighs the tables it grows, but not
// these, so that no report waits for it. Filled once at start-up, before the
// first connection opens; names compare without regard to case.
class WorkTableRegistry {
public:
    void add(std::string_view table);
    bool contains(std::string_view table) const;

private:
    std::unordered_set<std::string> tables_;  // in lower case
};

WorkTableRegistry& workTables();

} // namespace despatchly::db
