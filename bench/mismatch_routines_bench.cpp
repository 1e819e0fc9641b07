// Times the server routines Incoming_Mismatch_Rpt (the incoming manifest
// lines of one day on neither a run sheet nor an outgoing manifest of the
// month) and IMF_Runsheet_Wgt_Mismatch (every run sheet line of the month
// beside its manifest weight) over a month of 200 000 run sheet and 300 000
// incoming manifest lines, each called through the program's connection,
// against the same statements sent bare through the engine's own API; then
// the weight mismatch screen's Show of that month's pairs (opened from the
// menu, the month processed, no filter), against its statement run bare with
// every row read, and the memory the Show takes.
//
//   DESPATCHLY_TEST_DB=sqlite   mismatch_routines_bench [--runsheet N] [--manifest N]
//   DESPATCHLY_TEST_DB=postgres mismatch_routines_bench [--round-trip-us N]  (with the test server's variables;
//   N microseconds added to every round trip through a relay)

#include "bench_common.h"
#include "network_relay.h"
#include "raw_engines.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "process_memory.h"
#include "report_station.h"
#include "reports/mismatch/mismatch_report_screens.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace despatchly;
using despatchly::testing::ReportStation;

// Fills a month with invented lines, then clocks each job twice, through the program and as plain
// SQL, and prints the ratio of the two times. fill writes through the program's connection, and
// main opens the raw engine only after that. Both sides write to the same result tables and are
// told apart by RunKey, 'RAW' for the bare statements and CLIENT_RUN() for the program. Order
// counts: the last part reads IMF_TEMP rows that earlier calls left under the program's key. The
// bare SQL has its dates written in, so they must agree with the dates main passes.
constexpr int kDays = 31;

using bench::JanuaryDate;

// Each day's manifest lines, four documents to one parcel; two in three of
// them go out on a run sheet of the next day, a little heavier one time in
// five; every twentieth is sent on by an outgoing manifest.
void fill(db::Connection& c, int runsheetLines, int manifestLines) {
    // Whole lines per day, the remainder dropped: 300 000 / 31 gives 9677 manifest lines and 200
    // 000 / 31 gives 6451 run sheet lines. A size under 31 gives 0, yet the recursive n still
    // yields its first row, i = 1.
    const int perDay = manifestLines / kDays;
    const int onRunsheets = runsheetLines / kDays;
    c.BeginTrans();
    for (int day = 1; day <= kDays; ++day) {
        const long long base = 1000000LL * day;
        for (const char* table : {"Run_Manifest", "Run_HOTCManifest"}) {
            // The two tables split the same range of i between them, every fifth line to
            // Run_HOTCManifest and the rest to Run_Manifest, so no consignment is in both.
            const bool parcels = std::string(table) == "Run_HOTCManifest";
            c.execute(std::string("INSERT INTO ") + table +
                          " (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Weight, "
                          "MachineId, CreateDate) "
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                          "SELECT ?, i % 40, 'MAA', CASE WHEN i % 3 = 0 THEN 'DEL' ELSE 'BLR' END, ? + i, i, "
                          "0.5 + i % 7, 'PC-1', ? FROM n WHERE i % 5 " +
                          (parcels ? "= 0" : "<> 0"),
                      {perDay, JanuaryDate(day), base, JanuaryDate(day)});
        }
        // The last day is left out because its run sheet would fall on 32 January. Integer i * 3 /
        // 2 turns 1, 2, 3, 4, 5 into 1, 3, 4, 6, 7, so it passes over every third manifest line.
        // The weight takes the same i * 3 / 2 % 7 as the manifest line it points to, plus 1.5 in
        // place of 0.5 when i is a multiple of 5.
        if (day < kDays)
            c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                      "SerialNo, RunsheetMode, BranchCode, Weight) "
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "SELECT 1 + i % 30, ?, 'A1', CASE WHEN i % 3 = 0 THEN 'DEL' ELSE 'BLR' END, ? + i * 3 / 2, i, "
                      "'Scanner', 'ZNP', CASE WHEN i % 5 = 0 THEN 1.5 ELSE 0.5 END + i * 3 / 2 % 7 FROM n",
                      {onRunsheets, JanuaryDate(day + 1), base});
        // Takes i = 1, 21, 41 and so on, with the origin worked out just as for the incoming line
        // of the same number, so that both consignment and origin match.
        c.execute("INSERT INTO Manifest (ManifestDate, Origin, ConsignmentNo, Remarks) "
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "SELECT ?, CASE WHEN i % 3 = 0 THEN 'DEL' ELSE 'BLR' END, ? + i, 'FWD' FROM n WHERE i % 20 = 1",
                  {perDay, JanuaryDate(day), base});
    }
    c.CommitTrans();
}

