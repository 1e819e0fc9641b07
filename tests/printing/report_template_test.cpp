#include "printing/report_template.h"

#include "platform/gfx/print_error.h"
#include "platform/sys/utf8.h"
#include "printing_fixture.h"
#include "support/placed_text.h"
#include "support/printable_area.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace despatchly::printing {
namespace {

class ReportTemplateTest : public ::testing::Test, public testing::PrinterFixture {
protected:
    ReportTemplateTest() {
        std::ofstream(folders.root() / "test.tpl") << "# sections of the test report\n"
                                                      "[HEAD]\n"
                                                      "Page header {1}\n"
                                                      "\n"
                                                      "[ROW]\n"
                                                      "{1,3}|{2,-6}|{3}|{9}\n"
                                                      "[CODE]\n"
                                                      "Code: {1}  after\r\n"
                                                      "[TALL]\n"
                                                      "1\n2\n3\n4\n";
        report.TemplateFile((folders.root() / "test.tpl").string());
        report.PrintFile((folders.root() / "report.prn").string());
        report.PageLength(6);
        report.PageWidth(20);
        report.PrinterName(kLaser);
    }

    std::string printFile() {
        std::ifstream file(folders.root() / "report.prn");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    ReportTemplate report{printers};
};

TEST_F(ReportTemplateTest, SectionsFillTheirPlacesAndFlowOverPages) {
    EXPECT_EQ(report.CurrentPage(), 1);
    EXPECT_EQ(report.CurrentLine(), 0);
    report.PrintSection("HEAD", {std::string("A")});
    EXPECT_EQ(report.CurrentLine(), 2);
    report.PrintSection("ROW", {std::int64_t{7}, std::string("LONGER TEXT"), 12345.0});
    report.PrintSection("ROW", {2.5, std::string("AB")});
    EXPECT_EQ(report.CurrentLine(), 4);
    // Four lines no longer fit the page's two: they start page 2.
    report.PrintSection("TALL");
    EXPECT_EQ(report.CurrentPage(), 2);
    EXPECT_EQ(report.CurrentLine(), 4);
    report.NewPage();
    EXPECT_EQ(report.CurrentPage(), 3);
    EXPECT_EQ(report.CurrentLine(), 0);
    report.BreakPage();  // an empty page
    report.PrintSection("HEAD", {std::string("three times as long as a line")});
    EXPECT_EQ(report.CurrentPage(), 4);
    report.EndReport();

    EXPECT_EQ(printFile(), "Page header A\n\n  7|LONGER|12345|\n2.5|AB    ||\n\f1\n2\n3\n4\n\f\fPage header three ti\n\n");
    ASSERT_EQ(laser->jobs().size(), 1u);
    EXPECT_EQ(laser->jobs()[0].pages.size(), 4u);
    EXPECT_EQ(laser->lineTexts(0, 0),
              (std::vector<std::string>{"Page header A", "  7|LONGER|12345|", "2.5|AB    ||"}));
    // The report starts afresh.
    EXPECT_EQ(report.CurrentPage(), 1);
}

// A field is as wide as its characters: accented, Devanagari and CJK
// values are padded and cut by characters, never inside one, so the
// columns after them stay where the template puts them, in the print file
// and on the sheet alike; a line past the page width is cut by characters
// too.
TEST_F(ReportTemplateTest, FieldsArePaddedAndCutByCharacters) {
    const std::string e = "\u00c9", namaste = "\u0928\u092e\u0938\u094d\u0924\u0947", tokyo = "\u6771\u4eac";
    const auto times = [](const std::string& text, int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += text;
        return out;
    };
    struct Case {
        std::string first, second, third, line;
    };
    const std::vector<Case> cases = {
        {"7", "AB", "x", "  7|AB    |x|"},
        {e, e, "x", "  " + e + "|" + e + "     |x|"},
        {e + e + e + e, times(e, 55), "x", e + e + e + "|" + times(e, 6) + "|x|"},
        {tokyo, tokyo, "x", " " + tokyo + "|" + tokyo + "    |x|"},
        {"12345", namaste, "x", "123|" + namaste + "|x|"},
        {"1", namaste + namaste, "x", "  1|" + namaste + "|x|"},
        // Past the page's 20 characters.
        {"1", "AB", times(e, 30), "  1|AB    |" + times(e, 9)},
        {"1", "AB", times(tokyo, 10), "  1|AB    |" + times(tokyo, 4) + "\u6771"},
    };
    report.PageLength(static_cast<std::int16_t>(cases.size()));
    std::string expected;
    for (const Case& c : cases) {
        report.PrintSection("ROW", {c.first, c.second, c.third});
        expected += c.line + "\n";
    }
    report.EndReport();
    EXPECT_EQ(printFile(), expected);
    EXPECT_TRUE(sys::utf8Length(printFile()).has_value()) << "valid UTF-8";
    ASSERT_EQ(laser->jobs().size(), 1u);
    // On the sheet each separator stands at its column, whatever the faces
    // of the values before it measure; the last two rows end at the page
    // width, before their third.
    const gfx::DrawnPage& page = laser->jobs()[0].pages[0];
    const std::vector<despatchly::testing::PlacedText> bars = despatchly::testing::PlacesOf(page, "|");
    ASSERT_FALSE(bars.empty());
    const double pitch = gfx::textWidthTwips(bars[0].font, "M");
    std::map<double, std::vector<double>> columns;
    for (const despatchly::testing::PlacedText& bar : bars) columns[bar.y].push_back(bar.x / pitch);
    ASSERT_EQ(columns.size(), cases.size());
    std::size_t row = 0;
    for (const auto& [y, at] : columns) {
        SCOPED_TRACE(row);
        const std::vector<double> expected =
            row + 2 < cases.size() ? std::vector<double>{3, 10, 12} : std::vector<double>{3, 10};
        ASSERT_EQ(at.size(), expected.size());
        for (std::size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], expected[i], 0.01);
        ++row;
    }
    // Each value ends within its field, the line within the page width.
    for (const gfx::PrintedText& piece : gfx::textsOf(page)) {
        SCOPED_TRACE(piece.text);
        EXPECT_TRUE(sys::utf8Length(piece.text).has_value());
        const double from = piece.x / pitch;
        const double end = from < 3 ? 3 : from < 10 ? 10 : 20;
        const std::string shown = piece.text.substr(0, piece.text.find_last_not_of(' ') + 1);
        if (shown.find('|') == std::string::npos || end == 20) {
            EXPECT_LE((piece.x + gfx::textWidthTwips(piece.font, shown)) / pitch, end + 0.01);
        }
    }
}

// A place that wraps takes its value whole: broken at its blanks, each line
// after the first from the place's column, as many lines as it takes; a
// word longer than a line is broken where the line ends. A value that fits
// keeps its line, and the long lines of a report that cuts them are still
// cut elsewhere.
TEST_F(ReportTemplateTest, AWrappingPlaceBreaksItsValueAtItsBlanksOntoTheLinesBelow) {
    std::ofstream(folders.root() / "wrap.tpl") << "[WORDS]\n"
                                                  "Say: {1,wrap}\n"
                                                  "--\n"
                                                  "[CUT]\n"
                                                  "Cut: {1}\n";
    report.TemplateFile((folders.root() / "wrap.tpl").string());
    report.PageLength(20);
    report.PrintSection("WORDS", {std::string("Nine Hundred Eighty Five and Paise Ninety Five Only")});
    report.PrintSection("WORDS", {std::string("Five Only")});
    report.PrintSection("WORDS", {std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ end")});
    report.PrintSection("CUT", {std::string("Nine Hundred Eighty Five and Paise")});
    report.EndReport();
    EXPECT_EQ(printFile(), "Say: Nine Hundred\n"
                           "     Eighty Five and\n"
                           "     Paise Ninety\n"
                           "     Five Only\n"
                           "--\n"
                           "Say: Five Only\n"
                           "--\n"
                           "Say: ABCDEFGHIJKLMNO\n"
                           "     PQRSTUVWXYZ end\n"
                           "--\n"
                           "Cut: Nine Hundred Ei\n");
}

TEST_F(ReportTemplateTest, AValueInAsterisksPrintsAsACode39Barcode) {
    report.PageWidth(40);
    report.PrintSection("CODE", {std::string("*DZNP12301*")});
    report.EndReport();
    EXPECT_EQ(printFile(), "Code: *DZNP12301*  after\n");
    const auto texts = gfx::textsOf(laser->jobs()[0].pages[0]);
    const auto bars = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "*DZNP12301*"; });
    ASSERT_NE(bars, texts.end());
    EXPECT_EQ(bars->font.name, "Free 3 of 9");
    const auto words = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text.rfind("Code:", 0) == 0; });
    ASSERT_NE(words, texts.end());
    EXPECT_EQ(words->text.find('*'), std::string::npos);
    EXPECT_GT(bars->x, words->x);
}

