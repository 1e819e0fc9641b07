// Time of sorting a long grid by a number, a text and a date column, each
// ascending and then descending.
//
//   grid_sort_bench [--rows N]       (20 000 by default)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "grid_bench_form.h"

using namespace despatchly;

int main(int argc, char** argv) {
    int rows = 20000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--rows") rows = std::atoi(argv[i + 1]);
    bench::GridBenchForm on;
    grid::CellGrid& grid = on.grid;
    grid.AddColumn("Amount", 1200, 6, grid::data_type::Number);
    grid.AddColumn("Consignee", 2400);
    grid.AddColumn("Date", 1500, 4, grid::data_type::Date);
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    unsigned seed = 12345;
    // The comma operator advances the seed, then yields a number from 0 to 99999. Unsigned
    // arithmetic wraps by rule, and the low 8 bits are dropped because they repeat soonest in such
    // a generator. The fixed seed gives each run the same rows.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 100000; };
    for (int r = 0; r < rows; ++r) {
        // One draw makes both the amount and the date: 12345 gives "2345.45" and "26-Oct-2020".
        // Days stay within 1 to 28, so the date exists in every month.
        const unsigned v = next();
        grid.AddItem(std::to_string(v % 5000) + "." + std::to_string(v % 100) + "\tConsignee " +
                     std::to_string(next()) + "\t" + std::to_string(1 + v % 28) + "-" + months[v % 12] + "-" +
                     std::to_string(2020 + v % 5));
    }
    on.form.show();
    grid.Redraw(true);
    std::printf("%d rows\n", grid.Rows());
    for (const auto& [col, name] : {std::pair{0, "number"}, std::pair{1, "text"}, std::pair{2, "date"}}) {
        // The rows aren't shuffled between passes, so each sort after the first starts from the
        // order the last one left; the descending pass meets rows already ascending.
        for (const int state : {2, 1}) {
            const auto start = std::chrono::steady_clock::now();
            // Processor time is taken beside elapsed time, so waiting shows up as a gap between
            // the two.
            const std::clock_t cpuStart = std::clock();
            grid.Sort(col, state);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
            std::printf("  %-6s %s: %.3f s (processor %.3f s)\n", name, state == 2 ? "ascending " : "descending", s, cpu);
        }
    }
}
