// Times, on a month of 200 000 run sheet lines that carry laser and
// pre-printed numbers, through the screens' own code and through SQLite's
// own API with the same statements, printing the cost of each and their
// ratio:
// - the check of a barcode DRS number typed on the pre-printed print screen
//   (the number on any line, the branch's live series, this PC's current
//   number and its series);
// - the checks of one page on the barcode scanning screen (who carries the
//   scanned number, and the page's first line for its first consignment).
//
//   drs_number_check_bench [--lines N] [--checks M]     (SQLite, in a scratch folder)

#include "platform/db/connection.h"
#include "runsheet/entry/barcode_drs_number.h"
#include "runsheet/preprint/page_numbers.h"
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
constexpr long long kCurrent = 7100000;  // this PC's last sheet

// The text collation of the station's columns: ASCII case and trailing
// blanks do not count.
int compareText(void*, int lenA, const void* a, int lenB, const void* b) {
    auto* pa = static_cast<const unsigned char*>(a);
    auto* pb = static_cast<const unsigned char*>(b);
    while (lenA > 0 && pa[lenA - 1] == ' ') --lenA;
    while (lenB > 0 && pb[lenB - 1] == ' ') --lenB;
    for (int i = 0; i < std::min(lenA, lenB); ++i)
        if (std::tolower(pa[i]) != std::tolower(pb[i])) return std::tolower(pa[i]) < std::tolower(pb[i]) ? -1 : 1;
    return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
}

