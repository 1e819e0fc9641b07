/*
 * Turns a worksheet into rows of text in two independent ways, so that a test can compare them
 * cell by cell. One walks the project's own reader; the other runs a Python script and splits its
 * tab-separated output.
 */
#include "report_workbook.h"

#include "platform/sys/child_process.h"

#include <gtest/gtest.h>

#include <sstream>

namespace despatchly::testing {

SheetRows SheetTexts(const office::Worksheet& sheet) {
    SheetRows rows;
    const std::optional<office::CellRange> used = sheet.usedRange();
    if (!used) return rows;
    // Counting starts at A1, not at the first used cell, and the last row and column are
    // inclusive: a used range of C3:D4 gives four rows of four cells.
    for (int r = 0; r <= used->lastRow; ++r) {
        rows.emplace_back();
        for (int c = 0; c <= used->lastColumn; ++c) rows.back().push_back(sheet.cell(r, c).displayText());
    }
    return rows;
}

namespace {

// Rows separated by line ends, cells by tabs; the merged ranges last.
constexpr const char* kScript = R"(import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])[sys.argv[2]]
def text(v):
    if v is None: return ""
    if isinstance(v, float) and v.is_integer(): return str(int(v))
    return str(v)
for row in sheet.iter_rows(min_row=1, min_col=1, values_only=True):
    print("\t".join(text(v) for v in row))
print("\t".join(["merged"] + sorted(str(r) for r in sheet.merged_cells.ranges)))
)";

} // namespace

SheetRows OpenpyxlTexts(const std::filesystem::path& workbook, const std::string& sheetName) {
    const std::string python = DESPATCHLY_OPENPYXL_PYTHON;
    if (python.empty()) {
        ADD_FAILURE() << "no python3 with openpyxl was found when the tests were configured "
                         "(scripts/install-deps.sh installs python3-openpyxl)";
        return {};
    }
    // After -c, the path and sheet name reach the script as sys.argv[1] and sys.argv[2].
    const sys::ProcessResult run =
        sys::RunProcess({python, "-c", kScript, workbook.string(), sheetName}, "", std::chrono::seconds(60));
    if (run.exitCode != 0) {
        ADD_FAILURE() << "openpyxl did not read " << workbook << ": " << run.errors;
        return {};
    }
    SheetRows rows;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        rows.emplace_back();
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            rows.back().push_back(line.substr(start, tab - start));
        // The piece after the last tab is added here, so empty cells survive: "A", two tabs and
        // "B" give three cells, and an empty line gives one empty cell.
        rows.back().push_back(line.substr(start));
    }
    return rows;
}

} // namespace despatchly::testing
