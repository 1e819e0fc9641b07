#include "app/station_tool.h"
#include "platform/db/connection.h"
#include "server/password_hash.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace despatchly::app {
namespace {

class StationTool : public ::testing::Test {
protected:
    // Runs the tool against the test's scratch server.
    int run(std::vector<std::string> args) {
        const db::ServerSettings& s = server.settings();
        if (s.engine == db::Engine::Sqlite) {
            args.insert(args.end(), {"--engine", "sqlite", "--data-dir", s.dataDir.string()});
        } else {
            env.set("DESPATCHLY_DB_PASSWORD", s.password);
            args.insert(args.end(), {"--engine", "postgres", "--host", s.host, "--port", s.port, "--user", s.user,
                                     "--database", s.database});
        }
        out.str("");
        err.str("");
        return runStationTool(args, in, out, err);
    }

    std::string writeFile(const std::string& name, const std::string& text) {
        std::string path = (server.folders().tempDir() / name).string();
        std::ofstream(path) << text;
        return path;
    }

    long long count(const char* table) {
        return server.openAdmin()->query(std::string("SELECT COUNT(*) FROM ") + table).field(0).asInteger();
    }

    testing::TestDatabase server;
    testing::ScopedEnv env;
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(StationTool, CreatesDatabasesAndRefusesToOverwriteThem) {
    EXPECT_EQ(run({"create-admin"}), 0) << err.str();
    EXPECT_EQ(run({"create-month", "2025-01"}), 0) << err.str();
    EXPECT_TRUE(db::databaseExists(server.settings(), "ZNPJAN25"));
    EXPECT_TRUE(server.openMonth()->tableExists("Run_AreaMaster"));

    server.openAdmin()->execute("INSERT INTO TBL_LATEARRIVAL_TIME (LATETIME) VALUES (?)", {"10:00:00"});
    EXPECT_EQ(run({"create-admin"}), 1);
    EXPECT_NE(err.str().find("exists already"), std::string::npos) << err.str();
    EXPECT_EQ(count("TBL_LATEARRIVAL_TIME"), 1);
    EXPECT_EQ(run({"create-month", "JAN25"}), 1);

    EXPECT_EQ(run({"create-admin", "--replace"}), 0) << err.str();
    EXPECT_EQ(count("TBL_LATEARRIVAL_TIME"), 0);
}

TEST_F(StationTool, RefusesBadArgumentsWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"create-month", "FOO25"}, "is not a month"},
        {{"create-month", "2025-13"}, "is not a month"},
        {{"create-month"}, "takes 1 argument"},
        {{"frobnicate"}, "unknown command"},
        {{"create-admin", "--colour", "red"}, "unknown option"},
        {{"load", "/no/such/file"}, "cannot read /no/such/file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(run(c.args), 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    EXPECT_FALSE(db::databaseExists(server.settings(), server.settings().adminDatabase));
}

TEST_F(StationTool, LoadsBaseRowsWithHashedPasswords) {
    ASSERT_EQ(run({"create-admin"}), 0) << err.str();
    std::string file = writeFile("base.txt", R"(# Zenpur station
company | Zenpur Couriers | Zenpur | 33AAA | 1 Main Road |
branch | ZNP | ZENPUR MAIN | 1 | 044-1 | | 1
user | CLERK | S3CRET | Operator | ZNP | 1 | RunsheetEntry, IncomingMF
version | RUNSHEET | 1.0.27 | 1.0.26 | 2025-12-31
runsheet-range | 1000 | 1999
series | MO | DUMMY POD | 1 | 99
late-arrival | 10:30:00
)");
    EXPECT_EQ(run({"load", file}), 0) << err.str();
    auto admin = server.openAdmin();
    db::Recordset user = admin->query("SELECT * FROM LoginMaster WHERE UserName = ?", {"clerk"});
    ASSERT_EQ(user.recordCount(), 1u);
    EXPECT_NE(user.field("Password").asText(), "S3CRET");
    EXPECT_TRUE(server::verifyPassword("S3CRET", user.field("Password").asText()));
    EXPECT_TRUE(user.field("RunsheetEntry").asBool());
    EXPECT_FALSE(user.field("NonDelivery").asBool());
    EXPECT_EQ(admin->query("SELECT Exp_Date FROM VERSION_MASTER").field(0).asDateTime(),
              db::DateTime::date(2025, 12, 31));
    EXPECT_TRUE(admin->query("SELECT Address2 FROM CompanyMaster").field(0).isNull());
    EXPECT_EQ(out.str().find("S3CRET"), std::string::npos);

    // Loading the same users again is refused as a whole.
    EXPECT_EQ(run({"load", file}), 1);
    EXPECT_NE(err.str().find("in the database already"), std::string::npos) << err.str();
    EXPECT_EQ(count("LoginMaster"), 1);
    EXPECT_EQ(count("CompanyMaster"), 1);
}

TEST_F(StationTool, AMalformedFileChangesNothing) {
    ASSERT_EQ(run({"create-admin"}), 0) << err.str();
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"branch | ZNP | ZENPUR | 2 | | | 1", "line 2: MAIN must be 1 or 0"},
        {"user | CLERK | secret | Operator | ZNP | 1 | all", "line 2: the password of CLERK"},
        {"user | CLERK | X | Clerk | ZNP | 1 | all", "line 2: the category must be"},
        {"user | CLERK | X | Operator | ZNP | 1 | Everything", "line 2: \"Everything\" is not a right"},
        {"late-arrival | 25:00", "line 2: the late-arrival time"},
        {"version | RUNSHEET | 1.0 | 0.9 | 31-12-2025", "line 2: EXPIRY must be a date"},
        {"runsheet-range | 10 | 5", "line 2: the range must run"},
        {"branch | ZNP | ZENPUR", "line 2: \"branch\" takes 6 fields"},
        {"colour | red", "line 2: unknown kind of row"},
        {"branch | znp | AGAIN | 0 | | |", "line 2: repeats the BranchMaster row of line 1"},
        {"area | A01 | ANNA NAGAR | ZNP | 1 | 1", "name it with --month"},
        {"vehicle | BIKE | yes", "line 2: ACTIVE must be 1 or 0"},
        {"party | ACME | | 4 MILL ROAD | | | ZNP", "line 2: the party name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string file = writeFile("bad.txt", std::string("branch | ZNP | ZENPUR MAIN | 1 | | | 1\n") + c.line + "\n");
        EXPECT_NE(run({"load", file}), 0);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(count("BranchMaster"), 0);
    }
}

