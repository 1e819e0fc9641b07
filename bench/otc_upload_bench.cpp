// Times Save of the OTC upload screen over a workbook of 5 000 rows (a
// search and an insert per row, in one transaction) against the same
// inserts made straight through SQLite's API in one transaction, and prints
// the ratio.
//
//   otc_upload_bench [--rows N]        (SQLite, a scratch station)

#include "manifests/corrections/frm_otc_upload.h"

#include "correction_station.h"
#include "platform/office/workbook_writer.h"
#include "raw_sqlite.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::SecondsSince;

double screenSave(int rows) {
    despatchly::testing::CorrectionStation fixture;
    office::WorkbookWriter writer;
    office::WorksheetWriter& sheet = writer.addSheet("OTC");
    for (int row = 0; row < rows; ++row) {
        sheet.writeNumber(row, 0, row + 1);
        sheet.writeText(row, 1, "ZNP");
        sheet.writeNumber(row, 2, 100000 + row);
        sheet.writeNumber(row, 3, 2);
        sheet.writeNumber(row, 4, 3.5);
    }
    const std::filesystem::path file = fixture.station.folders().root() / "otc.xlsx";
    writer.save(file);
    manifests::frmOTCUpload screen(fixture.app);
    auto& driver = fixture.driver;
    screen.show();
    driver.click("cmdNew");
    driver.answerFileOpen(file.string());
    driver.click("cmdBrowse");
    driver.click("cmdShow");
    driver.answer(ui::MsgResult::Yes);
    const auto start = Clock::now();
    driver.click("cmdSave");
    const double seconds = SecondsSince(start);
    if (fixture.count("tbl_OTC_Incoming") != rows)
        throw std::runtime_error("the screen did not store every row");
    return seconds;
}

// The same inserts through SQLite's own API, in one transaction.
double rawInserts(int rows) {
    despatchly::testing::TestStation station;
    bench::Raw raw(station.settings().dataDir / (std::string(despatchly::testing::kTestMonth) + ".db"));
    sqlite3_stmt* insert = raw.prepare("INSERT INTO tbl_OTC_Incoming VALUES ('ZNP', ?, 2, 3.5, '2025-01-15 10:00:00')");
    return bench::TimedSeconds([&] {
        raw.exec("BEGIN IMMEDIATE");
        for (int i = 0; i < rows; ++i)
            raw.run(insert, 100000 + i);
        raw.exec("COMMIT");
    });
}

} // namespace

int main(int argc, char** argv) {
    int rows = 5000;
    bench::ParseSizes(argc, argv, {{"--rows", &rows}});
    return bench::RunBenchmark("otc_upload_bench", [&] {
        const double screen = screenSave(rows);
        const double raw = rawInserts(rows);
        std::printf("%d OTC sheet rows, SQLite\n", rows);
        std::printf("  upload screen Save: %8.3f s  %8.3f ms per row\n", screen, 1000 * screen / rows);
        std::printf("  raw inserts:        %8.3f s  %8.3f ms per insert\n", raw, 1000 * raw / rows);
        std::printf("  ratio screen / raw: %.2f\n", raw > 0 ? screen / raw : 0.0);
    });
}
