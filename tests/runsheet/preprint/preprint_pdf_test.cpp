// A first print on pre-printed stationery through "Runsheet Print -
// Preprint" on the PDF printer, read back with the PDF tools.

#include "platform/gfx/pdf_printer.h"
#include "preprint_station.h"
#include "printing/paper_form_operations.h"
#include "printing/system_paper_forms.h"
#include "tools.h"

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using gfx::tools::quote;
using gfx::tools::run;

// Twenty lines fill two pages, which take the two numbers after 7000: 7001 and 7002.
TEST_F(PreprintTest, TheFirstPrintIsASoundPdfWithItsHeadersAndLines) {
    AddSeries(7000, 7500);
    SetCurrent(7000);
    SaveRunsheet(12, 20);
    // The PDF printer has to be current before the forms are registered and the print starts.
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    FirstPrintThroughMenu();
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    // qpdf returns 0 for a file without errors or warnings; the initial -1 can't pass for that.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(run("pdfinfo " + quote(pdf) + " | grep -c '^Pages: *2$'"), "1\n");
    // Layout mode with a fixed pitch keeps the columns apart, so a printed line such as "20  BLR
    // 12020" can be searched for as one piece.
    const std::string text = run("pdftotext -layout -fixed 6 " + quote(pdf) + " -");
    for (const char* expected : {"ST01", "14-Jan-2025", "ANNA NAGAR", "ZNP", "7001", "7002", "1  BLR  12001",
                                 "CONSIGNEE 12001", "20  BLR  12020", "Total Documents", "Staff Signature"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(Current(), 7002);
}

} // namespace
} // namespace despatchly::testing
