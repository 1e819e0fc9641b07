#include "runsheet/print/cod_layout.h"
#include "runsheet/print/scanner_layout.h"

#include "laser_station.h"
#include "platform/gfx/pdf_printer.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace despatchly::runsheet {
namespace {

using gfx::tools::quote;
using gfx::tools::run;
using testing::LaserStation;
using testing::RunDate;

// The codes a barcode reader finds on a page image, without their kind.
std::set<std::string> scanned(const std::filesystem::path& image) {
    std::set<std::string> codes;
    std::istringstream lines(gfx::tools::decodeBarcodes(image));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("CODE-128:", 0) == 0) codes.insert(line.substr(9));
    return codes;
}

class LaserPdfTest : public ::testing::Test, public LaserStation {};

TEST_F(LaserPdfTest, ThePrintedRunsheetIsASoundPdfWhoseBarcodesScanBack) {
    auto lines = LaserStation::lines(5, "BLR", 1001);
    const auto home = LaserStation::lines(25, "ZNP", 5001);
    lines.insert(lines.end(), home.begin(), home.end());
    saveRunsheet(7, RunDate(), "Scanner", lines);
    common::gPrintBarcode = "YES";
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    ASSERT_EQ(PrintScannerRunsheetLaser(place(false), runsheet(7, RunDate())), LaserJobOutcome::Done);

    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(run("pdfinfo " + quote(pdf)).find("Pages:           3"), std::string::npos);

    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    for (const char* expected : {"Zenpur Express, Zenpur", "Delivery Runsheet - ZNP - Phone No.:0431-2400100 - Page No.:1",
                                 "DRS No.: DZNP701", "DRS No.: DZNP703", "Vehicle: BIKE", "RS Date: 14-Jan-2025",
                                 "BLR 1001", "ZNP 5025", "CONSIGNEE 5025", "Tot Docs:", "Tot. Runsheet:- 3"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    const std::vector<std::pair<int, int>> pageLines = {{0, 5}, {5, 18}, {18, 30}};
    for (int page = 1; page <= 3; ++page) {
        const auto image = station.folders().root() / ("page" + std::to_string(page));
        run("pdftoppm -r 300 -gray -png -f " + std::to_string(page) + " -l " + std::to_string(page) +
            " -singlefile " + quote(pdf) + " " + quote(image));
        std::set<std::string> expected = {"DZNP70" + std::to_string(page)};
        for (int i = pageLines[page - 1].first; i < pageLines[page - 1].second; ++i)
            expected.insert(lines[i].origin + std::to_string(lines[i].consignmentNo));
        EXPECT_EQ(scanned(image.string() + ".png"), expected) << "page " << page;
    }
}

TEST_F(LaserPdfTest, TheCodRunsheetIsASoundPdfWhosePageBarcodesScanBack) {
    const auto lines = LaserStation::lines(12, "COD", 2001);
    saveRunsheet(1234, RunDate(), "COD", lines);
    common::gPrintBarcode = "YES";
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    ASSERT_EQ(PrintCodRunsheetLaser(place(false), runsheet(1234, RunDate())), LaserJobOutcome::Done);

    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    const auto written = stored(1234, RunDate());
    const int pages = *written.back().pageNo;
    ASSERT_GE(pages, 2);
    EXPECT_NE(run("pdfinfo " + quote(pdf)).find("Pages:           " + std::to_string(pages)), std::string::npos);

    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    for (const std::string expected :
         {"VKM/ZNP", "DRS - ZNP", "Phone No.:0431-2400100", "Page No.:2", "Area :ANNA NAGAR", "RS No.:1234",
          "Staff :ST01", "RS Date:14-Jan-2025", "DRS No. :DZNP123401", "DRS No. :DZNP123402", "Vehicle: BIKE",
          "Consignee Details", "COD 2012", "Tot Docs:", "Tot COD Amt:", "Staff Signature"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    for (int page = 1; page <= pages; ++page) {
        const auto image = station.folders().root() / ("cod" + std::to_string(page));
        run("pdftoppm -r 300 -gray -png -f " + std::to_string(page) + " -l " + std::to_string(page) +
            " -singlefile " + quote(pdf) + " " + quote(image));
        std::set<std::string> expected = {"DZNP12340" + std::to_string(page)};
        for (std::size_t i = 0; i < written.size(); ++i)
            if (written[i].pageNo == page) expected.insert(lines[i].origin + std::to_string(lines[i].consignmentNo));
        EXPECT_EQ(scanned(image.string() + ".png"), expected) << "page " << page;
    }
}

} // namespace
} // namespace despatchly::runsheet
