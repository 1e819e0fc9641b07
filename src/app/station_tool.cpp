/*
 * Turns the command line into one command that makes, fills or exports a station's databases. The
 * words are first parsed into an Options value, from which the server settings are derived; the
 * command then works from these two, with the streams and clock handed in by the caller. Helpers
 * report trouble by throwing, and the outermost function alone turns exceptions into messages and
 * exit codes. Commands check their arguments and the existence of databases or files before they
 * change anything, and the demo command builds on the same create and load steps as the others. On
 * PostgreSQL a run may end with a warning about how the database folds letters.
 */
#include "app/station_tool.h"

#include "app/demo_program.h"
#include "app/station_load.h"
#include "app/station_text_rule.h"
#include "platform/db/connection.h"
#include "platform/sys/folders.h"
#include "platform/sys/replace_file.h"
#include "server/database_names.h"
#include "server/database_setup.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

namespace despatchly::app {

namespace {

namespace fs = std::filesystem;

// Printed after the message of every UsageError. It is text alone: parseOptions keeps its own list
// of the options, so a new option has to be added in both places.
constexpr const char* kUsage =
    "usage: despatchly-station COMMAND [options]\n"
    "  create-admin                 create the administration database\n"
    "  create-month MONTH           create a monthly database (MONTH: 2025-01 or JAN25)\n"
    "  create-accounts [NAME]       create the accounts database the delivery charges\n"
    "                               are posted to (default VKM_RO_ACCOUNTS_2012_2013)\n"
    "  load FILE... [--month MONTH] load tables from CSV files, each named after its\n"
    "                               table (CityMaster.csv); --replace replaces the\n"
    "                               table's rows, otherwise they are added\n"
    "  export TABLE FILE [--month MONTH]\n"
    "                               write a table's rows to a CSV file\n"
    "  demo                         create a demo station with this month's database;\n"
    "                               its users' password is read from standard input\n"
    "                               (--password-stdin), the environment variable\n"
    "                               DESPATCHLY_DEMO_PASSWORD or --password PASSWORD;\n"
    "                               the month is filled up to now with a quiet\n"
    "                               station's work (about 300 consignments a day)\n"
    "  demo --busy                  the same with a month of 200 000 run sheet lines\n"
    "  demo --main-office           a main office station (MAIN_OFFICE=True), whose\n"
    "                               non-delivery menu is open and whose mobile number\n"
    "                               entry has numbers\n"
    "  demo --masters-only          the masters alone, without the month's work\n"
    "options:\n"
    "  --engine sqlite|postgres     the database engine (default sqlite)\n"
    "  --data-dir DIR               SQLite: the station data folder\n"
    "  --host HOST --port PORT --user USER --database NAME\n"
    "                               PostgreSQL: the server; the password is read from\n"
    "                               the environment variable DESPATCHLY_DB_PASSWORD\n"
    "  --station CODE               the station code (default ZNP)\n"
    "  --replace                    create, demo: replace an existing database or\n"
    "                               configuration file; load: replace the table's rows\n";

// Keeps the rule demo sets for any password: it is not empty and does not begin with "$".
constexpr const char* kDemoPassword = "DEMO123";

// A command line that cannot be carried out as given. The type decides the outcome: runStationTool
// answers it with the usage text and exit code 2, while other exceptions get their message alone
// and code 1.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command line after parsing, before the command is known to exist or its arguments to fit;
// run checks both.
struct Options {
    std::string command;
    std::vector<std::string> arguments;
    // Keyed by the option as typed, dashes included ("--month"). An option given twice keeps its
    // last value.
    std::map<std::string, std::string> values;
    bool replace = false;
    bool passwordFromInput = false;
    bool busy = false;
    bool mainOffice = false;
    bool mastersOnly = false;
};

// Sorts the words in one pass: flags, options with a value, then the first plain word as the
// command and the later ones as its arguments. Options may therefore stand before or after the
// command. For "load CityMaster.csv --month JAN25" the command is "load", there is one argument,
// and values holds "--month" with "JAN25".
Options parseOptions(const std::vector<std::string>& args) {
    // The options that take the next word as their value. Any other word beginning with "--" that
    // is not a flag above is refused as unknown.
    static const char* const kValued[] = {"--engine", "--data-dir", "--host",  "--port",    "--user",
                                          "--database", "--station", "--month", "--password"};
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--replace") {
            o.replace = true;
        } else if (a == "--busy") {
            o.busy = true;
        } else if (a == "--main-office") {
            o.mainOffice = true;
        } else if (a == "--masters-only") {
            o.mastersOnly = true;
        } else if (a == "--password-stdin") {
            o.passwordFromInput = true;
        } else if (a.rfind("--", 0) == 0) {
            if (std::find(std::begin(kValued), std::end(kValued), a) == std::end(kValued))
                throw UsageError("unknown option " + a);
            if (i + 1 >= args.size())
                throw UsageError(a + " needs a value");
            // The next word is taken whatever it looks like, so "--month --replace" makes
            // "--replace" the month and does not set the flag. The increment keeps the loop from
            // reading the value again as a word of its own.
            o.values[a] = args[++i];
        } else if (o.command.empty()) {
            o.command = a;
        } else {
            o.arguments.push_back(a);
        }
    }
    return o;
}

