/*
 * Drives a database connection against a station's own databases and checks what its callers rely
 * on: values that read back unchanged, transactions, statements sent together, rows read one at a
 * time, and failures told by a code. The fixture opens the month and makes an empty scratch table
 * before each of its tests. Expectations are shared where SQLite and PostgreSQL agree; elsewhere a
 * test branches on the engine or skips itself. Tests that count waits for the server put a relay
 * between it and the client, and the login test at the end plays the server itself.
 */
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/work_tables.h"
#include "server/schema/ddl.h"
#include "support/server_proxy.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace despatchly::db {
namespace {

using testing::TestStation;

// A table with a column of every kind, made from a declaration like the
// station's own tables.
server::Table scratchTable() {
    using namespace server;
    // Tests lean on this shape. Id is the key and the only required column, so a row can be
    // inserted with Id alone and a repeated Id is refused. One test expects exactly eight columns,
    // and the round-trip cases go to the limits of the two decimal columns.
    return Table{"Scratch",
                 DatabaseKind::Monthly,
                 {integerColumn("Id").required(), decimalColumn("Weight", 10, 3), decimalColumn("Amount", 12, 2),
                  realColumn("Ratio"), textColumn("Name", 60), dateColumn("Day"), dateTimeColumn("Stamp"),
                  bigintColumn("Big")},
                 {"Id"},
                 {}};
}

class ConnectionTest : public ::testing::Test {
protected:
    // The table is made from its declaration in the dialect of the engine in use, so the column
    // kinds read back below are those that a station's own tables would give.
    void SetUp() override {
        month = station.openMonth();
        month->execute(server::createTableSql(scratchTable(), month->dialect()));
    }

    // The table name is joined into the text because a ? can stand for a value only, not for a
    // name.
    long long count(Connection& c, const char* table) {
        return c.query(std::string("SELECT COUNT(*) FROM ") + table).field(0).asInteger();
    }

