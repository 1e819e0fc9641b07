// Times the work of one scan on the scanner run sheet screen (the code
// checks, the local manifest, delivered and same-day look-ups, the booking
// and the incoming manifest, then the stored pending line) for 2 000 scans on
// a month already holding 200 000 run sheet lines, through the database
// layer and through SQLite's own API with the same statements, and prints
// the cost per scan of each and their ratio.
//
//   scanner_scan_bench [--lines N] [--scans M]     (SQLite, in a scratch folder)

#include "platform/db/connection.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/pending_lines.h"
#include "runsheet/entry/scan_checks.h"
#include "runsheet/entry/scan_statements.h"

#include "raw_sqlite.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
using bench::Raw;
namespace st = runsheet::statements;
using bench::Clock;

constexpr const char* kMonth = "ZNPBENCH";
const db::DateTime kDay = db::DateTime::dateTime(2025, 1, 31, 10, 0, 0);
constexpr long long kFirstScanned = 90000000;

const char* kOrigins[] = {"ZNP", "BLR", "MAA", "DEL"};

// A month of run sheets: `lines` saved lines over January, a booking for
// every tenth, an incoming manifest line for every fifth, and the local
// manifest lines of the day's scans.
void fillMonth(Raw& raw, int lines, int scans) {
    raw.exec("BEGIN");
    sqlite3_stmt* line = raw.prepare(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, GroupNo, "
        "SerialNo, DeliveryStatus, ReasonCode, RCode, LoadDetails, RunsheetMode, RunsheetPrintStatus, MachineId, "
        "Weight, NoOfPcs) VALUES (?, ?, 'AR1', 'RAMU', ?, ?, ?, ?, 'D', ?, 'TD', 1, 'Scanner', 1, 'PC-A', 0.25, 1)");
    sqlite3_stmt* booking = raw.prepare(
        "INSERT INTO Invoice (ConsignmentNo, ToAddress1, MOBILE_No, Weight, CancelStatus, BookingMode) "
        "VALUES (?, 'SHAH TRADERS', '9876543210', 1.5, 0, 'Computer')");
    sqlite3_stmt* manifest = raw.prepare(
        "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Origin, ConsignmentNo, SerialNo, Weight, NOOFPCS, "
        "Destination) VALUES (?, ?, ?, ?, ?, 2.5, 2, 'ZNP')");
    sqlite3_stmt* local = raw.prepare(
        "INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES ('2025-01-31', 'ZNP', ?)");
    char date[16];
    for (int i = 0; i < lines; ++i) {
        std::snprintf(date, sizeof date, "2025-01-%02d", 1 + i % 30);
        const long long number = 10000000LL + i;
        const char* origin = kOrigins[i % 4];
        raw.run(line, 4000 + i / 40, std::string(date), origin, number, 1 + i % 40, 1 + i % 40,
                i % 3 == 0 ? "DE" : "NC");
        if (i % 10 == 0)
            raw.run(booking, number);
        if (i % 5 == 0)
            raw.run(manifest, std::string(date), 1 + i / 100, origin, number, 1 + i % 100);
    }
    for (int i = 0; i < 2 * scans; ++i)
        raw.run(local, kFirstScanned + i);
    raw.exec("COMMIT");
}

std::string code(long long number) { return "ZNP" + std::to_string(number); }

// One scan through the layer, as the screen runs it (this and the raw scan
// are kept out of line, so a profiler tells the two apart).
[[gnu::noinline]] void scanThroughLayer(db::Connection& month, long long number, int serial) {
    const std::string scanned = code(number);
    const runsheet::CheckedCode checked = runsheet::CheckConsignmentCode(scanned, runsheet::kScannerCodeRules);
    std::vector<db::Connection::Statement> reads{runsheet::BookingLookup(checked.consignmentNo),
                                                 runsheet::ManifestLineLookup(scanned, checked.consignmentNo)};
    for (db::Connection::Statement& check : runsheet::ConsignmentChecks(checked, kDay, true))
        reads.push_back(std::move(check));
    std::vector<db::Recordset> answers = month.send(reads);
    if (runsheet::RefusalOf(checked, std::span(answers).subspan(2), true, runsheet::SameDayRule::Scanner))
        throw std::logic_error("a fresh consignment was refused");
    runsheet::BookingOf(answers[0]);
    runsheet::ManifestLineOf(answers[1]);
    runsheet::NewPendingLine line;
    line.area = "AR1";
    line.serial = serial;
    line.user = "RAVI";
    line.version = "1.0.27";
    line.values.origin = checked.origin;
    line.values.consignmentNo = checked.consignmentNo;
    line.values.staff = "RAMU";
    line.values.weight = db::Decimal(250, 3);
    line.values.deliveryType = "TD";
    line.values.entryTime = "10:00:00:000";
    line.values.stamp = kDay;
    if (runsheet::StoreAcceptedLine(month, checked, true, {"PC-B", "Scanner", kDay}, line))
        throw std::logic_error("a fresh consignment was refused when stored");
}

