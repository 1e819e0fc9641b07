#include "support/print_fit.h"

#include "support/printable_area.h"
#include "support/printed_page.h"
#include "tools.h"

#include <sstream>

namespace despatchly::testing {

TextPages PagesOf(const gfx::PrintJob& job) {
    TextPages pages;
    for (const gfx::DrawnPage& sheet : job.pages) pages.push_back(PageLines(sheet));
    return pages;
}

void ExpectHeadedPages(const TextPages& pages, const std::string& heading) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<std::string>& page = pages[p];
        std::size_t at = 0;
        while (at < page.size() && page[at].find(heading) == std::string::npos) ++at;
        std::string shown;
        for (const std::string& line : page) shown += line + "\n";
        ASSERT_LT(at, page.size()) << "no heading:\n" << shown;
        bool body = false;
        for (std::size_t i = at + 1; i < page.size(); ++i)
            body = body || page[i].find_first_not_of(" -") != std::string::npos;
        EXPECT_TRUE(body) << "only the heading";
    }
}

void ExpectJobsOnTheirSheets(const gfx::RecordingPrinter& printer, std::size_t firstJob, const std::string& heading,
                             bool spillsAtDraftPitch) {
    for (std::size_t j = firstJob; j < printer.jobs().size(); ++j) {
        SCOPED_TRACE("job " + std::to_string(j - firstJob + 1));
        const gfx::PrintJob& job = printer.jobs()[j];
        if (spillsAtDraftPitch) {
            // The fixed pitch runs past the sheet's edge or on to more
            // sheets than pages.
            EXPECT_NE(ItemsPastPrintableArea(job), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(ItemsPastPrintableArea(job), std::vector<std::string>{});
        ExpectHeadedPages(PagesOf(job), heading);
    }
}

TextPages PdfTextPages(const std::filesystem::path& pdf) {
    const std::string text = gfx::tools::run("pdftotext -layout " + gfx::tools::quote(pdf) + " -");
    TextPages pages(1);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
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

void ExpectPdfReadsWhole(const std::filesystem::path& pdf, std::size_t pages, const std::string& heading,
                         const std::vector<std::string>& texts) {
    const TextPages read = PdfTextPages(pdf);
    std::string whole;
    for (const std::vector<std::string>& page : read) {
        for (const std::string& line : page) whole += Words(line) + "\n";
        whole += "\f\n";
    }
    ASSERT_EQ(read.size(), pages) << whole;
    ExpectHeadedPages(read, heading);
    std::size_t at = 0;
    for (const std::string& text : texts) {
        const std::size_t found = whole.find(text, at);
        ASSERT_NE(found, std::string::npos) << "'" << text << "' after offset " << at << " of\n" << whole;
        at = found + text.size();
    }
}

} // namespace despatchly::testing