    // Declared before the connection, so it is destroyed after it: members go in reverse order,
    // and the month is closed while its station still exists.
    TestStation station;
    std::unique_ptr<Connection> month;
};

TEST_F(ConnectionTest, EveryKindOfValueRoundTripsExactly) {
    // The values sit at the edges where a conversion would lose something: 9'007'199'254'740'993
    // is one more than 2 to the 53rd and has no exact double, 9999999.999 fills all ten digits of
    // Weight, and the texts hold quotes, a semicolon, letters beyond ASCII and leading blanks.
    struct Case {
        const char* column;
        Value value;
    } cases[] = {
        {"Weight", Decimal::parse("0.250")},
        {"Weight", Decimal::parse("1234567.891")},
        {"Weight", Decimal::parse("-0.001")},
        {"Amount", Decimal::parse("9999999999.99")},
        {"Amount", Decimal::parse("0.10")},
        {"Ratio", 0.1},
        {"Name", "O'Brien said \"hello\""},
        {"Name", "it's; DROP TABLE Scratch; --"},
        {"Name", "Chennai – ₹ 500"},
        {"Name", "  leading blanks kept"},
        {"Day", DateTime::date(2024, 2, 29)},
        {"Day", DateTime::date(1, 1, 1)},
        {"Day", DateTime::date(9999, 12, 31)},
        {"Stamp", DateTime::dateTime(2025, 12, 31, 23, 59, 59)},
        {"Weight", Decimal::parse("-3.000")},
        {"Weight", Decimal::parse("9999999.999")},
        {"Amount", Decimal::parse("-0.50")},
        {"Stamp", DateTime::dateTime(2025, 1, 31, 23, 59, 58, 125)},
        {"Stamp", DateTime::dateTime(2025, 1, 1, 0, 0, 0)},
        {"Big", Value(std::int64_t{9'007'199'254'740'993})},
        {"Big", Value(std::int64_t{-42})},
        {"Big", Value(std::int64_t{0})},
        {"Big", Value(std::int64_t{999'999'999'999'999'999})},
        {"Big", Value(std::int64_t{-999'999'999'999'999'999})},
        {"Big", Value(std::numeric_limits<std::int64_t>::max())},
        {"Big", Value(std::numeric_limits<std::int64_t>::min())},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value.asText());
        ++id;
        // Only Id and the column under test are given, so the remaining columns of the row have to
        // read as Null.
        std::string insert = std::string("INSERT INTO Scratch (Id, ") + c.column + ") VALUES (?, ?)";
        EXPECT_EQ(month->execute(insert, {id, c.value}), 1);
        Recordset rs = month->query(std::string("SELECT ") + c.column + ", Name FROM Scratch WHERE Id = ?", {id});
        ASSERT_EQ(rs.recordCount(), 1u);
        // Kind and text are compared besides the value, so a decimal returned as a real number, or
        // "-3.000" returned as "-3", would be noticed.
        EXPECT_EQ(rs.field(0).kind(), c.value.kind());
        EXPECT_EQ(rs.field(0), c.value);
        EXPECT_EQ(rs.field(0).asText(), c.value.asText());
        // Name was left out of these inserts and must be Null, not an empty text. For the Name
        // cases the second column is the tested value itself, so they are left out.
        if (std::string(c.column) != "Name") {
            EXPECT_TRUE(rs.field("name").isNull());
        }
    }
    // A Null of every kind is a Null.
    month->execute("INSERT INTO Scratch (Id, Weight, Amount, Ratio, Name, Day, Stamp, Big) VALUES "
                   "(?, ?, ?, ?, ?, ?, ?, ?)",
                   {1000, Value(), Value(), Value(), Value(), Value(), Value(), Value()});
    Recordset rs = month->query("SELECT * FROM Scratch WHERE Id = ?", {1000});
    // Starts at 1 to pass over Id, the one column of this row that holds a value.
    for (std::size_t i = 1; i < rs.fieldCount(); ++i)
        EXPECT_TRUE(rs.field(i).isNull()) << rs.fieldName(i);
    // The table was created as "Scratch"; its name is found whatever the case.
    EXPECT_TRUE(month->tableExists("SCRATCH"));
}

TEST_F(ConnectionTest, ValuesWrittenByAStatementItselfReadBackInTheirColumnsKind) {
    // As a month's lines are made by one statement: numbers and dates
    // given in the statement's text, stored as the engine stores them.
    month->execute("INSERT INTO Scratch (Id, Weight, Amount, Day, Stamp) VALUES "
                   "(1, 6.125, -0.5, '0001-01-01', '2025-01-31 14:05:09'), "
                   "(2, -3, 12, '9999-12-31', '2025-01-31T00:00:00'), "
                   "(3, 0.1, 0.07, '2000-02-29', '2025-01-31 14:05:09.25'), "
                   "(4, NULL, NULL, NULL, NULL)");
    std::vector<std::vector<std::string>> read;
    month->queryRows("SELECT Weight, Amount, Day, Stamp FROM Scratch ORDER BY Id", {}, [&](const Row& row) {
        read.emplace_back();
        for (std::size_t i = 0; i < row.fieldCount(); ++i) read.back().push_back(row.field(i).asText());
        // Day has to be a date without a time of day, even though it was written as plain text in
        // the statement. The fourth row holds Nulls, which have no such kind and are let through.
        EXPECT_TRUE(row.field(2).isNull() || row.field(2).kind() == Value::Kind::DateTime);
        EXPECT_TRUE(row.field(2).isNull() || !row.field(2).asDateTime().hasTime);
    });
    // Each text follows its column and not the way the value was written: -0.5 reads "-0.50" in a
    // column with two decimals, 12 reads "12.00", the form with a T reads like the one with a
    // blank, and .25 of a second reads ".250". A midnight in Stamp still shows its time.
    EXPECT_EQ(read, (std::vector<std::vector<std::string>>{
                        {"6.125", "-0.50", "0001-01-01", "2025-01-31 14:05:09"},
                        {"-3.000", "12.00", "9999-12-31", "2025-01-31 00:00:00"},
                        {"0.100", "0.07", "2000-02-29", "2025-01-31 14:05:09.250"},
                        {"", "", "", ""},
                    }));
}

TEST_F(ConnectionTest, DecimalsSumWithoutBinaryRounding) {
    // 0.1 has no exact binary form; added a hundred times as a double it ends at 9.99999999999998.
    // As decimals the sum is 10.000, and each row also equals 0.100 exactly.
    for (int i = 1; i <= 100; ++i)
        month->execute("INSERT INTO Scratch (Id, Weight) VALUES (?, ?)", {i, Decimal::parse("0.1")});
    Recordset rs = month->query("SELECT SUM(Weight) FROM Scratch");
    EXPECT_EQ(rs.field(0).asDecimal(3).toString(), "10.000");
    Recordset exact = month->query("SELECT COUNT(*) FROM Scratch WHERE Weight = ?", {Decimal::parse("0.100")});
    EXPECT_EQ(exact.field(0).asInteger(), 100);
}

TEST_F(ConnectionTest, TransactionsCommitAndRollBack) {
    month->BeginTrans();
    EXPECT_TRUE(month->inTransaction());
    month->execute("INSERT INTO Scratch (Id) VALUES (?)", {1});
    month->RollbackTrans();
    EXPECT_EQ(count(*month, "Scratch"), 0);

    month->BeginTrans();
    month->execute("INSERT INTO Scratch (Id) VALUES (?)", {2});
    // A second begin is refused without harm to the transaction already open: the commit that
    // follows still stores row 2.
    EXPECT_THROW(month->BeginTrans(), DbError);
    month->CommitTrans();
    EXPECT_EQ(count(*month, "Scratch"), 1);
    // With nothing open there is nothing to commit, and that is an error, not a silent success.
    EXPECT_THROW(month->CommitTrans(), DbError);

    // A scope that ends without commit() rolls back, also on an exception.
    try {
        // Row 3 is accepted and row 2 then fails as a duplicate. The exception leaves the scope
        // before the commit, so row 3 has to go as well and the count stays at one.
        Transaction t(*month);
        month->execute("INSERT INTO Scratch (Id) VALUES (?)", {3});
        month->execute("INSERT INTO Scratch (Id) VALUES (?)", {2});  // a duplicate key
        t.commit();
        ADD_FAILURE() << "the duplicate key was accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::UniqueViolation);
    }
    EXPECT_FALSE(month->inTransaction());
    EXPECT_EQ(count(*month, "Scratch"), 1);
    {
        Transaction t(*month);
        month->execute("INSERT INTO Scratch (Id) VALUES (?)", {4});
        {
            // A joined scope takes part in the open transaction. Its commit ends nothing, so the
            // transaction is still open afterwards and row 5 is stored only by the outer commit,
            // together with row 4.
            Transaction joined(*month, Transaction::Mode::JoinOpen);
            month->execute("INSERT INTO Scratch (Id) VALUES (?)", {5});
            joined.commit();
        }
        EXPECT_TRUE(month->inTransaction());
        t.commit();
    }
    EXPECT_EQ(count(*month, "Scratch"), 3);

    // What one connection committed, another sees.
    auto other = station.openMonth();
    // Rows 2, 4 and 5. Counting them over a second connection shows that they were committed,
    // since uncommitted rows would be visible to the writing connection alone.
    EXPECT_EQ(count(*other, "Scratch"), 3);
}

TEST_F(ConnectionTest, AdministrationTablesAreReachableFromTheMonthlyConnection) {
    auto admin = station.openAdmin();
    admin->execute("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES (?, ?, ?)",
                   {"ZNP", "Zenpur Main", 1});
    // The area is written to the month and the branch above to the administration, so the join
    // further down has to reach both databases in one statement.
    month->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES (?, ?, ?)",
                   {"A01", "ANNA NAGAR", "ZNP"});
    // Three ways to name the same table: with the owner left out, in another case, and with the
    // owner written as dbo. Statements may use any of them.
    for (const char* sql : {"SELECT BranchName FROM VERURORAZIRIRE..BranchMaster WHERE BranchCode = ?",
                            "SELECT BranchName FROM verurorazirire..BRANCHMASTER WHERE BranchCode = ?",
                            "SELECT BranchName FROM VERURORAZIRIRE.dbo.BranchMaster WHERE BranchCode = ?"}) {
        SCOPED_TRACE(sql);
        Recordset rs = month->query(sql, {"ZNP"});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.field("BranchName").asText(), "Zenpur Main");
    }
    Recordset joined = month->query("SELECT a.AreaName, b.BranchName FROM Run_AreaMaster a "
                                    "JOIN VERURORAZIRIRE..BranchMaster b ON b.BranchCode = a.BranchCode");
    ASSERT_EQ(joined.recordCount(), 1u);
    EXPECT_EQ(joined.field("branchname").asText(), "Zenpur Main");
    // The same qualified form also works on the administration connection.
    EXPECT_EQ(admin->query("SELECT COUNT(*) FROM VERURORAZIRIRE..BranchMaster").field(0).asInteger(), 1);
    // A write through the qualified form lands in the administration database.
    month->execute("UPDATE VERURORAZIRIRE..BranchMaster SET PhoneNo = ? WHERE BranchCode = ?", {"044-1234", "ZNP"});
    EXPECT_EQ(admin->query("SELECT PhoneNo FROM BranchMaster").field(0).asText(), "044-1234");
}

// PostgreSQL keeps both databases in one, so a transaction commits both as
// one; SQLite's monthly file commits apart from the administration file
// attached to it.
TEST_F(ConnectionTest, OnlySqlitesMonthlyConnectionCommitsApartFromTheAdministration) {
    const bool sqlite = station.engine() == Engine::Sqlite;
    EXPECT_EQ(month->commitsWithAdministration(), !sqlite);
    // The administration's own connection has no second database to keep in step with, so the
    // answer is the same on both engines.
    EXPECT_TRUE(station.openAdmin()->commitsWithAdministration());
}

TEST_F(ConnectionTest, TextComparesWithoutRegardToCaseOrTrailingBlanks) {
    auto add = [&](const char* code, const char* name) {
        month->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName) VALUES (?, ?)", {code, name});
    };
    add("an01", "Anna Nagar");
    add("B02", "besant nagar");
    add("c03", "Central");
    add("Ab04", "adyar");

    // A comparison by bytes would fail several of these. For "greater than B" it would count an01
    // as well, as small letters sort after capitals, and give 3; here only B02 and c03 follow.
    // "A%" has to find both an01 and Ab04, and "an01" followed by blanks still finds an01.
    struct Lookup {
        const char* sql;
        Value param;
        long long expected;
    } lookups[] = {
        {"SELECT COUNT(*) FROM Run_AreaMaster WHERE AreaCode = ?", "AN01", 1},
        {"SELECT COUNT(*) FROM Run_AreaMaster WHERE AreaCode = ?", "an01   ", 1},
        {"SELECT COUNT(*) FROM Run_AreaMaster WHERE AreaName = ?", "ANNA NAGAR", 1},
        {"SELECT COUNT(*) FROM Run_AreaMaster WHERE AreaCode LIKE ?", "A%", 2},
        {"SELECT COUNT(*) FROM Run_AreaMaster WHERE AreaName LIKE ? || '%'", "BESANT", 1},
        {"SELECT COUNT(*) FROM Run_AreaMaster WHERE AreaCode IN (?, 'C03')", "b02", 2},
        {"SELECT COUNT(*) FROM Run_AreaMaster WHERE AreaCode > ?", "B", 2},
    };
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(std::string(l.sql) + " with " + l.param.asText());
        EXPECT_EQ(month->query(l.sql, {l.param}).field(0).asInteger(), l.expected);
    }

    // Sorting by bytes would put the two names with capitals, Anna Nagar and Central, before adyar
    // and besant nagar.
    Recordset ordered = month->query("SELECT AreaName FROM Run_AreaMaster ORDER BY AreaName");
    std::vector<std::string> names;
    for (; !ordered.eof(); ordered.moveNext())
        names.push_back(ordered.field(0).asText());
    EXPECT_EQ(names, (std::vector<std::string>{"adyar", "Anna Nagar", "besant nagar", "Central"}));

    // Two rows get "znp" and two "ZNP". Grouping and DISTINCT have to treat them as one branch, so
    // there is a single group of four.
    month->execute("UPDATE Run_AreaMaster SET BranchCode = ? WHERE AreaCode IN ('AN01', 'B02')", {"znp"});
    month->execute("UPDATE Run_AreaMaster SET BranchCode = ? WHERE AreaCode IN ('C03', 'AB04')", {"ZNP"});
    Recordset grouped = month->query("SELECT BranchCode, COUNT(*) AS N FROM Run_AreaMaster GROUP BY BranchCode");
    ASSERT_EQ(grouped.recordCount(), 1u);
    EXPECT_EQ(grouped.field("N").asInteger(), 4);
    EXPECT_EQ(month->query("SELECT COUNT(DISTINCT BranchCode) FROM Run_AreaMaster").field(0).asInteger(), 1);

    // The key is unique without regard to case or trailing blanks.
    for (const char* duplicate : {"AN01", "An01 "}) {
        SCOPED_TRACE(duplicate);
        // Only the code repeats, while the name is new, so the refusal comes from the key. It is
        // told as a unique violation, the code by which callers can recognise a duplicate.
        try {
            add(duplicate, "Another");
            ADD_FAILURE() << "a duplicate key was accepted";
        } catch (const DbError& e) {
            EXPECT_EQ(e.code(), DbError::Code::UniqueViolation);
        }
    }
    // Stored text keeps its case.
    EXPECT_EQ(month->query("SELECT AreaCode FROM Run_AreaMaster WHERE AreaCode = ?", {"AB04"}).field(0).asText(),
              "Ab04");
}

TEST_F(ConnectionTest, TextLongerThanItsColumnIsRefused) {
    // The code is eleven characters long, more than its column takes. It has to be refused whole
    // and not cut to fit; SQLite does not enforce a declared text length by itself, so both
    // engines are held to the same rule here.
    EXPECT_THROW(month->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName) VALUES (?, ?)",
                                {"ABCDEFGHIJK", "too long a code"}),
                 DbError);
    EXPECT_EQ(count(*month, "Run_AreaMaster"), 0);
}

TEST_F(ConnectionTest, AMissingMonthlyDatabaseIsReportedAsMissing) {
    EXPECT_TRUE(databaseExists(station.settings(), testing::kTestMonth));
    EXPECT_FALSE(databaseExists(station.settings(), "ZNPFEB25"));
    // A name with a blank and a semicolon is simply not found; asking for it raises no error.
    EXPECT_FALSE(databaseExists(station.settings(), "no such;name"));
    try {
        station.openMonth("ZNPFEB25");
        ADD_FAILURE() << "a missing month was opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::MissingDatabase);
        EXPECT_NE(std::string(e.what()).find("ZNPFEB25"), std::string::npos);
    }
    // Asked again after the failed attempt, because opening a missing SQLite file commonly creates
    // it. The attempt must not leave an empty month behind that would pass for a real one.
    EXPECT_FALSE(databaseExists(station.settings(), "ZNPFEB25"));
}

TEST_F(ConnectionTest, ServerClockAndDateArithmeticReadTheSameOnBothEngines) {
    DateTime before = DateTime::now();
    // The added days cross the end of a year and a leap day: 31 December 2024 plus one is 1
    // January 2025, and 1 March 2024 minus one is 29 February.
    Recordset rs = month->query("SELECT SERVER_NOW() AS Now, SERVER_DATE() AS Today, ADD_DAYS(?, 1) AS Next, "
                                "ADD_DAYS(?, -1) AS Previous",
                                {DateTime::date(2024, 12, 31), DateTime::date(2024, 3, 1)});
    DateTime now = rs.field("Now").asDateTime();
    // SERVER_NOW has to carry a time of day, while SERVER_DATE must equal a date without one.
    EXPECT_TRUE(now.hasTime);
    EXPECT_EQ(now.dateOnly(), before.dateOnly());
    EXPECT_EQ(rs.field("Today").asDateTime(), before.dateOnly());
    EXPECT_EQ(rs.field("Next").asDateTime(), DateTime::date(2025, 1, 1));
    EXPECT_EQ(rs.field("Previous").asDateTime(), DateTime::date(2024, 2, 29));
}

TEST_F(ConnectionTest, EveryStatementSentIsCountedByItsKind) {
    // Kept as a copy, so that it does not move with the statements that follow.
    const Connection::RoundTrips before = month->roundTrips();
    {
        Transaction transaction(*month);
        month->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {1, "one"});
        month->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {2, "two"});
        transaction.commit();
    }
    {
        Transaction rolledBack(*month);
        month->execute("UPDATE Scratch SET Name = ? WHERE Id = ?", {"none", 1});
    }
    for (int id : {1, 2, 3})
        month->query("SELECT Name FROM Scratch WHERE Id = ?", {id});
    // One ? and no value: the statement is refused before it is sent, so it must not show up among
    // the reads.
    EXPECT_THROW(month->query("SELECT Name FROM Scratch WHERE Id = ?"), DbError);

    const Connection::RoundTrips& after = month->roundTrips();
    // Three reads, one for each id. The writes are two inserts and the update, which counts
    // although it was rolled back. The transaction trips are a commit and a rollback on
    // PostgreSQL, with two begins of their own on SQLite. The one prepare is that of the SELECT,
    // since the INSERT and the UPDATE were readied together with a begin.
    EXPECT_EQ(after.reads - before.reads, 3);
    EXPECT_EQ(after.writes - before.writes, 3);
    // Where statements travel together, each begin rides with the
    // transaction's first statement.
    EXPECT_EQ(after.transactions - before.transactions, month->engine() == Engine::Postgres ? 2 : 4);
    // Each text is readied once on the server and reused, within the trip
    // where it travels with a begin; the embedded engine keeps its
    // statements without a trip.
    EXPECT_EQ(after.prepares - before.prepares, month->engine() == Engine::Postgres ? 1 : 0);
    EXPECT_EQ(count(*month, "Scratch"), 2);
    EXPECT_EQ(month->query("SELECT Name FROM Scratch WHERE Id = ?", {1}).field(0).asText(), "one");
}

// A transaction locked by its first write, as a scan's: another PC's write
// under way never fails it. On the embedded engine, which locks the whole
// file, it waits at that write, and what it reads after the write already
// sees the other PC's commit.
TEST_F(ConnectionTest, ATransactionLockedByItsFirstWriteWaitsForAnotherPcsWrite) {
    auto other = station.openMonth();
    // The other PC holds an uncommitted write when the scan begins, and the scan must wait for it
    // instead of failing.
    other->BeginTrans();
    other->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {1, "other PC"});
    std::vector<Recordset> answers;
    std::string failure;
    std::thread scan([&] {
        // An exception that left the thread would end the whole program, so its text is kept and
        // checked after the join.
        try {
            Transaction transaction(*month, Transaction::Mode::New, Connection::Locking::AtFirstWrite);
            // The opening SELECT reads no table, so it may come before the first write. The true
            // marks the INSERT as a write, and the count after it is the read that has to see the
            // other PC's row. One answer comes back for each statement.
            answers = transaction.commitWith({{"SELECT ?", {7}},
                                              {"INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {2, "this PC"}, true},
                                              {"SELECT COUNT(*) FROM Scratch", {}}});
        } catch (const DbError& e) {
            failure = e.what();
        }
    });
    // Gives the scan time to reach its write while the other PC still holds its own. A scan that
    // starts later merely waits less, and the expected results stay the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other->CommitTrans();
    // The answers and the failure text are shared with the thread without a lock, so they may be
    // read only after it has ended.
    scan.join();
    EXPECT_EQ(failure, "");
    ASSERT_EQ(answers.size(), 3u);
    // On SQLite the count comes after the wait and holds both rows. PostgreSQL lets the two
    // inserts go on side by side, so whether the count sees the other row depends on timing and is
    // not checked.
    if (station.engine() == Engine::Sqlite) {
        EXPECT_EQ(answers[2].field(0).asInteger(), 2);
    }
    EXPECT_EQ(count(*other, "Scratch"), 2);
}

// On the embedded engine such a transaction locks the month's file alone:
// the administration file stays free for another PC's write meanwhile.
// A statement that breaks the rule is refused once it has run, and the
// transaction leaves nothing behind.
TEST_F(ConnectionTest, ATransactionLockedByItsFirstWriteLocksAndWritesItsOwnFileOnly) {
    if (station.engine() != Engine::Sqlite)
        GTEST_SKIP() << "the server locks rows, not files";
    auto admin = station.openAdmin();
    {
        Transaction transaction(*month, Transaction::Mode::New, Connection::Locking::AtFirstWrite);
        month->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {1, "month"});
        // This succeeds while the month's transaction is open and has already written, which is
        // the proof that the administration file is not locked with it.
        admin->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)", {"ZNP", "Zenpur"});
        // Reading the administration is allowed in such a transaction; only a write to it breaks
        // the rule.
        month->query("SELECT BranchName FROM VERURORAZIRIRE..BranchMaster");
        transaction.commit();
    }
    EXPECT_EQ(count(*month, "Scratch"), 1);

    // The first case reads a table of the month before anything is locked, and the second writes
    // outside the month's own file. Both contain an otherwise valid insert of Id 2, so a count
    // that stays at one shows that it was taken back.
    struct Case {
        const char* what;
        std::vector<Connection::Statement> statements;
    } cases[] = {
        {"a read before the first write",
         {{"SELECT COUNT(*) FROM Scratch", {}}, {"INSERT INTO Scratch (Id) VALUES (?)", {2}, true}}},
        {"a write to the administration file",
         {{"INSERT INTO Scratch (Id) VALUES (?)", {2}, true},
          {"UPDATE VERURORAZIRIRE..BranchMaster SET BranchName = ?", {"changed"}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Transaction transaction(*month, Transaction::Mode::New, Connection::Locking::AtFirstWrite);
            transaction.commitWith(c.statements);
            ADD_FAILURE() << "the transaction was let through";
        } catch (const DbError& e) {
            // Told as a usage error: the statements themselves would run, but the caller put them
            // together against the rule of this locking.
            EXPECT_EQ(e.code(), DbError::Code::Usage) << e.what();
        }
        EXPECT_FALSE(month->inTransaction());
        EXPECT_EQ(count(*month, "Scratch"), 1);
        EXPECT_EQ(admin->query("SELECT BranchName FROM BranchMaster").field(0).asText(), "Zenpur");
    }
}

TEST_F(ConnectionTest, StatementsSentTogetherAnswerInOrderInOneTrip) {
    month->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {1, "one"});
    const bool together = month->engine() == Engine::Postgres;
    const long long before = month->roundTrips().total();
    std::vector<Recordset> rows;
    {
        Transaction transaction(*month);
        // The answers keep the order of the statements, and the write has one too, so the two
        // reads are found at 0 and 2. The second read already sees the update sent just before it.
        rows = month->send({{"SELECT Name FROM Scratch WHERE Id = ?", {1}},
                            {"UPDATE Scratch SET Name = ? WHERE Id = ?", {"uno", 1}, true},
                            {"SELECT Name FROM Scratch WHERE Id = ?", {1}}});
        transaction.commitWith({{"INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {2, "two"}, true}});
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].field(0).asText(), "one");
    // On PostgreSQL the first trip carries the begin and the three statements, the second the
    // insert and the commit.
    EXPECT_EQ(rows[2].field(0).asText(), "uno");
    // The begin rides with the first trip and the commit with the last.
    EXPECT_EQ(month->roundTrips().total() - before, together ? 2 : 3);
    EXPECT_EQ(count(*month, "Scratch"), 2);

    // A failing statement stops the rest and leaves nothing of the transaction.
    {
        Transaction transaction(*month);
        // This update has already run when the commit fails, so it has to be undone as well; the
        // name is still "uno" afterwards.
        month->send({{"UPDATE Scratch SET Name = ? WHERE Id = ?", {"gone", 1}, true}});
        // Id 1 is taken, so the first insert fails and the second, which would be accepted on its
        // own, must not run. Two rows remain.
        EXPECT_THROW(transaction.commitWith({{"INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {1, "again"}, true},
                                             {"INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {3, "three"}, true}}),
                     DbError);
    }
    EXPECT_FALSE(month->inTransaction());
    EXPECT_EQ(count(*month, "Scratch"), 2);
    EXPECT_EQ(month->query("SELECT Name FROM Scratch WHERE Id = ?", {1}).field(0).asText(), "uno");

    // A commit refused before anything was sent leaves no transaction behind:
    // what follows commits on its own.
    {
        Transaction transaction(*month);
        // Two places and only one value, so the refusal comes before any statement has left.
        EXPECT_THROW(transaction.commitWith({{"INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {3}, true}}), DbError);
    }
    EXPECT_FALSE(month->inTransaction());
    month->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {3, "three"});
    {
        // This scope ends without a commit, so its delete is taken back and row 3 stays. The count
        // of three also shows that the plain insert before it was committed on its own.
        Transaction later(*month);
        month->execute("DELETE FROM Scratch WHERE Id = ?", {3});
    }
    EXPECT_EQ(count(*month, "Scratch"), 3);
}

TEST_F(ConnectionTest, AKeptStatementStillReadsATableWhoseColumnsChanged) {
    month->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {1, "one"});
    EXPECT_EQ(month->query("SELECT * FROM Scratch WHERE Id = ?", {1}).fieldCount(), 8);
    month->execute("ALTER TABLE Scratch ADD COLUMN Extra INTEGER");
    // The text is the same as before, so the statement kept from the first query would be used
    // again. PostgreSQL refuses to run a kept statement whose result columns have changed, so it
    // has to be readied afresh, without the caller noticing.
    Recordset row = month->query("SELECT * FROM Scratch WHERE Id = ?", {1});
    EXPECT_EQ(row.fieldCount(), 9);
    EXPECT_EQ(row.field("Name").asText(), "one");
}

TEST_F(ConnectionTest, AKeptStatementReadsAColumnByTheTypeItIsDeclaredWithNow) {
    month->execute("INSERT INTO Scratch (Id, Day) VALUES (?, ?)", {1, DateTime::date(2025, 1, 2)});
    const char* read = "SELECT Day FROM Scratch WHERE Id = ?";
    EXPECT_EQ(month->query(read, {1}).field(0), Value(DateTime::date(2025, 1, 2)));
    // The table comes back under the same name with Day as text. The unchanged SELECT must now
    // give the text "2025-01-02"; a column kind remembered from the first read would still turn it
    // into a date.
    month->execute("DROP TABLE Scratch");
    month->execute("CREATE TABLE Scratch (Id INTEGER, Day VARCHAR(20))");
    month->execute("INSERT INTO Scratch (Id, Day) VALUES (?, ?)", {1, "2025-01-02"});
    EXPECT_EQ(month->query(read, {1}).field(0), Value("2025-01-02"));
}

TEST_F(ConnectionTest, RowsReadOneAtATimeAreTheRowsOfTheQuery) {
    // The weights are 1.250, 2.500 and 3.750, and the second row has no name, so the comparison of
    // both ways of reading includes a Null.
    for (int id : {1, 2, 3})
        month->execute("INSERT INTO Scratch (Id, Weight, Name, Day) VALUES (?, ?, ?, ?)",
                       {id, Decimal(id * 1250, 3), id == 2 ? Value() : Value("N" + std::to_string(id)),
                        DateTime::date(2025, 1, id)});
    const char* sql = "SELECT Id, Weight, Name, Day FROM Scratch WHERE Id >= ? ORDER BY Id DESC";
    const Recordset all = month->query(sql, {2});
    // Taken after the ordinary query, so that only the read row by row counts in the difference,
    // which has to be one.
    const long long reads = month->roundTrips().reads;
    std::vector<std::vector<Value>> read;
    const Connection::RowsRead done = month->queryRows(sql, {2}, [&](const Row& row) {
        read.emplace_back();
        for (std::size_t i = 0; i < row.fieldCount(); ++i) read.back().push_back(row.field(i));
        EXPECT_EQ(row["name"], row.field(2));
    });
    EXPECT_EQ(read, all.rows());
    EXPECT_EQ(done.rows, 2);
    ASSERT_EQ(done.columns.size(), all.fieldCount());
    for (std::size_t i = 0; i < all.fieldCount(); ++i) EXPECT_EQ(done.columns[i], all.fieldName(i));
    EXPECT_EQ(month->roundTrips().reads - reads, 1);
    // Without a matching row the reader is not called at all; the result merely reports no rows.
    EXPECT_EQ(month->queryRows(sql, {9}, [](const Row&) { ADD_FAILURE() << "a row of none"; }).rows, 0);

    // The reader runs no statement of its own on the connection, which
    // stays usable after the refusal.
    EXPECT_THROW(month->queryRows(sql, {1}, [&](const Row&) { month->query("SELECT 1"); }), DbError);
    EXPECT_EQ(count(*month, "Scratch"), 3);
}

TEST_F(ConnectionTest, AServerFailureAfterRowsWereReadOneAtATimeIsToldAndTheConnectionGoesOn) {
    if (month->engine() != Engine::Postgres) GTEST_SKIP() << "the embedded engine divides by zero without a failure";
    // Ids run from 1 to 5000. Each row gives its own Id except the last, where the division is 1 /
    // (5000 - 5000), so the failure comes as late as it can.
    const int rows = 5000;
    month->execute("INSERT INTO Scratch (Id) SELECT i FROM generate_series(1, ?) i", {rows});
    std::vector<long long> read;
    // In the order the rows were stored: no sort reads them all before the
    // first is sent. The last row fails.
    EXPECT_THROW(month->queryRows("SELECT CASE WHEN Id < ? THEN Id ELSE 1 / (Id - ?) END FROM Scratch", {rows, rows},
                                  [&](const Row& row) { read.push_back(row.field(0).asInteger()); }),
                 DbError);
    ASSERT_FALSE(read.empty()) << "rows before the failure reached the reader as they came";
    // At most 4999 rows can arrive, since the last one has no value to give. How many do depends
    // on the batches, so only the bounds and the unbroken order from 1 are checked.
    EXPECT_LT(read.size(), std::size_t(rows));
    for (std::size_t i = 0; i < read.size(); ++i) ASSERT_EQ(read[i], static_cast<long long>(i + 1));
    EXPECT_EQ(count(*month, "Scratch"), rows);
    // A new transaction has to open and commit normally, so nothing of the failed read may still
    // be pending on the connection. Id 0 is free because the rows begin at 1.
    month->BeginTrans();
    month->execute("INSERT INTO Scratch (Id) VALUES (?)", {0});
    month->CommitTrans();
    EXPECT_EQ(count(*month, "Scratch"), rows + 1);
}

TEST_F(ConnectionTest, ManyRowsReadOneAtATimeInsideAndOutsideATransaction) {
    // Enough rows for several batches, and not a round number, so the last batch comes out short.
    const int rows = 2345;
    month->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO Scratch (Id, Name) SELECT i, 'line ' || CAST(i AS VARCHAR(10)) FROM n",
                   {rows});
    const char* sql = "SELECT Id, Name FROM Scratch WHERE Id > ? ORDER BY Id DESC";
    // Reads every row above the given Id and returns the ids in the order they came. Each name is
    // checked against its own id on the way, so values mixed up between rows would show.
    const auto readAll = [&](long long above) {
        std::vector<long long> ids;
        const Connection::RowsRead done = month->queryRows(sql, {above}, [&](const Row& row) {
            EXPECT_EQ(row["Name"].asText(), "line " + std::to_string(row["Id"].asInteger()));
            ids.push_back(row["Id"].asInteger());
        });
        EXPECT_EQ(done.rows, static_cast<long long>(ids.size()));
        return ids;
    };
    // The ids from `top` down to `above` + 1.
    const auto descending = [](long long top, long long above) {
        std::vector<long long> ids;
        for (long long id = top; id > above; --id) ids.push_back(id);
        return ids;
    };
    EXPECT_EQ(readAll(0), descending(rows, 0));
    // Nothing lies above the highest Id, so this is the read of no rows.
    EXPECT_EQ(readAll(rows), descending(rows, rows));

    // Within a transaction, one read after another, then a reader's failure:
    // the transaction goes on and commits its write.
    month->BeginTrans();
    // Not yet committed, but the reads that follow on this connection must see it: the first then
    // gives 2000 down to 1001, the second 2000 alone.
    month->execute("DELETE FROM Scratch WHERE Id > ?", {2000});
    EXPECT_EQ(readAll(1000), descending(2000, 1000)) << "the transaction's own delete";
    EXPECT_EQ(readAll(1999), descending(2000, 1999));
    // The exception is the reader's own and no statement has failed on the server. The transaction
    // therefore stays usable, and both deletes are committed, which leaves 1000 rows.
    EXPECT_THROW(month->queryRows(sql, {0}, [](const Row&) { throw DbError(DbError::Code::Usage, "a reader failed"); }),
                 DbError);
    month->execute("DELETE FROM Scratch WHERE Id > ?", {1000});
    month->CommitTrans();
    EXPECT_EQ(count(*month, "Scratch"), 1000);
    EXPECT_EQ(readAll(0), descending(1000, 0));
}

// A read within the caller's transaction leaves the transaction open
// whichever way the read ends: its rollback still takes back what it wrote
// before the read and after it.
TEST_F(ConnectionTest, ATransactionRolledBackAfterRowsReadOneAtATimeKeepsNoneOfItsWrites) {
    const int rows = 3000;
    month->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO Scratch (Id) SELECT i FROM n",
                   {rows});
    // The delete leaves Ids up to 2900. Reading above 3000 gives nothing, above 2800 gives 100
    // rows and above 0 gives 2900. The last case stops at its first row, before anything is
    // counted.
    const struct {
        const char* what;
        long long above;  // the rows read are those with a greater Id
        bool readerFails;
    } cases[] = {
        {"no rows", rows, false},
        {"fewer rows than a batch", rows - 200, false},
        {"rows of several batches", 0, false},
        {"a reader that fails", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        month->BeginTrans();
        month->execute("DELETE FROM Scratch WHERE Id > ?", {rows - 100});
        long long read = 0;
        const auto readRows = [&] {
            month->queryRows("SELECT Id FROM Scratch WHERE Id > ?", {c.above}, [&](const Row&) {
                if (c.readerFails) throw DbError(DbError::Code::Usage, "a reader failed");
                ++read;
            });
        };
        if (c.readerFails)
            EXPECT_THROW(readRows(), DbError);
        else
            EXPECT_NO_THROW(readRows());
        EXPECT_EQ(read, c.readerFails ? 0 : std::max(0LL, rows - 100 - c.above)) << "the transaction's own delete";
        // A write after the read, to show that it still belongs to the same transaction. Had the
        // read ended that transaction, this row would outlive the rollback and the count would be
        // 3001.
        month->execute("INSERT INTO Scratch (Id) VALUES (?)", {rows + 1});
        EXPECT_TRUE(month->inTransaction());
        month->RollbackTrans();
        EXPECT_EQ(count(*month, "Scratch"), rows);
        EXPECT_EQ(count(*station.openMonth(), "Scratch"), rows) << "nothing of it committed";
    }
}

// One read of many rows waits for the server a few times, not once for
// every few hundred rows; one of fewer rows than a batch twice: for its
// rows, then for its end, sent as the short batch comes.
TEST_F(ConnectionTest, RowsReadOneAtATimeTakeAFewTurnsOfTheServer) {
    if (month->engine() != Engine::Postgres) GTEST_SKIP() << "the embedded engine is in the program";
    const int rows = 100000;
    month->execute("INSERT INTO Scratch (Id, Name) SELECT i, 'line ' || i FROM generate_series(1, ?) i", {rows});
    // The relay stands between client and server and counts the turns. Only connections opened
    // with its port pass through it, so the statements on the fixture's own connection are not
    // counted.
    testing::ServerProxy relay(station.settings().host, station.settings().port);
    ServerSettings relayed = station.settings();
    relayed.port = relay.port();
    const struct {
        int upTo;
        bool shortOfABatch;
    } reads[] = {{rows, false}, {3, true}, {0, true}};
    for (const bool insideTransaction : {false, true}) {
        for (const auto& read : reads) {
            SCOPED_TRACE(std::string(insideTransaction ? "inside a transaction, " : "on its own, ") +
                         std::to_string(read.upTo) + " rows");
            // A new connection for each case, so no statement is kept from the case before and
            // every count starts from the same state.
            const std::unique_ptr<Connection> pc =
                Connection::open(relayed, testing::kTestMonth, std::chrono::seconds(10));
            if (insideTransaction) {
                pc->BeginTrans();
                // A begin travels with the first statement after it. This update gets it out of
                // the way before the turns are noted, so only the read is measured.
                pc->execute("UPDATE Scratch SET Name = ? WHERE Id = ?", {"first", 1});
            }
            long long sum = 0;
            const long long turns = relay.turns();
            const Connection::RowsRead done =
                pc->queryRows("SELECT Id, Name FROM Scratch WHERE Id <= ? ORDER BY Id", {read.upTo},
                              [&](const Row& row) { sum += row["Id"].asInteger(); });
            if (read.shortOfABatch)
                EXPECT_EQ(relay.turns() - turns, 2);
            else
                EXPECT_LE(relay.turns() - turns, 15) << "a turn for each 500 rows would be 200";
            EXPECT_EQ(done.rows, read.upTo);
            // The sum of 1 to n is n(n + 1) / 2, which is 6 for three rows. For 100000 rows it is
            // 5000050000, too large for an int, hence the cast before the multiplication.
            EXPECT_EQ(sum, static_cast<long long>(read.upTo) * (read.upTo + 1) / 2);
            if (insideTransaction) pc->RollbackTrans();
        }
    }
}

// A connect costs the server's login and one statement more: the session's
// settings travel in the login, and the statement that finds the station's
// database reads when the session began.
TEST_F(ConnectionTest, AConnectTakesTheTurnsOfItsLoginAndOneMore) {
    if (month->engine() != Engine::Postgres) GTEST_SKIP() << "a database server's login";
    testing::ServerProxy relay(station.settings().host, station.settings().port);
    ServerSettings relayed = station.settings();
    relayed.port = relay.port();
    long long turns = relay.turns();
    const std::unique_ptr<Connection> pc = Connection::open(relayed, testing::kTestMonth, std::chrono::seconds(10));
    // Taken at once, before the bare login below goes through the same relay and adds its own
    // turns.
    const long long connectTurns = relay.turns() - turns;
    // The login alone, as the server's own client makes it. Each is counted
    // while the one before is still open: a connection's goodbye, which the
    // relay may read late, is counted as a turn of its own.
    const char* const keys[] = {"host", "port", "user", "password", "dbname", nullptr};
    // libpq pairs the two arrays by position and stops at the null pointer, so a key and its value
    // have to be added or removed together.
    const char* const values[] = {relayed.host.c_str(), relayed.port.c_str(), relayed.user.c_str(),
                                  relayed.password.c_str(), relayed.database.c_str(), nullptr};
    turns = relay.turns();
    PGconn* login = PQconnectdbParams(keys, values, 0);
    const long long loginTurns = relay.turns() - turns;
    EXPECT_EQ(PQstatus(login), CONNECTION_OK) << PQerrorMessage(login);
    // libpq wants this call even when the login failed. It also frees the error text, so the check
    // above has to read that first.
    PQfinish(login);
    RecordProperty("connect_turns", std::to_string(connectTurns));
    RecordProperty("login_turns", std::to_string(loginTurns));
    // Compared with a login measured in the same run and not with a fixed number, since the turns
    // of a login depend on how the server is set up to authenticate.
    EXPECT_EQ(connectTurns, loginTurns + 1) << "the login alone takes " << loginTurns;
    EXPECT_EQ(pc->query("SELECT COUNT(*) FROM Scratch").field(0).asInteger(), 0);
}

// The settings every statement relies on, carried in the session's login,
// whatever this PC's name holds: a name with blanks, a backslash, a quote or
// what looks like another setting sets nothing else.
TEST_F(ConnectionTest, ASessionStartsWithTheSettingsItsStatementsRelyOn) {
    if (month->engine() != Engine::Postgres) GTEST_SKIP() << "a database server's sessions";
    // The waits have to be in the environment before a connection is opened, because they travel
    // with its login.
    testing::ScopedEnv waits;
    waits.set("DESPATCHLY_LOCK_TIMEOUT_MS", "1234");
    waits.set("DESPATCHLY_IDLE_IN_TRANSACTION_TIMEOUT_MS", "5678");
    // The name that reads like a setting asks for a lock wait of 1. The session must still report
    // 1234ms and give the whole text back as the PC's name.
    const std::string names[] = {"COUNTER-2", "COUNTER 2", "back\\slash", "tab\there", "it's", "-c lock_timeout=1",
                                 "கணினி-1",  ""};
    for (const std::string& name : names) {
        SCOPED_TRACE("this PC named \"" + name + "\"");
        ServerSettings pc = station.settings();
        pc.clientHost = name;
        // The connection is a temporary that closes at the end of this statement. The recordset
        // holds its rows itself and can be read afterwards.
        const Recordset session = Connection::open(pc, testing::kTestMonth, std::chrono::seconds(10))->query(
            "SELECT CLIENT_HOST(), array_to_string(current_schemas(false), ','), current_setting('DateStyle'), "
            "current_setting('client_min_messages'), current_setting('cursor_tuple_fraction'), "
            "current_setting('lock_timeout'), current_setting('idle_in_transaction_session_timeout')");
        EXPECT_EQ(session.field(0).asText(), clientHostOf(pc)) << "an empty name: the computer's";
        // The month's schema comes first in the search path, so a plain table name finds the
        // month's table before one of the same name in public.
        EXPECT_EQ(session.field(1).asText(), schemaNameOf(testing::kTestMonth) + ",public");
        EXPECT_EQ(session.field(2).asText(), "ISO, YMD");
        EXPECT_EQ(session.field(3).asText(), "warning");
        // With 1 the server plans a cursor for reading all its rows and not for a quick first few,
        // which fits reads that go through to the end.
        EXPECT_EQ(session.field(4).asText(), "1");
        EXPECT_EQ(session.field(5).asText(), "1234ms");
        EXPECT_EQ(session.field(6).asText(), "5678ms");
    }
}

TEST_F(ConnectionTest, EachRowReadOneAtATimeHoldsItsOwnValuesOnly) {
    // Each row differs from the one before in one column, to a longer or a
    // shorter text, to Null or back from it.
    const std::string longName(40, 'L');
    const Value weight = Decimal(1250, 3);
    const Value day = DateTime::date(2025, 1, 2);
    // The order is the point. "B" after forty letters must not keep the tail of the longer name, a
    // Null must not keep the value before it, and a value after a Null must not stay Null. The
    // last row has an empty name, which is not the same as no name.
    const struct {
        Value weight, name, day;
    } rows[] = {
        {weight, longName, day},
        {weight, "B", day},
        {weight, Value(), day},
        {weight, longName + "er", day},
        {Value(), longName + "er", day},
        {weight, longName + "er", Value()},
        {weight, "", day},
    };
    int id = 0;
    for (const auto& r : rows)
        month->execute("INSERT INTO Scratch (Id, Weight, Name, Day) VALUES (?, ?, ?, ?)", {++id, r.weight, r.name, r.day});
    const char* sql = "SELECT Id, Weight, Name, Day FROM Scratch ORDER BY Id";
    std::vector<std::vector<Value>> read;
    month->queryRows(sql, {}, [&](const Row& row) {
        read.emplace_back();
        for (std::size_t i = 0; i < row.fieldCount(); ++i) read.back().push_back(row.field(i));
    });
    ASSERT_EQ(read.size(), std::size(rows));
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(read[i], (std::vector<Value>{Value(int(i + 1)), rows[i].weight, rows[i].name, rows[i].day}));
    }
    // Both ways of reading have to agree on every value.
    EXPECT_EQ(read, month->query(sql).rows());
}

TEST_F(ConnectionTest, AFieldByNameIsItsStatementsFirstColumnOfThatNameWithoutRegardToCase) {
    month->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {7, "seven"});
    // More columns than the fewest a name lookup is made for, and a name twice.
    std::string sql = "SELECT Name, Id AS Twice, Id * 2 AS twice";
    for (int c = 0; c < 20; ++c) sql += ", Id + " + std::to_string(c) + " AS Column" + std::to_string(c);
    sql += " FROM Scratch";
    // Written for any row type, because the same rules are checked on a recordset, on its current
    // row and on a row handed to a reader.
    const auto check = [](const auto& row) {
        EXPECT_EQ(row["NAME"].asText(), "seven");
        EXPECT_EQ(row["twice"].asInteger(), 7);
        EXPECT_EQ(row["TWICE"].asInteger(), 7);
        for (int c = 0; c < 20; ++c) EXPECT_EQ(row["COLUMN" + std::to_string(c)].asInteger(), 7 + c) << c;
        EXPECT_THROW(row["Column20"], DbError);
        EXPECT_THROW(row["Nam"], DbError);
        // Folding case by setting one bit in every character would turn the byte 0x11 into 0x31,
        // the digit 1, and wrongly find Column10. The literal is split so that the 0 does not
        // become part of the escape.
        EXPECT_THROW(row["Column\x11" "0"], DbError) << "only letters have a case";
    };
    const Recordset all = month->query(sql);
    check(all);
    check(all.row());
    EXPECT_EQ(month->queryRows(sql, {}, [&](const Row& row) { check(row); }).rows, 1);
}

TEST_F(ConnectionTest, ANewTableIsWeighedOnceItHoldsTheFirstDaysRows) {
    if (month->engine() != Engine::Postgres) GTEST_SKIP() << "a database server's planner statistics";
    // Left to the connection alone: the server's own weighing is off.
    month->execute("ALTER TABLE Scratch SET (autovacuum_enabled = false)");
    const auto weighedRows = [&] {
        // The planner's stored idea of the table's size, negative as long as the table was never
        // analysed. It changes only when the table is weighed, not with each insert.
        return month->query("SELECT reltuples FROM pg_class WHERE oid = CAST('scratch' AS regclass)").field(0).asDouble();
    };
    // One counter for both PCs, so the ids stay unique whichever connection inserts.
    int id = 0;
    const auto add = [&](int rows) {
        for (int i = 0; i < rows; ++i)
            month->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {++id, "a line of the day"});
    };
    add(100);
    EXPECT_LT(weighedRows(), 0) << "never weighed";
    add(500);
    EXPECT_GE(weighedRows(), 256);
    // A transaction's rows are weighed once it ends.
    month->BeginTrans();
    add(2000);
    // The estimate is still the one from the first 600 rows, although the transaction has added
    // 2000. After the commit it is exactly 100 + 500 + 2000 = 2600.
    EXPECT_LT(weighedRows(), 1000);
    month->CommitTrans();
    EXPECT_EQ(weighedRows(), 2600);

    // Another PC's rows: the table was weighed at its size, so the other PC
    // leaves it until it has doubled again.
    auto other = station.openMonth();
    const auto addOn = [&](int rows) {
        for (int i = 0; i < rows; ++i)
            other->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {++id, "a line of another PC"});
    };
    // This makes 3200 rows, well short of twice 2600, so the estimate must stay as it is.
    addOn(600);
    EXPECT_EQ(weighedRows(), 2600) << "weighed once, not once a PC";
    // Now there are 5600 rows, past the double of 5200, and the other PC's connection has to weigh
    // the table again.
    addOn(2400);
    EXPECT_GT(weighedRows(), 3200) << "weighed again once it doubled";
}

TEST_F(ConnectionTest, AWorkTableFilledForAReportIsNeverWeighed) {
    if (month->engine() != Engine::Postgres) GTEST_SKIP() << "a database server's planner statistics";
    month->execute("CREATE TABLE Scratch_Work (Id integer, Name text) WITH (autovacuum_enabled = false)");
    // Naming the table as a work table is what exempts it. The 5000 rows that follow are far more
    // than the 600 after which the ordinary table above had been weighed.
    workTables().add("scratch_work");
    month->execute("INSERT INTO Scratch_Work (Id, Name) SELECT i, 'a report line' FROM generate_series(1, 5000) i");
    EXPECT_LT(month->query("SELECT reltuples FROM pg_class WHERE oid = CAST('scratch_work' AS regclass)")
                  .field(0)
                  .asDouble(),
              0);
}

TEST_F(ConnectionTest, AStatementWithTheWrongNumberOfValuesIsRefused) {
    EXPECT_THROW(month->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {1}), DbError);
    // Two statements in one text are refused as a whole. The count of zero shows that not even the
    // first of them was run.
    EXPECT_THROW(month->execute("INSERT INTO Scratch (Id) VALUES (1); DELETE FROM Scratch"), DbError);
    EXPECT_EQ(count(*month, "Scratch"), 0);
}

// The server ends the connection inside a commit: the save is told lost in
// the station's words, nothing of it is stored, and the next save on the
// same connection object connects again and is stored.
TEST_F(ConnectionTest, ASaveCutShortByTheServerIsNotStoredAndTheNextOneIs) {
    if (month->engine() != Engine::Postgres) GTEST_SKIP() << "a database server's connections";
    // A sequence does not go back when a transaction fails. The first commit uses up the number 1
    // for good, so the second draws 2 and is let through; a counter kept in a table would be
    // undone and cut off every commit.
    month->execute("CREATE SEQUENCE commits");
    month->execute("CREATE FUNCTION end_first_commit() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN IF "
                   "nextval(''commits'') = 1 THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; RETURN "
                   "NULL; END'");
    // Deferred to the end of the transaction, so the insert itself succeeds and the connection
    // breaks only while the commit runs.
    month->execute("CREATE CONSTRAINT TRIGGER end_first_commit AFTER INSERT ON Scratch DEFERRABLE INITIALLY "
                   "DEFERRED FOR EACH ROW EXECUTE FUNCTION end_first_commit()");
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        try {
            Transaction save(*month);
            month->execute("INSERT INTO Scratch (Id, Name) VALUES (?, ?)", {id, "saved"});
            save.commit();
            // Reached only when the commit returned, which may happen for the second save alone.
            EXPECT_EQ(id, 2) << "the first commit was cut short";
        } catch (const DbError& e) {
            EXPECT_EQ(id, 1) << e.what();
            EXPECT_EQ(e.code(), DbError::Code::ConnectionLost);
            EXPECT_EQ(std::string(e.what()).rfind("The connection to the database server was lost", 0), 0u)
                << e.what();
            // The message must not carry the server's own wording, in which such an end of the
            // connection is reported as FATAL.
            EXPECT_EQ(std::string(e.what()).find("FATAL"), std::string::npos);
        }
        // The lost transaction must not be taken for an open one, or the next save could not begin
        // on this connection.
        EXPECT_FALSE(month->inTransaction());
    }
    EXPECT_EQ(count(*month, "Scratch"), 1);
    EXPECT_EQ(month->query("SELECT Id FROM Scratch").field(0).asInteger(), 2);
}

// A wrong password and rights taken away are told plainly; the server's own
// words go to the program's log.
TEST_F(ConnectionTest, AServerThatRefusesTheStationIsToldPlainly) {
    if (month->engine() != Engine::Postgres) GTEST_SKIP() << "a database server's logins and rights";
    ServerSettings wrong = station.settings();
    wrong.password = "not-the-password";
    try {
        Connection::open(wrong, testing::kTestMonth, std::chrono::seconds(10));
        ADD_FAILURE() << "a wrong password was let in";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::Connect);
        // Searching backwards from position 0 asks whether the message begins with this sentence;
        // anything may follow it.
        EXPECT_EQ(std::string(e.what()).rfind("The database server refused this station's login.", 0), 0u)
            << e.what();
    }

    // A user of this station's server database only, who may reach the
    // month but none of its tables.
    const std::string user = "clerk_" + station.settings().database;
    struct Dropped {
        Connection& by;
        const std::string& user;
        // The rights granted to the role are dropped first, because PostgreSQL does not drop a
        // role that still holds any.
        ~Dropped() {
            by.execute("DROP OWNED BY " + user);
            by.execute("DROP ROLE " + user);
        }
    };
    month->execute("CREATE ROLE " + user + " LOGIN PASSWORD 'clerk'");
    // Set up directly after the role is made, so a failure in any later step still removes it. The
    // clerk's own connection is opened after this and therefore closed before the role goes.
    Dropped dropped{*month, user};
    // Lets the user find the table by name but not read it, so the query fails for lack of rights
    // and not because the table seems to be missing.
    month->execute("GRANT USAGE ON SCHEMA " + schemaNameOf(testing::kTestMonth) + " TO " + user);
    ServerSettings clerk = station.settings();
    clerk.user = user;
    clerk.password = "clerk";
    auto refused = Connection::open(clerk, testing::kTestMonth, std::chrono::seconds(10));
    try {
        refused->query("SELECT COUNT(*) FROM Scratch");
        ADD_FAILURE() << "a table without rights was read";
    } catch (const DbError& e) {
        // A code other than that of a failed login: the connection stands, and only this statement
        // was refused.
        EXPECT_EQ(e.code(), DbError::Code::Refused);
        EXPECT_EQ(std::string(e.what()).rfind("The database server refused this: the station's database user lacks "
                                              "the rights for it.",
                                              0),
                  0u)
            << e.what();
    }
}

