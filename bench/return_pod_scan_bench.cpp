// Times the scan of each returned consignment on the return POD entry,
// opened through its menu command, on a month of 200 000 run sheet lines;
// then the statements one scan makes run bare on the month's connection, and
// prints the ratio.
//
//   return_pod_scan_bench [--scans N]   (N up to 50; the engine of DESPATCHLY_TEST_DB)

#include "bench_common.h"
#include "pod_station.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "pod/frm_ret_pod_check_entry.h"
#include "runsheet/entry/scan_checks.h"
#include "shell/menu_commands.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::SecondsSince;
using common::gMainConnection;

// Together with kPerRunsheet this makes 4000 run sheets, numbered 6000 to 9999.
constexpr int kLines = 200000;
// Also the upper limit of --scans, since the screen pass and the bare pass each work through the
// lines of a single run sheet.
constexpr int kPerRunsheet = 50;
constexpr std::int64_t kFirstConsignment = 1000000;
// The run sheet scanned back: the 200th, on 8 March, with 50 lines.
constexpr int kRunsheetIndex = 200;

using BenchStation = bench::FixtureBench<despatchly::testing::PodStation>;

// The index wraps every 31 run sheets: 200 % 31 is 14, which gives 15 March, and index 231 falls
// on the same day.
db::DateTime dayOf(int runsheetIndex) { return db::DateTime::date(2024, 3, 1 + runsheetIndex % 31); }

// Run sheets of 50 lines spread over March, each printed.
void fill(db::Connection& month) {
    // One transaction around all the inserts, so the fill pays for one commit and not for 204 000.
    db::Transaction transaction(month);
    month.execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, Area_TypeID) VALUES ('AR1', 'NORTH ZONE', 1)");
    month.execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DE', 'DELIVERED')");
    for (int r = 0; r < kLines / kPerRunsheet; ++r)
        month.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode, AreaCode, Contact_Name, "
                      "LoadDetails) VALUES (?, ?, 'B01', 'AR1', 'RAVI', 1)",
                      {6000 + r, dayOf(r)});
    for (int i = 0; i < kLines; ++i) {
        const int r = i / kPerRunsheet;
        month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                      "BranchCode, Bar_RSNo, EntryTime, SerialNo) VALUES (?, ?, 'AR1', 'ABC', ?, 'B01', ?, '09:15:20', ?)",
                      {6000 + r, dayOf(r), kFirstConsignment + i, 90000 + r, 1 + i % kPerRunsheet});
    }
    transaction.commit();
}

// Gives 1 010 000 for scan 0 and 1 010 049 for scan 49, the last line of that run sheet; scan 50
// would already belong to the next one.
std::int64_t consignment(int scan) { return kFirstConsignment + kRunsheetIndex * kPerRunsheet + scan; }

void enter(BenchStation& station, const std::string& typed = "") { station.Enter(typed); }

double screenScans(BenchStation& station, int scans) {
    shell::RunMenuCommand(station.screens, "mnuReturnPODCheckEntry");
    // The cast gives null both when no such form is open and when the form has another type, so
    // one test covers both.
    auto* screen = dynamic_cast<pod::frmRetPODCheckEntry*>(station.app.findForm("frmRetPODCheckEntry"));
    if (!screen) throw std::runtime_error("the menu item opened no return POD entry");
    station.driver.click("cmdNew");
    // Must name the same day as dayOf(kRunsheetIndex), or the run sheet number typed below would
    // not belong to the date.
    screen->dtpRSDate.setValue(std::chrono::local_days{std::chrono::year{2024} / 3 / 1} +
                               std::chrono::days{kRunsheetIndex % 31});
    // The Enters up to the reason code fill the entry's heading in field order and lie before the
    // clock starts; a changed order would put the values into other fields.
    enter(station);
    enter(station);
    enter(station, "OPER1");
    enter(station, std::to_string(6000 + kRunsheetIndex));
    screen->dtpPTime.userSetValue(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours{14});
    enter(station);
    enter(station);
    enter(station, "DE");
    const auto start = Clock::now();
    for (int i = 0; i < scans; ++i) enter(station, "ABC" + std::to_string(consignment(i)));
    const double seconds = SecondsSince(start);
    if (!station.driver.messages().empty())
        throw std::runtime_error("a step was answered with: " + station.driver.prompts().front());
    // The serial shown has to equal the number of scans, 40 for 40, which catches a scan that
    // stored nothing without giving a message.
    if (screen->lblSerialNo.caption() != std::to_string(scans))
        throw std::runtime_error("the scans stored " + screen->lblSerialNo.caption() + " lines");
    screen->unload();
    return seconds;
}

