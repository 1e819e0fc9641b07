#pragma once

// What the run sheet consignment delete asks of the monthly database: the
// loads of a day, the saved line that holds a consignment on a day and load,
// and the deletion of that run sheet's lines of it with their log rows.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

// The distinct LoadDetails of the day's run sheet lines, as the server
// returns them.
std::vector<std::string> LoadsOfDay(db::Connection& month, const db::DateTime& day);

// The lines of one consignment on one day and load.
struct SavedLineKey {
    db::DateTime day;
    std::string origin;
    std::int64_t number = 0;
    std::int64_t load = 0;
};

// The first such line, as the delete screen shows it: each value as text,
// "-" where the line has none (the return POD date "dd-MM-yyyy").
struct SavedLine {
    std::int64_t runsheetNo = 0;
    std::string staff, returnPodDate, branch, areaName, drsNo;
};
std::optional<SavedLine> FindSavedLine(db::Connection& month, const SavedLineKey& key);

// Deletes the lines of the key on run sheet `runsheetNo` of the key's day,
// writes one deletion-log row for each (the run sheet number as remarks)
// and lowers that run sheet's DocumentsCount by as many, in one transaction.
// The number of lines deleted; failures are thrown with nothing changed.
int DeleteRunsheetLines(db::Connection& month, const SavedLineKey& key, std::int64_t runsheetNo,
                        const std::string& entryType);

} // namespace despatchly::runsheet
