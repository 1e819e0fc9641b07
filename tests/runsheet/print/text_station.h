#pragma once

// A station for the text-mode run sheet prints: the shared state a
// logged-in operator leaves, the laser or dot-matrix printer style, a
// recording printer as the current one with the paper form "VKM3" selected
// as the prints' callers select it, and saved run sheets put straight into
// the monthly database.

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "runsheet/print/text_runsheet.h"
#include "support/printed_page.h"
#include "support/test_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::testing {

// The run sheet date of the tests.
inline db::DateTime TextRunDate() { return db::DateTime::date(2025, 1, 14); }

// One saved line of a text-mode test run sheet.
struct TextLine {
    std::string origin = "BLR";
    std::int64_t consignmentNo = 0;
    std::optional<std::string> consignee;
    std::optional<std::string> address1;
    std::optional<std::string> address2;
    int groupNo = 1;
};

class TextStation {
public:
    static constexpr const char* kPrinter = "Counter Printer";
    static constexpr const char* kMargin = "  ";

    TextStation();
    ~TextStation();

    // The printer style of RS_OTHER_RPT_PRINT "LASER" or of a dot-matrix value.
    static void UseLaserStyle();
    static void UseDotMatrixStyle();

    // A run sheet header (created by OPER7 at 17:30:05 on its date) and its
    // lines, serial numbers in the order given. `documents` is the count the
    // header keeps, by default the number of lines.
    static void saveRunsheet(std::int64_t runsheetNo, const db::DateTime& date, const std::string& mode,
                             const std::vector<TextLine>& lines, std::optional<int> documents = std::nullopt);
    // n lines numbered from `firstNo`, each its own consignee and group.
    static std::vector<TextLine> Singles(int n, std::int64_t firstNo, int firstGroup = 1);
    // n lines of one consignee, numbered from `firstNo`.
    static std::vector<TextLine> OneConsignee(int n, std::int64_t firstNo, const std::string& name, int groupNo);

    runsheet::TextPrintPlace place() { return {app, printers}; }

    // The pages of the last job as text lines: blanks before a line's first
    // piece stand for its position, trailing blanks dropped.
    std::vector<std::vector<std::string>> pages() const;
    // The same pages joined; "<page>" marks where each page after the first begins.
    std::vector<std::string> joined() const;
    // The pages the print started, each with its page header: a sheet the
    // printer went on to because the text ran past the bottom is part of
    // the page before.
    std::vector<std::vector<std::string>> printedPages() const;
    std::vector<std::string> takePrompts();
    // Every sheet of the last job is one of the print's pages, and its lines
    // fit it.
    void expectWholePagesThatFit() const;

    // One print by page range of a run sheet of `lines` single lines in
    // mode "Scanner": the pages asked for and `pages` printed (as the test's
    // summary reads them), and the range written back.
    template <class Page>
    struct PageRangeCase {
        const char* name;
        int lines;
        std::optional<int> documents;  // the header's count, by default the number of lines
        const char* mode;
        int from, to;  // passed in
        std::vector<Page> pages;
        int fromAfter, toAfter;
    };
    // A print by page range: `from` and `to` in, the range printed written back.
    using RangePrint = std::function<bool(std::int64_t runsheetNo, const std::string& mode, int& from, int& to)>;
    // Each case on a run sheet of its own, numbered after `runsheetNo`, its
    // consignments numbered from `firstNo`; each print one new job.
    template <class Page>
    void expectPageRanges(const std::vector<PageRangeCase<Page>>& cases, std::int64_t runsheetNo,
                          std::int64_t firstNo, const RangePrint& print,
                          std::vector<Page> (*summary)(const std::vector<std::vector<std::string>>&)) {
        for (const PageRangeCase<Page>& c : cases) {
            SCOPED_TRACE(c.name);
            saveRunsheet(++runsheetNo, TextRunDate(), "Scanner", Singles(c.lines, firstNo), c.documents);
            int from = c.from, to = c.to;
            const std::size_t jobs = printer->jobs().size();
            ASSERT_TRUE(print(runsheetNo, c.mode, from, to));
            ASSERT_EQ(printer->jobs().size(), jobs + 1);
            EXPECT_THAT(summary(printedPages()), ::testing::ElementsAreArray(c.pages));
            expectWholePagesThatFit();
            EXPECT_EQ(from, c.fromAfter);
            EXPECT_EQ(to, c.toAfter);
        }
    }

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    gfx::Printers printers{gfx::Printers::Options{station.folders().root() / "prints",
                                                  station.folders().root() / "settings", false}};
    gfx::RecordingPrinter* printer = nullptr;
};

// The numbers from `from` to `to`.
std::vector<int> Range(int from, int to);

// The head of a first page in the laser style: page number, company, city
// and phone.
std::vector<std::string> LaserPageHeading();
// The laser style's boxed statement heading below it, down to the rule
// under the column headings.
std::vector<std::string> LaserStatementHeading(std::int64_t runsheetNo);

} // namespace despatchly::testing