// The fallback stands in only for an option that was not given; one given with an empty value
// returns that empty value.
std::string option(const Options& o, const std::string& name, const std::string& fallback = "") {
    auto it = o.values.find(name);
    return it == o.values.end() ? fallback : it->second;
}

// An unset variable and an empty one both come back as "", so callers cannot tell them apart.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Fills in only the fields the chosen engine uses; the rest, such as the names of the
// administration and accounts databases, keep the defaults of ServerSettings.
db::ServerSettings serverSettings(const Options& o) {
    db::ServerSettings s;
    std::string engine = option(o, "--engine", "sqlite");
    if (engine == "sqlite") {
        s.engine = db::Engine::Sqlite;
        s.dataDir = option(o, "--data-dir", db::defaultDataDir().string());
    } else if (engine == "postgres") {
        s.engine = db::Engine::Postgres;
        s.host = option(o, "--host", "localhost");
        // Stays empty when not given; whereItLives and writeServerFile then leave the port out.
        s.port = option(o, "--port");
        s.user = option(o, "--user", "sa");
        s.database = option(o, "--database", "despatchly");
        // The server's password has no option of its own: "--password" is the demo users' password
        // and is not looked at here.
        s.password = env("DESPATCHLY_DB_PASSWORD");
    } else {
        throw UsageError("--engine is sqlite or postgres, not \"" + engine + "\"");
    }
    return s;
}

std::string whereItLives(const db::ServerSettings& s) {
    if (s.engine == db::Engine::Sqlite)
        return "SQLite, " + s.dataDir.string();
    return "PostgreSQL, database " + s.database + " on " + s.host + (s.port.empty() ? "" : ":" + s.port);
}

// The code becomes part of each monthly database's name, so it must itself be valid in such a name
// and at most 10 characters long. The default goes through the same check.
std::string stationCode(const Options& o) {
    std::string code = option(o, "--station", std::string(server::kDefaultStationCode));
    if (!db::isValidDatabaseName(code) || code.size() > 10)
        throw UsageError("--station takes a code of letters and digits, not \"" + code + "\"");
    return code;
}

// Accepts either spelling of a month, so "2025-01" and "JAN25" lead to the same database of the
// station named with --station.
std::string monthDatabase(const Options& o, const std::string& text) {
    auto month = server::parseMonth(text);
    if (!month)
        throw UsageError("\"" + text + "\" is not a month: write it 2025-01 or JAN25");
    return server::monthDatabaseName(stationCode(o), *month);
}

std::string thisMonthDatabase(const Options& o) {
    db::DateTime now = db::DateTime::now();
    return server::monthDatabaseName(stationCode(o), {now.year, now.month});
}

// The connection of the database a table lives in: the administration
// database, or the month named with --month.
std::unique_ptr<db::Connection> openFor(const db::ServerSettings& s, const BaseTable& table,
                                        const std::optional<std::string>& month) {
    // The table itself says where it lives, so a month given along with an administration table is
    // simply not used. Existence is checked before opening so that the user is told which database
    // to create first.
    if (table.table->database == server::DatabaseKind::Admin) {
        if (!db::databaseExists(s, s.adminDatabase))
            throw UsageError("the administration database " + s.adminDatabase + " does not exist: create it first");
        return db::Connection::open(s, s.adminDatabase, server::kAdminConnectionTimeout);
    }
    if (!month)
        throw UsageError(table.table->name + " lives in a monthly database: name the month with --month");
    if (!db::databaseExists(s, *month))
        throw UsageError("the monthly database " + *month + " does not exist: create it first");
    return db::Connection::open(s, *month, server::kMonthConnectionTimeout);
}

