// Times the work of one local manifest scan (the station code, the incoming
// weight, the duplicate test, the next serial, the stored line under the
// date's lock, the day's total and the grid's latest 20 lines) for 2 000
// scans on a month already holding 100 000 local manifest lines, through the
// database layer and through SQLite's own API with the same statements, and
// prints the cost per scan of each and their ratio.
//
//   local_manifest_scan_bench [--lines N] [--scans M]     (SQLite, in a scratch folder)

#include "local/local_manifest_lines.h"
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
using Clock = std::chrono::steady_clock;

constexpr const char* kMonth = "ZNPBENCH";
const db::DateTime kDay = db::DateTime::date(2025, 1, 31);
const db::DateTime kNow = db::DateTime::dateTime(2025, 1, 31, 10, 0, 0);
constexpr long long kFirstScanned = 90000000;
const char* kBranches[] = {"B01", "B02", "B03", "B04", "B05"};

class Raw {
public:
    explicit Raw(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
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
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        statements_.push_back(s);
        return s;
    }
    // Binds, steps through every row and resets; the first column of the
    // first row (0 without one).
    template <class... A>
    long long run(sqlite3_stmt* s, const A&... values) {
        int i = 0;
        (bind(s, ++i, values), ...);
        long long first = 0;
        bool seen = false;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            if (!seen) {
                seen = true;
                first = sqlite3_column_int64(s, 0);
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
    static void bind(sqlite3_stmt* s, int i, const std::string& v) {
        sqlite3_bind_text(s, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    }
    static void bind(sqlite3_stmt* s, int i, const char* v) { sqlite3_bind_text(s, i, v, -1, SQLITE_TRANSIENT); }

    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// A month of local manifest lines over January's first 30 days, five
// branches, an incoming manifest line for every fifth, and the station code.
void fillMonth(Raw& raw, int lines) {
    raw.exec("BEGIN");
    raw.exec("INSERT INTO CityMaster (CityCode, CityName) VALUES ('ABC', 'ABCPUR')");
    sqlite3_stmt* line = raw.prepare(
        "INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, Weight, Remarks, "
        "MachineId, CreateUser, CreateDate, DOC_STATUS) VALUES (?, 'ABC', ?, ?, ?, 0.25, '', 'PC-A', 'OPER', ?, "
        "'Normal')");
    sqlite3_stmt* manifest = raw.prepare(
        "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Origin, ConsignmentNo, SerialNo, Weight, Destination) "
        "VALUES (?, 1, 'ABC', ?, ?, 2.5, 'ZNP')");
    char date[16];
    for (int i = 0; i < lines; ++i) {
        const int day = i % 30;
        std::snprintf(date, sizeof date, "2025-01-%02d", 1 + day);
        const long long number = 10000000LL + i;
        raw.run(line, std::string(date), number, kBranches[(i / 30) % 5], 1 + i / 150, std::string(date));
        if (i % 5 == 0)
            raw.run(manifest, std::string(date), number, 1 + i);
    }
    raw.exec("COMMIT");
}

// One scan through the layer, as the screen runs it.
void scanThroughLayer(db::Connection& month, long long number) {
    const std::string origin = "ABC";
    if (month.query("SELECT CityCode FROM CityMaster WHERE CityCode = ?", {origin}).eof())
        throw std::logic_error("the station code is missing");
    month.query("SELECT WEIGHT FROM VW_IMF_DETAILS WHERE ORIGIN = ? AND CONSIGNMENTNO = ? LIMIT 1", {origin, number});
    if (local::OnLocalManifest(month, kDay, origin, number))
        throw std::logic_error("a fresh consignment was refused");
    local::HighestSerialNo(local::kManifestLines, month, kDay, "B01");
    const local::LocalManifestLine line{kDay, origin, number, "B01", 0.25, "", "Normal", ""};
    if (!local::AddLocalLine(local::kManifestLines, month, line, "PC-B", "OPER", kNow))
        throw std::logic_error("a fresh consignment was refused when stored");
    local::CountLines(local::kManifestLines, month, kDay, "B01");
    local::MachineLines(local::kManifestLines, month, kDay, "B01", "PC-B", 20);
}

// The same statements, prepared once, through SQLite itself.
struct RawScan {
    explicit RawScan(Raw& r)
        : raw(r), city(r.prepare("SELECT CityCode FROM CityMaster WHERE CityCode = ?")),
          weight(r.prepare("SELECT WEIGHT FROM VW_IMF_DETAILS WHERE ORIGIN = ? AND CONSIGNMENTNO = ? LIMIT 1")),
          onManifest(r.prepare("SELECT COUNT(*) FROM Run_LocalManifest WHERE ConsignmentNo = ? AND Origin = ? "
                               "AND ManifestDate = ?")),
          highest(r.prepare("SELECT MAX(SerialNo) FROM Run_LocalManifest WHERE ManifestDate = ? AND BranchCode = ?")),
          lock(r.prepare("INSERT INTO Run_LocalManifestLock (LockName, Taken) VALUES (?, 1) ON CONFLICT (LockName) "
                         "DO UPDATE SET Taken = Run_LocalManifestLock.Taken + 1")),
          insert(r.prepare("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, SerialNo, "
                           "Weight, Remarks, MachineId, CreateUser, CreateDate, DOC_STATUS) VALUES (?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?)")),
          count(r.prepare("SELECT COUNT(*) FROM Run_LocalManifest WHERE ManifestDate = ? AND BranchCode = ?")),
          grid(r.prepare("SELECT SerialNo, Origin, ConsignmentNo, BranchCode, Weight, Remarks, DOC_STATUS FROM "
                         "Run_LocalManifest WHERE ManifestDate = ? AND BranchCode = ? AND MachineId = ? "
                         "ORDER BY SerialNo DESC LIMIT ?")) {}

    void scan(long long number) {
        const std::string day = "2025-01-31", origin = "ABC", branch = "B01";
        raw.run(city, origin);
        raw.run(weight, origin, number);
        if (raw.run(onManifest, number, origin, day) != 0)
            throw std::logic_error("a fresh consignment was refused");
        raw.run(highest, day, branch);
        raw.exec("BEGIN IMMEDIATE");
        raw.run(lock, std::string("LMF 2025-01-31"));
        if (raw.run(onManifest, number, origin, day) != 0)
            throw std::logic_error("a fresh consignment was refused when stored");
        const long long serial = raw.run(highest, day, branch) + 1;
        raw.run(insert, day, origin, number, branch, serial, 0.25, "", "PC-C", "OPER", "2025-01-31 10:00:00", "Normal");
        raw.exec("COMMIT");
        raw.run(count, day, branch);
        raw.run(grid, day, branch, "PC-C", 20);
    }

    Raw& raw;
    sqlite3_stmt *city, *weight, *onManifest, *highest, *lock, *insert, *count, *grid;
};

double perScanMicros(Clock::duration elapsed, int scans) {
    return std::chrono::duration<double, std::micro>(elapsed).count() / scans;
}

} // namespace

int main(int argc, char** argv) {
    int lines = 100000, scans = 2000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--lines"))
            lines = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--scans"))
            scans = std::atoi(argv[i + 1]);
    }
    const fs::path folder = fs::temp_directory_path() / ("local-manifest-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    try {
        db::ServerSettings settings;
        settings.engine = db::Engine::Sqlite;
        settings.dataDir = folder;
        server::createStationDatabase(settings, settings.adminDatabase, server::DatabaseKind::Admin);
        server::createStationDatabase(settings, kMonth, server::DatabaseKind::Monthly);
        {
            Raw raw(folder / (std::string(kMonth) + ".db"));
            fillMonth(raw, lines);
        }
        auto month = db::Connection::open(settings, kMonth, std::chrono::seconds(30));
        const Clock::time_point layerStart = Clock::now();
        for (int i = 0; i < scans; ++i)
            scanThroughLayer(*month, kFirstScanned + i);
        const Clock::duration layer = Clock::now() - layerStart;
        month.reset();

        Raw raw(folder / (std::string(kMonth) + ".db"));
        RawScan rawScan(raw);
        const Clock::time_point rawStart = Clock::now();
        for (int i = 0; i < scans; ++i)
            rawScan.scan(kFirstScanned + scans + i);
        const Clock::duration engine = Clock::now() - rawStart;

        std::printf("local manifest scans: %d on a month of %d local manifest lines (SQLite)\n", scans, lines);
        std::printf("  through the database layer: %9.1f us per scan\n", perScanMicros(layer, scans));
        std::printf("  through the raw engine API: %9.1f us per scan\n", perScanMicros(engine, scans));
        std::printf("  ratio layer / raw:          %9.2f\n", double(layer.count()) / double(engine.count()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "local_manifest_scan_bench: %s\n", e.what());
        fs::remove_all(folder);
        return 1;
    }
    fs::remove_all(folder);
    return 0;
}
