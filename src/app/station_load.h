#pragma once

#include "app/station_tables.h"
#include "platform/db/connection.h"

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace despatchly::app {

// A file refused as a whole; the message names the file, the line and why.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads one table's CSV text (a header row naming the columns, then one
// record a row) in one transaction on the connection of the table's
// database: every row, or with the first bad row none. With replace the
// table's rows give way to the file's; otherwise the rows are added. source
// names the text in messages. Returns the rows loaded.
std::size_t loadCsv(db::Connection& connection, const BaseTable& table, std::string_view text,
                    const std::string& source, bool replace);

// Writes the table's rows in the same form, in the order of its key.
// Returns the rows written.
std::size_t exportCsv(db::Connection& connection, const BaseTable& table, std::ostream& out);

} // namespace despatchly::app
