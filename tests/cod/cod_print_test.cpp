// A COD run sheet printed on laser paper straight from its save: the PDF
// printer's file is sound, shows the consignee and the amount, and its
// page barcode reads back as the run sheet's DRS number.

#include "cod_station.h"

#include "platform/gfx/pdf_printer.h"
#include "tools.h"

#include <sstream>

namespace despatchly::testing {
namespace {

using gfx::tools::quote;
using gfx::tools::run;

TEST_F(CodRunsheetTest, YesPrintsTheSavedRunsheetOnLaserPaper) {
    common::gPrintBarcode = "YES";
    // The print goes to the current printer, so the PDF printer is chosen before the screen opens.
    ASSERT_TRUE(printers->setCurrent(gfx::PdfPrinter::kDeviceName));
    OnScreen([&] {
        StartSheet();
        // Yes answers the print question, so saving the consignment goes straight on to printing
        // it.
        EnterConsignment(kCode, ui::MsgResult::Yes);
        EXPECT_EQ(LastPrompt(), "Are You Sure to Print");
    });

    db::Recordset line = common::gMainConnection->query(
        "SELECT RunsheetPrintStatus, PageNo, Bar_RSNo, SerialNo FROM RunsheetDetails");
    ASSERT_FALSE(line.eof());
    EXPECT_EQ(line["RunsheetPrintStatus"].asInteger(), 1);
    EXPECT_EQ(line["PageNo"].asInteger(), 1);
    // The run sheet number is moved up two digits and 1 is added: run sheet 4711 would give
    // 471101. The barcode below must carry the same number.
    EXPECT_EQ(line["Bar_RSNo"].asInteger(), kFirstRunsheetNo * 100LL + 1);
    EXPECT_EQ(line["SerialNo"].asInteger(), 1);

    ASSERT_EQ(printers->pdf().files().size(), 1u);
    const auto pdf = printers->pdf().files()[0];
    // Starts at -1 so that a check which never reports an exit status cannot pass as 0.
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    for (const std::string& expected : {std::string("RAVI"), std::string("1500.00"),
                                       "RS No.:" + std::to_string(kFirstRunsheetNo), std::string("Area :COD EAST")})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // The path has no extension because pdftoppm adds .png itself; the decoder is therefore given
    // the name with .png.
    const auto image = station.folders().root() / "cod-page";
    run("pdftoppm -r 300 -gray -png -f 1 -l 1 -singlefile " + quote(pdf) + " " + quote(image));
    std::istringstream codes(gfx::tools::decodeBarcodes(image.string() + ".png"));
    // The decoder's output is read line by line, and other codes on the page do no harm as long as
    // one line matches.
    bool found = false;
    for (std::string code; std::getline(codes, code);)
        found = found || code == "CODE-128:DZNP" + std::to_string(kFirstRunsheetNo * 100LL + 1);
    EXPECT_TRUE(found) << gfx::tools::decodeBarcodes(image.string() + ".png");
}

} // namespace
} // namespace despatchly::testing
