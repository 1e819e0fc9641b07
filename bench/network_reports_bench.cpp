// Times the incoming manifest details report's Show and Print over a month
// of 300 000 document manifest lines and the daily conversion of a day of
// 20 000 out-station run sheet lines, each through its screen, against their
// statements through the engine's own API (the conversion's: its selection
// read as text and the file's bytes written bare), on the PostgreSQL server
// over the loopback and through a relay that adds a station network's round
// trip of 0.2 ms and of 1 ms, half of it each way, the program and the
// statements alike, in one run; each the median of --rounds rounds (five
// conversions a round). Prints the ratios, the program's turns with the
// server (each a wait for its answer) through the relay, and the server's
// processor time for the conversion's read against that for its selection
// bare.
//
//   DESPATCHLY_TEST_DB=postgres network_reports_bench [--lines N] [--day-lines N] [--rounds N]
//   (with the test server's variables)

#include "bench_common.h"
#include "manifest_month.h"
#include "network_relay.h"
#include "raw_engines.h"
#include "upload_day.h"
#include "platform/db/connection.h"
#include "platform/sys/folders.h"
#include "platform/ui/keys.h"
#include "queries/query_screens.h"
#include "report_station.h"
#include "reports/manifest/manifest_report_screens.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
using despatchly::testing::ReportStation;

constexpr const char* kMonth = despatchly::testing::kTestMonth;
constexpr int kConversionsPerRound = 5;

// The processor time the server's process `process` (on this machine) has
// taken so far, in seconds.
double ServerSeconds(int process) {
    clockid_t clock;
    timespec taken{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &taken) != 0)
        throw std::runtime_error("cannot read the server process's time");
    return static_cast<double>(taken.tv_sec) + static_cast<double>(taken.tv_nsec) / 1e9;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What the rounds on one network measured: seconds each round, and the
// turns of the last.
struct Figures {
    std::vector<double> show, print, statement, conversion, anchor, serverRead, serverSelection;
    long long showTurns = 0, printTurns = 0, statementTurns = 0, conversionTurns = 0, selectionTurns = 0;
};

// The turns `work` takes through the network's relay, if any.
template <class Work>
long long TurnsOf(const bench::NetworkRelay& network, Work&& work) {
    const long long before = network.turns();
    work();
    return network.turns() - before;
}

} // namespace

