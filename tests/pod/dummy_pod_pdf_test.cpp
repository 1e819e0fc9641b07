// The dummy POD slip printed to the PDF printer: a sound file whose text
// keeps the slip's two columns and whose Code 39 barcode scans back.

#include "pod_station.h"

#include "platform/gfx/pdf_printer.h"
#include "pod/frm_pod_create.h"
#include "printing/system_paper_forms.h"
#include "tools.h"

namespace despatchly::testing {
namespace {

using gfx::tools::quote;
using gfx::tools::run;

// The row's Origin and ConsignmentNo together make the code ABC5001, which is typed into the
// Reprint box here and looked for again in the scanned picture, so a change to either column must
// be made in all three places.
TEST_F(PodStation, TheSlipOnThePdfPrinterIsSoundAndItsBarcodeScans) {
    common::gMainConnection->execute(
        "INSERT INTO DummyPOD (PodDate, Origin, ConsignmentNo, FromAddress1, FromAddress2, ToAddress1, ToAddress2, "
        "Weight, NoOfPcs) VALUES (?, 'ABC', 5001, 'SENDER CO', 'MG ROAD', 'RECEIVER LTD', 'PARK ST', 1.5, '2+3')",
        {db::DateTime::date(2024, 3, 7)});
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    OpenFromMenu("mnupod", "frmPodCreate", [&](ui::Form&) {
        driver.click("cmdReprint");
        Enter("ABC5001");
    });
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{});
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    // Starts at -1 so that a status never filled in cannot pass for the 0 of a sound file.
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);

    // "-layout" keeps the columns apart with spaces, which the side by side check below counts on;
    // the last "-" sends the text to standard output.
    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    for (const char* expected : {"DUMMY POD", "Shipper's", "Consignee's Address", "No. Of Pcs :2+3", "SENDER CO",
                                 "RECEIVER LTD", "Sign. & Stamp", "Weight :1.500",
                                 "NOT TO BE USED FOR BOOKING PURPOSES"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The From and To halves side by side on one line.
    std::istringstream lines(text);
    // find() gives npos, the largest size_t, for a missing text, so a line without RECEIVER LTD
    // would pass the "greater than" test alone; the third condition rules it out.
    bool sideBySide = false;
    for (std::string line; std::getline(lines, line);)
        sideBySide |= line.find("SENDER CO") != std::string::npos &&
                      line.find("RECEIVER LTD") > line.find("SENDER CO") + 20 &&
                      line.find("RECEIVER LTD") != std::string::npos;
    EXPECT_TRUE(sideBySide) << text;

    const auto image = station.folders().root() / "slip";
    // With "-singlefile" pdftoppm adds no page number, so the picture is exactly "slip.png", the
    // name decoded next.
    run("pdftoppm -r 300 -gray -png -f 1 -l 1 -singlefile " + quote(pdf) + " " + quote(image));
    EXPECT_NE(gfx::tools::decodeBarcodes(image.string() + ".png").find("CODE-39:ABC5001"), std::string::npos);
}

} // namespace
} // namespace despatchly::testing
