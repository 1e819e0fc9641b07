// Times, on a month of 200 000 run sheet lines that carry laser and
// pre-printed numbers, through the screens' own code and through SQLite's
// own API with the same statements, printing the cost of each and their
// ratio:
// - the check of a barcode DRS number typed on the pre-printed print screen
//   (the number on any line, the branch's live series, this PC's current
//   number and its series);
// - the checks of one page on the barcode scanning screen (who carries the
//   scanned number, and the page's first line for its first consignment).
//
//   drs_number_check_bench [--lines N] [--checks M]     (SQLite, in a scratch folder)

#include "raw_sqlite.h"

#include "platform/db/connection.h"
#include "runsheet/entry/barcode_drs_number.h"
#include "runsheet/preprint/page_numbers.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::Raw;

constexpr const char* kMonth = "ZNPBENCH";
constexpr long long kCurrent = 7100000;  // this PC's last sheet

// The month with the administration database attached as `adminSchema`.
struct MonthWithAdmin : Raw {
    MonthWithAdmin(const bench::ScratchStation& station, const std::string& adminSchema)
        : Raw(station.monthFile()) {
        attach(station.adminFile(), adminSchema);
    }
};

// A month of run sheets, 40 lines each over January: odd run sheets laser
// printed (run sheet x 100 + page), even ones on pre-printed sheets below
// this PC's current number.
void fillMonth(Raw& raw, int lines) {
    raw.exec("BEGIN");
    sqlite3_stmt* line = raw.prepare(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
        "RunsheetMode, RunsheetPrintStatus, MachineId, PageNo, Bar_RSNo) "
        "VALUES (?, ?, 'AR1', 'ZNP', ?, ?, 'Scanner', 1, 'PC-A', ?, ?)");
    char date[16];
    for (int i = 0; i < lines; ++i) {
        const long long runsheet = 4000 + i / 40, serial = 1 + i % 40, page = (serial - 1) / 18 + 1;
        std::snprintf(date, sizeof date, "2025-01-%02d", 1 + (i / 40) % 30);
        const long long number = runsheet % 2 ? runsheet * 100 + page : kCurrent - lines + i / 18;
        raw.run(line, runsheet, static_cast<const char*>(date), 10000000LL + i, serial, page, number);
    }
    raw.exec("INSERT INTO BAR_DRSNO_MASTER (SYSTEM_ID, DRSNO) VALUES ('PC-B', 7100000)");
    raw.exec("COMMIT");
}

// The same statements the check runs, prepared once.
struct RawCheck {
    RawCheck(Raw& r, const std::string& admin)
        : used(r.prepare("SELECT 1 FROM RunsheetDetails WHERE Bar_RSNo = ? LIMIT 1")),
          live(r.prepare("SELECT DRSStartNo, DRSEndNo FROM " + admin +
                         ".tbl_Bar_RSNo_Master WHERE BRANCH = ? AND OBSOLETE IS NULL AND DRSStartNo <= ? "
                         "AND DRSEndNo >= ? ORDER BY SeriesId LIMIT 1")),
          current(r.prepare("SELECT DRSNO FROM BAR_DRSNO_MASTER WHERE SYSTEM_ID = ?")),
          any(r.prepare("SELECT DRSStartNo, DRSEndNo FROM " + admin +
                        ".tbl_Bar_RSNo_Master WHERE BRANCH = ? AND DRSStartNo <= ? AND DRSEndNo >= ? "
                        "ORDER BY SeriesId LIMIT 1")),
          raw(r) {}

    bool accepted(long long n) {
        long long a = 0, b = 0;
        if (raw.firstRow(used, a, b, n)) return false;
        if (!raw.firstRow(live, a, b, "ZNP", n, n)) return false;
        long long mine = 0;
        if (!raw.firstRow(current, mine, b, "PC-B")) return true;
        if (n == mine + 1) return true;
        long long start = 0, end = 0;
        if (!raw.firstRow(any, start, end, "ZNP", mine, mine)) return false;
        return mine == end && n == a;
    }

    sqlite3_stmt *used, *live, *current, *any;
    Raw& raw;
};