int main(int argc, char** argv) {
    int lines = 300000, dayLines = 20000, rounds = 5;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}, {"--day-lines", &dayLines}, {"--rounds", &rounds}});
    return bench::RunBenchmark("network_reports_bench", [&] {
        ReportStation station;
        if (station.station.engine() != db::Engine::Postgres)
            throw std::runtime_error("a database server's network: run with DESPATCHLY_TEST_DB=postgres");
        bench::LoadFontDatabase();
        reports::RegisterManifestReportScreens();
        queries::RegisterQueryScreens();
        common::gStationCode = bench::kUploadStation;
        common::gAppTitle = "Despatchly";
        std::printf("%d manifest lines, %d run sheet lines of the converted day, %d rounds\n", lines, dayLines,
                    rounds);
        std::printf("fill: %.2f s\n", bench::TimedSeconds([&] {
                        bench::FillManifestMonth(*common::gMainConnection, lines);
                        bench::FillUploadDay(*common::gMainConnection, dayLines);
                    }));
        const db::ServerSettings direct = station.station.settings();
        const std::filesystem::path file = sys::dataFolder() / "UploadFile" / "14-Jan25.txt";
        const std::filesystem::path bareFile = file.parent_path() / "bare.txt";
        const std::string selection = bench::UploadSelection();
        const std::vector<std::string> selectionValues{bench::kUploadDay, bench::kUploadStation};
        std::string bytes;  // the converted file's, once the first conversion wrote it

        const std::string serverName = common::gServerName, serverPort = common::gDbPort;
        std::vector<std::unique_ptr<bench::NetworkRelay>> networks;
        for (const double roundTripMs : {0.0, 0.2, 1.0}) {
            const bench::NetworkRelay& network = *networks.emplace_back(std::make_unique<bench::NetworkRelay>(
                direct, std::chrono::microseconds(static_cast<long long>(roundTripMs * 1000))));
            network.connectProgram();
            const int programServer = static_cast<int>(
                common::gMainConnection->query("SELECT pg_backend_pid()").field(std::size_t{0}).asInteger());
            bench::RawPostgres raw(network.settings(), kMonth);
            raw.run(bench::kManifestMonthLines);  // warm both caches alike
            Figures f;
            for (int round = 0; round < rounds; ++round) {
                f.statementTurns = TurnsOf(network, [&] {
                    f.statement.push_back(bench::TimedSeconds([&] { raw.run(bench::kManifestMonthLines); }));
                });
                station.openFromMenu("mnu_IMF_Report", "frmIMFReport", [&](ui::Form&) {
                    bench::SetManifestDetailsToTheMonth(station);
                    f.showTurns = TurnsOf(network, [&] {
                        f.show.push_back(bench::TimedSeconds([&] { station.driver.click("cmdShow"); }));
                    });
                    station.driver.press(ui::key::Return);
                    f.printTurns = TurnsOf(network, [&] {
                        f.print.push_back(bench::TimedSeconds([&] { station.driver.click("cmdPrint"); }));
                    });
                });
                // The conversion is short: several of it in each round.
                for (int again = 0; again < kConversionsPerRound; ++again) {
                    const double programBefore = ServerSeconds(programServer);
                    f.conversionTurns = TurnsOf(network, [&] {
                        f.conversion.push_back(bench::TimedSeconds([&] { bench::ConvertUploadDay(station); }));
                    });
                    f.serverRead.push_back(ServerSeconds(programServer) - programBefore);
                    if (bytes.empty()) {
                        std::ifstream in(file, std::ios::binary);
                        bytes.assign(std::istreambuf_iterator<char>(in), {});
                    }
                    const double selectionBefore = ServerSeconds(raw.serverProcess());
                    double select = 0;
                    f.selectionTurns = TurnsOf(network, [&] {
                        select = bench::TimedSeconds([&] { raw.readAsText(selection, selectionValues); });
                    });
                    f.serverSelection.push_back(ServerSeconds(raw.serverProcess()) - selectionBefore);
                    f.anchor.push_back(select + bench::TimedSeconds([&] {
                                           std::ofstream(bareFile, std::ios::binary) << bytes;
                                       }));
                }
            }
            const double show = Median(f.show), print = Median(f.print), statement = Median(f.statement);
            const double conversion = Median(f.conversion), anchor = Median(f.anchor);
            const double read = Median(f.serverRead), select = Median(f.serverSelection);
            if (network.relayed())
                std::printf("round trip %.1f ms through the relay\n", roundTripMs);
            else
                std::printf("loopback, no relay\n");
            const auto turns = [&](long long counted) {
                return network.relayed() ? " (" + std::to_string(counted) + " turns)" : std::string();
            };
            std::printf("  details Show %.3f s%s, Print %.3f s%s, statement %.3f s%s: Show %.2fx, Print %.2fx\n", show,
                        turns(f.showTurns).c_str(), print, turns(f.printTurns).c_str(), statement,
                        turns(f.statementTurns).c_str(), show / statement, print / statement);
            std::printf("  conversion %.4f s%s, selection%s and bare write %.4f s: %.2fx\n", conversion,
                        turns(f.conversionTurns).c_str(), turns(f.selectionTurns).c_str(), anchor,
                        conversion / anchor);
            std::printf("  server time of the conversion's read %.1f ms, of its selection bare %.1f ms: %.2fx\n",
                        1000 * read, 1000 * select, read / select);
        }
        bench::NetworkRelay(direct, {}).connectProgram();
        common::gServerName = serverName;
        common::gDbPort = serverPort;
    });
}