// A Devanagari value cut at every width across its conjunct ("स्ते", code
// points 3 to 6 of "नमस्ते"): the cut falls before the letter it would end
// inside, never on its virama, padded to the width in characters, left- or
// right-aligned, in the print file and on the sheet alike.
TEST_F(ReportTemplateTest, AValueIsCutBeforeTheLetterItsWidthWouldEndInside) {
    const std::string namaste = "\u0928\u092e\u0938\u094d\u0924\u0947", na = "\u0928", nama = "\u0928\u092e";
    const std::string kept[] = {"", na, nama, nama, nama, nama, namaste, namaste};
    std::ofstream tpl(folders.root() / "cut.tpl");
    for (int width = 1; width <= 7; ++width)
        tpl << "[L" << width << "]\n{1,-" << width << "}|\n[R" << width << "]\n{1," << width << "}|\n";
    tpl.close();
    report.TemplateFile((folders.root() / "cut.tpl").string());
    report.PageLength(14);
    std::string expected;
    for (int width = 1; width <= 7; ++width) {
        const std::size_t blanks = static_cast<std::size_t>(width) - ui::charCount(kept[width]);
        report.PrintSection("L" + std::to_string(width), {namaste});
        report.PrintSection("R" + std::to_string(width), {namaste});
        expected += kept[width] + std::string(blanks, ' ') + "|\n" + std::string(blanks, ' ') + kept[width] + "|\n";
    }
    report.EndReport();
    EXPECT_EQ(printFile(), expected);
    // The sheet's rows: the pieces of each, as drawn, without their blanks.
    std::map<double, std::string> rows;
    for (const gfx::PrintedText& piece : gfx::textsOf(laser->jobs().at(0).pages.at(0))) {
        std::string& row = rows[piece.y];
        for (const char c : piece.text)
            if (c != ' ') row += c;
    }
    ASSERT_EQ(rows.size(), 14u);
    auto row = rows.begin();
    for (int width = 1; width <= 7; ++width)
        for (const char* align : {"left", "right"}) {
            SCOPED_TRACE(std::to_string(width) + " " + align);
            EXPECT_EQ(row->second, kept[width] + "|");
            ++row;
        }
}

