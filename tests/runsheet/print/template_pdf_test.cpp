/*
 * Prints a one-line run sheet through the shipped template to the PDF printer and reads the file
 * back with command-line tools. The fixture registers the print screens and sets the program's
 * home; the test saves the run sheet, finds it through the print window's look-up and runs the
 * grouped print. The text layer and the rendered page are then checked separately, since readable
 * fields alone do not show that the bars scan.
 */
#include "runsheet/print/frm_runsheet_new_print.h"

#include "laser_station.h"
#include "platform/gfx/pdf_printer.h"
#include "runsheet/print/laser_print_screens.h"
#include "shell/screen_registry.h"
#include "support/scratch_folders.h"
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

class TemplatePdfTest : public ::testing::Test, public LaserStation {
protected:
    TemplatePdfTest() {
        RegisterLaserPrintScreens();
        // The program's folder as the build lays it out, with the shipped
        // run sheet template under "Reports".
        home.set("DESPATCHLY_HOME", PROGRAM_FOLDER);
    }
    ~TemplatePdfTest() override {
        // The registry is reached statically, so entries left here would outlive the fixture.
        shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
        shell::ScreenRegistry::Unregister("frmManualRSPrint");
    }
    testing::ScopedEnv home;
    shell::Screens screens{app, printers, station.folders().root()};
};

TEST_F(TemplatePdfTest, TheShippedTemplatePrintsThePageAndConsignmentCode39Texts) {
    testing::SavedLine line;
    line.origin = "XYZ";
    line.consignmentNo = 1234567;
    line.consignee = "ACME";
    saveRunsheet(123, RunDate(), "Scanner", {line});
    common::gRunsheetPrinterName = gfx::PdfPrinter::kDeviceName;
    common::gRtfPrintFile = (station.folders().root() / "runsheet.prn").string();

    auto* form = dynamic_cast<frmRunsheetNewPrint*>(screens.load("frmRunsheetNewPrint"));
    form->show();
    // The look-up's answer must be in place before "cmdFind" is clicked, as the click opens it
    // modally.
    driver.onModal("frmHelp3", [&](ui::Form&) { driver.dblClickCell("Grid", 0, 0); });
    driver.setDate("dtpDate", std::chrono::local_days{std::chrono::year{2025} / 1 / 14});
    driver.click("cmdFind");
    form->SetRtfReportProperties();
    ASSERT_EQ(form->PrintRunsheetRtfGrouped(), LaserJobOutcome::Done);

    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    // Starts nonzero so that a status never filled in fails the check.
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    for (const char* expected : {"DELIVERY RUNSHEET", "RS No.: 123", "DRS No. : DZNP12301", "XYZ 1234567", "ACME"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // No extension here: pdftoppm adds ".png" itself, and -singlefile keeps a page number out of
    // the name.
    const auto image = station.folders().root() / "page";
    run("pdftoppm -r 300 -gray -png -singlefile " + quote(pdf) + " " + quote(image));
    std::set<std::string> codes;
    std::istringstream lines(gfx::tools::decodeBarcodes(image.string() + ".png"));
    // The prefix is eight characters long, so substr(8) leaves the bare value.
    for (std::string read; std::getline(lines, read);)
        if (read.rfind("CODE-39:", 0) == 0) codes.insert(read.substr(8));
    // Barcodes pad their numbers where the text does not: 123 on page 1 reads DZNP12301 but scans
    // as DZNP012301. Comparing whole sets also fails on an unexpected code.
    EXPECT_EQ(codes, (std::set<std::string>{"DZNP012301", "000123", "XYZ0001234567"}));
}

} // namespace
} // namespace despatchly::runsheet
