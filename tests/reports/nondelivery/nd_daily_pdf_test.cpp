// The non-delivery daily report on the PDF printer, read back with the PDF
// tools: a sound file whose 136 columns line up under their captions.

#include "nd_report_station.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "printing/system_paper_forms.h"
#include "support/printable_area.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <sstream>

namespace despatchly::reports {
namespace {

using gfx::tools::quote;
using gfx::tools::run;

// Gives each matching line once, in the order of the text, however often the needle occurs within
// it. The tests use the size as a count, so a caption line repeated on every page tells the number
// of pages.
std::vector<std::string> linesWith(const std::string& text, const std::string& needle) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(needle) != std::string::npos) found.push_back(line);
    return found;
}

// A caption and a value of one row that have to start at the same offset in their lines.
struct Column {
    const char* caption;
    const char* value;
};

struct NDDailyPdfTest : ::testing::Test, testing::NDReportStation {
    // The printout of menu item `item` on 15 January: on the recording
    // printer inside its sheets' printable area, then on the PDF printer,
    // as the text of a sound file.
    // `clicks` prints from the screen with its day entered.
    std::string printedText(const char* item, const char* form, const std::function<void()>& clicks) {
        // Runs once for each printer, so the clicks handed in must be repeatable.
        const auto print = [&] { onDay(item, form, Jan(15), clicks); };
        // The first run has to reach the recording printer, whose last job is read next. The
        // function leaves the PDF printer current, so a test that calls it twice must select the
        // recording printer in between.
        print();
        EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), std::vector<std::string>{});
        // The text's pitch: a character is 0.6 of the size the kit printed
        // the body at.
        double size = 10;
        // Every text item overwrites the size, so the last one on the first page decides it. The
        // initial 10 stands only when that page holds no text.
        for (const gfx::DrawOp& op : printer->jobs().back().pages.at(0).ops)
            if (const auto* text = std::get_if<gfx::TextOp>(&op)) size = text->font->sizePoints;
        EXPECT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
        printing::RegisterLoginPaperForms(printers);
        // Counted beforehand, so that a file left by an earlier call cannot pass for the result of
        // this one.
        const std::size_t before = printers.pdf().files().size();
        print();
        EXPECT_EQ(printers.pdf().files().size(), before + 1);
        // The checks here are EXPECTs because ASSERT cannot be used in a function that returns a
        // value. This return keeps the code below from reading an old file, or the back of an
        // empty list.
        if (printers.pdf().files().size() == before) return {};
        const auto pdf = printers.pdf().files().back();
        // Starts at a failing value, so the check does not pass if no exit status is written.
        int status = -1;
        run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
        EXPECT_EQ(status, 0);
        // The fixed pitch makes an offset in the extracted text equal to a printed column: a body
        // of 10 points gives 6 points a character, one of 9 points gives 5.4. The final dash sends
        // the text to standard output.
        return run("pdftotext -layout -fixed " + std::to_string(0.6 * size) + " " + quote(pdf) + " -");
    }
};

// Where each value of `line` starts, counted from column 1 at `left`.
void expectColumns(const std::string& line, std::size_t left,
                   std::initializer_list<std::pair<const char*, std::size_t>> columns, const std::string& text) {
    // With left at 4, a value found at offset 9 stands in column 6. A missing value gives npos,
    // which wraps to 0 or to a huge number and so matches no column. The search takes the first
    // occurrence, so a short value must not turn up earlier in the line.
    for (const auto& [value, column] : columns) {
        SCOPED_TRACE(value);
        EXPECT_EQ(line.find(value) - left + 1, column) << text;
    }
}