// The routines' statements as the engine receives them, this PC named
// outright and the dates written in.
std::string notOnEither(const char* table) {
    // The columns are matched to kIncomingBare's INSERT list by position, so the two must change
    // together. The first three fill MachineName, RunKey and FilledAt. Only the manifest line is
    // held to the 15th; both NOT EXISTS look over the whole month, because a parcel of the 15th
    // goes on a run sheet of the 16th.
    return std::string("SELECT 'RAW', 'RAW', CURRENT_TIMESTAMP, i.ManifestDate, COALESCE(i.Destination, ''), i.SerialNo, i.Origin, "
                       "i.ConsignmentNo, COALESCE(i.Weight, 0), i.Status, i.Remarks, i.MachineId, "
                       "COALESCE(i.ManifestBy, i.CreateUser), i.CreateDate FROM ") +
           table +
           " i WHERE i.ManifestDate = '2025-01-15' AND NOT EXISTS (SELECT 1 FROM RunsheetDetails r WHERE "
           "r.ConsignmentNo = i.ConsignmentNo AND trim(r.Origin) = trim(i.Origin) AND r.RunsheetDate >= '2025-01-01' "
           "AND r.RunsheetDate <= '2025-01-31') AND NOT EXISTS (SELECT 1 FROM Manifest o WHERE o.ConsignmentNo = "
           "i.ConsignmentNo AND trim(o.Origin) = trim(i.Origin) AND o.ManifestDate >= '2025-01-01' AND "
           "o.ManifestDate <= '2025-01-31')";
}
// UNION ALL joins the two tables' lines without a search for duplicates.
const std::string kIncomingBare = "INSERT INTO Run_IMF_Mismatch (MachineName, RunKey, FilledAt, ManifestDate, "
                                  "Destination, SerialNo, Origin, ConsignmentNo, Weight, Status, Remarks, MachineId, "
                                  "CreateUser, EntryTime) " +
                                  notOnEither("Run_Manifest") + " UNION ALL " + notOnEither("Run_HOTCManifest");

// MAX keeps the subquery to one value when several manifest lines match, the heaviest, and gives
// NULL when none does. kWeightsBare relies on that NULL to tell which table knew the consignment.
std::string weightOf(const char* table) {
    return std::string("(SELECT MAX(i.Weight) FROM ") + table +
           " i WHERE i.ConsignmentNo = d.ConsignmentNo AND trim(i.Origin) = trim(d.Origin))";
}
// Run_Manifest is asked first and Run_HOTCManifest second, for the type and the weight alike; a
// line found in neither keeps a NULL type and weight 0. Example: run sheet line i = 5 of day 1's
// parcels is consignment 1000007 from BLR at 1.5, and its manifest line weighs 0.5, so it comes
// out as BLR1000007, DOC, 1.5 beside 0.5. The left join keeps lines without a master row, with
// their own branch code.
const std::string kWeightsBare =
    "INSERT INTO IMF_TEMP (MachineName, RunKey, FilledAt, ROrigin, BranchCode, Runsheetdate, RUNSHEETNO, AreaCode, "
    "ConNo, DocType, Run_Weight, IMF_Weight) SELECT 'RAW', 'RAW', CURRENT_TIMESTAMP, d.Origin, COALESCE(m.BranchCode, d.BranchCode), d.RunsheetDate, "
    "d.RunsheetNo, d.AreaCode, trim(d.Origin) || CAST(d.ConsignmentNo AS TEXT), CASE WHEN " +
    weightOf("Run_Manifest") + " IS NOT NULL THEN 'DOC' WHEN " + weightOf("Run_HOTCManifest") +
    " IS NOT NULL THEN 'HOTC' END, COALESCE(d.Weight, 0), COALESCE(" + weightOf("Run_Manifest") + ", " +
    weightOf("Run_HOTCManifest") + ", 0) FROM RunsheetDetails d LEFT JOIN RunsheetMaster m ON m.RunsheetNo = "
    "d.RunsheetNo AND m.RunsheetDate = d.RunsheetDate WHERE d.RunsheetDate >= '2025-01-01' AND "
    "d.RunsheetDate <= '2025-01-31'";

