#include "platform/db/command.h"
#include "platform/db/error.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace despatchly::server {
namespace {

class NumberSeries : public ::testing::Test {
protected:
    void SetUp() override {
        admin = station.openAdmin();
        month = station.openMonth();
        addSeries("RUN-DOC-MANIFEST", 5001, 5003);
        addSeries("UNSET", 0, 0);
    }

    void addSeries(const char* series, int start, int end) {
        admin->execute("INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) VALUES (?, ?, ?, ?)",
                       {"MO", series, start, end});
    }

    // As the screens call it: on the monthly connection, by qualified name.
    std::int64_t next(const char* series) {
        db::Command command(*month, "VERURORAZIRIRE..sp_Auto_LASER_INVOICENO");
        command.addInput("Branch", db::Value::Kind::Text, "MO").addInput("Series", db::Value::Kind::Text, series);
        db::Recordset rs = command.execute();
        EXPECT_EQ(rs.recordCount(), 1u);
        return rs.field(0).asInteger();
    }

    testing::TestStation station;
    std::unique_ptr<db::Connection> admin;
    std::unique_ptr<db::Connection> month;
};

TEST_F(NumberSeries, HandsOutEachNumberOfTheRangeOnceThenZero) {
    EXPECT_EQ(next("RUN-DOC-MANIFEST"), 5001);
    EXPECT_EQ(next("run-doc-manifest"), 5002);
    EXPECT_EQ(next("RUN-DOC-MANIFEST"), 5003);
    EXPECT_EQ(next("RUN-DOC-MANIFEST"), 0);
    EXPECT_EQ(next("UNSET"), 0);
    EXPECT_EQ(next("NO SUCH SERIES"), 0);
    EXPECT_EQ(admin->query("SELECT LastNo FROM NumberSeriesMaster WHERE SeriesName = ?", {"RUN-DOC-MANIFEST"})
                  .field(0)
                  .asInteger(),
              5003);
}

// Where the series commits as one with the caller's rows the call joins the
// caller's transaction; where it cannot (SQLite's two files) it refuses to
// run inside one, so its number is never left to commit after the rows.
TEST_F(NumberSeries, JoinsTheCallersTransactionOnlyWhereItCommitsAsOne) {
    month->BeginTrans();
    if (month->commitsWithAdministration()) {
        EXPECT_EQ(next("RUN-DOC-MANIFEST"), 5001);
        EXPECT_TRUE(month->inTransaction());
    } else {
        EXPECT_THROW(next("RUN-DOC-MANIFEST"), db::DbError);
    }
    month->RollbackTrans();
    EXPECT_EQ(next("RUN-DOC-MANIFEST"), 5001);
}

TEST_F(NumberSeries, ARoutineIsCalledWithItsParametersOrNotAtAll) {
    db::Command missingSeries(*month, "sp_Auto_LASER_INVOICENO");
    missingSeries.addInput("Branch", db::Value::Kind::Text, "MO");
    EXPECT_THROW(missingSeries.execute(), db::DbError);
    db::Command unknown(*month, "sp_NoSuchRoutine");
    EXPECT_THROW(unknown.execute(), db::DbError);
    EXPECT_EQ(next("RUN-DOC-MANIFEST"), 5001);
}

} // namespace
} // namespace despatchly::server