// A server on a loopback port that answers every login with one error, as
// PostgreSQL answers while it stops or starts: a request for an encrypted
// session is refused, the login itself gets the error.
class LoginAnswer {
public:
    LoginAnswer(std::string code, std::string message) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        // The port is left at 0, so the system picks a free one, and getsockname then tells which.
        // Fixed ports could collide with whatever else runs on the machine.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&at), size) != 0 || ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            ADD_FAILURE() << "no loopback port";
        port_ = std::to_string(ntohs(at.sin_port));
        // Each field of the error is a letter and its text, ended by a zero byte; one more zero
        // byte ends the list.
        std::string error = "SFATAL";
        error += '\0';
        for (const std::string& field : {std::string("VFATAL"), "C" + code, "M" + message}) (error += field) += '\0';
        error += '\0';
        // The length counts itself but not the letter E in front, and goes out in network byte
        // order. For 57P03 and "the database system is starting up" the fields take 7 + 7 + 7 + 36
        // bytes and the final zero one, which makes 58, so the length sent is 62.
        const auto length = htonl(static_cast<std::uint32_t>(error.size() + 4));
        answer_ = "E" + std::string(reinterpret_cast<const char*>(&length), 4) + error;
        // Started last, because the thread reads the listening socket and the answer, and both
        // have to be complete by then.
        server_ = std::thread([this] { serve(); });
    }
    ~LoginAnswer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // Shutting the socket down wakes the thread from its wait for a client, so the loop ends
        // and the join returns. Destroying a thread that was not joined would end the program.
        server_.join();
    }
    const std::string& port() const { return port_; }

