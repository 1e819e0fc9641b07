/*
 * Splits a print file's text into pages at its form feeds and keeps the lines that hold something.
 */
#include "support/print_file.h"

#include <fstream>
#include <sstream>

namespace despatchly::testing {

PrintedPages ReadPrintFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    PrintedPages pages(1);
    for (std::istringstream lines(text.str()); !lines.eof();) {
        std::string line;
        std::getline(lines, line);
        // "A\fB" puts A on the current page and B on a new one; a feed ending the file leaves an
        // empty last page.
        for (std::size_t feed; (feed = line.find('\f')) != std::string::npos; line.erase(0, feed + 1)) {
            if (feed > 0) pages.back().push_back(line.substr(0, feed));
            pages.emplace_back();
        }
        if (!line.empty()) pages.back().push_back(line);
    }
    return pages;
}

} // namespace despatchly::testing
