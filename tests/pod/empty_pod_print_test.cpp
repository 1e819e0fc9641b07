// The empty dummy POD slip opened by its menu command and printed by its
// button: one job a click, in both printer styles, and its printer errors.

#include "pod_station.h"

#include "platform/gfx/pdf_printer.h"
#include "printing/system_paper_forms.h"
#include "support/printable_area.h"
#include "tools.h"

#include <algorithm>

namespace despatchly::testing {
namespace {

using gfx::tools::quote;
using gfx::tools::run;

constexpr const char* kItem = "mnu_Empty_POd";
constexpr const char* kForm = "frmEmptyPODPrint";

// The text of a line with `text` starting at each 1-based column, after
// `margin`.
std::string At(const std::string& margin, std::initializer_list<std::pair<int, std::string>> pieces) {
    // Column 50 means 49 characters before the piece: "DUMMY POD" is filled up from 9 to 49 and
    // the second title follows. resize() also cuts, so the pieces must come in rising columns and
    // must not overlap, or the end of an earlier one is lost.
    std::string line;
    for (const auto& [column, text] : pieces) {
        line.resize(static_cast<std::size_t>(column - 1), ' ');
        line += text;
    }
    // Without pieces the result is empty and carries no margin.
    return line.empty() ? "" : margin + line;
}

// Holds 28 texts for the 29 lines of the slip, of which 11 are empty and 17 filled. The margin is
// a parameter so that one layout serves both styles.
std::vector<std::string> EmptySlip(const std::string& margin) {
    const std::string rule = margin + std::string(80, '-');
    return {
        "",
        "",
        At(margin, {{1, "DUMMY POD"}, {50, "DUMMY POD"}}),
        rule,
        At(margin, {{1, "Shipper's"}, {12, "From"}, {26, "Date:"}, {31, "07/03/24"}, {41, "Consignee's Address"}}),
        margin + " Address",
        rule,
        At(margin, {{1, "M/s."}, {42, "M/s."}, {71, "No. Of PCS"}}),
        "", "", "", "",
        At(margin, {{41, "PIN CODE:"}}),
        rule,
        // line 15, the bare empty line, leaves no text
        At(margin, {{1, "The Tarvolan"}, {41, "Received in Good condition and order."}}),
        margin + "Orvanta",
        "", "", "",
        At(margin, {{41, "Sign. & Stamp"}, {74, "Weight"}}),
        margin + "Consignment Number",
        margin + "with Origin Code",
        "", "",
        At(margin, {{41, "Date and time recived"}}),
        rule,
        At(margin, {{26, "NOT TO BE USED FOR BOOKING PURPOSES"}}),
        margin + "Print Out Date/Time :  07-03-24 / 09:05:07",
    };
}

class EmptyPodPrintTest : public PodStation {
protected:
    // Clicks several times on the same open form, so a print that closed the form or left it
    // unusable shows up at the next click or at the visibility check.
    void PrintSlips(int clicks) {
        OpenFromMenu(kItem, kForm, [&](ui::Form& form) {
            EXPECT_EQ(form.caption(), "Empty Dummy POD Print");
            EXPECT_EQ(driver.focusedName(), "cmdPrint");
            for (int i = 0; i < clicks; ++i) driver.click("cmdPrint");
            EXPECT_TRUE(form.visible());
            driver.click("cmdExit");
        });
    }
    // The printed lines of the last job with their margins as printed.
    std::vector<gfx::PrintedLine> Printed() const {
        // Unlike SlipLines, which gives a blank line as an empty text, this keeps the margin, the
        // font and the position. The last job must exist, or back() is undefined.
        std::vector<gfx::PrintedLine> lines;
        for (std::size_t page = 0; page < printer->jobs().back().pages.size(); ++page)
            for (const gfx::PrintedLine& line : printer->lines(printer->jobs().size() - 1, page))
                lines.push_back(line);
        return lines;
    }
};

TEST_F(EmptyPodPrintTest, EachClickPrintsOneSlipOfTwentyNineLines) {
    struct Case {
        const char* name;
        bool laser;
        std::string margin;
    };
    // The laser case has to come first: the dot-matrix case overwrites the shared settings and
    // nothing in the loop sets them back.
    for (const Case& c : {Case{"laser", true, "  "}, Case{"dot-matrix", false, ""}}) {
        SCOPED_TRACE(c.name);
        if (!c.laser) {
            common::gReportPrinterType = "DOS";
            common::gFontTitle = "Draft 5cpi";
            common::gFontNormal = "Draft 10Cpi";
            common::gLeftMargin = "";
            common::gLaserFontSize = 0;
        }
        // The jobs of both styles gather on one printer, so the count is taken relative to what
        // the first case left behind.
        const std::size_t before = printer->jobs().size();
        PrintSlips(2);
        ASSERT_EQ(printer->jobs().size(), before + 2);
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM1");
        std::vector<std::string> printed = SlipLines();
        const std::vector<std::string> expected = EmptySlip(c.margin);
        // The dot-matrix style prints nothing on its blank lines.
        if (!c.laser) {
            // Only the 17 filled lines remain, in their order, so the comparison still catches a
            // line that is missing or out of place.
            std::vector<std::string> filled;
            std::ranges::copy_if(expected, std::back_inserter(filled), [](const std::string& l) { return !l.empty(); });
            EXPECT_EQ(printed, filled);
        } else {
            EXPECT_EQ(printed, expected);
        }
        const std::vector<gfx::PrintedLine> lines = Printed();
        // The title is searched for and not taken by index, because the two empty lines above it
        // are printed in the laser style only.
        const auto title = std::ranges::find(lines, c.margin + At("", {{1, "DUMMY POD"}, {50, "DUMMY POD"}}),
                                             &gfx::PrintedLine::text);
        ASSERT_NE(title, lines.end());
        // The second title, at column 50, runs past the slip at 5
        // characters an inch: in the dot-matrix style the titles print at 10.
        EXPECT_EQ(title->font.name, c.laser ? "Courier New" : "Draft 10Cpi");
        // The line after the title is the rule, which shows the body font next to the title font.
        EXPECT_EQ((title + 1)->font.name, c.laser ? "Courier New" : "Draft 10Cpi");
        if (c.laser) {
            // Every printed line starts with the margin; the bare line 15
            // still takes its place below the third rule.
            ASSERT_EQ(lines.size(), 28u);
            // This includes the blank lines, which are printed as the bare margin; lines of the
            // dot-matrix style would fail here.
            for (const gfx::PrintedLine& line : lines) EXPECT_EQ(line.text.substr(0, 2), "  ") << line.text;
            // The laser size, or the size below it at which the slip
            // stands on the one "VKM1" sheet.
            EXPECT_LE(lines[0].font.sizePoints, 10);
            EXPECT_GE(lines[0].font.sizePoints, 6);
            EXPECT_EQ(printer->jobs().back().pages.size(), 1u);
            EXPECT_EQ(ItemsPastPrintableArea(printer->jobs().back()), std::vector<std::string>{});
        }
    }
}

TEST_F(EmptyPodPrintTest, TheOriginCodeLineSitsFiftyTwipsLower) {
    PrintSlips(1);
    // Heights can be compared only within one page, so a slip spread over two would make the
    // differences below meaningless.
    ASSERT_EQ(printer->jobs().back().pages.size(), 1u);
    const std::vector<gfx::PrintedLine> lines = Printed();
    // Adds the laser margin to the text and gives the line's height on the page. A missing line is
    // reported and counts as 0.0, so that the end iterator is not read.
    const auto yOf = [&](const std::string& text) {
        const auto line = std::ranges::find(lines, "  " + text, &gfx::PrintedLine::text);
        EXPECT_NE(line, lines.end()) << text;
        return line == lines.end() ? 0.0 : line->y;
    };
    // The usual distance between two neighbouring lines, measured and not written as a number
    // because it depends on the font size chosen to fit the sheet. "The Tarvolan" has 12
    // characters, and 28 blanks bring the right half to column 41, as in EmptySlip.
    const double step = yOf("Orvanta") - yOf("The Tarvolan" + std::string(28, ' ') +
                                             "Received in Good condition and order.");
    // The same distance plus 50 twips, which is 2.5 points, with 1 twip allowed for rounding.
    EXPECT_NEAR(yOf("with Origin Code") - yOf("Consignment Number"), step + 50, 1);
}

TEST_F(EmptyPodPrintTest, AnUnreachablePrinterIsToldAndLeavesNoJob) {
    printer->setAvailable(false);
    OpenFromMenu(kItem, kForm, [&](ui::Form& form) {
        // Queued before the click that brings up the error. Afterwards the form must still be open
        // and its Exit button must work, so a printer error does not end the screen.
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_TRUE(form.visible());
        driver.click("cmdExit");
    });
    EXPECT_TRUE(printer->jobs().empty());
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Printer Not Connected. Please Contact Your Administrator.");
    EXPECT_EQ(driver.messages()[0].box.title, "Printer Error");
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
}

TEST_F(EmptyPodPrintTest, TheSlipOnThePdfPrinterIsSoundAndKeepsItsColumns) {
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    PrintSlips(1);
    // One click must give one file; the assertion also guards the index below.
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    // Set to a failing value first, so that only a real result of 0 from qpdf passes.
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    for (const char* expected : {"DUMMY POD", "Shipper's", "Consignee's Address", "No. Of PCS", "PIN CODE:",
                                 "Received in Good condition and order.", "with Origin Code",
                                 "NOT TO BE USED FOR BOOKING PURPOSES", "Print Out Date/Time :"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Reads the extracted text line by line, since finding both labels somewhere in the whole text
    // would not show that they share a line.
    std::istringstream lines(text);
    bool sideBySide = false;
    for (std::string line; std::getline(lines, line);)
        sideBySide |= line.find("Sign. & Stamp") != std::string::npos && line.find("Weight") > line.find("Sign.");
    EXPECT_TRUE(sideBySide) << text;
}

} // namespace
} // namespace despatchly::testing
