/*
 * Drives runStationTool in process against a scratch database server and checks three things: the
 * exit code, the text written to the two output streams, and what the tables and files hold
 * afterwards. A test usually makes the administration database first, then a monthly one if its
 * tables live there, and then loads, exports or builds a demo station. The run helper empties both
 * streams before it calls the tool, so an assertion sees the last run's text and no older one.
 * Exit code 0 means done, 1 a refusal met in the work, such as a bad row, and 2 a command turned
 * down as asked. A second fixture points the same tool at another PostgreSQL database, to check
 * what is said of encodings and locales.
 */
#include "demo_station.h"

#include "app/station_tool.h"
#include "platform/db/connection.h"
#include "server/password_hash.h"
#include "server/schema/catalog.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace despatchly::app {
namespace {

// GoogleTest builds a new fixture object for each test, so the server, the environment and the
// streams do not carry over. That is why nearly every test that needs tables begins with
// create-admin or demo.
class StationTool : public ::testing::Test {
protected:
    // Runs the tool against the test's scratch server.
    int run(std::vector<std::string> args) {
        // The vector is a copy, so the options added here do not reach the caller's arguments, and
        // a table of cases can be passed in as it stands. The input stream is left alone: a test
        // that feeds it must fill it first.
        AddServerOptions(args, server, env);
        out.str("");
        err.str("");
        return runStationTool(args, in, out, err);
    }

    // Writes into the test's temporary folder and gives back the path. The name matters, because
    // load takes the table from the file's name: CityMaster.csv goes into CityMaster. A second
    // call with the same name replaces the text.
    std::string writeFile(const std::string& name, const std::string& text) {
        std::string path = (server.folders().tempDir() / name).string();
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before the tool opens the file.
        std::ofstream(path) << text;
        return path;
    }

