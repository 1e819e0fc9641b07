// Times Save of the OTC upload screen over a workbook of 5 000 rows (a
// search and an insert per row, in one transaction) against the same
// inserts made straight through SQLite's API in one transaction, and prints
// the ratio.
//
//   otc_upload_bench [--rows N]        (SQLite, a scratch station)

#include "manifests/corrections/frm_otc_upload.h"

#include "correction_station.h"
#include "platform/office/workbook_writer.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <strings.h>

namespace {

using namespace despatchly;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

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
    const double seconds = secondsSince(start);
    if (fixture.count("tbl_OTC_Incoming") != rows)
        throw std::runtime_error("the screen did not store every row");
    return seconds;
}

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

double rawInserts(int rows) {
    despatchly::testing::TestStation station;
    const auto file = station.settings().dataDir / (std::string(despatchly::testing::kTestMonth) + ".db");
    sqlite3* db = nullptr;
    check(sqlite3_open(file.c_str(), &db), db);
    // The schema's text collation, as every connection of the program has it.
    check(sqlite3_create_collation(db, "DESPATCHLY_CI", SQLITE_UTF8, nullptr,
                                   [](void*, int na, const void* a, int nb, const void* b) {
                                       int n = std::min(na, nb);
                                       int c = ::strncasecmp(static_cast<const char*>(a),
                                                             static_cast<const char*>(b), std::size_t(n));
                                       return c != 0 ? c : na - nb;
                                   }),
          db);
    check(sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO tbl_OTC_Incoming VALUES ('ZNP', ?, 2, 3.5, '2025-01-15 10:00:00')", -1,
                             &insert, nullptr),
          db);
    const auto start = Clock::now();
    check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
    for (int i = 0; i < rows; ++i) {
        sqlite3_bind_int64(insert, 1, 100000 + i);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    const double seconds = secondsSince(start);
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    int rows = 5000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--rows")
            rows = std::atoi(argv[i + 1]);
    try {
        const double screen = screenSave(rows);
        const double raw = rawInserts(rows);
        std::printf("%d OTC sheet rows, SQLite\n", rows);
        std::printf("  upload screen Save: %8.3f s  %8.3f ms per row\n", screen, 1000 * screen / rows);
        std::printf("  raw inserts:        %8.3f s  %8.3f ms per insert\n", raw, 1000 * raw / rows);
        std::printf("  ratio screen / raw: %.2f\n", raw > 0 ? screen / raw : 0.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "otc_upload_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
