/*
 * Fills the shared settings from two INI files and turns them into database connections.
 * LoadConfiguration reads the server file, then the station file, derives the printer style from
 * the result and finally opens the second administration connection. ConfiguredServer builds the
 * database layer's settings from the shared variables anew on each call, and both open functions
 * go through it, so the files must have been read first. A rejected value ends the load with a
 * ConfigurationError, and the variables assigned before it keep their new values.
 */
#include "shell/configuration.h"

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/sys/folders.h"
#include "server/database_names.h"
#include "server/routines/routines.h"
#include "server/work_table_renewal.h"
#include "shell/ini_reader.h"

#include <cstdlib>
#include <limits>

namespace despatchly::shell {

namespace fs = std::filesystem;
using namespace common;

namespace {

// An unset variable makes getenv return null, which must not reach the std::string constructor, so
// it reads as empty text.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Changes the letters a to z alone, whatever the locale; other bytes pass through as they are.
std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

// The result is a view into the caller's text, so that text must outlive it.
std::string_view trimmedSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The message names the station file, so this suits keys of that file and not those of the server
// file.
[[noreturn]] void typeMismatch(std::string_view key, std::string_view value) {
    throw ConfigurationError("Type mismatch: the value \"" + std::string(value) + "\" of " + std::string(key) +
                             " in " + StationFile().string() + " is not of the right kind.");
}

// A key that is missing or empty gives its default.
std::string textValue(const fs::path& file, std::string_view section, std::string_view key,
                      std::string_view fallback) {
    // Emptiness is tested on the untrimmed text: a value of blanks alone counts as given and does
    // not take the fallback.
    std::string value = ReadIniValue(file, section, key);
    return value.empty() ? std::string(fallback) : value;
}

// Decimal digits, at most a 16-bit number.
int wholeNumberValue(std::string_view section, std::string_view key, int fallback) {
    std::string raw = ReadIniValue(StationFile(), section, key);
    std::string_view value = trimmedSpaces(raw);
    // Tests the raw text, not the trimmed one: a missing key gives the fallback, while a value of
    // blanks alone goes on to the mismatch below.
    if (raw.empty())
        return fallback;
    // Five characters are enough for 32767 and keep the sum below at 99999 or less, so it cannot
    // overflow an int. Leading zeros count: "00012" gives 12, "000012" is rejected.
    if (value.empty() || value.size() > 5)
        typeMismatch(key, raw);
    int number = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            typeMismatch(key, raw);
        number = number * 10 + (c - '0');
    }
    // 32767 is accepted and 32768 is a mismatch.
    if (number > std::numeric_limits<std::int16_t>::max())
        typeMismatch(key, raw);
    return number;
}

// "True" or "False" in any case, or a number, non-zero meaning true.
bool truthValue(std::string_view section, std::string_view key) {
    std::string raw = ReadIniValue(StationFile(), section, key);
    if (raw.empty())
        return false;
    std::string value = upperAscii(trimmedSpaces(raw));
    if (value == "TRUE")
        return true;
    if (value == "FALSE")
        return false;
    // A number: an optional sign, digits and at most one decimal point.
    std::string_view digits = value;
    // One sign is taken off; in "--1" the second one reaches the loop and is a mismatch.
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    bool anyDigit = false, nonZero = false, point = false;
    for (char c : digits) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            // The number is never computed, so its length does not matter. "0.50" is true because
            // of the 5, "-0.0" is false, and "1.2.3" fails at its second point.
            nonZero = nonZero || c != '0';
        } else {
            typeMismatch(key, raw);
        }
    }
    // Catches what passes the loop without a digit: blanks alone, a lone sign or a lone point.
    if (!anyDigit)
        typeMismatch(key, raw);
    return nonZero;
}

void readServerFile() {
    const fs::path file = ServerFile();
    gServerName = ReadIniValue(file, "SERVER", "PRIMARY_SERVER");
    // The trimmed view points into the temporary that ReadIniValue returned; that lives until the
    // end of this statement, by which time upperAscii has made its copy.
    std::string engine = upperAscii(trimmedSpaces(ReadIniValue(file, "SERVER", "ENGINE")));
    if (engine.empty())
        engine = "SQLITE";
    // Checked before it is stored, so gDbEngine receives one of the two spellings that
    // ConfiguredServer tells apart.
    if (engine != "SQLITE" && engine != "POSTGRES")
        throw ConfigurationError("ENGINE in " + file.string() + " must be SQLITE or POSTGRES, not \"" + engine +
                                 "\".");
    gDbEngine = engine;
    gDbPort = ReadIniValue(file, "SERVER", "PORT");
    gDbServerDatabase = ReadIniValue(file, "SERVER", "DATABASE");
    gDbUser = textValue(file, "SERVER", "USER", "sa");
    // Kept in the server file or handed over by the environment; never
    // shown, never logged.
    gDbPassword = ReadIniValue(file, "SERVER", "PASSWORD");
    // The environment is asked only when the file gives no password; a password in the file wins.
    if (gDbPassword.empty())
        gDbPassword = env("DESPATCHLY_DB_PASSWORD");
}

