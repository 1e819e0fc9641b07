// Times the daily conversion of a day of 20 000 out-station run sheet lines
// through its screen, opened by its command, against its selection stepped
// through the engine's own API with every cell read as text plus writing the
// same bytes bare (one plain file write, no temporary file and no flush to
// the disk), the anchor; under scripts/bench-instructions.sh the two are
// counted by instructions too;
// prints the peak memory the conversion takes against the file's size.
//
//   DESPATCHLY_TEST_DB=sqlite   upload_conversion_bench [--lines N]
//   DESPATCHLY_TEST_DB=postgres upload_conversion_bench  (with the test server's variables)

#include "bench_common.h"
#include "job_digest.h"
#include "process_memory.h"
#include "raw_engines.h"
#include "upload_day.h"
#include "platform/db/connection.h"
#include "platform/sys/folders.h"
#include "platform/ui/keys.h"
#include "queries/query_screens.h"
#include "queries/upload_files.h"
#include "report_station.h"
#include "shell/menu_commands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

using namespace despatchly;
using despatchly::testing::ReportStation;

int main(int argc, char** argv) {
    int lines = 20000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}});
    return bench::RunBenchmark("upload_conversion_bench", [&] {
        ReportStation station;
        queries::RegisterQueryScreens();
        common::gStationCode = bench::kUploadStation;
        common::gAppTitle = "Despatchly";
        bench::FillUploadDay(*common::gMainConnection, lines);
        const std::filesystem::path file = sys::dataFolder() / "UploadFile" / "14-Jan25.txt";

        bench::ResetPeakMemory();
        const std::size_t before = bench::ReadResidentMemory().now;
        const double screen = bench::PartSeconds("conversion", [&] { bench::ConvertUploadDay(station); });
        const std::size_t peak = bench::ReadResidentMemory().peak;

        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (bytes.size() < static_cast<std::size_t>(lines) * 90) throw std::runtime_error("the file is short");
        const std::filesystem::path bareFile = file.parent_path() / "bare.txt";
        // The anchor: the conversion's own selection, its rows stepped
        // through the engine with every cell read as text, and the same bytes
        // written plainly.
        const std::unique_ptr<bench::RawEngine> raw = bench::OpenRawEngine(station.station);
        const std::string selection = bench::UploadSelection();
        double select = 0, write = 0;
        bench::PartSeconds("conversion anchor", [&] {
            select = bench::TimedSeconds(
                [&] { raw->readAsText(selection, {bench::kUploadDay, bench::kUploadStation}); });
            write = bench::TimedSeconds([&] { std::ofstream(bareFile, std::ios::binary) << bytes; });
        });
        // The same selection through the database layer, its rows read and
        // dropped.
        const double layer = bench::TimedSeconds([&] {
            db::Recordset rows = common::gMainConnection->query(
                "SELECT RunsheetDate, Origin, ConsignmentNo, ReasonCode, DRSNo, RunsheetNo, CreateDate "
                "FROM RunsheetDetails WHERE RunsheetDate = ? AND Origin <> ? ORDER BY LineId",
                {db::DateTime::date(2025, 1, 14), std::string("ZNP")});
            if (rows.recordCount() != static_cast<std::size_t>(lines)) throw std::runtime_error("rows missing");
        });

        std::printf("daily conversion of %d lines (%zu bytes), %s\n", lines, bytes.size(),
                    station.station.engine() == db::Engine::Postgres ? "PostgreSQL" : "SQLite");
        std::printf("the selection read as text: %.3f s (through the database layer: %.3f s); the same bytes "
                    "written bare: %.4f s\n",
                    select, layer, write);
        bench::PrintScreenAgainstBare("lines", "a line", lines, screen, "selection + bare write (the anchor)",
                                      select + write);
        bench::Digest written;
        written.add(std::string_view(bytes));
        std::printf("the file's digest %016llx\n", static_cast<unsigned long long>(written.value()));
        std::printf("peak memory above the start: %.1f MiB (the file: %.1f MiB)\n",
                    bench::MiB(peak > before ? peak - before : 0), bench::MiB(bytes.size()));
    });
}
