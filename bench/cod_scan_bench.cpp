// Times the work of one consignment on the COD run sheet screen (the second
// step's look-ups and checks, the line stored under the scan lock, the run
// sheet numbered and closed) for 500 consignments on a month already holding
// 200 000 run sheet lines, through the database layer and through SQLite's
// own API with the same statements, and prints the cost per consignment of
// each and their ratio.
//
//   cod_scan_bench [--lines N] [--scans M]     (SQLite, in a scratch folder)

#include "cod/cod_scan_checks.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/pending_lines.h"
#include "runsheet/entry/scan_checks.h"
#include "runsheet/entry/scan_statements.h"
#include "runsheet/entry/scanner_save.h"
#include "server/routines/routines.h"

#include "raw_sqlite.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Raw;
namespace st = runsheet::statements;
using bench::Clock;

constexpr const char* kMonth = "ZNPBENCH";
// The month's filled lines stop at 30 January, so the 31st starts with no run sheet line. The raw
// statements use the same day and time, written as text.
const db::DateTime kDay = db::DateTime::dateTime(2025, 1, 31, 10, 0, 0);
// The filled lines are numbered from 1000000000, far below this, so no scanned consignment already
// has a line. The value does not fit in 32 bits, hence the long long.
constexpr long long kFirstScanned = 5000000000;

// A month of saved run sheet lines over January, an incoming parcel line for
// every scanned consignment, the local manifest lines of the day's scans, a
// COD weight area and the run sheet range.
void fillStation(Raw& month, Raw& admin, int lines, int scans) {
    month.exec("BEGIN");
    sqlite3_stmt* fill = month.prepare(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
        "GroupNo, SerialNo, DeliveryStatus, ReasonCode, LoadDetails, RunsheetMode, RunsheetPrintStatus, MachineId, "
        "Weight) SELECT 4000 + i / 40, printf('2025-01-%02d', 1 + i % 30), 'C01', 'COD', "
        "CASE i % 2 WHEN 0 THEN 'COD' ELSE 'ZNP' END, 1000000000 + i, 1, 1 + i % 40, 'D', "
        "CASE i % 3 WHEN 0 THEN 'DE' ELSE 'NC' END, 1, 'COD', 1, 'PC-A', 0.25 FROM n");
    month.run(fill, lines);
    sqlite3_stmt* parcels = month.prepare(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
        "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Origin, ConsignmentNo, SerialNo, Weight, "
        "Destination) SELECT '2025-01-31', 1 + i / 100, 'COD', ? + i, 1 + i % 100, 1.5, 'ZNP' FROM n");
    // Twice the scans are filled because the layer and the raw statements each use up their own
    // half. The first value bound is the row count and the second the first number, in the order
    // of the question marks.
    month.run(parcels, 2 * scans, kFirstScanned);
    sqlite3_stmt* local = month.prepare(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
        "INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, Remarks) "
        "SELECT '2025-01-31', 'COD', ? + i, 'ZNP', 'COD' FROM n");
    // Each scan needs its local manifest line as well, since the raw check refuses a consignment
    // that has none.
    month.run(local, 2 * scans, kFirstScanned);
    month.exec("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
               "VALUES ('C01', 'COD ZONE', 'ZNP', 6, 1)");
    // Without this row the weight area look-up finds nothing for C01, and both ways of running a
    // consignment throw.
    month.exec("INSERT INTO tbl_IMF_Weight_Update_Area VALUES ('ZNP', 'C01', 1)");
    month.exec("COMMIT");
    // The range is in the admin file, a separate database, so it is written through its own
    // connection after the month's commit.
    admin.exec("INSERT INTO RunsheetNoMaster (RunsheetStartNo, RunsheetEndno) VALUES (100001, 999999)");
}

// Both ways of running a consignment build and check the code here, so this cost is in both times.
runsheet::CheckedCode codeOf(long long number) {
    return runsheet::CheckConsignmentCode("COD" + std::to_string(number), runsheet::kScannerPartyCodeRules);
}

