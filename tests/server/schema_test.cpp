#include "platform/db/error.h"
#include "server/database_setup.h"
#include "server/schema/catalog.h"
#include "server/schema/ddl.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <strings.h>
#include <sys/stat.h>

namespace despatchly::server {
namespace {

// Each engine holds exactly the declared tables and columns, with types of
// the declared family, so both engines hold the same schema.
TEST(Schema, BothEnginesHoldTheDeclaredTablesAndColumns) {
    testing::TestStation station;
    for (DatabaseKind kind : {DatabaseKind::Admin, DatabaseKind::Monthly}) {
        auto connection = kind == DatabaseKind::Admin ? station.openAdmin() : station.openMonth();
        for (const Table* table : catalog().tables(kind)) {
            SCOPED_TRACE(table->name);
            db::Recordset columns = connection->query(connection->dialect().tableColumnsQuery(), {table->name});
            ASSERT_EQ(columns.recordCount(), table->columns.size());
            for (const Column& declared : table->columns) {
                EXPECT_EQ(::strcasecmp(columns.field("name").asText().c_str(), declared.name.c_str()), 0)
                    << columns.field("name").asText() << " instead of " << declared.name;
                EXPECT_EQ(typeFamily(columns.field("type").asText()), typeFamily(declared)) << declared.name;
                columns.moveNext();
            }
        }
    }
}

TEST(Schema, AnExistingDatabaseIsKeptUnlessReplacingIsAsked) {
    testing::TestStation station;
    auto admin = station.openAdmin();
    admin->execute("INSERT INTO TBL_LATEARRIVAL_TIME (LATETIME) VALUES (?)", {"10:30:00"});
    admin.reset();
    try {
        createStationDatabase(station.settings(), station.settings().adminDatabase, DatabaseKind::Admin);
        ADD_FAILURE() << "an existing database was created again";
    } catch (const SetupError& e) {
        EXPECT_NE(std::string(e.what()).find("exists already"), std::string::npos);
    }
    EXPECT_EQ(station.openAdmin()->query("SELECT COUNT(*) FROM TBL_LATEARRIVAL_TIME").field(0).asInteger(), 1);

    createStationDatabase(station.settings(), station.settings().adminDatabase, DatabaseKind::Admin, true);
    EXPECT_EQ(station.openAdmin()->query("SELECT COUNT(*) FROM TBL_LATEARRIVAL_TIME").field(0).asInteger(), 0);
    EXPECT_THROW(createStationDatabase(station.settings(), "ZNP FEB25", DatabaseKind::Monthly), SetupError);
}

// The station's database files, among them the administration database with
// the users' password hashes, are their owner's alone, as the server
// settings file is, whatever the umask lets other files be; the journal
// files SQLite makes beside them follow. A file the station did not make
// beside them keeps what the umask gives.
TEST(Schema, TheStationsDatabaseFilesAreReadableByTheirOwnerAlone) {
    testing::TestDatabase server;
    if (server.engine() != db::Engine::Sqlite) GTEST_SKIP() << "the database server keeps its own files";
    namespace fs = std::filesystem;
    const mode_t kept = ::umask(022);
    const db::ServerSettings& settings = server.settings();
    struct Made {
        std::string name;
        DatabaseKind kind;
    };
    const Made made[] = {{settings.adminDatabase, DatabaseKind::Admin},
                         {"ZNPMAR25", DatabaseKind::Monthly},
                         {settings.accountsDatabase, DatabaseKind::Accounts}};
    for (const Made& database : made) createStationDatabase(settings, database.name, database.kind);
    // Replacing a month makes its file anew.
    createStationDatabase(settings, "ZNPMAR25", DatabaseKind::Monthly, true);
    {
        auto month = db::Connection::open(settings, "ZNPMAR25", std::chrono::seconds(5));
        month->execute("INSERT INTO OTCMaster (VehicleName) VALUES (?)", {"CITY VAN"});
        std::ofstream(settings.dataDir / "notes.txt") << "not the station's";
        const auto modeOf = [](const fs::path& file) {
            struct stat info {};
            EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
            return info.st_mode & 0777;
        };
        for (const Made& database : made) {
            const fs::path file = settings.dataDir / (database.name + ".db");
            EXPECT_EQ(modeOf(file), 0600u) << file;
        }
        const fs::path wal = settings.dataDir / "ZNPMAR25.db-wal";
        ASSERT_TRUE(fs::exists(wal));
        EXPECT_EQ(modeOf(wal), 0600u);
        EXPECT_EQ(modeOf(settings.dataDir / "ZNPMAR25.db-shm"), 0600u);
        EXPECT_EQ(modeOf(settings.dataDir / "notes.txt"), 0644u);
    }
    ::umask(kept);
}

} // namespace
} // namespace despatchly::server
