// The run sheet statement on the PDF printer, read back with the PDF tools.

#include "runsheet/print/runsheet_statement_print.h"

#include "platform/gfx/pdf_printer.h"
#include "printing/paper_form_operations.h"
#include "printing/system_paper_forms.h"
#include "text_station.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace despatchly::runsheet {
namespace {

using gfx::tools::quote;
using gfx::tools::run;
using testing::TextLine;
using testing::TextRunDate;
using testing::TextStation;

class TextStatementPdfTest : public ::testing::Test, public TextStation {};

TEST_F(TextStatementPdfTest, TheStatementIsASoundPdfWithItsBoxColumnsInLine) {
    std::vector<TextLine> lines = OneConsignee(3, 1001, "RAVI TRADERS", 1);
    lines[2].address1 = "14 NEW STREET";
    const auto other = OneConsignee(1, 2001, "MEENA STORES", 2);
    lines.insert(lines.end(), other.begin(), other.end());
    saveRunsheet(41, TextRunDate(), "ScannerParty", lines);
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    printing::SelectPaperForm(printers, gfx::PdfPrinter::kDeviceName, "VKM3");
    ASSERT_TRUE(PrintRunsheetStatement(place(), 41, TextRunDate()));

    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);

    // Laid out as fixed-pitch text at the width of a Courier New character of
    // 8 points, the size at which the statement's fullest page stands on its
    // sheet.
    const std::string text = run("pdftotext -layout -fixed 4.8 " + quote(pdf) + " -");
    for (const char* expected : {"ZENPUR EXPRESS", "Runsheet Statement  - ZNP", "RAVI TRADERS", "14 NEW STREET",
                                 "--do--", "No of Documents:", "Total Documents", "Staff Signature"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // Every box row of the body has its bars at the same places.
    std::istringstream rows(text);
    std::set<std::vector<std::size_t>> barSets;
    int boxRows = 0;
    for (std::string row; std::getline(rows, row);) {
        if (row.find("|") == std::string::npos || row.find("No of Documents") != std::string::npos ||
            row.find("S.No.") != std::string::npos)
            continue;
        std::vector<std::size_t> bars;
        for (std::size_t c = 0; c < row.size(); ++c)
            if (row[c] == '|') bars.push_back(c);
        barSets.insert(bars);
        ++boxRows;
    }
    EXPECT_EQ(boxRows, 3 * 2 + 2 * 3 + 2 + 1);  // blank, consignment and address rows, two dittos, one new address
    EXPECT_EQ(barSets.size(), 1u) << text;
    if (!barSets.empty()) {
        EXPECT_EQ(barSets.begin()->size(), 5u);
    }
}

} // namespace
} // namespace despatchly::runsheet