// One consignment through the layer, as the screen runs it.
void consignmentThroughLayer(db::Connection& month, db::Connection& admin, long long number) {
    const runsheet::CheckedCode code = codeOf(number);
    const cod::CodScanLookup lookup = cod::LookUpCodScan(month, code, "C01", kDay, true, 1);
    // A refused consignment would skip the store and the numbering and make the time too short, so
    // it ends the run.
    if (lookup.refusal || !lookup.weightArea)
        throw std::logic_error("a fresh consignment was refused");
    runsheet::NewPendingLine line;
    line.area = "C01";
    // Serial and group stay at 1 because each consignment is stored and saved as a run sheet of
    // its own before the next one comes.
    line.serial = 1;
    line.groupNo = 1;
    line.user = "RAVI";
    line.version = "1.0.27";
    line.branch = "ZNP";
    line.values.origin = code.origin;
    line.values.consignmentNo = code.consignmentNo;
    line.values.staff = "COD";
    line.values.weight = lookup.manifestWeight;
    line.values.consignee = "RAVI";
    // 150000 with two decimals is 1500.00, the amount the raw insert binds as 1500.0.
    line.values.cod = db::Decimal(150000, 2);
    line.values.entryTime = "10:00:00:000";
    line.values.stamp = kDay;
    // The store and the save below must name the same owner, or the save would not look for the
    // line just stored. The raw statements use PC-C, which keeps the two sets of lines apart.
    const runsheet::PendingOwner owner{"PC-B", "COD", kDay};
    if (runsheet::StoreAcceptedLine(month, code, true, owner, line, cod::CodDayRule(1)))
        throw std::logic_error("a fresh consignment was refused when stored");
    runsheet::ScannerSaveRequest request;
    request.owner = owner;
    request.contactName = "ZNP";
    request.contactNo = "9840012345";
    request.vehicleType = "BIKE";
    request.user = "RAVI";
    request.created = kDay;
    // The save has to succeed for the numbering and closing to be part of the measured time.
    if (runsheet::SaveScannerRunsheet(month, admin, request).outcome != runsheet::ScannerSaveResult::Outcome::Saved)
        throw std::logic_error("a stored line was not saved");
}

// The same statements, prepared once, through SQLite itself: the look-ups,
// the store under the scan lock, then the numbering and the header.
struct RawConsignment {
    // The statements are prepared here, outside the timed rounds. Those on adm tables need the
    // admin file attached under that name first, or SQLite cannot prepare them. In the weight
    // query, Kind sorts Run_HOTCManifest lines ahead of Run_Manifest lines, whatever their dates.
    explicit RawConsignment(Raw& r)
        : raw(r), weightArea(r.prepare("SELECT 1 FROM tbl_IMF_Weight_Update_Area WHERE AreaCode = ? "
                                       "AND Wgt_Status = 1 LIMIT 1")),
          weight(r.prepare("SELECT Weight FROM (SELECT Weight, 0 AS Kind, ManifestDate, ManifestNo, SerialNo "
                           "FROM Run_HOTCManifest WHERE ConsignmentNo = ? AND Origin = ? UNION ALL "
                           "SELECT Weight, 1 AS Kind, ManifestDate, ManifestNo, SerialNo FROM Run_Manifest "
                           "WHERE ConsignmentNo = ? AND Origin = ?) AS lines "
                           "ORDER BY Kind, ManifestDate, ManifestNo, SerialNo LIMIT 1")),
          local(r.prepare(st::kOnLocalManifest)), delivered(r.prepare(st::kDelivered)),
          sameDay(r.prepare(st::kLinesOfDay)),
          insert(r.prepare(st::kInsertPendingLine)),
          first(r.prepare("SELECT AreaCode, StaffCode, LoadDetails FROM RunsheetDetails WHERE MachineId = ? "
                          "AND RunsheetMode = ? AND RunsheetDate = ? AND RunsheetPrintStatus = 0 "
                          "ORDER BY SerialNo LIMIT 1")),
          range(r.prepare("SELECT RunsheetStartNo, RunsheetEndno FROM adm.RunsheetNoMaster LIMIT 1")),
          area(r.prepare("SELECT BranchCode FROM Run_AreaMaster WHERE AreaCode = ?")),
          count(r.prepare("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = ? AND RunsheetNo = 0 "
                          "AND RunsheetPrintStatus = 0 AND RunsheetDate = ? AND RunsheetMode = ?")),
          take(r.prepare("UPDATE adm.RunsheetNoCounter SET LastRunsheetNo = LastRunsheetNo + 1 "
                         "WHERE CounterId = 1 RETURNING LastRunsheetNo")),
          header(r.prepare("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
                           "DocumentsCount, LoadDetails, BranchCode, CreateUser, CreateDate, MachineId) "
                           "VALUES (?, ?, 'C01', 'COD', 'COD', 1, 1, 'ZNP', 'RAVI', ?, ?)")),
          number(r.prepare("UPDATE RunsheetDetails SET RunsheetNo = ? WHERE MachineId = ? AND RunsheetNo = 0 "
                           "AND RunsheetPrintStatus = 0 AND RunsheetDate = ? AND RunsheetMode = ?")),
          contact(r.prepare("UPDATE RunsheetMaster SET Contact_Name = 'ZNP', Contact_No = '9840012345', "
                            "Vehicle_Type = 'BIKE' WHERE RunsheetNo = ? AND RunsheetDate = ?")),
          saved(r.prepare("UPDATE RunsheetDetails SET RunsheetPrintStatus = 1 WHERE RunsheetNo = ? "
                          "AND RunsheetDate = ? AND MachineId = ? AND RunsheetPrintStatus = 0")) {
        // The counter must start level with the member next, because the number it returns is not
        // read back but followed by counting along.
        raw.exec("UPDATE adm.RunsheetNoCounter SET LastRunsheetNo = 500000 WHERE CounterId = 1");
    }