private:
    void serve() {
        // Serves one client after another until the socket is shut down. The client is closed in
        // the loop's own step, so it happens however the inner loop ended.
        for (int client; (client = ::accept(listener_, nullptr, nullptr)) >= 0; ::close(client)) {
            for (std::uint32_t header[2]; ::recv(client, header, sizeof header, MSG_WAITALL) == sizeof header;) {
                const std::uint32_t length = ntohl(header[0]), request = ntohl(header[1]);
                if (length == 8 && (request == 80877103 || request == 80877104)) {  // SSL, GSS
                    ::send(client, "N", 1, MSG_NOSIGNAL);
                    // The client goes on over the same connection after this "N", either with
                    // another such request or with the login, so the next header is read from it.
                    continue;
                }
                // The length includes the eight bytes already read. The rest of the login is taken
                // in before the answer goes out, since closing a socket with unread data can reset
                // the connection and lose the answer on its way.
                std::string rest(length > 8 ? length - 8 : 0, '\0');
                ::recv(client, rest.data(), rest.size(), MSG_WAITALL);
                ::send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
                break;
            }
        }
    }

    int listener_ = -1;
    std::string port_, answer_;
    std::thread server_;
};

// A server that is stopping, starting or recovering is told as such, never
// as a refused login; a refused password beside them still is.
TEST(ServerLogin, AServerStoppingOrStartingIsToldSoAndARefusedLoginAsRefused) {
    struct Case {
        const char* code;
        const char* message;
        const char* told;
    };
    const char* const kNotReady = "The database server is shutting down or starting up and takes no logins now.";
    const char* const kRefused = "The database server refused this station's login.";
    // Four wordings under one code have to give the same answer, and the two codes of a refused
    // login the other. In the last case the message speaks of the server's own settings, yet the
    // station is told only that it was refused.
    const Case cases[] = {
        {"57P03", "the database system is shutting down", kNotReady},
        {"57P03", "the database system is starting up", kNotReady},
        {"57P03", "the database system is in recovery mode", kNotReady},
        {"57P03", "the database system is not yet accepting connections", kNotReady},
        {"28P01", "password authentication failed for user \"station\"", kRefused},
        {"28000", "no pg_hba.conf entry for host \"127.0.0.1\", user \"station\", database \"despatchly\"",
         kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new server for each case, on a port of its own; it stops when the round ends.
        LoginAnswer server(c.code, c.message);
        ServerSettings settings;
        settings.engine = Engine::Postgres;
        settings.host = "127.0.0.1";
        settings.port = server.port();
        settings.user = "station";
        settings.password = "secret";
        settings.database = "despatchly";
        try {
            Connection::open(settings, testing::kTestMonth, std::chrono::seconds(5));
            ADD_FAILURE() << "the server took no login";
        } catch (const DbError& e) {
            // Both situations are failures to connect and share one code, so the beginning of the
            // message is what tells them apart.
            EXPECT_EQ(e.code(), DbError::Code::Connect);
            EXPECT_EQ(std::string(e.what()).rfind(c.told, 0), 0u) << e.what();
        }
    }
}

} // namespace
} // namespace despatchly::db