// Counts just the rows of the program's own run, so those the bare statements put in the same
// table under 'RAW' are not in the printed figure.
long long rowsOf(const char* table) {
    return common::gMainConnection
        ->query(std::string("SELECT COUNT(*) FROM ") + table + " WHERE RunKey = CLIENT_RUN()")
        .field(std::size_t{0})
        .asInteger();
}

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmark("mismatch_routines_bench", [&] {
        int runsheetLines = 200000, manifestLines = 300000;
        bench::ParseSizes(argc, argv, {{"--runsheet", &runsheetLines}, {"--manifest", &manifestLines}});
        ReportStation station;
        const auto network = bench::NetworkFromCommandLine(station.station, argc, argv);
        const bool postgres = station.station.engine() == db::Engine::Postgres;
        std::printf("engine %s, %d run sheet lines, %d manifest lines\n", postgres ? "postgres" : "sqlite",
                    runsheetLines, manifestLines);
        std::printf("fill: %.2f s\n",
                    bench::TimedSeconds([&] { fill(*common::gMainConnection, runsheetLines, manifestLines); }));
        const std::unique_ptr<bench::RawEngine> engine = bench::OpenRawEngine(station.station);
        // Clears its own earlier rows first, so a repeated call doesn't pile them up, and leaves
        // the other side's rows alone. The clearing, BEGIN and COMMIT are all inside the time.
        const auto bare = [&](const char* table, const std::string& sql) {
            return bench::TimedSeconds([&] {
                engine->run("BEGIN");
                engine->run(std::string("DELETE FROM ") + table + " WHERE RunKey = 'RAW'");
                engine->run(sql);
                engine->run("COMMIT");
            });
        };
        // Building the command and its inputs is timed along with the call. The inputs are named
        // Date1, Date2 and so on in the order of the list, so that order is part of the call.
        const auto routine = [&](const char* name, const std::vector<db::DateTime>& dates) {
            return bench::TimedSeconds([&] {
                db::Command call(*common::gMainConnection, name);
                int k = 0;
                for (const db::DateTime& date : dates)
                    call.addInput("Date" + std::to_string(++k), db::Value::Kind::DateTime, date);
                call.execute();
            });
        };
        bare("Run_IMF_Mismatch", kIncomingBare);  // warm both caches alike
        // The day comes first, then the month's first and last day twice, in step with the bare
        // statement's two date ranges. The bare run after it has to cover the same day and month
        // for the ratio to mean anything.
        const double incoming = routine("Incoming_Mismatch_Rpt", {JanuaryDate(15), JanuaryDate(1), JanuaryDate(31),
                                                                  JanuaryDate(1), JanuaryDate(31)});
        const double incomingBare = bare("Run_IMF_Mismatch", kIncomingBare);
        // A ratio above 1 means that the routine took longer: 0.30 s against 0.20 s prints as
        // 1.50x.
        std::printf("Incoming_Mismatch_Rpt: %lld lines of the 15th in %.3f s, bare %.3f s: %.2fx\n",
                    rowsOf("Run_IMF_Mismatch"), incoming, incomingBare, incoming / incomingBare);
        const double weights = routine("IMF_Runsheet_Wgt_Mismatch", {JanuaryDate(1), JanuaryDate(31)});
        const double weightsBare = bare("IMF_TEMP", kWeightsBare);
        std::printf("IMF_Runsheet_Wgt_Mismatch: %lld run sheet lines in %.3f s, bare %.3f s: %.2fx\n",
                    rowsOf("IMF_TEMP"), weights, weightsBare, weights / weightsBare);

        // The raw engine is given the program's run key as a value, so that it reads the rows
        // stored for the program and not the 'RAW' ones that the bare weight statement has just
        // added to IMF_TEMP.
        const std::string run = common::gMainConnection->query("SELECT CLIENT_RUN()").field(std::size_t{0}).asText();
        const auto pairsBare = [&] {
            return bench::TimedSeconds([&] {
                engine->run("SELECT Runsheetdate, RUNSHEETNO, AreaCode, BranchCode, ConNo, DocType, Run_Weight, "
                            "IMF_Weight FROM IMF_TEMP WHERE RunKey = $1",
                            {run});
            });
        };
        // The screens have to be registered before the menu is asked to open one.
        reports::RegisterMismatchReportScreens();
        pairsBare();  // warm both caches alike
        // Declared out here because the callback fills them while the form is open and the
        // printout needs them afterwards.
        double show = 0;
        int gridRows = 0;
        bench::ResidentMemory before, after;
        station.openFromMenu("mnu_rs_imf_mismatch", "frmWeightMismatch", [&](ui::Form& form) {
            using namespace std::chrono;
            form.get<ui::DatePicker>("dtpFromDate").setValue(ReportStation::At(ReportStation::Jan(1)));
            station.driver.focus("dtpFromDate");
            station.driver.press(ui::key::Return);
            form.get<ui::DatePicker>("dtpToDate").setValue(ReportStation::At(ReportStation::Jan(31)));
            station.driver.press(ui::key::Return);
            station.driver.click("cmdProcess");
            // Comes after Process, so that the peak and the starting size belong to Show alone.
            // The reset, the reading and the click must stay in this order.
            bench::ResetPeakMemory();
            before = bench::ReadResidentMemory();
            show = bench::TimedSeconds([&] { station.driver.click("cmdShow"); });
            after = bench::ReadResidentMemory();
            gridRows = form.get<ui::FlexGrid>("msgGrid").rows();
        });
        // Run again now, and the earlier time thrown away, so that the figure compared is a warm
        // one.
        const double showBare = pairsBare();
        // The memory figure is the highest point during Show less what was in use just before it:
        // a peak of 150 MiB from a start of 110 MiB prints as 40.
        std::printf("weight mismatch Show: %d grid rows in %.3f s, bare %.3f s: %.2fx; peak %.1f MiB above the "
                    "%.1f MiB before it\n",
                    gridRows, show, showBare, show / showBare, bench::MiB(after.peak - before.now),
                    bench::MiB(before.now));
    });
}