    void consignment(long long consignmentNo) {
        const runsheet::CheckedCode code = codeOf(consignmentNo);
        const std::string day = "2025-01-31";
        const std::string machine = "PC-C";
        // A consignment is refused if it has no local manifest line, is already delivered, or
        // already has a line that day. A fresh one passes each test, so all three statements run.
        auto refused = [&] {
            return raw.run(local, code.consignmentNo, code.origin, day) == 0 ||
                   raw.run(delivered, code.consignmentNo, code.origin) != 0 ||
                   raw.run(sameDay, code.consignmentNo, code.origin, day) != 0;
        };
        // The weight query binds number and origin twice, once for each half of its UNION ALL.
        if (raw.run(weightArea, "C01") == 0 ||
            raw.run(weight, code.consignmentNo, code.origin, code.consignmentNo, code.origin) == 0 || refused())
            throw std::logic_error("a fresh consignment was refused");
        // BEGIN IMMEDIATE takes SQLite's write lock at once. The checks are repeated under it, so
        // no other writer can add a line between check and insert.
        raw.exec("BEGIN IMMEDIATE");
        if (refused())
            throw std::logic_error("a fresh consignment was refused when stored");
        raw.run(insert, day, "C01", "COD", code.origin, code.consignmentNo, 1, 1, 1, "COD", "", "10:00:00:000",
                "RAVI", "2025-01-31 10:00:00", machine, 1.5, "", "RAVI", 0, 1500.0, "1.0.27", 1);
        raw.exec("COMMIT");
        // These four reads are run for their cost alone; their results are not used.
        raw.run(first, machine, "COD", day);
        raw.run(range);
        raw.run(area, "C01");
        raw.run(count, machine, day, "COD");
        // The number is taken and committed on its own, before the header exists. A failure after
        // this leaves a gap in the numbers and does not give the same number out twice.
        raw.exec("BEGIN IMMEDIATE");
        raw.run(take);
        raw.exec("COMMIT");
        // Keeps step with the counter: the first consignment gets 500001.
        ++next;
        raw.exec("BEGIN IMMEDIATE");
        raw.run(header, next, day, "2025-01-31 10:00:00", machine);
        // This finds the line by its number 0, machine, day and mode. Earlier lines already carry
        // a number, so only the one just stored matches. It shares a transaction with the header,
        // so neither is kept without the other.
        raw.run(number, next, machine, day, "COD");
        raw.exec("COMMIT");
        raw.exec("BEGIN IMMEDIATE");
        raw.run(contact, next, day);
        // Closing looks the line up by its run sheet number, so it must come after the numbering.
        raw.run(saved, next, day, machine);
        raw.exec("COMMIT");
    }

    // Only a reference is kept and the statements belong to that connection, so it must outlive
    // this object.
    Raw& raw;
    sqlite3_stmt *weightArea, *weight, *local, *delivered, *sameDay, *insert, *first, *range, *area,
        *count, *take, *header, *number, *contact, *saved;
    long long next = 500000;
};

} // namespace

int main(int argc, char** argv) {
    bench::ScanSizes sizes = bench::ParseScanSizes(argc, argv);
    bool scansGiven = false;
    // The 500 applies only when --scans is not among the words of the command line; a size that
    // was given stands.
    for (int i = 1; i < argc; ++i)
        scansGiven = scansGiven || std::string(argv[i]) == "--scans";
    if (!scansGiven)
        sizes.scans = 500;
    return bench::RunBenchmark("cod_scan_bench", [&] {
        server::installRoutines();
        // Both ways of running work on this station's files, so the raw statements meet a month
        // that already holds the layer's saved lines.
        bench::ScratchStation station("cod-scan-bench", kMonth);
        {
            // The block ends both filling connections before the layer opens the same files.
            Raw month(station.monthFile());
            Raw admin(station.adminFile());
            fillStation(month, admin, sizes.lines, sizes.scans);
        }
        auto month = station.openMonth();
        auto admin = station.openAdmin();
        // With 500 scans the layer takes 5000000000 to 5000000499 and the raw statements the next
        // 500. Sharing numbers would get the second run refused, as the lines would already be
        // there.
        const Clock::duration layer =
            bench::TimeEach(sizes.scans, [&](int i) { consignmentThroughLayer(*month, *admin, kFirstScanned + i); });
        // The layer's connections are let go before the raw one opens, so the two do not compete
        // for SQLite's locks.
        month.reset();
        admin.reset();

        Raw raw(station.monthFile());
        // Attaching has to come before the statements are prepared, as several of them name adm
        // tables.
        raw.attach(station.adminFile(), "adm");
        RawConsignment rawConsignment(raw);
        const Clock::duration engine =
            bench::TimeEach(sizes.scans, [&](int i) { rawConsignment.consignment(kFirstScanned + sizes.scans + i); });
        bench::PrintScanCosts("COD consignments (checks, store, numbering)", sizes, layer, engine);
    });
}
