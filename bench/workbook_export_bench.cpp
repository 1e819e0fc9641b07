// Peak memory and time of writing a workbook of a month's grid: N rows of
// ten cells (text, numbers and dates), as the grid exports write them.
//
//   workbook_export_bench [--rows N]       (100 000 by default)

#include "platform/office/workbook_writer.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace despatchly;

int main(int argc, char** argv) {
    int rows = 100000;
    // The bound i + 1 < argc guarantees that argv[i + 1] exists, so a trailing "--rows" without a
    // value is ignored. Text that atoi can't read gives 0, and the sheet then holds just its
    // title.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--rows")
            rows = std::atoi(argv[i + 1]);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("workbook_export_bench_" + std::to_string(::getpid()) + ".xlsx");

    const auto start = std::chrono::steady_clock::now();
    {
        // The writer has a block of its own, so its destruction counts in the time taken below.
        office::WorkbookWriter workbook;
        office::WorksheetWriter& sheet = workbook.addSheet("Grid");
        sheet.mergeCentred(0, 0, 9, "Delivery run sheets of the month");
        for (int row = 1; row <= rows; ++row) {
            sheet.writeText(row, 0, "BLR" + std::to_string(1000000 + row));
            // row % 28 runs from 0 to 27, which keeps the day within 1 to 28: row 27 gives the
            // 28th, row 28 the 1st.
            sheet.writeDate(row, 1, office::DateTime::date(2025, 1, 1 + row % 28));
            for (int column = 2; column < 8; ++column)
                sheet.writeNumber(row, column, row * 0.125 + column, "0.000");
            sheet.writeText(row, 8, "MG ROAD");
            sheet.writeText(row, 9, "RAMU");
        }
        workbook.save(file);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    // Linux reports ru_maxrss in KiB, hence one division by 1024 for MiB where the file's bytes
    // need two.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%d rows x 10 cells\n  written in:   %.3f s\n  peak memory:  %.1f MiB\n  file:         %.1f MiB\n",
                rows, seconds, usage.ru_maxrss / 1024.0,
                static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0));
    std::filesystem::remove(file);
}
