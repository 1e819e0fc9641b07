#pragma once

#include "app/station_csv.h"
#include "platform/db/value.h"
#include "server/schema/table.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace despatchly::app {

// A table the station tool loads from CSV files and exports to them: the base
// tables a station receives from its head office and the master tables its
// screens maintain.
struct BaseTable {
    const server::Table* table = nullptr;
    bool oneRow = false;  // holds exactly one row (a range, the company, a time)
};

// Table and column names, as the engines take them: without regard to case.
bool sameName(std::string_view a, std::string_view b);

// The table of that name (without regard to case), if the tool loads it.
std::optional<BaseTable> baseTable(std::string_view name);
// Their names, for messages and the usage text.
std::string baseTableNames();

// A file names every column but those the engine numbers itself.
bool isFileColumn(const server::Column& column);

// A field that does not fit its column; the message says why.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value a field stores in its column: no value is Null (the column's
// default where it must have one), text is checked for its length, numbers,
// truth values (1 or 0), dates (yyyy-mm-dd) and date-times (yyyy-mm-dd
// hh:mm:ss) for their form. A user's password is hashed, unless the field
// holds a stored hash ("$..."), which is kept as it is.
db::Value storedValue(const server::Table& table, const server::Column& column, const CsvField& field);
// The field a stored value is written as; the same value loads back.
CsvField fileField(const server::Column& column, const db::Value& value);

} // namespace despatchly::app
