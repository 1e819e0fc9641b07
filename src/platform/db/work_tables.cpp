/*
 * Keeps one process-wide set of table names and lowers each name both on adding and on lookup, so
 * the two always meet.
 */
#include "platform/db/work_tables.h"

#include <algorithm>
#include <cctype>

namespace despatchly::db {
namespace {

std::string lowered(std::string_view name) {
    std::string lower(name);
    // std::tolower is undefined for most negative values, which a plain char can hold, hence the
    // unsigned char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

} // namespace

void WorkTableRegistry::add(std::string_view table) { tables_.insert(lowered(table)); }

bool WorkTableRegistry::contains(std::string_view table) const { return tables_.contains(lowered(table)); }

WorkTableRegistry& workTables() {
    static WorkTableRegistry registry;
    return registry;
}

} // namespace despatchly::db
