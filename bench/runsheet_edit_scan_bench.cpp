// Times one scan in the scanner add frame of the saved run sheet edit screen
// (the code typed and Enter: the scan lock, the local manifest and same-day
// tests, the next serial and group, the line and the header's count, then the
// run sheet's lines read again and counted) for 300 scans onto a run sheet of
// 100 lines in a month already holding 200 000 run sheet lines, through the
// screen and through SQLite's own API with the same statements, and prints
// the cost per scan of each and their ratio.
//
//   runsheet_edit_scan_bench [--lines N] [--scans M]     (SQLite, in a scratch folder)

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "runsheet/entry/scan_statements.h"
#include "runsheet/maintenance/frm_runsheet_edit.h"
#include "runsheet/maintenance/saved_runsheet_statements.h"
#include "server/database_setup.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace despatchly;
namespace fs = std::filesystem;
namespace saved = runsheet::saved_statements;
using Clock = std::chrono::steady_clock;

constexpr const char* kMonth = "ZNPJAN25";
constexpr long long kRunsheet = 9001;
constexpr long long kRawRunsheet = 9002;
constexpr int kRunsheetLines = 100;
constexpr long long kFirstScanned = 90000000;
// The two tests of a scan, as the layer runs them.
constexpr const char* kInLocalManifest =
    "SELECT COUNT(*) FROM Run_LocalManifest WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?";
constexpr const char* kOnDay =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetDate = ?";

// The text collation of the station's columns: ASCII case and trailing
// blanks do not count.
int compareText(void*, int lenA, const void* a, int lenB, const void* b) {
    auto* pa = static_cast<const unsigned char*>(a);
    auto* pb = static_cast<const unsigned char*>(b);
    while (lenA > 0 && pa[lenA - 1] == ' ')
        --lenA;
    while (lenB > 0 && pb[lenB - 1] == ' ')
        --lenB;
    for (int i = 0; i < std::min(lenA, lenB); ++i)
        if (std::tolower(pa[i]) != std::tolower(pb[i]))
            return std::tolower(pa[i]) < std::tolower(pb[i]) ? -1 : 1;
    return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
}

void serverNow(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_text(context, "2025-01-31 10:00:00", -1, SQLITE_STATIC);
}

class Raw {
public:
    explicit Raw(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
        sqlite3_create_collation_v2(db_, "DESPATCHLY_CI", SQLITE_UTF8, nullptr, compareText, nullptr);
        sqlite3_create_function_v2(db_, "SERVER_NOW", 0, SQLITE_UTF8, nullptr, serverNow, nullptr, nullptr, nullptr);
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = FULL");
    }
    ~Raw() {
        for (sqlite3_stmt* s : statements_)
            sqlite3_finalize(s);
        sqlite3_close_v2(db_);
    }
    void exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }
    sqlite3_stmt* prepare(std::string_view sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        statements_.push_back(s);
        return s;
    }
    // Binds, steps through every row (reading each column as text, as the
    // grid does) and resets; the first column of the first row.
    template <class... A>
    long long run(sqlite3_stmt* s, const A&... values) {
        int i = 0;
        (bind(s, ++i, values), ...);
        long long first = 0;
        bool seen = false;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            if (!seen)
                first = sqlite3_column_int64(s, 0);
            seen = true;
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                sqlite3_column_text(s, c);
        }
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(s);
        return first;
    }