// Finds the table or throws; `what` opens the message and names the user's own word, such as a
// file name or a quoted table name.
BaseTable namedTable(const std::string& name, const std::string& what) {
    auto table = baseTable(name);
    if (!table)
        throw UsageError(what + " names no table the tool loads or exports; the tables are " + baseTableNames());
    return *table;
}

// Nothing given is not an error here, since administration tables need no month; openFor refuses
// it once a monthly table is asked for. A month that is given must be valid, even if no table uses
// it.
std::optional<std::string> monthOption(const Options& o) {
    if (!o.values.count("--month"))
        return std::nullopt;
    return monthDatabase(o, option(o, "--month"));
}

// Each file in a transaction of its own, named after its table
// ("CityMaster.csv"); every name is checked before the first file is loaded.
// The first refused file ends the run, the files before it stay loaded.
void load(const Options& o, const db::ServerSettings& s, std::ostream& out) {
    if (o.arguments.empty())
        throw UsageError("load takes one or more files");
    RequireUtf8(s);
    std::optional<std::string> month = monthOption(o);
    std::vector<BaseTable> tables;
    // The stem drops folder and extension: "data/CityMaster.csv" gives "CityMaster". The tables
    // are kept in the order of the arguments, so the same index serves both lists in the loop
    // below.
    for (const std::string& file : o.arguments)
        tables.push_back(namedTable(fs::path(file).stem().string(), "the file name " + file));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::string& file = o.arguments[i];
        // Binary mode passes the file's bytes to loadCsv without any translation of line ends.
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw UsageError("cannot read " + file);
        std::stringstream text;
        // An empty file puts the stringstream into a failed state, as no character was inserted,
        // but str() still returns "" and loadCsv gets to judge it.
        text << in.rdbuf();
        // Opened anew for each file, as one run may mix administration and monthly tables. The
        // connection is released at the end of each turn of the loop.
        auto connection = openFor(s, tables[i], month);
        std::size_t rows = loadCsv(*connection, tables[i], text.str(), file, o.replace);
        out << "Loaded " << rows << " row" << (rows == 1 ? "" : "s") << " into " << tables[i].table->name << " from "
            << file << (o.replace ? " (its rows replaced)" : "") << ".\n";
    }
}

// A file of only its owner's: made so before anything is written into it.
constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kEveryone = 0666;

// Whether a table's rows hold passwords (as their hashes).
bool holdsPasswords(const BaseTable& table) {
    // One column of that name, in any case, is enough to make the exported file readable by its
    // owner only.
    return std::any_of(table.table->columns.begin(), table.table->columns.end(),
                       [](const server::Column& column) { return sameName(column.name, "Password"); });
}

// Written beside the file and moved into place, so a failure leaves no half
// file; the users' password hashes only ever into a file of its owner's.
void exportTable(const Options& o, const db::ServerSettings& s, std::ostream& out) {
    // Both arguments are there because run has checked their number before calling.
    BaseTable table = namedTable(o.arguments[0], "\"" + o.arguments[0] + "\"");
    auto connection = openFor(s, table, monthOption(o));
    fs::path file = o.arguments[1];
    // Declared outside the callback, which sets it, because the closing message needs the count
    // after the file is in place.
    std::size_t rows = 0;
    try {
        sys::replaceFile(
            file,
            [&](const fs::path& part) {
                // The stream is local to the callback, so it is closed before replaceFile goes on
                // with the part file. Flushing it explicitly brings out a write error, such as a
                // full disk, that the destructor would swallow; the exception then leaves the
                // callback instead of a normal return.
                std::ofstream f(part, std::ios::binary | std::ios::trunc);
                rows = exportCsv(*connection, table, f);
                if (!f.flush())
                    throw std::runtime_error("cannot write " + file.string());
            },
            holdsPasswords(table) ? kOwnerOnly : kEveryone);
    } catch (const sys::ReplaceFileError& error) {
        throw std::runtime_error("cannot write " + file.string() + ": " + sys::fileProblemInWords(error.code()));
    }
    out << "Exported " << rows << " row" << (rows == 1 ? "" : "s") << " of " << table.table->name << " to "
        << file.string() << ".\n";
}

