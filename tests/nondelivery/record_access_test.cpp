// The record access classes on a scratch station: conditions in their value
// and literal forms, the last-named-column rule, selections, counts, the
// register's insert, the date check and the instances' own connections.

#include "common/shared_state.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/shared_instances.h"
#include "platform/db/error.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/text_box.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace despatchly::testing {
namespace {

using namespace common;
using nondelivery::gMaster;
using nondelivery::gNonDelivery;
using nondelivery::Selection;
using nondelivery::ValueForm;

constexpr const char* kUser = "SUPERVISOR";
// Not made by the fixture: the test that changes the month creates it first.
constexpr const char* kOtherMonth = "ZNPFEB25";

// Points the shared settings at a scratch station, so that gMaster and gNonDelivery can open
// connections of their own from them. The tests write through those instances and check the result
// through gMainConnection, which shows that the rows were really stored and not just visible to
// the connection that wrote them.
class RegisterStation : public ::testing::Test {
protected:
    RegisterStation() {
        ResetSharedState();
        const db::ServerSettings& s = station.settings();
        // The engine decides what gServerName holds: the host for Postgres, the data directory for
        // SQLite.
        gDbEngine = s.engine == db::Engine::Postgres ? "POSTGRES" : "SQLITE";
        gServerName = s.engine == db::Engine::Postgres ? s.host : s.dataDir.string();
        gDbPort = s.port;
        gDbServerDatabase = s.database;
        gDbUser = s.user;
        gDbPassword = s.password;
        gAdminDatabase = s.adminDatabase;
        // The instances open the month named here, so it has to name the same month as
        // gMainConnection.
        gMonthDatabase = kTestMonth;
        gMainConnection = station.openMonth();
        gAdminConnection = station.openAdmin();
        gUserName = kUser;
        // By name these run DEL, BOM, ONL and by code BOM, DEL, ONL, so a result tells which
        // column ordered it. The apostrophe in the third name tries out the quoting.
        for (auto [code, name] : {std::pair{"DEL", "DELHI"}, {"BOM", "MUMBAI"}, {"ONL", "O'NEIL TOWN"}})
            month("INSERT INTO CityMaster (CityCode, CityName) VALUES (?, ?)", {code, name});
    }
    // The instances are closed before the settings they were opened from are reset, and both
    // happen while `station` still exists, as members are destroyed after this body.
    ~RegisterStation() override {
        nondelivery::CloseRecordAccessInstances();
        ResetSharedState();
    }

    void month(const std::string& sql, const db::Params& params = {}) { gMainConnection->execute(sql, params); }
    // For statements that return a row, such as COUNT(*): the first field of the first row is read
    // unchecked.
    long long monthCount(const std::string& sql, const db::Params& params = {}) {
        return gMainConnection->query(sql, params).field(0).asInteger();
    }
    // One action row through the register's own insert.
    int insert(long long reference, int day, long long consignment, const std::string& destination,
               const std::string& status, std::int16_t reminder = 0, const std::string& reason = "NH") {
        // Passes the numbers as text, as the register's insert takes them, and returns its result:
        // 1 for a stored row, 0 for a refused one. `day` is a day of January 2025.
        return gNonDelivery().InsertNonDeliveryInfo(std::to_string(reference), db::DateTime::date(2025, 1, day),
                                                   std::to_string(consignment), destination, "ZNP", "2025-01-02",
                                                   "CONSIGNEE", "ADDR 1", "ADDR 2", "", "CONSIGNOR", "FROM 1",
                                                   "", "", reason, "REMARK", "", status, reminder, "");
    }
    // The expected lists below rest on these four rows: two reminders (1002, 1003), two for DELHI
    // (1001, 1003), two on the 10th. A failed ASSERT leaves only this function, and the calling
    // test goes on.
    void seedActions() {
        ASSERT_EQ(insert(1001, 10, 5551, "DELHI", "Normal"), 1);
        ASSERT_EQ(insert(1002, 10, 5552, "MUMBAI", "Remainder", 2), 1);
        ASSERT_EQ(insert(1003, 11, 5553, "DELHI", "Remainder", 1), 1);
        ASSERT_EQ(insert(1004, 12, 5554, "O'NEIL TOWN", "Misroute"), 1);
    }
    // Reads the record set to its end. No record set and an empty one both come out as an empty
    // list, so a test that must tell them apart checks the optional itself.
    std::vector<std::string> column(std::optional<db::Recordset> rows, const std::string& name) {
        std::vector<std::string> out;
        if (!rows) return out;
        for (; !rows->eof(); rows->moveNext()) out.push_back(rows->field(name).asText());
        return out;
    }

