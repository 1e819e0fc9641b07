#pragma once

// One saved run sheet, named by its number and date in every statement:
// its header, its lines as grid rows, and the lines added to it or deleted
// from it with its header's count kept right.

#include "platform/db/connection.h"
#include "runsheet/maintenance/line_rows.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

struct SavedRunsheetKey {
    std::int64_t number = 0;
    db::DateTime date;
};

// The header as the edit screens show it; the load 0 read as 1.
struct SavedRunsheet {
    SavedRunsheetKey key;
    std::string areaCode, areaName, staffCode, mode;
    int load = 1;
};
std::optional<SavedRunsheet> LoadSavedRunsheet(db::Connection& month, const SavedRunsheetKey& key);

// The grid's columns, in the order it shows them.
enum SavedLineColumn { kSavedOrigin, kSavedNumber, kSavedName, kSavedAddress1, kSavedAddress2, kSavedWeight, kSavedColumns };
// The run sheet's lines in serial order: the six columns, then the key.
std::shared_ptr<LineRows> SavedRunsheetRows(db::Connection& month, const SavedRunsheetKey& key);

long long SavedLineCount(db::Connection& month, const SavedRunsheetKey& key);
// The origins of the run sheet's lines holding that number, in serial order.
std::vector<std::string> OriginsOnRunsheet(db::Connection& month, const SavedRunsheetKey& key, std::int64_t number);

// A consignment to add, with who adds it.
struct NewSavedLine {
    std::string origin;
    std::int64_t number = 0;
    // None for a scanned line: the consignee is not written.
    std::optional<std::string> name, address1, address2;
    db::Decimal weight{0, 3};
    std::string entryTime;  // the PC's time, "HH:MM:SS"
    db::DateTime pcDate;    // the PC's date
    std::string user, machine, version;
};

// How an added line takes its group and stamps the header.
struct AddRules {
    // The line count + 1 (each added line a group of its own), else the
    // highest group + 1.
    bool groupFromCount = false;
    // The header's ModiDate from the PC's date, else the server's time.
    bool pcDateOnHeader = false;
};

enum class AddVerdict {
    Added,
    NotOnLocalManifest,  // the check is on and the day's local manifest lacks it
    AlreadyOnDay,        // a line of the run sheet's day already holds it
};
// The checks and the insert with the header's count raised, in one
// transaction under the station's scan lock: the serial is the run sheet's
// highest + 1 and the group as `rules` say, read inside it. Failures are thrown, nothing written.
AddVerdict AddSavedLine(db::Connection& month, const SavedRunsheet& runsheet, const NewSavedLine& line,
                        bool localManifestCheck, const AddRules& rules = {});

// Whether a deletion writes a deletion-log row per line (with this entry
// type, the run sheet number as remarks) and stamps the header's ModiUser
// and ModiDate.
struct DeleteRules {
    std::optional<std::string> logEntryType;
    bool stampHeader = true;
};

// Deletes the run sheet's lines of that origin and number, lowers the
// header's count by as many and deletes the header when none is left, in
// one transaction under the station's scan lock. The lines deleted; failures are thrown, nothing changed.
int DeleteSavedLines(db::Connection& month, const SavedRunsheetKey& key, const std::string& origin,
                     std::int64_t number, const std::string& user, const DeleteRules& rules = {});

} // namespace despatchly::runsheet
