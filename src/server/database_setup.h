#pragma once

#include "platform/db/server_settings.h"
#include "server/schema/table.h"

#include <stdexcept>
#include <string_view>

namespace despatchly::server {

// A database that cannot be created as asked; the message is for the user.
class SetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates a station database with its full schema: every table and view of
// the catalog declared for that kind of database, and the catalog's
// functions. An existing database is
// refused (SetupError) unless replace is set, in which case it is dropped
// first. A failure leaves no half-made database behind.
void createStationDatabase(const db::ServerSettings& settings, std::string_view name, DatabaseKind kind,
                           bool replace = false);

} // namespace despatchly::server