void readStationFile() {
    const fs::path file = StationFile();
    gScaleComPort = wholeNumberValue("RUNSHEET", "IMF_COMPORT", 0);
    gScaleEnabled = truthValue("RUNSHEET", "IMF_WEIGHT");
    gRunsheetPrinterName = textValue(file, "RUNSHEET", "RS_PRINTER_NAME", "EPSON M100 Series");
    // The variable's present content is its own fallback here and in the next line, so a missing
    // key leaves the path unchanged.
    gReportPath = textValue(file, "RUNSHEET", "RS_REPORT_PATH", gReportPath);
    gPrintFilePath = textValue(file, "RUNSHEET", "RS_PRT_PATH", gPrintFilePath);
    gPdfPrintPath = textValue(file, "RUNSHEET", "RS_PDF_PATH", (sys::dataFolder() / "Prints").string());
    gUploadPath = textValue(file, "RUNSHEET", "RS_UPLOAD_PATH", "");
    gPrintBarcode = textValue(file, "RUNSHEET", "RS_PRINT_BARCODE", "NO");
    gReportPrinterType = textValue(file, "RUNSHEET", "RS_OTHER_RPT_PRINT", "LASER");
    gScaleType = textValue(file, "INVOICE", "SCALE_TYPE", "1");
    gScaleSettings = textValue(file, "INVOICE", "WGT_SETTINGS", "9600,n,8,1");
    server::SetEInvoiceGateway(textValue(file, "INVOICE", "EINVOICE_GATEWAY", ""));
    gFirmPan = textValue(file, "INVOICE", "FIRM_PAN", "");
    gServiceTaxRegistrationNo = textValue(file, "INVOICE", "SERVICE_TAX_REG_NO", "");
    gBillingPhone = textValue(file, "INVOICE", "BILLING_PHONE", "");
    gBillingWhatsApp = textValue(file, "INVOICE", "BILLING_WHATSAPP", "");
    gBillingEmail = textValue(file, "INVOICE", "BILLING_EMAIL", "");
    gAccountsWhatsApp1 = textValue(file, "INVOICE", "ACCOUNTS_WHATSAPP1", "");
    gAccountsWhatsApp2 = textValue(file, "INVOICE", "ACCOUNTS_WHATSAPP2", "");
    gAccountsEmail = textValue(file, "INVOICE", "ACCOUNTS_EMAIL", "");
    // The outer std::string copies the trimmed view before the temporary text behind it is
    // destroyed.
    gAccountsDatabase = std::string(trimmedSpaces(
        textValue(file, "INVOICE", "RO_ACCOUNTS_DATABASE", std::string(db::kAccountsQualifier))));
    if (!db::isValidDatabaseName(gAccountsDatabase))
        throw ConfigurationError("RO_ACCOUNTS_DATABASE in " + file.string() + " must be a database name of letters, "
                                 "digits and \"_\", not \"" + gAccountsDatabase + "\".");
}

// Exactly "LASER" selects the laser style; anything else is dot-matrix.
void derivePrinterStyle() {
    // The value was neither trimmed nor changed in case, so "laser" or "LASER " with a blank takes
    // the other branch.
    if (gReportPrinterType == "LASER") {
        gFontTitle = gFontNormal = gFontCondensed = "Courier New";
        gLeftMargin = gSpaces2;
        gPageWidth = 90;
        gLaserFontSize = 10;
    } else {
        gFontTitle = "Draft 5cpi";
        gFontNormal = "Draft 10Cpi";
        gFontCondensed = "Draft 12Cpi";
        gLeftMargin = gSpaces0;
        gPageWidth = 40;
    }
}

} // namespace

fs::path ConfigurationFolder() { return sys::configFolder(); }

fs::path ServerFile() { return ConfigurationFolder() / "RSSERVER.ini"; }
fs::path StationFile() { return ConfigurationFolder() / "VKM_ZNP_CONFIG.ini"; }

void LoadConfiguration() {
    readServerFile();
    gDbProvider = "SQLOLEDB";
    // A branch installation unless the station file says otherwise.
    gMainOffice = truthValue("RUNSHEET", "MAIN_OFFICE");
    readStationFile();
    derivePrinterStyle();
    // Has to come last: ConfiguredServer needs the login from the server file and the accounts
    // database name from the station file.
    gAdminConnection2 = OpenDatabase(gAdminDatabase2, server::kAdminConnectionTimeout);
}

db::ServerSettings ConfiguredServer() {
    db::ServerSettings s;
    s.adminDatabase = gAdminDatabase;
    // An empty name leaves the field as ServerSettings initialises it.
    if (!gAccountsDatabase.empty())
        s.accountsDatabase = gAccountsDatabase;
    s.user = gDbUser;
    s.password = gDbPassword;
    if (gDbEngine == "POSTGRES") {
        s.engine = db::Engine::Postgres;
        s.host = gServerName;
        s.port = gDbPort;
        s.database = gDbServerDatabase;
    } else {
        s.engine = db::Engine::Sqlite;
        // PRIMARY_SERVER has two meanings: a host name for Postgres, but for SQLite the folder of
        // the database files, with the default data folder when it is empty.
        s.dataDir = gServerName.empty() ? db::defaultDataDir() : fs::path(gServerName);
    }
    return s;
}

std::unique_ptr<db::Connection> OpenDatabase(std::string_view database, std::chrono::seconds timeout) {
    db::ServerSettings settings = ConfiguredServer();
    // Only Postgres needs a name, since SQLite has a default folder. Failing here lets the message
    // say which file and key to fill in.
    if (settings.engine == db::Engine::Postgres && settings.host.empty())
        throw db::DbError(db::DbError::Code::Connect, "No database server is named: set PRIMARY_SERVER in section "
                                                      "SERVER of " + ServerFile().string() + ".");
    return db::Connection::open(settings, database, timeout);
}

std::unique_ptr<db::Connection> OpenMonthDatabase(std::string_view database) {
    std::unique_ptr<db::Connection> month = OpenDatabase(database, server::kMonthConnectionTimeout);
    // Runs before the connection is handed out, so callers start with renewed work tables; if it
    // throws, the unique_ptr closes the connection.
    server::RenewOutdatedWorkTables(*month);
    return month;
}

} // namespace despatchly::shell