// A page that no readable face fits is printed in the smallest readable
// one, never smaller; a barcode after accented letters stands at its
// place's column, counted in characters.
TEST_F(ReportTemplateTest, TheFaceStopsAtTheSmallestReadableSizeAndABarcodeKeepsItsColumn) {
    std::ofstream(folders.root() / "code.tpl") << "[CODE]\n"
                                                  "{1} {2} after\n";
    report.TemplateFile((folders.root() / "code.tpl").string());
    report.PageLength(400);
    report.PageWidth(40);
    report.PrintSection("CODE", {std::string("\u00c9\u00e8\u00e0\u00fc"), std::string("*DZNP12301*")});
    report.EndReport();
    ASSERT_EQ(laser->jobs().size(), 1u);
    const gfx::PrintJob& job = laser->jobs()[0];
    EXPECT_EQ(despatchly::testing::SheetsBelowReadableSize(job), std::vector<std::string>{});
    const auto texts = gfx::textsOf(job.pages.at(0));
    const auto words = std::ranges::find_if(texts, [](const auto& t) { return t.text.starts_with("\u00c9"); });
    const auto bars = std::ranges::find_if(texts, [](const auto& t) { return t.text == "*DZNP12301*"; });
    ASSERT_NE(words, texts.end());
    ASSERT_NE(bars, texts.end());
    EXPECT_EQ(words->font.sizePoints, despatchly::testing::kReadableFacePoints);
    EXPECT_NEAR(bars->x, words->x + 5 * gfx::textWidthTwips(words->font, "M"), 0.5);
    EXPECT_EQ(words->text.find('*'), std::string::npos);
}

TEST_F(ReportTemplateTest, FaultsAreToldAndLeaveNothingPrinted) {
    EXPECT_THROW(report.PrintSection("NONE"), ReportTemplateError);
    report.PrintSection("HEAD");
    report.PrinterName("No Such Printer");
    EXPECT_THROW(report.EndReport(), ReportTemplateError);
    report.PrinterName(kLaser);
    laser->setAvailable(false);
    report.PrintSection("HEAD");
    EXPECT_THROW(report.EndReport(), gfx::PrintError);
    EXPECT_TRUE(laser->jobs().empty());
    laser->setAvailable(true);
    report.PrintSection("TALL");
    report.CancelReport();
    EXPECT_EQ(report.CurrentPage(), 1);
    report.EndReport();
    EXPECT_TRUE(laser->jobs().empty());
    ReportTemplate unset(printers);
    EXPECT_THROW(unset.PrintSection("HEAD"), ReportTemplateError);
    unset.TemplateFile((folders.root() / "missing.tpl").string());
    EXPECT_THROW(unset.PrintSection("HEAD"), ReportTemplateError);
}

} // namespace
} // namespace despatchly::printing
