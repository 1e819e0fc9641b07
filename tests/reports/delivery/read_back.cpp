/*
 * Runs pdftotext on a print and cuts its output into pages of lines, squeezes the blanks within a
 * line, and compares a worksheet with a grid cell by cell. The three helpers share no state.
 */
#include "read_back.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <sstream>

namespace despatchly::testing {

std::vector<std::vector<std::string>> PdfTextPages(const std::filesystem::path& file) {
    const std::string text = gfx::tools::run("pdftotext -layout " + gfx::tools::quote(file) + " -");
    std::vector<std::vector<std::string>> pages(1);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A form feed ends a page and can stand before the next page's first line: "\fTotal" opens
        // a page and leaves "Total" to be stored there. Two feeds in a row keep an empty page
        // between them, so later pages hold their index.
        for (std::size_t feed; (feed = line.find('\f')) != std::string::npos; line.erase(0, feed + 1))
            pages.emplace_back();
        if (line.find_first_not_of(' ') != std::string::npos) pages.back().push_back(line);
    }
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    return pages;
}

std::string Words(const std::string& line) {
    std::istringstream in(line);
    std::string joined, word;
    while (in >> word) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

void ExpectSheetHoldsGrid(const office::Worksheet& sheet, int firstRow,
                          const std::vector<std::vector<std::string>>& grid) {
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c)
            EXPECT_EQ(sheet.cell(firstRow + static_cast<int>(r), static_cast<int>(c)).displayText(), grid[r][c])
                << "row " << r << ", column " << c;
}

} // namespace despatchly::testing
