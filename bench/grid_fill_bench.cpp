// Time of the grid's main road on a long list: N run sheet lines filled
// from a query, painted once with the grid's window, then exported as CSV.
//
//   grid_fill_bench [--rows N]       (20 000 by default)

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "grid_bench_form.h"
#include "platform/db/connection.h"

using namespace despatchly;
namespace fs = std::filesystem;

namespace {

// The steady clock isn't moved by changes to the system time, so a difference can't come out
// negative.
double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    int rows = 20000;
    // The loop stops one short of argc so that argv[i + 1] is a real argument; a trailing --rows
    // without a number leaves the default in place.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--rows") rows = std::atoi(argv[i + 1]);
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("grid_fill_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir / "ConvertedExcelFile");
    ::setenv("DESPATCHLY_DATA_DIR", dir.c_str(), 1);

    db::ServerSettings settings;
    settings.dataDir = dir;
    db::createEmptyDatabase(settings, "Bench");
    auto connection = db::Connection::open(settings, "Bench", std::chrono::seconds(5));
    connection->execute("CREATE TABLE Lines (ConsignmentNo INTEGER, Origin TEXT, Consignee TEXT, Pcs INTEGER, "
                        "Weight REAL)");
    // One transaction holds all the inserts, which spares a commit for each row.
    connection->BeginTrans();
    // Row 5, for example, gets number 5000005, 2 pieces and weight 1.25.
    for (int r = 0; r < rows; ++r)
        connection->execute("INSERT INTO Lines VALUES (?, ?, ?, ?, ?)",
                            {5000000 + r, "BOM", "Consignee " + std::to_string(r), 1 + r % 4, 0.25 * r});
    connection->CommitTrans();

    bench::GridBenchForm on;
    grid::CellGrid& grid = on.grid;
    // The form is shown before the first clock starts, so its opening is in none of the figures.
    on.form.show();

    auto start = std::chrono::steady_clock::now();
    db::Recordset lines = connection->query("SELECT ConsignmentNo, Origin, Consignee, Pcs, Weight FROM Lines");
    const double queried = Since(start);
    start = std::chrono::steady_clock::now();
    grid.FillGridFromQuery(lines, true);
    const double filled = Since(start);
    start = std::chrono::steady_clock::now();
    grid.Redraw(true);
    const double painted = Since(start);
    start = std::chrono::steady_clock::now();
    // The answer is set up beforehand because ExportGrid runs to its end on this same thread,
    // leaving no chance to reply to a message box once it has begun.
    on.driver.answer(ui::MsgResult::No);
    grid.ExportGrid("GridBench");
    const double exported = Since(start);

    std::printf("%d rows x 5 fields\n  query:     %.3f s\n  fill:      %.3f s\n  paint:     %.3f s\n"
                "  export:    %.3f s (%.1f MiB)\n",
                grid.Rows(), queried, filled, painted, exported,
                static_cast<double>(fs::file_size(dir / "ConvertedExcelFile" / "GridBench.csv")) / (1024.0 * 1024.0));
    // The connection is released first, since its data folder is the one deleted next.
    connection.reset();
    fs::remove_all(dir);
}