TEST_F(NDDailyPdfTest, FortyActionsMakeASoundPdfWithTheirColumnsInLine) {
    addActions(Jan(15), 39);
    testing::NDAction reminder{Jan(15), "Remainder", "CHENNAI", "ZNP01", 3};
    // A reference outside the run of the other actions, so that exactly one line of the text
    // carries it. The second number is the reference plus 500000, hence 609999.
    reminder.referenceNo = 109999;
    addAction(reminder);
    const std::string text =
        printedText("MNU_NONDELIVERY_DAILY_REPORT", "frmNDDailyReport", [&] { driver.click("cmdPrint"); });
    const std::vector<std::string> captions = linesWith(text, "Ref.No");
    // Forty actions at twelve to a page make pages of 12, 12, 12 and 4, each with its caption
    // line. The assertion also guards the access to the first one.
    ASSERT_EQ(captions.size(), 4u) << text;
    const std::string& heading = captions[0];
    const std::size_t left = heading.find("S.No");
    const std::vector<std::string> last = linesWith(text, "109999");
    ASSERT_EQ(last.size(), 1u) << text;
    const std::string& action = last[0];
    for (const Column c :
         {Column{"Ref.No", "109999"}, Column{"Con.No", "609999"}, Column{"Destination", "CHENNAI"},
          Column{"B.Date", "10-Jan-25"}, Column{"Consignor", "SENDER"}, Column{"Consignee", "RECEIVER"},
          Column{"Reason", "DL"}, Column{"Re.No", "3 "}, Column{"Status", "Remainder"}, Column{"BCode", "ZNP01"}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(action.find(c.value), heading.find(c.caption)) << text;
    }
    // The serial is right-aligned in three columns: 40 starts at left + 1, and its two digits end
    // just before left + 3.
    EXPECT_EQ(action.find("40") + 2, left + 3) << "the serial ends in column 3\n" << text;
    // BCode has five letters, so it takes columns 132 to 136 and ends level with the rule of
    // dashes.
    EXPECT_EQ(heading.find("BCode") + 5 - left, 136u) << text;
    const std::vector<std::string> dashes = linesWith(text, std::string(136, '-'));
    ASSERT_FALSE(dashes.empty());
    EXPECT_EQ(dashes[0].find('-'), left) << text;
    EXPECT_EQ(linesWith(text, "Page No: 4").size(), 1u) << text;
    EXPECT_EQ(linesWith(text, "Total Non Delivery   : 40").size(), 1u) << text;
}

TEST_F(NDDailyPdfTest, FortyMisroutesFillTheirHundredAndThirtySixColumns) {
    // One transaction spans the forty inserts and is committed before the printing starts.
    db::Transaction transaction(*common::gMainConnection);
    for (int i = 0; i < 40; ++i) {
        testing::NDAction a{Jan(15), "Misroute", "MADURAI", "B1"};
        // Only the fortieth action, with reference 100040, gets the long destination. Its 20
        // characters from column 117 end exactly in column 136, so the row fills the full width.
        a.fDestination = i == 39 ? "FORWARDED TO STATION" : "CHENNAI";
        addAction(a);
    }
    transaction.commit();
    const std::string text =
        printedText("MNU_MISROUTE_DAILY_REPORT", "frmDailyReport", [&] { driver.click("cmdPrint"); });
    const std::vector<std::string> captions = linesWith(text, "Ref.No");
    ASSERT_EQ(captions.size(), 4u) << text;
    const std::size_t left = captions[0].find("S.No");
    const std::vector<std::string> last = linesWith(text, "100040");
    ASSERT_EQ(last.size(), 1u) << text;
    expectColumns(last[0], left,
                  {{"40", 3}, {"MADURAI", 7}, {"100040", 28}, {"600040", 37}, {"10-Jan-25", 50}, {"SENDER", 61},
                   {"RECEIVER", 89}, {"FORWARDED TO STATION", 117}},
                  text);
    // Captions and values have lists of their own because some do not start together: Destination
    // stands at 6 over a value at 7, Consignee at 90 over 89, Forward To at 119 over 117.
    expectColumns(captions[0], left,
                  {{"Destination", 6}, {"Ref.No", 28}, {"Con.No", 37}, {"B.Date", 50}, {"Consignor", 61},
                   {"Consignee", 90}, {"Forward To", 119}},
                  text);
    const std::vector<std::string> dashes = linesWith(text, std::string(136, '-'));
    ASSERT_FALSE(dashes.empty());
    EXPECT_EQ(dashes[0].find('-'), left) << text;
    EXPECT_EQ(linesWith(text, "Total No. Of Documents :  40").size(), 1u) << text;
}

TEST_F(NDDailyPdfTest, FortyEntriesWithoutAPendingDocumentLineUpUnderTheirCaptions) {
    addCity("MDU", "MADURAI");
    addActions(Jan(15), 39);
    testing::NDAction reminder{Jan(15), "Remainder", "MADURAI", "ZNP01", 3};
    reminder.referenceNo = 109999;
    addAction(reminder);
    const std::string text = printedText("mnu_NonDelPendingMisMatch_Report", "frmNonDelPendingMismatchReport", [&] {
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    });
    const std::vector<std::string> captions = linesWith(text, "Ref.No");
    ASSERT_EQ(captions.size(), 4u) << text;
    const std::string& heading = captions[0];
    const std::size_t left = heading.find("S.No");
    const std::vector<std::string> last = linesWith(text, "109999");
    ASSERT_EQ(last.size(), 1u) << text;
    for (const Column c : {Column{"Ref.No", "109999"}, Column{"Con.No", "609999"}, Column{"Destination", "MADURAI"},
                           Column{"B.Date", "10/01/2025"}, Column{"Consignor", "SENDER"},
                           Column{"Consignee", "RECEIVER"}, Column{"ReasonCode", "DL"}, Column{"Detail", "Remainder"},
                           Column{"BCode", "ZNP01"}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(last[0].find(c.value), heading.find(c.caption)) << text;
    }
    // This layout is two columns narrower than the daily report: BCode takes columns 130 to 134.
    EXPECT_EQ(heading.find("BCode") + 5 - left, 134u) << text;
    // The print time appears once in the whole printout, unlike the captions, which return on each
    // of the four pages.
    EXPECT_EQ(linesWith(text, "Print Out Time :").size(), 1u) << text;
    EXPECT_EQ(linesWith(text, "Page No: 4").size(), 1u) << text;
}

TEST_F(NDDailyPdfTest, TheMisrouteReportsPrintSoundFilesWithTheirColumnsInLine) {
    common::gMainBranchPhone = "0431-2400100";
    addManifestLines(Jan(15), "MISROUTE", 40);
    addActions(Jan(15), 39);
    testing::NDAction reminder{Jan(15), "Remainder", "CHENNAI", "ZNP01", 3};
    reminder.referenceNo = 109999;
    addAction(reminder);
    // Both misroute reports use the same form and the same keys, so one script serves them, and it
    // runs twice within each printedText call.
    const auto previewAndPrint = [&] {
        driver.click("cmdShow");
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
    };

    const std::string entries = printedText("mnu_NDVsManifest_Report", "frmMisrouteReport", previewAndPrint);
    const std::vector<std::string> captions = linesWith(entries, "Ref.No");
    ASSERT_EQ(captions.size(), 4u) << entries;
    const std::string& heading = captions[0];
    const std::size_t left = heading.find("S.No");
    const std::vector<std::string> last = linesWith(entries, "109999");
    ASSERT_EQ(last.size(), 1u) << entries;
    for (const Column c : {Column{"Ref.No", "109999"}, Column{"Con.No", "609999"}, Column{"Destination", "CHENNAI"},
                           Column{"B.Date", "10-Jan-25"}, Column{"Consignor", "SENDER"},
                           Column{"Consignee", "RECEIVER"}, Column{"Reason", "DL"}, Column{"Re.No", "3 "},
                           Column{"Status", "Remainder"}, Column{"BCode", "ZNP01"}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(last[0].find(c.value), heading.find(c.caption)) << entries;
    }
    EXPECT_EQ(heading.find("BCode") + 5 - left, 136u) << entries;
    // One phone line for each of the four pages, carrying the number set at the start of the test.
    EXPECT_EQ(linesWith(entries, "Phone : 0431-2400100").size(), 4u) << entries;

    // The call above left the PDF printer current. Without this switch the next recording run
    // would print there, and the printable area check would look at the job of the previous
    // report.
    printers.setCurrent(kPrinter);
    const std::string lines = printedText("mnu_ManifestVsND_Report", "frmMisrouteReport", previewAndPrint);
    const std::vector<std::string> titles = linesWith(lines, "ManifestNo");
    ASSERT_EQ(titles.size(), 2u) << lines;
    const std::vector<std::string> fortieth = linesWith(lines, "70040");
    ASSERT_EQ(fortieth.size(), 1u) << lines;
    expectColumns(fortieth[0], titles[0].find("S.No."), {{"40", 2}, {"11", 9}, {"70040", 22}, {"MAA", 51}}, lines);
    // The value is set in from its caption: Origin starts in column 48 and MAA in column 51.
    EXPECT_EQ(fortieth[0].find("MAA") - titles[0].find("Origin"), 3u) << lines;
}

} // namespace
} // namespace despatchly::reports
