/*
 * Finds the connection for a day's month by building the database name and comparing it with the
 * working month's, ignoring case, before looking among those already opened.
 */
#include "reports/mismatch/month_databases.h"

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/ui/text.h"
#include "server/database_names.h"
#include "shell/configuration.h"

namespace despatchly::reports {

std::string MonthDatabaseOf(const db::DateTime& day) {
    return server::monthDatabaseName(common::gStationCode, {day.year, day.month});
}

db::Connection* MonthDatabases::of(const db::DateTime& day) {
    const std::string name = MonthDatabaseOf(day);
    if (ui::asciiUpper(name) == ui::asciiUpper(common::gMonthDatabase)) return common::gMainConnection.get();
    auto found = opened_.find(name);
    if (found != opened_.end()) return found->second.get();
    try {
        return opened_.emplace(name, shell::OpenDatabase(name, server::kMonthConnectionTimeout))
            .first->second.get();
    } catch (const db::DbError& error) {
        // Only a missing database becomes a null answer; other errors reach the caller. Nothing is
        // stored in opened_ then, so the next call tries again.
        if (error.code() != db::DbError::Code::MissingDatabase) throw;
    }
    missing_ = name;
    return nullptr;
}

} // namespace despatchly::reports
