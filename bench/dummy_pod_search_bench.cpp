// Times one key release in the dummy POD report's address box (the search
// and the grid of four rows a record) on a month of 20 000 dummy PODs,
// against the bare search statement read to its end through the database
// layer, and prints both and their ratio. Two typed texts: one that every
// record's consignee begins with, and one that a few begin with.
//
//   dummy_pod_search_bench [--pods N] [--releases M]     (SQLite, in a scratch folder)

#include "raw_sqlite.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/keys.h"
#include "pod/frm_dummy_pod_report.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace despatchly;
using bench::Clock;

constexpr const char* kMonth = "ZNPMAR24";

void fillMonth(db::Connection& month, int pods) {
    db::Transaction transaction(month);
    for (int i = 0; i < pods; ++i)
        month.execute("INSERT INTO DummyPOD (PodDate, Origin, ConsignmentNo, FromAddress1, FromAddress2, FromAddress3, "
                      "ToAddress1, ToAddress2, ToAddress3, CreateUser, CreateDate, Weight, NoOfPcs, MACHINEID, "
                      "BranchCode) VALUES (?, ?, ?, 'SENDER CO', 'MG ROAD', 'ZENPUR', ?, 'PARK ST', 'TOWN', 'OPER1', "
                      "?, 1.5, '2+3', 'PC-1', 'B01')",
                      {db::DateTime::date(2024, 3, 1 + i % 31), i % 2 ? "ABC" : "XYZ", 900000 + i,
                       "RECEIVER " + std::to_string(i), db::DateTime::dateTime(2024, 3, 1 + i % 31, 9, 0, 0)});
    transaction.commit();
}

double millisecondsSince(Clock::time_point start, int count) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / count;
}

void measure(ui::headless::Driver& driver, pod::frmDummyPodReport& screen, const std::string& typed, int releases) {
    // The text without its last letter, then that letter typed and taken
    // back: each is one key release that searches again.
    screen.txtToAddress.setText(typed.substr(0, typed.size() - 1));
    driver.focus("txtToAddress");
    const std::string last = typed.substr(typed.size() - 1);
    const Clock::time_point screenStart = Clock::now();
    for (int i = 0; i < releases; i += 2) {
        driver.type(last);
        driver.press(ui::key::Back);
    }
    const double perRelease = millisecondsSince(screenStart, releases);

    // The same two searches, their rows read to the end.
    const pod::DummyPodSearch searches[] = {
        pod::BuildDummyPodSearch(db::DateTime::date(2024, 3, 1), db::DateTime::date(2024, 3, 31), "", "", typed),
        pod::BuildDummyPodSearch(db::DateTime::date(2024, 3, 1), db::DateTime::date(2024, 3, 31), "", "",
                                 typed.substr(0, typed.size() - 1))};
    long long rows = 0;
    const Clock::time_point bareStart = Clock::now();
    for (int i = 0; i < releases; ++i) {
        const pod::DummyPodSearch& search = searches[i % 2];
        for (db::Recordset result = common::gMainConnection->query(search.sql, search.params); !result.eof();
             result.moveNext())
            ++rows;
    }
    const double perQuery = millisecondsSince(bareStart, releases);
    std::printf("typed \"%s\": grid rows %d; key release %.2f ms, bare query %.2f ms, ratio %.2f (rows read %lld)\n",
                typed.c_str(), screen.msgGrid.rows(), perRelease, perQuery, perRelease / perQuery, rows);
}

} // namespace

int main(int argc, char** argv) {
    int pods = 20000, releases = 20;
    bench::ParseSizes(argc, argv, {{"--pods", &pods}, {"--releases", &releases}});
    return bench::RunBenchmark("dummy_pod_search_bench", [&] {
        const bench::ScratchStation station("dummy-pod-bench", kMonth);
        const auto& folder = station.folder();
        common::gMainConnection = station.openMonth();
        common::gMonthDatabase = kMonth;
        fillMonth(*common::gMainConnection, pods);

        ui::Application app("Despatchly");
        ui::headless::Driver driver(app, [](const std::string& failure) { std::fprintf(stderr, "%s\n", failure.c_str()); });
        driver.clock().setNow(std::chrono::local_days{std::chrono::year{2024} / 3 / 31} + std::chrono::hours{10});
        gfx::Printers::Options options;
        options.pdfFolder = folder / "pdf";
        options.settingsFolder = folder / "printers";
        options.systemPrinters = false;
        gfx::Printers printers(options);
        pod::frmDummyPodReport screen(app, printers, {});
        screen.show();
        screen.dtpFromDate.setValue(std::chrono::local_days{std::chrono::year{2024} / 3 / 1});
        std::printf("%d dummy PODs, %d key releases each\n", pods, releases);
        measure(driver, screen, "RECEIVER 1234", releases);
        measure(driver, screen, "RE", releases);
        screen.unload();
        common::gMainConnection.reset();
    });
}
