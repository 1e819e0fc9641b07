/*
 * Prints one manual run sheet through the PDF printer and inspects the resulting file with outside
 * programs, so the result is judged as a reader or a scanner would meet it. The fixture supplies
 * the station, the registered print screens and the admin connection. The test then seeds a number
 * series, prints, and checks the file's structure, its text and its barcodes in turn.
 */
#include "laser_station.h"
#include "platform/gfx/pdf_printer.h"
#include "runsheet/print/laser_print_screens.h"
#include "shell/screen_registry.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace despatchly::runsheet {
namespace {

using gfx::tools::quote;
using gfx::tools::run;
using testing::LaserStation;

class ManualRunsheetPdfTest : public ::testing::Test, public LaserStation {
protected:
    ManualRunsheetPdfTest() {
        RegisterLaserPrintScreens();
        common::gAdminConnection = station.openAdmin();
    }
    ~ManualRunsheetPdfTest() override {
        shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
        shell::ScreenRegistry::Unregister("frmManualRSPrint");
    }
    shell::Screens screens{app, printers, station.folders().root()};
};

TEST_F(ManualRunsheetPdfTest, TheBlankSheetIsASoundPdfWhoseTwoBarcodesScanBack) {
    // The first number of the series, 250001, is the one the sheet must carry: in plain text, bare
    // in one barcode and as DZNP250001 in the other.
    common::gAdminConnection->execute(
        "INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) VALUES (?, ?, ?, ?)",
        {"MO", "MANUAL RUNSHEET", 250001, 259999});
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printManualSheet(screens, 2);

    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    // Starts at a failing value, so only a status of 0 reported by the run can pass.
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(run("pdfinfo " + quote(pdf)).find("Pages:           1"), std::string::npos);
    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    for (const char* expected : {"DRS - ZNP", "RS No.:250001", "DRS No. :DZNP250001", "Total No. Of Docs:",
                                 "Verified By"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    const auto image = station.folders().root() / "sheet";
    // With -singlefile pdftoppm adds no page number to the name, so the picture is sheet.png, the
    // name read below.
    run("pdftoppm -r 300 -gray -png -singlefile " + quote(pdf) + " " + quote(image));
    std::set<std::string> codes;
    std::istringstream lines(gfx::tools::decodeBarcodes(image.string() + ".png"));
    // The prefix "CODE-128:" is nine characters long, so substr(9) leaves the bare value; other
    // kinds of code are ignored.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("CODE-128:", 0) == 0) codes.insert(line.substr(9));
    // Comparing whole sets means that an extra or misread code fails as well as a missing one.
    EXPECT_EQ(codes, (std::set<std::string>{"DZNP250001", "250001"}));
}

} // namespace
} // namespace despatchly::runsheet