// One scan's statements, one after the other, on the month's connection, on
// the next run sheet.
double bareStatements(int scans) {
    db::Connection& month = *gMainConnection;
    // 31 further on is run sheet 6231, on the same date as the screen's 6200. Its lines are
    // untouched by the screen pass, so the UPDATE below still finds DRSNo empty.
    const int r = kRunsheetIndex + 31;
    const db::DateTime day = dayOf(r);
    const std::int64_t drs = 6000 + r;
    const auto start = Clock::now();
    for (int i = 0; i < scans; ++i) {
        const std::int64_t number = kFirstConsignment + r * kPerRunsheet + i;
        month.query("SELECT LineId, DRSNo, BranchCode FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND "
                    "RunsheetDate = ? AND RunsheetNo = ? AND DeliveryStatus = ?",
                    {number, "ABC", day, drs, "D"});
        db::Transaction transaction(month);
        // Taken before the highest serial is read, because the new serial is derived from it and
        // must not be worked out twice at once.
        runsheet::TakeScanLock(month);
        // With no line stored yet COALESCE gives 0 and the first serial is 1; the UPDATE stores
        // it, so the next scan gets 2.
        const std::int64_t serial =
            month.query("SELECT COALESCE(MAX(DRSSlNo), 0) FROM RunsheetDetails WHERE RunsheetDate = ? AND DRSNo = ?",
                        {day, drs}).field(0).asInteger() + 1;
        month.query("SELECT SERVER_NOW()");
        // The test on DRSNo leaves alone a line that has already been scanned back.
        month.execute("UPDATE RunsheetDetails SET DeliveryStatus = 'D', BranchCode = 'B', ReasonCode = 'DE', "
                      "ReturnPODDate = ?, AreaName = 'A', DRSNo = ?, DRSSlNo = ?, PODScanTime = '14:00:00:000', "
                      "Mobile_No = '-', SMS_STATUS = 0, SMS_SENT = 0 WHERE RunsheetDate = ? AND ConsignmentNo = ? AND "
                      "Origin = 'ABC' AND DeliveryStatus = 'D' AND DRSNo IS NULL",
                      {day, drs, serial, day, number});
        month.query("SELECT COUNT(*) FROM tab_ReturnPODMaster WHERE RSNo = ?", {drs});
        transaction.commit();
        // Reads the whole list again after the commit. It grows by a row with each scan, so the
        // cost of a scan depends on the count, and both passes must run the same number.
        month.query("SELECT LineId, DRSSlNo, Origin, ConsignmentNo, Mobile_No FROM RunsheetDetails "
                    "WHERE RunsheetDate = ? AND DRSNo = ? ORDER BY DRSSlNo, Origin, ConsignmentNo",
                    {day, drs});
    }
    return SecondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    int scans = 40;
    bench::ParseSizes(argc, argv, {{"--scans", &scans}});
    // A count out of range falls back to the default and is not cut to the limit: 51 gives 40
    // scans, not 50.
    if (scans < 1 || scans > kPerRunsheet) scans = 40;
    return bench::RunBenchmark("return_pod_scan_bench", [&] {
        BenchStation station;
        station.SetUp();
        // The shared connection, branch codes and clock are set before the screen opens. The clock
        // stands at 31 March, so none of the filled dates lies in the future.
        common::gAdminConnection = station.station.openAdmin();
        common::gBranchCode = common::gUserBranchCode = "B01";
        station.driver.clock().setNow(std::chrono::local_days{std::chrono::year{2024} / 3 / 31} + std::chrono::hours{15});
        const auto filling = Clock::now();
        fill(*gMainConnection);
        std::printf("month filled: %d run sheet lines (%.1f s)\n", kLines, SecondsSince(filling));
        const double screen = screenScans(station, scans);
        const double bare = bareStatements(scans);
        bench::PrintScreenAgainstBare("scans", "a scan", scans, screen, "bare statements", bare);
        station.TearDown();
    });
}
