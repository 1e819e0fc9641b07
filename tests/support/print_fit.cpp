/*
 * Checks printouts page by page, taken from the recording printer or from a PDF file. Both are
 * turned into lists of lines per page, so one heading check serves the two. Printer jobs are
 * picked by an index the caller takes before printing, which keeps earlier prints on the same
 * printer out of the result. A failed ASSERT ends only the helper it stands in, so a caller that
 * must stop there has to wrap the call in ASSERT_NO_FATAL_FAILURE.
 */
#include "support/print_fit.h"

#include "printing/system_paper_forms.h"
#include "support/printable_area.h"
#include "support/printed_page.h"
#include "tools.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

namespace despatchly::testing {

TextPages PagesOf(const gfx::PrintJob& job) {
    TextPages pages;
    for (const gfx::DrawnPage& sheet : job.pages) pages.push_back(PageLines(sheet));
    return pages;
}

// An empty list of pages passes, so callers check first that something was printed or read. The
// first page without the heading ends the check; a page with nothing below it is reported and the
// next ones are still looked at.
void ExpectHeadedPages(const TextPages& pages, const std::string& heading) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<std::string>& page = pages[p];
        std::size_t at = 0;
        while (at < page.size() && page[at].find(heading) == std::string::npos) ++at;
        std::string shown;
        for (const std::string& line : page) shown += line + "\n";
        ASSERT_LT(at, page.size()) << "no heading:\n" << shown;
        // Lines of blanks and dashes alone do not count as body, so a rule drawn under the heading
        // is not taken for content.
        bool body = false;
        for (std::size_t i = at + 1; i < page.size(); ++i)
            body = body || page[i].find_first_not_of(" -") != std::string::npos;
        EXPECT_TRUE(body) << "only the heading";
    }
}

void ExpectJobsOnTheirSheets(const gfx::RecordingPrinter& printer, std::size_t firstJob, const std::string& heading) {
    for (std::size_t j = firstJob; j < printer.jobs().size(); ++j) {
        SCOPED_TRACE("job " + std::to_string(j - firstJob + 1));
        const gfx::PrintJob& job = printer.jobs()[j];
        EXPECT_EQ(gfx::overflowPages(job), 0) << "sheets beyond the pages";
        EXPECT_EQ(ItemsPastPrintableArea(job), std::vector<std::string>{});
        EXPECT_EQ(SheetsBelowReadableSize(job), std::vector<std::string>{});
        ExpectHeadedPages(PagesOf(job), heading);
    }
}

void PrintOnForm(gfx::RecordingPrinter& printer, std::string_view form) {
    const auto* system = std::ranges::find(printing::kLoginPaperForms, form, &printing::SystemPaperForm::name);
    ASSERT_NE(system, printing::kLoginPaperForms.end()) << form;
    ASSERT_TRUE(printer.selectForm(form));
    // The form shows only on a finished job, so one line is printed and the recorded sheet is
    // measured against the form's size, to within a twip.
    printer.print("the print before");
    printer.endDoc();
    ASSERT_FALSE(printer.jobs().empty());
    const gfx::Sheet& sheet = printer.jobs().back().pages.front().sheet;
    EXPECT_NEAR(sheet.width, system->size.widthTwips(), 1) << form << " was not the paper";
    EXPECT_NEAR(sheet.height, system->size.heightTwips(), 1) << form << " was not the paper";
}

bool PrintsWhole(const gfx::RecordingPrinter& printer, std::size_t firstJob, const std::string& number) {
    // The neighbours need only be other than digits: 1000 is found in "(1000)" but not in "11000"
    // or "10005". The number goes into the pattern unescaped, so it must be plain digits.
    const std::regex whole("(^|[^0-9])" + number + "([^0-9]|$)");
    for (std::size_t j = firstJob; j < printer.jobs().size(); ++j)
        for (const std::vector<std::string>& page : PagesOf(printer.jobs()[j]))
            for (const std::string& line : page)
                if (std::regex_search(line, whole)) return true;
    return false;
}

std::vector<std::string> PapersOf(const gfx::RecordingPrinter& printer, std::size_t firstJob) {
    std::vector<std::string> papers;
    for (std::size_t j = firstJob; j < printer.jobs().size(); ++j) {
        const gfx::PrintJob& job = printer.jobs()[j];
        // Jobs count from `firstJob` and sizes are rounded to whole twips (16837.8 becomes 16838),
        // so lists from two runs on one printer can be compared as texts.
        for (std::size_t p = 0; p < job.pages.size(); ++p)
            papers.push_back("job " + std::to_string(j - firstJob + 1) + " sheet " + std::to_string(p + 1) + ": " +
                             job.settings.formName + " " + std::to_string(std::lround(job.pages[p].sheet.width)) +
                             " x " + std::to_string(std::lround(job.pages[p].sheet.height)));
    }
    return papers;
}

TextPages PdfTextPages(const std::filesystem::path& pdf) {
    const std::string text = gfx::tools::run("pdftotext -layout " + gfx::tools::quote(pdf) + " -");
    TextPages pages(1);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // pdftotext ends each page with a feed, which therefore stands before the next page's
        // first line. The one after the last page opens an empty page; the loop at the end drops
        // it, along with blank pages before it.
        for (std::size_t feed; (feed = line.find('\f')) != std::string::npos; line.erase(0, feed + 1))
            pages.emplace_back();
        if (line.find_first_not_of(' ') != std::string::npos) pages.back().push_back(line);
    }
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    return pages;
}

std::vector<MeasuredPdfPage> MeasurePdfPages(const std::filesystem::path& pdf) {
    const std::string html = gfx::tools::run("pdftotext -bbox " + gfx::tools::quote(pdf) + " -");
    static const std::regex kPage(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    // The coordinates allow a minus sign, so words starting left of or above the page are matched
    // too.
    static const std::regex kWord(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<MeasuredPdfPage> pages;
    std::istringstream in(html);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, kPage)) {
            pages.push_back({std::stod(m[1]), std::stod(m[2]), 0, {}});
        } else if (std::regex_search(line, m, kWord) && !pages.empty()) {
            MeasuredPdfPage& page = pages.back();
            ++page.words;
            // Positions run from the page's top left corner in points: on a page 595 wide, a word
            // ending at 600 is outside.
            if (std::stod(m[1]) < 0 || std::stod(m[2]) < 0 || std::stod(m[3]) > page.width ||
                std::stod(m[4]) > page.height)
                page.wordsOutside.push_back(m[5]);
        }
    }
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
        // Each line goes through Words, so the expected texts match whatever the column spacing; a
        // text must stand within one line to be found.
        for (const std::string& line : page) whole += Words(line) + "\n";
        whole += "\f\n";
    }
    ASSERT_EQ(read.size(), pages) << whole;
    ExpectHeadedPages(read, heading);
    std::size_t at = 0;
    for (const std::string& text : texts) {
        const std::size_t found = whole.find(text, at);
        ASSERT_NE(found, std::string::npos) << "'" << text << "' after offset " << at << " of\n" << whole;
        // The search resumes behind the match, so a text listed twice must be printed twice.
        at = found + text.size();
    }
}

} // namespace despatchly::testing