TEST_F(StationTool, DemoMakesAStationToLogInToAndWritesTheServerFile) {
    ASSERT_EQ(run({"demo"}), 0) << err.str();
    db::DateTime now = db::DateTime::now();
    static const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    char year[8];
    std::snprintf(year, sizeof year, "%02d", now.year % 100);
    std::string month = std::string("ZNP") + kMonths[now.month - 1] + year;
    ASSERT_TRUE(db::databaseExists(server.settings(), month));

    auto admin = server.openAdmin();
    for (const char* category : {"Super Administrator", "Administrator", "Supervisior", "Operator"})
        EXPECT_GE(admin->query("SELECT COUNT(*) FROM LoginMaster WHERE Category = ? AND ActiveStatus = 1", {category})
                      .field(0)
                      .asInteger(),
                  1)
            << category;
    db::Recordset login = admin->query("SELECT Password FROM LoginMaster WHERE UserName = ?", {"ADMIN"});
    ASSERT_FALSE(login.eof());
    EXPECT_TRUE(server::verifyPassword("DEMO123", login.field(0).asText()));
    EXPECT_EQ(admin->query("SELECT COUNT(*) FROM CompanyMaster").field(0).asInteger(), 1);
    EXPECT_EQ(admin->query("SELECT BranchCode FROM BranchMaster WHERE MainBranch = 1").field(0).asText(), "ZNP");
    EXPECT_EQ(admin->query("SELECT GstStatus FROM GstStatusMaster WHERE MonthDatabase = ?", {month}).field(0).asText(),
              "GST");

    auto monthly = server.openMonth(month);
    for (const char* table : {"Run_AreaMaster", "Run_StaffMaster", "Run_ReasonMaster", "Area_Type_Master",
                              "Run_Vehicle_Type_Master", "Run_PartyMaster"})
        EXPECT_GT(monthly->query(std::string("SELECT COUNT(*) FROM ") + table).field(0).asInteger(), 0) << table;
    EXPECT_EQ(monthly->query("SELECT ReasonName FROM Run_ReasonMaster WHERE ReasonCode = 'de'").field(0).asText(),
              "DELIVERED");
    // Entry screens offer "to be delivered" first.
    EXPECT_EQ(monthly
                  ->query("SELECT ReasonCode FROM Run_ReasonMaster WHERE DISP_RS_STATUS = 1 "
                          "ORDER BY Sorting_Order LIMIT 1")
                  .field(0)
                  .asText(),
              "TD");

    std::ifstream ini(server.folders().configDir() / "RSSERVER.ini");
    std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("[SERVER]\n", 0), 0u) << text;
    EXPECT_NE(text.find(server.engine() == db::Engine::Sqlite ? "ENGINE=SQLITE" : "ENGINE=POSTGRES"),
              std::string::npos);
    EXPECT_EQ(text.find("PASSWORD"), std::string::npos) << text;
    EXPECT_EQ(out.str().find("DEMO123\n"), std::string::npos);

    // A second demo leaves the first alone.
    EXPECT_EQ(run({"demo"}), 2);
    EXPECT_NE(err.str().find("exists already"), std::string::npos) << err.str();
    EXPECT_EQ(admin->query("SELECT COUNT(*) FROM LoginMaster").field(0).asInteger(), 5);
}