    static std::string readFile(const std::string& path) {
        // Opened as binary so that line ends and other bytes compare as they were written. A file
        // that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Counts in the administration database; a monthly table has to be read through rows or
    // openMonth.
    long long count(const char* table) {
        return server.openAdmin()->query(std::string("SELECT COUNT(*) FROM ") + table).field(0).asInteger();
    }

    // Every row of a table, in the order of all its columns, a line each
    // ("|" between the values, Null as nothing, an empty text as '').
    std::string rows(const std::string& database, const std::string& table) {
        // Opened by name, so the same helper reads the administration database and a monthly one.
        auto connection = db::Connection::open(server.settings(), database, std::chrono::seconds(10));
        db::Recordset r = connection->query("SELECT * FROM " + table);
        std::vector<std::string> lines;
        for (; !r.eof(); r.moveNext()) {
            std::string line;
            for (std::size_t i = 0; i < r.fieldCount(); ++i) {
                const db::Value& v = r.field(i);
                // Null and an empty text would both print as nothing. The '' mark keeps them
                // apart, and the export and load round trip depends on seeing that difference.
                bool emptyText = v.kind() == db::Value::Kind::Text && v.asText().empty();
                line += (i ? "|" : "") + (v.isNull() ? "" : emptyText ? "''" : v.asText());
            }
            lines.push_back(line);
        }
        // A SELECT without ORDER BY promises no order, so the lines are sorted to make two
        // readings comparable. Equal rows stay as separate lines, so a doubled row still shows.
        std::sort(lines.begin(), lines.end());
        // This local string hides the fixture's output stream of the same name; the tool's
        // captured text is not touched.
        std::string out;
        for (const std::string& l : lines)
            out += l + "\n";
        return out;
    }

    // Works out from the clock the monthly database that demo makes: in January 2025 this gives
    // ZNPJAN25.
    static std::string demoMonth() {
        static const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        // The month counts from 1, so one is taken off for the index into the names. The year
        // keeps its last two digits with a leading zero, so 2025 gives 25.
        db::DateTime now = db::DateTime::now();
        char year[8];
        std::snprintf(year, sizeof year, "%02d", now.year % 100);
        return std::string("ZNP") + kMonths[now.month - 1] + year;
    }

    // Declared first and so destroyed last, after the environment and the streams.
    testing::TestDatabase server;
    testing::ScopedEnv env;
    // What the tool reads as standard input; it matters to the demo command with --password-stdin.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
};

// A row put in by hand serves as a marker: it must outlive the refused create-admin and be gone
// after the one with --replace.
TEST_F(StationTool, CreatesDatabasesAndRefusesToOverwriteThem) {
    EXPECT_EQ(run({"create-admin"}), 0) << err.str();
    // The month may be written 2025-01 or JAN25, and both name ZNPJAN25.
    EXPECT_EQ(run({"create-month", "2025-01"}), 0) << err.str();
    EXPECT_TRUE(db::databaseExists(server.settings(), "ZNPJAN25"));
    EXPECT_TRUE(server.openMonth()->tableExists("Run_AreaMaster"));

    server.openAdmin()->execute("INSERT INTO TBL_LATEARRIVAL_TIME (LATETIME) VALUES (?)", {"10:00:00"});
    EXPECT_EQ(run({"create-admin"}), 1);
    EXPECT_NE(err.str().find("exists already"), std::string::npos) << err.str();
    EXPECT_EQ(count("TBL_LATEARRIVAL_TIME"), 1);
    // The same month in its other spelling is still found to exist, so the refusal goes by the
    // database and not by the text typed.
    EXPECT_EQ(run({"create-month", "JAN25"}), 1);

    EXPECT_EQ(run({"create-admin", "--replace"}), 0) << err.str();
    EXPECT_EQ(count("TBL_LATEARRIVAL_TIME"), 0);

    // The accounts database, under its default name or the one given.
    EXPECT_EQ(run({"create-accounts"}), 0) << err.str();
    EXPECT_NE(out.str().find("Created the accounts database VKM_RO_ACCOUNTS_2012_2013"), std::string::npos)
        << out.str();
    // Another name makes a second accounts database beside the first. The next call gives no name,
    // falls back on the default one and is refused because that exists.
    EXPECT_EQ(run({"create-accounts", "RO_ACCOUNTS_2025_26"}), 0) << err.str();
    EXPECT_TRUE(db::Connection::open(server.settings(), "RO_ACCOUNTS_2025_26", std::chrono::seconds(30))
                    ->tableExists("TBL_RO_INCOMING_CONSIGNMENTS"));
    EXPECT_EQ(run({"create-accounts"}), 1);
    EXPECT_NE(err.str().find("exists already"), std::string::npos) << err.str();
}

// A PostgreSQL database whose character type folds accented letters is
// told of, with the createdb line that makes one that keeps the text rule;
// the test server's own, made with the C locale, is not.
TEST_F(StationTool, APostgresDatabaseThatFoldsAccentedLettersIsToldOf) {
    const db::ServerSettings& settings = server.settings();
    // SQLite has no character type for its databases, so there is nothing to check there.
    if (settings.engine != db::Engine::Postgres)
        GTEST_SKIP() << "the character type of a PostgreSQL database";
    EXPECT_EQ(run({"create-admin"}), 0) << err.str();
    // The baseline: with the C locale nothing at all goes to the error stream, so the text found
    // further down comes from the other database's locale.
    EXPECT_EQ(err.str(), "");
    const std::string folding = settings.database + "_folds";
    // PostgreSQL takes an encoding or locale that differs from the template's when the template is
    // template0, which is why it is named here.
    server.openAdmin()->execute("CREATE DATABASE " + folding +
                                " TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'");
    std::vector<std::string> args{"create-admin"};
    AddServerOptions(args, server, env);
    // AddServerOptions puts the database's name in as an argument of its own, and this swaps it
    // for the other name. The test cannot go through run, which would add the options for the
    // test's own database. The search relies on the name being there, since its result is written
    // to without a check.
    std::ranges::find(args, settings.database)->assign(folding);
    out.str("");
    err.str("");
    // The folding is a warning and not a refusal: the exit code stays 0 and the database is made.
    EXPECT_EQ(runStationTool(args, in, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("Created the administration database"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("changes accented and other letters beyond A to Z by case (its character type is "
                             "C.UTF-8)"),
              std::string::npos)
        << err.str();
    // The line break at each end requires the command to stand on a line by itself, with nothing
    // after the database's name, so that it can be copied whole.
    EXPECT_NE(err.str().find("\n    createdb --owner " + settings.user +
                             " --template template0 --encoding UTF8 --locale C " + folding + "\n"),
              std::string::npos)
        << err.str();
    // FORCE ends sessions still connected, which would otherwise make PostgreSQL refuse the DROP.
    // The checks above are EXPECT and not ASSERT, so a failed one still lets the test come to this
    // line.
    server.openAdmin()->execute("DROP DATABASE " + folding + " WITH (FORCE)");
}

// A database of the test server beside the test's own, made with the
// CREATE DATABASE options given, that the tool is run on.
class OtherPostgresDatabase : public StationTool {
protected:
    // False on SQLite, whose files have neither encoding nor locale.
    bool make(const std::string& options) {
        // The caller must skip its test on false. The name is then still empty, and TearDown has
        // nothing to drop.
        if (server.settings().engine != db::Engine::Postgres)
            return false;
        // Its statements go through the test database's administration database.
        EXPECT_EQ(run({"create-admin"}), 0) << err.str();
        // Setting the name also tells TearDown that there is a database to remove.
        name_ = server.settings().database + "_other";
        server.openAdmin()->execute("CREATE DATABASE " + name_ + " TEMPLATE template0 " + options);
        return true;
    }
    // Runs before the fixture's members are destroyed, so the server is still there to take the
    // DROP. It also runs after a failed or skipped test, which a DROP at the end of the test body
    // would not.
    void TearDown() override {
        if (!name_.empty())
            server.openAdmin()->execute("DROP DATABASE " + name_ + " WITH (FORCE)");
    }
    // The counterpart of run for the other database: the same options, with the database's name
    // exchanged. It needs make to have returned true, for otherwise the name put in is empty.
    int runOn(std::vector<std::string> args) {
        AddServerOptions(args, server, env);
        std::ranges::find(args, server.settings().database)->assign(name_);
        out.str("");
        err.str("");
        return runStationTool(args, in, out, err);
    }
    // Only the PostgreSQL database differs from the test's own settings. The administration
    // database keeps its name, so the same name can be looked up inside the other database.
    db::ServerSettings settings() const {
        db::ServerSettings s = server.settings();
        s.database = name_;
        return s;
    }
    // The provider text is either empty or an option ending in a space, since the database's name
    // follows it directly.
    std::string createdbLine(const char* provider) const {
        return "\n    createdb --owner " + server.settings().user +
               " --template template0 --encoding UTF8 --locale C " + provider + name_ + "\n";
    }

    std::string name_;
};

// A database that does not keep its text in UTF-8 is refused before
// anything is made in it, with the createdb line that makes one.
TEST_F(OtherPostgresDatabase, OneNotInUtf8IsRefusedBeforeAnythingIsMade) {
    // The C locale goes with any encoding in PostgreSQL, so LATIN1 is the one thing wrong with
    // this database.
    if (!make("ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C'"))
        GTEST_SKIP() << "a PostgreSQL database's encoding";
    const std::string cities = writeFile("CityMaster.csv", "CityCode,CityName\nDEL,DELHI\n");
    // No monthly database exists here, and for a load that alone would give exit code 2. The 1
    // expected below shows that the encoding is checked before the month. The first list spells
    // out its type because the element type cannot be deduced from bare braces.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"create-admin"},
                                                 {"create-month", "2025-01"}, {"load", cities, "--month", "JAN25"}}) {
        SCOPED_TRACE(args[0]);
        EXPECT_EQ(runOn(args), 1);
        // Nothing may be reported as made before the refusal.
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("the PostgreSQL database " + name_ +
                                 " keeps its text in LATIN1, not UTF-8, so it cannot hold every letter of the "
                                 "station's codes and names; nothing was made or changed."),
                  std::string::npos)
            << err.str();
        EXPECT_NE(err.str().find(createdbLine("")), std::string::npos) << err.str();
    }
    // Looked up through the other database's settings. The test's own database does hold an
    // administration database, made by the helper, so asking there would give the wrong answer.
    EXPECT_FALSE(db::databaseExists(settings(), settings().adminDatabase));
    EXPECT_FALSE(db::databaseExists(settings(), "ZNPJAN25"));
}

// A database of ICU folds accented letters whatever its character type:
// the warning says what the server answers and how to make one that keeps
// the rule; a load whose keys differ only in such a letter is refused as
// the duplicate the database takes them for, and says so.
TEST_F(OtherPostgresDatabase, OneOfIcuIsToldAsTheServerAnswersAndExplainsAFoldedDuplicate) {
    // The character type is C, which by itself would bring no warning. The folding comes from the
    // ICU provider, so the tool cannot judge by the character type alone.
    if (!make("ENCODING 'UTF8' LOCALE_PROVIDER icu ICU_LOCALE 'und' LC_COLLATE 'C' LC_CTYPE 'C'"))
        GTEST_SKIP() << "a PostgreSQL database's locale provider";
    EXPECT_EQ(runOn({"create-admin"}), 0) << err.str();
    EXPECT_NE(err.str().find("changes accented and other letters beyond A to Z by case (its locale provider is "
                             "icu, with the locale und; its character type is C)"),
              std::string::npos)
        << err.str();
    // The suggested command names the libc provider here, which the one for a wrong encoding
    // leaves out.
    EXPECT_NE(err.str().find(createdbLine("--locale-provider libc ")), std::string::npos) << err.str();

    const std::string branches = writeFile("BranchMaster.csv", "BranchCode,BranchName\n\u00C9B1,ONE\n\u00E9b1,TWO\n");
    EXPECT_EQ(runOn({"load", branches}), 1);
    EXPECT_NE(err.str().find("line 3: BranchMaster holds a row with the key BranchCode \u00E9b1 already, or with a "
                             "key differing from it only in the case of a letter beyond A to Z, which this "
                             "database takes for the same (see the warning above)"),
              std::string::npos)
        << err.str();
    // The message sends the reader to the warning above, so the warning has to be printed first.
    EXPECT_LT(err.str().find("warning: the PostgreSQL database"), err.str().find("line 3:")) << err.str();
    auto admin = db::Connection::open(settings(), settings().adminDatabase, std::chrono::seconds(10));
    // The first row was good, yet it must not stay either: the file goes in whole or not at all.
    EXPECT_EQ(admin->query("SELECT COUNT(*) FROM BranchMaster").field(0).asInteger(), 0);
}

// The test server's own database keeps the rule: both keys are loaded.
TEST_F(StationTool, KeysDifferingInTheCaseOfAnAccentedLetterAreLoadedApart) {
    ASSERT_EQ(run({"create-admin"}), 0) << err.str();
    const std::string branches = writeFile("BranchMaster.csv", "BranchCode,BranchName\n\u00C9B1,ONE\n\u00E9b1,TWO\n");
    EXPECT_EQ(run({"load", branches}), 0) << err.str();
    // The same two rows that the ICU database refuses. B1 and b1 count as equal here as well, so
    // it is the accented letter that keeps the two keys apart.
    EXPECT_EQ(count("BranchMaster"), 2);
}

// Each case must end with exit code 2 and a message holding the given fragment. The fragments
// leave the rest of the wording free to change.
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
        {{"load", "/no/such/CityMaster.csv"}, "cannot read /no/such/CityMaster.csv"},
        {{"load"}, "load takes one or more files"},
        {{"demo", "--password", "$ECRET"}, "the demo password is one the login box types"},
        {{"demo", "--busy", "--masters-only"}, "give one of them"},
        {{"export", "CityMaster"}, "export takes 2 arguments"},
        {{"create-accounts", "RO ACCOUNTS"}, "is not a database name"},
        {{"create-accounts", "A", "B"}, "at most one argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(run(c.args), 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    // The cases include create-admin with an unknown option and demo with a bad password, so this
    // shows that the arguments are checked before a database is made.
    EXPECT_FALSE(db::databaseExists(server.settings(), server.settings().adminDatabase));
}

TEST_F(StationTool, LoadsUsersWithHashedPasswordsAndTheirRights) {
    ASSERT_EQ(run({"create-admin"}), 0) << err.str();
    // Three CSV details in one row: line ends of CR and LF, a comma inside quotes, and an empty
    // last field. The checks on Address1 and Address2 below expect the comma kept, and Null for
    // the empty field.
    std::string company = writeFile("CompanyMaster.csv",
                                    "CompanyName,city,GST_ID,Address1,Address2\r\n"
                                    "Zenpur Couriers,Zenpur,33AAA,\"1 Main Road, Zenpur\",\r\n");
    // The columns NonDelivery and ActiveStatus are left out on purpose. The checks below expect
    // their defaults, false for the first and true for the second.
    std::string users = writeFile("LoginMaster.csv", "UserName,Password,Category,BranchCode,RunsheetEntry,IncomingMF\n"
                                                     "CLERK,S3CRET,Operator,ZNP,1,1\n");
    std::string version = writeFile("VERSION_MASTER.csv", "SOFT_NAME,VER_NO,PREV_VER_NO,Exp_Date\n"
                                                          "RUNSHEET,1.0.27,1.0.26,2025-12-31\n");
    EXPECT_EQ(run({"load", company, users, version}), 0) << err.str();
    EXPECT_NE(out.str().find("Loaded 1 row into LoginMaster from " + users), std::string::npos) << out.str();
    auto admin = server.openAdmin();
    // Asked for in lower case although the file says CLERK, because the station's codes and names
    // compare without regard to the case of A to Z.
    db::Recordset user = admin->query("SELECT * FROM LoginMaster WHERE UserName = ?", {"clerk"});
    ASSERT_EQ(user.recordCount(), 1u);
    EXPECT_NE(user.field("Password").asText(), "S3CRET");
    EXPECT_TRUE(server::verifyPassword("S3CRET", user.field("Password").asText()));
    EXPECT_TRUE(user.field("RunsheetEntry").asBool());
    EXPECT_FALSE(user.field("NonDelivery").asBool());
    EXPECT_TRUE(user.field("ActiveStatus").asBool());
    EXPECT_EQ(admin->query("SELECT Exp_Date FROM VERSION_MASTER").field(0).asDateTime(),
              db::DateTime::date(2025, 12, 31));
    EXPECT_EQ(admin->query("SELECT Address1 FROM CompanyMaster").field(0).asText(), "1 Main Road, Zenpur");
    EXPECT_TRUE(admin->query("SELECT Address2 FROM CompanyMaster").field(0).isNull());
    // Neither the password nor a line of the file holding it may be echoed in the tool's report.
    EXPECT_EQ(out.str().find("S3CRET"), std::string::npos);

    // The stored hash goes out and comes back as it is.
    std::string exported = (server.folders().tempDir() / "LoginMaster.csv").string();
    ASSERT_EQ(run({"export", "LoginMaster", exported}), 0) << err.str();
    EXPECT_EQ(readFile(exported).find("S3CRET"), std::string::npos);
    // The Password column now holds a hash where the first file had plain text, and load has to
    // tell the two apart. Hashing it a second time would make the check that follows fail, since
    // S3CRET would no longer match.
    ASSERT_EQ(run({"load", "--replace", exported}), 0) << err.str();
    EXPECT_TRUE(server::verifyPassword(
        "S3CRET", admin->query("SELECT Password FROM LoginMaster").field(0).asText()));

    // Loading the same user again is refused as a whole.
    EXPECT_EQ(run({"load", users}), 1);
    EXPECT_NE(err.str().find(users + ", line 2: LoginMaster holds a row with the key UserName CLERK already"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(count("LoginMaster"), 1);
}

// A file with one bad row: the message names the file, the line and the
// reason, and the table keeps the rows it had.
TEST_F(StationTool, ABadRowRefusesTheWholeFile) {
    // The rows loaded first have two uses: some cases collide with them, as del does with DEL, and
    // after every case the tables must still hold exactly these rows.
    ASSERT_EQ(run({"create-admin"}), 0) << err.str();
    ASSERT_EQ(run({"create-month", "JAN25"}), 0) << err.str();
    ASSERT_EQ(run({"load", writeFile("CityMaster.csv", "CityCode,CityName\nDEL,DELHI\n"), "--month", "JAN25"}), 0)
        << err.str();
    ASSERT_EQ(run({"load", writeFile("BranchMaster.csv", "BranchCode,BranchName\nZNP,ZENPUR MAIN\n")}), 0) << err.str();
    ASSERT_EQ(run({"load", writeFile("RunsheetNoMaster.csv", "RunsheetStartNo,RunsheetEndno\n1,999\n")}), 0)
        << err.str();
    // One character over the 50 that CityName holds, so the case tests the limit itself.
    const std::string longName(51, 'X');
    // The table gives the file its name. The text and message are strings because one text is put
    // together at run time from the long name.
    struct Case {
        const char* table;
        std::string text;
        std::string message;
    } cases[] = {
        {"CityMaster", "CityCode,CityName,Colour\nMAA,CHENNAI,RED\n",
         "line 1: \"Colour\" is not a column of CityMaster"},
        {"CityMaster", "CityName\nCHENNAI\n", "line 1: the column CityCode is missing"},
        {"CityMaster", "CityCode,CityName\nMAA,CHENNAI\nBOM," + longName + "\n",
         "line 3: CityName holds at most 50 characters, not 51"},
        {"CityMaster", "CityCode,CityName\nMAA,CHENNAI\nBOM,MUMBAI\nmaa,MADRAS\n",
         "line 4: the key CityCode maa is that of line 2 already"},
        {"CityMaster", "CityCode,CityName\nMAA,CHENNAI\ndel,NEW DELHI\n",
         "line 3: CityMaster holds a row with the key CityCode del already"},
        {"CityMaster", "CityCode,CityName\nMAA,CHENNAI\n,NOWHERE\n", "line 3: CityCode must have a value"},
        {"CityMaster", "CityCode,CityName\nMAA\n", "line 2: 1 fields, but the header names 2 columns"},
        {"CityMaster", "CityCode,CityName\nMAA,\"CHEN\nNAI\"\nBOM,MUM\"BAI\n", "line 4: a double quote out of place"},
        {"CityMaster", "CityCode,CityName\nMAA,\"CHENNAI\n", "line 2: a quoted field is not closed"},
        {"CityMaster", "CityCode,CityName\nMAA,CHENNAI\nBOM,MUMBA\xC0\n", "line 3: the text is not UTF-8"},
        {"Run_StaffMaster", "StaffCode,StaffName\n1001,RAMESH\n10O2,SURESH\n",
         "line 3: StaffCode takes a whole number, not \"10O2\""},
        {"GST_Master", "EffectDate,IGST\n01-07-2017,18\n", "line 2: EffectDate takes a date written yyyy-mm-dd"},
        {"GST_Master", "EffectDate,IGST\n2017-07-01,18.005\n", "line 2: IGST takes a number of at most 4 digits"},
        {"BranchMaster", "BranchCode,BranchName,MainBranch\nZNPN,NORTH,2\n", "line 2: MainBranch takes 1 or 0"},
        {"LoginMaster", "UserName,Password,Category,BranchCode\nCLERK,secret,Operator,ZNP\n",
         "line 2: Password takes a password of 1 to 20 characters in upper case"},
        {"LoginMaster", "UserName,Password,Category,BranchCode\nCLERK,S3CRET,Clerk,ZNP\n",
         "line 2: Category takes \"Super Administrator\""},
        {"RunsheetNoMaster", "RunsheetStartNo,RunsheetEndno\n1000,1999\n",
         "line 2: RunsheetNoMaster holds its one row already"},
        {"RunsheetNoMaster", "RunsheetStartNo,RunsheetEndno\n1000,1999\n2000,2999\n",
         "line 3: RunsheetNoMaster holds one row, and the file gives more"},
        {"CityMaster", "", "line 1: the file is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Cases for the same table write over the same file. Each load reads it afresh, so nothing
        // of an earlier case is left in it.
        std::string file = writeFile(std::string(c.table) + ".csv", c.text);
        // The month is given for each case, also for tables of the administration database, where
        // load accepts it without complaint.
        EXPECT_EQ(run({"load", file, "--month", "JAN25"}), 1);
        EXPECT_NE(err.str().find(file + ", " + c.message), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("nothing was loaded from " + file), std::string::npos) << err.str();
        // Several cases put a good MAA row ahead of the bad one, so its absence here shows that
        // rows already read are not kept. All the tables are compared each time, whichever one the
        // case loads.
        EXPECT_EQ(rows("ZNPJAN25", "CityMaster"), "DEL|DELHI||||||||\n");
        EXPECT_EQ(rows("ZNPJAN25", "Run_StaffMaster"), "");
        EXPECT_EQ(rows("ZNPJAN25", "GST_Master"), "");
        // Columns the seed file did not name show their defaults: 0 for the flags and nothing for
        // those left Null.
        EXPECT_EQ(rows(server.settings().adminDatabase, "BranchMaster"), "ZNP|ZENPUR MAIN|0||||0|0\n");
        EXPECT_EQ(rows(server.settings().adminDatabase, "LoginMaster"), "");
        EXPECT_EQ(rows(server.settings().adminDatabase, "RunsheetNoMaster"), "1|999\n");
    }
}

TEST_F(StationTool, RowsAreAddedOrWithReplaceReplaced) {
    ASSERT_EQ(run({"create-admin"}), 0) << err.str();
    ASSERT_EQ(run({"create-month", "2025-01"}), 0) << err.str();
    std::string first = writeFile("CityMaster.csv", "CityCode,CityName\nDEL,DELHI\nBOM,MUMBAI\n");
    // A second file for the same table needs its own folder, as the name must stay that of the
    // table. The lower case shows that the name is matched without regard to case.
    std::string second = (server.folders().tempDir() / "more" / "citymaster.csv").string();
    // An output stream does not create folders, and opening the file below would fail without a
    // word if this one were missing.
    std::filesystem::create_directories(std::filesystem::path(second).parent_path());
    std::ofstream(second) << "CityCode,CityName\nMAA,CHENNAI\n";
    std::string range = writeFile("RunsheetNoMaster.csv", "RunsheetStartNo,RunsheetEndno\n1,999\n");

    // One run may mix tables of both databases: the month serves the two city files, and the range
    // goes to the administration database.
    EXPECT_EQ(run({"load", first, second, range, "--month", "2025-01"}), 0) << err.str();
    EXPECT_EQ(rows("ZNPJAN25", "CityMaster"), "BOM|MUMBAI||||||||\nDEL|DELHI||||||||\nMAA|CHENNAI||||||||\n");
    // The replacement drops DEL and BOM, which the file does not name, and does not merge the two
    // sets of rows.
    EXPECT_EQ(run({"load", "--replace", second, "--month", "2025-01"}), 0) << err.str();
    EXPECT_EQ(rows("ZNPJAN25", "CityMaster"), "MAA|CHENNAI||||||||\n");

    // A one-row table takes a new row only in place of the old one.
    std::string newRange = (server.folders().tempDir() / "more" / "RunsheetNoMaster.csv").string();
    std::ofstream(newRange) << "RunsheetStartNo,RunsheetEndno\n5000,5999\n";
    // The option may also follow the file names, and no month is needed for a table of the
    // administration database.
    EXPECT_EQ(run({"load", newRange, "--replace"}), 0) << err.str();
    EXPECT_EQ(rows(server.settings().adminDatabase, "RunsheetNoMaster"), "5000|5999\n");

    // Files before a refused one stay loaded.
    std::string bad = writeFile("Run_AreaMaster.csv", "AreaCode,AreaName\nA01\n");
    // The bad file has one field where its header names two columns. The exit code is 1 for the
    // whole run although the first file went in: each file stands or falls by itself.
    EXPECT_EQ(run({"load", first, bad, "--month", "2025-01"}), 1);
    EXPECT_NE(out.str().find("Loaded 2 rows into CityMaster"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find(bad + ", line 2:"), std::string::npos) << err.str();
    EXPECT_EQ(rows("ZNPJAN25", "CityMaster"), "BOM|MUMBAI||||||||\nDEL|DELHI||||||||\nMAA|CHENNAI||||||||\n");

    // These end with 2 and not 1, since the fault is in what was asked for and not in a row. The
    // files named do exist, so the refusal is about the table or the month.
    struct Refusal {
        std::vector<std::string> args;
        const char* message;
    } refusals[] = {
        {{"load", first}, "CityMaster lives in a monthly database: name the month with --month"},
        {{"load", first, "--month", "FEB25"}, "the monthly database ZNPFEB25 does not exist"},
        {{"load", writeFile("Colours.csv", "Name\nRED\n")}, "names no table the tool loads"},
        {{"export", "Colours", writeFile("x.csv", "")}, "names no table the tool loads"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.message);
        EXPECT_EQ(run(r.args), 2);
        EXPECT_NE(err.str().find(r.message), std::string::npos) << err.str();
    }
}

// Every base and master table of the demo station goes out to a file and
// back with --replace unchanged, texts that need quoting and empty values
// included.
TEST_F(StationTool, ExportThenLoadWithReplaceGivesTheSameRows) {
    ASSERT_EQ(run({"demo", "--masters-only"}), 0) << err.str();
    std::string month = demoMonth();
    // One row with everything that is hard to write as CSV: double quotes, a comma, a line break
    // inside a value, an empty text and a Null. The last two have to come back as different
    // things.
    server.openMonth(month)->execute(
        "INSERT INTO Run_PartyMaster (PartyCode, PartyName, Address1, Address2, MobileNo) VALUES (?, ?, ?, ?, ?)",
        {"QUOT", "SHAH \"BIG\" STORES, MAIN", "LINE 1\nLINE 2", "", db::Value()});
    // The weight ends in a zero that a round trip through a floating-point number would lose.
    server.openMonth(month)->execute("INSERT INTO Run_Branch_LocalManifest (ManifestDate, BranchCode, Origin, "
                                     "ConsignmentNo, Weight) VALUES (?, 'HSR', 'BLR', 123456789, ?)",
                                     {db::DateTime::date(2025, 1, 14), *db::Decimal::tryParse("1.250")});
    // The consignment number 3000014001 is greater than 2147483647, the largest signed 32-bit
    // number, so it also checks that wide numbers pass through whole.
    server.openMonth(month)->execute("INSERT INTO tbl_Local_Booking (Bk_Date, ConsignmentNo, Destination, Weight, "
                                     "TranMode, BMode, Branch, Create_User) VALUES (?, 3000014001, 'DEL', ?, 'AIR', "
                                     "'CASH', 'ZNP', 'BOOKER')",
                                     {db::DateTime::date(2025, 1, 14), *db::Decimal::tryParse("0.500")});
    const char* tables[] = {"CompanyMaster", "BranchMaster", "LoginMaster", "VERSION_MASTER", "tab_Settings",
                            "RunsheetNoMaster", "ReferenceNoMaster", "NumberSeriesMaster", "TBL_LATEARRIVAL_TIME",
                            "GstStatusMaster", "CityMaster", "GST_Master", "ServiceTax", "Area_Type_Master",
                            "Run_AreaMaster", "Run_StaffMaster", "StatusMaster", "RemarksMaster", "OTCMaster",
                            "Run_Vehicle_Type_Master", "Run_PartyMaster", "Run_ReasonMaster", "DelyAreaMaster",
                            "RUN_EMPLOYEE_MASTER", "Run_Branch_LocalManifest", "tbl_Local_Booking"};
    // Drops the three letters ZNP, as the option takes the month alone: ZNPJAN25 becomes JAN25.
    std::string monthArg = month.substr(3);
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        // The catalog tells which database a table lives in. The result is used without a check
        // for null, so each name in the list must be one the catalog knows.
        bool admin = server::catalog().findTable(table)->database == server::DatabaseKind::Admin;
        std::string database = admin ? server.settings().adminDatabase : month;
        std::string before = rows(database, table);
        std::string file = (server.folders().tempDir() / (std::string(table) + ".csv")).string();
        ASSERT_EQ(run({"export", table, file, "--month", monthArg}), 0) << err.str();
        std::string exported = readFile(file);
        ASSERT_EQ(run({"load", "--replace", file, "--month", monthArg}), 0) << err.str();
        // Two comparisons are needed: the rows show that no value changed, and the second export,
        // byte for byte the same as the first, shows that the file's own form and order are
        // stable.
        EXPECT_EQ(rows(database, table), before);
        ASSERT_EQ(run({"export", table, file, "--month", monthArg}), 0) << err.str();
        EXPECT_EQ(readFile(file), exported);
    }
    // The loop leaves the files in the temporary folder, so the exact text of the rows inserted
    // above can be looked for in them.
    EXPECT_NE(readFile((server.folders().tempDir() / "Run_Branch_LocalManifest.csv").string())
                  .find("2025-01-14,HSR,BLR,123456789,1.250"),
              std::string::npos);
    EXPECT_NE(readFile((server.folders().tempDir() / "tbl_Local_Booking.csv").string())
                  .find("2025-01-14,3000014001,DEL,0.500,AIR,CASH,ZNP,BOOKER,"),
              std::string::npos);
    // A double quote inside a value is written twice. The empty Address2 is written as a pair of
    // quotes and the Null MobileNo as nothing between its commas, which is how load can tell them
    // apart.
    EXPECT_NE(readFile((server.folders().tempDir() / "Run_PartyMaster.csv").string())
                  .find("QUOT,\"SHAH \"\"BIG\"\" STORES, MAIN\",\"LINE 1\nLINE 2\",\"\",,"),
              std::string::npos);
}

// Checks the station from the side of the screens: users of each category who can log in, the
// lists and codes the entry screens look up, and the settings files they read.
TEST_F(StationTool, DemoMakesAStationToLogInToAndWritesTheServerFile) {
    ASSERT_EQ(run({"demo", "--masters-only"}), 0) << err.str();
    std::string month = demoMonth();
    ASSERT_TRUE(db::databaseExists(server.settings(), month));

    auto admin = server.openAdmin();
    // The texts are compared with the stored Category, so they must be spelled as the table holds
    // them.
    for (const char* category : {"Super Administrator", "Administrator", "Supervisior", "Operator"})
        EXPECT_GE(admin->query("SELECT COUNT(*) FROM LoginMaster WHERE Category = ? AND ActiveStatus = 1", {category})
                      .field(0)
                      .asInteger(),
                  1)
            << category;
    db::Recordset login = admin->query("SELECT Password FROM LoginMaster WHERE UserName = ?", {"ADMIN"});
    ASSERT_FALSE(login.eof());
    // With no password given, demo uses DEMO123. The table holds a hash, so it is verified and not
    // compared as text.
    EXPECT_TRUE(server::verifyPassword("DEMO123", login.field(0).asText()));
    EXPECT_EQ(admin->query("SELECT COUNT(*) FROM CompanyMaster").field(0).asInteger(), 1);
    EXPECT_EQ(admin->query("SELECT BranchCode FROM BranchMaster WHERE MainBranch = 1").field(0).asText(), "ZNP");
    EXPECT_EQ(admin->query("SELECT GstStatus FROM GstStatusMaster WHERE MonthDatabase = ?", {month}).field(0).asText(),
              "GST");

    EXPECT_TRUE(db::databaseExists(server.settings(), "VKM_RO_ACCOUNTS_2012_2013"));
    auto monthly = server.openMonth(month);
    for (const char* table : {"Run_AreaMaster", "Run_StaffMaster", "Run_ReasonMaster", "Area_Type_Master",
                              "Run_Vehicle_Type_Master", "Run_PartyMaster", "RemarksMaster", "GST_Master"})
        EXPECT_GT(monthly->query(std::string("SELECT COUNT(*) FROM ") + table).field(0).asInteger(), 0) << table;
    // What the manifest screens check a scan against and offer in their lists.
    EXPECT_GE(monthly->query("SELECT COUNT(*) FROM CityMaster").field(0).asInteger(), 36);
    // The lower-case del must find DEL, as a code typed in either case should.
    EXPECT_EQ(monthly->query("SELECT CityName FROM CityMaster WHERE CityCode = ?", {"del"}).field(0).asText(), "DELHI");
    EXPECT_EQ(monthly->query("SELECT StatusName FROM StatusMaster ORDER BY StatusId").field(0).asText(), "NORMAL");
    EXPECT_EQ(monthly->query("SELECT COUNT(*) FROM OTCMaster").field(0).asInteger(), 2);
    EXPECT_EQ(admin->query("SELECT COUNT(*) FROM NumberSeriesMaster WHERE SeriesName = ?", {"RUN-DOC-MANIFEST"})
                  .field(0)
                  .asInteger(),
              1);
    EXPECT_EQ(monthly->query("SELECT ReasonName FROM Run_ReasonMaster WHERE ReasonCode = 'de'").field(0).asText(),
              "DELIVERED");
    // Entry screens offer "to be delivered" first.
    EXPECT_EQ(monthly
                  ->query("SELECT ReasonCode FROM Run_ReasonMaster WHERE DISP_RS_STATUS = 1 "
                          "ORDER BY Sorting_Order LIMIT 1")
                  .field(0)
                  .asText(),
              "TD");

    // What the cargo tax invoices print: the bank row and the firm's contacts.
    EXPECT_EQ(monthly->query("SELECT BANK_NAME FROM TBL_BANK_MASTER WHERE BANK_ID = 'IB' AND ACTIVE_STATUS = 1")
                  .field(0)
                  .asText(),
              "Indian Bank");
    std::ifstream settings(server.folders().configDir() / "VKM_ZNP_CONFIG.ini");
    // The extra parentheses round the first iterator are needed: without them this line would
    // declare a function and not a string.
    const std::string contacts((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    for (const char* key : {"[INVOICE]\n", "BILLING_PHONE=", "BILLING_WHATSAPP=", "BILLING_EMAIL=",
                            "ACCOUNTS_WHATSAPP1=", "ACCOUNTS_WHATSAPP2=", "ACCOUNTS_EMAIL="})
        EXPECT_NE(contacts.find(key), std::string::npos) << key;

    std::ifstream ini(server.folders().configDir() / "RSSERVER.ini");
    std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the file begins with the section's heading.
    EXPECT_EQ(text.rfind("[SERVER]\n", 0), 0u) << text;
    EXPECT_NE(text.find(server.engine() == db::Engine::Sqlite ? "ENGINE=SQLITE" : "ENGINE=POSTGRES"),
              std::string::npos);
    // The server file must not carry a password entry, and the check below sees that the report
    // does not end a line with the demo password.
    EXPECT_EQ(text.find("PASSWORD"), std::string::npos) << text;
    EXPECT_EQ(out.str().find("DEMO123\n"), std::string::npos);

    // A second demo leaves the first alone.
    EXPECT_EQ(run({"demo", "--masters-only"}), 2);
    // A second demo ends with 2, where create-admin on an existing database ends with 1. The five
    // users of the first station must still be there, neither doubled nor removed.
    EXPECT_NE(err.str().find("exists already"), std::string::npos) << err.str();
    EXPECT_EQ(admin->query("SELECT COUNT(*) FROM LoginMaster").field(0).asInteger(), 5);
}

// Only the owner may read the server file, a new one or one replaced.
TEST_F(StationTool, TheServerFileIsTheOwnersAlone) {
    const auto file = server.folders().configDir() / "RSSERVER.ini";
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    ASSERT_EQ(run({"demo", "--masters-only"}), 0) << err.str();
    // Compared for equality, so a right too many fails the test as surely as one missing.
    EXPECT_EQ(std::filesystem::status(file).permissions(), ownerOnly);

    // Opens the existing file to others before the replacement. Writing into an existing file
    // keeps its old rights, so the tool has to narrow them itself and cannot rely on how new files
    // are made.
    std::filesystem::permissions(file, ownerOnly | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    ASSERT_EQ(run({"demo", "--replace", "--masters-only"}), 0) << err.str();
    EXPECT_EQ(std::filesystem::status(file).permissions(), ownerOnly);
}

// Under the usual umask the users' password hashes go into a file only its
// owner may read, also in place of one others could read; a table without
// passwords keeps the umask's rights.
TEST_F(StationTool, AnExportOfThePasswordHashesIsTheOwnersAlone) {
    namespace fs = std::filesystem;
    // The umask belongs to the whole process, so the destructor puts the old one back, also when
    // an ASSERT leaves the test early. With 022 a new file asked for as 0666 becomes 0644: the
    // owner writes, everyone reads.
    const struct UsualUmask {
        mode_t before = ::umask(022);
        ~UsualUmask() { ::umask(before); }
    } umask;
    ASSERT_EQ(run({"demo", "--masters-only"}), 0) << err.str();
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms everyoneReads = ownerOnly | fs::perms::group_read | fs::perms::others_read;
    const fs::path users = server.folders().tempDir() / "LoginMaster.csv";
    const fs::path company = server.folders().tempDir() / "CompanyMaster.csv";
    // The table without passwords is the control: it shows that the narrow rights belong to the
    // hashes and are not given to every export.
    const struct {
        const char* table;
        fs::path file;
        fs::perms mode;
    } cases[] = {{"LoginMaster", users, ownerOnly}, {"CompanyMaster", company, everyoneReads}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_EQ(run({"export", c.table, c.file.string()}), 0) << err.str();
        EXPECT_EQ(fs::status(c.file).permissions(), c.mode);
        // The first export made a new file and the next one replaces it. For LoginMaster this step
        // widens the rights that the second export must narrow again; for CompanyMaster it changes
        // nothing.
        fs::permissions(c.file, everyoneReads);
        ASSERT_EQ(run({"export", c.table, c.file.string()}), 0) << err.str();
        EXPECT_EQ(fs::status(c.file).permissions(), c.mode);
    }
    // Makes sure that the file whose rights were checked really holds hashes, which contain a
    // dollar sign. On a file without them the check of rights would prove little.
    EXPECT_NE(readFile(users.string()).find("$"), std::string::npos) << "the file holds the hashes";
}

// The demo users' password need not stand on the command line.
TEST_F(StationTool, TheDemoPasswordComesFromStandardInputOrTheEnvironment) {
    // The input and the environment are set for each case, an empty string standing for nothing
    // given. The last field doubles as the expected outcome: a null pointer means the command must
    // be refused.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* input;
        const char* environment;
        const char* password;  // the ADMIN login's; nullptr: refused
    };
    // The second case ends its input with CR and LF, and both must be taken off before the
    // password is hashed. The last two are refusals: --password-stdin with nothing to read does
    // not fall back on the default, and two sources on the command line are not ranked.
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
        // Set on each pass, so a value from the case before cannot leak into this one. An empty
        // value counts as none: the default case expects DEMO123 with it.
        env.set("DESPATCHLY_DEMO_PASSWORD", c.environment);
        // Reading to the end leaves the stream in its end-of-file state, and giving it new text
        // does not reset that. Without this call a later case would read nothing.
        in.clear();
        in.str(c.input);
        // Each pass builds the station anew, so --replace is needed from the second one on; the
        // first accepts it with nothing there to replace.
        std::vector<std::string> args{"demo", "--replace", "--masters-only"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const int code = run(args);
        if (!c.password) {
            EXPECT_EQ(code, 2);
            EXPECT_NE(err.str().find("password"), std::string::npos) << err.str();
            // A refused run leaves the station of an earlier case in place, so its ADMIN password
            // would say nothing about this case.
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
