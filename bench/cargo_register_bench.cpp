// Times Load and Save of a day's 500 cargo consignments on the cargo amount
// calculation, opened through its command, against the statements they come
// to run bare on the month's connection, and prints the ratio.
//
//   cargo_register_bench   (the engine of DESPATCHLY_TEST_DB)

#include "bench_common.h"
#include "cargo_station.h"

#include "cargo/frm_cargo_update.h"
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

// This count also spaces the two days' numbers in the fill: day 5 takes 5002500 to 5002999 and day
// 6 starts at 5003000, so the days share no consignment.
constexpr int kConsignments = 500;
constexpr long long kFirst = 5000000;

// The fill lays down two like days. The screen is timed on 5 March and the bare statements on 6
// March, so neither works on rows the other has already saved. The fill must run before both.
class BenchStation : public despatchly::testing::CargoStation {
public:
    // The benchmark calls the methods itself, so the test body that the fixture asks for stays
    // empty.
    void TestBody() override {}

    // Ten run sheets of the branch on two days, 50 delivered parcels each.
    void fill() {
        db::Transaction transaction(*gMainConnection);
        addRates("B01", "Both", 2, 1, 0.5, 3, 1, 1);
        for (int dayNo : {5, 6})
            for (int sheet = 0; sheet < 10; ++sheet)
                addRunsheet(dayNo * 100 + sheet, day(2025, 3, dayNo), "B01", "A" + std::to_string(sheet));
        for (int dayNo : {5, 6})
            for (int i = 0; i < kConsignments; ++i) {
                // Consignment 120 of day 5 gets number 5002620, goes on sheet 502 (120 / 50 = 2)
                // and, as 120 divides by 3, has origin ZQQ. The parcel must repeat the line's
                // origin and number, because delivered lines and parcels are matched on both.
                const long long number = kFirst + dayNo * kConsignments + i;
                addDelivered(dayNo * 100 + i / 50, day(2025, 3, dayNo), i % 3 ? "ZIZ" : "ZQQ", number);
                addParcel(i % 3 ? "ZIZ" : "ZQQ", number, 0.5 + i % 7);
            }
        transaction.commit();
    }

    // Only the two clicks are inside the clock; opening the screen and choosing branch and date
    // are not.
    std::pair<double, double> loadAndSave() {
        double load = 0, save = 0;
        throughCommand("ShowCargoUpdate", "frmCargoUpdate", [&](ui::Form& form) {
            auto& screen = dynamic_cast<cargo::frmCargoUpdate&>(form);
            driver.click("cmdNew");
            screen.cboBCode.setText("B01");
            driver.setDate("dtpDate", std::chrono::local_days{std::chrono::year{2025} / 3 / 5});
            auto start = Clock::now();
            driver.click("cmdLoad");
            load = SecondsSince(start);
            // The grid holds one row beyond the consignments, so a full load shows 501. Any other
            // count stops the run, as the times would then be for a different amount of work.
            if (screen.sp1.maxRows() != kConsignments + 1)
                throw std::runtime_error("Load listed " + std::to_string(screen.sp1.maxRows() - 1) + " rows");
            // The answer is handed over before the clock restarts, so it is no part of the Save
            // time.
            driver.answer(ui::MsgResult::Ok);
            start = Clock::now();
            driver.click("cmdSave");
            save = SecondsSince(start);
        });
        return {load, save};
    }

    // The routine's statements, the read of its rows and the inserts, bare,
    // for the other day.
    double bare() {
        db::Connection& month = *gMainConnection;
        const db::DateTime date = day(2025, 3, 6);
        const auto start = Clock::now();
        {
            db::Transaction transaction(month);
            // Rows already under this run's key would be read back with the new ones below, and
            // inserted again.
            month.execute("DELETE FROM cargo_temp WHERE RunKey = CLIENT_RUN()");
            // The grouping gives one row per consignment with its heaviest weight, even where
            // several manifest lines match. A delivered line without a manifest line drops out.
            month.execute("INSERT INTO cargo_temp (MACHINE_NAME, RunKey, FilledAt, origin, ConsignmentNo, Weight, "
                          "CargoType) SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), d.Origin, d.ConsignmentNo, MAX(h.Weight), 'Local' "
                          "FROM RunsheetDetails d JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo "
                          "AND m.RunsheetDate = d.RunsheetDate JOIN Run_HOTCManifest h ON h.Origin = d.Origin "
                          "AND h.ConsignmentNo = d.ConsignmentNo WHERE m.BranchCode = ? AND d.RunsheetDate = ? "
                          "AND d.ReasonCode = 'DE' GROUP BY d.Origin, d.ConsignmentNo",
                          {"B01", date});
            transaction.commit();
        }
        db::Recordset rows = month.query("SELECT origin, ConsignmentNo, Weight, CargoType FROM cargo_temp "
                                         "WHERE RunKey = CLIENT_RUN() ORDER BY origin, ConsignmentNo");
        db::Transaction transaction(month);
        // The fields are read by position in the SELECT: 2 is the weight, 0 the origin and 1 the
        // number. The charges are constants, 1 + 1 + 1 = 3, so no rate is worked out here.
        for (; !rows.eof(); rows.moveNext())
            month.execute("INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, "
                          "CType, Delivery, Service, Transport, Total) VALUES (?, ?, ?, ?, ?, 0, 1, 1, 1, 3)",
                          {"B01", date, rows.field(2).asDouble(), rows.field(0).asText(), rows.field(1).asInteger()});
        // The commit comes before the clock is read, so its cost counts.
        transaction.commit();
        return SecondsSince(start);
    }
};

} // namespace

int main() {
    return bench::RunBenchmark("cargo_register_bench", [&] {
        BenchStation station;
        station.fill();
        const auto [load, save] = station.loadAndSave();
        const double bare = station.bare();
        std::printf("screen: Load %.3f s, Save %.3f s of %d consignments\n", load, save, kConsignments);
        std::printf("bare statements: %.3f s\n", bare);
        // Load and Save are added because the bare time covers both halves: 0.3 s and 0.2 s
        // against 0.25 s give 2.00.
        std::printf("ratio screen / bare: %.2f\n", (load + save) / bare);
    });
}
