// Times the DRS entry of each undelivered consignment (its checks, the write,
// the counts and the reload of the run sheet's grid) on a run sheet of 200
// lines in a month of 200 000 lines, opened through its menu command; then
// the statements one entry makes run bare on the month's connection, and
// prints the ratio.
//
//   drs_entry_bench [--entries N]   (N up to 200; the engine of DESPATCHLY_TEST_DB)

#include "bench_common.h"
#include "closing_station.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "runsheet/closing/frm_drs_entry.h"
#include "shell/menu_commands.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::SecondsSince;
using common::gMainConnection;

// Fills a month, types undelivered consignments into the DRS entry screen on one run sheet, then
// runs the statements of such entries directly on the same connection for a second run sheet of
// the same size and day. Both run sheets are recorded out and in beforehand, so the two halves
// start alike. An entry changes its line, so each half works on lines of its own and takes a new
// one every time. The screen half checks its outcome and throws if an entry was not taken.
constexpr int kLines = 200000;
constexpr int kPerRunsheet = 200;
constexpr long long kClosed = 20000;  // the run sheet of the timed entries
constexpr long long kBare = 20001;    // the run sheet of the bare statements
constexpr std::int64_t kFirstConsignment = 1000000;

using BenchStation = bench::FixtureBench<despatchly::testing::ClosingTest>;

// Gives every line of the month its own number, 200 to a run sheet: 20000 starts at 1000000 and
// 20001 at 1000200. `line` must stay below 200, or the number belongs to the next run sheet.
std::int64_t consignment(long long runsheet, int line) {
    return kFirstConsignment + (runsheet - kClosed) * kPerRunsheet + line;
}

// Run sheets of 200 lines, the first two on the server's day, the rest over
// the month before it.
void fill(BenchStation& station) {
    db::Connection& month = *gMainConnection;
    db::Transaction transaction(month);
    for (int r = 0; r < kLines / kPerRunsheet; ++r) {
        const long long runsheet = kClosed + r;
        // 200 000 lines make 1000 run sheets. From the third on the day is 1 + r % 28, so r = 2
        // falls on 3 January and r = 28 on the 1st.
        const db::DateTime day = r < 2 ? station.today : db::DateTime::date(2025, 1, 1 + r % 28);
        month.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, BranchCode) "
                      "VALUES (?, ?, 'A01', 'S01', 'ZNP')",
                      {runsheet, day});
        for (int i = 0; i < kPerRunsheet; ++i)
            month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                          "SerialNo, BranchCode, RunsheetPrintStatus) VALUES (?, ?, 'A01', 'ZIZ', ?, ?, 'ZNP', 1)",
                          {runsheet, day, consignment(runsheet, i), i + 1});
    }
    transaction.commit();
    // The rows are committed first; then both run sheets of the day are recorded with their full
    // 200 documents.
    for (long long runsheet : {kClosed, kBare}) {
        station.RecordOut(runsheet, kPerRunsheet);
        station.RecordIn(runsheet, kPerRunsheet);
    }
}

double screenEntries(BenchStation& station, int entries) {
    double seconds = -1;
    // The handler is registered before the menu command that opens the form. It fills `seconds` by
    // reference, and the starting -1 shows afterwards whether it ran at all.
    station.driver.onModal("frmDRSEntry", [&](ui::Form& form) {
        auto& screen = dynamic_cast<runsheet::frmDRSEntry&>(form);
        station.driver.click("cmdNew");
        station.driver.press(ui::key::Return);
        station.Enter(std::to_string(kClosed));
        station.Enter("RAMESH");
        // The clock starts after the run sheet and the name RAMESH are entered, so only the
        // entries are timed.
        const auto start = Clock::now();
        // One entry is three fields: the reason, a blank one and the consignment with its origin,
        // such as ZIZ1000000.
        for (int i = 0; i < entries; ++i) {
            station.Enter("DL");
            station.Enter("");
            station.Enter("ZIZ" + std::to_string(consignment(kClosed, i)));
        }
        seconds = SecondsSince(start);
        // Any message means an entry was questioned or refused, and the time would then not be
        // that of plain entries.
        if (!station.driver.messages().empty())
            throw std::runtime_error("an entry was answered with: " + station.driver.prompts().front());
        // The screen's own count must equal the entries made, which shows that each was recorded.
        if (screen.lblNDDocs.caption() != std::to_string(entries))
            throw std::runtime_error("the entries left " + screen.lblNDDocs.caption() + " undelivered lines");
        station.driver.click("cmdReturn");
    });
    shell::RunMenuCommand(*station.screens, "mnu_DRS_Enttry");
    if (seconds < 0) throw std::runtime_error("the menu item opened no DRS entry");
    return seconds;
}

