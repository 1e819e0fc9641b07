// The laser run sheet prints in the table of every print command
// (support/print_fit.h): the scanner, computer (party) and COD run sheets
// from "Runsheet Print - Laser" by its print button and by "Print All" of
// its preview, and the manual run sheet's blank sheets on each paper.

#include "laser_station.h"

#include "platform/gfx/pdf_printer.h"
#include "printing/frm_page_preview.h"
#include "printing/paper_form_operations.h"
#include "printing/print_preview_module.h"
#include "printing/system_paper_forms.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/print/laser_print_screens.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "support/print_fit.h"
#include "support/printed_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace despatchly::testing {
namespace {

class LaserPrintFit;
using LaserCommand = PrintCommand<LaserPrintFit>;

constexpr std::int64_t kFitRunsheetNo = 41;

class LaserPrintFit : public LaserStation, public ::testing::TestWithParam<LaserCommand> {
public:
    LaserPrintFit() {
        runsheet::RegisterLaserPrintScreens();
        printing::RegisterLoginPaperForms(printers);
        common::gAdminConnection = station.openAdmin();
        common::gAdminConnection->execute(
            "INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) VALUES ('MO', "
            "'MANUAL RUNSHEET', 250001, 259999)");
        UseLaserTextStyle();
    }
    ~LaserPrintFit() override {
        shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
        shell::ScreenRegistry::Unregister("frmManualRSPrint");
        runsheet::SetSavedRunsheetPrinter({});
    }

    // Run sheet 41 of `mode` saved afresh with `lines` lines of another
    // station, each its own consignee.
    void Runsheet(const std::string& mode, int lines) {
        common::gMainConnection->execute("DELETE FROM RunsheetDetails WHERE RunsheetNo = ?", {kFitRunsheetNo});
        common::gMainConnection->execute("DELETE FROM RunsheetMaster WHERE RunsheetNo = ?", {kFitRunsheetNo});
        saveRunsheet(kFitRunsheetNo, RunDate(), mode, LaserStation::lines(lines, "BLR", 100001));
    }

    // "Runsheet Print - Laser" from its menu item: the run sheet of the day
    // taken from the look-up, then `button`.
    void FromPrintWindow(const std::function<void()>& button) {
        driver.onModal("frmRunsheetNewPrint", [&](ui::Form& form) {
            driver.setDate("dtpDate", std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2025} / 1 / 14}});
            driver.onModal("frmHelp3", [&](ui::Form&) { driver.dblClickCell("Grid", 0, 0); });
            driver.click("cmdFind");
            button();
            if (form.isLoaded()) driver.click("cmdExit");
        });
        shell::RunMenuCommand(screens, "mnu_RunsheetPrintLaser");
    }

    // "Print All" in the preview that "&Show" opens through the set-up.
    void PrintAllFromPreview() {
        printing::InstallPrintPreviewServices(printers, printing::frmPagePreview::factory(app, printers));
        driver.onModal("frmPrinterSetUp", [&](ui::Form&) { driver.click("cmdPreview"); });
        driver.onModal("frmPagePreview", [&](ui::Form&) {
            driver.click("cmd_print");
            driver.click("cmdPrint");
        });
        driver.click("cmdShow");
    }

    shell::Screens screens{app, printers, station.folders().root()};
};

LaserCommand RunsheetRow(const char* name, const char* mode, int pageLines, const char* heading, bool preview) {
    return {name, pageLines, heading,
            [mode](LaserPrintFit& s, int, int last) { s.Runsheet(mode, last); },
            [preview](LaserPrintFit& s) {
                s.FromPrintWindow([&] {
                    if (preview)
                        s.PrintAllFromPreview();
                    else
                        s.driver.click("cmdPrint");
                });
            }};
}

// A blank sheet has its fixed entry rows; the lines put in change nothing.
LaserCommand ManualRow(const char* name, int paper, int rows) {
    return {name, rows, "S No  Consignment No", [](LaserPrintFit&, int, int) {},
            [paper](LaserPrintFit& s) { s.printManualSheet(s.screens, paper); }};
}

const LaserCommand kLaserCommands[] = {
    RunsheetRow("ScannerRunsheet", "Scanner", 13, "S No  Consignment No", false),
    RunsheetRow("ComputerRunsheet", "ScannerParty", 11, "S No  Consignment No", false),
    RunsheetRow("CodRunsheet", "COD", 10, "S No  Consignment No", false),
    RunsheetRow("DrsPreviewPrintAll", "Scanner", 13, "S No  Consignment No", true),
    ManualRow("ManualRunsheetPodSheet", 0, 4),
    ManualRow("ManualRunsheetHalfSheet", 1, 7),
    ManualRow("ManualRunsheetA4Sheet", 2, 14),
};

TEST_P(LaserPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<LaserPrintFit>(*this, GetParam(), *laser, UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, LaserPrintFit, ::testing::ValuesIn(kLaserCommands), RowName());

// On the PDF printer the scanner run sheet of a full page and a line more
// reads whole as text, each page under its heading.
TEST_F(LaserPrintFit, OnThePdfPrinterTheScannerRunsheetReadsWhole) {
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    Runsheet("Scanner", 14);
    FromPrintWindow([&] { driver.click("cmdPrint"); });
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    std::vector<std::string> texts = {"Delivery Runsheet - ZNP - Phone No.:0431-2400100 - Page No.:1"};
    for (int n = 1; n <= 14; ++n) {
        if (n == 14) texts.push_back("Page No.:2");
        texts.push_back("BLR " + std::to_string(100000 + n));
        texts.push_back("CONSIGNEE " + std::to_string(100000 + n));
    }
    texts.push_back("Tot Docs:");
    ExpectPdfReadsWhole(printers.pdf().files()[0], 2, "Consignment No", texts);
}

// After a print on "VKM2" (as the run sheet daily report's), the scanner run
// sheet from "Runsheet Print - Laser" comes out of the PDF printer on one A4
// sheet a page, each headed, every word inside its sheet.
TEST_F(LaserPrintFit, OnThePdfPrinterTheRunsheetAfterAHalfSheetPrintIsOnA4) {
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    ASSERT_TRUE(printing::SelectPaperForm(printers, gfx::PdfPrinter::kDeviceName, "VKM2"));
    printers.current().print("the daily report's half sheet");
    printers.current().endDoc();
    Runsheet("Scanner", 40);
    FromPrintWindow([&] { driver.click("cmdPrint"); });
    ASSERT_EQ(printers.pdf().files().size(), 2u);
    const std::vector<MeasuredPdfPage> halfSheet = MeasurePdfPages(printers.pdf().files()[0]);
    ASSERT_EQ(halfSheet.size(), 1u);
    EXPECT_NEAR(halfSheet[0].height, 6 * 72, 0.5) << "the print before was on VKM2";
    const std::filesystem::path runsheet = printers.pdf().files()[1];
    const std::vector<MeasuredPdfPage> pages = MeasurePdfPages(runsheet);
    ASSERT_EQ(pages.size(), 4u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_NEAR(pages[p].width, 210 / 25.4 * 72, 0.5);
        EXPECT_NEAR(pages[p].height, 297 / 25.4 * 72, 0.5);
        EXPECT_GT(pages[p].words, 0u);
        EXPECT_EQ(pages[p].wordsOutside, std::vector<std::string>{});
    }
    ExpectHeadedPages(PdfTextPages(runsheet), "Consignment No");
}

} // namespace
} // namespace despatchly::testing
