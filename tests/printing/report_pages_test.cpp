// Report pages of the text print kit: fields, both centrings, both page
// break rules with their hooks, a shorter first page, pages a to b, and the
// printer-error messages a print chooses.

#include "printing/report_pages.h"
#include "printing/text_print.h"
#include "printing/text_print_job.h"

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/print_error.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "printing_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace despatchly::printing {
namespace {

// Checks the text print kit by printing small reports to a recording printer and comparing the
// lines, fonts and positions that arrive there. Field helpers come first: text is cut to its
// width, while a number too wide for its field keeps its digits, so 123456 in five columns stays
// six characters. The fixture's report() drives ReportPages in the order start, then beforeLine,
// print and afterLine for each line, and pagesOf() turns the recorded job back into plain lines.
// The last test swaps in a printer that throws on submit and follows the failure through
// RunTextPrint to the message boxes.
TEST(ReportFields, TextsAreCutAndPaddedNumbersKeepTheirDigits) {
    struct Case {
        std::string made;
        std::string expected;
    };
    const Case cases[] = {
        {LeftField("ANNA", 6), "ANNA  "},
        {LeftField("ANNA NAGAR", 4), "ANNA"},
        {LeftField("", 3), "   "},
        {RightField("12", 5), "   12"},
        {RightField("123456", 5), "12345"},
        {NumberField(12, 5), "   12"},
        {NumberField(123456, 5), "123456"},
        {NumberField(-7, 3), " -7"},
        {NumberField(1000, 3), "1000"},
        {NumberField("1000", 3), "1000"},
        {NumberField("12.500", 8), "  12.500"},
        {NumberField("1000", 3, NumberAlign::Left), "1000"},
        {NumberField("7", 3, NumberAlign::Left), "7  "},
        {std::string(TextItem::Number(7).text()), " 7 "},
        {std::string(TextItem::Number(-7).text()), "-7 "},
        {std::string(TextItem::Number(2147483647).text()), " 2147483647 "},
        {Rule(5), "-----"},
        {Rule(0), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.made, c.expected);
}

class ReportPagesTest : public ::testing::Test, public testing::PrinterFixture {
protected:
    // The company name is shared state, so the destructor resets it for the tests that follow. The
    // standard printer messages below expect this name as their box title.
    ReportPagesTest() { common::gCompanyName = "Zenpur Express"; }
    ~ReportPagesTest() override { common::ResetSharedState(); }

    // The pages of job `job` as lines led by the blanks that stand for their
    // position.
    std::vector<std::vector<std::string>> pagesOf(std::size_t job) const {
        std::vector<std::vector<std::string>> pages;
        for (std::size_t p = 0; p < laser->jobs()[job].pages.size(); ++p) {
            std::vector<std::string> lines;
            for (const gfx::PrintedLine& line : laser->lines(job, p)) {
                const double space = gfx::textWidthTwips(line.font, " ");
                // Rounding to the nearest whole blank absorbs the fraction left by the division,
                // which a plain cast could cut to one blank too few. A line that starts after the
                // two-blank margin comes back as "  H1".
                lines.push_back(std::string(static_cast<std::size_t>(std::lround(line.x / space)), ' ') + line.text);
            }
            pages.push_back(lines);
        }
        return pages;
    }

    // A report of `lines` body lines: "H<page>" heads each page, "close"
    // and "open" mark the hooks, "end" follows the last line.
    void report(int lines, int pageLength, PageBreakRule rule, PageRange range = {}, int firstPage = 0,
                int heldTo = 0) {
        TextPrint out(*laser, style);
        // The hooks capture out by reference and print through it directly, so out has to be
        // declared before pages and outlive it. The heading hook gets the page number, and the
        // closing and opening hooks run only around a break: a report of no lines prints H1 and
        // end alone.
        ReportPages pages(out, pageLength, rule,
                          {[&](int pageNo) { out.print({"H" + std::to_string(pageNo)}); },
                           [&] { out.print({"close"}); }, [&] { out.print({"open"}); }},
                          range);
        if (firstPage > 0) pages.setFirstPageLength(firstPage);
        if (heldTo > 0) pages.holdTo(heldTo);
        pages.start();
        for (int i = 1; i <= lines; ++i) {
            // beforeLine() may break the page, so it comes before lineNo() is read: with three
            // lines a page, the fourth prints as "L4 at 1".
            pages.beforeLine();
            out.print({"L" + std::to_string(i) + " at " + std::to_string(pages.lineNo())});
            out.gap(60);
            // Under WhenFull the break happens here, as soon as the last line that fits is done.
            // Under BeforeNextLine it waits for the next beforeLine(), so it never comes if no
            // line follows.
            pages.afterLine();
        }
        out.print({"end"});
        out.endDoc();
    }

    TextPrintStyle style;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

TEST_F(ReportPagesTest, TitlesAreCentredByATabOrByBlanksAfterTheMargin) {
    struct Case {
        std::string title;
        Centring how;
        int width;
        int blanksBefore;  // from the left edge
    };
    // blanksBefore counts from the left edge, so it includes the two-blank margin where that
    // applies. A half rounds to the even neighbour: 34.5 and 33.5 both give 34. The tab goes to
    // column 34 counted from 1, which leaves 33 blanks and absorbs the margin; the other way
    // prints the margin and then 34 blanks, 36 in all.
    const Case cases[] = {
        {std::string(21, 'A'), Centring::TabToColumn, 90, 33},       // (90 - 21) / 2 = 34.5 -> column 34
        {std::string(23, 'A'), Centring::TabToColumn, 90, 33},       // 33.5 -> 34
        {std::string(21, 'A'), Centring::BlanksAfterMargin, 90, 36},  // margin, then 34 blanks
        {std::string(23, 'A'), Centring::BlanksAfterMargin, 90, 36},
        {std::string(14, 'A'), Centring::BlanksAfterMargin, 36, 13},  // 11 blanks
        {std::string(40, 'A'), Centring::BlanksAfterMargin, 36, 2},   // wider than the width
        {std::string(40, 'A'), Centring::TabToColumn, 36, 2},         // column 1, after the margin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.size());
        TextPrint out(*laser, style);
        out.printCentred(c.title, c.width, c.how);
        out.endDoc();
        EXPECT_EQ(pagesOf(laser->jobs().size() - 1)[0],
                  std::vector<std::string>{std::string(static_cast<std::size_t>(c.blanksBefore), ' ') + c.title});
    }
}

TEST_F(ReportPagesTest, StatementsTakeTheStylesFontsOrANamedOne) {
    style.fontTitle = "Draft 5cpi";
    style.fontNormal = "Draft 10Cpi";
    style.fontCondensed = "Draft 12Cpi";
    TextPrint out(*laser, style);
    // Each statement prints the name of the font it is expected to choose, so the text and the
    // font of a piece can be checked against the same entry.
    const struct {
        std::function<void()> use;
        const char* font;
    } cases[] = {{[&] { out.useTitleFont(); }, "Draft 5cpi"},
                 {[&] { out.useNormalFont(); }, "Draft 10Cpi"},
                 {[&] { out.useCondensedFont(); }, "Draft 12Cpi"},
                 {[&] { out.useFont("Sans Serif 5cpi"); }, "Sans Serif 5cpi"}};
    for (const auto& c : cases) {
        c.use();
        out.print({c.font});
    }
    out.endDoc();
    const std::vector<gfx::PrintedText> texts = gfx::textsOf(laser->jobs().back().pages[0]);
    ASSERT_EQ(texts.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].text, style.leftMargin + cases[i].font);
        EXPECT_EQ(texts[i].font.name, cases[i].font);
    }
}

TEST_F(ReportPagesTest, APageBreaksWhenFullOrOnlyBeforeTheNextLine) {
    using Pages = std::vector<std::vector<std::string>>;
    struct Case {
        int lines;
        PageBreakRule rule;
        Pages pages;
    };
    const PageBreakRule full = PageBreakRule::WhenFull;
    const PageBreakRule next = PageBreakRule::BeforeNextLine;
    // Three lines on a three-line page tell the rules apart: WhenFull closes page 1 at once and
    // prints the end on a new page 2, while BeforeNextLine keeps it under L3. With four lines both
    // give the same pages, because a line follows the full page. The opening hook comes after the
    // heading, and not on page 1.
    const Case cases[] = {
        {0, full, {{"  H1", "  end"}}},
        {0, next, {{"  H1", "  end"}}},
        {1, full, {{"  H1", "  L1 at 1", "  end"}}},
        {1, next, {{"  H1", "  L1 at 1", "  end"}}},
        {3, full, {{"  H1", "  L1 at 1", "  L2 at 2", "  L3 at 3", "  close"}, {"  H2", "  open", "  end"}}},
        {3, next, {{"  H1", "  L1 at 1", "  L2 at 2", "  L3 at 3", "  end"}}},
        {4, full,
         {{"  H1", "  L1 at 1", "  L2 at 2", "  L3 at 3", "  close"}, {"  H2", "  open", "  L4 at 1", "  end"}}},
        {4, next,
         {{"  H1", "  L1 at 1", "  L2 at 2", "  L3 at 3", "  close"}, {"  H2", "  open", "  L4 at 1", "  end"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + (c.rule == full ? " lines, break when full" : " lines, break before"));
        report(c.lines, 3, c.rule);
        EXPECT_EQ(pagesOf(laser->jobs().size() - 1), c.pages);
    }
}

TEST_F(ReportPagesTest, TheFirstPageMayHoldAnotherNumberOfLines) {
    report(5, 3, PageBreakRule::BeforeNextLine, {}, 2);
    const std::vector<std::vector<std::string>> expected = {{"  H1", "  L1 at 1", "  L2 at 2", "  close"},
                                                            {"  H2", "  open", "  L3 at 1", "  L4 at 2", "  L5 at 3",
                                                             "  end"}};
    EXPECT_EQ(pagesOf(0), expected);
}

// Pages held to fewer lines than their length (what their sheet takes)
// break there, the first page's own number too.
TEST_F(ReportPagesTest, APageHeldToFewerLinesBreaksThere) {
    // The length is 5 and the first page's own number 4, but the hold at 2 wins and L3 opens page
    // 2. One line does not fill that page, so WhenFull breaks no more.
    report(3, 5, PageBreakRule::WhenFull, {}, 4, 2);
    const std::vector<std::vector<std::string>> expected = {{"  H1", "  L1 at 1", "  L2 at 2", "  close"},
                                                            {"  H2", "  open", "  L3 at 1", "  end"}};
    EXPECT_EQ(pagesOf(0), expected);
}

TEST_F(ReportPagesTest, PagesAToBAreThosePagesOfTheWholeReport) {
    for (const PageBreakRule rule : {PageBreakRule::WhenFull, PageBreakRule::BeforeNextLine}) {
        // Ten lines at three a page make pages of 3, 3, 3 and 1. The last page is not full, so
        // both rules give the same four pages.
        report(10, 3, rule);
        const std::size_t wholeJob = laser->jobs().size() - 1;
        const std::vector<std::vector<std::string>> whole = pagesOf(wholeJob);
        ASSERT_EQ(whole.size(), 4u);
        struct Range {
            int first, last;
        };
        // 4 to 9 runs past the end of the report and is expected to print page 4 alone, which is
        // why the end of the slice is limited to 4. For 2 to 3 the slice runs from index 1 up to,
        // not including, 3.
        for (const Range r : {Range{1, 1}, Range{2, 3}, Range{3, 4}, Range{4, 9}, Range{1, 4}}) {
            SCOPED_TRACE(std::to_string(r.first) + " to " + std::to_string(r.last));
            report(10, 3, rule, {r.first, r.last});
            const std::size_t job = laser->jobs().size() - 1;
            const std::vector<std::vector<std::string>> expected(whole.begin() + (r.first - 1),
                                                                 whole.begin() + std::min(r.last, 4));
            EXPECT_EQ(pagesOf(job), expected);
            // The same places on the sheet, not only the same texts.
            for (std::size_t p = 0; p < expected.size(); ++p) {
                const auto a = laser->lines(job, p);
                const auto b = laser->lines(wholeJob, p + static_cast<std::size_t>(r.first - 1));
                ASSERT_EQ(a.size(), b.size());
                for (std::size_t i = 0; i < a.size(); ++i) EXPECT_DOUBLE_EQ(a[i].y, b[i].y);
            }
        }
    }
}

// A printer whose jobs fail as it is told when they are handed over.
class FailingPrinter : public gfx::RecordingPrinter {
public:
    using gfx::RecordingPrinter::RecordingPrinter;
    std::optional<gfx::PrintError> failure;

protected:
    void submit(gfx::PrintJob job) override {
        // Thrown before the base class gets the job, so a failed job never appears in jobs().
        if (failure) throw *failure;
        gfx::RecordingPrinter::submit(std::move(job));
    }
};

TEST_F(ReportPagesTest, EachPrintTellsPrinterFailuresInItsOwnWordsAndLeavesNoJob) {
    FailingPrinter printer("Failing", &printers.forms());
    TextPrintErrors own;
    own.notConnectedText = "Printer Not Connected. Please Contact Your Administrator.";
    own.notConnectedIcon = ui::MsgIcon::Critical;
    own.notConnectedTitle = "Printer Error";
    own.otherShown = TextPrintErrors::Shown::Description;
    own.otherTitle = "Kimbrelo";
    own.databaseTitle = "Zenpur Express";
    // Starts from the standard messages and changes two choices: 484 no longer counts as not
    // connected, and a 482 is followed by the general message as well.
    TextPrintErrors only482 = StandardTextPrintErrors(5);
    only482.notConnectedOn484 = false;
    only482.otherAfterNotConnected = true;
    struct Told {
        std::string prompt;
        ui::MsgIcon icon;
        std::string title;
    };
    struct Case {
        const char* name;
        const TextPrintErrors& errors;
        std::optional<gfx::PrintError> printerFailure;
        bool databaseFailure;
        std::vector<Told> told;
    };
    const gfx::PrintError other(gfx::PrintErrorKind::Other, 380, "Invalid property value");
    // An empty told list means the print fails without a message, as with 396. The database case
    // has no printer failure: it throws before endDoc(), so the job is not handed over.
    const Case cases[] = {
        {"482", own, gfx::PrintError::notAvailable("gone", 482), false,
         {{own.notConnectedText, ui::MsgIcon::Critical, "Printer Error"}}},
        {"484", own, gfx::PrintError::notAvailable("gone", 484), false,
         {{own.notConnectedText, ui::MsgIcon::Critical, "Printer Error"}}},
        {"396", own, gfx::PrintError::insidePage("Orientation"), false, {}},
        {"other", own, other, false, {{"Invalid property value", ui::MsgIcon::Critical, "Kimbrelo"}}},
        {"database", own, std::nullopt, true, {{"no such table", ui::MsgIcon::Critical, "Zenpur Express"}}},
        {"482 alone, then the general message", only482, gfx::PrintError::notAvailable("gone", 482), false,
         {{kPrinterNotConnected, ui::MsgIcon::Information, "Zenpur Express"},
          {"482 : Printer error: gone     ", ui::MsgIcon::Critical, "Error"}}},
        {"484 as any other", only482, gfx::PrintError::notAvailable("gone", 484), false,
         {{"484 : Printer error: gone     ", ui::MsgIcon::Critical, "Error"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printer.failure = c.printerFailure;
        const std::size_t jobsBefore = printer.jobs().size();
        // Answers are queued before the run because the boxes open inside RunTextPrint, one for
        // each expected message.
        for (std::size_t i = 0; i < c.told.size(); ++i) driver.answerDefault();
        EXPECT_FALSE(RunTextPrint(app, printer, style, c.errors, [&](TextPrint& out) {
            out.print({"a line"});
            // A line has already been printed at this point, so a started document has to be
            // dropped; jobStarted() is checked for that below.
            if (c.databaseFailure) throw db::DbError(db::DbError::Code::General, "no such table");
            out.endDoc();
            return true;
        }));
        ASSERT_EQ(driver.messages().size(), c.told.size());
        for (std::size_t i = 0; i < c.told.size(); ++i) {
            EXPECT_EQ(driver.messages()[i].box.prompt, c.told[i].prompt);
            EXPECT_EQ(driver.messages()[i].box.icon, c.told[i].icon);
            EXPECT_EQ(driver.messages()[i].box.title, c.told[i].title);
        }
        EXPECT_FALSE(printer.jobStarted());
        EXPECT_EQ(printer.jobs().size(), jobsBefore);
        driver.clearMessages();
        // The next print is clean.
        printer.failure.reset();
        // The printer is the same object, so a line left over from the failed print would show up
        // in front of "  next" here.
        EXPECT_TRUE(RunTextPrint(app, printer, style, c.errors, [](TextPrint& out) {
            out.print({"next"});
            out.endDoc();
            return true;
        }));
        ASSERT_EQ(printer.jobs().size(), jobsBefore + 1);
        EXPECT_EQ(printer.lineTexts(jobsBefore, 0), std::vector<std::string>{"  next"});
    }
}

} // namespace
} // namespace despatchly::printing