class Raw {
public:
    Raw(const fs::path& file, const fs::path& admin, const std::string& adminSchema) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
        sqlite3_create_collation_v2(db_, "DESPATCHLY_CI", SQLITE_UTF8, nullptr, compareText, nullptr);
        exec(("ATTACH DATABASE '" + admin.string() + "' AS " + adminSchema).c_str());
    }
    ~Raw() {
        for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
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
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        statements_.push_back(s);
        return s;
    }
    // Binds, steps to the first row and gives its first two columns as
    // whole numbers; false when there is no row.
    template <class... A>
    bool first(sqlite3_stmt* s, long long& a, long long& b, const A&... values) {
        int i = 0;
        (bind(s, ++i, values), ...);
        const int rc = sqlite3_step(s);
        const bool found = rc == SQLITE_ROW;
        if (found) {
            a = sqlite3_column_int64(s, 0);
            b = sqlite3_column_count(s) > 1 ? sqlite3_column_int64(s, 1) : 0;
        } else if (rc != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
        sqlite3_reset(s);
        return found;
    }
    template <class... A>
    void run(sqlite3_stmt* s, const A&... values) {
        long long a = 0, b = 0;
        first(s, a, b, values...);
    }

private:
    static void bind(sqlite3_stmt* s, int i, long long v) { sqlite3_bind_int64(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, int v) { sqlite3_bind_int64(s, i, v); }
    static void bind(sqlite3_stmt* s, int i, const char* v) { sqlite3_bind_text(s, i, v, -1, SQLITE_TRANSIENT); }

    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// A month of run sheets, 40 lines each over January: odd run sheets laser
// printed (run sheet x 100 + page), even ones on pre-printed sheets below
// this PC's current number.
void fillMonth(Raw& raw, int lines) {
    raw.exec("BEGIN");
    sqlite3_stmt* line = raw.prepare(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
        "RunsheetMode, RunsheetPrintStatus, MachineId, PageNo, Bar_RSNo) "
        "VALUES (?, ?, 'AR1', 'ZNP', ?, ?, 'Scanner', 1, 'PC-A', ?, ?)");
    char date[16];
    for (int i = 0; i < lines; ++i) {
        const long long runsheet = 4000 + i / 40, serial = 1 + i % 40, page = (serial - 1) / 18 + 1;
        std::snprintf(date, sizeof date, "2025-01-%02d", 1 + (i / 40) % 30);
        const long long number = runsheet % 2 ? runsheet * 100 + page : kCurrent - lines + i / 18;
        raw.run(line, runsheet, static_cast<const char*>(date), 10000000LL + i, serial, page, number);
    }
    raw.exec("INSERT INTO BAR_DRSNO_MASTER (SYSTEM_ID, DRSNO) VALUES ('PC-B', 7100000)");
    raw.exec("COMMIT");
}

// The same statements the check runs, prepared once.
struct RawCheck {
    RawCheck(Raw& r, const std::string& admin)
        : used(r.prepare("SELECT 1 FROM RunsheetDetails WHERE Bar_RSNo = ? LIMIT 1")),
          live(r.prepare("SELECT DRSStartNo, DRSEndNo FROM " + admin +
                         ".tbl_Bar_RSNo_Master WHERE BRANCH = ? AND OBSOLETE IS NULL AND DRSStartNo <= ? "
                         "AND DRSEndNo >= ? ORDER BY SeriesId LIMIT 1")),
          current(r.prepare("SELECT DRSNO FROM BAR_DRSNO_MASTER WHERE SYSTEM_ID = ?")),
          any(r.prepare("SELECT DRSStartNo, DRSEndNo FROM " + admin +
                        ".tbl_Bar_RSNo_Master WHERE BRANCH = ? AND DRSStartNo <= ? AND DRSEndNo >= ? "
                        "ORDER BY SeriesId LIMIT 1")),
          raw(r) {}

    bool accepted(long long n) {
        long long a = 0, b = 0;
        if (raw.first(used, a, b, n)) return false;
        if (!raw.first(live, a, b, "ZNP", n, n)) return false;
        long long mine = 0;
        if (!raw.first(current, mine, b, "PC-B")) return true;
        if (n == mine + 1) return true;
        long long start = 0, end = 0;
        if (!raw.first(any, start, end, "ZNP", mine, mine)) return false;
        return mine == end && n == a;
    }

    sqlite3_stmt *used, *live, *current, *any;
    Raw& raw;
};

// The page checks' statements, prepared once.
struct RawPageCheck {
    explicit RawPageCheck(Raw& r)
        : holders(r.prepare("SELECT COUNT(*), MAX(CASE WHEN RunsheetNo = ? AND RunsheetDate = ? THEN 0 ELSE 1 END) "
                            "FROM RunsheetDetails WHERE Bar_RSNo = ?")),
          first(r.prepare("SELECT Origin, ConsignmentNo, Bar_RSNo FROM RunsheetDetails WHERE RunsheetNo = ? "
                          "AND RunsheetDate = ? AND PageNo = ? ORDER BY SerialNo, LineId LIMIT 1")),
          raw(r) {}

    // True when nobody else carries the number and the page has a line.
    bool page(long long runsheet, const char* date, long long number, long long pageNo) {
        long long count = 0, other = 0, a = 0, b = 0;
        raw.first(holders, count, other, runsheet, date, number);
        return (count == 0 || other == 0) && raw.first(first, a, b, runsheet, date, pageNo);
    }

    sqlite3_stmt *holders, *first;
    Raw& raw;
};

double perCheckMicros(Clock::duration elapsed, int checks) {
    return std::chrono::duration<double, std::micro>(elapsed).count() / checks;
}

} // namespace

int main(int argc, char** argv) {
    int lines = 200000, checks = 20000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--lines")) lines = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--checks")) checks = std::atoi(argv[i + 1]);
    }
    const fs::path folder = fs::temp_directory_path() / ("drs-number-check-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    try {
        db::ServerSettings settings;
        settings.engine = db::Engine::Sqlite;
        settings.dataDir = folder;
        server::createStationDatabase(settings, settings.adminDatabase, server::DatabaseKind::Admin);
        server::createStationDatabase(settings, kMonth, server::DatabaseKind::Monthly);
        {
            auto admin = db::Connection::open(settings, settings.adminDatabase, std::chrono::seconds(30));
            for (const char* branch : {"BLR", "MAA", "ZNP"})
                admin->execute("INSERT INTO tbl_Bar_RSNo_Master (BRANCH, DRSStartNo, DRSEndNo) VALUES (?, ?, ?)",
                               {std::string(branch), 7000000LL, 7200000LL});
        }
        const fs::path adminFile = folder / (settings.adminDatabase + ".db");
        const std::string adminSchema = db::schemaNameOf(settings.adminDatabase);
        {
            Raw raw(folder / (std::string(kMonth) + ".db"), adminFile, adminSchema);
            fillMonth(raw, lines);
        }
        // Half the numbers are this PC's next sheet, half a later one it
        // may not take.
        auto typed = [](int i) { return kCurrent + 1 + (i % 2) * 5; };
        std::unique_ptr<db::Connection> month = db::Connection::open(settings, kMonth, std::chrono::seconds(30));
        int layerAccepted = 0;
        const Clock::time_point layerStart = Clock::now();
        for (int i = 0; i < checks; ++i)
            layerAccepted += runsheet::CheckBarcodeDrsNo(*month, typed(i), "ZNP", "PC-B") ==
                             runsheet::BarcodeDrsVerdict::Accepted;
        const Clock::duration layer = Clock::now() - layerStart;
        month.reset();

        Raw raw(folder / (std::string(kMonth) + ".db"), adminFile, adminSchema);
        RawCheck rawCheck(raw, adminSchema);
        int rawAccepted = 0;
        const Clock::time_point rawStart = Clock::now();
        for (int i = 0; i < checks; ++i) rawAccepted += rawCheck.accepted(typed(i));
        const Clock::duration engine = Clock::now() - rawStart;
        if (layerAccepted != rawAccepted || layerAccepted != (checks + 1) / 2)
            throw std::logic_error("the two checks disagree");

        std::printf("barcode DRS number checks: %d on a month of %d run sheet lines (SQLite)\n", checks, lines);
        std::printf("  through the screen's check:  %9.1f us per check\n", perCheckMicros(layer, checks));
        std::printf("  through the raw engine API:  %9.1f us per check\n", perCheckMicros(engine, checks));
        std::printf("  ratio check / raw:           %9.2f\n", double(layer.count()) / double(engine.count()));

        // Pages of run sheet 4000 + i % 100 of 1 January (page 1 or 2), each
        // with a number nobody carries.
        auto pageOf = [](int i) {
            return runsheet::PrintedRunsheet{4000 + (i % 100) * 30, db::DateTime::date(2025, 1, 1)};
        };
        month = db::Connection::open(settings, kMonth, std::chrono::seconds(30));
        int layerPages = 0;
        const Clock::time_point pageStart = Clock::now();
        for (int i = 0; i < checks; ++i) {
            const runsheet::PrintedRunsheet shown = pageOf(i);
            layerPages += runsheet::HolderOfDrsNo(*month, 9000000 + i, shown) != runsheet::DrsNoHolder::Another &&
                          runsheet::FirstLineOfPage(*month, shown, 1 + i % 2).has_value();
        }
        const Clock::duration pageLayer = Clock::now() - pageStart;
        month.reset();
        RawPageCheck rawPage(raw);
        int rawPages = 0;
        const Clock::time_point rawPageStart = Clock::now();
        for (int i = 0; i < checks; ++i)
            rawPages += rawPage.page(pageOf(i).number, "2025-01-01", 9000000 + i, 1 + i % 2);
        const Clock::duration pageEngine = Clock::now() - rawPageStart;
        if (layerPages != rawPages || layerPages != checks) throw std::logic_error("the page checks disagree");
        std::printf("page checks of the barcode scanning screen: %d on the same month\n", checks);
        std::printf("  through the screen's checks: %9.1f us per page\n", perCheckMicros(pageLayer, checks));
        std::printf("  through the raw engine API:  %9.1f us per page\n", perCheckMicros(pageEngine, checks));
        std::printf("  ratio checks / raw:          %9.2f\n", double(pageLayer.count()) / double(pageEngine.count()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drs_number_check_bench: %s\n", e.what());
        fs::remove_all(folder);
        return 1;
    }
    fs::remove_all(folder);
    return 0;
}
