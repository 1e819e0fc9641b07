// Times the work of one local manifest scan (the station code, the incoming
// weight, the duplicate test, the next serial, the stored line under the
// date's lock, the day's total and the grid's latest 20 lines) for 2 000
// scans on a month already holding 100 000 local manifest lines, through the
// database layer and through SQLite's own API with the same statements, and
// prints the cost per scan of each and their ratio.
//
//   local_manifest_scan_bench [--lines N] [--scans M]     (SQLite, in a scratch folder)

#include "raw_sqlite.h"

#include "local/local_manifest_lines.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::Raw;

constexpr const char* kMonth = "ZNPBENCH";
const db::DateTime kDay = db::DateTime::date(2025, 1, 31);
const db::DateTime kNow = db::DateTime::dateTime(2025, 1, 31, 10, 0, 0);
constexpr long long kFirstScanned = 90000000;
const char* kBranches[] = {"B01", "B02", "B03", "B04", "B05"};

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
        raw.first(city, origin);
        raw.first(weight, origin, number);
        if (raw.first(onManifest, number, origin, day) != 0)
            throw std::logic_error("a fresh consignment was refused");
        raw.first(highest, day, branch);
        raw.exec("BEGIN IMMEDIATE");
        raw.first(lock, std::string("LMF 2025-01-31"));
        if (raw.first(onManifest, number, origin, day) != 0)
            throw std::logic_error("a fresh consignment was refused when stored");
        const long long serial = raw.first(highest, day, branch) + 1;
        raw.first(insert, day, origin, number, branch, serial, 0.25, "", "PC-C", "OPER", "2025-01-31 10:00:00",
                  "Normal");
        raw.exec("COMMIT");
        raw.first(count, day, branch);
        raw.first(grid, day, branch, "PC-C", 20);
    }

    Raw& raw;
    sqlite3_stmt *city, *weight, *onManifest, *highest, *lock, *insert, *count, *grid;
};

} // namespace

int main(int argc, char** argv) {
    int lines = 100000, scans = 2000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}, {"--scans", &scans}});
    return bench::RunBenchmark("local_manifest_scan_bench", [&] {
        const bench::ScratchStation station("local-manifest-bench", kMonth);
        {
            Raw raw(station.monthFile());
            fillMonth(raw, lines);
        }
        auto month = station.openMonth();
        const Clock::duration layer =
            bench::TimeEach(scans, [&](int i) { scanThroughLayer(*month, kFirstScanned + i); });
        month.reset();

        Raw raw(station.monthFile());
        RawScan rawScan(raw);
        const Clock::duration engine = bench::TimeEach(scans, [&](int i) { rawScan.scan(kFirstScanned + scans + i); });

        std::printf("local manifest scans: %d on a month of %d local manifest lines (SQLite)\n", scans, lines);
        bench::PrintCosts({"through the database layer:", "scan", "ratio layer / raw:"}, scans, layer, engine);
    });
}