    // Declared first and so destroyed last, after the application and the driver that refers to
    // it.
    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

// --- The generic class ---

TEST_F(RegisterStation, MasterExistenceFollowsTheLastNamedColumn) {
    // Error is kept apart from No: a condition that cannot be run must throw and must not pass for
    // "no such row".
    enum class Outcome { Yes, No, Error };
    struct Case {
        const char* what;
        // Held as a function so that the call, and its exception, happens inside EXPECT_THROW in
        // the loop below.
        std::function<bool()> call;
        Outcome expected;
    };
    // The last column named decides how many conditions are used. With CityCode, an empty name and
    // CityName, all three go into the statement, and the empty one makes it invalid: an error, not
    // a search by the remaining two. Table and column names that are not plain names end as errors
    // too.
    const std::vector<Case> cases{
        {"no column: the table has rows", [] { return gMaster().IsDataExists("CityMaster"); }, Outcome::Yes},
        {"no column: an empty table", [] { return gMaster().IsDataExists("Run_ReasonMaster"); }, Outcome::No},
        {"one condition", [] { return gMaster().IsDataExists("CityMaster", "CityCode", "DEL"); }, Outcome::Yes},
        {"case and trailing blanks do not count",
         [] { return gMaster().IsDataExists("CityMaster", "CityCode", "del "); }, Outcome::Yes},
        {"two conditions, one fails",
         [] { return gMaster().IsDataExists("CityMaster", "CityCode", "DEL", "CityName", "MUMBAI"); }, Outcome::No},
        {"a value with a quote",
         [] { return gMaster().IsDataExists("CityMaster", "CityName", "O'NEIL TOWN"); }, Outcome::Yes},
        {"a gap among the names",
         [] { return gMaster().IsDataExists("CityMaster", "CityCode", "DEL", "", "", "CityName", "DELHI"); },
         Outcome::Error},
        {"a missing table", [] { return gMaster().IsDataExists("NoSuchTable"); }, Outcome::Error},
        {"a table name with a semicolon",
         [] { return gMaster().IsDataExists("CityMaster; DELETE FROM CityMaster"); }, Outcome::Error},
        {"a column name with a quote",
         [] { return gMaster().IsDataExists("CityMaster", "CityCode='DEL' OR '1'", "1"); }, Outcome::Error},
        {"a column name with a blank", [] { return gMaster().IsDataExists("CityMaster", "City Code", "DEL"); },
         Outcome::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.expected == Outcome::Error) {
            EXPECT_THROW(c.call(), db::DbError);
        } else {
            EXPECT_EQ(c.call(), c.expected == Outcome::Yes);
        }
    }
    // The table name carrying a DELETE must not have removed anything: the three cities of the
    // constructor are still there.
    EXPECT_EQ(monthCount("SELECT COUNT(*) FROM CityMaster"), 3);
}

TEST_F(RegisterStation, MasterLiterals) {
    // `last` marks the final item of a list. Without it a comma follows, so the pieces can be
    // joined as they are. An apostrophe is doubled inside the quotes, so O'Neil becomes 'O''Neil',
    // and an empty text gives a pair of quotes, not nothing.
    struct Case {
        std::string field, data;
        bool last;
        std::string literal, assignment;
    };
    const std::vector<Case> cases{
        {"Name", "O'Neil", false, "'O''Neil',", "Name='O''Neil',"},
        {"Name", "O'Neil", true, "'O''Neil'", "Name='O''Neil'"},
        {"X", "", true, "''", "X=''"},
        {"X", "", false, "'',", "X='',"},
        {"ReasonCode", "DE", true, "'DE'", "ReasonCode='DE'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gMaster().DataStr(c.data, c.last), c.literal);
        EXPECT_EQ(gMaster().DataFieldStr(c.field, c.data, c.last), c.assignment);
    }
}

TEST_F(RegisterStation, MasterSelectionsAndDeletes) {
    // Ordered by name: DELHI, MUMBAI, O'NEIL TOWN. Ordered by code, BOM would come first, as in
    // the last check of this test.
    EXPECT_EQ(column(gMaster().GetRecordInfo("CityMaster", "CityName"), "CityCode"),
              (std::vector<std::string>{"DEL", "BOM", "ONL"}));
    // The stored code is BOM: letter case does not count in a selection either.
    EXPECT_EQ(column(gMaster().GetRecordInfo("CityMaster", "", "CityCode", "bom"), "CityName"),
              std::vector<std::string>{"MUMBAI"});
    EXPECT_EQ(column(gMaster().GetRecordInfo("CityMaster", "", "CityName", "O'NEIL TOWN"), "CityCode"),
              std::vector<std::string>{"ONL"});
    // The second column named without the first: both conditions, an invalid statement.
    EXPECT_FALSE(gMaster().GetRecordInfo("CityMaster", "", "", "", "CityCode", "DEL"));
    // Unlike IsDataExists, a selection that cannot run does not throw; it gives no record set. An
    // order that is more than a column name ends the same way.
    EXPECT_FALSE(gMaster().GetRecordInfo("NoSuchTable"));
    EXPECT_FALSE(gMaster().GetRecordInfo("CityMaster", "CityName DESC; DROP TABLE CityMaster"));

    EXPECT_EQ(gMaster().DeleteRecord("CityMaster"), 0) << "no condition deletes nothing";
    // A failed delete also returns 0, so the result alone does not tell a missing table from a
    // condition that matched nothing.
    EXPECT_EQ(gMaster().DeleteRecord("NoSuchTable", "CityCode", "DEL"), 0);
    EXPECT_EQ(monthCount("SELECT COUNT(*) FROM CityMaster"), 3);
    EXPECT_EQ(gMaster().DeleteRecord("CityMaster", "CityName", "O'NEIL TOWN"), 1);
    EXPECT_EQ(column(gMaster().GetRecordInfo("CityMaster", "CityCode"), "CityCode"),
              (std::vector<std::string>{"BOM", "DEL"}));
}

TEST_F(RegisterStation, MasterOpenFailureLeavesNoInstance) {
    // Has to come before this test's first gMaster() call, because the connection is opened on
    // that call from the month named at the time.
    gMonthDatabase = "ZNPMAR99";
    EXPECT_THROW(gMaster(), db::DbError);
    gMonthDatabase = kTestMonth;
    // The failed opening left nothing behind, so this call opens afresh, now with the right month.
    EXPECT_TRUE(gMaster().IsDataExists("CityMaster", "CityCode", "DEL"));
}

// --- The register ---

TEST_F(RegisterStation, InsertStoresTheWholeRow) {
    // Taken from the database server and not from the driver's clock, because CreateDate is
    // compared with it below.
    const db::DateTime before = gAdminConnection->query("SELECT SERVER_NOW()").field(0).asDateTime();
    // The booking date is given here as day/month/year, while the insert helper gives
    // year-month-day; both are accepted. The action date carries a time of 09:30, which the stored
    // NDDate does not keep.
    ASSERT_EQ(gNonDelivery().InsertNonDeliveryInfo("2001", db::DateTime::dateTime(2025, 1, 20, 9, 30, 0), "778899",
                                                  "DELHI", "ZNP", "15/01/2025", "RAVI", "12 MAIN RD", "T NAGAR",
                                                  "CHENNAI", "ACME", "1 PARK ST", "KOLKATA", "WB", "NH", "DOOR LOCKED",
                                                  "CALL FIRST", "Remainder", 3, ""),
              1);
    db::Recordset row = gMainConnection->query("SELECT * FROM tab_NonDelivery WHERE ReferenceNo = ?", {2001});
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row["NDDate"].asDateTime(), db::DateTime::date(2025, 1, 20));
    EXPECT_EQ(row["ConsignNo"].asInteger(), 778899);
    EXPECT_EQ(row["BookingDate"].asDateTime(), db::DateTime::date(2025, 1, 15));
    // The eight address arguments are stored in the order given, the first four in FromAddr1 to
    // FromAddr4 and the next four in ToAddr1 to ToAddr4. CreateUser is not an argument: it comes
    // from gUserName.
    const std::vector<std::pair<const char*, const char*>> texts{
        {"Destination", "DELHI"},     {"BranchCode", "ZNP"},       {"FromAddr1", "RAVI"},
        {"FromAddr2", "12 MAIN RD"},  {"FromAddr3", "T NAGAR"},    {"FromAddr4", "CHENNAI"},
        {"ToAddr1", "ACME"},          {"ToAddr2", "1 PARK ST"},    {"ToAddr3", "KOLKATA"},
        {"ToAddr4", "WB"},            {"ReasonCode", "NH"},        {"Remarks1", "DOOR LOCKED"},
        {"Remarks2", "CALL FIRST"},   {"Status", "Remainder"},     {"FDestination", ""},
        {"CreateUser", kUser},        {"ModiUser", ""}};
    for (auto [name, text] : texts) EXPECT_EQ(row[name].asText(), text) << name;
    EXPECT_EQ(row["RemainderNo"].asInteger(), 3);
    // Weight and the columns below are not among the arguments. Weight is stored as 0, the others
    // stay Null, so a reader of these rows has to expect both.
    EXPECT_EQ(row["Weight"].asDecimal().units(), 0);
    EXPECT_TRUE(row["ModiDate"].isNull());
    EXPECT_TRUE(row["NoOfPcs"].isNull());
    EXPECT_TRUE(row["EntryDate"].isNull());
    const db::DateTime created = row["CreateDate"].asDateTime();
    // Only the dates are compared, since the server's time moves on between the query above and
    // the insert.
    EXPECT_EQ(created.dateOnly(), before.dateOnly());
    EXPECT_TRUE(created.hasTime);
    // The insert also leaves its time stamp in the shared gServerDate.
    EXPECT_EQ(common::gServerDate, created);
}

TEST_F(RegisterStation, InsertRefusalsStoreNothing) {
    // Takes number 3001, which the first case then tries to use again.
    ASSERT_EQ(insert(3001, 10, 1, "DELHI", "Normal"), 1);
    struct Case {
        const char* what;
        std::string reference, consignment, booking, remark;
    };
    // Each case spoils one argument and leaves the others valid, so a refusal can only come from
    // that one. "30A2" and "12X" begin with digits: reading up to the first letter would accept
    // them as 30 and 12. 31/02/2025 has the right form but is no day of the calendar.
    const std::vector<Case> cases{
        {"a reference number used before", "3001", "2", "2025-01-02", ""},
        {"a reference number that is no number", "30A2", "2", "2025-01-02", ""},
        {"a consignment number that is no number", "3003", "12X", "2025-01-02", ""},
        {"a booking date that is no date", "3004", "2", "31/02/2025", ""},
        {"a remark longer than its column", "3005", "2", "2025-01-02", std::string(101, 'R')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refusal is told by the result 0, not by an exception, whether the input is unusable or
        // the number is already taken.
        EXPECT_EQ(gNonDelivery().InsertNonDeliveryInfo(c.reference, db::DateTime::date(2025, 1, 10), c.consignment,
                                                      "DELHI", "ZNP", c.booking, "A", "", "", "", "B", "", "", "",
                                                      "NH", c.remark, "", "Normal", 0, ""),
                  0);
    }
    // Only the first row, seen at once by the main connection.
    EXPECT_EQ(monthCount("SELECT COUNT(*) FROM tab_NonDelivery"), 1);
}

TEST_F(RegisterStation, ExistenceInValueAndLiteralForms) {
    seedActions();
    // Gives the word with its quotes, the form that the second condition needs.
    const std::string remainder = gMaster().DataStr("Remainder", true);
    enum class Outcome { Yes, No, Error };
    struct Case {
        const char* what;
        std::function<bool()> call;
        Outcome expected;
    };
    // The places take their values differently. The first and third take a plain value, so O'NEIL
    // TOWN can be passed as it is. The second goes in as a literal: digits such as 5552, or text
    // already quoted by DataStr. A bare Remainder there is neither and ends as an error.
    const std::vector<Case> cases{
        {"status as a quoted literal",
         [&] { return gNonDelivery().IsDataExists("tab_NonDelivery", "Destination", "DELHI", "Status", remainder); },
         Outcome::Yes},
        {"consignment number as digits",
         [] { return gNonDelivery().IsDataExists("tab_NonDelivery", "Destination", "MUMBAI", "ConsignNo", "5552"); },
         Outcome::Yes},
        {"a quote in the first value",
         [] { return gNonDelivery().IsDataExists("tab_NonDelivery", "Destination", "O'NEIL TOWN"); }, Outcome::Yes},
        {"a gap before a later value",
         [] {
             // The empty second name lies before a named third, so it counts as a condition and
             // makes the statement invalid, although row 1004 meets the other two.
             return gNonDelivery().IsDataExists("tab_NonDelivery", "Status", "Misroute", "", "", "Destination",
                                                "O'NEIL TOWN");
         },
         Outcome::Error},
        {"a quote in a later value, every name given",
         [&] {
             // The same row 1004 with no gap. The apostrophe needs no doubling in the third place,
             // but Status in the second must come quoted.
             return gNonDelivery().IsDataExists("tab_NonDelivery", "ReferenceNo", 1004, "Status",
                                                gMaster().DataStr("Misroute", true), "Destination", "O'NEIL TOWN");
         },
         Outcome::Yes},
        {"a number as the first value", [] { return gNonDelivery().IsDataExists("tab_NonDelivery", "ConsignNo", 5553); },
         Outcome::Yes},
        {"a date as the first value",
         [] { return gNonDelivery().IsDataExists("tab_NonDelivery", "NDDate", db::DateTime::date(2025, 1, 12)); },
         Outcome::Yes},
        {"a literal that is neither number nor quoted text",
         [] { return gNonDelivery().IsDataExists("tab_NonDelivery", "Destination", "DELHI", "Status", "Remainder"); },
         Outcome::Error},
        {"no condition: the table has rows", [] { return gNonDelivery().IsDataExists("tab_NonDelivery"); },
         Outcome::Yes},
        {"manifest form: literals after the first",
         [] {
             // Here the third value is a literal as well, unlike in IsDataExists: both 5551 and 0
             // are passed as digits.
             return gNonDelivery().IsManifestDataExists("tab_NonDelivery", "BranchCode", "ZNP", "ConsignNo", "5551",
                                                        "RemainderNo", "0");
         },
         Outcome::Yes},
        {"manifest form: a gap among the names",
         [] { return gNonDelivery().IsManifestDataExists("tab_NonDelivery", "BranchCode", "ZNP", "", "", "ConsignNo", "1"); },
         Outcome::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.expected == Outcome::Error) {
            EXPECT_THROW(c.call(), db::DbError);
        } else {
            EXPECT_EQ(c.call(), c.expected == Outcome::Yes);
        }
    }
}

TEST_F(RegisterStation, SelectionsTakeTheirConditionsAndOrder) {
    seedActions();
    // One instance serves the whole test, so a selection that fails must not spoil the ones after
    // it.
    auto& nd = gNonDelivery();
    const std::string remainder = gMaster().DataStr("Remainder", true);
    EXPECT_EQ(column(nd.GetActionRecords("tab_NonDelivery", "BranchCode", "ZNP", "Status", remainder, "", "ReferenceNo"),
                     "ReferenceNo"),
              (std::vector<std::string>{"1002", "1003"}));
    // Destination stands in the fifth place with the third and fourth empty. Row 1003 would match,
    // so the empty list comes from the invalid statement and not from the data.
    EXPECT_EQ(column(nd.GetActionRecords("tab_NonDelivery", "BranchCode", "ZNP", "Status", remainder, "", "", "",
                                         "", "", "", "Destination", "DELHI"),
                     "ReferenceNo"),
              std::vector<std::string>{})
        << "a gap in the further names: invalid, no record set";
    // The gap is now in the fourth place only. The optional is tested directly, which proves that
    // there is no record set rather than an empty one.
    EXPECT_FALSE(nd.GetActionRecords("tab_NonDelivery", "BranchCode", "ZNP", "Status", remainder, "", "", "Destination",
                                     "DELHI", "", "", "RemainderNo", "1"));
    // The third place filled with nothing after it is valid: of the reminders 1002 and 1003, only
    // 1003 goes to DELHI.
    EXPECT_EQ(column(nd.GetActionRecords("tab_NonDelivery", "BranchCode", "ZNP", "Status", remainder, "", "",
                                         "Destination", "DELHI"),
                     "ReferenceNo"),
              std::vector<std::string>{"1003"});
    // DELHI stands on rows 1001 and 1003 but comes back once.
    EXPECT_EQ(column(nd.GetDestination("tab_NonDelivery", "BranchCode", "ZNP", "Destination", "Destination"),
                     "Destination"),
              (std::vector<std::string>{"DELHI", "MUMBAI", "O'NEIL TOWN"}));
    // This selection takes the status as a plain value, not as a literal with quotes. The 10th
    // holds 5551 and 5552, and only 5552 is a reminder.
    EXPECT_EQ(column(nd.GetNonDeliveryType("tab_NonDelivery", "NDDate", db::DateTime::date(2025, 1, 10), "Status",
                                           "Remainder", "ConsignNo"),
                     "ConsignNo"),
              std::vector<std::string>{"5552"});
    EXPECT_EQ(column(nd.GetQueryInfo("tab_NonDelivery", "NDDate", db::DateTime::date(2025, 1, 10), "NDDate",
                                     db::DateTime::date(2025, 1, 11), "", "ReferenceNo DESC"),
                     "ReferenceNo"),
              std::vector<std::string>{})
        << "an order list that is not names is refused";
    // Both dates belong to the range: 1001 and 1002 are of the 10th, 1003 of the 11th, and 1004 of
    // the 12th stays out.
    EXPECT_EQ(column(nd.GetQueryInfo("tab_NonDelivery", "NDDate", db::DateTime::date(2025, 1, 10), "NDDate",
                                     db::DateTime::date(2025, 1, 11), "", "ReferenceNo"),
                     "ReferenceNo"),
              (std::vector<std::string>{"1001", "1002", "1003"}));
    // The dates may also be given as text, while the two later conditions are literals. The range
    // takes in all four rows, the status leaves 5552 and 5553, and reminder number 1 leaves 5553.
    EXPECT_EQ(column(nd.GetQueryInfo("tab_NonDelivery", "NDDate", "2025-01-10", "NDDate", "2025-01-12", "", "ConsignNo",
                                     "Status", remainder, "RemainderNo", "1"),
                     "ConsignNo"),
              std::vector<std::string>{"5553"});
    EXPECT_FALSE(nd.GetDestination("tab_NonDelivery", "", "ZNP")) << "the always-used condition has no column";
    EXPECT_FALSE(nd.GetDestination("NoSuchTable", "BranchCode", "ZNP"));
}

TEST_F(RegisterStation, ARowReadSelectionGivesItsRowsInOrderAndTellsItsErrors) {
    seedActions();
    auto& nd = gNonDelivery();
    // The second value already carries its quotes from DataStr, so it has to be marked as a
    // literal; taken as a plain value, the quotes would be part of the text compared.
    const Selection reminders{"tab_NonDelivery",
                              "",
                              {{"BranchCode", db::Value("ZNP")},
                               {"Status", db::Value(gMaster().DataStr("Remainder", true)), ValueForm::Literal}},
                              "",
                              "ReferenceNo"};
    std::vector<std::string> read;
    // The result is the number of rows handed to the reader, here 1002 and 1003.
    EXPECT_EQ(nd.read(reminders, [&](const db::Row& row) { read.push_back(row["ReferenceNo"].asText()); }), 2);
    EXPECT_EQ(read, (std::vector<std::string>{"1002", "1003"}));

    EXPECT_FALSE(nd.read({"NoSuchTable", "", {{"BranchCode", db::Value("ZNP")}}, "", ""}, [](const db::Row&) {}));
    EXPECT_FALSE(nd.lastError().empty()) << "a selection that cannot run is told as the others tell it";
    // An empty column name is refused even for a single condition; it is not dropped, which would
    // widen the selection to the whole table.
    EXPECT_FALSE(nd.read({"tab_NonDelivery", "", {{"", db::Value("ZNP")}}, "", ""}, [](const db::Row&) {}))
        << "a condition without a column: nothing runs";

    // A failure of what is done with a row (a printer's, say) is not a
    // database error: it reaches the caller as it was raised.
    int handed = 0;
    EXPECT_THROW(nd.read(reminders,
                         [&](const db::Row&) {
                             // Counted before the throw, so that the check below can show that
                             // reading stopped at the first of the two matching rows.
                             ++handed;
                             throw std::runtime_error("the printer is off");
                         }),
                 std::runtime_error);
    EXPECT_EQ(handed, 1);
    // The exception passed through the middle of a record set; the same instance must still be
    // able to run the same selection to its end.
    EXPECT_EQ(nd.read(reminders, [](const db::Row&) {}), 2) << "the register reads on after a failed reader";
}

TEST_F(RegisterStation, ManifestDetailsExcludeTheFifthAndOrderBySerial) {
    // The table's name is an argument of the selection, so a small table of the test's own will
    // do.
    month("CREATE TABLE tmp_ManifestLines (SlNo INTEGER, ManifestNo INTEGER, Origin TEXT, Status TEXT)");
    // Entered as 3, 1, 2, 4, so a result in serial order cannot just be the order of entry.
    for (auto [sl, origin, status] : {std::tuple{3, "DEL", "OK"}, {1, "DEL", "OK"}, {2, "DEL", "SHORT"}, {4, "BOM", "OK"}})
        month("INSERT INTO tmp_ManifestLines (SlNo, ManifestNo, Origin, Status) VALUES (?, 7, ?, ?)", {sl, origin, status});
    auto& nd = gNonDelivery();
    EXPECT_EQ(column(nd.GetManifestDetails("tmp_ManifestLines", "ManifestNo", 7), "SlNo"),
              (std::vector<std::string>{"1", "2", "3", "4"}));
    // The fifth condition is named while the third and fourth are empty, which makes the statement
    // invalid, as with the other selections.
    EXPECT_EQ(column(nd.GetManifestDetails("tmp_ManifestLines", "ManifestNo", 7, "Origin", "'DEL'", "", "", "", "",
                                           "", "Status", "'SHORT'"),
                     "SlNo"),
              std::vector<std::string>{})
        << "a gap before the fifth condition";
    // Used up to the third condition only: serial 3, whose status is OK.
    EXPECT_EQ(column(nd.GetManifestDetails("tmp_ManifestLines", "ManifestNo", 7, "Origin", "'DEL'", "", "SlNo", "3",
                                           "", "", "", ""),
                     "Status"),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(column(nd.GetManifestDetails("tmp_ManifestLines", "ManifestNo", 7, "Origin", "'DEL'", "", "ManifestNo",
                                           "7", "Origin", "'DEL'", "Status", "'SHORT'"),
                     "SlNo"),
              (std::vector<std::string>{"1", "3"}));
    // Naming Origin after the second condition gives each origin once, although three of the four
    // lines are DEL.
    std::vector<std::string> origins =
        column(nd.GetManifestDetails("tmp_ManifestLines", "ManifestNo", 7, "", "", "Origin"), "Origin");
    // Sorted here so that the check does not depend on the order in which the origins come back.
    std::sort(origins.begin(), origins.end());
    EXPECT_EQ(origins, (std::vector<std::string>{"BOM", "DEL"}));
}

TEST_F(RegisterStation, CountsAreWholeAndGrouped) {
    seedActions();
    auto& nd = gNonDelivery();
    EXPECT_EQ(nd.GetRecordCount("tab_NonDelivery"), 4);
    EXPECT_EQ(nd.GetRecordCount("tab_NonDelivery", "Destination", "DELHI", "RemainderNo", "1"), 1);
    // `one` without quotes is no usable literal. The failure shows only as 0, the same figure as
    // for no matching rows.
    EXPECT_EQ(nd.GetRecordCount("tab_NonDelivery", "Destination", "DELHI", "RemainderNo", "one"), 0)
        << "an unusable literal counts nothing";
    EXPECT_EQ(nd.GetRecordCount("NoSuchTable"), 0);
    // The count that hands its failure on: a report never prints it as 0.
    EXPECT_EQ(nd.CountRecords("tab_NonDelivery", "Destination", "DELHI", "RemainderNo", "1"), 1);
    // The same missing table that GetRecordCount turned into 0 raises an error here; a caller that
    // has to know about a failure uses this one.
    EXPECT_ANY_THROW(nd.CountRecords("NoSuchTable"));

    // Only the 10th is counted: 1001 is Normal and 1002 a reminder, so each group holds one row.
    std::optional<db::Recordset> groups = nd.GetPCRecordCount("tab_NonDelivery", "NDDate",
                                                              db::DateTime::date(2025, 1, 10), "Status");
    ASSERT_TRUE(groups);
    std::vector<std::string> seen;
    for (; !groups->eof(); groups->moveNext())
        seen.push_back(groups->field("Status").asText() + "=" + groups->field("RecordCount").asText());
    EXPECT_EQ(seen, (std::vector<std::string>{"Normal=1", "Remainder=1"}));
    std::optional<db::Recordset> none =
        nd.GetPCRecordCount("tab_NonDelivery", "NDDate", db::DateTime::date(2025, 1, 25), "Status");
    ASSERT_TRUE(none) << "an empty day gives an empty record set, not none";
    EXPECT_TRUE(none->eof());
    // The extra condition is a literal and works before the grouping: of the two rows of the 10th
    // only 1002 is left, and its destination is the one group.
    EXPECT_EQ(column(nd.GetPCRecordCount("tab_NonDelivery", "NDDate", db::DateTime::date(2025, 1, 10), "Destination",
                                         "Status", gMaster().DataStr("Remainder", true)),
                     "Destination"),
              std::vector<std::string>{"MUMBAI"});

    // Beyond a 16-bit count.
    month("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 33000) "
          "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, Status) SELECT 100000 + i, ?, 'Normal' FROM n",
          {db::DateTime::date(2025, 1, 20)});
    // The 33000 rows added take numbers from 100001 on, clear of the seeded 1001 to 1004. Together
    // they make 33004, more than the 32767 that a signed 16-bit number can hold.
    EXPECT_EQ(nd.GetRecordCount("tab_NonDelivery"), 33004);
}

TEST_F(RegisterStation, DateCheckReadsFixedPlaces) {
    ui::Form form(app, "frmDates");
    ui::TextBox box(form, "txtDate", 0);
    // Fixes today as 1 March 2025: 01/03/2025 is still accepted, and 15/08/2026 is refused as
    // lying ahead.
    driver.clock().setNow(std::chrono::local_days{std::chrono::year{2025} / 3 / 1} + std::chrono::hours{10});
    // The day is read from the trimmed text, the month from the text as typed:
    // a leading blank moves the month's place.
    const std::vector<std::pair<const char*, bool>> cases{
        {"31/12/2020", true}, {"15-08-2020", true}, {" 15/08/2020", false}, {"01/03/2025", true},
        {"32/01/2020", false}, {"15/13/2020", false}, {"00/08/2020", false}, {"15/08/0000", false},
        {"1/8/2020", false},  {"15/08/2026", false}, {"", false},          {"ab/cd/efgh", false},
    };
    // With a leading blank, " 15/08/2020" still gives day 15 from the trimmed text, but the
    // month's fixed place now holds "/0", so the date is refused. "1/8/2020" fails because its day
    // is not two digits. The separator may be a slash or a hyphen.
    for (auto [text, expected] : cases) {
        box.setText(text);
        EXPECT_EQ(gNonDelivery().DateCheck(box), expected) << text;
    }
}

TEST_F(RegisterStation, TheInstancesFollowTheMonth) {
    // Created before anything else, but the first two calls still go to the old month and open
    // both instances there, so the change below meets instances already in use.
    station.createMonth(kOtherMonth);
    ASSERT_EQ(insert(4001, 10, 1, "DELHI", "Normal"), 1);
    ASSERT_TRUE(gMaster().IsDataExists("CityMaster", "CityCode", "DEL"));

    // Both have to change together: the instances go by gMonthDatabase, while the counts below
    // read through gMainConnection.
    gMainConnection = station.openMonth(kOtherMonth);  // as Change Month leaves it
    gMonthDatabase = kOtherMonth;
    ASSERT_EQ(insert(4002, 10, 2, "DELHI", "Normal"), 1);
    // The constructor put the cities into the first month only, so an empty CityMaster shows that
    // the instance has left it.
    EXPECT_FALSE(gMaster().IsDataExists("CityMaster")) << "the new month's masters";
    EXPECT_EQ(monthCount("SELECT COUNT(*) FROM tab_NonDelivery"), 1);
    EXPECT_EQ(monthCount("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = ?", {4002}), 1);
    // The first month still holds just its own row 4001, so the second insert did not go to the
    // old connection.
    EXPECT_EQ(station.openMonth()->query("SELECT COUNT(*) FROM tab_NonDelivery").field(0).asInteger(), 1);
}

} // namespace
} // namespace despatchly::testing