// The same statements, prepared once, through SQLite itself: the reads,
// then the transaction that the insert locks, its checks after it.
struct RawScan {
    explicit RawScan(Raw& r)
        : raw(r), local(r.prepare(st::kOnLocalManifest)), delivered(r.prepare(st::kDelivered)),
          sameDay(r.prepare(st::kLinesOfDay)), booking(r.prepare(st::kBooking)),
          manifest(r.prepare(st::kManifestLine)), begin(r.prepare("BEGIN")), lock(r.prepare("SELECT ?")),
          insert(r.prepare(st::kInsertFirstLineOfDayOnLocalManifest)), commit(r.prepare("COMMIT")) {}

    [[gnu::noinline]] void scan(long long number, int serial) {
        const std::string scanned = code(number);
        const runsheet::CheckedCode checked = runsheet::CheckConsignmentCode(scanned, runsheet::kScannerCodeRules);
        const std::string day = "2025-01-31";
        auto checks = [&] {
            const bool onLocal = raw.run(local, checked.consignmentNo, checked.origin, day) != 0;
            const bool isDelivered = raw.run(delivered, checked.consignmentNo, checked.origin) != 0;
            const bool onSheet = raw.run(sameDay, checked.consignmentNo, checked.origin, day) != 0;
            return !onLocal || isDelivered || onSheet;
        };
        if (checks())
            throw std::logic_error("a fresh consignment was refused");
        raw.run(booking, checked.consignmentNo, st::kComputerBooking);
        raw.run(manifest, scanned, checked.consignmentNo);
        raw.run(begin);
        raw.run(lock, -1);
        raw.run(lock, checked.consignmentNo);
        if (raw.run(insert, day, "AR1", "RAMU", checked.origin, checked.consignmentNo, serial, serial, 1, "Scanner", "",
                    "10:00:00:000", "RAVI", "2025-01-31 10:00:00", "PC-C", 0.25, "", "", 0, 0.0, "1.0.27", 1, "TD",
                    "", "", "", nullptr, checked.consignmentNo, checked.origin, day, checked.consignmentNo,
                    checked.origin, checked.consignmentNo, checked.origin, day) != 1)
            throw std::logic_error("a fresh consignment was refused when stored");
        checks();
        raw.run(commit);
    }

    Raw& raw;
    sqlite3_stmt *local, *delivered, *sameDay, *booking, *manifest, *begin, *lock, *insert, *commit;
};


} // namespace

int main(int argc, char** argv) {
    const bench::ScanSizes sizes = bench::ParseScanSizes(argc, argv);
    return bench::RunBenchmark("scanner_scan_bench", [&] {
        // A station each, filled alike; their scans alternate in rounds, so
        // both meet the same load on the disk and the processor.
        bench::ScratchStation layerStation("scanner-scan-bench-layer", kMonth);
        bench::ScratchStation rawStation("scanner-scan-bench-raw", kMonth);
        for (const bench::ScratchStation* station : {&layerStation, &rawStation}) {
            Raw raw(station->monthFile());
            fillMonth(raw, sizes.lines, sizes.scans);
        }
        auto month = layerStation.openMonth();
        Raw raw(rawStation.monthFile());
        RawScan rawScan(raw);
        constexpr int kRound = 100;
        Clock::duration layer{}, engine{};
        for (int first = 0; first < sizes.scans; first += kRound) {
            const int count = std::min(kRound, sizes.scans - first);
            layer += bench::TimeEach(count, [&](int i) {
                scanThroughLayer(*month, kFirstScanned + first + i, first + i + 1);
            });
            engine += bench::TimeEach(count, [&](int i) { rawScan.scan(kFirstScanned + first + i, first + i + 1); });
        }
        bench::PrintScanCosts("scanner scans", sizes, layer, engine);
    });
}
