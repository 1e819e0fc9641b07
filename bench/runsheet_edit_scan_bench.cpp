// Times one scan in the scanner add frame of the saved run sheet edit screen
// (the code typed and Enter: the scan lock, the local manifest and same-day
// tests, the next serial and group, the line and the header's count, then the
// run sheet's lines read again and counted) for 300 scans onto a run sheet of
// 100 lines in a month already holding 200 000 run sheet lines, through the
// screen and through SQLite's own API with the same statements, and prints
// the cost per scan of each and their ratio.
//
//   runsheet_edit_scan_bench [--lines N] [--scans M]     (SQLite, in a scratch folder)

#include "raw_sqlite.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "runsheet/entry/scan_statements.h"
#include "runsheet/maintenance/frm_runsheet_edit.h"
#include "runsheet/maintenance/saved_runsheet_statements.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::Raw;
namespace saved = runsheet::saved_statements;

constexpr const char* kMonth = "ZNPJAN25";
constexpr const char* kServerNow = "2025-01-31 10:00:00";
constexpr long long kRunsheet = 9001;
constexpr long long kRawRunsheet = 9002;
constexpr int kRunsheetLines = 100;
constexpr long long kFirstScanned = 90000000;
// The two tests of a scan, as the layer runs them.
constexpr const char* kInLocalManifest =
    "SELECT COUNT(*) FROM Run_LocalManifest WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?";
constexpr const char* kOnDay =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetDate = ?";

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
        : raw(r), local(r.prepare(kInLocalManifest)),
          onDay(r.prepare(kOnDay)), next(r.prepare(saved::kNextNumbers)), insert(r.prepare(saved::kInsert)),
          count(r.prepare(saved::kCountBy)), lines(r.prepare(saved::kLines)), total(r.prepare(saved::kCount)) {}

    // Each statement's rows are read as text, as the screen's grid reads them.
    void scan(long long number) {
        const std::string day = "2025-01-31";
        raw.exec("BEGIN IMMEDIATE");
        if (raw.read(local, number, "ZNP", day) == 0 || raw.read(onDay, number, "ZNP", day) != 0)
            throw std::logic_error("a fresh consignment was refused");
        const long long serial = raw.read(next, kRawRunsheet, day);
        raw.read(insert, kRawRunsheet, day, "AR1", "RAMU", "ZNP", number, nullptr, nullptr, nullptr, serial, serial, 1,
                "Scanner", "10:00:00", "RAVI", "PC-B", 0.25, "1.0.27", nullptr, nullptr);
        raw.read(count, 1, "RAVI", kRawRunsheet, day);
        raw.exec("COMMIT");
        raw.read(lines, kRawRunsheet, day);
        raw.read(total, kRawRunsheet, day);
    }

    Raw& raw;
    sqlite3_stmt *local, *onDay, *next, *insert, *count, *lines, *total;
};

} // namespace

int main(int argc, char** argv) {
    int lines = 200000, scans = 300;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}, {"--scans", &scans}});
    return bench::RunBenchmark("runsheet_edit_scan_bench", [&] {
        const bench::ScratchStation station("runsheet-edit-scan-bench", kMonth);
        {
            Raw raw(station.monthFile(), kServerNow);
            fillMonth(raw, lines, scans);
        }
        Clock::duration layer{};
        {
            common::gMainConnection = station.openMonth();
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
            layer = bench::Time([&] {
                for (int i = 0; i < scans; ++i) {
                    driver.type("ZNP" + std::to_string(kFirstScanned + i));
                    driver.press(ui::key::Return);
                }
            });
            if (screen.dgdRunsheet.rowCount() != kRunsheetLines + scans)
                throw std::logic_error("a scan was not added");
            screen.unload();
            common::ResetSharedState();
        }

        Raw raw(station.monthFile(), kServerNow);
        RawScan rawScan(raw);
        const Clock::duration engine = bench::TimeEach(scans, [&](int i) { rawScan.scan(kFirstScanned + scans + i); });

        std::printf("run sheet edit scans: %d onto a run sheet of %d lines, month of %d lines (SQLite)\n", scans,
                    kRunsheetLines, lines);
        bench::PrintCosts({"through the screen:", "scan", "ratio screen / raw:"}, scans, layer, engine);
    });
}
