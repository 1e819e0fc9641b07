// A letter to the origin branch on the PDF printer, read back with the PDF
// tools: a sound file whose columns line up as on the paper form.

#include "nd_letter_station.h"

#include "nondelivery/letters/nd_letter.h"
#include "platform/gfx/pdf_printer.h"
#include "printing/system_paper_forms.h"
#include "tools.h"

#include <sstream>

namespace despatchly::testing {
namespace {

using gfx::tools::quote;
using gfx::tools::run;

// The line of `text` holding `needle`, empty when none.
std::string LineWith(const std::string& text, const std::string& needle) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(needle) != std::string::npos) return line;
    return {};
}

TEST_F(NdLetterStation, ALetterIsASoundPdfWithItsColumnsInLine) {
    Add({.reference = 100250, .status = "Return", .remainderNo = 4, .from1 = "RAVI KUMAR", .to1 = "ABC TRADERS"});
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    PrintLetter(db::DateTime::date(2025, 3, 10), "223344", "CHENNAI", "Return", 1);

    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);

    // Laid out as fixed-pitch text at the width of a 10-point Courier New character.
    const std::string text = run("pdftotext -layout -fixed 6 " + quote(pdf) + " -");
    const std::string dated = LineWith(text, "The Branch Manager");
    const std::string rule = LineWith(text, "--------");
    const std::size_t left = dated.find("The Branch Manager");
    ASSERT_NE(left, std::string::npos) << text;
    EXPECT_EQ(dated.find("Date: 10-03-2025") - left, 64u) << text;
    EXPECT_EQ(dated.find("10-03-2025") + 10, rule.find_last_of('-') + 1) << "the date ends with the rule\n" << text;
    EXPECT_EQ(rule.find('-'), left) << text;

    const std::string heading = LineWith(text, "Consignor");
    const std::string first = LineWith(text, "RAVI KUMAR");
    EXPECT_EQ(heading.find("Consignor"), first.find("RAVI KUMAR")) << text;
    EXPECT_EQ(heading.find("Consignee"), first.find("ABC TRADERS")) << text;
    EXPECT_EQ(heading.find("Consignee") - left, 40u) << text;
}

} // namespace
} // namespace despatchly::testing