// The password of the demo station's users: from standard input, the
// environment or the command line (which other users can see in the process
// list), in that order of preference; the default when none is given.
std::string demoPassword(const Options& o, std::istream& in) {
    // Asks whether the option was given, not whether it has text: an empty --password is passed on
    // and refused by demo rather than replaced by the default.
    const bool onCommandLine = o.values.count("--password") > 0;
    if (o.passwordFromInput && onCommandLine)
        throw UsageError("give the password either with --password-stdin or with --password, not both");
    if (o.passwordFromInput) {
        std::string line;
        std::getline(in, line);
        // getline drops the "\n" only, so input with Windows line ends would leave a "\r" as part
        // of the password: "ABC\r\n" is read as "ABC\r" and becomes "ABC". Just one is removed,
        // and blanks are kept.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            throw UsageError("--password-stdin: standard input holds no password");
        return line;
    }
    if (onCommandLine)
        return option(o, "--password");
    const std::string fromEnvironment = env("DESPATCHLY_DEMO_PASSWORD");
    return fromEnvironment.empty() ? kDemoPassword : fromEnvironment;
}

// The server file the program reads at start-up; it names the engine and
// where the databases are. A password may be added to it by hand, so only
// its owner may read it.
void writeServerFile(const fs::path& file, const db::ServerSettings& s) {
    // The whole text is composed in memory and handed over in one call. PRIMARY_SERVER holds the
    // data folder for SQLite and the host for PostgreSQL. The password in the settings is not
    // written.
    std::ostringstream out;
    out << "[SERVER]\n";
    if (s.engine == db::Engine::Sqlite) {
        out << "ENGINE=SQLITE\nPRIMARY_SERVER=" << s.dataDir.string() << "\n";
    } else {
        out << "ENGINE=POSTGRES\nPRIMARY_SERVER=" << s.host << "\n";
        if (!s.port.empty())
            out << "PORT=" << s.port << "\n";
        out << "DATABASE=" << s.database << "\nUSER=" << s.user << "\n";
    }
    try {
        sys::replaceFileContent(file, out.str(), kOwnerOnly);
    } catch (const sys::ReplaceFileError& error) {
        throw std::runtime_error("cannot write " + file.string() + ": " + sys::fileProblemInWords(error.code()));
    }
}

const char* kindName(server::DatabaseKind kind) {
    switch (kind) {
    case server::DatabaseKind::Admin: return "administration";
    case server::DatabaseKind::Monthly: return "monthly";
    case server::DatabaseKind::Accounts: return "accounts";
    }
    // Reached only by a value outside the three kinds; each case above returns.
    return "";
}

// The encoding is checked first, so a PostgreSQL database that is not UTF-8 is refused before
// anything is made or, with replace, lost. For SQLite that check returns at once.
void create(const db::ServerSettings& s, const std::string& name, server::DatabaseKind kind, bool replace,
            std::ostream& out) {
    RequireUtf8(s);
    server::createStationDatabase(s, name, kind, replace);
    out << "Created the " << kindName(kind) << " database " << name << " (" << whereItLives(s) << ").\n";
}

// This month's work up to today, done by the program itself as the demo's
// ADMIN. A step the program refuses stops the work there and is told; the
// station keeps its masters and the work done before, and can be used.
void fillDemoMonth(const std::string& password, const ui::LocalTime& present, const DemoMonthSize& size,
                   std::ostream& out, std::ostream& err) {
    // No standard exception gets out of here, so demo goes on to its closing message and the exit
    // code stays 0 even when the work stopped early. The summary is written only when
    // FillDemoMonth returns.
    try {
        DemoProgram program("ADMIN", password);
        const DemoMonthMade made = FillDemoMonth(program, present, size);
        out << "Filled the month up to today: " << made.manifestLines << " manifest lines, " << made.runsheets
            << " run sheets of " << made.runsheetLines << " lines on " << made.printedPages << " printed pages, "
            << made.actions << " non-delivery actions, " << made.postCards << " post cards, " << made.returnPods
            << " return PODs, " << made.dummyPods << " dummy PODs";
        if (made.mobileNumbers > 0)
            out << ", " << made.mobileNumbers << " mobile numbers";
        // One decimal place: 12.34 seconds is told as 12.3. Both manipulators stay in force on the
        // caller's stream afterwards.
        out << " (" << std::fixed << std::setprecision(1) << made.seconds << " s).\n";
    } catch (const std::exception& e) {
        err << "despatchly-station: the demo month's work stopped: " << e.what()
            << "\nThe station holds its masters and the work made before that step.\n";
    }
}

