/*
 * Builds a station database from the schema catalog: it checks the name, clears the way if
 * replacing, creates an empty database and fills it in one transaction. Tables come first, each
 * with its indexes and starting rows, then functions, then views.
 */
#include "server/database_setup.h"

#include "platform/db/connection.h"
#include "server/schema/catalog.h"
#include "server/schema/ddl.h"

namespace despatchly::server {

void createStationDatabase(const db::ServerSettings& settings, std::string_view name, DatabaseKind kind,
                           bool replace) {
    if (!db::isValidDatabaseName(name))
        throw SetupError("\"" + std::string(name) + "\" is not a database name");
    if (db::databaseExists(settings, name)) {
        if (!replace)
            throw SetupError("The database " + std::string(name) +
                             " exists already; it was left as it is (replace it only on purpose)");
        // The old database is gone from here on; a later failure does not bring it back.
        db::dropDatabase(settings, name);
    }
    db::createEmptyDatabase(settings, name);
    try {
        auto connection = db::Connection::open(settings, name, std::chrono::seconds(30));
        db::Transaction transaction(*connection);
        for (const Table* table : catalog().tables(kind)) {
            connection->execute(createTableSql(*table, connection->dialect()));
            for (const std::string& index : createIndexSql(*table))
                connection->execute(index);
            for (const std::string& row : initialRowSql(*table))
                connection->execute(row);
        }
        // Before the views that call them.
        for (const db::SqlFunction& function : catalog().functions())
            connection->createFunction(function);
        for (const View* view : catalog().views(kind))
            connection->execute(createViewSql(*view));
        transaction.commit();
    } catch (...) {
        // Rolling back would still leave the empty database, created before the transaction began.
        // The connection and transaction are local to the try block, so they are released before
        // this drop.
        db::dropDatabase(settings, name);
        throw;
    }
}

} // namespace despatchly::server
