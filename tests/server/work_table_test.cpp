// The work tables as each run of the program has them: a fill replaces its
// own run's rows and leaves another run's to it, a day old ones aside, and
// a month an older version made has its work tables made as declared when
// the program opens it.

#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "server/schema/catalog.h"
#include "server/schema/ddl.h"
#include "server/work_table_renewal.h"
#include "support/pc_processes.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace despatchly::server {
namespace {

using Names = std::set<std::string>;

std::string Lowered(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

Names ColumnsOf(db::Connection& month, const std::string& table) {
    Names columns;
    for (db::Recordset r = month.query(month.dialect().tableColumnsQuery(), {table}); !r.eof(); r.moveNext())
        columns.insert(Lowered(r.field(std::size_t{0}).asText()));
    return columns;
}

Names DeclaredColumns(const std::string& table) {
    Names columns;
    for (const Column& column : catalog().findTable(table)->columns) columns.insert(Lowered(column.name));
    return columns;
}

long long CountOf(db::Connection& month, const std::string& sql, const db::Params& params = {}) {
    return month.query(sql, params).field(std::size_t{0}).asInteger();
}

// A run sheet line of the 15th January of origin DEL, weighing a kilo.
void AddRunsheetLine(db::Connection& month, long long consignment) {
    month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
                  "RunsheetMode, BranchCode, Weight) VALUES (15, ?, 'A1', 'DEL', ?, ?, 'Scanner', 'ZNP', 1)",
                  {db::DateTime::date(2025, 1, 15), consignment, consignment});
}

// The weights of January paired for the run of `month`'s connection.
void PairWeights(db::Connection& month) {
    db::Command routine(month, "IMF_Runsheet_Wgt_Mismatch");
    routine.addInput("FromDate", db::Value::Kind::Text, std::string("2025-01-01"));
    routine.addInput("ToDate", db::Value::Kind::Text, std::string("2025-01-31"));
    routine.execute();
}

// A pair another run left, filled `daysAgo` days before now.
void AddPairOf(db::Connection& month, const std::string& host, const std::string& run, int daysAgo) {
    month.execute("INSERT INTO IMF_TEMP (MachineName, RunKey, FilledAt, ConNo) "
                  "VALUES (?, ?, (SELECT ADD_DAYS(SERVER_NOW(), ?)), 'DEL9')",
                  {host, run, -daysAgo});
}

// Each fill replaces this run's rows whole; another run's rows stay theirs
// beside them, whether that run's PC has this computer's name or another,
// until a day after they were filled.
TEST(WorkRows, AFillReplacesItsOwnRunsRowsAndLeavesOthersTheirsForADay) {
    testing::TestStation station;
    auto month = station.openMonth();
    const std::string host = month->query("SELECT CLIENT_HOST()").field(std::size_t{0}).asText();
    AddRunsheetLine(*month, 1);
    AddRunsheetLine(*month, 2);
    PairWeights(*month);
    struct Neighbour {
        std::string host, run;
        int daysAgo;
        long long left;
    };
    const Neighbour neighbours[] = {
        {host, "earlier run of this name", 0, 1},
        {"PC-2", "run on PC-2", 0, 1},
        {host, "ended run of this name", 2, 0},
        {"PC-2", "ended run on PC-2", 2, 0},
    };
    for (const Neighbour& n : neighbours) AddPairOf(*month, n.host, n.run, n.daysAgo);
    AddRunsheetLine(*month, 3);
    PairWeights(*month);
    EXPECT_EQ(CountOf(*month, "SELECT COUNT(*) FROM IMF_TEMP WHERE RunKey = CLIENT_RUN()"), 3);
    EXPECT_EQ(CountOf(*month, "SELECT COUNT(*) FROM IMF_TEMP WHERE RunKey = CLIENT_RUN() AND MachineName = ?", {host}),
              3);
    for (const Neighbour& n : neighbours)
        EXPECT_EQ(CountOf(*month, "SELECT COUNT(*) FROM IMF_TEMP WHERE RunKey = ?", {n.run}), n.left) << n.run;
}

// The run key every connection of this process reports, another given in
// its settings, and a forked process's own.
TEST(WorkRows, EachRunOfTheProgramHasAKeyOfItsOwn) {
    testing::TestStation station;
    const auto keyOf = [](db::Connection& c) { return c.query("SELECT CLIENT_RUN()").field(std::size_t{0}).asText(); };
    auto month = station.openMonth();
    auto admin = station.openAdmin();
    const std::string mine = keyOf(*month);
    EXPECT_EQ(mine.size(), 32u);
    EXPECT_TRUE(std::ranges::all_of(mine, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }));
    EXPECT_EQ(keyOf(*admin), mine);
    EXPECT_EQ(mine, db::programRunKey());
    auto given = db::Connection::open(testing::SameNamedPc(station.settings(), "given run"), testing::kTestMonth,
                                      std::chrono::seconds(30));
    EXPECT_EQ(keyOf(*given), "given run");
    if (month->engine() == db::Engine::Postgres) {
        // A session the server ended is opened again as this run's.
        EXPECT_THROW(month->query("SELECT pg_terminate_backend(pg_backend_pid())"), db::DbError);
        EXPECT_EQ(keyOf(*month), mine);
    }
    const std::filesystem::path folder = station.folders().root() / "pcs";
    const std::vector<std::string> failures = testing::RunOnPcs(2, folder, [&](int pc) {
        (void)month.release();
        auto own = station.openMonth();
        testing::HandBack(folder, pc, {keyOf(*own)});
    });
    ASSERT_EQ(failures, std::vector<std::string>{});
    const std::vector<std::string> first = testing::HandedBack(folder, 0), second = testing::HandedBack(folder, 1);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first[0], mine);
    EXPECT_NE(second[0], mine);
    EXPECT_NE(first[0], second[0]);
}