// The page checks' statements, prepared once.
struct RawPageCheck {
    explicit RawPageCheck(Raw& r)
        : holders(r.prepare("SELECT COUNT(*), MAX(CASE WHEN RunsheetNo = ? AND RunsheetDate = ? THEN 0 ELSE 1 END) "
                            "FROM RunsheetDetails WHERE Bar_RSNo = ?")),
          first(r.prepare("SELECT Origin, ConsignmentNo, Bar_RSNo FROM RunsheetDetails WHERE RunsheetNo = ? "
                          "AND RunsheetDate = ? AND PageNo = ? ORDER BY SerialNo, LineId LIMIT 1")),
          raw(r) {}

    // True when nobody else carries the number and the page has a line.
    bool page(long long runsheet, const char* date, long long number, long long pageNo) {
        long long count = 0, other = 0, a = 0, b = 0;
        raw.firstRow(holders, count, other, runsheet, date, number);
        return (count == 0 || other == 0) && raw.firstRow(first, a, b, runsheet, date, pageNo);
    }

    sqlite3_stmt *holders, *first;
    Raw& raw;
};

} // namespace

int main(int argc, char** argv) {
    int lines = 200000, checks = 20000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}, {"--checks", &checks}});
    return bench::RunBenchmark("drs_number_check_bench", [&] {
        const bench::ScratchStation station("drs-number-check-bench", kMonth);
        {
            auto admin = station.openAdmin();
            for (const char* branch : {"BLR", "MAA", "ZNP"})
                admin->execute("INSERT INTO tbl_Bar_RSNo_Master (BRANCH, DRSStartNo, DRSEndNo) VALUES (?, ?, ?)",
                               {std::string(branch), 7000000LL, 7200000LL});
        }
        const std::string adminSchema = db::schemaNameOf(station.settings().adminDatabase);
        {
            MonthWithAdmin raw(station, adminSchema);
            fillMonth(raw, lines);
        }
        // Half the numbers are this PC's next sheet, half a later one it
        // may not take.
        auto typed = [](int i) { return kCurrent + 1 + (i % 2) * 5; };
        std::unique_ptr<db::Connection> month = station.openMonth();
        int layerAccepted = 0;
        const Clock::duration layer = bench::Time([&] {
            for (int i = 0; i < checks; ++i)
                layerAccepted += runsheet::CheckBarcodeDrsNo(*month, typed(i), "ZNP", "PC-B") ==
                                 runsheet::BarcodeDrsVerdict::Accepted;
        });
        month.reset();

        MonthWithAdmin raw(station, adminSchema);
        RawCheck rawCheck(raw, adminSchema);
        int rawAccepted = 0;
        const Clock::duration engine = bench::Time([&] {
            for (int i = 0; i < checks; ++i) rawAccepted += rawCheck.accepted(typed(i));
        });
        if (layerAccepted != rawAccepted || layerAccepted != (checks + 1) / 2)
            throw std::logic_error("the two checks disagree");

        std::printf("barcode DRS number checks: %d on a month of %d run sheet lines (SQLite)\n", checks, lines);
        bench::PrintCosts({"through the screen's check:", "check", "ratio check / raw:", 29}, checks, layer, engine);

        // Pages of run sheet 4000 + i % 100 of 1 January (page 1 or 2), each
        // with a number nobody carries.
        auto pageOf = [](int i) {
            return runsheet::PrintedRunsheet{4000 + (i % 100) * 30, db::DateTime::date(2025, 1, 1)};
        };
        month = station.openMonth();
        int layerPages = 0;
        const Clock::duration pageLayer = bench::Time([&] {
            for (int i = 0; i < checks; ++i) {
                const runsheet::PrintedRunsheet shown = pageOf(i);
                layerPages += runsheet::HolderOfDrsNo(*month, 9000000 + i, shown) != runsheet::DrsNoHolder::Another &&
                              runsheet::FirstLineOfPage(*month, shown, 1 + i % 2).has_value();
            }
        });
        month.reset();
        RawPageCheck rawPage(raw);
        int rawPages = 0;
        const Clock::duration pageEngine = bench::Time([&] {
            for (int i = 0; i < checks; ++i)
                rawPages += rawPage.page(pageOf(i).number, "2025-01-01", 9000000 + i, 1 + i % 2);
        });
        if (layerPages != rawPages || layerPages != checks) throw std::logic_error("the page checks disagree");
        std::printf("page checks of the barcode scanning screen: %d on the same month\n", checks);
        bench::PrintCosts({"through the screen's checks:", "page", "ratio checks / raw:", 29}, checks, pageLayer,
                          pageEngine);
    });
}