private:
    static void bind(sqlite3_stmt* s, int i, long long v) { sqlite3_bind_int64(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, int v) { sqlite3_bind_int64(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, double v) { sqlite3_bind_double(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, std::nullptr_t) { sqlite3_bind_null(s, i); }
    static void bind(sqlite3_stmt* s, int i, const std::string& v) {
        sqlite3_bind_text(s, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    }
    static void bind(sqlite3_stmt* s, int i, const char* v) { sqlite3_bind_text(s, i, v, -1, SQLITE_TRANSIENT); }

    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

const char* kOrigins[] = {"ZNP", "BLR", "MAA", "DEL"};

// A month of run sheets: `lines` saved lines over January, 40 a run sheet,
// two run sheets of the 31st with 100 of them each, and the local manifest
// lines of the scans.
void fillMonth(Raw& raw, int lines, int scans) {
    raw.exec("BEGIN");
    sqlite3_stmt* line = raw.prepare(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, GroupNo, "
        "SerialNo, DeliveryStatus, LoadDetails, RunsheetMode, RunsheetPrintStatus, MachineId, Weight) "
        "VALUES (?, ?, 'AR1', 'RAMU', ?, ?, ?, ?, 'D', 1, 'Scanner', 1, 'PC-A', 0.25)");
    char date[16];
    for (int i = 0; i < lines; ++i) {
        std::snprintf(date, sizeof date, "2025-01-%02d", 1 + i % 30);
        raw.run(line, 4000 + i / 40, std::string(date), kOrigins[i % 4], 10000000LL + i, 1 + i % 40, 1 + i % 40);
    }
    // Two alike: one for the screen's scans, one for the bare statements'.
    for (const long long runsheet : {kRunsheet, kRawRunsheet})
        for (int i = 0; i < kRunsheetLines; ++i)
            raw.run(line, runsheet, std::string("2025-01-31"), "ZNP", 20000000LL + runsheet * 1000 + i, i + 1, i + 1);
    raw.exec("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, LoadDetails, "
             "DocumentsCount, BranchCode) VALUES (9001, '2025-01-31', 'AR1', 'RAMU', 'Scanner', 1, 100, 'ZNP'), "
             "(9002, '2025-01-31', 'AR1', 'RAMU', 'Scanner', 1, 100, 'ZNP')");
    raw.exec("INSERT INTO Run_AreaMaster (AreaCode, AreaName) VALUES ('AR1', 'MG ROAD')");
    sqlite3_stmt* local = raw.prepare(
        "INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES ('2025-01-31', 'ZNP', ?)");
    for (int i = 0; i < 2 * scans; ++i)
        raw.run(local, kFirstScanned + i);
    raw.exec("COMMIT");
}

// The same statements, prepared once, through SQLite itself.
struct RawScan {
    explicit RawScan(Raw& r)
        : raw(r), takeLock(r.prepare(runsheet::statements::kTakeScanLock)), local(r.prepare(kInLocalManifest)),
          onDay(r.prepare(kOnDay)), next(r.prepare(saved::kNextNumbers)), insert(r.prepare(saved::kInsert)),
          count(r.prepare(saved::kCountBy)), lines(r.prepare(saved::kLines)), total(r.prepare(saved::kCount)) {}

    void scan(long long number) {
        const std::string day = "2025-01-31";
        raw.exec("BEGIN IMMEDIATE");
        raw.run(takeLock);
        if (raw.run(local, number, "ZNP", day) == 0 || raw.run(onDay, number, "ZNP", day) != 0)
            throw std::logic_error("a fresh consignment was refused");
        const long long serial = raw.run(next, kRawRunsheet, day);
        raw.run(insert, kRawRunsheet, day, "AR1", "RAMU", "ZNP", number, nullptr, nullptr, nullptr, serial, serial, 1,
                "Scanner", "10:00:00", "RAVI", "PC-B", 0.25, "1.0.27", nullptr, nullptr);
        raw.run(count, 1, "RAVI", kRawRunsheet, day);
        raw.exec("COMMIT");
        raw.run(lines, kRawRunsheet, day);
        raw.run(total, kRawRunsheet, day);
    }

    Raw& raw;
    sqlite3_stmt *takeLock, *local, *onDay, *next, *insert, *count, *lines, *total;
};

double perScanMicros(Clock::duration elapsed, int scans) {
    return std::chrono::duration<double, std::micro>(elapsed).count() / scans;
}

} // namespace

int main(int argc, char** argv) {
    int lines = 200000, scans = 300;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--lines"))
            lines = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--scans"))
            scans = std::atoi(argv[i + 1]);
    }
    const fs::path folder = fs::temp_directory_path() / ("runsheet-edit-scan-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    try {
        db::ServerSettings settings;
        settings.engine = db::Engine::Sqlite;
        settings.dataDir = folder;
        server::createStationDatabase(settings, settings.adminDatabase, server::DatabaseKind::Admin);
        server::createStationDatabase(settings, kMonth, server::DatabaseKind::Monthly);
        {
            Raw raw(folder / (std::string(kMonth) + ".db"));
            fillMonth(raw, lines, scans);
        }
        Clock::duration layer{};
        {
            common::gMainConnection = db::Connection::open(settings, kMonth, std::chrono::seconds(30));
            common::gLocalManifestCheck = true;
            common::gUserName = "RAVI";
            common::gMachineId = "PC-B";
            common::gDefaultWeight = 0.25;
            common::gSelectedRunsheetNo = kRunsheet;
            common::gSelectedRunsheetDate = db::DateTime::date(2025, 1, 31);
            ui::Application app("Despatchly");
            ui::headless::Driver driver(app);
            runsheet::frmRunsheetEdit screen(app);
            screen.show();
            driver.focus("dgdRunsheet");
            driver.press(ui::key::F2);
            const Clock::time_point start = Clock::now();
            for (int i = 0; i < scans; ++i) {
                driver.type("ZNP" + std::to_string(kFirstScanned + i));
                driver.press(ui::key::Return);
            }
            layer = Clock::now() - start;
            if (screen.dgdRunsheet.rowCount() != kRunsheetLines + scans)
                throw std::logic_error("a scan was not added");
            screen.unload();
            common::ResetSharedState();
        }

        Raw raw(folder / (std::string(kMonth) + ".db"));
        RawScan rawScan(raw);
        const Clock::time_point rawStart = Clock::now();
        for (int i = 0; i < scans; ++i)
            rawScan.scan(kFirstScanned + scans + i);
        const Clock::duration engine = Clock::now() - rawStart;

        std::printf("run sheet edit scans: %d onto a run sheet of %d lines, month of %d lines (SQLite)\n", scans,
                    kRunsheetLines, lines);
        std::printf("  through the screen:         %9.1f us per scan\n", perScanMicros(layer, scans));
        std::printf("  through the raw engine API: %9.1f us per scan\n", perScanMicros(engine, scans));
        std::printf("  ratio screen / raw:         %9.2f\n", double(layer.count()) / double(engine.count()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "runsheet_edit_scan_bench: %s\n", e.what());
        fs::remove_all(folder);
        return 1;
    }
    fs::remove_all(folder);
    return 0;
}