// Runs in a fixed order: the refusals, the three databases, the master tables, the two
// configuration files, and last the month's work. Up to the first create nothing has been changed,
// so a new refusal belongs above that call.
int demo(const Options& o, const db::ServerSettings& s, std::istream& in, std::ostream& out, std::ostream& err,
         const ui::LocalTime& present) {
    fs::path serverFile = sys::configFolder() / "RSSERVER.ini";
    if (fs::exists(serverFile) && !o.replace)
        throw UsageError(serverFile.string() + " exists already; the demo leaves it as it is (use --replace)");
    std::string password = demoPassword(o, in);
    // A users file takes a value beginning with "$" as a stored hash.
    if (password.empty() || password.front() == '$')
        throw UsageError("the demo password is one the login box types: upper case, without blanks");
    // Cuts the time of day off the local time, so 2025-01-15 14:30 becomes 2025-01-15. The day of
    // the month, 15 here, also goes into the size of a busy month.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(present)};
    const db::DateTime today =
        db::DateTime::date(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
    const DemoMonthSize size = o.busy ? BusyMonthSize(today.day) : DemoMonthSize{};
    const fs::path settingsFile = sys::configFolder() / "VKM_ZNP_CONFIG.ini";
    if (o.busy && o.mastersOnly)
        throw UsageError("--busy makes a month's work, --masters-only none: give one of them");
    // Without --main-office an existing settings file is no obstacle, because it is then left
    // alone further down.
    if (o.mainOffice && fs::exists(settingsFile) && !o.replace)
        throw UsageError(settingsFile.string() + " exists already; --main-office rewrites it only with --replace");
    std::string month = thisMonthDatabase(o);
    // All three names are checked before the first is created, so finding the last one taken does
    // not leave two new databases behind. With --replace the server is not asked.
    for (const std::string& name : {s.adminDatabase, month, s.accountsDatabase})
        if (!o.replace && db::databaseExists(s, name))
            throw UsageError("the database " + name + " exists already; the demo leaves it as it is (use --replace)");
    create(s, s.adminDatabase, server::DatabaseKind::Admin, o.replace, out);
    create(s, month, server::DatabaseKind::Monthly, o.replace, out);
    create(s, s.accountsDatabase, server::DatabaseKind::Accounts, o.replace, out);
    try {
        // Each table gets its own connection, to the administration database or the month as the
        // table requires. When a load throws, that connection is destroyed before the handler
        // below runs, so this loop holds none open while the databases are dropped.
        for (const DemoTable& demoTable : demoTables(month, password, today, size)) {
            BaseTable table = namedTable(demoTable.table, demoTable.table);
            auto connection = openFor(s, table, month);
            // Rows are added even under --replace, since the databases have only just been made.
            loadCsv(*connection, table, demoTable.csv, "the demo's " + demoTable.table, false);
        }
    } catch (...) {
        // A station with only part of its masters is not kept: all three databases go, and the
        // error travels on to be reported. Neither configuration file has been written at this
        // point.
        db::dropDatabase(s, s.accountsDatabase);
        db::dropDatabase(s, month);
        db::dropDatabase(s, s.adminDatabase);
        throw;
    }
    // Written only once the masters are loaded, so it does not name a station that failed to load,
    // and before fillDemoMonth, whose program needs it at start-up.
    writeServerFile(serverFile, s);
    // Settings made on this PC stay as they are, unless a main office is
    // asked for again.
    if (!fs::exists(settingsFile) || o.mainOffice) {
        // An existing file is overwritten here only with both --main-office and --replace, as the
        // check above has refused the first without the second.
        std::ofstream settings(settingsFile, std::ios::trunc);
        settings << demoStationSettings(o.mainOffice);
        if (!settings.flush())
            throw std::runtime_error("cannot write " + settingsFile.string());
        out << "Wrote " << settingsFile.string() << ".\n";
    }
    out << "Wrote " << serverFile.string() << ".\n";
    if (!o.mastersOnly)
        fillDemoMonth(password, present, size, out, err);
    out << "Demo station ready: log in as ADMIN (or SUPERADMIN, SUPERVISOR, OPERATOR1, OPERATOR2) "
        << "with the password given (default " << kDemoPassword << ").\n";
    return 0;
}

// Tells when the PostgreSQL database the station's databases live in folds
// more letters than its text rule lets fold; `database` is one of them.
void tellTextFolding(const db::ServerSettings& s, const std::string& database, std::ostream& err) {
    // A missing database is passed over in silence, since the caller may be reporting a failed
    // load already. A database that keeps the rule yields an empty warning, so nothing appears.
    if (s.engine != db::Engine::Postgres || !db::databaseExists(s, database))
        return;
    auto connection = db::Connection::open(s, database, server::kAdminConnectionTimeout);
    err << TextFoldingWarning(ReadTextFolding(*connection), s);
}

// Carries out the command and returns the exit code. Settings are read first, so a wrong --engine
// is told before an unknown command is.
int run(const Options& o, std::istream& in, std::ostream& out, std::ostream& err, const ui::Clock& clock) {
    db::ServerSettings s = serverSettings(o);
    // Demands an exact number of arguments; load and create-accounts, which take a varying number,
    // check theirs themselves.
    auto arguments = [&](std::size_t n) {
        if (o.arguments.size() != n)
            throw UsageError(o.command + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
    };
    // The database made, or the administration database the others go with.
    std::string made = s.adminDatabase;
    int code = 0;
    if (o.command == "create-admin") {
        arguments(0);
        create(s, s.adminDatabase, server::DatabaseKind::Admin, o.replace, out);
    } else if (o.command == "create-month") {
        arguments(1);
        made = monthDatabase(o, o.arguments[0]);
        create(s, made, server::DatabaseKind::Monthly, o.replace, out);
    } else if (o.command == "create-accounts") {
        if (o.arguments.size() > 1)
            throw UsageError("create-accounts takes at most one argument, the database's name");
        made = o.arguments.empty() ? s.accountsDatabase : o.arguments[0];
        // The name may come straight from the command line, so it is checked before it reaches the
        // server; the default passes through the same check.
        if (!db::isValidDatabaseName(made))
            throw UsageError("\"" + made + "\" is not a database name: use letters, digits and \"_\"");
        create(s, made, server::DatabaseKind::Accounts, o.replace, out);
    } else if (o.command == "load") {
        // A key refused by a database that folds more than the tool does is
        // explained by the warning.
        try {
            load(o, s, out);
        } catch (const LoadError&) {
            // Told before the rethrow, so the warning comes ahead of the load error it may
            // explain. Other failures, such as a missing month, pass without it.
            tellTextFolding(s, made, err);
            throw;
        }
    } else if (o.command == "export") {
        arguments(2);
        exportTable(o, s, out);
    } else if (o.command == "demo") {
        arguments(0);
        code = demo(o, s, in, out, err, clock.now());
    } else {
        throw UsageError(o.command.empty() ? "no command given" : "unknown command \"" + o.command + "\"");
    }
    // Reached only when the command succeeded; apart from the load case above, a command that
    // throws gives no warning.
    tellTextFolding(s, made, err);
    return code;
}

} // namespace

// Returns 0 for success, 1 for a failure during the work and 2 for a wrong command line.
// UsageError is itself a std::exception, so its handler must stay first or the usage text and code
// 2 would be lost. Parsing happens inside the try block, so its errors are reported the same way.
int runStationTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   const ui::Clock& clock) {
    try {
        return run(parseOptions(args), in, out, err, clock);
    } catch (const UsageError& e) {
        err << "despatchly-station: " << e.what() << "\n\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        err << "despatchly-station: " << e.what() << "\n";
        return 1;
    }
}

} // namespace despatchly::app
