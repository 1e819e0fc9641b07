/*
 * Checks how sp_RunsheetMaster and sp_ManualRunSheet number run sheets and store their headers. A
 * line with RunsheetNo 0 is pending; a successful call of the first routine gives the matching
 * lines its new number and writes one header row. The tests alter copies of the fixture's call,
 * run the routine through the helpers and then read RunsheetDetails and RunsheetMaster to see what
 * changed and what did not.
 */
#include "platform/db/error.h"
#include "routine_calls.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace despatchly::server {
namespace {

using testing::RunsheetCall;

// The order of the members matters: month is opened from station, so station must be declared
// first, and it then outlives the connection on destruction.
class RunsheetNumbering : public ::testing::Test {
protected:
    // For queries that give a single number, on the fixture's own month; a test with a second
    // month has to query that one itself.
    std::int64_t count(const std::string& sql, const db::Params& params = {}) {
        return month->query(sql, params).field(0).asInteger();
    }

    testing::TestStation station;
    std::unique_ptr<db::Connection> month = station.openMonth();
    RunsheetCall call;
};

TEST_F(RunsheetNumbering, NumbersTheMachinesPendingLinesAndWritesTheHeader) {
    testing::addPendingLine(*month, call, 1001);
    testing::addPendingLine(*month, call, 1002);
    // Lines are matched by machine and by mode. Of the four stored, 1001 and 1002 fit the call,
    // 2001 differs in the machine and 3001 in the mode, so two are numbered and two stay at 0.
    RunsheetCall otherPc = call;
    otherPc.machine = "PC-2";
    testing::addPendingLine(*month, otherPc, 2001);
    RunsheetCall otherMode = call;
    otherMode.mode = "COD";
    testing::addPendingLine(*month, otherMode, 3001);

    EXPECT_EQ(testing::callRunsheetMaster(*month, call, 500, 599), 500);

    EXPECT_EQ(count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 500 AND RunsheetPrintStatus = 0"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0"), 2) << "other lines stay pending";
    db::Recordset header = month->query("SELECT * FROM RunsheetMaster");
    ASSERT_EQ(header.recordCount(), 1u);
    EXPECT_EQ(header["RunsheetNo"].asInteger(), 500);
    EXPECT_EQ(header["RunsheetDate"].asDateTime().dateOnly(), call.date);
    EXPECT_EQ(header["AreaCode"].asText(), "AR1");
    EXPECT_EQ(header["StaffCode"].asText(), "101");
    EXPECT_EQ(header["RunsheetMode"].asText(), "Scanner");
    EXPECT_EQ(header["DocumentsCount"].asInteger(), 2);
    EXPECT_EQ(header["LoadDetails"].asInteger(), 1);
    EXPECT_EQ(header["BranchCode"].asText(), "ZNP");
    EXPECT_EQ(header["MachineId"].asText(), "PC-1");
    EXPECT_EQ(header["CreateUser"].asText(), "ADMIN");
    EXPECT_EQ(header["CreateDate"].asDateTime(), db::DateTime::dateTime(2025, 1, 15, 10, 20, 30));
}

TEST_F(RunsheetNumbering, NumbersRiseAcrossCallsAndMonthsAndStopAtTheEnd) {
    station.createMonth("ZNPFEB25");
    auto february = station.openMonth("ZNPFEB25");
    // The two months keep separate tables but share one run of numbers. The range 700 to 702 holds
    // three, so the fourth call gets 0.
    const struct {
        db::Connection* month;
        std::int64_t expected;
    } calls[] = {{month.get(), 700}, {february.get(), 701}, {month.get(), 702}, {february.get(), 0}};
    for (const auto& c : calls) {
        // Adding the expected number just makes the consignments differ: 4700, 4701, 4702 and
        // 4000.
        testing::addPendingLine(*c.month, call, 4000 + c.expected);
        EXPECT_EQ(testing::callRunsheetMaster(*c.month, call, 700, 702), c.expected);
    }
    EXPECT_EQ(february->query("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0").field(0).asInteger(), 1)
        << "a line with no number left stays pending";
}

