// Times the cargo report's Show over a month of 20 000 register rows,
// opened through its menu item, against its query run bare on the month's
// connection with the rows read, and prints the ratio.
//
//   cargo_report_bench   (the engine of DESPATCHLY_TEST_DB)

#include "bench_common.h"
#include "cargo_station.h"

#include "cargo/frm_cargo_rpt.h"
#include "common/shared_state.h"
#include "platform/db/connection.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;
using bench::SecondsSince;
using common::gMainConnection;

constexpr int kRows = 20000;
// Dates run from 1 to 30 March, inside the 1 to 31 March range both readings ask for, so every
// register row is listed.
constexpr int kDays = 30;

// The fill runs first. The screen and the bare query then read the same month with the same date
// range, so their times are for the same rows.
class BenchStation : public despatchly::testing::CargoStation {
public:
    void TestBody() override {}

    // A month of register rows of three branches, most with a parcel line.
    void fill() {
        // One transaction holds all the inserts, which spares a commit for each of the 20 000
        // rows.
        db::Transaction transaction(*gMainConnection);
        const char* origins[] = {"ZIZ", "ZQQ", "ABC", "MDU"};
        for (int i = 0; i < kRows; ++i) {
            // Row 47 falls on 18 March (47 % 30 = 17), has origin MDU (47 % 4 = 3) and number
            // 7000047. The number grows with the row, so no consignment repeats.
            const db::DateTime date = day(2025, 3, 1 + i % kDays);
            const std::string origin = origins[i % 4];
            const long long number = 7000000 + i;
            monthExec("INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, "
                      "CType, Delivery, Service, Transport, Total) VALUES (?, ?, ?, ?, ?, ?, 4, 2, 1, 7)",
                      {"B0" + std::to_string(i % 3), date, 1 + i % 9, origin, number, i % 2});
            // Every fifth row is left without a parcel line: 4 000 rows have none and 16 000 have
            // one. The report thus also meets rows whose remark look-up finds nothing.
            if (i % 5)
                monthExec("INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, "
                          "SerialNo, Remarks) VALUES (?, ?, 'ZNP', ?, ?, ?, '1')",
                          {date, 1 + i % kDays, origin, number, i});
        }
        transaction.commit();
    }

    double show() {
        double seconds = 0;
        throughCommand("mnuCargoReport", "frmCargoRpt", [&](ui::Form& form) {
            // A form of another type makes the cast throw std::bad_cast.
            auto& screen = dynamic_cast<cargo::frmCargoRpt&>(form);
            driver.setDate("dtpFDate", std::chrono::local_days{std::chrono::year{2025} / 3 / 1});
            driver.setDate("dtpTDate", std::chrono::local_days{std::chrono::year{2025} / 3 / 31});
            const auto start = Clock::now();
            driver.click("cmdLoad");
            seconds = SecondsSince(start);
            // The grid carries two rows besides the register's, so a full list has 20 002. The
            // message takes the same two off again.
            if (screen.mfg.rows() != kRows + 2)
                throw std::runtime_error("Show listed " + std::to_string(screen.mfg.rows() - 2) + " rows");
        });
        return seconds;
    }

    // The report's query, its rows read field by field.
    double bare() {
        // The clock starts before the query is sent, so running it and reading its rows are both
        // counted.
        const auto start = Clock::now();
        // Adding up the text lengths gives the field reads a result that is used, and a sum of
        // zero shows below that nothing was read.
        std::size_t fields = 0;
        // The inner query takes the first remark by date, manifest and serial number. LIMIT 1
        // keeps it to a single value, and it is null where no parcel line exists. With the ten
        // register columns it makes the 11 fields read per row.
        for (db::Recordset rows = gMainConnection->query(
                 "SELECT c.BranchCode, c.CargoDate, c.Weight, c.Origin, c.ConsignmentNo, c.CType, c.Delivery, "
                 "c.Service, c.Transport, c.Total, (SELECT h.Remarks FROM Run_HOTCManifest h WHERE h.Origin = c.Origin "
                 "AND h.ConsignmentNo = c.ConsignmentNo ORDER BY h.ManifestDate, h.ManifestNo, h.SerialNo LIMIT 1) "
                 "FROM Cargo_Cumulative_Report c WHERE c.CargoDate >= ? AND c.CargoDate <= ? "
                 "ORDER BY c.Origin, c.ConsignmentNo",
                 {day(2025, 3, 1), day(2025, 3, 31)});
             !rows.eof(); rows.moveNext())
            for (int f = 0; f < 11; ++f) fields += rows.field(f).asText().size();
        // An empty read would give a very short time and a meaningless ratio, so it ends the run.
        if (fields == 0) throw std::runtime_error("the bare query read nothing");
        return SecondsSince(start);
    }
};

} // namespace

int main() {
    return bench::RunBenchmark("cargo_report_bench", [&] {
        BenchStation station;
        station.fill();
        const double screen = station.show();
        const double bare = station.bare();
        std::printf("screen: Show %.3f s of %d register rows\n", screen, kRows);
        std::printf("bare statement: %.3f s\n", bare);
        // Both times cover the whole month, so they divide directly: 0.6 s against 0.2 s gives
        // 3.00.
        std::printf("ratio screen / bare: %.2f\n", screen / bare);
    });
}
