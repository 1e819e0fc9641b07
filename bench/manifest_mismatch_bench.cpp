// Times the incoming manifest against run sheet report's Preview over a
// two-month range (January and February, 200 000 run sheet lines each) for
// a manifest date of 5 000 lines, half of them on no run sheet, through the
// screen opened from the menu, against its statements run bare through the
// engine's own API: the day's manifest lines and each month's consignments
// of the range; prints the ratio.
//
//   DESPATCHLY_TEST_DB=sqlite   manifest_mismatch_bench [--lines N] [--manifest M]
//   DESPATCHLY_TEST_DB=postgres manifest_mismatch_bench  (with the test server's variables)

#include "bench_common.h"
#include "raw_engines.h"
#include "platform/db/connection.h"
#include "platform/ui/controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "report_station.h"
#include "reports/mismatch/mismatch_report_screens.h"

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::ReportStation;

// `lines` run sheet lines spread over the month's days, consignments from
// `base` on.
void fillRunsheets(db::Connection& c, int month, int days, int lines, long long base) {
    const int perDay = lines / days;
    c.BeginTrans();
    for (int day = 1; day <= days; ++day) {
        c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, "
                  "RunsheetMode, BranchCode) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                  "WHERE i < ?) SELECT i % 20 + 1, ?, 'BLR', ? + i, i, 'Scanner', 'ZNP' FROM n",
                  {perDay, db::DateTime::date(2025, month, day), base});
        base += perDay;
    }
    c.CommitTrans();
}

// The manifest of the 30th of January: odd lines stand on a run sheet of
// one month or the other, even ones on none.
void fillManifest(db::Connection& c, int lines, long long runsheetLines) {
    c.execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
              "Status) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
              "SELECT ?, 11, 'MAA', 'BLR', CASE WHEN i % 2 = 1 THEN i * (? / ?) ELSE 9000000 + i END, i, 'OK' FROM n",
              {lines, db::DateTime::date(2025, 1, 30), runsheetLines, lines});
}

// The screen's statements: the day's lines missing from January's run
// sheets of the range, then February asked about the numbers left, 500 at a
// time.
const std::string kMissing =
    " AND NOT EXISTS (SELECT 1 FROM RunsheetDetails c WHERE c.ConsignmentNo = m.ConsignmentNo AND c.Origin = m.Origin "
    "AND c.RunsheetDate >= '2025-01-01' AND c.RunsheetDate <= '2025-02-28')";
const std::string kColumns = "SELECT m.ManifestDate, m.ManifestNo, m.Origin, m.ConsignmentNo, m.Weight, m.NOOFPCS, "
                             "m.Remarks, m.Status, m.EntryTime, ";
const std::string kManifestLines =
    kColumns + "'DOC' AS IMF_TYPE, m.BranchCode, m.SerialNo FROM Run_Manifest m WHERE m.ManifestDate = '2025-01-30'" +
    kMissing + " UNION ALL " + kColumns +
    "'HOTC' AS IMF_TYPE, m.BranchCode, m.SerialNo FROM Run_HOTCManifest m WHERE m.ManifestDate = '2025-01-30'" +
    kMissing + " ORDER BY 1, 2, 3, 4";

// February asked about the numbers January lacks, 500 a statement, as the
// screen asks.
std::vector<std::string> FebruaryQuestions(const std::vector<long long>& numbers) {
    std::vector<std::string> statements;
    for (std::size_t first = 0; first < numbers.size(); first += 500) {
        std::string sql = "SELECT DISTINCT Origin, ConsignmentNo FROM RunsheetDetails WHERE RunsheetDate >= "
                          "'2025-01-01' AND RunsheetDate <= '2025-02-28' AND ConsignmentNo IN (";
        for (std::size_t i = first; i < std::min(numbers.size(), first + 500); ++i)
            sql += (i == first ? "" : ", ") + std::to_string(numbers[i]);
        statements.push_back(sql + ")");
    }
    return statements;
}

} // namespace

int main(int argc, char** argv) {
    int lines = 400000, manifest = 5000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}, {"--manifest", &manifest}});
    ReportStation station;
    station.station.createMonth("ZNPFEB25");
    const db::ServerSettings& s = station.station.settings();
    common::gDbEngine = s.engine == db::Engine::Postgres ? "POSTGRES" : "SQLITE";
    common::gServerName = s.engine == db::Engine::Postgres ? s.host : s.dataDir.string();
    common::gDbPort = s.port;
    common::gDbServerDatabase = s.database;
    common::gDbUser = s.user;
    common::gDbPassword = s.password;
    common::gAdminDatabase = s.adminDatabase;
    common::gAdminConnection = station.station.openAdmin();
    common::gStationCode = "ZNP";
    reports::RegisterMismatchReportScreens();
    const bool postgres = station.station.engine() == db::Engine::Postgres;
    std::printf("engine %s, %d run sheet lines over two months, %d manifest lines\n", postgres ? "postgres" : "sqlite",
                lines, manifest);
    std::printf("fill: %.2f s\n", bench::TimedSeconds([&] {
                    fillRunsheets(*common::gMainConnection, 1, 31, lines / 2, 0);
                    fillRunsheets(*station.station.openMonth("ZNPFEB25"), 2, 28, lines / 2, lines / 2);
                    fillManifest(*common::gMainConnection, manifest, lines);
                }));
    // The numbers the screen asks February about: those January lacks.
    std::vector<long long> left;
    for (db::Recordset rows = common::gMainConnection->query(kManifestLines); !rows.eof(); rows.moveNext())
        left.push_back(rows["ConsignmentNo"].asInteger());
    const std::vector<std::string> questions = FebruaryQuestions(left);
    const auto raw = [&] {
        const auto january = bench::OpenRawEngine(station.station);
        const auto february = bench::OpenRawEngine(station.station, "ZNPFEB25");
        return bench::TimedSeconds([&] {
            january->run(kManifestLines);
            for (const std::string& question : questions) february->run(question);
        });
    };
    raw();  // warm both caches alike
    double preview = 0;
    int listed = 0;
    auto& driver = station.driver;
    station.openFromMenu("mnuManifestMatch", "frmMisMatchReports", [&](ui::Form& form) {
        driver.focus("dtpMismatchDate");
        driver.setDate("dtpMismatchDate", ReportStation::At(local_days{year{2025} / 1 / 30}));
        driver.press(ui::key::Return);
        driver.setDate("dtpFromDate", ReportStation::At(local_days{year{2025} / 1 / 1}));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", ReportStation::At(local_days{year{2025} / 2 / 28}));
        driver.press(ui::key::Return);
        driver.focus("optRS");
        form.get<ui::OptionButton>("optRS").setValue(true);
        driver.press(ui::key::Return);
        preview = bench::TimedSeconds([&] { driver.click("cmdShow"); });
        listed = form.get<ui::FlexGrid>("msgMismatch").rows() - 1;
    });
    const double bare = raw();
    std::printf("Preview %.3f s (%d lines listed), statements bare %.3f s: %.1fx\n", preview, listed, bare,
                preview / bare);
    return 0;
}
