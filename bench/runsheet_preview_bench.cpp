// Times opening the run sheet preview of a party run sheet of 2 000 lines
// (its header, its grid laid out in screen pages, the page bands) against
// the bare queries the preview runs (header, document count and lines, each
// row read), both through the database layer on SQLite, and prints the cost
// of each and their ratio.
//
//   runsheet_preview_bench [--lines N] [--rounds R]     (SQLite, in a scratch folder)

#include "raw_sqlite.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "runsheet/print/frm_runsheet_report.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;

constexpr const char* kMonth = "ZNPBENCH";
constexpr std::int64_t kRunsheetNo = 4100;
// The header, the lines and the queries must share this day and kRunsheetNo: each query filters on
// both, so a change in one place alone would make the bare side read no rows.
const db::DateTime kDay = db::DateTime::date(2025, 1, 14);

// Stores one area, one run sheet header and its lines. The header's area A01 must exist, since the
// header query joins the areas with an inner join and would otherwise return nothing.
// DocumentsCount is set to the number of lines stored below.
void fillRunsheet(db::Connection& month, int lines) {
    // One transaction around every insert spares SQLite a commit for each row, which would
    // dominate the fill.
    db::Transaction transaction(month);
    month.execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES ('A01', 'ANNA NAGAR', 'ZNP')");
    month.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
                  "DocumentsCount, BranchCode, CreateUser, CreateDate) VALUES (?, ?, 'A01', 'ST01', 'ScannerParty', "
                  "?, 'ZNP', 'OPER7', ?)",
                  {kRunsheetNo, kDay, lines, db::DateTime::dateTime(2025, 1, 14, 17, 30, 5)});
    // Consignees of one to four consignments, every fifth at a new address.
    int group = 0;
    // The group moves on at every third line, so i = 0 to 2 are PARTY 1 and i = 3 to 5 are PARTY
    // 2. The address turns on i alone: i = 4 gets 2 NEW ROAD while its neighbours in PARTY 2 keep
    // 1 MAIN ROAD, so one group can hold two addresses. Serial numbers start at 1, consignment
    // numbers at 50000000.
    for (int i = 0; i < lines; ++i) {
        if (i % 3 == 0) ++group;
        month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                      "ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, SerialNo, GroupNo, RunsheetMode, "
                      "CreateUser, BranchCode) VALUES (?, ?, 'A01', 'BLR', ?, ?, ?, 'ZENPUR', ?, ?, 'ScannerParty', "
                      "'OPER7', 'ZNP')",
                      {kRunsheetNo, kDay, 50000000 + i, "PARTY " + std::to_string(group),
                       (i % 5 == 4 ? "2 NEW ROAD" : "1 MAIN ROAD"), i + 1, group});
    }
    transaction.commit();
}

// The preview's queries with every row read, nothing laid out.
void bareQueries(db::Connection& month) {
    // Reading a column in each row makes the loop fetch the row instead of only starting the
    // query.
    for (db::Recordset rows = month.query(
             "SELECT RunsheetMaster.RunsheetNo, RunsheetMaster.RunsheetDate, RunsheetMaster.StaffCode, "
             "RunsheetMaster.CreateUser, RunsheetMaster.CreateDate, Run_AreaMaster.AreaName FROM RunsheetMaster "
             "INNER JOIN Run_AreaMaster ON RunsheetMaster.AreaCode = Run_AreaMaster.AreaCode "
             "WHERE RunsheetMaster.RunsheetNo = ? AND RunsheetMaster.RunsheetDate = ?",
             {kRunsheetNo, kDay});
         !rows.eof(); rows.moveNext())
        (void)rows["AreaName"].asText();
    (void)month.query("SELECT DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetMode = ? "
                      "AND RunsheetDate = ?",
                      {kRunsheetNo, "ScannerParty", kDay})["DocumentsCount"]
        .asInteger();
    // Seven columns are looked up by name and turned into text for each line, so 2 000 lines cost
    // 14 000 reads a round. The mode filter must match the one fillRunsheet stores.
    for (db::Recordset rows = month.query(
             "SELECT SerialNo, Origin, ConsignmentNo, ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, GroupNo "
             "FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? AND RunsheetMode = ? "
             "ORDER BY SerialNo, LineId",
             {kRunsheetNo, kDay, "ScannerParty"});
         !rows.eof(); rows.moveNext())
        for (const char* column : {"SerialNo", "Origin", "ConsignmentNo", "ConsigneeName", "ConsigneeAddress1",
                                   "ConsigneeAddress2", "GroupNo"})
            (void)rows[column].asText();
}

// Turns a total over all rounds into milliseconds for one, keeping fractions: 50 ms over 20 rounds
// gives 2.5.
double millis(Clock::duration d, int rounds) {
    return std::chrono::duration<double, std::milli>(d).count() / rounds;
}

} // namespace

int main(int argc, char** argv) {
    int lines = 2000, rounds = 20;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}, {"--rounds", &rounds}});
    return bench::RunBenchmark("runsheet_preview_bench", [&] {
        const bench::ScratchStation station("runsheet-preview-bench", kMonth);
        const auto& folder = station.folder();
        common::gMainConnection = station.openMonth();
        fillRunsheet(*common::gMainConnection, lines);
        // The window below is handed no run sheet, so the mode, number and day are set in the
        // shared state before the first one is built.
        common::gRunsheetMode = "ScannerParty";
        common::gSelectedRunsheetNo = kRunsheetNo;
        common::gSelectedRunsheetDate = kDay;

        ui::Application app("Despatchly");
        ui::headless::Driver driver(app, [](const std::string& failure) {
            std::fprintf(stderr, "runsheet_preview_bench: %s\n", failure.c_str());
        });
        gfx::Printers printers{gfx::Printers::Options{folder / "prints", folder / "settings", false}};

        int pages = 0;
        // Each round builds a new window, so its construction, loading, page count, unloading and
        // destruction are all in the time. The application, printers and connection are made once,
        // outside it.
        const Clock::duration open = bench::Time([&] {
            for (int i = 0; i < rounds; ++i) {
                runsheet::frmRunsheetReport window(app, printers, folder);
                window.load();
                pages = window.PageCount();
                window.unload();
            }
        });
        // The same number of rounds as above, on the connection that filled the month, so opening
        // a database is in neither time.
        const Clock::duration queries = bench::Time([&] {
            for (int i = 0; i < rounds; ++i) bareQueries(*common::gMainConnection);
        });

        std::printf("run sheet preview: a party run sheet of %d lines (%d screen pages), %d rounds (SQLite)\n", lines,
                    pages, rounds);
        std::printf("  opening the preview:    %9.2f ms\n", millis(open, rounds));
        std::printf("  its bare queries:       %9.2f ms\n", millis(queries, rounds));
        // Both totals cover the same rounds, so the raw tick counts can be divided directly: 400
        // ms against 100 ms gives 4.00, whatever the rounds.
        std::printf("  ratio preview / bare:   %9.2f\n", double(open.count()) / double(queries.count()));
        // The shared connection would outlive the station, a local of this block. Releasing it
        // here comes before the station is destroyed.
        common::gMainConnection.reset();
    });
}
