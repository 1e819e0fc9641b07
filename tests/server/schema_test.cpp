#include "platform/db/error.h"
#include "server/database_setup.h"
#include "server/schema/catalog.h"
#include "server/schema/ddl.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <strings.h>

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

} // namespace
} // namespace despatchly::server
