// Times the work of one scan on the scanner manual run sheet screen (the
// consignment's earlier lines weighed, the run sheet's area and staff, its
// next serial number, the stored line, all under the scan lock) for 2 000
// scans on a month already holding 200 000 run sheet lines, through the
// database layer and through SQLite's own API with the same statements, and
// prints the cost per scan of each and their ratio.
//
//   manual_scan_bench [--lines N] [--scans M]     (SQLite, in a scratch folder)

#include "platform/db/connection.h"
#include "runsheet/entry/manual_lines.h"
#include "runsheet/entry/manual_statements.h"
#include "runsheet/entry/scan_statements.h"

#include "raw_sqlite.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Raw;
namespace ms = runsheet::manual_statements;
using bench::Clock;

constexpr const char* kMonth = "ZNPBENCH";
const db::DateTime kDay = db::DateTime::date(2025, 1, 31);
constexpr long long kFirstScanned = 90000000;
constexpr long long kLayerSheet = 9001;
constexpr long long kRawSheet = 9002;

const char* kOrigins[] = {"ZNP", "BLR", "MAA", "DEL"};

// A month of saved run sheets over January, with the areas they name.
void fillMonth(Raw& raw, int lines) {
    raw.exec("BEGIN");
    raw.exec("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
             "VALUES ('MGR', 'MG ROAD', 'ZNP', 1, 1)");
    sqlite3_stmt* line = raw.prepare(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, GroupNo, "
        "SerialNo, DeliveryStatus, ReasonCode, RCode, LoadDetails, RunsheetMode, RunsheetPrintStatus, MachineId, "
        "Weight) VALUES (?, ?, 'MGR', 'RAMU', ?, ?, ?, ?, 'D', ?, ?, 1, 'Manual', 1, 'PC-A', 0.25)");
    char date[16];
    for (int i = 0; i < lines; ++i) {
        std::snprintf(date, sizeof date, "2025-01-%02d", 1 + i % 30);
        const char* reason = i % 3 == 0 ? "DE" : "NC";
        raw.run(line, 4000 + i / 40, std::string(date), kOrigins[i % 4], 10000000LL + i, 1 + i % 40, 1 + i % 40,
                reason, reason);
    }
    raw.exec("COMMIT");
}

runsheet::ManualScanRequest requestFor(long long sheet, long long number) {
    runsheet::ManualScanRequest request;
    request.sheet = {sheet, kDay, "Manual"};
    request.origin = "ZNP";
    request.consignmentNo = number;
    request.area = "MGR";
    request.staff = "RAMU";
    request.weight = db::Decimal(250, 3);
    request.reason = "NC";
    request.branch = "ZNP";
    request.entryTime = "10:00:00";
    request.user = "RAVI";
    request.machine = "PC-B";
    request.version = "1.0.27";
    return request;
}

// The same statements, prepared once, through SQLite itself.
struct RawScan {
    explicit RawScan(Raw& r)
        : raw(r), lines(r.prepare(ms::kConsignmentLines)),
          first(r.prepare(ms::kFirstLineOfNumber)), count(r.prepare(ms::kCountLines)),
          insert(r.prepare(ms::kInsertLine)) {}

    void scan(long long number, int serial) {
        const std::string day = "2025-01-31";
        raw.exec("BEGIN IMMEDIATE");
        if (raw.run(lines, number, "ZNP") != 0)
            throw std::logic_error("a fresh consignment was found");
        raw.run(first, kRawSheet);
        raw.run(count, kRawSheet, day, "Manual");
        raw.run(insert, kRawSheet, day, "MGR", "RAMU", "ZNP", number, serial, serial, 1, "Manual", "10:00:00",
                "RAVI", "PC-C", kRawSheet, "", 0.25, "1.0.27", "NC", "NC", "ZNP");
        raw.exec("COMMIT");
    }

    Raw& raw;
    sqlite3_stmt *lines, *first, *count, *insert;
};


} // namespace

int main(int argc, char** argv) {
    const bench::ScanSizes sizes = bench::ParseScanSizes(argc, argv);
    return bench::RunBenchmark("manual_scan_bench", [&] {
        bench::ScratchStation station("manual-scan-bench", kMonth);
        {
            Raw raw(station.monthFile());
            fillMonth(raw, sizes.lines);
        }
        auto month = station.openMonth();
        const Clock::duration layer = bench::Time([&] {
            for (int i = 0; i < sizes.scans; ++i)
                if (runsheet::ScanManualConsignment(*month, requestFor(kLayerSheet, kFirstScanned + i)).outcome !=
                    runsheet::ManualScan::Outcome::Stored)
                    throw std::logic_error("a fresh consignment was refused");
        });
        month.reset();

        Raw raw(station.monthFile());
        RawScan rawScan(raw);
        const Clock::duration engine =
            bench::TimeEach(sizes.scans, [&](int i) { rawScan.scan(kFirstScanned + sizes.scans + i, i + 1); });
        bench::PrintScanCosts("manual scans", sizes, layer, engine);
    });
}