// A month as an older version left it: the weight mismatch's work table
// without the run's columns, holding that version's pairs, and the post card
// counts' table not there at all.
void MakeOlder(db::Connection& month) {
    testing::MakeOlderWorkTable(month, "IMF_TEMP");
    month.execute("INSERT INTO IMF_TEMP (MachineName, ConNo) VALUES (CLIENT_HOST(), 'DEL1')");
    month.execute("DROP TABLE PostcardEntryCount_temp");
}

TEST(WorkTableRenewal, AnOlderMonthsWorkTablesAreMadeAsDeclaredAndTheRestKept) {
    testing::TestStation station;
    auto month = station.openMonth();
    AddRunsheetLine(*month, 1);
    MakeOlder(*month);
    RenewOutdatedWorkTables(*month);
    for (const char* table : {"IMF_TEMP", "PostcardEntryCount_temp", "NonDelivery_temp"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(ColumnsOf(*month, table), DeclaredColumns(table));
    }
    EXPECT_EQ(CountOf(*month, "SELECT COUNT(*) FROM IMF_TEMP"), 0);
    EXPECT_EQ(CountOf(*month, "SELECT COUNT(*) FROM RunsheetDetails"), 1);
    PairWeights(*month);
    EXPECT_EQ(CountOf(*month, "SELECT COUNT(*) FROM IMF_TEMP WHERE RunKey = CLIENT_RUN()"), 1);
}

// A month whose work tables are current costs one statement, and its rows
// stay.
TEST(WorkTableRenewal, ACurrentMonthIsCheckedInOneStatementAndKeepsItsRows) {
    testing::TestStation station;
    auto month = station.openMonth();
    AddRunsheetLine(*month, 1);
    PairWeights(*month);
    const db::Connection::RoundTrips before = month->roundTrips();
    RenewOutdatedWorkTables(*month);
    const db::Connection::RoundTrips after = month->roundTrips();
    EXPECT_EQ(after.reads - before.reads, 1);
    EXPECT_EQ(after.writes + after.transactions, before.writes + before.transactions);
    EXPECT_EQ(CountOf(*month, "SELECT COUNT(*) FROM IMF_TEMP WHERE RunKey = CLIENT_RUN()"), 1);
}

// Two PCs opening an older month at the same moment take turns: both open
// it, and it holds the declared tables once.
TEST(WorkTableRenewal, TwoPcsOpeningAnOlderMonthAtOnceBothRenewIt) {
    testing::TestStation station;
    auto month = station.openMonth();
    MakeOlder(*month);
    const std::vector<std::string> failures =
        testing::RunOnPcs(2, station.folders().root() / "pcs", [&](int) {
            (void)month.release();
            RenewOutdatedWorkTables(*station.openMonth());
        });
    EXPECT_EQ(failures, std::vector<std::string>{});
    for (const char* table : {"IMF_TEMP", "PostcardEntryCount_temp"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(ColumnsOf(*month, table), DeclaredColumns(table));
    }
}

} // namespace
} // namespace despatchly::server