// Only the owner may read the server file, a new one or one replaced.
TEST_F(StationTool, TheServerFileIsTheOwnersAlone) {
    const auto file = server.folders().configDir() / "RSSERVER.ini";
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    ASSERT_EQ(run({"demo"}), 0) << err.str();
    EXPECT_EQ(std::filesystem::status(file).permissions(), ownerOnly);

    std::filesystem::permissions(file, ownerOnly | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    ASSERT_EQ(run({"demo", "--replace"}), 0) << err.str();
    EXPECT_EQ(std::filesystem::status(file).permissions(), ownerOnly);
}

// The demo users' password need not stand on the command line.
TEST_F(StationTool, TheDemoPasswordComesFromStandardInputOrTheEnvironment) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* input;
        const char* environment;
        const char* password;  // the ADMIN login's; nullptr: refused
    };
    const Case cases[] = {
        {"standard input", {"--password-stdin"}, "FROMINPUT\n", "", "FROMINPUT"},
        {"standard input wins over the environment", {"--password-stdin"}, "FROMINPUT\r\n", "FROMENV",
         "FROMINPUT"},
        {"the environment", {}, "", "FROMENV", "FROMENV"},
        {"the command line", {"--password", "TYPED"}, "", "", "TYPED"},
        {"the default", {}, "", "", "DEMO123"},
        {"empty standard input", {"--password-stdin"}, "", "", nullptr},
        {"both ways at once", {"--password-stdin", "--password", "TYPED"}, "FROMINPUT\n", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.set("DESPATCHLY_DEMO_PASSWORD", c.environment);
        in.clear();
        in.str(c.input);
        std::vector<std::string> args{"demo", "--replace"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const int code = run(args);
        if (!c.password) {
            EXPECT_EQ(code, 2);
            EXPECT_NE(err.str().find("password"), std::string::npos) << err.str();
            continue;
        }
        ASSERT_EQ(code, 0) << err.str();
        db::Recordset login = server.openAdmin()->query("SELECT Password FROM LoginMaster WHERE UserName = ?",
                                                        {"ADMIN"});
        ASSERT_FALSE(login.eof());
        EXPECT_TRUE(server::verifyPassword(c.password, login.field(0).asText()));
        EXPECT_EQ(out.str().find(c.password + std::string("\n")), std::string::npos) << "never echoed";
    }
}

} // namespace
} // namespace despatchly::app
