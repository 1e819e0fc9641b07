/*
 * Prepares the rows and the server file that start-up reads, so that a test can run the whole of
 * start-up on its own engine. The base class gets the month's database name first; the constructor
 * then installs the routines, fills the master tables through admin() and writes RSSERVER.ini from
 * settings(). Tests alter this state with admin() and writeConfig() before they call start-up.
 */
#include "startup_station.h"

#include "server/database_names.h"
#include "server/routines/routines.h"

#include <chrono>
#include <fstream>

namespace despatchly::testing {

namespace {

// The server file that points the program at this test's server.
std::string serverFileText(const db::ServerSettings& s) {
    if (s.engine == db::Engine::Sqlite)
        return "[SERVER]\r\nENGINE=SQLITE\r\nPRIMARY_SERVER=" + s.dataDir.string() + "\r\n";
    return "[SERVER]\r\nENGINE=POSTGRES\r\nPRIMARY_SERVER=" + s.host + "\r\nPORT=" + s.port +
           "\r\nDATABASE=" + s.database + "\r\nUSER=" + s.user + "\r\nPASSWORD=" + s.password + "\r\n";
}

// The monthly database of the server's current month.
std::string thisMonth() {
    db::DateTime now = db::DateTime::now();
    return server::monthDatabaseName("ZNP", {now.year, now.month});
}

} // namespace

StartupStation::StartupStation(bool withMonth) : TestDatabase(PreparedStation{withMonth, thisMonth()}) {
    server::installRoutines();
    // The blanks around the name are test data: start-up is expected to show "Kestrel Couriers"
    // without them. The blank before the phone number below works alike: gMainBranchPhone must
    // lose it and gBranchPhone must keep it.
    admin("INSERT INTO CompanyMaster (CompanyName, city, GST_ID, Address1) VALUES (?, ?, ?, ?)",
          {" Kestrel Couriers ", "Zinapur", "33ABCDE1234F1Z5", "12 Station Road"});
    admin("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch, PhoneNo) VALUES (?, ?, 1, ?)",
          {"ZNP", "Zinapur Main", " 0431-2400100"});
    admin("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES (?, ?, 0)", {"ZNB", "Zinapur North"});
    // The expiry date is long past, yet the station starts: VER_NO equals the program's own
    // 1.0.27, and the date counts for the previous version only.
    admin("INSERT INTO VERSION_MASTER (SOFT_NAME, VER_NO, PREV_VER_NO, Exp_Date) VALUES (?, ?, ?, ?)",
          {"RUNSHEET", "1.0.27", "1.0.26", db::DateTime::date(2020, 1, 1)});
    admin("INSERT INTO TBL_LATEARRIVAL_TIME (LATETIME) VALUES (?)", {"18:30:00"});
    writeConfig("RSSERVER.ini", serverFileText(settings()));
}

std::string StartupStation::currentMonth() const { return thisMonth(); }

void StartupStation::admin(const std::string& sql, const db::Params& params) const {
    openAdmin()->execute(sql, params);
}

std::filesystem::path StartupStation::configFile(const std::string& fileName) const {
    return folders().configDir() / fileName;
}

void StartupStation::writeConfig(const std::string& fileName, const std::string& text) const {
    // Truncation replaces the whole former file, so keys written earlier are gone. Binary mode
    // keeps each "\r\n" as given, and the temporary stream closes with the statement, before
    // start-up reads the file.
    std::ofstream(configFile(fileName), std::ios::binary | std::ios::trunc) << text;
}

std::string isoDay(int daysFromToday) {
    using namespace std::chrono;
    db::DateTime now = db::DateTime::now();  // the station's clock, as the server reads it
    // Counting in sys_days carries over month and year ends: -1 on 2025-01-01 gives 2024-12-31.
    year_month_day ymd{sys_days(year_month_day(year(now.year), month(unsigned(now.month)), day(unsigned(now.day)))) +
                       days(daysFromToday)};
    db::DateTime d = db::DateTime::date(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())));
    return d.toIsoString();
}

} // namespace despatchly::testing