TEST_F(RunsheetNumbering, GivesZeroAndTakesNoNumberWithoutPendingLinesOrRange) {
    EXPECT_EQ(testing::callRunsheetMaster(*month, call, 800, 899), 0) << "no pending line";
    testing::addPendingLine(*month, call, 1001);
    EXPECT_EQ(testing::callRunsheetMaster(*month, call, 0, 0), 0) << "no range";
    EXPECT_EQ(count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
    // Getting 800, the very start of the range, proves that neither call above used a number up.
    // The line numbered here is the one added for the call without a range.
    EXPECT_EQ(testing::callRunsheetMaster(*month, call, 800, 899), 800) << "the first call took no number";
}

// As the number series: joined where it commits as one, refused inside a
// transaction elsewhere.
TEST_F(RunsheetNumbering, JoinsTheCallersTransactionOnlyWhereItCommitsAsOne) {
    testing::addPendingLine(*month, call, 1001);
    month->BeginTrans();
    if (month->commitsWithAdministration())
        EXPECT_EQ(testing::callRunsheetMaster(*month, call, 10, 20), 10);
    else
        EXPECT_THROW(testing::callRunsheetMaster(*month, call, 10, 20), db::DbError);
    month->RollbackTrans();
    // Both branches must end alike: a joined call is undone by the rollback, and a refused one has
    // written nothing, so the line is pending either way.
    EXPECT_EQ(count("SELECT COUNT(*) FROM RunsheetMaster"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0"), 1);
}

TEST_F(RunsheetNumbering, ManualRunsheetTakesTenOrElevenParametersAndUpdatesASecondSave) {
    call.mode = "Manual";
    testing::callManualRunsheet(*month, 4711, call, true);
    // Same number and date as the first save, but another count, machine, user and time. The
    // header takes the new count and machine, while the user and time go to ModiUser and ModiDate
    // and CreateUser keeps the first user.
    RunsheetCall second = call;
    second.count = 5;
    second.machine = "PC-9";
    second.user = "OPERATOR1";
    second.created = "2025-01-15 12:00:00";
    testing::callManualRunsheet(*month, 4711, second, false);

    db::Recordset header = month->query("SELECT * FROM RunsheetMaster WHERE RunsheetNo = 4711");
    ASSERT_EQ(header.recordCount(), 1u) << "a second save adds no second header";
    EXPECT_EQ(header["DocumentsCount"].asInteger(), 5);
    EXPECT_EQ(header["MachineId"].asText(), "PC-9");
    EXPECT_EQ(header["CreateUser"].asText(), "ADMIN");
    EXPECT_EQ(header["ModiUser"].asText(), "OPERATOR1");
    EXPECT_EQ(header["ModiDate"].asDateTime(), db::DateTime::dateTime(2025, 1, 15, 12, 0, 0));
    EXPECT_EQ(header["RunsheetMode"].asText(), "Manual");

    // A new number makes this a first save, so the load number read back cannot come from an
    // earlier row.
    RunsheetCall tenParameters = call;
    tenParameters.date = db::DateTime::date(2025, 1, 16);
    testing::callManualRunsheet(*month, 4712, tenParameters, false);
    EXPECT_EQ(month->query("SELECT LoadDetails FROM RunsheetMaster WHERE RunsheetNo = 4712").field(0).asInteger(), 1)
        << "a missing load number means the first trip";
}

TEST_F(RunsheetNumbering, AWrongCallIsAnError) {
    db::Command command(*month, "sp_RunsheetMaster");
    command.addOutput("RunsheetNo", db::Value::Kind::Integer);
    EXPECT_THROW(command.execute(), db::DbError);
    RunsheetCall badDate = call;
    badDate.created = "yesterday";
    // With a pending line and a valid range in place, the unreadable creation time is the one
    // thing left to fail; without the line, a result of 0 could hide it.
    testing::addPendingLine(*month, call, 1);
    EXPECT_THROW(testing::callRunsheetMaster(*month, badDate, 1, 9), db::DbError);
}

} // namespace
} // namespace despatchly::server