// One entry's statements, one after the other, on the month's connection,
// on the other run sheet of the day.
double bareStatements(BenchStation& station, int entries) {
    db::Connection& month = *gMainConnection;
    const db::DateTime day = station.today;
    const auto start = Clock::now();
    // Each pass sends eleven statements: five reads, three writes in one transaction, two counts
    // and the reload.
    for (int i = 0; i < entries; ++i) {
        const std::int64_t number = consignment(kBare, i);
        // One lookup for each letter of the reason as it is typed, D% and then DL%.
        for (const char* typed : {"D", "DL"})
            month.query("SELECT ReasonCode, ReasonName FROM Run_ReasonMaster WHERE ReasonCode LIKE ?",
                        {std::string(typed) + "%"});
        month.query("SELECT LineId, ReasonCode, Mobile_No, COD_AMOUNT FROM RunsheetDetails WHERE ConsignmentNo = ? "
                    "AND Origin = 'ZIZ' AND RunsheetNo = ? AND RunsheetDate = ?",
                    {number, kBare, day});
        month.query("SELECT TOT_NDOCS FROM TBL_DRS_TIME_DETAILS WHERE RS_DATE = ? AND RUNSHEETNO = ?", {day, kBare});
        common::gAdminConnection->query("SELECT SERVER_NOW()");
        db::Transaction transaction(month);
        month.execute("UPDATE RunsheetDetails SET DeliveryStatus = 'N', ReasonCode = 'DL', RCode = 'DL', "
                      "COD_AMOUNT = 0, ND_Transfer_Status = 0, BranchCode = 'ZNP', ReturnPODDate = ?, "
                      "PODScanTime = '10:00:00:000', Mobile_No = '-', SMS_STATUS = 0, SMS_SENT = 0 "
                      "WHERE ConsignmentNo = ? AND Origin = 'ZIZ' AND RunsheetNo = ? AND RunsheetDate = ?",
                      {day, number, kBare, day});
        month.execute("INSERT INTO tbl_DRS_Entry (EntryDate, RunsheetDate, RunsheetNo, Origin, ConsignmentNo, "
                      "Received_By, TotNoDocs, Reason, DRS_ScanTime) VALUES (?, ?, ?, 'ZIZ', ?, 'RAMESH', 200, 'DL', "
                      "SERVER_NOW())",
                      {day, day, kBare, number});
        month.execute("UPDATE tbl_DRS_TIME_NON_DELVY_CONNO SET SCAN_STATUS = 1 WHERE DRS_DATE = ? AND RS_NO = ? "
                      "AND CONSIGNMENTNO = ?",
                      {day, kBare, "ZIZ" + std::to_string(number)});
        transaction.commit();
        // The same count is sent twice, as part of one entry's cost.
        for (int count = 0; count < 2; ++count)
            month.query("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ? "
                        "AND ReasonCode <> 'DE' AND ReasonCode <> ''",
                        {day, kBare});
        // Reads all 200 lines again after each entry, so this part does not shrink as entries are
        // made.
        month.query("SELECT SerialNo, Origin, ConsignmentNo, ReasonCode, Mobile_No FROM RunsheetDetails "
                    "WHERE RunsheetDate = ? AND RunsheetNo = ? ORDER BY SerialNo",
                    {day, kBare});
    }
    return SecondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    int entries = 100;
    bench::ParseSizes(argc, argv, {{"--entries", &entries}});
    // Each entry uses up one line, so more than 200 would run into the next run sheet's numbers. A
    // value out of range falls back to 100.
    if (entries < 1 || entries > kPerRunsheet) entries = 100;
    return bench::RunBenchmark("drs_entry_bench", [&] {
        BenchStation station;
        // The station is built on a test fixture, so its SetUp and TearDown are called by hand
        // here.
        station.SetUp();
        const auto filling = Clock::now();
        fill(station);
        std::printf("month filled: %d run sheet lines (%.1f s)\n", kLines, SecondsSince(filling));
        const double screen = screenEntries(station, entries);
        const double bare = bareStatements(station, entries);
        bench::PrintScreenAgainstBare("entries", "an entry", entries, screen, "bare statements", bare);
        station.TearDown();
    });
}
